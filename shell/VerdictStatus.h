#pragma once
// The active chart window's limit verdict in the main window's status bar with what it judged: "PASS, margin
// 3.20 dB (return loss at least 20.00 dB)", "FAIL, margin -0.250 (VSWR at most 1.500)"; "No verdict: limit
// -20 is not a VSWR value" when the limit cannot be a value of the trace; nothing when the window's trace has
// no verdict otherwise (no finite limit, too few samples) or no chart window is active. The trace judged is
// the one the window shows. The text follows the active window, and every repaint of that window: a change of
// its trace, limit or measurement repaints it.
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <cstdint>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QStatusBar;
class QWidget;
class TLVFile;
struct TRenderSetting;

namespace lumo {

// The status text of a measurement shown in view; empty when it has no verdict.
QString verdictStatusText(const TLVFile &file, const TRenderSetting &view);

class VerdictStatus : public QObject {
    Q_OBJECT
public:
    // Adds its label to the bar as a permanent widget (action hints shown in the bar leave it alone).
    VerdictStatus(QStatusBar *bar, QMdiArea *area);

    QString text() const;
    // Recomputes the text from the active chart window.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a verdict depends on: the measurement, its samples, its limit (as bits: a NaN limit equals itself)
    // and the trace judged. A repaint that changes none of them needs no new judgement.
    struct Judged {
        const TLVFile *file = nullptr;
        const float *samples = nullptr;
        std::size_t count = 0;
        std::uint32_t limitBits = 0;
        int trace = -1;
        bool operator==(const Judged &) const = default;
    };

    void follow(QMdiSubWindow *window);
    void show(const QString &text);

    QMdiArea *m_area;
    QLabel *m_label;
    QPointer<QWidget> m_chart; // the chart window watched for repaints
    Judged m_judged;           // what the shown text was judged from
};

} // namespace lumo
