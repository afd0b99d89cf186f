#pragma once
// A captioned group of a ribbon page. Its child widgets (ribbon controls or any other widget) are laid out in
// full-height columns and columns of up to three rows, ordered by their present left and then top position;
// a control added without a position goes after the ones already there.
#include "controls/TrCustomRibbonControl.h"

#include <QColor>
#include <QString>

class TrRibbonGroup : public TrCustomRibbonControl {
    Q_OBJECT
public:
    explicit TrRibbonGroup(QWidget *parent = nullptr);
    TrRibbonGroup(const QString &caption, QWidget *parent);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int CaptionHeight() const { return m_captionHeight; }
    void setCaptionHeight(int height);
    QColor CaptionBackgroundColor() const { return m_captionBackground; }
    void setCaptionBackgroundColor(const QColor &color);
    QColor EdgeColor() const { return m_edgeColor; }
    void setEdgeColor(const QColor &color);
    QColor Color() const { return m_color; }
    void setColor(const QColor &color);
    QColor CaptionFontColor() const { return m_captionFontColor; }
    void setCaptionFontColor(const QColor &color);
    bool ControlAlignCenter() const { return m_alignCenter; }
    void setControlAlignCenter(bool center);

    // Lays the controls out now; the group grows to what they need (force: takes exactly that width).
    void alignControls(bool force = false);
    void endUpdate() override;

    // Rescaling of the form by m / d at 96 pixels per inch.
    void changeScale(int m, int d);

signals:
    void clicked(TrRibbonGroup *sender);
    void doubleClicked(TrRibbonGroup *sender);

protected:
    bool event(QEvent *event) override;
    void childEvent(QChildEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void requestAlign();
    void pageLayout();

    QString m_caption;
    int m_captionHeight = 18;
    QColor m_captionBackground;
    QColor m_edgeColor;
    QColor m_color;
    QColor m_captionFontColor;
    bool m_alignCenter = true;
    bool m_aligning = false;
    int m_nextOrder = 0;
};
