#pragma once
// Calibrate Screen: a bar to stretch until it is as long as a real object held against the
// screen (a bank card's long edge, or 100 mm of a ruler), and the length the D scale takes at the
// actual size. The bar is set by dragging its end, by the arrow keys on it, or by its length in
// the spin box.

#include <QDialog>

class QComboBox;
class QSpinBox;
class CalibrationBar;

class CalibrationDialog : public QDialog {
    Q_OBJECT
public:
    // Millimetres of the screen as device pixels: as calibrated now and as the screen reports.
    CalibrationDialog(double devicePixelsPerMm, double reportedPerMm, int actualLength, QWidget* parent);

    double devicePixelsPerMm() const;
    int actualLength() const;

    // The objects to measure against, in millimetres.
    static constexpr double kCardEdge = 85.60;
    static constexpr double kRulerLength = 100.0;

    QSpinBox* barLength() const { return m_barLength; }  // in device pixels
    QComboBox* object() const { return m_object; }

private:
    double objectLength() const;
    void showPerMm(double perMm);

    CalibrationBar* m_bar;
    QComboBox* m_object;
    QSpinBox* m_barLength;
    QSpinBox* m_actualLength;
    double m_reportedPerMm;
    int m_shownObject = 0;  // the object the bar's length was set for
};
