#pragma once
// The keys that close the grid's in-place editors: Enter keeps the edit, Escape drops it.
#include <QKeyEvent>

#include <optional>

namespace lumo {

// Whether the key closes an in-place editor keeping (true) or dropping (false) the edit; nothing for any
// other key.
inline std::optional<bool> inplaceCloseKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_Escape:
        return false;
    default:
        return std::nullopt;
    }
}

} // namespace lumo
