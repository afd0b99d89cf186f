/*
 * Answers Qt's title bar questions from the caption source for the widgets it draws, and passes
 * the others to the base style. Each answer is asked of the source anew, so nothing cached here
 * can go stale. The source is not owned and has to outlive its use by this style.
 */
#include "controls/CaptionStyle.h"

#include <QStyleOptionTitleBar>

namespace lumo {

int CaptionStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (serves(widget)) {
        if (metric == PM_TitleBarHeight)
            return m_source->captionMetrics().titleHeight();
        if (metric == PM_MdiSubWindowFrameWidth)
            return m_source->captionMetrics().frame;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int CaptionStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    // The title height already includes the top frame; the frame is square, its corners belong to the window.
    if (hint == SH_TitleBar_NoBorder && serves(widget))
        return 1;
    if (hint == SH_WindowFrame_Mask && serves(widget))
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect CaptionStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                                   const QWidget *widget) const
{
    if (control != CC_TitleBar || !serves(widget))
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const CaptionLayout layout = m_source->captionLayoutFor(widget);
    // Maximise and restore share one place: the state decides which of the two gets the rectangle,
    // and the other stays empty.
    const bool maximized = widget->isMaximized();
    switch (sub) {
    case SC_TitleBarSysMenu:
        return layout.icon;
    case SC_TitleBarMinButton:
        return layout.min;
    case SC_TitleBarMaxButton:
        return maximized ? QRect() : layout.max;
    case SC_TitleBarNormalButton:
        return maximized ? layout.max : QRect();
    case SC_TitleBarCloseButton:
        return layout.close;
    case SC_TitleBarContextHelpButton:
        return layout.help;
    case SC_TitleBarLabel:
        return layout.text;
    // Title bar parts the caption layout has no counterpart for get no area.
    default:
        return QRect();
    }
}

} // namespace lumo
