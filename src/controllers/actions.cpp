/*
 * Creates the main window's actions and gives them their texts. Each action is parented to the
 * window. An action with shortcuts is also added to the window, so its keys work anywhere in that
 * window. Checkable choices are put into exclusive groups, so checking one unchecks the others.
 * The constructor sets the keys and checkability, then calls retranslate(), which sets every text,
 * tooltip and status-line prompt through tr(); retranslate() can be called again later to set them
 * anew.
 */
#include "controllers/actions.h"

#include "calc/memory_text.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>

#include <iterator>

namespace {
// Only an action with keys is added to the window, because a shortcut fires only for an action in
// some widget's list. With Qt::WindowShortcut the keys work while the window or any of its
// children has focus, without the action needing to be in a menu.
QAction* make(QWidget* window, QList<QKeySequence> keys = {}, bool checkable = false)
{
    auto* action = new QAction(window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setCheckable(checkable);
    if (!keys.isEmpty())
        window->addAction(action);
    return action;
}

QActionGroup* group(QObject* parent, std::initializer_list<QAction*> actions)
{
    // A QActionGroup is exclusive by default, so checking one member unchecks the one that was
    // checked before.
    auto* group = new QActionGroup(parent);
    for (QAction* action : actions)
        group->addAction(action);
    return group;
}

// A text with its status-line prompt and its tooltip.
void describe(QAction* action, const QString& text, const QString& tip, const QString& prompt = {})
{
    action->setText(text);
    action->setToolTip(tip);
    // An empty prompt clears the status tip; the focus and navigation actions at the end pass
    // none.
    action->setStatusTip(prompt);
}
}  // namespace

Actions::Actions(QWidget* window) : QObject(window)
{
    using K = QKeySequence;
    reverseSlide = make(window, {K(Qt::Key_R), K(Qt::SHIFT | Qt::Key_R)});
    turnOver = make(window, {K(Qt::CTRL | Qt::Key_T)});
    initialize = make(window, {K(Qt::Key_I)});
    blackNumbering = make(window, {}, true);
    redNumbering = make(window, {}, true);
    // Only the two checkable numbering actions form this group; toggleNumbering below is a
    // separate action with its own key.
    numbering = group(this, {blackNumbering, redNumbering});
    // The conversions get no keys, so they are never added to the window's action list.
    for (QAction*& conversion : conversions)
        conversion = make(window);
    showHow = make(window, {K(Qt::Key_F2)});
    practice = make(window, {K(Qt::Key_F3)});
    exportRule = make(window);
    print = make(window, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_P)});
    printPreview = make(window);
    // Exit answers to both Ctrl+Q and Ctrl+X.
    quit = make(window, {K(Qt::CTRL | Qt::Key_Q), K(Qt::CTRL | Qt::Key_X)});

    numberLock = make(window, {}, true);
    rightClickDouble = make(window, {K(Qt::CTRL | Qt::Key_D)}, true);
    rightClickFast = make(window, {K(Qt::CTRL | Qt::Key_F)}, true);
    rightClickReverse = make(window, {K(Qt::CTRL | Qt::Key_R)}, true);
    rightClick = group(this, {rightClickDouble, rightClickFast, rightClickReverse});
    english = make(window, {}, true);
    japanese = make(window, {}, true);
    language = group(this, {english, japanese});
    alwaysOnTop = make(window, {}, true);
    readout = make(window, {}, true);
    overviewStrip = make(window, {}, true);
    // Each built-in rule action stores its rule kind, taken from kKnownRules at the same index, as
    // an int in its data. The rule array and kKnownRules must therefore stay in the same order.
    rules = new QActionGroup(this);
    for (size_t i = 0; i < rule.size(); ++i) {
        rule[i] = make(window, {}, true);
        rule[i]->setData(static_cast<int>(calc::kKnownRules[i].kind));
        rules->addAction(rule[i]);
    }
    // The file rule is hidden but still belongs to the rules group, so checking it unchecks every
    // built-in rule, as with any other member.
    fileRule = make(window, {}, true);
    fileRule->setVisible(false);
    rules->addAction(fileRule);
    openRuleFile = make(window);
    zoomIn = make(window, {K(Qt::CTRL | Qt::Key_Plus), K(Qt::CTRL | Qt::Key_Equal)});
    zoomOut = make(window, {K(Qt::CTRL | Qt::Key_Minus)});
    naturalSize = make(window, {K(Qt::CTRL | Qt::Key_0)});
    actualSize = make(window, {}, true);
    calibrateScreen = make(window);

    undo = make(window, {K(Qt::CTRL | Qt::Key_Z)});
    copy = make(window, {K(Qt::CTRL | Qt::Key_C)});
    slidePaste = make(window, {K(Qt::CTRL | Qt::Key_S)});
    cursorPaste = make(window, {K(Qt::CTRL | Qt::Key_P)});
    editBoxCopy = make(window);
    editBoxSlideMove = make(window);
    editBoxCursorMove = make(window);
    zeroRoundSlideMove = make(window);
    zeroRoundCursorMove = make(window);

    // The keys run 1 to 9 and then 0, so memory i answers to Shift with digit i+1, and the tenth
    // memory (i = 9) answers to Shift+0. This matches the "memory %1" prompts, which show i + 1.
    const Qt::Key digits[10] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};
    for (int i = 0; i < 10; ++i) {
        readMemory[i] = make(window, {K(Qt::SHIFT | digits[i])});
        setMemory[i] = make(window);
    }

    help = make(window, {K(Qt::Key_F1)});
    about = make(window);

    focusSlideBar = make(window, {K(Qt::Key_S)});
    focusCursorBar = make(window, {K(Qt::Key_C)});
    focusEditBox = make(window, {K(Qt::Key_H)});
    slideHome = make(window, {K(Qt::SHIFT | Qt::Key_S)});
    cursorHome = make(window, {K(Qt::SHIFT | Qt::Key_C)});
    toggleNumbering = make(window, {K(Qt::SHIFT | Qt::Key_N)});
    nextItem = make(window, {K(Qt::Key_Tab)});
    previousItem = make(window, {K(Qt::SHIFT | Qt::Key_Tab)});
    // Only while a demonstration runs: Escape keeps its other uses (the edit box's) otherwise.
    stopShowing = make(window, {K(Qt::Key_Escape)});
    stopShowing->setEnabled(false);

    // retranslate() dereferences every action pointer, so it must run only after all of them have
    // been created above.
    retranslate();
}

void Actions::retranslate()
{
    describe(reverseSlide, tr("&Reverse slide"), tr("Reverse slide"), tr("Turns the slide over"));
    describe(initialize, tr("&Initialization"), tr("Initialization"), tr("Puts the rule back to its initial state"));
    describe(blackNumbering, tr("&90-0"), tr("SI,TI Number: 90-0"), tr("SI and TI scales numbered in black"));
    describe(redNumbering, tr("&0-90"), tr("SI,TI Number: 0-90"), tr("SI and TI scales numbered in red"));
    // QT_TR_NOOP only marks each text for translation; the tr() call in the loop below translates
    // it with the translator in force at that moment. In a menu, the part after the tab shows in
    // the shortcut column, as the unit being converted to.
    static constexpr const char* kConversionTexts[] = {
        QT_TR_NOOP("&Circumference"),  QT_TR_NOOP("&Area"),       QT_TR_NOOP("&RAD - DEG"),
        QT_TR_NOOP("&inch\tmm"),       QT_TR_NOOP("f&eet\tm"),    QT_TR_NOOP("&yard\tm"),
        QT_TR_NOOP("&mile\tkm"),       QT_TR_NOOP("ac&re\tare"),  QT_TR_NOOP("g&allon\tliter"),
        QT_TR_NOOP("o&z.\tg"),         QT_TR_NOOP("lb (&pound)\tkg"), QT_TR_NOOP("&cal\tjoule"),
        QT_TR_NOOP("kca&l\tWh"),       QT_TR_NOOP("kg&f\tN"),     QT_TR_NOOP("mm&Hg\thPa"),
        QT_TR_NOOP("k&g/cm2\tmmHg"),   QT_TR_NOOP("&kW\tHP"),     QT_TR_NOOP("k&W\tkcal/hr"),
        QT_TR_NOOP("&Oe\tA/m"),
    };
    // The build fails if a conversion is added to kConversions without a menu text being added to
    // this table.
    static_assert(std::size(kConversionTexts) == calc::kConversions.size(), "a menu text for every conversion");
    for (int i = 0; i < kConversionCount; ++i)
        describe(conversions[i], tr(kConversionTexts[i]), QString(), tr("Sets the slide for the conversion"));
    describe(showHow, tr("&Show how..."), tr("Show how"), tr("Shows step by step how the rule computes an expression"));
    describe(practice, tr("&Practice..."), tr("Practice"), tr("Poses problems to work out on the rule"));
    describe(exportRule, tr("&Export..."), tr("Export"),
             tr("Draws the rule into an SVG, PDF or PNG file at its true length, with a bar to check it by"));
    describe(print, tr("Prin&t..."), tr("Print"), tr("Prints the rule at its true length, with a bar to check it by"));
    describe(printPreview, tr("Print Pre&view..."), tr("Print preview"), tr("Shows the pages Print would give"));
    describe(quit, tr("E&xit"), tr("Exit"), tr("Ends the program"));

    describe(numberLock, tr("Num&ber Lock"), tr("Number Lock"),
             tr("Locks the bars to move the reading by a fixed amount"));
    describe(rightClickDouble, tr("&Double"), tr("Right Click: Double"),
             tr("The right button on a bar moves the cursor and the slide together"));
    describe(rightClickFast, tr("&Fast"), tr("Right Click: Fast"),
             tr("The right button on a bar moves the cursor and the slide fast"));
    describe(rightClickReverse, tr("&Reverse"), tr("Right Click: Reverse"),
             tr("The right button on a bar moves the cursor and the slide the other way"));
    describe(english, tr("&English"), tr("English"), tr("Menus and messages in English"));
    describe(japanese, tr("&Japanese"), tr("Japanese"), tr("Menus and messages in Japanese"));
    describe(alwaysOnTop, tr("Always on &top"), tr("Always on top"), tr("Keeps the window above the others"));
    describe(readout, tr("Rea&dout"), tr("Readout"), tr("Shows the figures of the readout"));
    describe(overviewStrip, tr("&Overview Strip"), tr("Overview Strip"),
             tr("Shows the whole rule small under the face while you practise"));
    describe(rule[0], tr("&Single-Sided"), tr("Single-Sided rule"), tr("Shows the single-sided rule"));
    describe(rule[1], tr("&Duplex Log-Log"), tr("Duplex Log-Log rule"),
             tr("Shows the duplex rule with log-log and trigonometric scales"));
    describe(openRuleFile, tr("&Open Rule File..."), tr("Open Rule File"), tr("Shows a rule written in a rule file"));
    describe(zoomIn, tr("&Zoom In"), tr("Zoom In"), tr("Shows the face larger"));
    describe(zoomOut, tr("Zoo&m Out"), tr("Zoom Out"), tr("Shows the face smaller"));
    describe(naturalSize, tr("&Natural Size"), tr("Natural Size"), tr("Shows the face at its natural size"));
    describe(actualSize, tr("&Actual Size"), tr("Actual Size"),
             tr("Shows the D scale at its true length on the calibrated screen"));
    describe(calibrateScreen, tr("Ca&librate Screen..."), tr("Calibrate Screen"),
             tr("Measures the screen against a card or a ruler, so that Actual Size is true"));
    describe(turnOver, tr("&Turn the Rule Over"), tr("Turn the Rule Over"),
             tr("Shows the rule's other face; the slide and the hairline stay where they are"));

    describe(undo, tr("&Undo"), tr("Undo"), tr("Undo"));
    describe(copy, tr("&Copy"), tr("Clipboard: Copy"), tr("Copies the reading to the clipboard"));
    describe(slidePaste, tr("&Slide Paste"), tr("Clipboard: Slide Paste"),
             tr("Moves the slide to the clipboard's value"));
    describe(cursorPaste, tr("Cursor &Paste"), tr("Clipboard: Cursor Paste"),
             tr("Moves the cursor to the clipboard's value"));
    describe(editBoxCopy, tr("Copy"), tr("EditBox: Copy"), tr("Copies the reading to the edit box"));
    describe(editBoxSlideMove, tr("Slide move"), tr("EditBox: Slide move"),
             tr("Moves the slide to the edit box's value"));
    describe(editBoxCursorMove, tr("Cursor move"), tr("EditBox: Cursor move"),
             tr("Moves the cursor to the edit box's value"));
    describe(zeroRoundSlideMove, tr("Slide move"), tr("0 Round: Slide move"), tr("0 Round Slide move"));
    describe(zeroRoundCursorMove, tr("Cursor move"), tr("0 Round: Cursor move"), tr("0 Round Cursor move"));

    for (int i = 0; i < 10; ++i) {
        // Menu texts for the memories come from memorySetText(i), while the prompts number the
        // memories from 1.
        describe(setMemory[i], calc::memorySetText(i), QString(), tr("Keeps the slide's place in memory %1").arg(i + 1));
        // The read-memory actions get only a prompt here; no text or tooltip is set for them.
        readMemory[i]->setStatusTip(tr("Brings the slide to the place in memory %1").arg(i + 1));
    }

    describe(help, tr("&Help"), tr("Help"), tr("Opens the help"));
    describe(about, tr("&Version..."), tr("Version"), tr("Shows the program's version"));

    // These actions pass no prompt, so their status tip is left empty.
    describe(focusSlideBar, tr("Slide bar"), tr("Slide bar"));
    describe(focusCursorBar, tr("Cursor bar"), tr("Cursor bar"));
    describe(focusEditBox, tr("EditBox"), tr("EditBox"));
    describe(slideHome, tr("Slide home"), tr("Slide home"));
    describe(cursorHome, tr("Cursor home"), tr("Cursor home"));
    describe(toggleNumbering, tr("SI,TI Number"), tr("SI,TI Number"));
    describe(nextItem, tr("Next reading"), tr("Next reading"));
    describe(previousItem, tr("Previous reading"), tr("Previous reading"));
    describe(stopShowing, tr("Stop showing"), tr("Stop showing"));
}
