#pragma once
// The rule on paper from the window: Export draws it into a file, Print and Print Preview put it
// on the printer's pages, at its true length with a check bar, or fitted to a page when asked.

#include "drawing/rule_export.h"

#include <QObject>

class QPrinter;
class QWidget;
class RuleModel;
class StatusLine;

class ExportController : public QObject {
    Q_OBJECT
public:
    ExportController(RuleModel& model, StatusLine& status, QWidget* window);

    // The rule as the model holds it now.
    RuleSnapshot snapshot() const;

public slots:
    // Asks for the file and its options, then writes it.
    void exportRule();
    void print();
    void printPreview();

signals:
    // A sentence for a screen reader: what became of the export or the print.
    void said(const QString& sentence);

public:
    // Whether the rule at its true length fits what the printer's page can print.
    static bool fitsPage(const QPrinter& printer, const RulePage& page);
    // The rule on the printer's pages: true length from the printable area's top left, or
    // scaled down to fit it. False when the printer could not be drawn on.
    static bool printRule(QPrinter& printer, const RulePage& page, bool fitToPage);

private:
    void preparePrinter(QPrinter& printer) const;

    RuleModel& m_model;
    StatusLine& m_status;
    QWidget* m_window;
    ExportRequest m_last;  // the options chosen last, offered again
};
