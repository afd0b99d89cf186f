// lumo-cli image as vectors: an SVG that parses as XML with the trace as one long line, a PDF page of the
// image's size whose text stays text, and the sites and report commands' files as a reader takes them.
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Runs one command in-process through the shared helper and hands back its exit status. The
// captured output is copied only when the caller passes a pointer, and the error text is dropped
// here. A test that checks an error message calls lumo::test::runCommand itself, as the last
// report test does.
int runCommand(lumo::cli::CommandFunction command, const QStringList &arguments, QByteArray *output = nullptr)
{
    const lumo::test::CommandRun r = lumo::test::runCommand(command, arguments);
    if (output)
        *output = r.out;
    return r.status;
}

// Runs an external program and returns what it wrote to standard output, read as UTF-8. It blocks
// for up to 60 seconds and doesn't look at the exit code: a tool that can't be started yields an
// empty string, so a check that some text is present then fails.
QString toolOutput(const QString &tool, const QStringList &arguments)
{
    QProcess p;
    p.start(tool, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Both paths are built during static initialisation, before a test body runs, so sourcePath can't
// rely on anything a test sets up.
const QString dtf = lumo::test::sourcePath(QStringLiteral("samples/feeder-dtf.dat"));
const QString vswr = lumo::test::sourcePath(QStringLiteral("samples/antenna-vswr.dat"));

} // namespace

TEST(VectorImage, SvgParsesAndHoldsTheTraceAsALine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.svg"));
    ASSERT_EQ(runCommand(lumo::cli::runImage, {dtf, QStringLiteral("-o"), path}), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Largest number of points found in one element, whichever way the writer stores a line: as a
    // polyline's point list or as a path's line-to commands.
    int longest = 0;
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // Points are separated by spaces with a comma inside each pair, so "0,0 5,3 9,1" splits
        // into three points.
        if (xml.name() == QLatin1String("polyline"))
            longest = std::max<int>(
                longest, int(a.value("points").split(QLatin1Char(' '), Qt::SkipEmptyParts).size()));
        // Each absolute line-to is one segment; the starting move-to isn't counted, so a path of
        // 1001 points counts 1000.
        if (xml.name() == QLatin1String("path"))
            longest = std::max<int>(longest, int(a.value("d").count(QLatin1Char('L'))));
        // This has to come last in the loop, because readElementText moves the reader on to the
        // end tag. It also raises a reader error if the text element has child elements, which the
        // check after the loop reports.
        if (xml.name() == QLatin1String("text"))
            texts << xml.readElementText();
    }
    // atEnd is also true after a parse error, so the loop may have stopped early; what was
    // collected counts only once this has passed.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(longest, 500); // the trace of 1001 samples over the plot's columns, not a handful of grid lines
    // The list's contains compares whole strings, so one text element must hold exactly this
    // label, not a part of it.
    EXPECT_TRUE(texts.contains(QStringLiteral("Limit: -20.00"))) << texts.join('|').toStdString();
}

// The information panel's captions follow --lang, else the configuration's chart language, else Korean; the
// SVG keeps them as text.
TEST(VectorImage, SvgCaptionsFollowTheChartLanguage)
{
    QTemporaryDir dir;
    const QString english = dir.filePath(QStringLiteral("english.ini"));
    {
        // The inner block closes the file on leaving, which writes it out before the first command
        // reads it as its configuration.
        QFile file(english);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Config]\nchartLanguage=en\n");
    }
    const QString config = QStringLiteral("--config");
    const QString lang = QStringLiteral("--lang");
    struct Case {
        QStringList args;
        bool english;
    };
    // From top to bottom: the default, --lang alone, its value in capitals, the configuration
    // alone, and --lang winning over a configuration that says otherwise.
    const Case cases[] = {
        {{}, false},
        {{lang, QStringLiteral("en")}, true},
        {{lang, QStringLiteral("KO")}, false},
        {{config, english}, true},
        {{config, english, lang, QStringLiteral("ko")}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        // Every case writes to the same path, so each run has to replace the chart of the case
        // before.
        const QString path = dir.filePath(QStringLiteral("chart.svg"));
        ASSERT_EQ(runCommand(lumo::cli::runImage, QStringList{dtf, QStringLiteral("-o"), path} + c.args), 0);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList texts;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
                texts << xml.readElementText();
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        const QString time = c.english ? QStringLiteral("Date/Time") : QString::fromUtf8("측정 시간");
        const QString cable = c.english ? QStringLiteral("Cable model") : QString::fromUtf8("케이블 모델");
        EXPECT_TRUE(texts.contains(time) && texts.contains(cable)) << texts.join('|').toStdString();
        // Together with the check above, this makes the languages exclude each other: an English
        // chart that still carries the Korean caption fails.
        EXPECT_EQ(texts.contains(QString::fromUtf8("측정 시간")), !c.english);
        EXPECT_TRUE(texts.contains(QStringLiteral("Limit: -20.00"))); // the chart's other texts stay
    }
}

TEST(VectorImage, PdfPageHasTheImageSizeAndKeepsItsText)
{
    QTemporaryDir dir;
    // The extension names no image format, so the PDF has to come from --format.
    const QString path = dir.filePath(QStringLiteral("chart.out"));
    ASSERT_EQ(runCommand(lumo::cli::runImage,
                         {vswr, QStringLiteral("-o"), path, QStringLiteral("--format"), QStringLiteral("pdf"),
                          QStringLiteral("--size"), QStringLiteral("960x480")}),
              0);
    // Pixels count as 1/96 inch and points as 1/72, a factor of 0.75: 960 x 480 pixels become 720
    // x 360 points.
    EXPECT_TRUE(toolOutput(QStringLiteral("pdfinfo"), {path}).contains(QStringLiteral("720 x 360 pts")));
    // The "-" sends the extracted text to standard output. Finding the word there shows that the
    // page holds characters rather than outlines or a bitmap.
    EXPECT_TRUE(toolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                    .contains(QStringLiteral("VSWR")));
    // A format the command doesn't know ends with status 2, the same status as a missing -o or a
    // bad --lang below.
    EXPECT_EQ(runCommand(lumo::cli::runImage, {vswr, QStringLiteral("-o"), path, QStringLiteral("--format"),
                                               QStringLiteral("eps")}),
              2);
}

TEST(VectorImage, ReportOfTwoFilesHasACoverAndAPageEach)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_EQ(runCommand(lumo::cli::runReport,
                         {dtf, vswr, QStringLiteral("-o"), path, QStringLiteral("--title"),
                          QStringLiteral("Site 17"), QStringLiteral("--threshold"), QStringLiteral("-10")}),
              0);
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // one; skipping empty parts drops it.
    const QStringList pages =
        toolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).split('\f', Qt::SkipEmptyParts);
    // One cover and two file pages. The indexing below needs all three, hence the assertion that
    // stops the test.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Site 17")));
    // Pages follow the order of the arguments, and the single threshold of -10 is judged per file:
    // the first passes, the second fails.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("feeder-dtf.dat")) &&
                pages[1].contains(QStringLiteral("PASS")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("antenna-vswr.dat")) &&
                pages[2].contains(QStringLiteral("FAIL")));
    EXPECT_EQ(runCommand(lumo::cli::runReport, {dtf}), 2); // no -o
}

TEST(VectorImage, ReportChartsFollowTheChartLanguage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const QString lang = QStringLiteral("--lang");
    for (const char *code : {"ko", "en"}) {
        SCOPED_TRACE(code);
        ASSERT_EQ(runCommand(lumo::cli::runReport,
                             {dtf, QStringLiteral("-o"), path, lang, QString::fromLatin1(code)}),
                  0);
        const QString text = toolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        // Compared as a QByteArray because code is a plain pointer, and == on that would compare
        // addresses instead of letters.
        const bool english = QByteArray(code) == "en";
        // Each caption is checked in both runs: present in its own language and absent in the
        // other.
        EXPECT_EQ(text.contains(QStringLiteral("GPS position")), english) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Cable model")), english) << text.toStdString();
        EXPECT_EQ(text.contains(QString::fromUtf8("GPS 좌표")), !english) << text.toStdString();
    }
    // Calls the shared helper directly, since the message is in err, which the local wrapper
    // doesn't return.
    const lumo::test::CommandRun bad = lumo::test::runCommand(
        lumo::cli::runReport, {dtf, QStringLiteral("-o"), path, lang, QStringLiteral("de")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(QString::fromUtf8(bad.err).contains(QStringLiteral("--lang must be ko or en")));
}
