// The face zoomed: its band drawn at the zoom device pixel for device pixel and what lies below it
// moved down; a click lands on the reading shown under it; Actual Size true to the calibration;
// the calibration dialog.

#include "app/settings_store.h"
#include "calc/items.h"
#include "controllers/actions.h"
#include "controllers/bar_controller.h"
#include "controllers/status_line.h"
#include "drawing/face_colours.h"
#include "drawing/layout.h"
#include "drawing/zoom.h"
#include "platform/dc.h"
#include "platform/profile.h"
#include "ui/calibration_dialog.h"
#include "view/client_area.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {
using testsupport::makeWindow;

constexpr QRgb rgb(QRgb pixel) { return pixel & 0xffffffu; }

std::unique_ptr<MainWindow> zoomedWindow(double zoom)
{
    Settings settings;
    settings.screen.zoom = zoom;
    auto w = makeWindow(settings);
    EXPECT_TRUE(testsupport::showWindow(*w));
    w->clientArea()->repaint();
    return w;
}
}  // namespace

TEST(Zoom, StepsRunThroughTheListAndStopAtItsEnds)
{
    struct Case {
        double from, in, out;
    } cases[] = {
        {1.0, 1.25, 0.75}, {0.5, 0.75, 0.0}, {4.0, 0.0, 3.0}, {2.0, 2.5, 1.5},
        {0.47, 0.5, 0.0},  // from an actual size between the steps
        {1.1, 1.25, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zoom::stepIn(c.from), c.in) << c.from;
        EXPECT_EQ(zoom::stepOut(c.from), c.out) << c.from;
    }
}

// The band shows the image drawn at the zoom pixel for pixel; the bars and the window's height
// move by what the band grew.
TEST(Zoom, TheBandShowsTheFaceAtExactDevicePixels)
{
    for (const double zoom : {0.75, 1.5, 2.0}) {
        auto w = zoomedWindow(zoom);
        ClientArea& area = *w->clientArea();
        ASSERT_EQ(area.zoom(), zoom);
        const double ratio = area.devicePixelRatioF();
        EXPECT_EQ(area.imageScale(), ratio * zoom);
        const QImage shown = area.grab().toImage();
        const QImage& drawn = area.image();
        const int shownTop = devicePixel(layout::kFaceBandTopY, ratio);
        const int drawnTop = devicePixel(layout::kFaceBandTopY, area.imageScale());
        const int rows = devicePixel(area.zoomShift() + layout::kFaceBandBottomY - layout::kFaceBandTopY, ratio);
        const int columns = std::min(shown.width(), drawn.width());
        ASSERT_GT(columns, 600 * zoom);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                ASSERT_EQ(rgb(shown.pixel(x, shownTop + y)), rgb(drawn.pixel(x, drawnTop + y)))
                    << "zoom " << zoom << " at (" << x << ", " << y << ") of the band";

        const int grown = int(std::lround((layout::kFaceBandBottomY - layout::kFaceBandTopY) * zoom)) -
                          (layout::kFaceBandBottomY - layout::kFaceBandTopY);
        EXPECT_EQ(area.zoomShift(), grown);
        EXPECT_EQ(area.height(), layout::kClientHeight + grown) << zoom;
        EXPECT_EQ(w->bars().bar(Part::Slide)->geometry().top(), layout::kSlideBarTopY + grown) << zoom;
        EXPECT_EQ(w->bars().bar(Part::Cursor)->geometry().top(), layout::kCursorBarTopY + grown) << zoom;
    }
}

// A click on a cell where it shows focuses its reading, at a zoom above and below the natural one.
TEST(Zoom, AClickLandsOnTheReadingShownUnderIt)
{
    for (const double zoom : {0.75, 2.0}) {
        auto w = zoomedWindow(zoom);
        ClientArea& area = *w->clientArea();
        for (int item = 1; item <= calc::kItemCount; ++item) {
            w->model().setFocusedItem(item == 11 ? 1 : 11);
            const QRect shown = area.toWidget(layout::cellOf(item, area.faceExtraWidth()));
            QTest::mouseClick(&area, Qt::LeftButton, {}, shown.center());
            EXPECT_EQ(w->model().focusedItem(), item) << "zoom " << zoom << ", cell " << shown.x() << "," << shown.y();
        }
        // Below the band, the layout lies as it was, lower by what the band grew.
        EXPECT_EQ(area.toLayout({20, layout::kCursorLabelY + area.zoomShift()}), QPoint(20, layout::kCursorLabelY));
    }
}

// Calibrated at 100 pixels to the inch, the D scale from 1 to 10 is as long as asked.
TEST(Zoom, ActualSizeDrawsTheDScaleAtItsLength)
{
    for (const int millimetres : {250, 180}) {
        Settings settings;
        settings.screen.actualSize = true;
        settings.screen.pixelsPerMetre = 3937;
        settings.screen.actualLength = millimetres;
        auto w = makeWindow(settings);
        ASSERT_TRUE(testsupport::showWindow(*w));
        ClientArea& area = *w->clientArea();
        ASSERT_TRUE(w->actions().actualSize->isChecked());
        const QImage& canvas = area.canvas();
        const double scale = area.imageScale();
        // The D scale's index marks hang from its line at y 102, at x 100 and 2200.
        const int row = devicePixel(105, scale);
        const auto markNear = [&](double x) {
            const int centre = int(std::lround(x));
            for (int dx : {0, -1, 1, -2, 2})
                if (rgb(canvas.pixel(centre + dx, row)) == rgb(colours::kInk))
                    return centre + dx;
            return -1;
        };
        const double expected = millimetres * 3.937;
        const int one = markNear(100 * scale), ten = markNear(100 * scale + expected);
        ASSERT_GE(one, 0) << millimetres;
        ASSERT_GE(ten, 0) << millimetres;
        EXPECT_NEAR(ten - one, expected, 1.0) << millimetres << " mm";
        // A second Actual Size is the natural size again.
        w->actions().actualSize->trigger();
        EXPECT_EQ(area.zoom(), 1.0);
        EXPECT_FALSE(w->actions().actualSize->isChecked());
        EXPECT_FALSE(w->settings().screen.actualSize);
    }
}

TEST(Zoom, TheCommandsStepAndAreKept)
{
    auto w = zoomedWindow(1.0);
    Actions& a = w->actions();
    a.zoomIn->trigger();
    EXPECT_EQ(w->clientArea()->zoom(), 1.25);
    a.zoomOut->trigger();
    a.zoomOut->trigger();
    EXPECT_EQ(w->clientArea()->zoom(), 0.75);
    EXPECT_EQ(w->settings().screen.zoom, 0.75);
    EXPECT_EQ(w->statusLine().text(), "Zoom 75 %.");
    a.naturalSize->trigger();
    EXPECT_EQ(w->clientArea()->zoom(), 1.0);
    EXPECT_EQ(w->clientArea()->width(), layout::kBaseClientWidth + Settings().extraWidth);
    EXPECT_EQ(w->settings().extraWidth, Settings().extraWidth) << "the width kept is the natural one";
    for (int i = 0; i < 3; ++i)
        a.zoomOut->trigger();
    EXPECT_EQ(w->clientArea()->zoom(), 0.5);
    EXPECT_FALSE(a.zoomOut->isEnabled());
}

// The bar is set by its length, its keys or its end; another object keeps the millimetre.
TEST(CalibrationDialog, MeasuresTheScreenAgainstACardOrARuler)
{
    CalibrationDialog dialog(3.78, 3.5, 250, nullptr);
    QSpinBox& length = *dialog.barLength();
    EXPECT_EQ(length.value(), std::lround(3.78 * CalibrationDialog::kCardEdge));
    length.setValue(400);
    EXPECT_DOUBLE_EQ(dialog.devicePixelsPerMm(), 400 / 85.6);
    dialog.object()->setCurrentIndex(1);
    EXPECT_EQ(length.value(), std::lround(400 / 85.6 * 100));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget* bar = QApplication::focusWidget();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->accessibleName(), "Calibration bar");
    const int before = length.value();
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(length.value(), before + 1);
    QTest::keyClick(bar, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(length.value(), before - 9);
    EXPECT_DOUBLE_EQ(dialog.devicePixelsPerMm(), (before - 9) / 100.0);
    // The screen's own size, as it reports it.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == "&Screen's Own Size")
            button->click();
    EXPECT_EQ(length.value(), 350);
    EXPECT_EQ(dialog.actualLength(), 250);
}

// A width made by hand while zoomed is the face's, kept at every zoom; the widths a zoom gives the
// window are not kept.
TEST(Zoom, AWidthMadeWhileZoomedIsKept)
{
    auto w = zoomedWindow(1.0);
    w->actions().zoomIn->trigger();
    ASSERT_EQ(w->clientArea()->zoom(), 1.25);
    EXPECT_EQ(w->settings().extraWidth, Settings().extraWidth);
    QTest::qWait(600);  // past the zoom's own resizes
    w->resize(1000, w->height());
    QApplication::processEvents();
    EXPECT_EQ(w->settings().extraWidth, 800 - layout::kBaseClientWidth);
    w->actions().naturalSize->trigger();
    EXPECT_EQ(w->clientArea()->width(), 800);
}

// Zoomed out, the bars and buttons under the face keep the narrowest window's places.
TEST(Zoom, TheControlsKeepTheirRoomZoomedOut)
{
    for (const double zoom : {0.5, 0.2}) {
        Settings settings;
        settings.extraWidth = 0;
        settings.screen.zoom = zoom;
        auto w = makeWindow(settings);
        ASSERT_TRUE(testsupport::showWindow(*w));
        const ClientArea& area = *w->clientArea();
        EXPECT_GE(area.width(), layout::kBaseClientWidth) << zoom;
        EXPECT_LE(area.faceWidth(), layout::kBaseClientWidth + kMaxExtraWidth) << zoom;
        for (Part part : {Part::Slide, Part::Cursor}) {
            const QRect bar = w->bars().bar(part)->geometry(), home = w->bars().homeButton(part)->geometry();
            EXPECT_GT(bar.width(), 300) << zoom;
            EXPECT_LT(bar.right(), home.left()) << zoom;
        }
    }
}

// A press and a move at the same point, with the pointer between pixels, move nothing.
TEST(Zoom, ADragStartsWhereThePressWas)
{
    for (const double zoom : {1.0, 2.0}) {
        auto w = zoomedWindow(zoom);
        ClientArea& area = *w->clientArea();
        const int32_t slide = w->model().slidePosition();
        for (const double fraction : {0.4, 0.6}) {
            const QPointF at = area.toWidget(QRect(150, 100, 1, 1)).topLeft() + QPointF(fraction, fraction);
            ASSERT_EQ(area.dragPartAt(area.toLayout(at)), 0) << "the slide's band";
            QMouseEvent press(QEvent::MouseButtonPress, at, area.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(&area, &press);
            QMouseEvent move(QEvent::MouseMove, at, area.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(&area, &move);
            QMouseEvent release(QEvent::MouseButtonRelease, at, area.mapToGlobal(at), Qt::LeftButton, {}, {});
            QApplication::sendEvent(&area, &release);
            EXPECT_EQ(w->model().slidePosition(), slide) << "zoom " << zoom << ", at " << fraction;
        }
    }
}

// Every length the bar can be set to, against either object, is a calibration the settings keep.
TEST(CalibrationDialog, EveryBarLengthIsKept)
{
    CalibrationDialog dialog(3.78, 3.78, 250, nullptr);
    for (const int object : {0, 1})
        for (const bool longest : {false, true}) {
            dialog.object()->setCurrentIndex(object);
            QSpinBox& length = *dialog.barLength();
            length.setValue(longest ? length.maximum() : length.minimum());
            Settings kept;
            kept.screen.pixelsPerMetre = int(std::lround(dialog.devicePixelsPerMm() * 1000));
            Profile profile("Orbane");
            ASSERT_EQ(writeSettings(kept, profile), "");
            EXPECT_EQ(readSettings(Profile("Orbane")).screen.pixelsPerMetre, kept.screen.pixelsPerMetre)
                << "object " << object << ", bar " << length.value();
        }
}
