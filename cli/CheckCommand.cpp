// lumo-cli check FILE... [--limit X] [--threshold DB]: the limit verdict and fault table of each file as one
// JSON object per line. Exit status: 0 when every file passes or has no limit, 3 when any fails, 4 when a
// limit cannot be a value of a file's judged trace (no verdict), 1 when any cannot be read, 2 on a usage
// error.
#include "cli/CheckJson.h"
#include "cli/CommandSupport.h"

#include <QCoreApplication>
#include <cmath>

namespace lumo::cli {
namespace {

// The first two repeat the values of exitCheckFailed and exitUsage. 4 has no enumerator in
// ExitStatus, so code that goes by that enum has to allow for it separately.
constexpr int statusFailed = 3;
constexpr int statusUsage = 2;
constexpr int statusNotAValue = 4;

std::optional<double> finiteNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

int runCheck(const QStringList &arguments, CommandIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "lumo::cli",
        "Judges measurement files against their limit line and lists their faults, one JSON object per file "
        "and line.\n\nEach file is judged in the trace it opens in (the view it was saved in), against its "
        "stored limit or --limit. A return-loss limit is a magnitude: 20 and -20 both mean \"return loss at "
        "least 20 dB\", that is reflections at or below -20 dB, on distance and frequency sweeps and "
        "Touchstone files alike. A VSWR limit must be 1 or more; a smaller one gives no verdict (\"limit -20 "
        "is not a VSWR value\"). A reflection coefficient of magnitude 1 or more (an open, a short, or "
        "uncalibrated data) has an infinite VSWR, which fails every VSWR limit.\n\nThe JSON names the judged "
        "trace (\"trace\": \"rl\" or \"vswr\"), its \"quantity\" (\"return loss\" or \"VSWR\") and \"unit\" "
        "(\"dB\" or \"ratio\"), the \"limit\" as judged and, without a verdict, the \"reason\". Return-loss "
        "values (worst point, excursions, faults' \"returnLoss\") are positive numbers in dB (20 dB is a "
        "reflection of -20 dB); the margin is how far the worst point stays inside the limit, negative "
        "beyond it. Infinite numbers are written as the strings \"inf\" and \"-inf\".\n\nFaults are the "
        "peaks of reflection at or above -|DB|. On a frequency sweep a peak is listed only when it stands at "
        "least 3 dB of reflection above its surroundings (its prominence: above the higher of the lowest "
        "points on each side between it and a higher peak or the end of the sweep), so the ripple of a clean "
        "match is not listed.\n\nExit status: 0 when every file passes or has no limit, 3 when any fails, 4 "
        "when a limit cannot be a value of a file's judged trace, 1 when any cannot be read, 2 on a usage "
        "error."));
    const QCommandLineOption limit(
        QStringLiteral("limit"),
        QCoreApplication::translate("lumo::cli",
                                    "Judge against X instead of the file's stored limit, in the unit of the "
                                    "trace the file opens in: return loss in dB (either sign) or VSWR (1 or "
                                    "more)."),
        QStringLiteral("X"));
    const QCommandLineOption threshold = faultThresholdOption();
    parser.addOptions({limit, threshold});
    addSweepFilesArgument(parser);
    // A result here means the command is over: 0 after the help was printed, anything else a wrong
    // command line. The option values below can be read only after this call, because it does the
    // parsing.
    if (const auto done = parseArguments(parser, QStringLiteral("check"), arguments, io))
        return *done == 0 ? 0 : statusUsage;

    const QStringList files = parser.positionalArguments();
    // Stays empty without --limit, which keeps "no limit given" distinct from --limit 0.
    std::optional<double> limitValue;
    double thresholdDb = defaultFaultThresholdDb;
    QString problem;
    // Only the first problem found is reported. The second test also stores the limit, and the
    // threshold is looked at only when that test finds nothing wrong: "--limit x --threshold y"
    // complains about the limit alone, while "--limit 20 --threshold 30" stores both values.
    if (files.isEmpty())
        problem = QCoreApplication::translate("lumo::cli", "no measurement file given");
    else if (parser.isSet(limit) && !(limitValue = finiteNumber(parser.value(limit))))
        problem = QCoreApplication::translate("lumo::cli", "--limit must be a number");
    else if (parser.isSet(threshold)) {
        if (const auto value = finiteNumber(parser.value(threshold)))
            thresholdDb = *value;
        else
            problem = QCoreApplication::translate("lumo::cli", "--threshold must be a number of dB");
    }
    if (!problem.isEmpty())
        return reportUsageError(io, QStringLiteral("check"), problem);

    bool unreadable = false;
    bool failed = false;
    bool notAValue = false;
    // One measurement takes file after file: its storage is reused, not freed and faulted in again per file.
    TLVFile file;
    for (const QString &path : files) {
        // An unreadable file gets its reason on standard error and no JSON line, so the output can
        // have fewer lines than there were files.
        if (!loadMeasurement(file, path, io)) {
            unreadable = true;
            continue;
        }
        const LimitVerdict verdict = judge(file, limitValue);
        // The flags are set and never cleared, so a later good file cannot hide an earlier bad
        // one.
        failed = failed || verdict.verdict == Verdict::Fail;
        notAValue = notAValue || verdict.reason == NoVerdictReason::NotAValue;
        // checkJson leaves out the line break, so it is added here. The path goes into the JSON as
        // UTF-8, not in the encoding used to open the file.
        const std::string line = checkJson(path.toStdString(), verdict, faultTable(file, thresholdDb)) + '\n';
        io.out.write(line.data(), qint64(line.size()));
    }
    // One status stands for all files, in the precedence 1, 3, 4, 0. An unreadable file and a
    // failing one together give 1; a failing one and one whose limit cannot be a value give 3.
    return unreadable ? 1 : failed ? statusFailed : notAValue ? statusNotAValue : 0;
}

} // namespace lumo::cli
