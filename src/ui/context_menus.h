#pragma once
// Context menus: which resource opens at a client point, and where the keyboard opens one.

#include <QPoint>
#include <QString>

QString contextMenuAt(const QPoint& client, int extraWidth, int language);
QPoint contextMenuKeyPoint(int focusedItem);
