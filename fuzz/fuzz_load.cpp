// Feeds arbitrary bytes to TLVFile::loadFromStream; a loaded measurement is saved and loaded again, which
// must succeed and write the same bytes again.
#include "measurement/TLVFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TLVFile file;
    if (!file.loadFromStream(std::span(data, size)))
        return 0;
    for (int i = 1; i <= 15; ++i)
        file.chkMarker(i);
    (void)roundTo2(file.vswr.max);
    std::vector<std::uint8_t> saved;
    file.saveToStream(saved);
    TLVFile again;
    if (!again.loadFromStream(saved))
        std::abort();
    // Saving the reloaded measurement writes the same bytes again, apart from title and subtitle, whose
    // trimming may shorten a text that was cut at the end of its field.
    std::vector<std::uint8_t> savedAgain;
    again.saveToStream(savedAgain);
    if (savedAgain.size() != saved.size())
        std::abort();
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const bool inTitles = i >= 228 && i < 356;
        if (!inTitles && saved[i] != savedAgain[i])
            std::abort();
    }
    (void)lumo::csvText(file.vswr, file.dataHeader.dataCount, ',');
    return 0;
}
