#pragma once
// The grid's in-place edit box: a line edit with a character filter by cell kind and optional completion.
#include "controls/NeoGridTypes.h"
#include <QLineEdit>
#include <QStringList>

class QCompleter;

namespace lumo {
// Whether a typed character may enter an edit box of the given kind holding `text`. Numeric kinds accept
// digits; integer and floating point also a minus sign typed into an empty box; floating point also one
// decimal point. Backspace, Enter and Escape always pass; every other character is refused.
bool gridEditAcceptsChar(TrGridDataCellType kind, QChar ch, const QString &text, QChar decimalPoint);
} // namespace lumo

class TrInplaceEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TrInplaceEdit(QWidget *parent = nullptr);

    TrGridDataCellType kind() const { return m_kind; }
    void setKind(TrGridDataCellType kind) { m_kind = kind; }
    // Auto-completion strings; an empty list switches completion off.
    void setCompletionItems(const QStringList &items);
    const QStringList &completionItems() const { return m_items; }

signals:
    // Enter (keep true) or Escape (keep false) was pressed.
    void closeRequested(bool keep);
    // The box lost the focus to something other than its own completion popup.
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    TrGridDataCellType m_kind = gdctEditbox;
    QStringList m_items;
    QCompleter *m_completer = nullptr;
};
