#pragma once
// The arrow pair of a spin edit: two small buttons, up above down, that repeat while held and report an up or
// a down click.
#include <QWidget>

class QToolButton;

class TrSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TrSpinButton(QWidget *parent = nullptr);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void OnUpClick();
    void OnDownClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
};
