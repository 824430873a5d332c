#pragma once
// The main window holds all state of the rule that is not a persisted setting.
//
// Data flow: a user action (bar, key, wheel, mouse, menu command, edit box) reaches a handler
// in src/ui; the handler asks the pure core (src/calc) for the new slide or cursor position,
// sets it in the rule model, sets the repaint mask (1 slide, 2 cursor, 7 all) and invalidates
// the face. The paint handler copies the three views from the composed canvas (src/scales)
// into the window's own image and prints the readout; the client area flushes that image.

#include "app/settings.h"
#include "model/rule_model.h"
#include "calc/bar_steps.h"
#include "calc/conversions.h"
#include "drawing/readout_panel.h"
#include "calc/status_messages.h"
#include "platform/dc.h"
#include "drawing/face_composer.h"
#include "calc/graduation_tables.h"
#include "drawing/paint_state.h"
#include "drawing/painting.h"

#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QRect>
#include <QRegion>

#include <array>
#include <cstdint>
#include <memory>

class ClientArea;
class QComboBox;
class QKeyEvent;
class QStatusTipEvent;
class HelpWindow;
class QLabel;
class QMenu;
class QScrollBar;
class QStatusBar;
class QToolBar;
class QToolButton;
class Rebar;

using calc::ScrollCode;


class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const Settings& settings = Settings());
    ~MainWindow() override;

    RuleModel& model() { return m_model; }
    const RuleModel& model() const { return m_model; }
    // What to keep for the next run: the rule and the window as they are now.
    Settings settings() const;

    // Runs the handler bound to a command number; unbound numbers do nothing.
    void onCommand(int command);

    // Status line, part 0.
    void writeStatus(const QString& text);
    void clearStatus();
    QString statusText() const;

    QScrollBar* bar(int i) const { return m_bars[i]; }
    QComboBox* editBox() const { return m_editBox; }
    QToolBar* numberingToolbar() const { return m_numberingToolbar; }
    QToolBar* editToolbar() const { return m_editToolbar; }
    QToolBar* modeToolbar() const { return m_modeToolbar; }
    ClientArea* clientArea() const { return m_client; }
    const QImage& canvas();  // made now if no paint has made it yet

    int clientWidth() const;

    // Handlers (each in the file of its subsystem).
    void paintFace(const QRegion& region);
    // Move to value: the new bar position, or -1 with the error in the status line.
    int32_t moveToValue(double value, calc::MovePart target, bool apply);
    void invalidateFace();
    void setConversionMode(int code);
    void OnConversion(const calc::Conversion& conversion);
    void recordUndoPoint(calc::MovePart part);
    void recomposeFace();
    void onScroll(int bar, ScrollCode code);
    void onWheel(int delta);

    // Commands.
    void OnReverseSlide();
    void OnInitialization();
    void OnUndo();
    void OnNumberLock();
    void OnRightClickDouble();
    void OnRightClickFast();
    void OnRightClickReverse();
    void OnBlackNumbering();
    void OnRedNumbering();
    void OnToggleNumbering();
    void OnFocusSlideBar();
    void OnFocusCursorBar();
    void OnFocusEditBox();
    void OnSlideHome();
    void OnCursorHome();
    void OnAlwaysOnTop();

    // Edit box (src/ui/edit_box.cpp).
    void OnEditBoxCopy();
    void OnEditBoxSlideMove();
    void OnEditBoxCursorMove();
    void OnZeroRoundSlideMove();
    void OnZeroRoundCursorMove();
    void OnNextItem();
    void OnPreviousItem();
    void addToHistory(const QString& text);

    // Clipboard (src/ui/clipboard_commands.cpp).
    void OnClipboardCopy();
    void OnSlidePaste();
    void OnCursorPaste();
    void clipboardCopy(int item);
    void clipboardPaste(calc::MovePart target);

    // Mouse on the face (src/ui/mouse.cpp), in client coordinates.
    void OnLeftButtonDown(const QPoint& point);
    void OnLeftButtonDoubleClick(const QPoint& point);
    // A right click on a cell with a reading focuses it, then opens the context menu.
    void OnRightButtonDown(const QPoint& point, const QPoint& globalPoint);
    // Dragging the rule on the face: the part a press there would move (0 slide, 1 cursor) or
    // -1; the drag itself moves it as the bar's thumb would, one undo point for the whole drag.
    int dragPartAt(const QPoint& point) const;
    void OnDragStart(const QPoint& point);
    void OnDragMove(const QPoint& point);
    void OnDragEnd();

    // Slide memories (src/ui/memory.cpp), slot 1-10.
    void OnReadMemory(int slot);
    void OnSetMemory(int slot);

    // Menus, help and about (src/ui/menus.cpp).
    void OnHelp();
    void OnAbout();
    void openContextMenu(const QPoint& globalPoint);
    bool contextMenuKey(QKeyEvent* event);
    void menuClosed();
    bool menuPrompt(QStatusTipEvent* event);

    // Command states shared by several commands.
    double focusedValue() const;  // the no-value mark for an item outside 1-16
    bool focusedHasValue() const;
    bool slideEligible() const;
    bool cursorEligible() const;

    void requestFaceRepaint();
    void chooseCaptionTips();
    bool showCaptionTip(const QPoint& clientPos, const QPoint& globalPos);
    QString captionTipText(int row) const;  // row 0-7
    void applyLanguage();
    // What a command's button says, from its menu text in the current language.
    QString commandTip(int command) const;
    void OnEnglish();
    void OnJapanese();
    void writeMemoryItemTexts(int index, const SlideMemory& memory);
    void updateCommandStates(QWidget* menu = nullptr);
    void onClientResized(int clientWidth);
    QRect faceRect() const { return m_faceRect; }

    // Named operations on the rule, so thumbs, painted positions and repaints stay right.
    // A jump: the part stands at `position` at once (stored, painted copy, thumb), the face repaints.
    void place(calc::MovePart part, int32_t position);

    // The state besides the settings, for the handlers' helpers and for tests.
    painting::PaintState& paintState() { return m_paint; }
    const painting::PaintState& paintState() const { return m_paint; }
    const calc::ConversionMode& conversion() const { return m_model.conversion(); }
    int16_t statusMessageFlag() const { return m_statusMessageFlag; }

    Language language() const { return m_settings.language; }

signals:
    // The settings as the window leaves them, for the next run.
    void closed(const Settings& settings);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void createBars();
    void createButtons();
    void createEditBox();
    void createStatusBar();
    void createToolbars();
    void createRebar();
    void setBarThumbs();
    void setThumb(int bar, int32_t barPosition);
    void connectBar(int bar);
    bool barKeyPressed(int bar, QKeyEvent* event);
    bool editBoxKeyPressed(QKeyEvent* event);
    void applyWidthLimits();
    void placeOnScreen(int width);
    void placeStatusBar();
    void resetOnClose();
    void createAccelerators();
    void loadMappedBitmaps();
    // Builds the tables, the canvas and the face for a device pixel ratio: at the first paint,
    // where it overlaps the faulting in of the new backing image, and again when the window's
    // ratio changes (the paint then draws all).
    void adoptPaintScale(double scale);
    void composeFace();  // the canvas as the settings are now
    void setNumbering(AngleNumbering numbering, bool focusCursorBar);
    void setButtonTips();
    void focusCell(int item);

    // Drawing resources and the canvas.
    QImage m_canvas;
    std::unique_ptr<Dc> m_canvasDc;
    FaceComposer m_composer;
    QPixmap m_backgroundBitmap;
    Brush m_backgroundBrush;          // the painter's fills: the same pattern as an image
    bool m_backgroundChanged = true;  // the next paint starts from the new background
    QPixmap m_barBitmap;

    // Controls, all children of the client area.
    ClientArea* m_client = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QLabel* m_statusPart0 = nullptr;
    QToolBar* m_numberingToolbar = nullptr;
    QToolBar* m_editToolbar = nullptr;
    QToolBar* m_modeToolbar = nullptr;
    Rebar* m_rebar = nullptr;
    std::array<QScrollBar*, 2> m_bars{};  // [0] slide, [1] cursor
    QComboBox* m_editBox = nullptr;
    std::array<QToolButton*, 2> m_homeButtons{};
    QToolButton* m_reverseButton = nullptr;
    QPixmap m_homeButtonBitmap;
    QPixmap m_reverseButtonBitmap;

    QRect m_faceRect{0, 40, 625, 134};
    HelpWindow* m_helpWindow = nullptr;
    int m_readingStates = -1;  // command states that depend on the readings, as last updated
    int m_lastFocusedBar = 1;  // where Escape from the edit box goes back to
    struct Drag {
        int part = -1;  // -1: no drag
        int pressX = 0;
        int32_t pressBarPosition = 0;
        bool moved = false;
    } m_drag;

    RuleModel m_model;
    Settings m_settings;  // the window's own part of the settings; the model holds the rule's
    painting::PaintState m_paint;
    int16_t m_statusMessageFlag = 0;
    int16_t m_historyInsertPos = 8;
    std::array<int, 8> m_captionStrings{};
    GraduationTables m_tables;  // built at m_paintScale
    double m_paintScale = 1.0;  // device pixels per pixel of the canvas, the client image and the tables
};
