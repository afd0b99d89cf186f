/*
 * Converts the 38-byte data header between bytes and fields, with decode and encode using the same
 * offsets so that a record written by one is read back by the other.
 */
#include "measurement/TLVDataHeader.h"

using namespace lumo;

TLVDataHeader TLVDataHeader::decode(ByteSpan b)
{
    TLVDataHeader h;
    // Fields follow one another without padding: the 2-byte dtfType puts the 4-byte centerFreq at
    // offset 2, so the struct cannot simply be copied over the bytes.
    h.dtfType = readU16(b, 0);
    h.centerFreq = readU32(b, 2);
    h.span = readU32(b, 6);
    h.cable = readU16(b, 10);
    h.relativeVelocity = readU16(b, 12);
    h.cableLoss = readU16(b, 14);
    h.txPower = readI16(b, 16);
    h.distance = readU16(b, 18);
    h.userDistance = readF32(b, 20);
    h.point = readU16(b, 24);
    h.filterType = readU16(b, 26);
    h.resolutionFreq = readU32(b, 28);
    h.resolutionDistance = readU32(b, 32);
    h.dataCount = readU16(b, 36);
    return h;
}

void TLVDataHeader::encode(MutableByteSpan b) const
{
    writeU16(b, 0, dtfType);
    writeU32(b, 2, centerFreq);
    writeU32(b, 6, span);
    writeU16(b, 10, cable);
    writeU16(b, 12, relativeVelocity);
    writeU16(b, 14, cableLoss);
    writeI16(b, 16, txPower);
    writeU16(b, 18, distance);
    writeF32(b, 20, userDistance);
    writeU16(b, 24, point);
    writeU16(b, 26, filterType);
    writeU32(b, 28, resolutionFreq);
    writeU32(b, 32, resolutionDistance);
    writeU16(b, 36, dataCount);
}
