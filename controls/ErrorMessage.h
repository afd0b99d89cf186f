#pragma once
// What an error box says: the program's words as the text, and the details (which file, and why) as the
// informative text below them; and the box that shows it.
#include <QString>

class QWidget;

namespace lumo {

struct ErrorMessage {
    QString text;
    QString informative;

    bool operator==(const ErrorMessage &) const = default;
};

// One file and why it failed, as every error box names them: "<file name>: <reason>".
QString fileAndReason(const QString &path, const QString &reason);

// Shows message in a modal error box with one OK button and a title it is wide enough to show, owned by
// parent.
void showErrorBox(QWidget *parent, const QString &title, const ErrorMessage &message);
// The same box with a warning's icon, for a result that came with remarks.
void showWarningBox(QWidget *parent, const QString &title, const ErrorMessage &message);

} // namespace lumo
