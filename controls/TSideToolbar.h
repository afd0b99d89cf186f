#pragma once
// The side toolbar: an owner-drawn bar of square items docked at one edge of a window. Items show a symbol
// glyph, an image or neither, and optionally a caption; they act as labels, push buttons, toggles, check
// boxes or radio buttons in groups. A vertical bar collapses to the item width or expands to show captions.
#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include "controls/ImageList.h"
#include "controls/ItemCollection.h"

class TCustomSideToolbar;
class TSideToolbarItems;

enum TSideToolbarPosition { stbpLeft, stbpRight, stbpTop, stbpBottom };
enum TSideToolbarItemStyle { stbisLabel, stbisButton, stbisChecker, stbisCheckbox, stbisRadio };

// The look of a side toolbar. Every change emits onChanged (the bar repaints). An invalid QColor stands for
// "clDefault" (text colours: keep the normal colour) and "clNone" (ColorDown: keep the normal background).
class TSideToolbarDrawingInfo : public QObject {
    Q_OBJECT
public:
    explicit TSideToolbarDrawingInfo(QObject *parent = nullptr);

    int ItemHeight() const { return m_itemHeight; }
    void setItemHeight(int v);
    int ItemWidth() const { return m_itemWidth; }
    void setItemWidth(int v);
    QFont SymbolFont() const { return m_symbolFont; }
    void setSymbolFont(const QFont &f);
    QColor SymbolFontColor() const { return m_symbolFontColor; }
    void setSymbolFontColor(const QColor &c);
    TSideToolbarPosition Position() const { return m_position; }
    void setPosition(TSideToolbarPosition v);
    bool DrawCaption() const { return m_drawCaption; }
    void setDrawCaption(bool v);
    bool DrawSymbol() const { return m_drawSymbol; }
    void setDrawSymbol(bool v);
    bool DrawOpposite() const { return m_drawOpposite; }
    void setDrawOpposite(bool v);
    bool DrawIndicator() const { return m_drawIndicator; }
    void setDrawIndicator(bool v);
    bool DrawIndicatorUnder() const { return m_drawIndicatorUnder; }
    void setDrawIndicatorUnder(bool v);
    bool DrawIndicatorFullsize() const { return m_drawIndicatorFullsize; }
    void setDrawIndicatorFullsize(bool v);
    QColor ColorDownFont() const { return m_colorDownFont; }
    void setColorDownFont(const QColor &c);
    QColor ColorDown() const { return m_colorDown; }
    void setColorDown(const QColor &c);
    QColor ColorHotFont() const { return m_colorHotFont; }
    void setColorHotFont(const QColor &c);
    QColor ColorHot() const { return m_colorHot; }
    void setColorHot(const QColor &c);
    QColor ColorIndicator() const { return m_colorIndicator; }
    void setColorIndicator(const QColor &c);

    bool isVertical() const { return m_position == stbpLeft || m_position == stbpRight; }

signals:
    void onChanged();

private:
    template <typename T>
    void assign(T &field, const T &value);

    int m_itemHeight = 48;
    int m_itemWidth = 48;
    QFont m_symbolFont;
    QColor m_symbolFontColor{Qt::black};
    TSideToolbarPosition m_position = stbpLeft;
    bool m_drawCaption = false;
    bool m_drawSymbol = true;
    bool m_drawOpposite = false;
    bool m_drawIndicator = true;
    bool m_drawIndicatorUnder = false;
    bool m_drawIndicatorFullsize = false;
    QColor m_colorDownFont;
    QColor m_colorDown;
    QColor m_colorHotFont;
    QColor m_colorHot;
    QColor m_colorIndicator;
};

// One item of a side toolbar. Any change repaints the bar. OnClick is emitted with the item as sender.
class TSideToolbarItem : public QObject {
    Q_OBJECT
public:
    explicit TSideToolbarItem(TSideToolbarItems *collection = nullptr);

    QString Text() const { return m_text; }
    void setText(const QString &v);
    QString TextSymbol() const { return m_textSymbol; }
    void setTextSymbol(const QString &v);
    int Tag() const { return m_tag; }
    void setTag(int v) { m_tag = v; }
    bool Down() const { return m_down; }
    // Nothing happens when the value is unchanged; otherwise the group rule applies and OnClick follows,
    // also when the change comes from code.
    void setDown(bool v);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool v);
    int ImageIndex() const { return m_imageIndex; }
    void setImageIndex(int v);
    TSideToolbarItemStyle Style() const { return m_style; }
    void setStyle(TSideToolbarItemStyle v);
    int GroupID() const { return m_groupID; }
    void setGroupID(int v);
    bool Visible() const { return m_visible; }
    void setVisible(bool v);
    bool Seperate() const { return m_seperate; }
    void setSeperate(bool v);

    // The rectangle in which the item was last drawn (empty when it was not drawn); hit testing uses it.
    QRect Rect() const { return m_rect; }
    // The item's index in its collection, -1 when it has none.
    int Index() const;
    TSideToolbarItems *Collection() const { return m_collection; }

signals:
    void OnClick(TSideToolbarItem *sender);

private:
    friend class TSideToolbarItems;
    friend class TCustomSideToolbar;
    template <class, class>
    friend class lumo::ItemCollection;
    void changed();

    TSideToolbarItems *m_collection = nullptr;
    QString m_text;
    QString m_textSymbol;
    int m_tag = 0;
    bool m_down = false;
    bool m_enabled = true;
    int m_imageIndex = -1;
    TSideToolbarItemStyle m_style = stbisRadio;
    int m_groupID = 0;
    bool m_visible = true;
    bool m_seperate = false;
    QRect m_rect;
};

// The owned collection of items of a side toolbar.
class TSideToolbarItems : public QObject, public lumo::ItemCollection<TSideToolbarItems, TSideToolbarItem> {
    Q_OBJECT
public:
    explicit TSideToolbarItems(TCustomSideToolbar *toolbar);
    ~TSideToolbarItems() override;

    // Add/AddItem/Insert/Delete/Clear/Items/Count/IndexOf come from ItemCollection; changes between
    // BeginUpdate and EndUpdate repaint once, at the end.
    // Index of the radio item last pressed down, -1 at first.
    int LastRadioIndex() const { return m_lastRadioIndex; }
    TCustomSideToolbar *Toolbar() const { return m_toolbar; }

private:
    friend class TSideToolbarItem;
    void itemChanged();
    void structureChanged() override;
    void setLastRadioIndex(int index) { m_lastRadioIndex = index; }

    TCustomSideToolbar *m_toolbar;
    int m_lastRadioIndex = -1;
};

// The bar. Its background is the palette's Window colour (Color()); the caption font is the widget's font.
class TCustomSideToolbar : public QWidget {
    Q_OBJECT
public:
    explicit TCustomSideToolbar(QWidget *parent = nullptr);
    ~TCustomSideToolbar() override;

    TSideToolbarDrawingInfo *DrawingInfo() const { return m_drawingInfo; }
    TSideToolbarItems *Toolbar() const { return m_items; }
    lumo::ImageList *ImageList() const { return m_imageList; }
    void setImageList(lumo::ImageList *list);
    QColor Color() const { return m_color; }
    void setColor(const QColor &c);
    bool Expandable() const { return m_expandable; }
    void setExpandable(bool v) { m_expandable = v; }
    bool Expanded() const { return m_expanded; }
    void setExpanded(bool v);
    int ExpandSize() const { return m_expandSize; }
    void setExpandSize(int v);
    // The collection's last pressed radio index.
    int TabIndex() const;
    // Index of the item under the pointer, -1 for none.
    int HotIndex() const { return m_hotIndex; }
    // Scales ExpandSize, the symbol font size, ItemWidth and ItemHeight by newDpi / oldDpi (rounded).
    Q_INVOKABLE void changeScale(int newDpi, int oldDpi);
    // The first visible item under the point; with `clickable`, only enabled items that are not labels.
    int itemAtPoint(const QPoint &pt, bool clickable) const;
    // Items that do not fit the bar at their natural size share it, down to two thirds of that size; below
    // it the bar scrolls (wheel, or a press on the arrow band at either end). How far it is scrolled, and
    // how far it can be (0: every item shows).
    int ScrollPosition() const { return m_scroll; }
    int ScrollMax() const { return m_scrollMax; }
    void setScrollPosition(int pixels);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void OnItemClick(TCustomSideToolbar *sender, TSideToolbarItem *item);
    // Emitted (directly) after an item's background, or with index -1 the free area, has been filled, so the
    // owner can paint over it.
    void OnEraseBackgroundItem(TCustomSideToolbar *sender, int itemIndex, QPainter *canvas, const QRect &rc);
    void OnDblClick(TCustomSideToolbar *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    friend class TSideToolbarItems;
    friend class TSideToolbarItem;
    void layoutItems();
    QRect m_freeRect;
    void drawItem(QPainter &p, int index);
    void setHotIndex(int index);
    void applyOrientation();
    void applyExpandedWidth();
    // -1 / +1 when pt lies on the arrow band that scrolls towards the start / the end, else 0.
    int scrollBandAt(const QPoint &pt) const;
    QRect scrollBand(int direction) const;
    void drawScrollBands(QPainter &p);

    TSideToolbarDrawingInfo *m_drawingInfo;
    TSideToolbarItems *m_items;
    QPointer<lumo::ImageList> m_imageList;
    QColor m_color{Qt::white};
    bool m_expandable = true;
    bool m_expanded = false;
    int m_expandSize = 128;
    int m_hotIndex = -1;
    int m_downIndex = -1;
    bool m_settingWidth = false;
    int m_slot = 0;
    int m_scroll = 0;
    int m_scrollMax = 0;
    int m_wheelRemainder = 0;
};

class TSideToolbar : public TCustomSideToolbar {
    Q_OBJECT
public:
    using TCustomSideToolbar::TCustomSideToolbar;
};
