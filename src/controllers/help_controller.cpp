/*
 * Shows the help pages in the chosen language and the About box, each as one window that is
 * reused. showHelp first checks that the contents page for the current language exists, and shows
 * a non-modal warning when it does not. Otherwise it creates the HelpWindow on first use, as a
 * child of the main window, and sets its language. setLanguage passes later changes to that window
 * once it exists. showAbout builds the box when m_about is empty and only raises it otherwise. The
 * box deletes itself on close, and the QPointer then reads null, so the next call builds it again.
 */
#include "controllers/help_controller.h"

#include "kestrin_config.h"
#include "ui/help_window.h"
#include "ui/resources.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {
QFrame* etchedLine()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A small fixed 36 × 5 swatch of one colour. Auto-fill makes the widget paint its palette's Window
// colour, which a plain QFrame would not fill.
QFrame* filledBar(const char* name, const QColor& colour)
{
    auto* bar = new QFrame;
    bar->setObjectName(name);
    bar->setFixedSize(36, 5);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, colour);
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    return bar;
}
}  // namespace

HelpController::HelpController(QWidget* window) : m_window(window) {}

QString HelpController::pagesLanguage() const
{
    return m_language == Language::Japanese ? QStringLiteral("ja") : QString();
}

void HelpController::setLanguage(Language language)
{
    m_language = language;
    // Before the first showHelp there is no window to tell; showHelp sets the language itself.
    if (m_helpWindow)
        m_helpWindow->setLanguage(pagesLanguage());
}

void HelpController::showHelp()
{
    // Checked before any window is created, so a missing page gives only the warning and no empty
    // help window.
    if (!QFile::exists(HelpWindow::contentsPage(pagesLanguage()))) {
        auto* box = new QMessageBox(QMessageBox::Warning, m_window->windowTitle(), tr("Failed to launch help."),
                                    QMessageBox::Ok, m_window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);  // see showAbout
        box->show();
        return;
    }
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(m_window);
    m_helpWindow->setLanguage(pagesLanguage());
    m_helpWindow->showContents();
}

// Shown, not run in a loop of its own, so a close of the main window while it shows takes it
// down with the window. Not modal either: Qt drops the window manager's close request for a
// window that a modal dialog blocks, so the window could not be closed while the box was open.
void HelpController::showAbout()
{
    // A second request brings the open box to the front rather than building another.
    if (m_about) {
        m_about->raise();
        m_about->activateWindow();
        return;
    }
    auto* dialog = new QDialog(m_window);
    m_about = dialog;
    // Deleting on close empties m_about, since it is a QPointer, so a closed box is built again
    // next time.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName("aboutBox");
    dialog->setWindowTitle(tr("Kestrin - Version Information"));
    auto* icon = new QLabel;
    icon->setPixmap(resources::applicationIcon().pixmap(32, 32));
    auto* title = new QLabel(tr("Kestrin  Version %1\nSingle-sided digital slide rule").arg(QStringLiteral(KESTRIN_VERSION)));
    title->setObjectName("aboutTitle");
    auto* second = new QLabel(tr("A single-sided slide rule, read to the last digit."));
    second->setObjectName("aboutSecondLine");
    auto* licence = new QLabel(tr("Free software under the MIT License; see %1.").arg(QStringLiteral(KESTRIN_LICENCE_FILE)));
    licence->setObjectName("aboutLicence");
    licence->setWordWrap(true);
    auto* link = new QLabel(QStringLiteral("<a href=\"help\">%1</a>").arg(tr("Help")));
    // The box's link opens the same help as the menu, with the same existence check.
    connect(link, &QLabel::linkActivated, this, &HelpController::showHelp);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);

    auto* bars = new QVBoxLayout;
    bars->setSpacing(2);
    bars->addWidget(filledBar("blackBar", Qt::black));
    bars->addWidget(filledBar("greyBar", Qt::gray));
    bars->addWidget(filledBar("whiteBar", Qt::white));
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(title, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(bars);
    middle->addWidget(second, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(link, 1);
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(top);
    layout->addWidget(etchedLine());
    layout->addLayout(middle);
    layout->addWidget(licence);
    layout->addWidget(etchedLine());
    layout->addLayout(bottom);
    dialog->show();
}
