#pragma once
// Every command of the program as a QAction, made once: its texts in the current language, its
// keys, and whether it is a mode that shows a mark. The menus, the toolbars and the window's
// keys all use these same actions; the controllers connect them to what they do.

#include "calc/conversions.h"
#include "calc/rule_description.h"

#include <QObject>

#include <array>

class QAction;
class QActionGroup;
class QWidget;

inline constexpr int kConversionCount = static_cast<int>(calc::kConversions.size());

class Actions : public QObject {
    Q_OBJECT
public:
    // The actions' keys work anywhere in `window`.
    explicit Actions(QWidget* window);

    // Sets every text again in the language now installed.
    void retranslate();

    // Operation
    QAction* reverseSlide;
    QAction* turnOver;  // a described rule shows its other face
    QAction* initialize;
    QActionGroup* numbering;
    QAction* blackNumbering;  // the back faces' angle scales read 90-0
    QAction* redNumbering;    // 0-90
    std::array<QAction*, kConversionCount> conversions;  // in the order of calc::kConversions
    QAction* showHow;  // opens the demonstration panel
    QAction* practice;
    QAction* exportRule;    // draws the rule into a file at its true length
    QAction* print;
    QAction* printPreview;
    QAction* quit;

    // Setting
    QAction* numberLock;
    QActionGroup* rightClick;
    QAction* rightClickDouble;
    QAction* rightClickFast;
    QAction* rightClickReverse;
    QActionGroup* language;
    QAction* english;
    QAction* japanese;
    QAction* alwaysOnTop;
    QAction* readout;  // the readout's figures show
    QAction* overviewStrip;  // the whole rule shows small while a learner works alone
    QActionGroup* rules;
    std::array<QAction*, calc::kKnownRules.size()> rule;  // in the order of calc::kKnownRules
    QAction* fileRule;      // the rule file shown, checked; only while one is
    QAction* openRuleFile;  // asks for a rule file to show
    QAction* zoomIn;
    QAction* zoomOut;
    QAction* naturalSize;     // the face as it always was
    QAction* actualSize;      // D 1-10 at its true length on the calibrated screen; checked
    QAction* calibrateScreen;

    // Edit
    QAction* undo;
    QAction* copy;
    QAction* slidePaste;
    QAction* cursorPaste;
    QAction* editBoxCopy;
    QAction* editBoxSlideMove;
    QAction* editBoxCursorMove;
    QAction* zeroRoundSlideMove;
    QAction* zeroRoundCursorMove;

    // Memory: slot n is index n - 1
    std::array<QAction*, 10> readMemory;
    std::array<QAction*, 10> setMemory;

    // Help
    QAction* help;
    QAction* about;

    // Keys with no menu entry
    QAction* focusSlideBar;
    QAction* focusCursorBar;
    QAction* focusEditBox;
    QAction* slideHome;
    QAction* cursorHome;
    QAction* toggleNumbering;
    QAction* nextItem;
    QAction* previousItem;
    QAction* stopShowing;  // Escape while a demonstration runs
};
