/*
 * Turns measurements into map points and writes them as GeoJSON or KML. siteOf checks the position
 * first, then judges the file and copies its texts into a Site, which no longer depends on the
 * file. geoJson and kml take the same list and keep its order. Both put longitude before latitude
 * and print numbers in the same form, so a site has the same digits in either format.
 */
#include "cli/SiteMap.h"

#include "cli/CheckJson.h"
#include "cli/JsonWriter.h"
#include "measurement/LimitVerdict.h"
#include "measurement/TLVFile.h"
#include "measurement/Utf8Text.h"

#include <QXmlStreamWriter>

#include <charconv>
#include <cmath>
#include <string>

namespace lumo::cli {
namespace {

// Prints the float with the fewest digits that identify it and reads that text back as a double. A
// plain cast would drag along the float's rounding: 0.1f would come out as 0.10000000149011612
// instead of 0.1. The value must be finite, which usablePosition checks first.
double shortestDouble(float value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::stod(std::string(text, end));
}

// The text with the characters XML cannot hold (controls, in a title or a file name) replaced by U+FFFD;
// the writer would leave them out without a word.
QString xmlText(const QString &text)
{
    return QString::fromStdString(xmlSafeUtf8(text.toStdString()));
}

// Only the value goes through xmlText, so the name has to be text that XML can hold; the callers
// pass literals.
void writeProperty(QXmlStreamWriter &xml, const QString &name, const QString &value)
{
    xml.writeStartElement(QStringLiteral("Data"));
    xml.writeAttribute(QStringLiteral("name"), name);
    xml.writeTextElement(QStringLiteral("value"), xmlText(value));
    xml.writeEndElement();
}

} // namespace

std::optional<Position> usablePosition(float latitude, float longitude)
{
    // NaN fails every comparison, so the range tests alone would let it through. The limits
    // themselves are allowed, and a single zero is too: latitude 0 with longitude 10 is a place on
    // the equator.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90 ||
        std::abs(longitude) > 180 || (latitude == 0 && longitude == 0))
        return std::nullopt;
    return Position{shortestDouble(latitude), shortestDouble(longitude)};
}

std::optional<Site> siteOf(const QString &fileLabel, const TLVFile &file)
{
    const std::optional<Position> at = usablePosition(file.header.latitude, file.header.logitude);
    if (!at)
        return std::nullopt;
    const LimitVerdict verdict = judge(file);
    Site site;
    site.file = fileLabel;
    site.title = QString::fromStdString(file.header2.title);
    site.subTitle = QString::fromStdString(file.header2.subTitle);
    site.date = QString::fromStdString(file.header2.datetime);
    site.serial = QString::fromStdString(file.header2.ssid);
    site.model = QString::fromStdString(file.header2.model);
    site.verdict = QString::fromLatin1(verdictName(verdict.verdict));
    // Without a worst value the field stays empty; geoJson then writes null and kml an empty
    // value, so the entry is present in both.
    if (verdict.worst)
        site.worst = verdict.worst->value;
    site.latitude = at->latitude;
    site.longitude = at->longitude;
    return site;
}

QByteArray geoJson(const std::vector<Site> &sites)
{
    JsonWriter json;
    // Leaves the root object and the features array open; the two calls after the loop close them
    // in reverse order.
    json.beginObject().field("type", "FeatureCollection").key("features").beginArray();
    for (const Site &s : sites) {
        json.beginObject().field("type", "Feature");
        json.key("geometry").beginObject().field("type", "Point").key("coordinates").beginArray();
        // Closes the coordinates and the geometry, so that "properties" becomes its sibling within
        // the feature.
        json.value(s.longitude).value(s.latitude).endArray().endObject();
        json.key("properties").beginObject();
        json.field("file", s.file.toStdString())
            .field("title", s.title.toStdString())
            .field("subtitle", s.subTitle.toStdString())
            .field("date", s.date.toStdString())
            .field("serial", s.serial.toStdString())
            .field("model", s.model.toStdString())
            .field("verdict", s.verdict.toStdString());
        json.key("worst");
        if (s.worst)
            json.value(*s.worst);
        else
            json.nullValue();
        // Closes the properties, then the feature.
        json.endObject().endObject();
    }
    json.endArray().endObject();
    return QByteArray::fromStdString(json.text() + '\n');
}

QByteArray kml(const std::vector<Site> &sites)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // No element is open yet, so the writer attaches this declaration to the next one, the kml
    // element.
    xml.writeDefaultNamespace(QStringLiteral("http://www.opengis.net/kml/2.2"));
    xml.writeStartElement(QStringLiteral("kml"));
    xml.writeStartElement(QStringLiteral("Document"));
    for (const Site &s : sites) {
        xml.writeStartElement(QStringLiteral("Placemark"));
        // The label of the point is the title, or the file's label when the title is empty.
        xml.writeTextElement(QStringLiteral("name"), xmlText(s.title.isEmpty() ? s.file : s.title));
        xml.writeStartElement(QStringLiteral("ExtendedData"));
        writeProperty(xml, QStringLiteral("file"), s.file);
        writeProperty(xml, QStringLiteral("title"), s.title);
        writeProperty(xml, QStringLiteral("subtitle"), s.subTitle);
        writeProperty(xml, QStringLiteral("date"), s.date);
        writeProperty(xml, QStringLiteral("serial"), s.serial);
        writeProperty(xml, QStringLiteral("model"), s.model);
        writeProperty(xml, QStringLiteral("verdict"), s.verdict);
        writeProperty(xml, QStringLiteral("worst"),
                      s.worst ? QString::fromStdString(JsonWriter::formatNumber(*s.worst)) : QString());
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("Point"));
        // KML separates the parts of one position with a comma and whole positions with spaces, so
        // there is no space here: longitude 127.1 and latitude 37.5 give "127.1,37.5".
        xml.writeTextElement(
            QStringLiteral("coordinates"),
            QStringLiteral("%1,%2").arg(QString::fromStdString(JsonWriter::formatNumber(s.longitude)),
                                        QString::fromStdString(JsonWriter::formatNumber(s.latitude))));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    // Also closes the Document and kml elements, which are still open here.
    xml.writeEndDocument();
    return out;
}

} // namespace lumo::cli
