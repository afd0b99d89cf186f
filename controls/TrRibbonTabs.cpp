/*
 * Owns the tab items in tab order and moves the ribbon's selection along them through its
 * setTabIndex().
 */
#include "controls/TrRibbonTabs.h"

#include "controls/TrRibbon.h"
#include "controls/TrRibbonPage.h"

TrRibbonTabItem *TrRibbonTabs::item(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_items[std::size_t(index)].get();
}

int TrRibbonTabs::indexOf(const TrRibbonPage *page) const
{
    // Page() reads a QPointer, so an item whose page was destroyed matches a null page.
    for (int i = 0; i < Count(); ++i)
        if (m_items[std::size_t(i)]->Page() == page)
            return i;
    return -1;
}

TrRibbonTabItem *TrRibbonTabs::Add(TrRibbonPage *page)
{
    m_items.push_back(std::make_unique<TrRibbonTabItem>(page));
    return m_items.back().get();
}

void TrRibbonTabs::remove(int index)
{
    // Erasing destroys the item, so pointers got from Add() or item() for it become invalid.
    if (index >= 0 && index < Count())
        m_items.erase(m_items.begin() + index);
}

namespace {
bool selectable(const TrRibbonTabItem *item)
{
    return item && item->Page() && item->Page()->TabVisible();
}
} // namespace

void TrRibbonTabs::SelectNext()
{
    const int n = Count();
    // The last step, n, comes back to the current tab; with no items the loop never divides by
    // zero.
    for (int step = 1; step <= n; ++step) {
        const int i = ((m_ribbon->TabIndex() + step) % n + n) % n;
        if (selectable(item(i))) {
            m_ribbon->setTabIndex(i);
            return;
        }
    }
}

void TrRibbonTabs::SelectPrior()
{
    const int n = Count();
    for (int step = 1; step <= n; ++step) {
        // Adding n keeps the index from going negative: from tab 0 of 4, -1 becomes 3.
        const int i = ((m_ribbon->TabIndex() - step) % n + n) % n;
        if (selectable(item(i))) {
            m_ribbon->setTabIndex(i);
            return;
        }
    }
}
