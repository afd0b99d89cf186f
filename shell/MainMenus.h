#pragma once
// The main window's popup menus for saving and for one marker: pmSave (the drop-down of the ribbon's
// "Save") and pmMarker (the drop-down of every marker button, with its "Delta" submenu of fifteen
// reference markers).
#include <QObject>

#include <array>

class QAction;
class QMenu;
class QWidget;

namespace lumo {

class ActionTable;

struct SaveMenu {
    QMenu *pmSave = nullptr;
    QAction *mnuSavefile = nullptr;      // "Save &data file"
    QAction *mnuSaveimagefile = nullptr; // "Save &image file"
    QAction *mnuSavecsvfile = nullptr;   // "Save &CSV file"
};

struct MarkerMenu {
    QMenu *pmMarker = nullptr;
    QAction *mnuMarkerNormal = nullptr;
    QAction *mnuMarkerDelta = nullptr; // opens deltaMenu
    QAction *mnuMarkerOff = nullptr;
    QMenu *deltaMenu = nullptr;
    std::array<QAction *, 15> deltaItems{}; // M11 ... M151, data() = 1 ... 15
};

// Builds pmSave; each item's triggered signal is left to the caller.
SaveMenu createSaveMenu(QWidget *owner);

// Builds pmMarker. Each item runs its action of the table (Marker normal, Marker off, Marker Delta1 ... 15)
// by triggering it; the displayed keys N, D, 1 ... 9, A ... F and O belong to the items.
MarkerMenu createMarkerMenu(QWidget *owner, const ActionTable &actions);

} // namespace lumo
