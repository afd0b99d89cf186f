#pragma once
// The copy-data message that a later program start hands to the running one: its frame on the instance
// channel, the text it carries and how the receiver splits that text into paths.
#include "platform/CopyDataFrame.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace lumo {

// dwData values of a copy-data message.
enum CopyDataKind : quint32 {
    CopyDataAnsi = 1,     // single-byte text in the system code page
    CopyDataUtf16 = 2,    // UTF-16 text (what a later start sends)
    CopyDataAnsiAlt = 255 // single-byte text as well
};

// The text a later start forwards: its arguments joined with "|", nothing at the ends.
QString joinArguments(const QStringList &arguments);

// The payload of a dwData 2 message: the text as UTF-16 code units, no terminating zero.
QByteArray utf16Payload(const QString &text);

// The text of a message, or nothing when the receiver ignores it (unknown dwData, empty payload).
std::optional<QString> copyDataText(const CopyDataMessage &message);

// The paths of a received text: trimmed at both ends, then split at each "|". A path before a "|" keeps its
// trailing blanks; the rest after a "|" is trimmed before it is split again. Empty pieces name no file and
// are left out.
QStringList splitCopyDataPaths(const QString &text);

} // namespace lumo
