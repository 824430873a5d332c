#pragma once
// Command numbers: every menu item, toolbar button and accelerator carries one. The Japanese
// menus and toolbars use the first number of a pair, the English ones the second ("E"); both
// run the same handler.

namespace cmd {

enum Id : int {
    About = 100, AboutE = 32790,
    Initialization = 110, InitializationE = 32777,
    ReverseSlide = 111, ReverseSlideE = 32776,
    FocusSlideBar = 112,
    FocusCursorBar = 113,
    BlackNumbering = 116, BlackNumberingE = 32794,
    RedNumbering = 117, RedNumberingE = 32795,
    SlideHome = 123,
    CursorHome = 124,
    RightClickDouble = 131, RightClickDoubleE = 32791,
    RightClickFast = 132, RightClickFastE = 32792,
    RightClickReverse = 133, RightClickReverseE = 32793,
    NumberLock = 135, NumberLockE = 32779,
    AlwaysOnTop = 150,
    English = 170,
    Japanese = 171,

    // Conversions: circle and angle, then units.
    ConvertCircumference = 201,
    ConvertArea = 202,
    ConvertRadDeg = 203,
    ConvertInchMm = 301,
    ConvertFeetM = 302,
    ConvertYardM = 303,
    ConvertMileKm = 304,
    ConvertAcreAre = 311,
    ConvertGallonLiter = 315,
    ConvertOzG = 321,
    ConvertPoundKg = 322,
    ConvertCalJoule = 331,
    ConvertKcalWh = 332,
    ConvertKgfN = 341,
    ConvertMmHgHPa = 351,
    ConvertKgCm2MmHg = 352,
    ConvertKwHp = 361,
    ConvertKwKcalHr = 362,
    ConvertOeAm = 371,

    // Slide memories: slot k is read by ReadMemory1 + k - 1 and set by SetMemory1 + k - 1.
    ReadMemory1 = 501, ReadMemory10 = 510,
    SetMemory1 = 521, SetMemory10 = 530,

    ClipboardCopy = 601, ClipboardCopyE = 32781,
    SlidePaste = 602, SlidePasteE = 32782,
    CursorPaste = 603, CursorPasteE = 32783,
    EditBoxCopy = 611, EditBoxCopyE = 32784,
    EditBoxSlideMove = 612, EditBoxSlideMoveE = 32785,
    EditBoxCursorMove = 613, EditBoxCursorMoveE = 32786,
    ZeroRoundSlideMove = 621, ZeroRoundSlideMoveE = 32787,
    ZeroRoundCursorMove = 622, ZeroRoundCursorMoveE = 32788,
    Undo = 631, UndoE = 32780,
    NextItem = 651,
    PreviousItem = 652,
    FocusEditBox = 901,  // also the edit box's control and string number
    ToggleNumbering = 940,

    Exit = 57665,
    HelpKey = 57668,  // F1
    Help = 57670,
};

}  // namespace cmd
