// lumo-cli sites FILE... -o SITES.geojson|SITES.kml: a map file with one point per measurement at its GPS
// position. Files without a usable position are left out with a line on standard error.
#include "cli/CommandSupport.h"
#include "cli/SiteMap.h"
#include "measurement/FileError.h"
#include "measurement/FileIO.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace lumo::cli {

// Loads the files one by one, keeps a Site for each one with a usable position, and writes the map
// once at the end. A file that cannot be loaded makes the status 1; one without a position is
// reported but leaves the status alone. With no site left, the map is still written, without
// points.
int runSites(const QStringList &arguments, CommandIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "lumo::cli", "Writes the GPS positions of measurement files as a map: GeoJSON (.geojson, .json) or "
                     "KML (.kml), one point per file with its title, date, serial number and verdict. The "
                     "verdict and its worst value are those of \"lumo-cli check\": return loss as a positive "
                     "number in dB, or VSWR."));
    const QCommandLineOption output(
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate("lumo::cli", "Write the map to OUT (.geojson, .json or .kml)."),
        QStringLiteral("OUT"));
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("lumo::cli", "Measurement files (.dat)."),
                                 QStringLiteral("FILE..."));
    if (const auto done = parseArguments(parser, QStringLiteral("sites"), arguments, io))
        return *done;
    const QStringList files = parser.positionalArguments();
    // The ending chooses the format. Lower case makes "Map.KML" count as KML, and only the part
    // after the last dot matters, so "a.kml.json" becomes GeoJSON.
    const QString suffix = QFileInfo(parser.value(output)).suffix().toLower();
    const bool asKml = suffix == QLatin1String("kml");
    // The first problem found is the one reported. A missing -o is tested before the ending, or
    // the user would be told about the ending of a file never named.
    QString problem;
    if (files.isEmpty())
        problem = QCoreApplication::translate("lumo::cli", "no measurement file given");
    else if (!parser.isSet(output))
        problem = QCoreApplication::translate("lumo::cli",
                                              "give the map's file with -o SITES.geojson or -o SITES.kml");
    else if (!asKml && suffix != QLatin1String("geojson") && suffix != QLatin1String("json"))
        problem =
            QCoreApplication::translate("lumo::cli", "the map's file must end in .geojson, .json or .kml");
    if (!problem.isEmpty())
        return reportUsageError(io, QStringLiteral("sites"), problem);
    // Comes before any writing, since the output path could name one of the measurements.
    if (!outputSparesInputs(parser.value(output), files, io))
        return 1;

    int status = 0;
    std::vector<Site> sites;
    // One measurement takes file after file: its storage is reused, not freed and faulted in again per file.
    TLVFile file;
    for (const QString &path : files) {
        if (!loadMeasurement(file, path, io)) {
            status = 1;
            continue;
        }
        // The Site holds its own copies of the texts, so it stays valid when the next round loads
        // another measurement into the same object.
        if (std::optional<Site> site = siteOf(path, file))
            sites.push_back(*site);
        else
            reportError(io, path,
                        QCoreApplication::translate("lumo::cli", "no usable GPS position; left out"));
    }
    // Kept in a variable because the span below only points at these bytes and does not own them.
    const QByteArray map = asKml ? kml(sites) : geoJson(sites);
    try {
        writeFileAtomically(toLocalPath(parser.value(output)),
                            std::span(reinterpret_cast<const std::uint8_t *>(map.constData()),
                                      static_cast<std::size_t>(map.size())));
    } catch (const FileError &error) {
        // A failed write gives status 1 even when all files were loaded.
        reportError(io, parser.value(output), QString::fromLocal8Bit(error.reason()));
        return 1;
    }
    return status;
}

} // namespace lumo::cli
