// A control character in a title, a header field or a file name keeps every document lumo-cli writes
// well-formed: XML (SVG, KML) gets U+FFFD in its place, JSON an escape, and CSV keeps its columns.
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "measurement/TLVFile.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const QString controlTitle = QStringLiteral("Mast\x01 A\x1fB");

// A copy of a sample with control characters in its title, subtitle and serial number, and a position.
QString savedWithControls(const QTemporaryDir &dir, const QString &name)
{
    TLVFile file;
    // The ASSERT macros return without a value and so cannot be used in a function that returns a
    // QString. After a failed load or save the caller still gets the path, and the test is already
    // marked as failed.
    EXPECT_TRUE(file.loadFromFile(
        QFile::encodeName(lumo::test::sourcePath(QStringLiteral("samples/feeder-dtf.dat"))).toStdString()));
    file.header2.title = controlTitle.toStdString();
    file.header2.subTitle = "sub\x02title";
    // The position gives runSites a place to write; the GeoJSON test below reads it back as the
    // first feature.
    file.header.latitude = 47.5f;
    file.header.logitude = 8.25f;
    const QString path = dir.filePath(name);
    EXPECT_TRUE(file.saveToFile(QFile::encodeName(path).toStdString()));
    return path;
}

// The text of every element, or the parser's error.
QString xmlText(const QByteArray &bytes, QString &error)
{
    // The reader stops at the first error, since atEnd() is then true as well. A malformed
    // document therefore ends the loop with the text read so far, and error tells the two endings
    // apart. Attribute values are not part of the collected text.
    QXmlStreamReader xml(bytes);
    QString text;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::Characters)
            text += xml.text();
    }
    error = xml.hasError() ? xml.errorString() : QString();
    return text;
}

// A file that cannot be opened gives an empty array. That is neither well-formed XML nor valid
// JSON, so a document that was never written fails in the parser checks of the callers.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ControlCharacterOutput, XmlDocumentsStayWellFormedWithAReplacementCharacter)
{
    QTemporaryDir dir;
    // The file names carry control characters too, so a document that shows the name of its source
    // is tested along with the title and subtitle.
    const QString main = savedWithControls(dir, QStringLiteral("mast\x01.dat"));
    const QString overlay = savedWithControls(dir, QStringLiteral("revisit\x03.dat"));
    // The output path is repeated beside the arguments so that the loop can read the document back
    // without searching them for -o.
    const struct {
        const char *what;
        lumo::cli::CommandFunction command;
        QStringList arguments;
        QString output;
    } cases[] = {
        {"svg chart",
         lumo::cli::runImage,
         {main, QStringLiteral("-o"), dir.filePath("chart.svg")},
         dir.filePath("chart.svg")},
        {"svg chart with an overlay",
         lumo::cli::runImage,
         {main, QStringLiteral("--overlay"), overlay, QStringLiteral("-o"), dir.filePath("compared.svg")},
         dir.filePath("compared.svg")},
        {"kml",
         lumo::cli::runSites,
         {main, QStringLiteral("-o"), dir.filePath("sites.kml")},
         dir.filePath("sites.kml")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const lumo::test::CommandRun run = lumo::test::runCommand(c.command, c.arguments);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        QString error;
        const QString text = xmlText(fileBytes(c.output), error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        // Dropping the character would also leave the XML well-formed, so the replacement itself
        // is looked for: the title's "Mast", U+0001, " A" has to come back as "Mast", U+FFFD, "
        // A".
        EXPECT_TRUE(text.contains(QStringLiteral("Mast\uFFFD A"))) << text.toStdString();
    }
}

TEST(ControlCharacterOutput, JsonEscapesThemAndCsvKeepsItsColumns)
{
    QTemporaryDir dir;
    const QString main = savedWithControls(dir, QStringLiteral("mast\x01.dat"));
    const QString overlay = savedWithControls(dir, QStringLiteral("revisit\x03.dat"));

    const QString geoJson = dir.filePath(QStringLiteral("sites.geojson"));
    ASSERT_EQ(lumo::test::runCommand(lumo::cli::runSites, {main, QStringLiteral("-o"), geoJson}).status, 0);
    QJsonParseError parsed{};
    const QJsonDocument sites = QJsonDocument::fromJson(fileBytes(geoJson), &parsed);
    ASSERT_EQ(parsed.error, QJsonParseError::NoError) << parsed.errorString().toStdString();
    const QJsonObject properties =
        sites.object().value("features").toArray().at(0).toObject().value("properties").toObject();
    // Unlike XML, JSON can express these characters, so the parsed strings have to equal the
    // originals with nothing replaced.
    EXPECT_EQ(properties.value("title").toString(), controlTitle);
    EXPECT_EQ(properties.value("subtitle").toString(), QStringLiteral("sub\x02title"));

    // Both commands write one JSON object per line, so each line is parsed as a document of its
    // own.
    for (const lumo::cli::CommandFunction command : {lumo::cli::runInfo, lumo::cli::runCheck}) {
        const lumo::test::CommandRun run = lumo::test::runCommand(command, {main});
        for (const QByteArray &line : run.out.split('\n')) {
            // The piece after the last line break is empty and is not a document.
            if (line.isEmpty())
                continue;
            const QJsonDocument json = QJsonDocument::fromJson(line, &parsed);
            EXPECT_EQ(parsed.error, QJsonParseError::NoError) << line.toStdString();
            EXPECT_TRUE(json.isObject()) << line.toStdString();
        }
        // This looks for the six characters of the escape, not for the control character. It also
        // catches a command that wrote nothing, for which the loop above would have had no line to
        // check.
        EXPECT_TRUE(run.out.contains("\\u0001")) << run.out.toStdString();
    }

    const lumo::test::CommandRun csv =
        lumo::test::runCommand(lumo::cli::runCsv, {main, QStringLiteral("--overlay"), overlay});
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    const QList<QByteArray> lines = csv.out.split('\n');
    // A heading, at least one row and the empty rest after the last line break make more than two
    // pieces, so lines[1] is a data row.
    ASSERT_GT(lines.size(), 2);
    // The heading names both files, each one cell.
    EXPECT_EQ(lines[0].count(','), lines[1].count(',')) << lines[0].toStdString();
    EXPECT_FALSE(lines[0].contains('\x01')) << lines[0].toStdString();
    // EF BF BD is U+FFFD in UTF-8: in the CSV heading the character is replaced, as in XML, and
    // not escaped as in JSON.
    EXPECT_TRUE(lines[0].contains("mast\xEF\xBF\xBD.dat")) << lines[0].toStdString();
}
