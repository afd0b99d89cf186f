#pragma once
// One of the two scroll buttons of a ribbon page: 12 pixels wide, full height, a black triangle pointing in
// its direction on the page colour.
#include "controls/RibbonTypes.h"
#include "controls/TrCustomRibbonControl.h"

class TrRibbonGroupScrollButton : public TrCustomRibbonControl {
    Q_OBJECT
public:
    TrRibbonGroupScrollButton(TrRibbonScrollDirection direction, QWidget *parent);

    TrRibbonScrollDirection Direction() const { return FDirection; }
    void setFillColor(const QColor &color);

signals:
    void clicked(TrRibbonGroupScrollButton *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TrRibbonScrollDirection FDirection;
    QColor m_fill;
    bool m_down = false;
};
