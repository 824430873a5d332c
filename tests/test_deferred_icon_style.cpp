// A standard icon made when first drawn is the icon the style would have made at once.

#include "ui/deferred_icon_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

// A Fusion style wrapped by DeferredIconStyle is checked against a second, separately made Fusion
// style, icon by icon, for three kinds of option and at each size and device pixel ratio.
TEST(DeferredIconStyle, IconsAreTheBaseStylesWhenDrawn)
{
    QStyle* base = QStyleFactory::create(QStringLiteral("Fusion"));
    ASSERT_NE(base, nullptr);
    const QString baseName = base->name();
    // This instance is made by name as a separate style, so the reference shares nothing with the
    // base that the wrapper takes and deletes.
    std::unique_ptr<QStyle> reference(QStyleFactory::create(baseName));
    DeferredIconStyle style(base);  // owns base
    QWidget widget;
    QStyleOption plain;
    plain.initFrom(&widget);
    QStyleOptionButton button;  // a larger kind of option
    button.initFrom(&widget);
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
        // The options are none, a plain one and a derived button option; the deferred icon must
        // come out the same whichever one the caller passed.
        const QStyleOption* options[] = {nullptr, &plain, &button};
        for (const QStyleOption* option : options) {
            const QIcon deferred = style.standardIcon(icon, option, &widget);
            const QIcon direct = reference->standardIcon(icon, option, &widget);
            ASSERT_FALSE(deferred.isNull()) << icon;
            EXPECT_EQ(deferred.availableSizes(), direct.availableSizes()) << icon;
            for (const qreal ratio : {1.0, 1.5, 2.0})
                for (const int size : {16, 32}) {
                    const QPixmap made = deferred.pixmap(QSize(size, size), ratio);
                    // Ratio and pixels are both compared, each against a pixmap freshly made from
                    // the direct icon.
                    EXPECT_EQ(made.devicePixelRatio(), direct.pixmap(QSize(size, size), ratio).devicePixelRatio());
                    EXPECT_EQ(made.toImage(), direct.pixmap(QSize(size, size), ratio).toImage())
                        << icon << " at " << size << " x" << ratio;
                }
        }
    }
}
