#pragma once
// Tells when the window system destroys a top-level window behind Qt's back. On X11 any client
// may destroy any window (XDestroyWindow); Qt does not notice, and the program would run on
// with no window to close and its single-instance lock held. Elsewhere it never fires.

#include <QAbstractNativeEventFilter>
#include <QtGui/qwindowdefs.h>

#include <functional>

class DestroyedWindowWatch : public QAbstractNativeEventFilter {
public:
    // `destroyed` runs from the event loop, once, when the native window that `windowId` gives
    // (0 for none) is destroyed while it is still the window's (not when Qt itself destroys or
    // replaces it: the id has changed or gone by the time the news comes).
    DestroyedWindowWatch(std::function<WId()> windowId, std::function<void()> destroyed);
    ~DestroyedWindowWatch() override;
    DestroyedWindowWatch(const DestroyedWindowWatch&) = delete;
    DestroyedWindowWatch& operator=(const DestroyedWindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<WId()> m_windowId;
    std::function<void()> m_destroyed;
    bool m_fired = false;
};
