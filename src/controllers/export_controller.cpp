/*
 * Puts the rule into a file or on the printer's pages. exportRule shows a modal dialog filled from
 * the options used last, hands an ExportRequest and a fresh snapshot of the model to the free
 * exportRule function, and keeps the request only when that returns no problem. print and
 * printPreview build a RulePage from those same kept options and a new snapshot, and draw it
 * through printRule, either at true length or scaled down, with fitsPage deciding which. Each
 * outcome goes both to the status line and out through said.
 */
#include "controllers/export_controller.h"

#include "controllers/status_line.h"
#include "model/rule_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

ExportController::ExportController(RuleModel& model, StatusLine& status, QWidget* window)
    : QObject(window), m_model(model), m_status(status), m_window(window)
{
    // The first file offered, in the home directory; after an export succeeds, the path used then
    // is offered instead.
    m_last.path = QDir::home().filePath(QStringLiteral("rule.pdf"));
}

RuleSnapshot ExportController::snapshot() const
{
    // Read afresh on each call, so an export or a preview repaint draws the rule as it stands when
    // it runs, not as it stood when the dialog opened.
    return ruleSnapshot(m_model.description(),
                        {m_model.slidePosition(), m_model.cursorPosition(), m_model.slideRev(), m_model.sinNum()},
                        m_model.ruleFace());
}

void ExportController::exportRule()
{
    // On the stack and run with exec: the widgets below are all children of it, and the lambdas
    // that capture them by reference run only inside its loop.
    QDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("exportDialog"));
    dialog.setWindowTitle(tr("Export"));
    auto* path = new QLineEdit(m_last.path, &dialog);
    path->setObjectName(QStringLiteral("path"));
    path->setAccessibleName(tr("File"));
    auto* browse = new QPushButton(tr("&Browse..."), &dialog);
    auto* length = new QDoubleSpinBox(&dialog);
    length->setObjectName(QStringLiteral("length"));
    length->setRange(kMinExportLength, kMaxExportLength);
    length->setDecimals(1);
    length->setSuffix(tr(" mm"));
    length->setValue(m_last.lengthMm);
    auto* faces = new QComboBox(&dialog);
    faces->setObjectName(QStringLiteral("faces"));
    faces->addItems({tr("The face in view"), tr("Front"), tr("Back"), tr("Both")});
    // The items are listed in the order of ExportFaces, so a cast converts between the index and
    // the enum both ways. Reordering one without the other would export the wrong faces.
    faces->setCurrentIndex(static_cast<int>(m_last.faces));
    auto* home = new QCheckBox(tr("Slide and hairline at &home"), &dialog);
    home->setObjectName(QStringLiteral("home"));
    home->setChecked(m_last.home);
    auto* kit = new QCheckBox(tr("A &kit to cut out (PDF): stock, slide and cursor as strips"), &dialog);
    kit->setObjectName(QStringLiteral("kit"));
    kit->setChecked(m_last.kit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);

    auto* file = new QHBoxLayout;
    file->addWidget(path, 1);
    file->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(tr("&File:"), file);
    form->addRow(tr("&Length of D from 1 to 10:"), length);
    form->addRow(tr("F&aces:"), faces);
    form->addRow(home);
    form->addRow(kit);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The spin box's accessible name comes from its form label without the mnemonic and the colon:
    // "&Length of D from 1 to 10:" becomes "Length of D from 1 to 10".
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(length)))
        length->setAccessibleName(label->text().remove(u'&').remove(u':'));

    connect(browse, &QPushButton::clicked, &dialog, [&] {
        const QString chosen = QFileDialog::getSaveFileName(&dialog, tr("Export"), path->text(),
                                                            tr("PDF (*.pdf);;SVG (*.svg);;PNG, 600 dpi (*.png)"));
        // An empty result means the file dialog was cancelled, and the typed path stays.
        if (!chosen.isEmpty())
            path->setText(chosen);
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        ExportRequest request{path->text(), length->value(), static_cast<ExportFaces>(faces->currentIndex()),
                              home->isChecked(), kit->isChecked()};
        // The leading :: calls the free function, not this slot. An empty string means the file
        // was written; anything else is the reason it was not.
        const QString problem = ::exportRule(request, snapshot());
        if (!problem.isEmpty()) {
            // The dialog stays, with what was chosen, to be put right.
            QMessageBox::warning(&dialog, tr("Export"), tr("The rule was not exported: %1.").arg(problem));
            return;
        }
        // Only a written request is kept. It is offered next time and also sets the pages that
        // Print and Print Preview draw.
        m_last = request;
        const QString done = tr("The rule was exported to %1.").arg(QDir::toNativeSeparators(request.path));
        m_status.showMessage(done);
        emit said(done);
        dialog.accept();
    });
    dialog.exec();
}

bool ExportController::printRule(QPrinter& printer, const RulePage& page, bool fitToPage)
{
    QPainter painter;
    // A printer that cannot be drawn on gives false before anything is scaled.
    if (!painter.begin(&printer))
        return false;
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    const QSizeF content = page.contentMm();
    double scale = 1.0;
    if (fitToPage)
        scale = std::min({1.0, area.width() / content.width(), area.height() / content.height()});
    // The resolution is in dots per inch and an inch is 25.4 mm, so at 1200 dpi this is about
    // 47.24. After the scale, the painter's units are millimetres.
    const double dotsPerMm = printer.resolution() / 25.4;
    painter.scale(dotsPerMm * scale, dotsPerMm * scale);
    painter.translate(-page.marginMm, -page.marginMm);  // the printer's own margins stand for the page's
    page.paint(painter, scale);
    return painter.end();
}

bool ExportController::fitsPage(const QPrinter& printer, const RulePage& page)
{
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    const QSizeF content = page.contentMm();
    // The 0.01 mm slack lets content that equals the area, up to rounding in the millimetre
    // conversion, still count as fitting.
    return content.width() <= area.width() + 0.01 && content.height() <= area.height() + 0.01;
}

// Landscape, named for the rule: a rule is long and low.
void ExportController::preparePrinter(QPrinter& printer) const
{
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(tr("Kestrin: %1").arg(snapshot().name));
}

void ExportController::print()
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPrintDialog dialog(&printer, m_window);
    dialog.setWindowTitle(tr("Print"));
    // The true length unless the person asks for the rule to be fitted to the page.
    auto* options = new QWidget;
    options->setWindowTitle(tr("Rule"));
    auto* fit = new QCheckBox(tr("&Fit to page (the check bar then says the scale)"), options);
    (new QVBoxLayout(options))->addWidget(fit);
    dialog.setOptionTabs({options});
    if (dialog.exec() != QDialog::Accepted)
        return;
    const RulePage page = rulePage(m_last, snapshot());
    bool fitted = fit->isChecked();
    // A rule cut at the paper's edge is no rule: the person chooses the fitted one or nothing.
    if (!fitted && !fitsPage(printer, page)) {
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
        const QString question =
            tr("At its true length the rule (%1 × %2 mm) is larger than what the page can print (%3 × %4 mm) "
               "and would be cut. Print it fitted to the page? Its check bar then says the scale.")
                .arg(qRound(page.contentMm().width()))
                .arg(qRound(page.contentMm().height()))
                .arg(qRound(area.width()))
                .arg(qRound(area.height()));
        // Cancel, or closing the question, prints nothing and says so.
        if (QMessageBox::question(m_window, tr("Print"), question, QMessageBox::Yes | QMessageBox::Cancel) !=
            QMessageBox::Yes) {
            const QString none = tr("Nothing was printed.");
            m_status.showMessage(none);
            emit said(none);
            return;
        }
        fitted = true;
    }
    const QString done = printRule(printer, page, fitted) ? tr("The rule was sent to the printer.")
                                                          : tr("The rule could not be printed.");
    m_status.showMessage(done);
    emit said(done);
}

void ExportController::printPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPrintPreviewDialog dialog(&printer, m_window);
    dialog.setWindowTitle(tr("Print preview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            // As Print offers it: at true length where it fits the page, fitted where it does not.
            [this](QPrinter* target) {
                // Built anew on each request, so a change of paper or orientation in the preview
                // redraws with the current page and fit.
                const RulePage page = rulePage(m_last, snapshot());
                printRule(*target, page, !fitsPage(*target, page));
            });
    dialog.exec();
}
