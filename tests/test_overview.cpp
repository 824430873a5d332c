// The overview strip through a real window: it shows under the face while a learner works alone
// and the window grows by it, exactly back without it; the Setting menu switches it and the
// choice is kept; its picture puts the slide and the hairline where they stand; a screen reader
// hears where they stand.

#include "app/settings_store.h"
#include "controllers/actions.h"
#include "controllers/demonstration_controller.h"
#include "controllers/practice_controller.h"
#include "drawing/face_colours.h"
#include "platform/profile.h"
#include "readout_cells.h"
#include "test_support.h"
#include "view/client_area.h"
#include "view/overview_strip.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QApplication>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {
using testsupport::makeWindow;
using testsupport::showWindow;

std::unique_ptr<MainWindow> opened(const Settings& settings = Settings())
{
    auto w = makeWindow(settings);
    EXPECT_TRUE(showWindow(*w));
    QApplication::processEvents();
    return w;
}

[[nodiscard]] bool heightBecomes(MainWindow& w, int height)
{
    return QTest::qWaitFor([&] { return w.height() == height; }, 2000);
}

// The position at which the D scale reads `value` (1 to 10).
int32_t positionOf(double value) { return int32_t(std::lround(std::log10(value) * calc::kDecade)); }

TEST(OverviewStrip, ShowsWhileALearnerWorksAloneAndTheWindowGrowsByItExactly)
{
    struct Mode {
        const char* name;
        std::function<void(MainWindow&, bool)> set;
    };
    const Mode modes[] = {
        {"practice",
         [](MainWindow& w, bool on) { on ? w.practice().open() : void(w.practice().panel()->close()); }},
        {"Show how's turn", [](MainWindow& w, bool on) { w.model().setGuidedTurn(on); }},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        auto w = opened();
        OverviewStrip* strip = w->overviewStrip();
        ASSERT_NE(strip, nullptr);
        EXPECT_FALSE(strip->isVisible()) << "not in the normal state";
        const QSize before = w->size();

        mode.set(*w, true);
        ASSERT_TRUE(heightBecomes(*w, before.height() + OverviewStrip::heightFor(w->clientArea()->width())));
        EXPECT_TRUE(strip->isVisible());
        EXPECT_EQ(w->width(), before.width());
        EXPECT_EQ(strip->geometry(), QRect(w->clientArea()->geometry().bottomLeft() + QPoint(0, 1),
                                           QSize(w->clientArea()->width(), strip->height())))
            << "right under the face, as wide";
        EXPECT_EQ(strip->focusPolicy(), Qt::NoFocus);

        mode.set(*w, false);
        ASSERT_TRUE(heightBecomes(*w, before.height()));
        EXPECT_FALSE(strip->isVisible());
        EXPECT_EQ(w->size(), before);
    }
}

// Show how placed under the window before the strip showed is moved off the grown window.
TEST(OverviewStrip, APanelUnderTheWindowMovesOffTheGrownWindow)
{
    auto w = opened();
    const int height = w->height();
    w->demonstration().open();
    QWidget* panel = w->demonstration().panel();
    ASSERT_FALSE(panel->frameGeometry().intersects(w->frameGeometry()));
    w->model().setGuidedTurn(true);
    ASSERT_TRUE(heightBecomes(*w, height + w->overviewStrip()->height()));
    QApplication::processEvents();
    EXPECT_FALSE(panel->frameGeometry().intersects(w->frameGeometry()))
        << "panel " << panel->frameGeometry().top() << ", window to " << w->frameGeometry().bottom();
}

TEST(OverviewStrip, TheSettingMenuSwitchesItAndTheChoiceIsKept)
{
    auto w = opened();
    QAction* action = w->actions().overviewStrip;
    EXPECT_TRUE(action->isCheckable());
    EXPECT_TRUE(action->isChecked()) << "on by default";
    const int height = w->height();
    w->practice().open();
    ASSERT_TRUE(heightBecomes(*w, height + w->overviewStrip()->height()));

    int changes = 0;  // each one saved a moment later
    QObject::connect(w.get(), &MainWindow::settingsChanged, [&changes] { ++changes; });
    action->trigger();
    EXPECT_FALSE(w->overviewStrip()->isVisible()) << "off while practising";
    EXPECT_TRUE(heightBecomes(*w, height));
    EXPECT_EQ(changes, 1);
    Profile profile("Orbane");
    ASSERT_TRUE(writeSettings(w->settings(), profile).isEmpty());
    EXPECT_EQ(QSettings(testsupport::settingsFile(), QSettings::IniFormat).value("Velmo/OverviewStrip").toString(), "0");

    auto next = opened(readSettings(Profile("Orbane")));
    EXPECT_FALSE(next->actions().overviewStrip->isChecked());
    next->practice().open();
    EXPECT_FALSE(next->overviewStrip()->isVisible());
    next->actions().overviewStrip->trigger();
    EXPECT_TRUE(next->overviewStrip()->isVisible()) << "on again while practising";

    // A store from before the strip has no key for it: the strip is on.
    {
        QSettings file(testsupport::settingsFile(), QSettings::IniFormat);
        file.remove("Velmo/OverviewStrip");
    }
    EXPECT_TRUE(readSettings(Profile("Orbane")).overviewStrip);
}

// The columns of the strip's picture that are hairline red from the face's top to its bottom.
std::vector<int> redColumns(const QImage& picture, const QRect& face)
{
    std::vector<int> columns;
    for (int x = face.left(); x <= face.right(); ++x) {
        bool red = true;
        for (int y = face.top(); y <= face.bottom() && red; ++y)
            red = testsupport::rgb(picture.pixel(x, y)) == testsupport::rgb(colours::kHairline);
        if (red)
            columns.push_back(x);
    }
    return columns;
}

// The shift of the slide's band between two pictures, found by matching a row of it: the one
// with the fewest differing pixels.
int slideShiftBetween(const QImage& home, const QImage& moved, int row, const QRect& face)
{
    int best = 0, fewest = face.width();
    for (int shift = -face.width() / 2; shift <= face.width() / 2; ++shift) {
        int differing = 0, compared = 0;
        for (int x = face.left(); x <= face.right(); ++x) {
            if (x + shift < face.left() || x + shift > face.right())
                continue;
            ++compared;
            differing += home.pixel(x, row) != moved.pixel(x + shift, row);
        }
        if (compared > face.width() / 4 && differing < fewest) {
            fewest = differing;
            best = shift;
        }
    }
    return best;
}

// On the 2301-column face the D scale's 1 stands at column 100 and a decade is 2100 columns: the
// hairline and the slide's index stand in the strip in proportion.
TEST(OverviewStrip, ThePictureShowsTheSlideAndTheHairlineWhereTheyStand)
{
    auto w = opened();
    w->practice().open();
    OverviewStrip* strip = w->overviewStrip();
    ASSERT_TRUE(QTest::qWaitFor([strip] { return strip->isVisible(); }, 2000));
    const QRectF face = strip->faceRect();
    const QRect faceRows = face.toAlignedRect().adjusted(0, 1, 0, -1);  // whole rows only
    const double perColumn = face.width() / 2301;
    const QImage home = strip->grab().toImage();
    const int slideRow = int(face.top() + face.height() / 2);  // the middle of the slide

    struct Case {
        int32_t slide, cursor;
    } cases[] = {
        {calc::kHome, calc::kHome},
        {calc::kHome, calc::kPositionMin},
        {calc::kHome, calc::kPositionMax},
        {calc::kHome - positionOf(2), positionOf(2)},
        {calc::kHome + positionOf(3), positionOf(7.5)},
        {calc::kPositionMax, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slide " << c.slide << ", cursor " << c.cursor);
        w->model().setPosition(Part::Slide, c.slide);
        w->model().setPosition(Part::Cursor, c.cursor);
        ASSERT_EQ(w->model().slidePosition(), c.slide) << "within the bars";
        const QImage picture = strip->grab().toImage();
        const std::vector<int> red = redColumns(picture, faceRows);
        ASSERT_EQ(red.size(), 1u);
        const double hairline = face.left() + (100 + c.cursor / 3000.0) * perColumn;
        EXPECT_NEAR(red[0], hairline, 1.0);
        const double shift = (calc::kHome - c.slide) / 3000.0 * perColumn;
        EXPECT_NEAR(slideShiftBetween(home, picture, slideRow, faceRows), shift, 1.0);
    }
}

TEST(OverviewStrip, AScreenReaderHearsWhereTheSlideAndTheHairlineStand)
{
    auto w = makeWindow();
    const OverviewStrip* strip = w->overviewStrip();
    EXPECT_EQ(strip->accessibleName(), "Overview of the rule");
    struct Case {
        int32_t slide, cursor;
        const char* description;
    } cases[] = {
        {calc::kHome, calc::kHome, "Slide's left index over D 1.00, hairline over D 3.16"},
        {calc::kHome - positionOf(2), positionOf(2), "Slide's left index over D 2.00, hairline over D 2.00"},
        // The left index off the stator: the right one is read.
        {calc::kHome + positionOf(2), calc::kPositionMax, "Slide's right index over D 5.00, hairline over D 10.3"},
        {calc::kHome, calc::kPositionMin, "Slide's left index over D 1.00, hairline over D 0.968"},
    };
    for (const Case& c : cases) {
        w->model().setPosition(Part::Slide, c.slide);
        w->model().setPosition(Part::Cursor, c.cursor);
        EXPECT_EQ(strip->accessibleDescription(), c.description);
    }
    // Under a conversion the index cells name units; the strip still tells the D reading.
    w->model().setConversion(1);
    EXPECT_TRUE(strip->accessibleDescription().startsWith("Slide's left index over D 1.00"))
        << strip->accessibleDescription().toStdString();
}

}  // namespace
