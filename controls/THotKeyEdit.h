#pragma once
// A key capture box: it takes one key combination (a key with any of Shift, Ctrl and Alt) and holds it in
// the stored 16-bit shortcut form (0 = none). Backspace or Delete alone, or the clear button, empty it. Tab
// alone moves the focus on; Escape and Enter alone are left to the dialog. A key that the stored form cannot
// hold is refused and the box keeps its value.
#include <QKeySequenceEdit>

class THotKeyEdit : public QKeySequenceEdit {
    Q_OBJECT
public:
    explicit THotKeyEdit(QWidget *parent = nullptr);

    // The shortcut in the stored form. Setting it reports no change.
    int HotKey() const { return m_hotKey; }
    void setHotKey(int code);

signals:
    // The user captured a different combination or emptied the box.
    void OnChange(THotKeyEdit *sender);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void userSet(int code);

    int m_hotKey = 0;
    bool m_setting = false;
};
