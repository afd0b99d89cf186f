#pragma once
// The tab items of a ribbon: one per page, with the rectangle its tab has in the tab row.
#include <QPointer>
#include <QRect>
#include <memory>
#include <vector>

class TrRibbon;
class TrRibbonPage;

class TrRibbonTabItem {
public:
    explicit TrRibbonTabItem(TrRibbonPage *page) : m_page(page) {}

    TrRibbonPage *Page() const { return m_page; }
    void setPage(TrRibbonPage *page) { m_page = page; }
    QRect rect() const { return fRect; }
    int width() const { return fWidth; }

private:
    friend class TrRibbon;
    QPointer<TrRibbonPage> m_page;
    QRect fRect;
    int fWidth = 0;
};

class TrRibbonTabs {
public:
    explicit TrRibbonTabs(TrRibbon *ribbon) : m_ribbon(ribbon) {}

    TrRibbon *Ribbon() const { return m_ribbon; }
    int Count() const { return int(m_items.size()); }
    TrRibbonTabItem *item(int index) const; // nullptr when out of range
    int indexOf(const TrRibbonPage *page) const;

    TrRibbonTabItem *Add(TrRibbonPage *page);
    void remove(int index);
    // Select the next or previous tab of the ribbon (wrapping round).
    void SelectNext();
    void SelectPrior();

private:
    TrRibbon *m_ribbon;
    std::vector<std::unique_ptr<TrRibbonTabItem>> m_items;
};
