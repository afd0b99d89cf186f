/*
 * Builds one JSON object in a fixed field order, deriving S11's return loss and VSWR through
 * sweepFromTouchstone only when the values are asked for.
 */
#include "cli/TouchstoneInfoJson.h"

#include "cli/JsonWriter.h"
#include "measurement/Sweep.h"

namespace lumo::cli {

std::string touchstoneInfoJson(const std::string &fileLabel, const TouchstoneData &data, bool withValues)
{
    JsonWriter json;
    json.beginObject();
    json.field("file", std::string_view(fileLabel)).field("format", "touchstone");
    json.field("version", data.version).field("ports", data.ports).field("z0", data.z0);
    json.field("dataFormat", std::string_view(data.format));
    json.field("points", data.frequencyHz.size());
    // The data must hold at least one frequency: front() and back() are undefined on an empty
    // list.
    json.field("firstHz", data.frequencyHz.front()).field("lastHz", data.frequencyHz.back());
    if (withValues) {
        const Sweep s11 = sweepFromTouchstone(data);
        json.key("frequencyHz").array(data.frequencyHz);
        json.key("returnLoss").array(s11.returnLoss);
        json.key("vswr").array(s11.vswr);
    }
    json.endObject();
    return json.text();
}

} // namespace lumo::cli
