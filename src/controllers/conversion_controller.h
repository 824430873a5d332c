#pragma once
// Unit, circle and angle conversions: a conversion sets the slide so that C reads the other
// unit against D (or DF, or A), and the readout names the units until the slide moves.

#include "model/rule_model.h"

#include <QObject>

class Actions;
class BarFocus;

class ConversionController : public QObject {
    Q_OBJECT
public:
    ConversionController(RuleModel& model, Actions& actions, BarFocus& bars);

public slots:
    void convert(int index);  // into calc::kConversions

private:
    RuleModel& m_model;
    BarFocus& m_bars;
};
