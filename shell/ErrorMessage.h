#pragma once
// What an error box of the main window says: the program's words as the text, and the details (which file,
// and why) as the informative text below them.
#include <QString>

namespace lumo {

struct ErrorMessage {
    QString text;
    QString informative;

    bool operator==(const ErrorMessage &) const = default;
};

// One file and why it failed, as every error box names them: "<file name>: <reason>".
QString fileAndReason(const QString &path, const QString &reason);

} // namespace lumo
