/*
 * Stores the properties of one quick-access item and reports each real change through the owning
 * collection; setting a value equal to the present one causes no notification.
 */
#include "controls/TrQATItem.h"

#include "controls/TrQATCollection.h"

TrQATItem::TrQATItem(TrQATCollection *collection) : QObject(collection), m_collection(collection)
{
}

void TrQATItem::changed()
{
    // An item created without a collection still takes the new value, but nobody is told.
    if (m_collection)
        m_collection->structureChanged();
}

void TrQATItem::setCaption(const QString &v)
{
    if (m_caption != v) {
        m_caption = v;
        changed();
    }
}

void TrQATItem::setItemType(TrQATItemType v)
{
    if (m_itemType != v) {
        m_itemType = v;
        changed();
    }
}

void TrQATItem::setImageIndex(int v)
{
    if (m_imageIndex != v) {
        m_imageIndex = v;
        changed();
    }
}

void TrQATItem::setEnabled(bool v)
{
    if (m_enabled != v) {
        m_enabled = v;
        changed();
    }
}

void TrQATItem::setVisible(bool v)
{
    if (m_visible != v) {
        m_visible = v;
        changed();
    }
}
