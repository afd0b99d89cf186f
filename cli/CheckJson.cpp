/*
 * Turns a finished verdict and its fault list into one JSON text, without judging anything itself.
 * checkJson feeds a single JsonWriter from top to bottom, so the order of the calls is the order
 * of the keys in the line. The writing helpers take that same writer by reference and leave it
 * ready for the next key.
 */
#include "cli/CheckJson.h"

#include "cli/JsonWriter.h"

#include <cmath>

namespace lumo::cli {
namespace {

// A number, or "inf" / "-inf" for an infinite one (the VSWR of a total reflection and its margin), which
// JSON has no number for; not a number is null.
void writeNumber(JsonWriter &json, std::string_view name, double value)
{
    json.key(name);
    if (std::isinf(value))
        json.value(std::string_view(value > 0 ? "inf" : "-inf"));
    else
        json.value(value);
}

void writePoint(JsonWriter &json, std::string_view name, const TracePoint &point)
{
    // The key belongs to the object the caller has open. The nested object opened here must also
    // be closed here, or the caller's next keys would land inside the point.
    json.key(name).beginObject().field("x", point.x);
    writeNumber(json, "value", point.value);
    json.endObject();
}

} // namespace

const char *traceName(JudgedTrace trace)
{
    return trace == JudgedTrace::ReturnLoss ? "rl" : "vswr";
}

const char *verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Pass:
        return "pass";
    case Verdict::Fail:
        return "fail";
    case Verdict::None:
        break;
    }
    // Verdict::None arrives here through its break, as would a value outside the enumerators.
    return "none";
}

std::string checkJson(const std::string &fileLabel, const LimitVerdict &verdict,
                      const std::vector<Fault> &faults)
{
    JsonWriter json;
    json.beginObject();
    json.field("file", fileLabel).field("trace", traceName(verdict.trace));
    json.field("quantity", quantityName(verdict.trace)).field("unit", quantityUnit(verdict.trace));
    json.field("limit", verdict.limit);
    json.field("verdict", verdictName(verdict.verdict));
    json.key("reason");
    if (verdict.reason == NoVerdictReason::None)
        json.nullValue();
    else
        json.value(std::string_view(noVerdictText(verdict)));
    // The key is written either way, so a reader finds "worst" as null rather than missing.
    if (verdict.worst)
        writePoint(json, "worst", *verdict.worst);
    else
        json.key("worst").nullValue();
    writeNumber(json, "margin", verdict.margin);
    json.key("excursions").beginArray();
    // An excursion is given by the positions of its first and last points and its own worst point;
    // without excursions the array is written empty.
    for (const Excursion &e : verdict.excursions) {
        json.beginObject().field("from", e.first.x).field("to", e.last.x);
        writePoint(json, "worst", e.worst);
        json.endObject();
    }
    json.endArray();
    json.key("faults").beginArray();
    for (const Fault &f : faults) {
        json.beginObject().field("x", f.x);
        writeNumber(json, "returnLoss", f.returnLoss);
        writeNumber(json, "vswr", f.vswr);
        json.field("reflection", f.reflection).field("mismatchLoss", f.mismatchLoss).endObject();
    }
    json.endArray();
    json.endObject();
    return json.text();
}

} // namespace lumo::cli
