// lumo-cli check FILE... [--limit X] [--threshold DB]: the limit verdict and fault table of each file as one
// JSON object per line. Exit status: 0 when every file passes or has no limit, 3 when any fails, 1 when any
// cannot be read, 2 on a usage error.
#include "cli/CheckJson.h"
#include "cli/CommandSupport.h"

#include <QCoreApplication>
#include <cmath>

namespace lumo::cli {
namespace {

constexpr int statusFailed = 3;
constexpr int statusUsage = 2;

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
        "lumo::cli", "Judges measurement files against their limit line and lists their faults, one JSON "
                     "object per file and line. Exit status: 0 when every file passes or has no limit, 3 "
                     "when any fails, 1 when any cannot be read, 2 on a usage error."));
    const QCommandLineOption limit(
        QStringLiteral("limit"),
        QCoreApplication::translate("lumo::cli", "Judge against X instead of the file's stored limit, in "
                                                 "the unit of the trace the file opens in."),
        QStringLiteral("X"));
    const QCommandLineOption threshold = faultThresholdOption();
    parser.addOptions({limit, threshold});
    addSweepFilesArgument(parser);
    if (const auto done = parseArguments(parser, QStringLiteral("check"), arguments, io))
        return *done == 0 ? 0 : statusUsage;

    const QStringList files = parser.positionalArguments();
    std::optional<double> limitValue;
    double thresholdDb = defaultFaultThresholdDb;
    QString problem;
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
    if (!problem.isEmpty()) {
        reportError(io, QStringLiteral("check"), problem);
        return statusUsage;
    }

    bool unreadable = false;
    bool failed = false;
    // One measurement takes file after file: its storage is reused, not freed and faulted in again per file.
    TLVFile file;
    for (const QString &path : files) {
        if (!loadMeasurement(file, path, io)) {
            unreadable = true;
            continue;
        }
        const LimitVerdict verdict = judge(file, limitValue);
        failed = failed || verdict.verdict == Verdict::Fail;
        const std::string line = checkJson(path.toStdString(), verdict, faultTable(file, thresholdDb)) + '\n';
        io.out.write(line.data(), qint64(line.size()));
    }
    return unreadable ? 1 : failed ? statusFailed : 0;
}

} // namespace lumo::cli
