// The window on a screen of two device pixels per pixel (run with QT_SCALE_FACTOR=2): it
// composes and paints at the screen's resolution, and a move of one device pixel shows.

#include "model/settings.h"
#include "drawing/layout.h"
#include "calc/position.h"
#include "controllers/bar_controller.h"
#include "controllers/menu_controller.h"
#include "drawing/painting.h"
#include "ui/resources.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Whether `part` stands, pixel for pixel, somewhere in `whole`.
bool contains(const QImage& whole, const QImage& part)
{
    const QImage w = whole.convertToFormat(QImage::Format_RGB32), p = part.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + p.height() <= w.height(); ++y)
        for (int x = 0; x + p.width() <= w.width(); ++x)
            if (w.copy(x, y, p.width(), p.height()) == p)
                return true;
    return false;
}

struct WindowAtRatio : testing::Test {
    void SetUp() override
    {
        window = testsupport::shownWindow();
        ASSERT_TRUE(window);
        if (window->clientArea()->devicePixelRatioF() != 2.0)
            GTEST_SKIP() << "the screen is not at ratio 2 (QT_SCALE_FACTOR)";
        paint();
    }
    void paint()
    {
        QApplication::processEvents();
        window->clientArea()->repaint();
    }
    std::unique_ptr<MainWindow> window;
};
}  // namespace

TEST_F(WindowAtRatio, CanvasAndImageHoldTheDevicePixels)
{
    ClientArea& client = *window->clientArea();
    EXPECT_EQ(client.imageScale(), 2.0);
    EXPECT_EQ(client.image().size(), client.size() * 2);
    EXPECT_EQ(client.canvas().size(), QSize(layout::kCanvasWidth, layout::kCanvasHeight) * 2);
    // The hairline, one pixel at x 345, is two device columns wide.
    const int hairline = layout::kHairlineX + window->settings().extraWidth / 2;
    const QRgb red = client.image().pixel(2 * hairline, 2 * 100);
    EXPECT_EQ(client.image().pixel(2 * hairline + 1, 2 * 100), red);
    EXPECT_NE(client.image().pixel(2 * hairline - 1, 2 * 100), red);
    EXPECT_NE(client.image().pixel(2 * hairline + 2, 2 * 100), red);
}

TEST_F(WindowAtRatio, HalfPixelMoveRepaintsTheView)
{
    // A line step from just below 3 150 750, where the device column goes from 2100 to 2101 and
    // the pixel column stays 1050.
    const int32_t from = calc::kHome + 745;
    window->model().setPosition(Part::Cursor, from);
    paint();
    const QImage before = window->clientArea()->image().copy();
    window->bars().scroll(Part::Cursor, calc::ScrollCode::LineRight);
    const int32_t to = window->model().cursorPosition();
    ASSERT_EQ(calc::nearestPixel(to), calc::nearestPixel(from));
    ASSERT_EQ(calc::nearestDevicePixel(to, 2), calc::nearestDevicePixel(from, 2) + 1);
    EXPECT_NE(window->clientArea()->nextRepaint() & painting::kCursorMoved, 0);
    paint();
    // The cursor view's stator moved by one device pixel: its columns now show their left neighbours'.
    const QImage& after = window->clientArea()->image();
    const int viewLeft = 2 * (layout::kHairlineX + window->settings().extraWidth / 2 + 2);
    int same = 0, shifted = 0;
    for (int x = viewLeft; x < viewLeft + 100; ++x)
        for (int y = 2 * 42; y < 2 * 70; ++y) {
            same += after.pixel(x, y) == before.pixel(x, y);
            shifted += after.pixel(x, y) == before.pixel(x + 1, y);
        }
    EXPECT_GT(shifted, same);
}

// Every button on the screen shows its picture drawn at the device pixels from its vector source,
// not the bitmap enlarged.
TEST_F(WindowAtRatio, ButtonsShowTheirPicturesDrawnAtTheDevicePixels)
{
    using resources::Bitmap;
    const QPalette palette = QGuiApplication::palette();
    const MenuController& menus = window->menus();
    const std::pair<QToolBar*, Bitmap> strips[] = {{menus.numberingToolbar(), Bitmap::NumberingToolbar},
                                                   {menus.editToolbar(), Bitmap::EditToolbar},
                                                   {menus.modeToolbar(), Bitmap::ModeToolbar}};
    for (const auto& [toolbar, strip] : strips) {
        int image = 0;
        for (QAction* action : toolbar->actions()) {
            if (action->isSeparator())
                continue;
            action->setEnabled(true);  // a disabled button shows its picture greyed
            QWidget* button = toolbar->widgetForAction(action);
            ASSERT_TRUE(button && button->isVisible()) << action->toolTip().toStdString();
            const QImage shown = button->grab().toImage();
            EXPECT_EQ(shown.size(), button->size() * 2);
            const QImage drawn = resources::drawnPicture(strip, palette, 2, image);
            ASSERT_EQ(drawn.size(), resources::kToolbarImageSize * 2);
            EXPECT_TRUE(contains(shown, drawn))
                << action->toolTip().toStdString();
            ++image;
        }
    }
    const std::pair<QToolButton*, Bitmap> buttons[] = {{window->bars().homeButton(Part::Slide), Bitmap::HomeButton},
                                                       {window->bars().homeButton(Part::Cursor), Bitmap::HomeButton},
                                                       {window->bars().reverseButton(), Bitmap::ReverseButton}};
    for (const auto& [button, bitmap] : buttons) {
        const QImage drawn = resources::drawnPicture(bitmap, palette, 2);
        ASSERT_FALSE(drawn.isNull());
        EXPECT_TRUE(contains(button->grab().toImage(), drawn)) << button->toolTip().toStdString();
    }
}
