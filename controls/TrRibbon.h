#pragma once
// The ribbon: a tab row of fixed height across the top of a window with one page per tab, collapsible, with
// an optional file menu tab and, over an MDI area, the window buttons of a maximised child.
#include "controls/RibbonLayout.h"
#include "controls/RibbonTypes.h"
#include "controls/TrCustomRibbonControl.h"
#include "controls/TrRibbonTabs.h"

#include <QColor>
#include <QPointer>
#include <memory>

#include <QMdiArea>
class QMdiSubWindow;
class TrRibbonFileMenu;
namespace lumo {
class MaximisedChildCaption;
}
class TrRibbonPage;

class TrRibbon : public TrCustomRibbonControl {
    Q_OBJECT
public:
    explicit TrRibbon(QWidget *parent = nullptr);
    ~TrRibbon() override;

    // ---- pages and tabs ----
    TrRibbonTabs *Tabs() const { return m_tabs.get(); }
    // A new page with a tab of its own at the end of the tab row.
    TrRibbonPage *addPage(const QString &caption);
    TrRibbonPage *page(int tabIndex) const;

    int TabIndex() const { return m_tabIndex; }
    // Selects tab n when it differs: shows its page, hides the others, repaints, raises tabChanged.
    void setTabIndex(int n);
    TrRibbonTabItem *activeTab() const { return m_activeTab; }

    // ---- geometry and colours ----
    // The whole height of the ribbon (tab row and page) while expanded.
    void setRibbonHeight(int height);
    int TabHeight() const { return m_tabHeight; }
    void setTabHeight(int height); // a non-positive height becomes 24
    QColor Color() const { return m_color; }
    void setColor(const QColor &color);
    QColor EdgeColor() const { return m_edgeColor; }
    void setEdgeColor(const QColor &color);
    QColor TabColor, TabFontColor, TabDownColor, TabDownFontColor, TabHotColor, TabHotFontColor,
        TabButtonColor;
    // Call after changing the public colour fields.
    void colorsChanged() { update(); }

    bool TabCollapsed() const { return m_collapsed; }
    void setTabCollapsed(bool collapsed);
    TrRibbonFileMenu *TabFileMenu() const { return m_fileMenu; }
    bool ShowMDIButton() const { return m_showMDIButton; }
    void setShowMDIButton(bool show);

    // The MDI area whose maximised child gets window buttons in the tab row. Found in the window on show when
    // not set. While the ribbon shows those buttons, the maximised child shows no caption of its own.
    void setMdiArea(QMdiArea *area);
    QMdiArea *mdiArea() const { return m_mdiArea; }

    // ---- state, for drawing and tests ----
    const lumo::TabRowLayout &tabRow() const { return m_row; }
    // Tab index (0 and up) or one of lumo::RibbonHit.
    int hitTest(const QPoint &pos) const;
    int hotItem() const { return m_hot; }
    // The page shown below the tab row while collapsed, or nullptr.
    QWidget *popupPanel() const { return m_panel; }
    int popupTabIndex() const { return m_popupTab; }
    void closePopupPanel();
    void layoutTabs();

    // Rescaling of the form by m / d at 96 pixels per inch: tab height and group caption heights follow.
    void changeScale(int m, int d);

signals:
    void tabChanged(int index);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void childEvent(QChildEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    friend class TrRibbonTabs;
    void pageRemoved(TrRibbonPage *page);
    void placePages();
    void showSelectedPage();
    void openPopupPanel(int tabIndex);
    void watchMdiArea();
    QMdiSubWindow *activeChild() const;
    bool childMaximized() const;
    void updateChildCaptions(bool ribbonShown);
    void onFocusChanged(QWidget *old, QWidget *now);
    void pressSpecial(int hit);
    int tabItemOfVisibleIndex(int visibleIndex) const;

    void paintTab(QPainter &p, int item, const QRect &r, const QColor &line);
    void paintFileMenu(QPainter &p);
    void paintButton(QPainter &p, const QRect &r, int hit);

    std::unique_ptr<TrRibbonTabs> m_tabs;
    TrRibbonFileMenu *m_fileMenu = nullptr;
    int m_tabIndex = 0;
    TrRibbonTabItem *m_activeTab = nullptr;
    int m_tabHeight = 24;
    int m_pageHeight = 100; // kept while collapsed
    QColor m_color;
    QColor m_edgeColor;
    bool m_collapsed = false;
    bool m_showMDIButton = true;
    QPointer<QMdiArea> m_mdiArea;
    lumo::MaximisedChildCaption *m_childCaption = nullptr;

    lumo::TabRowLayout m_row;
    std::vector<int> m_rowItems; // tab item index of each tab rectangle
    int m_hot = lumo::RibbonHitNone;
    int m_pressed = lumo::RibbonHitNone;
    QPointer<QWidget> m_panel;
    int m_popupTab = -1;
};
