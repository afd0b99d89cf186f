#pragma once
// Ends the program right after the first chart window has painted its chart, without closing any window (so
// nothing is saved and the configuration stays as it was). Start-up can then be timed as a whole process,
// from the start to the first painted chart.
#include <QObject>

namespace lumo {

class QuitAfterFirstChartPaint : public QObject {
public:
    explicit QuitAfterFirstChartPaint(QObject *parent = nullptr);

    // True when the environment asks for it: LUMO_QUIT_AFTER_FIRST_PAINT is 1.
    static bool requested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_quitting = false;
};

} // namespace lumo
