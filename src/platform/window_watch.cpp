#include "platform/window_watch.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdint>
#include <cstring>

namespace {
// X11's DestroyNotify as xcb hands it over (xcb_destroy_notify_event_t), read without the xcb
// headers: the type in the first byte (the top bit marks a sent event), the window at byte 8.
constexpr uint8_t kDestroyNotify = 17;
constexpr size_t kWindowOffset = 8;
}  // namespace

DestroyedWindowWatch::DestroyedWindowWatch(std::function<WId()> windowId, std::function<void()> destroyed)
    : m_windowId(std::move(windowId)), m_destroyed(std::move(destroyed))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DestroyedWindowWatch::~DestroyedWindowWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (m_fired || eventType != "xcb_generic_event_t")
        return false;
    const auto* bytes = static_cast<const uint8_t*>(message);
    if ((bytes[0] & 0x7f) != kDestroyNotify)
        return false;
    uint32_t window = 0;
    std::memcpy(&window, bytes + kWindowOffset, sizeof window);
    if (window == 0 || window != m_windowId())
        return false;
    m_fired = true;
    QTimer::singleShot(0, QCoreApplication::instance(), m_destroyed);
    return false;
}
