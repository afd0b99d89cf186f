/*
 * Stacks two arrow buttons and passes their clicks on as its own signals, repeatedly while one is
 * held.
 */
#include "controls/TrSpinButton.h"

#include <QToolButton>

TrSpinButton::TrSpinButton(QWidget *parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    for (QToolButton *b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        // Clicking an arrow leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, &TrSpinButton::OnUpClick);
    connect(m_down, &QToolButton::clicked, this, &TrSpinButton::OnDownClick);
    setFocusPolicy(Qt::NoFocus);
}

void TrSpinButton::resizeEvent(QResizeEvent *)
{
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    // The lower button takes the remainder, so height 21 splits into 10 and 11 without a gap.
    m_down->setGeometry(0, upper, width(), height() - upper);
}
