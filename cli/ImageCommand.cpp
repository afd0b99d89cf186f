// lumo-cli image FILE... (-o OUT | -d DIR) [--format png|jpg|svg|pdf] [--size WxH] [--theme black|white]
// [--trace vswr|rl] [--autoscale] [--config FILE] [--lang ko|en] [--overlay OTHER]... [--difference]: chart
// images of measurement files, drawn as a chart window of that size draws them, several files at a time on
// all cores.
#include "cli/ChartLanguageOption.h"
#include "cli/CommandSupport.h"
#include "cli/MemoryShortage.h"
#include "cli/PngWriter.h"
#include "cli/SweepLoading.h"
#include "measurement/MeasurementLoad.h"
#include "platform/ImageFile.h"
#include "platform/IniFile.h"
#include "render/Autoscale.h"
#include "render/CableList.h"
#include "render/ChartComparison.h"
#include "render/ChartImage.h"
#include "render/ChartVector.h"
#include "render/TLVRender.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace lumo::cli {
namespace {

// Draws the charts of a list of measurement files on several threads. runImage turns the command
// line into one ImageSettings, pairs each file with its output path as an ImageJob and hands the
// list to renderAll. There each thread takes the next free job, and renderOne loads, draws,
// encodes and writes it with objects of its own. The settings are only read while the threads run;
// what they change together is the job counter and the failure flag, both atomic, and Progress,
// which locks a mutex. A failed job makes the exit status 1 but does not stop the others.
struct ImageJob {
    QString input;
    QString output;
};

// One instance is shared by the workers through a const reference, so it has to be complete before
// renderAll starts. An empty optional means that renderOneFile falls back to the file's view or to
// the configuration.
struct ImageSettings {
    QSize size{1347, 716};
    QByteArray format;                  // "png", "jpg", "svg" or "pdf"
    std::optional<TLVRenderType> trace; // the file's view when not given
    std::optional<TRenderOptionType> theme;
    std::optional<ChartLanguage> language; // the configuration's when not given
    bool autoscale = false;
    TRenderOption options;
    std::vector<lumo::ChartOverlay> overlays; // drawn over the chart of the one file
    // Has an effect only when overlays is not empty, since no comparison is built otherwise.
    bool difference = false;
};

// Mode types 0 and 2 select lvrtRL and every other value lvrtVSWR, so an unexpected number in the
// header still gives a view to draw.
TLVRenderType viewOf(const TLVFile &file)
{
    const int mode = file.header.modeType;
    return mode == 0 || mode == 2 ? lvrtRL : lvrtVSWR;
}

std::optional<QSize> parseSize(const QString &text)
{
    // Five digits at most per side keep toInt from overflowing: the largest match is 99999. Either
    // case of the x is accepted, so "800X600" gives 800 by 600.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
    // The pattern alone would admit "0x600" and "20000x10"; both are refused here.
    if (size.width() < 1 || size.height() < 1 || size.width() > 16384 || size.height() > 16384)
        return std::nullopt;
    return size;
}

// The comparison ignores case and looks only at the text after the last dot, so "a.b.SVG" gives
// "svg". A missing or other extension, "jpeg" included, gives an empty array, which runImage turns
// into a request for --format.
QByteArray formatOfPath(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "png";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("svg") || suffix == QLatin1String("pdf"))
        return suffix.toLatin1();
    return {};
}

// The options of a configuration file, or of the built-in configuration text.
std::optional<TRenderOption> loadOptions(const QString &configPath, CommandIo &io)
{
    TRenderOption options;
    options.init();
    if (!configPath.isEmpty()) {
        const IniFile ini(configPath);
        // An unreadable file and an absent one are told apart. Without the second check, a
        // mistyped --config would be loaded as if it were a configuration.
        if (!ini.readError().isEmpty()) {
            writeText(io.err, QStringLiteral("lumo-cli: ") + ini.readError() + QLatin1Char('\n'));
            return std::nullopt;
        }
        if (!ini.existed()) {
            reportError(io, configPath,
                        QCoreApplication::translate("lumo::cli", "no such configuration file"));
            return std::nullopt;
        }
        options.loadFromFile(ini);
        return options;
    }
    // The built-in text is put into a temporary file so that it can be loaded by path like any
    // configuration. The directory is deleted when this function returns, so the path must not be
    // kept.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(defaultConfigText().toUtf8()) < 0) {
        reportError(io, QStringLiteral("image"),
                    QCoreApplication::translate("lumo::cli", "cannot prepare the built-in configuration"));
        return std::nullopt;
    }
    // Closing flushes what QFile still buffers; loading by path before that could see an
    // incomplete file.
    file.close();
    options.loadFromFile(path);
    return options;
}

// What went wrong with one job: the file concerned (the input or the output) and why.
struct JobError {
    QString path;
    QString reason;
};

// The image encoded in the format, or the writer's reason.
std::optional<QByteArray> encodeImage(const QImage &image, const QByteArray &format, QString &reason)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // writePng reports through its return value, where an empty string means success. Callers must
    // therefore test the returned optional, not the reason.
    if (format == "png") {
        reason = writePng(image, buffer);
        if (!reason.isEmpty())
            return std::nullopt;
        return bytes;
    }
    // Vector formats do not reach this writer, because renderOneFile sends them to chartVector.
    // From this command the format is "jpg" here.
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        reason = writer.errorString();
        return std::nullopt;
    }
    return bytes;
}

// Renders one file and writes it atomically. Returns the error, nothing on success.
std::optional<JobError> renderOneFile(const ImageJob &job, const ImageSettings &settings)
{
    // loadMeasurementFile returns the reason for a failure and nothing on success, so a filled
    // optional is the error path.
    TLVFile file;
    if (const std::optional<std::string> why = loadMeasurementFile(file, toLocalPath(job.input)))
        return JobError{job.input, QString::fromLocal8Bit(*why)};
    // Each file gets its own copy of the options: drawing writes the layout caps into the theme.
    TRenderOption options = settings.options;
    if (settings.theme)
        options.themeSet = *settings.theme;
    if (settings.language)
        options.chartLanguage = *settings.language;
    // Has to follow the choice of themeSet and point into this copy. Left as copied, the pointer
    // could refer to another theme or to the options that the workers share.
    options.current = &options.theme[options.themeSet];
    TRenderSetting setting;
    setting.init();
    setting.drawType = settings.trace.value_or(viewOf(file));
    if (settings.autoscale)
        autoscaleSetting(setting, file, options.scalemargin);
    else
        autoscaleWhenOffScale(setting, file, options.scalemargin);
    if (!settings.overlays.empty())
        setting.comparison = std::make_shared<const ChartComparison>(
            makeComparison(sweepFromMeasurement(file), settings.overlays, settings.difference));

    // The renderer is given pointers to two locals. They are declared before it and so destroyed
    // after it; keep that order.
    TLVRender render(&options, &setting);
    QString reason;
    std::optional<QByteArray> bytes;
    // SVG and PDF are drawn straight into a document, without a QImage. chartVector gives no
    // reason when it fails, so one is supplied here, while encodeImage fills in its own.
    if (const auto vector = vectorFormatOf(QString::fromLatin1(settings.format))) {
        bytes = chartVector(*vector, settings.size, render, file);
        if (!bytes)
            reason = QCoreApplication::translate("lumo::cli", "cannot write the document");
    } else {
        QImage image = makeChartImage(settings.size);
        drawChart(image, render, file);
        bytes = encodeImage(image, settings.format, reason);
    }
    if (!bytes)
        return JobError{job.output, reason};
    // The whole chart is in memory by now, so a failure to draw or encode it never reaches the
    // output path. Errors from here on name the output, and loading errors name the input.
    if (std::optional<QString> why = writeWholeFile(*bytes, job.output))
        return JobError{job.output, *why};
    return std::nullopt;
}

// Counts finished jobs and keeps one status line on standard error for all workers. The mutex
// covers the count and the writing together, so messages from two threads do not mix and the
// numbers appear in order.
class Progress {
public:
    // The status line is shown only when standard error is a terminal. Redirected to a file, the
    // output holds the errors alone, without control sequences.
    Progress(CommandIo &io, int total) : m_io(io), m_total(total), m_shown(isatty(fileno(stderr)) != 0) {}

    void done(const ImageJob &job, const std::optional<JobError> &error)
    {
        QMutexLocker lock(&m_mutex);
        ++m_count;
        if (error) {
            // Goes back to the start of the line and clears it, so that the error does not run on
            // from the status text.
            if (m_shown)
                writeText(m_io.err, QStringLiteral("\r\033[K"));
            reportError(m_io, error->path, error->reason);
        }
        if (m_shown) {
            writeText(m_io.err,
                      QStringLiteral("\r\033[K[%1/%2] %3").arg(m_count).arg(m_total).arg(job.input));
            // Ends the status line after the last job. This relies on done() being called once for
            // each job, failed ones included, with the total given to the constructor.
            if (m_count == m_total)
                writeText(m_io.err, QStringLiteral("\n"));
        }
    }

private:
    QMutex m_mutex;
    CommandIo &m_io;
    int m_total;
    int m_count = 0;
    bool m_shown;
};

// As renderOneFile; a file that needs more memory than there is fails alone.
std::optional<JobError> renderOne(const ImageJob &job, const ImageSettings &settings)
{
    // An exception that leaves a std::thread's function ends the whole program, so the shortage is
    // turned into an ordinary job error here. The file and image of the job are already freed by
    // unwinding when the message is made.
    try {
        return renderOneFile(job, settings);
    } catch (const std::bad_alloc &) {
        return JobError{job.input, notEnoughMemory()};
    }
}

int renderAll(const QList<ImageJob> &jobs, const ImageSettings &settings, CommandIo &io)
{
    loadCableList(); // once, before the workers look names up
    Progress progress(io, int(jobs.size()));
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        // The atomic increment gives each index to one thread. With 3 jobs and 2 threads, the
        // threads take 0 and 1, whichever finishes first takes 2, and then 3 and 4 end the two
        // loops.
        for (int i = next++; i < jobs.size(); i = next++) {
            const std::optional<JobError> error = renderOne(jobs[i], settings);
            if (error)
                failed = true;
            progress.done(jobs[i], error);
        }
    };
    // No more threads than jobs: 8 cores and 3 files give 3. The list must not be empty, because
    // std::clamp is undefined when its upper bound is below its lower one; runImage makes sure of
    // that.
    const int threads = std::clamp(QThread::idealThreadCount(), 1, int(jobs.size()));
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread does its share of the work below. With a
    // single thread the pool stays empty.
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    // The workers use next, failed and progress by reference, so they have to end before this
    // function returns. Destroying a std::thread that was not joined would also end the program.
    for (std::thread &thread : pool)
        thread.join();
    return failed ? 1 : 0;
}

// The sweeps given with --overlay, checked against the main file's domain.
bool loadImageOverlays(ImageSettings &settings, const QString &mainPath, const QCommandLineParser &parser,
                       const CompareOptions &compare, CommandIo &io)
{
    // The main file is loaded here only to check the overlays against it; renderOneFile loads it
    // again for drawing.
    TLVFile mainFile;
    if (!loadMeasurement(mainFile, mainPath, io))
        return false;
    const std::optional<std::vector<SweepFile>> overlays =
        loadOverlays(sweepFromMeasurement(mainFile), mainPath, parser.values(compare.overlay), io);
    if (!overlays)
        return false;
    for (const SweepFile &o : *overlays)
        settings.overlays.push_back({o.sweep, overlayLabel(o.path, o.date)});
    settings.difference = parser.isSet(compare.difference);
    return true;
}

} // namespace

int runImage(const QStringList &arguments, CommandIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "lumo::cli", "Draws the chart of measurement files as PNG or JPG images or SVG or PDF documents, "
                     "as a chart window of that "
                     "size shows it. One file goes to -o OUT; with -d DIR every file goes to "
                     "DIR/<name>.<format>."));
    const OutputOptions outputs(QCoreApplication::translate("lumo::cli", "image"));
    const QCommandLineOption &output = outputs.output;
    const QCommandLineOption &directory = outputs.directory;
    const QCommandLineOption format(
        QStringLiteral("format"),
        QCoreApplication::translate(
            "lumo::cli",
            "Image format: png, jpg, or svg or pdf as vectors (default: OUT's extension, else png)."),
        QStringLiteral("png|jpg|svg|pdf"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QCoreApplication::translate("lumo::cli", "Image size (default 1347x716)."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption theme(
        QStringLiteral("theme"),
        QCoreApplication::translate("lumo::cli", "Theme: black or white (default: the configuration's)."),
        QStringLiteral("black|white"));
    const QCommandLineOption trace(
        QStringLiteral("trace"),
        QCoreApplication::translate("lumo::cli", "The trace to draw: vswr or rl (default: the file's view)."),
        QStringLiteral("vswr|rl"));
    const QCommandLineOption autoscale(
        QStringLiteral("autoscale"),
        QCoreApplication::translate("lumo::cli", "Fit the scale of both traces to their values."));
    const QCommandLineOption config(
        QStringLiteral("config"),
        QCoreApplication::translate("lumo::cli", "Options from this configuration file (default: built in)."),
        QStringLiteral("FILE"));
    const ChartLanguageOption lang(
        QCoreApplication::translate("lumo::cli", "the configuration's, Korean when it names none"));
    const CompareOptions compare(
        QCoreApplication::translate(
            "lumo::cli", "Draw another sweep of the same kind over the chart, placed by position (up to 4)."),
        QCoreApplication::translate(
            "lumo::cli",
            "With --overlay: draw the FILE minus the first overlay against a scale on the right."));
    parser.addOptions({output, directory, format, size, theme, trace, autoscale, config, lang.option,
                       compare.overlay, compare.difference});
    addSweepFilesArgument(parser);
    if (const auto done = parseArguments(parser, QStringLiteral("image"), arguments, io))
        return *done;

    const QStringList files = parser.positionalArguments();
    ImageSettings settings;
    QString problem;
    // Names are compared in lower case, so "PNG" or "White" is accepted. The value of an option
    // that was not given is empty, which is why the checks below ask isSet first.
    const QString formatName = parser.value(format).toLower();
    const QString themeName = parser.value(theme).toLower();
    const QString traceName = parser.value(trace).toLower();
    // The first problem found is kept and the later checks are skipped, so one usage error is
    // printed. Comparing the two isSet results catches both cases at once: neither -o nor -d, and
    // both.
    if (files.isEmpty())
        problem = QCoreApplication::translate("lumo::cli", "no measurement file given");
    else if (parser.isSet(output) == parser.isSet(directory))
        problem = QCoreApplication::translate("lumo::cli", "give either -o OUT or -d DIR");
    else if (parser.isSet(output) && files.size() > 1)
        problem = QCoreApplication::translate("lumo::cli", "several files need -d DIR");
    else if (parser.isSet(format) && formatName != QLatin1String("png") &&
             formatName != QLatin1String("jpg") && !vectorFormatOf(formatName))
        problem = QCoreApplication::translate("lumo::cli", "--format must be png, jpg, svg or pdf");
    else if (parser.isSet(theme) && themeName != QLatin1String("black") &&
             themeName != QLatin1String("white"))
        problem = QCoreApplication::translate("lumo::cli", "--theme must be black or white");
    else if (parser.isSet(trace) && traceName != QLatin1String("vswr") && traceName != QLatin1String("rl"))
        problem = QCoreApplication::translate("lumo::cli", "--trace must be vswr or rl");
    if (problem.isEmpty())
        problem = lang.usageProblem(parser);
    if (problem.isEmpty())
        problem = compare.usageProblem(parser, files, parser.isSet(directory));
    if (problem.isEmpty() && parser.isSet(size)) {
        if (const auto parsed = parseSize(parser.value(size)))
            settings.size = *parsed;
        else
            problem = QCoreApplication::translate("lumo::cli", "--size must be WxH, each 1 to 16384");
    }
    if (problem.isEmpty()) {
        // An explicit --format wins over the extension: -o chart.pdf --format png selects png.
        // With -d and no --format the choice is png, so only an -o path can leave the format
        // empty.
        settings.format = parser.isSet(format)   ? formatName.toLatin1()
                          : parser.isSet(output) ? formatOfPath(parser.value(output))
                                                 : QByteArray("png");
        if (settings.format.isEmpty())
            problem = QCoreApplication::translate("lumo::cli", "cannot tell the format from %1: use --format")
                          .arg(parser.value(output));
    }
    if (!problem.isEmpty())
        return reportUsageError(io, QStringLiteral("image"), problem);
    if (parser.isSet(theme))
        settings.theme = themeName == QLatin1String("white") ? rostWhite : rostBlack;
    if (parser.isSet(trace))
        settings.trace = traceName == QLatin1String("rl") ? lvrtRL : lvrtVSWR;
    settings.language = lang.language(parser);
    settings.autoscale = parser.isSet(autoscale);
    // Without --config the value is empty, which loadOptions takes as a request for the built-in
    // configuration.
    const auto options = loadOptions(parser.value(config), io);
    if (!options)
        return 1;
    settings.options = *options;
    if (parser.isSet(compare.overlay) && !loadImageOverlays(settings, files.front(), parser, compare, io))
        return 1;

    QList<ImageJob> jobs;
    int status = 0;
    // The overlays and the configuration file are listed too, so that the destinations are checked
    // against everything the command reads and not only the files it draws.
    QStringList inputs = files + parser.values(compare.overlay);
    if (parser.isSet(config))
        inputs << parser.value(config);
    OutputDestinations destinations(parser, outputs, inputs);
    // Paths are settled here, one after another, before any thread starts. A file without a usable
    // destination sets the status to 1 and is left out, while the rest are still drawn.
    for (const QString &path : files) {
        const std::optional<QString> outPath =
            destinations.pathFor(path, QString::fromLatin1(settings.format), io);
        if (!outPath) {
            status = 1;
            continue;
        }
        jobs.append({path, *outPath});
    }
    // The test for an empty list is needed when every destination was refused, since renderAll
    // expects at least one job.
    if (!jobs.isEmpty() && renderAll(jobs, settings, io) != 0)
        status = 1;
    return status;
}

} // namespace lumo::cli
