#pragma once
// The ordered, owned item list behind a control's item collection. `Derived` is the collection (a QObject
// that parents its items); `Item` keeps a `m_collection` pointer to it, which only this template sets (the
// item befriends it). Changes to the list end in the derived collection's structureChanged(); between
// BeginUpdate and EndUpdate the collection holds notifications back (holdBack()) and EndUpdate sends one for
// the whole.

#include <QList>
#include <QtAlgorithms>

#include <algorithm>

namespace lumo {

template <class Derived, class Item>
class ItemCollection {
public:
    ItemCollection(const ItemCollection &) = delete;
    ItemCollection &operator=(const ItemCollection &) = delete;

    Item *Add() { return AddItem(nullptr, -1); }

    // Creates an item when `item` is null, moves it (out of any other collection) into this one and to
    // `index` (the end when negative or past the end).
    Item *AddItem(Item *item, int index)
    {
        Derived *self = static_cast<Derived *>(this);
        if (!item)
            item = new Item(self);
        if (item->m_collection && item->m_collection != self)
            static_cast<ItemCollection *>(item->m_collection)->m_items.removeOne(item);
        m_items.removeOne(item);
        item->m_collection = self;
        item->setParent(self);
        if (index < 0 || index > Count())
            index = Count();
        m_items.insert(index, item);
        structureChanged();
        return item;
    }

    Item *Insert(int index) { return AddItem(nullptr, std::max(0, index)); }

    void Delete(int index)
    {
        if (index < 0 || index >= Count())
            return;
        delete m_items.takeAt(index);
        structureChanged();
    }

    void Clear()
    {
        qDeleteAll(m_items);
        m_items.clear();
        structureChanged();
    }

    Item *Items(int index) const { return m_items.value(index); }
    Item *operator[](int index) const { return m_items.value(index); }
    int Count() const { return int(m_items.size()); }
    int IndexOf(const Item *item) const { return int(m_items.indexOf(const_cast<Item *>(item))); }

    void BeginUpdate() { ++m_updateCount; }
    void EndUpdate()
    {
        if (m_updateCount > 0 && --m_updateCount == 0 && m_pending) {
            m_pending = false;
            structureChanged();
        }
    }

protected:
    ItemCollection() = default;
    ~ItemCollection()
    {
        qDeleteAll(m_items);
        m_items.clear();
    }

    // Tells the control that items were added, removed or reordered.
    virtual void structureChanged() = 0;

    // Inside BeginUpdate/EndUpdate: notes that a notification is due and returns true.
    bool holdBack()
    {
        if (m_updateCount == 0)
            return false;
        m_pending = true;
        return true;
    }

    QList<Item *> m_items;

private:
    int m_updateCount = 0;
    bool m_pending = false;
};

} // namespace lumo
