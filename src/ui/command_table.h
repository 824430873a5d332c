#pragma once
// Questions about the command table that other handlers ask.

// Whether two command numbers run the same handler (a Japanese number and its English twin).
bool runSameHandler(int a, int b);
