// lumo-cli dtf IN.s1p -o OUT.dat: distance to fault computed from a Touchstone file's S11, saved as a
// distance sweep.
#include "cli/CommandSupport.h"
#include "measurement/DistanceToFault.h"
#include "measurement/FaultTable.h"
#include "measurement/TouchstoneReader.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>
#include <string_view>

namespace lumo::cli {
namespace {

// Turns the S11 of one Touchstone file into a saved distance sweep. runDtf parses the command
// line, fills a DtfOptions through readNumber and readName, reads the input, runs the transform,
// wraps its result as a measurement and saves that. Each stage starts only if the one before it
// succeeded, and the first failure ends the command with its own message. The warnings, the
// summary and the signed reflections go to standard error after the save, so they describe a file
// that has been written.
struct DtfArguments {
    QString input;
    QString output;
    DtfOptions options;
};

// A number option within its range, or a usage error naming it. A count must be a whole number.
bool readNumber(const QCommandLineParser &parser, const QCommandLineOption &option, double least, double most,
                double &value, CommandIo &io, bool whole = false)
{
    // An option that was not given counts as success and leaves value as the caller set it, which
    // is how the defaults in DtfOptions survive.
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    const double v = parser.value(option).toDouble(&ok);
    // The range test is written as a negation so that a NaN, which fails both comparisons, is
    // refused; testing v < least or v > most would let it through. With whole set, 2.5 is refused
    // because its floor is 2, while 1e3 passes as 1000.
    if (!ok || !(v >= least && v <= most) || (whole && v != std::floor(v))) {
        // The user's own text is filled in last, because chained arg() calls would replace a place
        // marker such as %4 found inside text inserted earlier.
        reportUsageError(io, QStringLiteral("dtf"),
                         (whole ? QCoreApplication::translate(
                                      "lumo::cli", "--%1 needs a whole number from %2 to %3, not \"%4\"")
                                : QCoreApplication::translate(
                                      "lumo::cli", "--%1 needs a number from %2 to %3, not \"%4\""))
                             .arg(option.names().last())
                             .arg(least)
                             .arg(most)
                             .arg(parser.value(option)));
        return false;
    }
    value = v;
    return true;
}

// Looks a named choice up through fromName, where an empty result means an unknown name. The names
// text serves only the error message, so it has to be kept in step with what fromName accepts.
template <typename T>
bool readName(const QCommandLineParser &parser, const QCommandLineOption &option,
              std::optional<T> (*fromName)(std::string_view), const QString &names, T &value, CommandIo &io)
{
    if (!parser.isSet(option))
        return true;
    // The temporary std::string lives until the end of this statement, long enough for the
    // string_view that fromName receives. T is a plain result and must not refer back to that
    // text.
    const std::optional<T> v = fromName(parser.value(option).toStdString());
    if (!v) {
        reportUsageError(io, QStringLiteral("dtf"),
                         QCoreApplication::translate("lumo::cli", "--%1 needs %2, not \"%3\"")
                             .arg(option.names().last(), names, parser.value(option)));
        return false;
    }
    value = *v;
    return true;
}

// Low-pass keeps the sign of each reflection: a positive one is a rise of impedance (towards an open), a
// negative one a fall (towards a short). The reflections at or above the fault threshold are named with it.
void writeReflectionSigns(CommandIo &io, const QString &outPath,
                          const std::vector<DtfReflection> &reflections)
{
    for (const DtfReflection &r : reflections) {
        if (r.returnLossDb < defaultFaultThresholdDb)
            continue;
        writeText(io.err,
                  QCoreApplication::translate("lumo::cli", "%1: reflection at %2 m, %3 dB, %4\n")
                      .arg(outPath)
                      .arg(r.metres, 0, 'f', 2)
                      .arg(r.returnLossDb, 0, 'f', 1)
                      .arg(r.negative
                               ? QCoreApplication::translate("lumo::cli", "negative (towards a short)")
                               : QCoreApplication::translate("lumo::cli", "positive (towards an open)")));
    }
}

} // namespace

int runDtf(const QStringList &arguments, CommandIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "lumo::cli",
        "Computes the distance-to-fault view of a cable from a Touchstone file's S11 (an inverse "
        "Fourier transform over the band) and saves it as a distance sweep measurement file. The transform "
        "is "
        "sampled at least eight times across the window's main lobe, and each point of the distance sweep "
        "holds the strongest reflection within half a point spacing of it, so no point count hides or "
        "weakens a reflection. The mode, the 0 Hz point, the window, the resolution and the unambiguous "
        "range used are printed on standard error."));
    const QCommandLineOption output(
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate("lumo::cli", "The measurement file to write."),
        QStringLiteral("OUT.dat"));
    const QCommandLineOption velocity(
        QStringLiteral("velocity"),
        QCoreApplication::translate("lumo::cli", "Velocity factor of the cable (default 0.85)."),
        QStringLiteral("VF"));
    const QCommandLineOption loss(
        QStringLiteral("loss"),
        QCoreApplication::translate("lumo::cli", "Cable loss in dB per 100 m, compensated (default 0)."),
        QStringLiteral("DB100M"));
    const QCommandLineOption range(
        QStringLiteral("range"),
        QCoreApplication::translate("lumo::cli", "Length shown in metres (default: all the frequency step "
                                                 "allows; a longer range is cut to that, with a warning)."),
        QStringLiteral("M"));
    const QCommandLineOption points(
        QStringLiteral("points"),
        QCoreApplication::translate("lumo::cli", "Points of the distance sweep, 2 to 65535 (default 1001)."),
        QStringLiteral("N"));
    const QCommandLineOption window(
        QStringLiteral("window"),
        QCoreApplication::translate("lumo::cli", "Window: rect, hann or kaiser (default kaiser)."),
        QStringLiteral("NAME"));
    const QCommandLineOption mode(
        QStringLiteral("mode"),
        QCoreApplication::translate(
            "lumo::cli",
            "Transform: bandpass (the band as it is), lowpass (frequencies that are harmonics of the step, "
            "f, 2f, 3f, … or 0 Hz, f, 2f, …: extended to 0 Hz, extrapolated when 0 Hz was not measured; "
            "twice "
            "the resolution) or auto (lowpass where the frequencies allow it, default)."),
        QStringLiteral("MODE"));
    parser.addOptions({output, velocity, loss, range, points, window, mode});
    parser.addPositionalArgument(
        QStringLiteral("IN"), QCoreApplication::translate("lumo::cli", "Touchstone file (.s1p, .s2p, .ts)."),
        QStringLiteral("IN.s1p"));
    // A value here means that the command is already over, and it is the exit code to return.
    if (const auto done = parseArguments(parser, QStringLiteral("dtf"), arguments, io))
        return *done;
    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() != 1 || !parser.isSet(output)) {
        return reportUsageError(
            io, QStringLiteral("dtf"),
            QCoreApplication::translate("lumo::cli", "usage: lumo-cli dtf IN.s1p -o OUT.dat [options]"));
    }

    DtfOptions options;
    // readNumber works on doubles, so the integer count passes through one. It starts as the
    // default, and the cast below gives that default back when --points is absent.
    double pointCount = options.points;
    // The chain stops at the first refused option, so one bad command line gives one usage error.
    // Options accepted before it are already stored, which does not matter because the command
    // returns.
    if (!readNumber(parser, velocity, 0.01, 1, options.velocityFactor, io) ||
        !readNumber(parser, loss, 0, 1000, options.lossDbPer100m, io) ||
        !readNumber(parser, range, 0.001, 1e9, options.rangeM, io) ||
        !readNumber(parser, points, 2, 65535, pointCount, io, true) ||
        !readName(parser, window, &dtfWindowFromName, QStringLiteral("rect, hann or kaiser"), options.window,
                  io) ||
        !readName(parser, mode, &dtfModeFromName, QStringLiteral("auto, bandpass or lowpass"), options.mode,
                  io))
        return exitUsage;
    // The cast loses nothing: readNumber lets through only whole numbers from 2 to 65535, and
    // otherwise the value is the untouched default.
    options.points = static_cast<int>(pointCount);

    const QString inPath = inputs.front();
    const QString outPath = parser.value(output);
    // The output path is checked against the input before the input is read, so a refused path
    // ends the command ahead of the transform and the save.
    if (!outputSparesInputs(outPath, {inPath}, io))
        return 1;
    TouchstoneResult touchstone;
    // Reading can fail in two ways: a FileError is thrown with its reason, or the call returns a
    // result that tests false and carries a message. Both are reported against the input.
    try {
        touchstone = readTouchstoneFile(toLocalPath(inPath));
    } catch (const lumo::FileError &error) {
        reportError(io, inPath, QString::fromStdString(error.reason()));
        return 1;
    }
    if (!touchstone) {
        reportError(io, inPath, QString::fromStdString(touchstone.message()));
        return 1;
    }
    // This is a reference into touchstone, so that object has to stay alive and unchanged until
    // the last use of data. The check above makes the dereference valid.
    const TouchstoneData &data = *touchstone.data;
    // The same options go to the transform, to the measurement built from it and to the
    // description printed at the end. Changing them between these calls would make the saved file
    // and the summary disagree.
    const DtfResult result = distanceToFault(data.frequencyHz, data.s11, options);
    DtfMeasurement measurement = measurementFromDtf(result, data.frequencyHz, options);
    // The transform's result is not checked by itself; when no measurement can be built from it,
    // file is empty and error says why. The message names the input, since the output has not been
    // touched yet.
    if (!measurement.file) {
        reportError(io, inPath, QString::fromStdString(measurement.error));
        return 1;
    }
    try {
        measurement.file->saveToFile(toLocalPath(outPath));
    } catch (const lumo::FileError &error) {
        reportError(io, outPath, QString::fromStdString(error.reason()));
        return 1;
    }
    // Warnings from the transform are printed with the input path and those from building the
    // measurement with the output path. Neither kind changes the exit status, which stays 0.
    for (const std::string &warning : result.warnings)
        writeText(io.err, QCoreApplication::translate("lumo::cli", "%1: warning: %2\n")
                              .arg(inPath, QString::fromStdString(warning)));
    for (const std::string &warning : measurement.warnings)
        writeText(io.err, QCoreApplication::translate("lumo::cli", "%1: warning: %2\n")
                              .arg(outPath, QString::fromStdString(warning)));
    // The length comes from the result and not from the options, because a --range longer than the
    // frequency step allows is cut. The printed figure is therefore the one used.
    writeText(io.err, QCoreApplication::translate("lumo::cli", "%1: %2 points over %3 m (%4)\n")
                          .arg(outPath)
                          .arg(options.points)
                          .arg(result.rangeM, 0, 'f', 2)
                          .arg(QString::fromStdString(dtfDescription(result, options))));
    // The result is asked, not options.mode, because that may be auto and then does not say which
    // transform ran. Only low-pass results carry a sign worth printing.
    if (result.lowPass)
        writeReflectionSigns(io, outPath, result.reflections);
    return 0;
}

} // namespace lumo::cli
