#pragma once
// Typing into a widget one character at a time, each committed as an input method commits it (as Hangul and
// other composed characters arrive).
#include <QApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QWidget>

namespace lumo::test {

inline void typeText(QWidget *w, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QInputMethodEvent e;
        e.setCommitString(text.mid(i, n));
        QApplication::sendEvent(w, &e);
        i += n - 1;
    }
}

} // namespace lumo::test
