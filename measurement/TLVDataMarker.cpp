/*
 * Reads and writes one marker record at fixed offsets, which must stay the same in decode and
 * encode; bytes 14 to 45 are kept so they can be written back.
 */
#include "measurement/TLVDataMarker.h"

using namespace lumo;

TLVDataMarker TLVDataMarker::decode(ByteSpan b)
{
    TLVDataMarker m;
    m.markerIndex = readU16(b, 0);
    m.markerType = readU16(b, 2);
    m.domainX = readF32(b, 4);
    m.domainY = readF32(b, 8);
    m.reference = readU16(b, 12);
    m.reserved = readBytes<32>(b, 14);
    return m;
}

void TLVDataMarker::encode(MutableByteSpan b) const
{
    writeU16(b, 0, markerIndex);
    writeU16(b, 2, markerType);
    writeF32(b, 4, domainX);
    writeF32(b, 8, domainY);
    writeU16(b, 12, reference);
    writeBytes(b, 14, reserved);
}
