#pragma once
// One button-like control of a ribbon group, in one of nine styles: button, check button, check box, check
// box with drop-down, radio button, drop-down, drop-down list, drop-down control, and host of another widget.
#include "controls/RibbonLayout.h"
#include "controls/RibbonTypes.h"
#include "controls/TrCustomRibbonControl.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <QMenu>
class TDropDownForm;
#include "controls/ImageList.h"

class TrRibbonControl : public TrCustomRibbonControl {
    Q_OBJECT
public:
    explicit TrRibbonControl(QWidget *parent = nullptr);
    ~TrRibbonControl() override;

    // ---- appearance and behaviour ----
    TrRibbonCtrlDirection RcType() const { return FRcType; }
    void setRcType(TrRibbonCtrlDirection type);
    TrRibbonCtrlType RcStyle() const { return FRcStyle; }
    void setRcStyle(TrRibbonCtrlType style);
    // Exclusion group of check and radio styles; 0 is none.
    int RcGroup() const { return FRcGroup; }
    void setRcGroup(int group) { FRcGroup = group; }
    bool LineBreak() const { return FLineBreak; }
    void setLineBreak(bool lineBreak);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    QColor Color() const { return m_color; }
    void setColor(const QColor &color);
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color);
    QColor HotColor() const { return FHotColor; }
    void setHotColor(const QColor &color);
    QColor DownColor() const { return FDownColor; }
    void setDownColor(const QColor &color);
    QColor DownFontColor() const { return FDownFontColor; }
    void setDownFontColor(const QColor &color);

    lumo::ImageList *ImageList() const { return fImageList; }
    void setImageList(lumo::ImageList *list);
    lumo::ImageList *HotImageList() const { return FHotImageList; }
    void setHotImageList(lumo::ImageList *list);
    int ImageIndex() const { return FImageIndex; }
    void setImageIndex(int index);
    bool ImageDraw() const { return fImageDraw; }
    void setImageDraw(bool draw);

    bool Checked() const { return FChecked; }
    // Stores and repaints when v differs; a control that becomes checked unchecks its exclusion partners.
    void setChecked(bool v);

    // The menu opened by the caption area of the drop-down styles (not owned).
    QMenu *PopupMenu() const { return m_popupMenu; }
    void setPopupMenu(QMenu *menu) { m_popupMenu = menu; }

    // A widget shown inside the control (for example a float spin edit): it becomes a child of the control,
    // anchored to the right edge and centred vertically, and keeps its own width.
    QWidget *HostedControl() const { return m_hosted; }
    void setHostedControl(QWidget *widget);

    // ---- drop-down control style ----
    QWidget *DropDownControl() const { return m_dropDownControl; }
    void setDropDownControl(QWidget *widget);
    TrRibbonDropDownControlResizeMode DropDownResizeMode() const { return m_resizeMode; }
    void setDropDownResizeMode(TrRibbonDropDownControlResizeMode mode) { m_resizeMode = mode; }
    // The user's size of the drop-down form; -1 means not set.
    int DropDownWidth() const { return m_dropWidth; }
    int DropDownHeight() const { return m_dropHeight; }
    void setDropDownSize(int width, int height);
    bool DroppedDown() const { return FDroppedDown; }
    TDropDownForm *dropDownForm() const { return m_dropForm; }
    void DropDown(); // opens the drop-down form as a press on the caption area does
    void DropDownHide();

    // ---- actions ----
    // The click: check styles toggle Checked, the radio style sets it; then clicked is raised.
    void Click();

    // ---- state, for drawing and for tests ----
    lumo::ControlAreas areas() const;
    bool isHotImage() const { return bHotImage; }
    bool isHotCaption() const { return bHotCaption; }
    bool isMouseDown() const { return bMouseDown; }
    bool isPopupShowing() const { return fPopupMenu; }
    bool captionUsesTwoLines() const;
    QSize sizeHint() const override;

signals:
    void clicked(TrRibbonControl *sender);
    // Raised just before the popup menu opens.
    void onBeforePopup(TrRibbonControl *sender);
    void dropDownControlShow(TrRibbonControl *sender);
    void dropDownControlHide(TrRibbonControl *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateHot(const QPoint &pos);
    void setHot(bool image, bool caption);
    bool separateHotAreas() const;
    bool pressOpensMenu(const QPoint &pos) const;
    void showPopupMenu();
    void uncheckPartners();
    void requestGroupLayout();
    void placeHosted();
    void onDropFormHidden();

    void paintArea(QPainter &p, const QRect &area, bool isImageArea, QColor &textColor);
    void paintImage(QPainter &p, const QRect &area);
    void paintCaption(QPainter &p, const lumo::ControlAreas &a, bool &twoLines);
    void paintDropMark(QPainter &p, const lumo::ControlAreas &a, bool twoLines, const QColor &color);

    TrRibbonCtrlDirection FRcType = rcdTopDown;
    TrRibbonCtrlType FRcStyle = rctButton;
    int FRcGroup = 0;
    QColor FDownFontColor;
    QColor FHotColor;
    QColor FDownColor;
    QColor m_color;
    QColor m_fontColor;
    QPointer<lumo::ImageList> fImageList;
    int FImageIndex = -1;
    bool fImageDraw = true;
    bool FChecked = false;
    QPointer<lumo::ImageList> FHotImageList;
    bool FLineBreak = false;
    QString m_caption;
    int m_tag = 0;
    bool bHotImage = false;
    bool bHotCaption = false;

    // pointer state
    QPointer<QWidget> fLastFocused;
    bool fPopupMenu = false;
    bool bMouseDown = false;
    bool m_pressInImage = false;
    QPointer<QMenu> m_popupMenu;
    QPointer<QWidget> m_hosted;

    // drop-down control
    QPointer<QWidget> m_dropDownControl;
    TrRibbonDropDownControlResizeMode m_resizeMode = rddcrmBoth;
    TDropDownForm *m_dropForm = nullptr;
    bool FDroppedDown = false;
    int m_dropWidth = -1;
    int m_dropHeight = -1;
};
