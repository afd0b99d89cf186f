#pragma once
// Keeps a title edit within what the file's title field holds: the text's bytes, encoded as a save encodes
// them, never exceed the field. Typing into a full edit changes nothing; a paste keeps what fits; a text set
// from code is cut at its end.
#include <QValidator>

namespace lumo {
// The bytes text takes in a title field of the file: its UTF-8 form, as the chart window stores a title.
int titleFieldBytes(const QString &text);
} // namespace lumo

class TitleFieldValidator : public QValidator {
    Q_OBJECT
public:
    TitleFieldValidator(int maxBytes, QObject *parent);

    State validate(QString &input, int &pos) const override;

private:
    int m_maxBytes;
};
