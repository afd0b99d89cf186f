#include "chart/TitleFieldValidator.h"

#include <algorithm>

namespace {

// The length of the character (one UTF-16 unit or a surrogate pair) that ends at pos.
int characterBefore(const QString &text, int pos)
{
    if (pos >= 2 && text.at(pos - 1).isLowSurrogate() && text.at(pos - 2).isHighSurrogate())
        return 2;
    return 1;
}

} // namespace

namespace lumo {

int titleFieldBytes(const QString &text)
{
    return int(text.toStdString().size());
}

} // namespace lumo

TitleFieldValidator::TitleFieldValidator(int maxBytes, QObject *parent)
    : QValidator(parent), m_maxBytes(maxBytes)
{
}

QValidator::State TitleFieldValidator::validate(QString &input, int &pos) const
{
    pos = std::clamp(pos, 0, int(input.size()));
    // What was just typed or pasted stands before the cursor: drop from there, then from the end.
    while (lumo::titleFieldBytes(input) > m_maxBytes) {
        int at = pos > 0 ? pos : int(input.size());
        const int n = characterBefore(input, at);
        input.remove(at - n, n);
        if (pos > 0)
            pos -= n;
    }
    return Acceptable;
}
