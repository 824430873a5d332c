#pragma once
// The edit box: typed numbers, the eight constants and the history; moves to its number and
// "0 Round" moves; Enter and Shift+Enter move, Escape hands the keys back to the bars.

#include "model/settings.h"

#include <QObject>

class BarFocus;
class QComboBox;
class RuleController;
class StatusLine;

class EditBoxController : public QObject {
    Q_OBJECT
public:
    EditBoxController(RuleModel& model, RuleController& rule, BarFocus& bars, StatusLine& status,
                      const Settings& settings, QWidget* parent);

    QComboBox* editBox() const { return m_box; }
    // The newest texts, as the next run starts with them.
    const std::array<QString, kHistoryCount>& history() const { return m_history; }
    // The history and the constants as the list holds them, for the next run.
    void keepIn(Settings& settings) const;
    // Shows the text, adding it to the list unless it is there already.
    void addToHistory(const QString& text);

signals:
    void historyChanged();
    // A wheel turned over the box: it steps a bar, as anywhere on the window.
    void wheelTurned(int delta);

public slots:
    void copy();  // the focused reading into the box
    void moveSlide();
    void moveCursor();
    void zeroRoundSlide();
    void zeroRoundCursor();
    void focus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveToBoxValue(Part part);
    void moveToZeroRounded(Part part);

    RuleModel& m_model;
    RuleController& m_rule;
    BarFocus& m_bars;
    StatusLine& m_status;
    QComboBox* m_box;
    std::array<QString, kHistoryCount> m_history;
    int m_historyInsertPos = kConstantCount;
};
