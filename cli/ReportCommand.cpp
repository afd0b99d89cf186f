// lumo-cli report FILE... -o REPORT.pdf [--title TEXT] [--theme black|white] [--lang ko|en] [--threshold DB]:
// the close-out report of measurement files as one PDF, with progress on a terminal. Files that cannot be
// read are listed on the cover; the report is still written.
#include "cli/ChartLanguageOption.h"
#include "cli/CommandSupport.h"
#include "render/CableList.h"
#include "render/TRenderOption.h"
#include "report/ReportWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace lumo::cli {
namespace {

// The built-in configuration's look.
TRenderOption builtInOptions()
{
    // The options are loaded from a path, so the built-in configuration text takes a detour
    // through a temporary file. If the directory or the file cannot be made, the values from
    // init() stay and the report goes ahead with them.
    TRenderOption options;
    options.init();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    QFile file(path);
    if (dir.isValid() && file.open(QIODevice::WriteOnly) && file.write(defaultConfigText().toUtf8()) >= 0) {
        // Flushes the write buffer, so that the whole text is on disk before the path is handed
        // on.
        file.close();
        options.loadFromFile(path);
    }
    return options;
}

} // namespace

// Checks the usage first, then collects options and entries, and leaves the PDF to
// writeReportFile. The status is 0 only when the report was written and no file was unreadable.
int runReport(const QStringList &arguments, CommandIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "lumo::cli",
        "Writes the close-out report of measurement files as one PDF: a cover with the verdict of every "
        "file, "
        "then a page per file with its chart, markers and faults.\n\n"
        "Each file is judged as \"lumo-cli check\" judges it: in the trace it opens in, against its stored "
        "limit. A return-loss limit is a magnitude (20 and -20 both mean \"return loss at least 20 dB\"); a "
        "VSWR limit below 1 gives no verdict. Each page says which trace and limit its verdict used; "
        "return-loss figures are positive numbers in dB."));
    const QCommandLineOption output(
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate("lumo::cli", "Write the report to REPORT.pdf."),
        QStringLiteral("REPORT.pdf"));
    const QCommandLineOption title(
        QStringLiteral("title"),
        QCoreApplication::translate("lumo::cli", "Title of the report (default \"Close-out report\")."),
        QStringLiteral("TEXT"));
    const QCommandLineOption theme(
        QStringLiteral("theme"),
        QCoreApplication::translate("lumo::cli", "Theme of the charts: black or white (default white)."),
        QStringLiteral("black|white"));
    const QCommandLineOption threshold = faultThresholdOption();
    const ChartLanguageOption lang(QCoreApplication::translate("lumo::cli", "Korean"));
    parser.addOptions({output, title, theme, lang.option, threshold});
    addSweepFilesArgument(parser);
    // A value here means the run is already over, and it is the exit status.
    if (const auto done = parseArguments(parser, QStringLiteral("report"), arguments, io))
        return *done;

    const QStringList files = parser.positionalArguments();
    // Lower case lets "Black" pass. Without --theme the name matches neither theme, and the choice
    // below falls to white.
    const QString themeName = parser.value(theme).toLower();
    ReportOptions options;
    QString problem;
    // The first problem found is the one reported. The threshold is parsed in the last branch,
    // which is enough because any earlier problem ends the command. A check added after that
    // branch would be skipped whenever --threshold is given.
    if (files.isEmpty())
        problem = QCoreApplication::translate("lumo::cli", "no measurement file given");
    else if (!parser.isSet(output))
        problem = QCoreApplication::translate("lumo::cli", "give the report's file with -o REPORT.pdf");
    else if (parser.isSet(theme) && themeName != QLatin1String("black") &&
             themeName != QLatin1String("white"))
        problem = QCoreApplication::translate("lumo::cli", "--theme must be black or white");
    else if (!lang.usageProblem(parser).isEmpty())
        problem = lang.usageProblem(parser);
    else if (parser.isSet(threshold)) {
        bool ok = false;
        options.thresholdDb = parser.value(threshold).trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(options.thresholdDb))
            problem = QCoreApplication::translate("lumo::cli", "--threshold must be a number of dB");
    }
    if (!problem.isEmpty())
        return reportUsageError(io, QStringLiteral("report"), problem);
    // Comes before any writing, since the output path could name one of the measurement files.
    if (!outputSparesInputs(parser.value(output), files, io))
        return 1;

    loadCableList();
    options.render = builtInOptions();
    // The command line overrides the configuration, so these assignments have to follow
    // builtInOptions().
    options.render.themeSet = themeName == QLatin1String("black") ? rostBlack : rostWhite;
    // current points into this object's own theme array. It is set once the object is in its final
    // place, and it has to be set again whenever themeSet changes.
    options.render.current = &options.render.theme[options.render.themeSet];
    if (const auto language = lang.language(parser))
        options.render.chartLanguage = *language;
    options.pageSize = localPageSize();
    if (parser.isSet(title))
        options.title = parser.value(title);

    std::vector<ReportEntry> entries;
    for (const QString &path : files)
        entries.push_back(fileReportEntry(path));
    // The progress line uses control codes that would clutter a log, so it is shown only when
    // stderr is a terminal.
    const bool terminal = isatty(fileno(stderr)) != 0;
    auto progress = [&](int done, int total, const QString &name) {
        if (terminal) {
            // The carriage return and the "clear to end of line" code let each step overwrite the
            // one before, with nothing left over from a longer name. The name is filled in last,
            // so a "%1" inside a file name is not taken for a placeholder.
            writeText(io.err, QStringLiteral("\r\033[K[%1/%2] %3").arg(done).arg(total).arg(name));
            // Ends the progress line, so that error lines printed later start on a line of their
            // own.
            if (done == total)
                writeText(io.err, QStringLiteral("\n"));
        }
        return true;
    };
    const ReportOutcome outcome = writeReportFile(parser.value(output), entries, options, progress);
    // Listed before the outcome is tested, so unreadable files are named even when the report
    // itself failed.
    for (const UnreadableFile &u : outcome.unreadable)
        reportError(io, u.name, u.reason);
    if (!outcome.ok) {
        reportError(io, parser.value(output), outcome.error);
        return 1;
    }
    // The report exists here, but an unreadable file still gives status 1 so that a script can
    // notice it.
    return outcome.unreadable.empty() ? 0 : 1;
}

} // namespace lumo::cli
