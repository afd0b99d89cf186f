#pragma once
// Loading either kind of sweep file (a ".dat" measurement or a Touchstone file) as a Sweep, and the other
// sweeps a command compares a file with (--overlay, --difference).
#include "cli/Command.h"
#include "measurement/Sweep.h"

#include <QCommandLineOption>
#include <QStringList>
#include <optional>
#include <vector>

class QCommandLineParser;

namespace lumo::cli {

struct SweepFile {
    QString path;
    Sweep sweep;
    QString date; // when the sweep was measured, if the file says
};

// The sweep of a file (S11 of a Touchstone file); on failure reports "<path>: <reason>" and gives nothing.
std::optional<SweepFile> loadSweepFile(const QString &path, CommandIo &io);
std::optional<Sweep> loadSweep(const QString &path, CommandIo &io);

// --overlay OTHER (repeatable) and --difference.
struct CompareOptions {
    CompareOptions(const QString &overlayHelp, const QString &differenceHelp);
    QCommandLineOption overlay;
    QCommandLineOption difference;

    // What is wrong with their use for these files, or empty: at most four overlays, one FILE, --difference
    // only with an overlay.
    QString usageProblem(const QCommandLineParser &parser, const QStringList &files, bool directory) const;
};

// The sweeps to compare main with, each of main's domain. On the first that cannot be loaded or compared,
// reports it and gives nothing.
std::optional<std::vector<SweepFile>> loadOverlays(const Sweep &main, const QString &mainPath,
                                                   const QStringList &paths, CommandIo &io);

} // namespace lumo::cli
