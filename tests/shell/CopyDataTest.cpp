/*
 * Exercises two layers of the hand-over between program starts: turning file arguments into a
 * message payload and back into paths, and framing such messages for a byte stream. The text tests
 * go both ways, from argument lists to joined text and from received text to a list of paths. The
 * frame tests encode messages with encodeFrame and feed the bytes to a FrameReader, which keeps
 * partial input between calls to append and gives out complete messages through next.
 */
#include "shell/CopyData.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

struct TextCase {
    const char *what;
    CopyDataMessage message;
    // No value means that the message carries no usable text, which is different from an empty
    // string.
    std::optional<QString> text;
};

TEST(CopyData, TextOfMessageByKind)
{
    const QString twoFiles = QStringLiteral("a.dat|C:\\x y\\b.dat");
    // The bytes E9 and 80 must come out as é and €, as in Windows-1252; Latin-1 would turn 80 into
    // a control character. In the odd case "ab" takes 4 bytes and the fifth, half a code unit, is
    // ignored.
    const TextCase cases[] = {
        {"UTF-16", {CopyDataUtf16, utf16Payload(twoFiles)}, twoFiles},
        {"code page, dwData 1", {CopyDataAnsi, QByteArray("a.dat")}, QStringLiteral("a.dat")},
        {"code page, dwData 255",
         {CopyDataAnsiAlt, QByteArray("caf\xe9\x80.dat")},
         QString::fromUtf8("caf\xc3\xa9\xe2\x82\xac.dat")},
        {"unknown kind", {7, QByteArray("a.dat")}, std::nullopt},
        {"kind 0", {0, QByteArray("a.dat")}, std::nullopt},
        {"empty payload", {CopyDataUtf16, QByteArray()}, std::nullopt},
        {"odd UTF-16 byte dropped",
         {CopyDataUtf16, utf16Payload(QStringLiteral("ab")) + 'x'},
         QStringLiteral("ab")},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(copyDataText(c.message), c.text) << c.what;
}

TEST(CopyData, ForwardedTextIsArgumentsJoinedWithBars)
{
    const QString text = joinArguments({QStringLiteral("a.dat"), QStringLiteral("C:\\x y\\b.dat")});
    EXPECT_EQ(text, QStringLiteral("a.dat|C:\\x y\\b.dat"));
    EXPECT_EQ(utf16Payload(text).size(), 36); // 18 code units, no terminating zero
    EXPECT_EQ(joinArguments({QStringLiteral("only.dat")}), QStringLiteral("only.dat"));
    EXPECT_TRUE(joinArguments({}).isEmpty());
}

TEST(CopyData, SplitsReceivedTextIntoPaths)
{
    // Blanks and control characters go from both ends of the whole text, and empty pieces between
    // or after bars give no path.
    const struct {
        const char *text;
        QStringList paths;
    } cases[] = {
        {"a.dat", {"a.dat"}},
        {"  a.dat\r\n", {"a.dat"}},
        // the path before a bar keeps its trailing blanks; the one after loses its leading ones
        {"a.dat | b.dat", {"a.dat ", "b.dat"}},
        {"\x01 a.dat |  b c.dat  |\tc.dat \x02", {"a.dat ", "b c.dat  ", "c.dat"}},
        {"a.dat||b.dat", {"a.dat", "b.dat"}},
        {"a.dat|", {"a.dat"}},
        {"   ", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(splitCopyDataPaths(QString::fromLatin1(c.text)), c.paths) << c.text;
}

TEST(CopyDataFrame, RoundTripsThroughAStreamInPieces)
{
    const CopyDataMessage first{CopyDataUtf16, utf16Payload(QStringLiteral("a.dat|b.dat"))};
    const CopyDataMessage empty{CopyDataUtf16, {}};
    const QByteArray stream = encodeFrame(first) + encodeFrame(empty);
    // A frame is an 8-byte header plus its payload: 11 code units make 22 bytes, so the stream has
    // 8 + 22 + 8 = 38.
    EXPECT_EQ(stream.size(), 8 + first.payload.size() + 8);

    FrameReader reader;
    QList<CopyDataMessage> received;
    // One byte per append is the worst split a stream can deliver. The empty message must appear
    // as soon as its header is complete, since no further byte would trigger it.
    for (char byte : stream) {
        reader.append(QByteArray(1, byte));
        while (auto message = reader.next())
            received << *message;
    }
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0], first);
    EXPECT_EQ(received[1], empty);
    EXPECT_FALSE(reader.failed());
}

TEST(CopyDataFrame, RefusesAnOversizedFrame)
{
    QByteArray header = encodeFrame({CopyDataUtf16, {}});
    // Read as little-endian, bytes 4 to 7 now hold 0x7fffffff, a length of 2147483647. No payload
    // follows, so the refusal has to come from the header alone.
    header[4] = char(0xff);
    header[5] = char(0xff);
    header[6] = char(0xff);
    header[7] = char(0x7f);
    FrameReader reader;
    reader.append(header);
    EXPECT_FALSE(reader.next());
    // An empty answer from next can also mean that more bytes are needed; failed tells the two
    // apart.
    EXPECT_TRUE(reader.failed());
}

} // namespace
