// Feeds arbitrary text to the Touchstone reader as a one- and a two-port file, and turns what it reads
// into a sweep and a distance-to-fault transform.
#include "measurement/DistanceToFault.h"
#include "measurement/TouchstoneReader.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    for (const int ports : {1, 2}) {
        const lumo::TouchstoneResult r = lumo::parseTouchstone(text, ports);
        if (!r) {
            if (r.error.empty())
                std::abort(); // a failure always says why
            continue;
        }
        const lumo::TouchstoneData &d = *r.data;
        if (d.s11.size() != d.frequencyHz.size() || (!d.s22.empty() && d.s22.size() != d.frequencyHz.size()))
            std::abort();
        for (std::size_t i = 1; i < d.frequencyHz.size(); ++i) {
            if (!(d.frequencyHz[i] > d.frequencyHz[i - 1]))
                std::abort();
        }
        const lumo::Sweep sweep = lumo::sweepFromTouchstone(d);
        (void)lumo::measurementFromSweep(sweep);
        if (d.frequencyHz.size() <= 4096) {
            lumo::DtfOptions options;
            options.points = 64;
            (void)lumo::distanceToFault(d.frequencyHz, d.s11, options);
        }
    }
    return 0;
}
