#pragma once
// The drawing level of the caption bar: the whole non-client area in Color, a one-pixel frame in ColorBorder
// (active) or ColorBorderInactive, the icon, the quick-access area, the window buttons and the caption text.
// Each part has its own hook; the states of buttons and items come from buttonState/itemState, which the
// pointer level answers.
#include "controls/TrCustomQAT.h"

class TrCustomThemeQAT : public TrCustomQAT {
    Q_OBJECT
public:
    using TrCustomQAT::TrCustomQAT;

    // Window button colours.
    static QColor closeHotColor();
    static QColor closeDownColor();
    static QColor buttonHotColor();
    static QColor buttonDownColor();

    // True when the sub-window is the active child.
    bool isActiveWindow() const;

protected:
    bool subWindowEvent(QMdiSubWindow *sub, QEvent *event) override;

    // The state a window button (a CaptionHit of a button) or item is drawn in.
    virtual TQATButtonState buttonState(lumo::CaptionHit button) const;
    virtual TQATButtonState itemState(int index) const;

    virtual void drawBackground(QPainter &p, QMdiSubWindow *sub);
    virtual void drawFrame(QPainter &p, QMdiSubWindow *sub);
    virtual void drawIcon(QPainter &p, const QRect &r);
    virtual void drawQuickAccess(QPainter &p, const lumo::CaptionLayout &layout);
    virtual void drawButtons(QPainter &p, const lumo::CaptionLayout &layout, bool maximized);
    virtual void drawCaptionText(QPainter &p, const QRect &r, const QString &text);

private:
    void paint(QMdiSubWindow *sub);
    void drawItem(QPainter &p, int index, const QRect &r);
    void drawButton(QPainter &p, const QRect &r, lumo::CaptionHit kind, bool maximized);
};
