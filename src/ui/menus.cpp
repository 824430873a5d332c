// Context menus, the menu prompts in the status line, help and about.

#include "window/main_window.h"
#include "ui/context_menus.h"

#include "calc/items.h"
#include "calc/layout.h"
#include "kestrin_config.h"
#include "ui/help_window.h"
#include "ui/resources.h"
#include "window/client_area.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusTipEvent>
#include <QVBoxLayout>

#include <memory>

using namespace layout;

namespace {
constexpr int kNumberingEntry = 2;
}  // namespace

// Shift+F10 or the menu key opens the context menu of the focused item.
bool MainWindow::contextMenuKey(QKeyEvent* event)
{
    const bool shiftF10 = event->key() == Qt::Key_F10 && (event->modifiers() & Qt::ShiftModifier);
    if (!shiftF10 && event->key() != Qt::Key_Menu)
        return false;
    openContextMenu(m_client->mapToGlobal(contextMenuKeyPoint(m_model.focusedItem())));
    return true;
}

// The context menu resource for a client point: the readout's over its cells, the face's
// elsewhere on the face, none outside.
QString contextMenuAt(const QPoint& client, int extraWidth, int language)
{
    const int x = client.x();
    if (client.y() <= kFaceTopY || client.y() > kFaceBottomY)
        return {};
    const calc::ColumnEdges left = calc::columnEdges(calc::ItemColumn::LeftIndex, extraWidth);
    const calc::ColumnEdges hairline = calc::columnEdges(calc::ItemColumn::Hairline, extraWidth);
    const calc::ColumnEdges right = calc::columnEdges(calc::ItemColumn::RightIndex, extraWidth);
    const bool readout = left.contains(x) || hairline.contains(x) || right.contains(x);
    const bool face = calc::ColumnEdges{0, left.left}.contains(x) ||
                      calc::ColumnEdges{left.right, hairline.left}.contains(x) ||
                      calc::ColumnEdges{hairline.right, right.left}.contains(x);
    const bool english = language == 0;
    if (readout)
        return english ? "POPEMENU" : "POPMENU";
    if (face)
        return english ? "SLIDEEMENU" : "SLIDEMENU";
    return {};
}

QPoint contextMenuKeyPoint(int focusedItem) { return calc::contextMenuPoint(focusedItem) + QPoint(8, 13); }

void MainWindow::openContextMenu(const QPoint& globalPoint)
{
    const QString name = contextMenuAt(m_client->mapFromGlobal(globalPoint), m_settings.extraWidth, static_cast<int>(m_settings.language));
    const resources::Menu menu = resources::loadMenu(name);
    if (name.isEmpty() || menu.items.empty())
        return;
    std::vector<resources::MenuItem> items = menu.items.front().children;
    const bool faceMenu = name.startsWith("SLIDE");
    if (faceMenu && m_model.face() == Face::Front && items.size() > kNumberingEntry)
        items.erase(items.begin() + kNumberingEntry);
    // Shown without a nested event loop, so a close that arrives while it is open never
    // deletes the window under it. A menu hides before its chosen action fires, so the
    // closing clears the line first and the command's message stays.
    QMenu* popup = resources::buildMenu(QString(), items, this, resources::systemUiLanguage());
    updateCommandStates(popup);
    connect(popup, &QMenu::aboutToHide, this, &MainWindow::menuClosed);
    connect(popup, &QMenu::aboutToHide, popup, &QObject::deleteLater);
    connect(popup, &QMenu::triggered, this, [this](QAction* chosen) {
        if (const int command = resources::commandOf(chosen))
            onCommand(command);
    });
    popup->popup(globalPoint);
}

// The framework's idle text is empty, and a closed menu may have covered the face.
void MainWindow::menuClosed()
{
    m_statusPart0->setText(QString());
    m_paint.faceIntact = 0;
}

// Menu prompts only: toolbar buttons show tooltips, and leaving them must not erase a message.
bool MainWindow::menuPrompt(QStatusTipEvent* event)
{
    if (!qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        return false;
    m_statusPart0->setText(event->tip());
    return true;
}

void MainWindow::OnHelp()
{
    if (!QFile::exists(HelpWindow::contentsPage())) {
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), QStringLiteral("Failed to launch help."),
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(this);
    m_helpWindow->showContents();
}

namespace {
QFrame* etchedLine()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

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

// Opened, not run in a loop of its own, so a close of the main window while it shows
// takes it down with the window.
void MainWindow::OnAbout()
{
    const bool english = m_settings.language == Language::English;
    auto* dialog = new QDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(english ? "AboutBoxE" : "AboutBox");
    dialog->setWindowTitle(english ? QStringLiteral("Kestrin - Version Information")
                                   : QStringLiteral("Velmo - バージョン"));
    auto* icon = new QLabel;
    icon->setPixmap(resources::applicationIcon().pixmap(32, 32));
    auto* title = new QLabel(english ? QStringLiteral("Kestrin  Version " KESTRIN_VERSION "\nKestrin for Windows")
                                     : QStringLiteral("Velmo Version " KESTRIN_VERSION "\n片面型デジタル計算尺 for Windows"));
    title->setObjectName("aboutTitle");
    auto* second = new QLabel(english ? QStringLiteral("A single-sided slide rule, read to the last digit.")
                                      : QStringLiteral("片面型計算尺を最後の桁まで読み取ります。"));
    second->setObjectName("aboutSecondLine");
    auto* licence = new QLabel(english ? QStringLiteral("Free software under the MIT License; see %1.")
                                       : QStringLiteral("MIT ライセンスのフリーソフトウェアです（%1）。"));
    licence->setText(licence->text().arg(QStringLiteral(KESTRIN_LICENCE_FILE)));
    licence->setObjectName("aboutLicence");
    licence->setWordWrap(true);
    auto* link = new QLabel(QStringLiteral("<a href=\"help\">%1</a>").arg(english ? "Help" : "ヘルプ"));
    connect(link, &QLabel::linkActivated, this, [this] { OnHelp(); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(dialog, &QDialog::finished, this, [this] { chooseCaptionTips(); });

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
    dialog->open();
}
