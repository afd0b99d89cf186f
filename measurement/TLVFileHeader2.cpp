/*
 * Turns the raw headers into readable texts and values in plain units. The result is a snapshot:
 * later changes to the raw headers do not show in it until derive runs again. Texts take one of
 * two paths, Windows-1252 for the device fields and UTF-8 for title and subtitle.
 */
#include "measurement/TLVFileHeader2.h"

#include "measurement/Utf8Text.h"
#include "measurement/Windows1252.h"

#include <algorithm>
#include <string_view>

namespace {

template <std::size_t N>
std::string singleByteText(const std::array<std::uint8_t, N> &field)
{
    // Without a zero byte, find answers the end of the array and the whole field is the text.
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    const std::string_view bytes(reinterpret_cast<const char *>(field.data()),
                                 static_cast<std::size_t>(end - field.begin()));
    return lumo::windows1252ToUtf8(bytes);
}

std::string utf8Field(const std::array<std::uint8_t, 64> &field)
{
    // Unlike singleByteText, this passes on all 64 bytes, zero padding included.
    const std::string_view bytes(reinterpret_cast<const char *>(field.data()), field.size());
    return lumo::trimControlAndSpace(lumo::sanitizeUtf8(bytes));
}

} // namespace

TLVFileHeader2 TLVFileHeader2::derive(const TLVFileHeader &header, const TLVDataHeader &dataHeader)
{
    TLVFileHeader2 h;
    h.model = singleByteText(header.model);
    h.ssid = singleByteText(header.ssid);
    h.swVersion = singleByteText(header.swVersion);
    h.datetime = singleByteText(header.datetime);
    h.title = utf8Field(header.title);
    h.subTitle = utf8Field(header.subTitle);

    // Integers are widened exactly; products and quotients are taken in extended precision.
    using Ext = long double;
    h.centerFreqinHz = static_cast<double>(static_cast<Ext>(std::uint64_t{dataHeader.centerFreq}) * 1000);
    h.spaninHz = static_cast<double>(std::uint64_t{dataHeader.span});
    // Thousandths become a plain factor: 660 gives 0.66.
    h.relativeVelocity = static_cast<double>(static_cast<Ext>(dataHeader.relativeVelocity) / 1000);
    h.cableLoss = static_cast<double>(static_cast<Ext>(dataHeader.cableLoss) / 1000);
    h.distance = dataHeader.distance != 0 ? static_cast<float>(dataHeader.distance) : dataHeader.userDistance;
    h.resolutionFreqinHz = static_cast<double>(std::uint64_t{dataHeader.resolutionFreq});
    h.resolutionDistanceinM =
        static_cast<double>(static_cast<Ext>(std::uint64_t{dataHeader.resolutionDistance}) / 10000);

    // A centre of 2450000 kHz and a span of 100000000 Hz give 2.4e9 to 2.5e9 Hz. For any other
    // dtfType both ends stay 0.
    if (dataHeader.dtfType == 0) {
        h.xMin = 0;
        h.xMax = dataHeader.userDistance;
    } else if (dataHeader.dtfType == 1) {
        h.xMin = static_cast<double>(static_cast<Ext>(h.centerFreqinHz) - static_cast<Ext>(h.spaninHz) / 2);
        h.xMax = static_cast<double>(static_cast<Ext>(h.centerFreqinHz) + static_cast<Ext>(h.spaninHz) / 2);
    }
    return h;
}
