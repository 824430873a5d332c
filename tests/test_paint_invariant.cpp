// A partial repaint must leave the face exactly as a full repaint of the same state would. A
// window is driven through a long pseudo-random run of user operations, painted after each
// one with what the view finds changed, and now and then its face is compared with a full
// paint of the same state from the background.

#include "model/settings.h"
#include "drawing/layout.h"
#include "controllers/actions.h"
#include "controllers/bar_controller.h"
#include "controllers/edit_box_controller.h"
#include "controllers/mouse_controller.h"
#include "controllers/rule_controller.h"
#include "platform/keys.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {
using testsupport::HeldKeys;
using testsupport::makeWindow;
using testsupport::showWindow;
using calc::ScrollCode;

constexpr int kTopRow = 38;
constexpr int kBottomRow = 176;

constexpr QRgb rgb(QRgb pixel) { return pixel & 0xffffffu; }

std::string hex(QRgb colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", rgb(colour));
    return text;
}

// The first pixel of the face rows where the two images differ, or an empty string. The images
// hold `scale` device pixels per pixel.
std::string firstDifference(const QImage& painted, const QImage& full, double scale)
{
    if (painted.size() != full.size())
        return "image sizes differ";
    const int top = int(std::floor(kTopRow * scale)), bottom = int(std::ceil((kBottomRow + 1) * scale)) - 1;
    for (int y = top; y <= std::min(bottom, painted.height() - 1); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (rgb(painted.pixel(x, y)) != rgb(full.pixel(x, y)))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + hex(painted.pixel(x, y)) +
                       " after the partial paints, " + hex(full.pixel(x, y)) + " in a full paint";
    return {};
}

class PaintInvariant {
public:
    PaintInvariant(unsigned seed, int cxSize, double zoom) : m_random(seed)
    {
        Settings settings;
        settings.extraWidth = cxSize;
        settings.screen.zoom = zoom;
        m_w = cxSize;
        m_window = makeWindow(settings);
    }

    const MainWindow& window() const { return *m_window; }

    bool open()
    {
        if (!showWindow(*m_window))
            return false;
        QApplication::processEvents();
        m_window->clientArea()->repaint();
        return true;
    }

    // One operation, then the paint the view works out for it. Returns what it did.
    std::string step()
    {
        std::string op = operate();
        m_window->clientArea()->repaint();
        return op;
    }

    // The face as the partial paints left it against a full paint of the same window from the
    // background, as its first paint is done. The window's canvas, which depends on the order of
    // its compositions, is the same for both.
    std::string compare()
    {
        const QImage painted = m_window->clientArea()->image().copy();
        m_window->clientArea()->paintState().paintedOnce = false;
        m_window->clientArea()->paintState().mask = painting::kRepaintAll;
        m_window->clientArea()->repaint();
        return firstDifference(painted, m_window->clientArea()->image(), m_window->clientArea()->imageScale());
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

private:
    std::string operate()
    {
        static constexpr ScrollCode kCodes[] = {ScrollCode::LineLeft,  ScrollCode::LineRight, ScrollCode::PageLeft,
                                                ScrollCode::PageRight, ScrollCode::ThumbTrack, ScrollCode::LeftEnd,
                                                ScrollCode::RightEnd};
        static const char* const kCodeNames[] = {"LineLeft", "LineRight", "PageLeft", "PageRight",
                                                 "ThumbTrack", "LeftEnd", "RightEnd"};
        MainWindow& w = *m_window;
        const int choice = pick(100);
        if (choice < 55) {
            // Bar steps come in runs, as a held key or a drag brings them.
            const Part part = static_cast<Part>(pick(2));
            const int codeIndex = pick(7);
            const ScrollCode code = kCodes[codeIndex];
            const bool ctrl = pick(6) == 0, shift = pick(5) == 0, right = pick(6) == 0;
            m_keys.hold(ctrl, shift, right);
            const int repeats = codeIndex < 4 ? 1 + pick(4) : 1;
            for (int i = 0; i < repeats; ++i) {
                if (code == ScrollCode::ThumbTrack) {
                    QScrollBar* scrollBar = w.bars().bar(part);
                    const QSignalBlocker block(scrollBar);
                    const int span = scrollBar->maximum() - scrollBar->minimum();
                    const int near = scrollBar->sliderPosition() + pick(2001) - 1000;
                    scrollBar->setSliderPosition(pick(3) == 0 ? scrollBar->minimum() + pick(span + 1) : near);
                }
                w.bars().scroll(part, code);
                if (i + 1 < repeats)
                    w.clientArea()->repaint();
            }
            m_keys.hold(false, false, false);
            return std::string(part == Part::Slide ? "slide " : "cursor ") + kCodeNames[codeIndex] + " x" +
                   std::to_string(repeats) + (ctrl ? " ctrl" : "") + (shift ? " shift" : "") +
                   (right ? " right" : "") + (w.bars().numberLock() ? " locked" : "");
        }
        if (choice < 60) {
            w.actions().numberLock->trigger();
            return "number lock";
        }
        if (choice < 63) {
            const int mode = pick(3);
            w.bars().setRightClick(static_cast<RightClickMode>(mode));
            return "right-click mode " + std::to_string(mode);
        }
        if (choice < 70) {
            const bool next = pick(2) == 0;
            if (next)
                w.rule().nextItem();
            else
                w.rule().previousItem();
            return next ? "next item" : "previous item";
        }
        if (choice < 78) {
            // A click in a readout cell, or anywhere on the face.
            const int columns[3] = {60, 248 + m_w / 2, 575 + m_w};
            QPoint point(columns[pick(3)], layout::kRowY[static_cast<std::size_t>(pick(8))] + 1 + pick(14));
            if (pick(4) == 0)
                point = QPoint(pick(625 + m_w), 38 + pick(139));
            w.mouse().leftPressed(point);
            return "click at (" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ")";
        }
        if (choice < 82) {
            m_keys.hold(pick(3) == 0, false, pick(3) == 0);
            w.rule().reverseSlide();
            m_keys.hold(false, false, false);
            return "reverse slide, face " + std::to_string(w.model().slideRev());
        }
        if (choice < 86) {
            const int numbering = pick(3) == 0 ? -1 : pick(2);
            if (numbering < 0)
                w.rule().toggleNumbering();
            else
                w.rule().setNumbering(static_cast<AngleNumbering>(numbering));
            return numbering < 0 ? "toggle numbering" : numbering == 0 ? "black numbering" : "red numbering";
        }
        if (choice < 91) {
            const int index = pick(kConversionCount);
            w.actions().conversions[static_cast<std::size_t>(index)]->trigger();
            return "conversion " + std::to_string(calc::kConversions[static_cast<std::size_t>(index)].code);
        }
        if (choice < 93) {
            w.rule().initialize();
            return "initialization";
        }
        if (choice < 96) {
            w.rule().undo();
            return "undo";
        }
        if (choice < 98) {
            const bool slide = pick(2) == 0;
            m_keys.hold(false, false, pick(2) == 0);
            if (slide)
                w.rule().slideHome();
            else
                w.rule().cursorHome();
            m_keys.hold(false, false, false);
            return slide ? "slide home" : "cursor home";
        }
        const bool slide = pick(2) == 0;
        if (slide)
            w.editBox().zeroRoundSlide();
        else
            w.editBox().zeroRoundCursor();
        return slide ? "zero-round slide move" : "zero-round cursor move";
    }

    std::mt19937 m_random;
    int m_w = 0;
    std::unique_ptr<MainWindow> m_window;
    HeldKeys m_keys;
};

void run(unsigned seed, int cxSize, double zoom = 1.0)
{
    PaintInvariant rule(seed, cxSize, zoom);
    // Drawn at no more than four device pixels per pixel.
    const double ratio = rule.window().clientArea()->devicePixelRatioF();
    ASSERT_EQ(rule.window().clientArea()->zoom(), std::min(zoom, 4 / ratio));
    ASSERT_TRUE(rule.open());
    // Compared after runs of 1 to 12 operations, so that what a partial paint leaves behind
    // can build up over several paints before a full one repairs it.
    std::vector<std::string> since;
    int nextCheck = 1 + rule.pick(12);
    for (int step = 1; step <= 300; ++step) {
        since.push_back(rule.step());
        if (step < nextCheck && step != 300)
            continue;
        nextCheck = step + 1 + rule.pick(12);
        if (const std::string difference = rule.compare(); !difference.empty()) {
            std::string ops;
            for (const std::string& op : since)
                ops += "\n  " + op;
            const RuleModel& model = rule.window().model();
            FAIL() << difference << " at step " << step << ", after these operations:" << ops << "\n  (slide "
                   << model.slidePosition() << ", cursor " << model.cursorPosition() << ", face " << model.slideRev()
                   << ", numbering " << model.sinNum() << ", unit " << model.conversionCode() << ", focus "
                   << model.focusedItem() << ")";
        }
        since.clear();
    }
}

TEST(PaintInvariant, PartialRepaintsMatchAFullRepaint) { run(20240611u, 0); }

TEST(PaintInvariant, PartialRepaintsMatchAFullRepaintWhenWider) { run(7u, 255); }

// Zoomed, the face is drawn at more or fewer device pixels per pixel, with the same rules; an
// actual size falls between the steps.
TEST(PaintInvariant, PartialRepaintsMatchAFullRepaintZoomed)
{
    const struct {
        double zoom;
        unsigned seed;
    } runs[] = {{0.75, 1075u}, {1.5, 1150u}, {2.0, 1200u}, {1.6875, 1075u}};
    for (const auto& r : runs) {
        SCOPED_TRACE("zoom " + std::to_string(r.zoom));
        run(r.seed, 120, r.zoom);
    }
}

}  // namespace
