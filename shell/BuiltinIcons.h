#pragma once
// The program's own icons: the 16 x 16 and 32 x 32 command icons and the marker icons, each drawn the first
// time it is shown.
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

namespace lumo {

class ImageList;

// The seventeen command icon names without their size prefix, in list order.
const QStringList &commandIconNames();

// One command icon ("open", "save", ...) drawn at the given edge length.
QImage drawCommandIcon(const QString &name, int size);
// One marker icon: kind 'd' (delta), 'm' (normal) or 'o' (off) with number 1 to 15.
QImage drawMarkerIcon(QChar kind, int number, int size);

// The program's own icon (windows, task bar) in several sizes.
QIcon programIcon();

// The names of the three lists in index order: "16_<name>", "32_<name>", and "32_d1".."32_d15",
// "32_m1".."32_m15", "32_o1".."32_o15", "32_pre_peak", "32_peak", "32_next_peak".
QStringList smallIconNames();
QStringList largeIconNames();
QStringList markerIconNames();

// Fill the lists with the built-in pictures in the order of their names.
void fillSmallIcons(ImageList &list);
void fillLargeIcons(ImageList &list);
void fillMarkerIcons(ImageList &list);

} // namespace lumo
