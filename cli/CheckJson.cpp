#include "cli/CheckJson.h"

#include "cli/JsonWriter.h"

namespace lumo::cli {
namespace {

void writePoint(JsonWriter &json, std::string_view name, const TracePoint &point)
{
    json.key(name).beginObject().field("x", point.x).field("value", point.value).endObject();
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
    return "none";
}

std::string checkJson(const std::string &fileLabel, const LimitVerdict &verdict,
                      const std::vector<Fault> &faults)
{
    JsonWriter json;
    json.beginObject();
    json.field("file", fileLabel).field("trace", traceName(verdict.trace)).field("limit", verdict.limit);
    json.field("verdict", verdictName(verdict.verdict));
    if (verdict.worst)
        writePoint(json, "worst", *verdict.worst);
    else
        json.key("worst").nullValue();
    json.field("margin", verdict.margin);
    json.key("excursions").beginArray();
    for (const Excursion &e : verdict.excursions) {
        json.beginObject().field("from", e.first.x).field("to", e.last.x);
        writePoint(json, "worst", e.worst);
        json.endObject();
    }
    json.endArray();
    json.key("faults").beginArray();
    for (const Fault &f : faults) {
        json.beginObject()
            .field("x", f.x)
            .field("returnLoss", f.returnLoss)
            .field("vswr", f.vswr)
            .field("reflection", f.reflection)
            .field("mismatchLoss", f.mismatchLoss)
            .endObject();
    }
    json.endArray();
    json.endObject();
    return json.text();
}

} // namespace lumo::cli
