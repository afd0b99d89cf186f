#pragma once
// The style a caption bar gives its sub-window: the sub-window's own moving, sizing and content margins then
// follow the caption bar's geometry (title height, frame width, button places), while every other metric and
// all drawing stay those of the application's style. A window the bar does not draw (minimised) gets the
// application's metrics too.
#include "controls/CaptionGeometry.h"

#include <QProxyStyle>

namespace lumo {

// What the style asks of the caption bar it serves.
class CaptionSource {
public:
    virtual ~CaptionSource() = default;
    // True when the bar draws widget's caption and frame now.
    virtual bool drawsCaption(const QWidget *widget) const = 0;
    virtual CaptionMetrics captionMetrics() const = 0;
    virtual CaptionLayout captionLayoutFor(const QWidget *widget) const = 0;
};

class CaptionStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit CaptionStyle(const CaptionSource *source) : m_source(source) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override;

private:
    bool serves(const QWidget *widget) const { return m_source && widget && m_source->drawsCaption(widget); }

    const CaptionSource *m_source;
};

} // namespace lumo
