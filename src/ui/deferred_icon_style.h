#pragma once
// The platform's style, with its standard icons made only when first drawn. Making one reads
// its image files with format detection, which loads every image plugin; the icons asked for
// at start-up (the toolbars' overflow buttons) are seldom shown.

#include <QProxyStyle>

class DeferredIconStyle : public QProxyStyle {
public:
    explicit DeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
