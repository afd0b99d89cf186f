/*
 * Loads sweep files for commands and checks the options that compare them. loadSweepFile reports a
 * read error itself, so loadSweep and loadOverlays pass its empty answer on without a second
 * message. loadOverlays needs the main sweep first, because each overlay must share its domain and
 * is adapted to it. usageProblem looks only at its arguments and opens no file.
 */
#include "cli/SweepLoading.h"

#include "cli/CommandSupport.h"
#include "measurement/SweepFile.h"
#include "render/ChartComparison.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace lumo::cli {
namespace {

QString domainName(const Sweep &sweep)
{
    return sweep.domain == SweepDomain::Distance
               ? QCoreApplication::translate("lumo::cli", "distance sweep")
               : QCoreApplication::translate("lumo::cli", "frequency sweep");
}

} // namespace

std::optional<SweepFile> loadSweepFile(const QString &path, CommandIo &io)
{
    SweepFileResult r = readSweepFile(toLocalPath(path));
    if (!r.sweep) {
        reportError(io, path, QString::fromStdString(r.error));
        return std::nullopt;
    }
    return SweepFile{path, std::move(*r.sweep), QString::fromStdString(r.date)};
}

std::optional<Sweep> loadSweep(const QString &path, CommandIo &io)
{
    std::optional<SweepFile> file = loadSweepFile(path, io);
    if (!file)
        return std::nullopt;
    // Moves the samples out of the local result instead of copying them; the path and date are
    // dropped.
    return std::move(file->sweep);
}

CompareOptions::CompareOptions(const QString &overlayHelp, const QString &differenceHelp)
    : overlay(QStringLiteral("overlay"), overlayHelp, QStringLiteral("OTHER")),
      difference(QStringLiteral("difference"), differenceHelp)
{
}

QString CompareOptions::usageProblem(const QCommandLineParser &parser, const QStringList &files,
                                     bool directory) const
{
    // Counts values because --overlay may be repeated; isSet would only tell that it was given at
    // all.
    if (parser.values(overlay).size() > qsizetype(maxOverlays))
        return QCoreApplication::translate("lumo::cli", "at most %1 overlays").arg(maxOverlays);
    if (parser.isSet(overlay) && (files.size() != 1 || directory))
        return QCoreApplication::translate("lumo::cli", "--overlay compares one FILE (use -o, not -d)");
    if (parser.isSet(difference) && !parser.isSet(overlay))
        return QCoreApplication::translate("lumo::cli", "--difference needs --overlay");
    return {};
}

// All or nothing: one overlay that cannot be read or compared discards those already loaded. No
// paths at all give an empty list, which is a success and differs from nullopt.
std::optional<std::vector<SweepFile>> loadOverlays(const Sweep &main, const QString &mainPath,
                                                   const QStringList &paths, CommandIo &io)
{
    std::vector<SweepFile> overlays;
    for (const QString &path : paths) {
        std::optional<SweepFile> overlay = loadSweepFile(path, io);
        if (!overlay)
            return std::nullopt;
        // Tested before the overlay is adapted to the main sweep, since a distance axis and a
        // frequency axis have no common scale.
        if (overlay->sweep.domain != main.domain) {
            reportError(
                io, path,
                QCoreApplication::translate("lumo::cli", "is a %1 and cannot be compared with the %2 %3")
                    .arg(domainName(overlay->sweep), domainName(main), mainPath));
            return std::nullopt;
        }
        // The sweep is moved through the call and back into its place, which keeps the overlay's
        // path and date with it.
        overlay->sweep = withReturnLossOf(std::move(overlay->sweep), main);
        overlays.push_back(std::move(*overlay));
    }
    return overlays;
}

} // namespace lumo::cli
