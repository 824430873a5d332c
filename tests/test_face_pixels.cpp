// At a device pixel ratio of 1 the face is drawn pixel for pixel as the reference pictures in
// tests/data show it: the composed canvas of each slide face, and the window's own image in a
// few states that reach every part of the paint (follows, the slide's end in the cursor view,
// the back face, a wider window).

#include "model/settings.h"
#include "calc/graduation_tables.h"
#include "drawing/face_composer.h"
#include "view/client_area.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <string>

namespace {
QString reference(const QString& name) { return QStringLiteral(KESTRIN_TEST_DATA_DIR "/") + name + ".png"; }

// Where two pictures first differ, or an empty string when they are the same.
std::string difference(const QImage& drawn, const QString& name)
{
    const QImage expected = QImage(reference(name)).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull())
        return "no reference picture " + reference(name).toStdString();
    const QImage actual = drawn.convertToFormat(QImage::Format_RGB32);
    // A deliberate change of the face: KESTRIN_WRITE_REFERENCES=1 writes the new pictures.
    if (qEnvironmentVariableIsSet("KESTRIN_WRITE_REFERENCES"))
        actual.save(reference(name));
    if (actual.size() != expected.size())
        return "sizes differ";
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if ((actual.pixel(x, y) ^ expected.pixel(x, y)) & 0xffffffu)
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}
}  // namespace

TEST(FacePixels, ComposedFacesAreTheReferencePictures)
{
    const GraduationTables tables = GraduationTables::build();
    const struct {
        Face face;
        const char* name;
    } faces[] = {{Face::Front, "face-front"}, {Face::Back, "face-back"}, {Face::EndForEnd, "face-end-for-end"}};
    for (const auto& f : faces) {
        QImage canvas = newCanvas();
        Dc dc(canvas);
        FaceComposer().compose(dc, tables, FaceState{f.face, 0});
        EXPECT_EQ(difference(canvas, f.name), "") << f.name;
    }
}

TEST(FacePixels, WindowImagesAreTheReferencePictures)
{
    const struct {
        const char* name;
        int extraWidth;
        Face face;
        int32_t slidePos, cursorPos;
    } states[] = {{"window-home", 0, Face::Front, 3150000, 3150000},
                  {"window-right-follow", 0, Face::Front, 3400000, 4100000},
                  {"window-slide-end", 0, Face::Back, 2000000, 800000},
                  {"window-wide-end-for-end", 200, Face::EndForEnd, 3350001, 1234567}};
    for (const auto& s : states) {
        Settings settings;
        settings.extraWidth = s.extraWidth;
        settings.rule.face = s.face;
        auto window = testsupport::makeWindow(settings);
        ASSERT_TRUE(testsupport::showWindow(*window));
        // set after the first paint, so the next one draws a move
        window->model().setPosition(Part::Slide, s.slidePos);
        window->model().setPosition(Part::Cursor, s.cursorPos);
        QApplication::processEvents();
        window->clientArea()->repaint();
        EXPECT_EQ(difference(window->clientArea()->image(), s.name), "") << s.name;
    }
}
