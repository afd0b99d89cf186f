// Feeds arbitrary text to the hexadecimal import and parses the bytes as a measurement.
#include "measurement/HexText.h"
#include "measurement/TLVFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes = lumo::hexTextToBytes(std::span(data, size));
    if (bytes.size() != size / 2)
        std::abort();
    TLVFile file;
    if (file.loadFromStream(bytes)) {
        std::vector<std::uint8_t> saved;
        file.saveToStream(saved);
        if (saved.size() < TLVFile::headersSize)
            std::abort();
    }
    return 0;
}
