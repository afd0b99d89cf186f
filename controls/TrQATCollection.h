#pragma once
// The owned list of a caption bar's quick-access items; any change of the list or of an item tells the bar.
#include "controls/ItemCollection.h"
#include "controls/TrQATItem.h"

#include <QObject>

class TrQATCollection : public QObject, public lumo::ItemCollection<TrQATCollection, TrQATItem> {
    Q_OBJECT
public:
    explicit TrQATCollection(QObject *owner = nullptr) : QObject(owner) {}

signals:
    void changed();

private:
    friend class TrQATItem;
    void structureChanged() override
    {
        if (!holdBack())
            emit changed();
    }
};
