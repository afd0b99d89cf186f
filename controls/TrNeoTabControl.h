#pragma once
// A flat tab strip drawn entirely by the control. It holds a collection of tabs, draws them, scrolls them
// sideways when they do not fit (wheel, a thin scrollbar while the pointer is over the strip), lets the
// selected tab be dragged to another place and reports clicks, selection changes and close requests.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMdiArea>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include "controls/ImageList.h"
#include "controls/ItemCollection.h"

class TrNeoTabControl;
class TrNeoTabControlCollection;
namespace lumo {
class MdiChildrenWatcher;
}

enum TrNeoTabControlDrawingTheme { ntcdCustom, ntcdDefault, ntcdWhite, ntcdBlack };
enum TrNTCExtraBtns {
    ntcebUnknown,
    ntcebMin,
    ntcebRestore,
    ntcebClose,
    ntcebScrollbar,
    ntcebScrollbardragging
};

// The look of the strip. Every change emits onChanged (the control repaints). An invalid TabSeperatorColor
// is "no colour" and turns the separators off. Setting a colour by itself switches Style to ntcdCustom.
class TrNeoTabControlDrawingInfo : public QObject {
    Q_OBJECT
public:
    explicit TrNeoTabControlDrawingInfo(QObject *parent = nullptr);

    // Copies style, colours, sizes, margins, the window button settings and the symbol font, then notifies
    // once.
    void Assign(const TrNeoTabControlDrawingInfo &other);

    int TabMinWidth() const { return m_tabMinWidth; }
    void setTabMinWidth(int v) { assign(m_tabMinWidth, v); }
    int TabMaxWidth() const { return m_tabMaxWidth; }
    void setTabMaxWidth(int v) { assign(m_tabMaxWidth, v); }
    int TabCloseBtnSize() const { return m_tabCloseBtnSize; }
    void setTabCloseBtnSize(int v) { assign(m_tabCloseBtnSize, v); }
    int TabDrawMarin() const { return m_tabDrawMarin; }
    void setTabDrawMarin(int v) { assign(m_tabDrawMarin, v); }
    int MarginTop() const { return m_marginTop; }
    void setMarginTop(int v) { assign(m_marginTop, v); }
    int MarginLeft() const { return m_marginLeft; }
    void setMarginLeft(int v) { assign(m_marginLeft, v); }
    int MarginRight() const { return m_marginRight; }
    void setMarginRight(int v) { assign(m_marginRight, v); }
    int MarginBottom() const { return m_marginBottom; }
    void setMarginBottom(int v) { assign(m_marginBottom, v); }
    int MarginTab() const { return m_marginTab; }
    void setMarginTab(int v) { assign(m_marginTab, v); }
    bool MDIButton() const { return m_mdiButton; }
    void setMDIButton(bool v) { assign(m_mdiButton, v); }
    int MDIButtonSize() const { return m_mdiButtonSize; }
    void setMDIButtonSize(int v) { assign(m_mdiButtonSize, v); }

    QColor TabColor() const { return m_tabColor; }
    void setTabColor(const QColor &c) { assignColor(m_tabColor, c); }
    QColor TabBorderColor() const { return m_tabBorderColor; }
    void setTabBorderColor(const QColor &c) { assignColor(m_tabBorderColor, c); }
    QColor TabSeperatorColor() const { return m_tabSeperatorColor; }
    void setTabSeperatorColor(const QColor &c) { assignColor(m_tabSeperatorColor, c); }
    QColor TabScrollbarColor() const { return m_tabScrollbarColor; }
    void setTabScrollbarColor(const QColor &c) { assignColor(m_tabScrollbarColor, c); }
    QColor TabBackgroundColor() const { return m_tabBackgroundColor; }
    void setTabBackgroundColor(const QColor &c) { assignColor(m_tabBackgroundColor, c); }
    QColor TabBackgroundHotColor() const { return m_tabBackgroundHotColor; }
    void setTabBackgroundHotColor(const QColor &c) { assignColor(m_tabBackgroundHotColor, c); }
    QColor TabBackgroundHotCloseColor() const { return m_tabBackgroundHotCloseColor; }
    void setTabBackgroundHotCloseColor(const QColor &c) { assignColor(m_tabBackgroundHotCloseColor, c); }
    QColor TabBackgroundActivateColor() const { return m_tabBackgroundActivateColor; }
    void setTabBackgroundActivateColor(const QColor &c) { assignColor(m_tabBackgroundActivateColor, c); }
    // Colour of the symbols and captions (set by Style).
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor &c) { assign(m_fontColor, c); }

    QFont SymbolFont() const { return m_symbolFont; }
    void setSymbolFont(const QFont &f) { assign(m_symbolFont, f); }
    TrNeoTabControlDrawingTheme Style() const { return m_style; }
    void setStyle(TrNeoTabControlDrawingTheme v);

signals:
    void onChanged();

private:
    template <typename T>
    void assign(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        emit onChanged();
    }
    void assignColor(QColor &field, const QColor &value);

    int m_tabMinWidth = 88;
    int m_tabMaxWidth = 296;
    int m_tabCloseBtnSize = 16;
    int m_tabDrawMarin = 2;
    int m_marginTop = 3;
    int m_marginLeft = 8;
    int m_marginRight = 8;
    int m_marginBottom = 4;
    int m_marginTab = 2;
    bool m_mdiButton = false;
    int m_mdiButtonSize = 32;
    QColor m_tabColor;
    QColor m_tabBorderColor;
    QColor m_tabSeperatorColor;
    QColor m_tabScrollbarColor;
    QColor m_tabBackgroundColor;
    QColor m_tabBackgroundHotColor;
    QColor m_tabBackgroundHotCloseColor;
    QColor m_tabBackgroundActivateColor;
    QColor m_fontColor;
    QFont m_symbolFont;
    TrNeoTabControlDrawingTheme m_style = ntcdCustom;
};

// One tab. A change of Visible notifies the collection as a whole; any other change notifies for this item.
class TrNeoTabControlItem : public QObject {
    Q_OBJECT
public:
    explicit TrNeoTabControlItem(TrNeoTabControlCollection *collection = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &v);
    int Tag() const { return m_tag; }
    void setTag(int v) { m_tag = v; }
    bool Visible() const { return m_visible; }
    void setVisible(bool v);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool v);
    int ImageIndex() const { return m_imageIndex; }
    void setImageIndex(int v);
    QString Symbol() const { return m_symbol; }
    void setSymbol(const QString &v);
    bool CloseButton() const { return m_closeButton; }
    void setCloseButton(bool v);
    // The object the tab stands for (the window-list binding stores the child window here).
    QObject *Data() const { return m_data; }
    void setData(QObject *v) { m_data = v; }
    // The caption, or the standard item name when the caption is empty.
    QString DisplayName() const;
    int Index() const;

    // Set by every paint: the tab in control coordinates, and in strip coordinates. Empty when invisible.
    QRect fRcDisplay;
    QRect fRcDraw;

private:
    friend class TrNeoTabControlCollection;
    template <class, class>
    friend class lumo::ItemCollection;
    void changed();

    TrNeoTabControlCollection *m_collection = nullptr;
    QString m_caption;
    int m_tag = 0;
    bool m_visible = true;
    bool m_enabled = true;
    int m_imageIndex = -1;
    QString m_symbol;
    bool m_closeButton = false;
    QPointer<QObject> m_data;
};

// The owned collection of tabs; its change notification (item index, or -1 for the whole) goes to the
// control.
class TrNeoTabControlCollection
    : public QObject,
      public lumo::ItemCollection<TrNeoTabControlCollection, TrNeoTabControlItem> {
    Q_OBJECT
public:
    explicit TrNeoTabControlCollection(TrNeoTabControl *control);
    ~TrNeoTabControlCollection() override;

    // Add/AddItem/Insert/Delete/Clear/Items/Count/IndexOf come from ItemCollection; notifications between
    // BeginUpdate and EndUpdate are held back and EndUpdate notifies once for the whole.
    // Moves the item at `from` to `to`.
    void Move(int from, int to);
    // Copies the tabs of another collection.
    void Assign(const TrNeoTabControlCollection &other);

private:
    friend class TrNeoTabControlItem;
    void structureChanged() override { notify(-1); }
    void notify(int index);

    TrNeoTabControl *m_control;
};

class TrNeoTabControl : public QWidget {
    Q_OBJECT
public:
    explicit TrNeoTabControl(QWidget *parent = nullptr);
    ~TrNeoTabControl() override;

    TrNeoTabControlDrawingInfo *DrawingInfo() const { return m_drawingInfo; }
    void setDrawingInfo(const TrNeoTabControlDrawingInfo &info) { m_drawingInfo->Assign(info); }
    TrNeoTabControlCollection *Tabs() const { return m_items; }
    void setTabs(const TrNeoTabControlCollection &tabs) { m_items->Assign(tabs); }
    lumo::ImageList *ImageList() const { return m_imageList; }
    void setImageList(lumo::ImageList *list);
    int TabIndex() const { return m_tabIndex; }
    // Ignored when equal; negative values become -1, values past the end the last index; then repaint and
    // OnChange.
    void setTabIndex(int v);
    bool TabDragging() const { return m_tabDraggingAllowed; }
    void setTabDragging(bool v) { m_tabDraggingAllowed = v; }
    // Scrolls so that the tab lies inside the strip (uses the rectangles of the last layout).
    void makeVisible(int tabIndex);
    // Scales sizes, margins (not TabDrawMarin), the close and window button sizes and the symbol font.
    Q_INVOKABLE void changeScale(int newDpi, int oldDpi);
    // The multiple-document area whose maximised child the window buttons act on (optional).
    QMdiArea *MdiArea() const { return m_mdiArea; }
    void setMdiArea(QMdiArea *area);
    // Shows the window buttons when the area has children and its active child is maximised.
    void updateMDIButtons();

    // State, for the window-list binding and tests.
    int HotIndex() const { return m_tabHotIndex; }
    bool HotClose() const { return m_tabHotClose; }
    QRect HotCloseRect() const { return m_tabHotCloseRect; }
    int ScrollDx() const { return m_scrollDx; }
    void setScrollDx(int v);
    int ScrollMax() const { return m_scrollMax; }
    int ScrollPageWidth() const { return m_scrollPageWidth; }
    QRect ScrollbarRect() const { return m_scrollbar; }
    QRect ScrollbarTrackRect() const { return m_scrollbarFull; }
    bool MDIButtonsShown() const { return m_mdiBtnShow; }
    QRect MDIButtonRect(TrNTCExtraBtns button) const;
    TrNTCExtraBtns ExtraButton() const { return m_tabDownExtBtn; }
    bool Dragging() const { return m_dragging; }
    // The tab under x, tested at the fixed row MarginBottom + 3 above the bottom; -1 for none.
    int tabAtPoint(int x) const;
    // Recomputes every rectangle for the current size (what each paint does first).
    void layoutTabs();

    QSize sizeHint() const override;

signals:
    void OnChange(TrNeoTabControl *sender);
    // Asked when a close button is released; leave *bClose true to delete the tab.
    void OnCloseTab(TrNeoTabControl *sender, int index, bool *bClose);
    void OnClick(TrNeoTabControl *sender);
    void OnDblClick(TrNeoTabControl *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    friend class TrNeoTabControlCollection;
    void itemsChanged(int index);
    QImage render();
    void drawTabContent(QPainter &p, TrNeoTabControlItem *item, const QRect &r, const QPoint &toControl);
    void drawActiveTab(QPainter &p);
    void drawMDIButtons(QPainter &p);
    void updateHotState(const QPoint &pt);
    void dragTo(int x);
    QRect closeButtonRect(const QRect &tab) const;
    int clampScroll(double dx) const;
    int visibleCount() const;

    TrNeoTabControlDrawingInfo *m_drawingInfo;
    TrNeoTabControlCollection *m_items;
    QPointer<lumo::ImageList> m_imageList;
    QPointer<QMdiArea> m_mdiArea;
    lumo::MdiChildrenWatcher *m_mdiWatcher = nullptr;
    int m_tabIndex = -1;
    int m_tabHotIndex = -1;
    bool m_tabDraggingAllowed = true;
    bool m_dragging = false;
    int m_tabDraggingX = 0;
    QRect m_tabDraggingRect;
    QPoint m_tabDownPt;
    int m_tabDownPtDx = 0;
    bool m_pressed = false;
    bool m_pressOnClose = false;
    int m_scrollDx = 0;
    int m_scrollMax = 0;
    int m_scrollPageWidth = 0;
    QRect m_scrollbar;
    QRect m_scrollbarFull;
    int m_scrollbarDx = 0;
    bool m_mouseIn = false;
    TrNTCExtraBtns m_tabDownExtBtn = ntcebUnknown;
    QRect m_btnMin;
    QRect m_btnRestore;
    QRect m_btnClose;
    QRect m_tabHotCloseRect;
    bool m_tabHotClose = false;
    bool m_mdiBtnShow = false;
};
