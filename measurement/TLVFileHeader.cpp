/*
 * Copies the file header between its packed bytes and the struct, field by field at fixed offsets,
 * so padding in the struct never reaches the file. Texts stay raw bytes here;
 * TLVFileHeader2::derive turns them into UTF-8.
 */
#include "measurement/TLVFileHeader.h"

using namespace lumo;

TLVFileHeader TLVFileHeader::decode(ByteSpan b)
{
    TLVFileHeader h;
    h.len = readI32(b, 0);
    h.model = readBytes<64>(b, 4);
    h.ssid = readBytes<64>(b, 68);
    h.swVersion = readBytes<64>(b, 132);
    h.datetime = readBytes<32>(b, 196);
    h.title = readBytes<64>(b, 228);
    h.subTitle = readBytes<64>(b, 292);
    h.latitude = readF32(b, 356);
    h.logitude = readF32(b, 360);
    h.modeType = readI16(b, 364);
    h.reserved = readBytes<32>(b, 366);
    return h;
}

// Writes len as it stands, so the caller must set it first, as TLVFile::saveToStream does.
void TLVFileHeader::encode(MutableByteSpan b) const
{
    writeI32(b, 0, len);
    writeBytes(b, 4, model);
    writeBytes(b, 68, ssid);
    writeBytes(b, 132, swVersion);
    writeBytes(b, 196, datetime);
    writeBytes(b, 228, title);
    writeBytes(b, 292, subTitle);
    writeF32(b, 356, latitude);
    writeF32(b, 360, logitude);
    writeI16(b, 364, modeType);
    writeBytes(b, 366, reserved);
}
