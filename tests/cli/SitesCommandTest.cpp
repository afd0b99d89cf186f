// lumo-cli sites in process: GeoJSON with longitude first and the properties of each file, KML 2.2 points,
// and files without a usable position left out with a line on standard error.
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "cli/SiteMap.h"
#include "measurement/TLVFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <sys/resource.h>

namespace {

// saveAt() writes measurement files with a chosen position into a temporary folder, and sites()
// runs the command on them inside this process. The tests then read the map back with Qt's JSON
// and XML parsers, so they depend on its content and not on its layout. The status tells three
// outcomes apart: 0 even when files without a position are left out, 1 when a file cannot be read
// or the map cannot be written, and 2 for a wrong command line.
struct Outcome {
    int status;
    QString err;
};

Outcome sites(const QStringList &arguments)
{
    const lumo::test::CommandRun r = lumo::test::runCommand(lumo::cli::runSites, arguments);
    return {r.status, QString::fromUtf8(r.err)};
}

QString saveAt(const QTemporaryDir &dir, const QString &name, float latitude, float longitude)
{
    TLVFile file;
    // The zeros with this first byte serve as a blank that the loader accepts; the fields the
    // tests depend on are set afterwards. EXPECT is used because ASSERT cannot stand in a function
    // that returns a value.
    std::vector<std::uint8_t> bytes(442, 0);
    bytes[0] = 44;
    EXPECT_TRUE(file.loadFromStream(bytes));
    file.header.latitude = latitude;
    file.header.logitude = longitude;
    file.header.modeType = 0;
    file.header2.title = "Mast " + name.toStdString();
    file.dataHeader.userDistance = 100;
    file.dataHeader.dataCount = 3;
    // The highest of the three, -12, lies above the limit of -15, so such a file gets the verdict
    // "fail" with a worst value of 12.
    file.data = {-40, -12, -30};
    file.dataTrail.limit = -15;
    const QString path = dir.filePath(name);
    file.saveToFile(QFile::encodeName(path).toStdString());
    return path;
}

} // namespace

TEST(SitesCommand, GeoJsonPutsLongitudeFirstAndLeavesOutFilesWithoutAFix)
{
    QTemporaryDir dir;
    const QString seoul = saveAt(dir, "seoul.dat", 37.566502f, 126.977997f);
    // Latitude and longitude both zero count as no fix, while 91 in the next file is a latitude
    // that does not exist.
    const QString nofix = saveAt(dir, "nofix.dat", 0, 0);
    const QString wild = saveAt(dir, "wild.dat", 91, 10);
    const QString path = dir.filePath("sites.geojson");
    const Outcome r = sites({seoul, nofix, wild, "-o", path});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.contains("nofix.dat")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("wild.dat"));

    QJsonParseError error{};
    const QJsonObject root = QJsonDocument::fromJson(lumo::test::fileContents(path), &error).object();
    // A text that fails to parse gives an empty object, so this comes before any field is read.
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(root["type"].toString(), "FeatureCollection");
    const QJsonArray features = root["features"].toArray();
    ASSERT_EQ(features.size(), 1);
    const QJsonObject feature = features[0].toObject();
    EXPECT_EQ(feature["geometry"]["type"].toString(), "Point");
    const QJsonArray coordinates = feature["geometry"]["coordinates"].toArray();
    ASSERT_EQ(coordinates.size(), 2);
    // Longitude, then latitude, each the shortest number that reads back to the stored single.
    EXPECT_EQ(static_cast<float>(coordinates[0].toDouble()), 126.977997f);
    // JSON numbers are read as doubles, and the short decimal differs from the widened single in
    // its last digits. Only after the cast back to float are the two equal.
    EXPECT_EQ(static_cast<float>(coordinates[1].toDouble()), 37.566502f);
    const QJsonObject p = feature["properties"].toObject();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical whatever the order
    // in the file.
    EXPECT_EQ(p.keys(),
              (QStringList{"date", "file", "model", "serial", "subtitle", "title", "verdict", "worst"}));
    EXPECT_EQ(p["file"].toString(), seoul);
    EXPECT_EQ(p["title"].toString(), "Mast seoul.dat");
    EXPECT_EQ(p["verdict"].toString(), "fail");
    EXPECT_EQ(p["worst"].toDouble(), 12); // return loss, as check reports it
}

TEST(SitesCommand, KmlHasOnePlacemarkPerSiteWithLongitudeFirst)
{
    QTemporaryDir dir;
    const QString a = saveAt(dir, "a.dat", -33.8688f, 151.2093f);
    const QString b = saveAt(dir, "b.dat", 51.5f, -0.125f);
    const QString path = dir.filePath("sites.kml");
    ASSERT_EQ(sites({a, b, "-o", path}).status, 0);
    QXmlStreamReader xml(lumo::test::fileContents(path));
    QStringList coordinates;
    QString ns;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // name() leaves out a prefix, so the namespace is collected here and compared separately.
        if (xml.name() == QLatin1String("kml"))
            ns = xml.namespaceUri().toString();
        if (xml.name() == QLatin1String("coordinates"))
            coordinates << xml.readElementText();
    }
    // The loop also ends on malformed XML, since atEnd() is true after an error; without this
    // check a broken map could pass as a short one.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(ns, "http://www.opengis.net/kml/2.2");
    // The sites come in the order of the arguments. The singles are written in short form:
    // -33.8688, not the longer digits of the value widened to double.
    EXPECT_EQ(coordinates, (QStringList{"151.2093,-33.8688", "-0.125,51.5"}));
}

TEST(SitesCommand, PositionsOutOfRangeOrWithoutAFixAreNotUsable)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<float, float> unusable[] = {{0, 0},       {90.5f, 0}, {-91, 1},
                                                {10, 180.5f}, {nan, 1},   {1, -181}};
    for (const auto &[lat, lon] : unusable)
        EXPECT_FALSE(lumo::cli::usablePosition(lat, lon)) << lat << ", " << lon;
    // One zero is no missing fix: this point lies on the equator. The next line shows that the
    // limits of 90 and 180 degrees themselves are still allowed.
    EXPECT_TRUE(lumo::cli::usablePosition(0, 10));
    EXPECT_TRUE(lumo::cli::usablePosition(-90, 180));
}

TEST(SitesCommand, UsageErrors)
{
    QTemporaryDir dir;
    const QString a = saveAt(dir, "a.dat", 10, 10);
    EXPECT_EQ(sites({a}).status, 2);
    // The extension chooses the kind of map, so an unknown one is an error of usage and no file is
    // made.
    EXPECT_EQ(sites({a, "-o", dir.filePath("map.txt")}).status, 2);
    EXPECT_FALSE(QFile::exists(dir.filePath("map.txt")));
    // The missing file comes first, yet the map is still written with the remaining site; only the
    // status tells of the loss.
    EXPECT_EQ(sites({dir.filePath("missing.dat"), a, "-o", dir.filePath("m.kml")}).status, 1);
    EXPECT_TRUE(QFile::exists(dir.filePath("m.kml")));
}

TEST(SitesCommand, AMapCutShortByAFullDiskFailsAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    QStringList arguments;
    // The map must outgrow the limit of 4096 bytes set below. With 60 sites, 69 bytes for each are
    // enough, and the eight property names with their quotes and colons already take nearly that.
    // The measurements are saved before the limit applies.
    for (int i = 0; i < 60; ++i)
        arguments << saveAt(dir, QStringLiteral("mast%1.dat").arg(i), 37.5f + 0.001f * i, 127.0f);
    const QString path = dir.filePath("sites.geojson");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old map");
    }
    arguments << "-o" << path;
    // A file size limit cuts the write short, as a full disk does.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Without this the signal for an oversized file would end the test program before the command
    // could report the error.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const Outcome r = sites(arguments);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("lumo-cli: " + path + ": File too large")) << r.err.toStdString();
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old map");
    // Any hidden file counts here, whatever its name; the entries "." and ".." are folders and so
    // are not listed.
    EXPECT_EQ(QDir(dir.path()).entryList({".*"}, QDir::Files | QDir::Hidden).size(), 0);
}
