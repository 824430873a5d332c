// The rule model: its setters keep the rule's rules and say what changed.

#include "model/rule_model.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
RuleSettings stateWith(auto change)
{
    RuleSettings state;
    change(state);
    return state;
}
}  // namespace

TEST(RuleModel, RestoreBringsStoredValuesIntoRange)
{
    struct Case {
        const char* name;
        RuleSettings stored;
        int32_t slide;
        Face face;
        int focused;
    } cases[] = {
        {"as stored", stateWith([](RuleSettings& s) { s.slidePosition = 1000; s.focusedItem = 5; }), 1000, Face::Front, 5},
        {"beyond the bars", stateWith([](RuleSettings& s) { s.slidePosition = 7000000; }), calc::kPositionMax, Face::Front, 11},
        {"face 2", stateWith([](RuleSettings& s) { s.face = static_cast<Face>(2); }), calc::kHome, Face::Front, 11},
        {"no such item", stateWith([](RuleSettings& s) { s.focusedItem = 257; }), calc::kHome, Face::Front, 11},
        {"a conversion focuses C", stateWith([](RuleSettings& s) { s.conversion = 1; s.focusedItem = 5; }), calc::kHome,
         Face::Front, 10},
        {"an unknown conversion still focuses C", stateWith([](RuleSettings& s) { s.conversion = 301; }), calc::kHome,
         Face::Front, 10},
        // The slide far right has taken the left index off the face: its cell's focus moves over.
        {"focus follows the slide", stateWith([](RuleSettings& s) { s.slidePosition = 5000000; s.focusedItem = 3; }),
         5000000, Face::Front, 15},
    };
    for (const auto& c : cases) {
        RuleModel model;
        model.restore(c.stored);
        EXPECT_EQ(model.slidePosition(), c.slide) << c.name;
        EXPECT_EQ(model.face(), c.face) << c.name;
        EXPECT_EQ(model.focusedItem(), c.focused) << c.name;
        EXPECT_FALSE(model.canUndo()) << c.name;
    }
}

TEST(RuleModel, MovesAreLimitedAndSignalledOnce)
{
    RuleModel model;
    QSignalSpy moved(&model, &RuleModel::positionChanged);
    QSignalSpy readings(&model, &RuleModel::readingsChanged);
    model.setPosition(Part::Cursor, 99999999);
    EXPECT_EQ(model.cursorPosition(), calc::kPositionMax);
    model.setPosition(Part::Cursor, calc::kPositionMax);  // no change, no signal
    model.setPosition(Part::Slide, -99999999);
    EXPECT_EQ(model.slidePosition(), calc::kPositionMin);
    ASSERT_EQ(moved.count(), 2);
    EXPECT_EQ(moved.at(0).at(0).value<Part>(), Part::Cursor);
    EXPECT_EQ(moved.at(1).at(0).value<Part>(), Part::Slide);
    EXPECT_EQ(readings.count(), 2);
}

TEST(RuleModel, ConversionsKeepTheirFocus)
{
    RuleModel model;
    model.setConversion(1);  // inch to mm: C pairs with D
    EXPECT_EQ(model.focusedItem(), 10);
    model.setFocusedItem(5);  // K shows no reading under a conversion
    EXPECT_EQ(model.focusedItem(), 10);
    model.setFocusedItem(11);
    EXPECT_EQ(model.focusedItem(), 11);
    model.setFocusedItem(0);
    EXPECT_EQ(model.focusedItem(), 11);
    model.setConversion(0);
    model.setFocusedItem(5);
    EXPECT_EQ(model.focusedItem(), 5);
    EXPECT_EQ(model.readings()[5], model.focusedReading());
}

TEST(RuleModel, UndoSwapsSoASecondUndoRedoes)
{
    RuleModel model;
    model.recordUndoPoint(Part::Slide);
    model.setPosition(Part::Slide, 2000000);
    model.undo();
    EXPECT_EQ(model.slidePosition(), calc::kHome);
    EXPECT_EQ(model.undoPosition(Part::Slide), 2000000);
    model.undo();
    EXPECT_EQ(model.slidePosition(), 2000000);
    model.forgetUndoPoint();
    model.undo();
    EXPECT_EQ(model.slidePosition(), 2000000);
}

// A demonstration's undo point: both parts, the face and the focus go back at once and come
// forward again; a later jump's undo point replaces it.
TEST(RuleModel, UndoOfTheWholeRuleSwapsBothPartsTheFaceAndTheFocus)
{
    RuleModel model;
    model.setPosition(Part::Cursor, 1000000);
    model.recordRuleUndoPoint();
    const RuleSettings before = model.state();
    model.setFace(Face::Back);
    model.setPosition(Part::Slide, 2000000);
    model.setPosition(Part::Cursor, 4000000);
    model.setFocusedItem(10);
    const RuleSettings after = model.state();
    QSignalSpy faces(&model, &RuleModel::faceChanged);
    QSignalSpy moves(&model, &RuleModel::positionChanged);
    model.undo();
    EXPECT_EQ(model.state(), before);
    EXPECT_EQ(faces.count(), 1);
    EXPECT_EQ(moves.count(), 2);
    EXPECT_EQ(model.undoPart(), Part::Cursor);  // the keys go to the cursor bar
    model.undo();
    EXPECT_EQ(model.state(), after);

    model.recordUndoPoint(Part::Slide);
    EXPECT_FALSE(model.undoesWholeRule());
    model.setPosition(Part::Slide, 500000);
    model.undo();
    EXPECT_EQ(model.state(), after);
}

TEST(RuleModel, MemoriesKeepPlaceFaceAndNumbering)
{
    RuleModel model;
    model.setPosition(Part::Slide, 1234567);
    model.setFace(Face::Back);
    model.setNumbering(AngleNumbering::Red);
    model.storeMemory(4);
    EXPECT_EQ(model.memory(4), (SlideMemory{1234567, Face::Back, AngleNumbering::Red}));
    model.initialize();
    EXPECT_EQ(model.slidePosition(), calc::kHome);
    EXPECT_EQ(model.face(), Face::Front);
    model.setConversion(2);
    model.recallMemory(4);
    EXPECT_EQ(model.slidePosition(), 1234567);
    EXPECT_EQ(model.face(), Face::Back);
    EXPECT_EQ(model.numbering(), AngleNumbering::Red);
    EXPECT_EQ(model.conversionCode(), 0);
    EXPECT_EQ(model.undoPart(), Part::Slide);
    EXPECT_EQ(model.undoPosition(Part::Slide), calc::kHome);
}

// Practice and Show how's turn for the learner each make a learner mode; the mode changes (and
// says so) only when the first one starts or the last one ends. Only practice hides the figures.
TEST(RuleModel, LearnerModeIsOnWhileAPracticeOrAGuidedTurnIs)
{
    RuleModel model;
    QSignalSpy learner(&model, &RuleModel::learnerModeChanged);
    QSignalSpy figures(&model, &RuleModel::figuresHiddenChanged);
    EXPECT_FALSE(model.learnerModeActive());

    model.setGuidedTurn(true);
    EXPECT_TRUE(model.learnerModeActive());
    EXPECT_FALSE(model.figuresHidden());
    model.setPractising(true);
    EXPECT_EQ(learner.count(), 1) << "already on";
    model.setGuidedTurn(false);
    EXPECT_TRUE(model.learnerModeActive()) << "the practice goes on";
    model.setPractising(false);
    EXPECT_FALSE(model.learnerModeActive());
    EXPECT_EQ(learner.count(), 2);
    EXPECT_EQ(figures.count(), 2);

    model.setReadoutOn(false);
    EXPECT_FALSE(model.learnerModeActive()) << "the readout switch is no learner mode";
    EXPECT_EQ(learner.count(), 2);
}
