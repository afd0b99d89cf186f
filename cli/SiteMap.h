#pragma once
// A map of measurement sites: one point per file at its GPS position, as GeoJSON (RFC 7946: longitude first)
// or KML 2.2.
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class TLVFile;

namespace lumo::cli {

struct Site {
    QString file;
    QString title;
    QString subTitle;
    QString date;
    QString serial;
    QString model;
    QString verdict; // "pass", "fail" or "none"
    std::optional<double> worst;
    double latitude = 0;  // degrees north
    double longitude = 0; // degrees east
};

// The file's position when it is usable: finite, within -90 ... 90 and -180 ... 180, and not 0, 0 (an
// instrument without a fix). Single-precision degrees become the shortest double that reads back to them.
struct Position {
    double latitude;
    double longitude;
};
std::optional<Position> usablePosition(float latitude, float longitude);

// The site of a measurement with a usable position, judged against its stored limit.
std::optional<Site> siteOf(const QString &fileLabel, const TLVFile &file);

QByteArray geoJson(const std::vector<Site> &sites);
QByteArray kml(const std::vector<Site> &sites);

} // namespace lumo::cli
