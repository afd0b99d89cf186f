#pragma once
// The caption bar of a multiple-document child: a component owned by a form (the widget inside a
// QMdiSubWindow) that takes over the drawing and the pointer handling of the sub-window's caption band and
// frame. The class chain splits the work: TrCustomQAT holds the properties, the items and the geometry and
// hooks the sub-window; TrCustomThemeQAT draws; TrCustomMouseQAT answers the pointer; TrQAT is the one used.
//
// The sub-window keeps moving and sizing itself: its style (CaptionStyle) tells it the caption bar's title
// height, frame width and button places, so its move and size regions are the bar's caption and frame.
#include "controls/CaptionGeometry.h"
#include "controls/CaptionStyle.h"
#include "controls/ImageList.h"

#include <QColor>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>

#include <functional>

class QPainter;
class TrQATCollection;

enum TQATButtonState { qatbsNormal, qatbsHot, qatbsDown, qatbsDisable };

class TrCustomQAT : public QObject, public lumo::CaptionSource {
    Q_OBJECT
public:
    explicit TrCustomQAT(QWidget *owner);
    ~TrCustomQAT() override;

    QWidget *owner() const { return m_owner; }

    // Installs (true) or removes (false) the caption bar on the owner's sub-window.
    bool Activate() const { return m_activate; }
    void setActivate(bool v);
    // Draw only multiple-document children.
    bool ActivateMDI() const { return m_activateMDI; }
    void setActivateMDI(bool v);

    lumo::ImageList *ImageList() const { return m_imageList; }
    void setImageList(lumo::ImageList *list);

    // The extra command: a button left of the window buttons, drawn and answered by the handlers below; shown
    // when ExtraCommand is set and a drawing handler is assigned.
    bool ExtraCommand() const { return m_extraCommand; }
    void setExtraCommand(bool v);
    std::function<void()> ExtraCommandClick;
    std::function<void(QPainter &, const QRect &, TQATButtonState)> ExtraCommandDraw;

    QColor Color = Qt::white;
    QColor ColorBorder = QColor(0x80, 0x80, 0x80);
    QColor ColorBorderInactive;
    QColor ColorHot;
    QColor ColorDown;
    QColor ColorChevron = Qt::black;
    QColor ColorCaption = Qt::black;
    QColor ColorCaptionInactive = QColor(0x80, 0x80, 0x80);
    bool UseQATSetting = false;

    TrQATCollection *Items() const { return m_items; }

    // The sub-window whose caption the bar draws, or nullptr.
    QMdiSubWindow *subWindow() const { return m_sub; }
    // True while the bar draws its sub-window (installed, in an area, not minimised).
    bool drawing() const;
    lumo::CaptionShape captionShape() const;
    // The hit-test kind of a point in the sub-window's coordinates; item as in lumo::captionHitTest.
    lumo::CaptionHit hitTest(QPoint pos, int *item = nullptr) const;
    // Repaints the caption band and frame.
    void invalidate();

    // CaptionSource
    bool drawsCaption(const QWidget *widget) const override;
    lumo::CaptionMetrics captionMetrics() const override;
    lumo::CaptionLayout captionLayoutFor(const QWidget *widget) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // An event of the sub-window while the bar draws it; true when the bar handled it alone.
    virtual bool subWindowEvent(QMdiSubWindow *sub, QEvent *event);

private:
    void attach();
    void detach();
    void changed();

    QPointer<QWidget> m_owner;
    QPointer<QMdiSubWindow> m_sub;
    QPointer<QObject> m_subObject; // the same, compared and released without a cast
    lumo::CaptionStyle *m_style = nullptr;
    TrQATCollection *m_items = nullptr;
    QPointer<lumo::ImageList> m_imageList;
    bool m_activate = false;
    bool m_activateMDI = true;
    bool m_extraCommand = false;
};
