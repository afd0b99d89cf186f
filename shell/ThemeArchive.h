#pragma once
// The theme archive: an optional ZIP file beside the program whose PNG entries replace built-in icons.
#include <QString>
#include <QStringList>
#include <span>

namespace lumo {

class ImageList;

// An image list with the names of its images in index order.
struct NamedImageList {
    ImageList *list = nullptr;
    QStringList names;
};

// Path of the theme archive for a program file: the program's name with its extension replaced by ".theme".
QString themeArchivePath(const QString &programFile);

// For each list in order and each image in index order whose entry "<name>.png" exists at the archive's root
// (letter case must match), the image is replaced by that entry's picture. Any error (not a ZIP, a damaged
// entry or picture, a picture larger than an icon may be) ends the step with a warning; images replaced
// before stay replaced. Answers the number of replaced images.
int loadThemeImages(const QString &archivePath, std::span<const NamedImageList> lists);

} // namespace lumo
