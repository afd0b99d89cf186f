#include "controls/DeferredTitleBarIcons.h"

#include "controls/DeferredIconEngine.h"

#include <QPointer>

namespace lumo {

DeferredTitleBarIcons::DeferredTitleBarIcons(QStyle *base) : QProxyStyle(base)
{
}

QIcon DeferredTitleBarIcons::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                          const QWidget *widget) const
{
    switch (standardIcon) {
    case SP_TitleBarNormalButton:
    case SP_TitleBarMinButton:
    case SP_TitleBarMaxButton:
    case SP_TitleBarCloseButton:
        if (!option) {
            // These icons depend on neither widget nor option; the style may be gone by the time one is
            // shown.
            QPointer<QStyle> base(baseStyle());
            return DeferredIconEngine::icon(
                [base, standardIcon] { return base ? base->standardIcon(standardIcon) : QIcon(); });
        }
        break;
    default:
        break;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

} // namespace lumo
