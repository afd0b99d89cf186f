/*
 * Reads and writes the trail at fixed offsets: limit at 0, markerCount at 4.
 */
#include "measurement/TLVDataTrail.h"

using namespace lumo;

TLVDataTrail TLVDataTrail::decode(ByteSpan b)
{
    return TLVDataTrail{readF32(b, 0), readI16(b, 4)};
}

void TLVDataTrail::encode(MutableByteSpan b) const
{
    writeF32(b, 0, limit);
    writeI16(b, 4, markerCount);
}
