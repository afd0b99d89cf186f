#pragma once
// One quick-access item of a caption bar: a small button (or drop-down, or separator) between the window's
// icon and its caption.
#include "controls/ItemCollection.h"

#include <QKeySequence>
#include <QObject>
#include <QString>

class TrQATCollection;

enum TrQATItemType { qatItem, qatDropDown, qatDropList, qatSeperator };

class TrQATItem : public QObject {
    Q_OBJECT
public:
    explicit TrQATItem(TrQATCollection *collection = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &v);
    TrQATItemType ItemType() const { return m_itemType; }
    void setItemType(TrQATItemType v);
    int ImageIndex() const { return m_imageIndex; }
    void setImageIndex(int v);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool v);
    bool Visible() const { return m_visible; }
    void setVisible(bool v);
    QKeySequence ShortCut() const { return m_shortCut; }
    void setShortCut(const QKeySequence &v) { m_shortCut = v; }
    int Tag() const { return m_tag; }
    void setTag(int v) { m_tag = v; }

signals:
    // Released on the item that was pressed.
    void OnClick(TrQATItem *sender);

private:
    template <class, class>
    friend class lumo::ItemCollection;
    void changed();

    TrQATCollection *m_collection = nullptr;
    QString m_caption;
    TrQATItemType m_itemType = qatItem;
    int m_imageIndex = -1;
    bool m_enabled = true;
    bool m_visible = true;
    QKeySequence m_shortCut;
    int m_tag = 0;
};
