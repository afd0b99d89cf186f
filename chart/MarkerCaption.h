#pragma once
// The captions of the fifteen markers as buttons, menus and lists show them: "M3" for a normal marker, "D3"
// for a delta marker. They are translatable texts with the number filled in, so a translation may word them
// differently; the number stays the marker's.
#include <QString>

#include <optional>

namespace lumo {

QString normalMarkerCaption(int n);
QString deltaMarkerCaption(int n);

// The marker 0..15 whose normal caption is text exactly; nothing for any other text.
std::optional<int> markerOfNormalCaption(const QString &text);

} // namespace lumo
