/*
 * A proxy style whose standard icons are built only when they are first drawn or measured. Each
 * DeferredIcon holds a function that builds the real icon. Every engine call goes through icon(),
 * which runs that function once and keeps the result. standardIcon captures the base style and the
 * widget through QPointer. If the style is gone by the first use, the icon is empty; if the widget
 * is gone, the style is asked with no widget.
 */
#include "ui/deferred_icon_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <functional>
#include <optional>

namespace {
class DeferredIcon : public QIconEngine {
public:
    explicit DeferredIcon(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The size asked for here is in device pixels already.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIcon"); }
    // The copy takes both the build function and any icon already built. A clone made before first
    // use builds its own icon.
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    // Runs the build function on the first call and drops it, so later calls return the kept icon
    // without building again.
    QIcon& icon()
    {
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};
}  // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The option is the caller's and gone when the icon is drawn: a plain one is kept by copy,
    // a larger kind is passed on at once.
    if (option && option->type != QStyleOption::SO_Default)
        return QProxyStyle::standardIcon(icon, option, widget);
    // A copy kept inside the function, because the caller's option is gone by the time the icon is
    // built.
    std::optional<QStyleOption> kept;
    if (option)
        kept = *option;
    return QIcon(new DeferredIcon([style = QPointer<QStyle>(baseStyle()), icon, kept,
                                   widget = QPointer<QWidget>(const_cast<QWidget*>(widget))] {
        return style ? style->standardIcon(icon, kept ? &*kept : nullptr, widget) : QIcon();
    }));
}
