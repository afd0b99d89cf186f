/*
 * Turns one loaded measurement into a single JSON object. infoJson opens the root object, and each
 * helper appends one key with its object or array to the same JsonWriter, so the order of the
 * calls is the order of the keys in the output. A helper has to close what it opens, because the
 * writer keeps a stack of open containers and the next helper writes into the innermost one.
 * Samples are written on request; the trace ranges are written either way.
 */
#include "cli/InfoJson.h"

#include "cli/JsonWriter.h"

namespace lumo::cli {
namespace {

void writeHeader(JsonWriter &json, const TLVFileHeader &h)
{
    json.key("header").beginObject();
    json.field("len", h.len).field("latitude", h.latitude).field("logitude", h.logitude);
    json.field("modeType", h.modeType);
    json.endObject();
}

void writeDataHeader(JsonWriter &json, const TLVDataHeader &h)
{
    json.key("dataHeader").beginObject();
    // field() picks the JSON form from the member's C++ type: numbers stay numbers, with integers
    // widened to 64 bits, and text is quoted. Changing a member's type can therefore change the
    // output format.
    json.field("dtfType", h.dtfType)
        .field("centerFreq", h.centerFreq)
        .field("span", h.span)
        .field("cable", h.cable)
        .field("relativeVelocity", h.relativeVelocity)
        .field("cableLoss", h.cableLoss)
        .field("txPower", h.txPower)
        .field("distance", h.distance)
        .field("userDistance", h.userDistance)
        .field("point", h.point)
        .field("filterType", h.filterType)
        .field("resolutionFreq", h.resolutionFreq)
        .field("resolutionDistance", h.resolutionDistance)
        .field("dataCount", h.dataCount);
    json.endObject();
}

void writeHeader2(JsonWriter &json, const TLVFileHeader2 &h)
{
    json.key("header2").beginObject();
    json.field("xMin", h.xMin)
        .field("xMax", h.xMax)
        .field("centerFreqinHz", h.centerFreqinHz)
        .field("spaninHz", h.spaninHz)
        .field("relativeVelocity", h.relativeVelocity)
        .field("cableLoss", h.cableLoss)
        .field("distance", h.distance)
        .field("resolutionFreqinHz", h.resolutionFreqinHz)
        .field("resolutionDistanceinM", h.resolutionDistanceinM)
        .field("model", h.model)
        .field("ssid", h.ssid)
        .field("swVersion", h.swVersion)
        .field("datetime", h.datetime)
        .field("title", h.title)
        .field("subTitle", h.subTitle);
    json.endObject();
}

void writeRange(JsonWriter &json, const char *name, const TLVFileData &trace)
{
    json.key(name).beginObject().field("min", trace.min).field("max", trace.max).endObject();
}

void writeMarkers(JsonWriter &json, const TLVDataMarker2Array &markers)
{
    json.key("markers").beginArray();
    // Slots not in use are skipped, so a position in the array is not a slot number: with slots 0
    // and 2 in use, the second element comes from slot 2.
    for (const TLVDataMarker2 &slot : markers) {
        if (!slot.use)
            continue;
        json.beginObject()
            .field("markerIndex", slot.data.markerIndex)
            .field("markerType", slot.data.markerType)
            .field("domainX", slot.data.domainX)
            .field("domainY", slot.data.domainY)
            .field("reference", slot.data.reference)
            .field("origY", slot.origY)
            .endObject();
    }
    json.endArray();
}

} // namespace

std::string infoJson(const std::string &fileLabel, const TLVFile &file, const std::string &cable,
                     bool withValues)
{
    JsonWriter json;
    json.beginObject();
    json.field("file", fileLabel);
    writeHeader(json, file.header);
    writeDataHeader(json, file.dataHeader);
    writeHeader2(json, file.header2);
    json.field("cable", cable);
    json.key("dataTrail")
        .beginObject()
        .field("limit", file.dataTrail.limit)
        .field("markerCount", file.dataTrail.markerCount)
        .endObject();
    writeRange(json, "vswr", file.vswr);
    writeRange(json, "dtf_rl", file.dtf_rl);
    writeMarkers(json, file.markers);
    // The samples sit in an object of their own because "vswr" and "dtf_rl" are already keys of
    // the root object, where they hold the ranges.
    if (withValues) {
        json.key("values").beginObject();
        // Float samples are widened to double before they are printed, so 0.1f appears as
        // 0.10000000149011612.
        json.key("data").array(std::span<const float>(file.data));
        json.key("vswr").array(std::span<const double>(file.vswr.values));
        json.key("dtf_rl").array(std::span<const double>(file.dtf_rl.values));
        json.endObject();
    }
    json.endObject();
    return json.text();
}

} // namespace lumo::cli
