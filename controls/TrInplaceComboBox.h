#pragma once
// The grid's in-place drop-down list: a combo box that reports when it is left and when Enter or Escape
// closes it.
#include <QComboBox>

class TrInplaceComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TrInplaceComboBox(QWidget *parent = nullptr);

    // Height of each list item in pixels (0: the style's own).
    void setItemHeight(int height);
    int itemHeight() const { return m_itemHeight; }
    // Fills the list and selects the item equal to `current` (the first one when none is).
    void setItemsSelecting(const QStringList &items, const QString &current);

signals:
    void closeRequested(bool keep);
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_itemHeight = 0;
};
