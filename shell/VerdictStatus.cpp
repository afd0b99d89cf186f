/*
 * Keeps a status bar label in step with the current chart window's verdict. follow moves an event
 * filter to that window's widget, eventFilter turns its paint events into calls of refresh, and
 * refresh judges again when the inputs recorded in m_judged differ. show then sets the text and
 * derives the colour from it.
 */
#include "shell/VerdictStatus.h"

#include "chart/TfPelochildFrm.h"
#include "measurement/LimitVerdict.h"
#include "measurement/TLVFile.h"
#include "report/ReportSummary.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QStatusBar>

#include <bit>

namespace lumo {

QString verdictStatusText(const TLVFile &file, const TRenderSetting &view)
{
    const LimitVerdict v = judge(file, judgedTraceOf(view), double(file.dataTrail.limit));
    // Tested ahead of the verdict so that this reason yields an explanation and does not end in
    // the empty text below.
    if (v.reason == NoVerdictReason::NotAValue)
        return QCoreApplication::translate("VerdictStatus", "No verdict: %1").arg(noVerdictReasonText(v));
    if (v.verdict == Verdict::None)
        return {};
    return QCoreApplication::translate("VerdictStatus", "%1, margin %2 (%3)")
        .arg(verdictText(v.verdict), valueText(v.trace, v.margin), judgedRuleText(v));
}

VerdictStatus::VerdictStatus(QStatusBar *bar, QMdiArea *area)
    : QObject(bar), m_area(area), m_label(new QLabel(bar))
{
    m_label->setObjectName(QStringLiteral("lbVerdict"));
    m_label->setContentsMargins(6, 0, 6, 0);
    bar->addPermanentWidget(m_label);
    connect(area, &QMdiArea::subWindowActivated, this, &VerdictStatus::follow);
    // A window that is already current sends no activation signal, so it is picked up here.
    follow(area->currentSubWindow());
}

QString VerdictStatus::text() const
{
    return m_label->text();
}

void VerdictStatus::follow(QMdiSubWindow *window)
{
    // The signal passes null when the area has no active window, for instance after another
    // top-level window took the focus; the current window is then still the one to report on.
    if (!window)
        window = m_area->currentSubWindow();
    // A closed window may still be current until it is deleted.
    QWidget *chart = window && window->isVisible() ? window->widget() : nullptr;
    if (chart != m_chart) {
        // m_chart is a QPointer, so it reads null if the widget was destroyed in the meantime.
        if (m_chart)
            m_chart->removeEventFilter(this);
        m_chart = chart;
        if (chart)
            chart->installEventFilter(this);
    }
    refresh();
}

void VerdictStatus::refresh()
{
    auto *chart = qobject_cast<TfPelochildFrm *>(m_chart.data());
    if (!chart || !chart->lvFile) {
        // Forgetting the inputs makes the same chart be judged again when it returns; otherwise
        // the comparison below would match and leave the label empty.
        m_judged = {};
        show(QString());
        return;
    }
    const TLVFile &file = *chart->lvFile;
    // The pointers serve as identities to compare and are not followed later.
    const Judged now{&file, file.data.data(), file.data.size(),
                     std::bit_cast<std::uint32_t>(file.dataTrail.limit),
                     int(judgedTraceOf(chart->renderSetting))};
    if (now == m_judged)
        return; // a repaint of the same trace against the same limit: the verdict stands
    m_judged = now;
    show(verdictStatusText(file, chart->renderSetting));
}

void VerdictStatus::show(const QString &text)
{
    if (text == m_label->text())
        return;
    m_label->setText(text);
    QPalette palette = m_label->palette();
    // Red for a failure, amber for a limit that gives no verdict, green for a pass.
    const QString noVerdict =
        QCoreApplication::translate("VerdictStatus", "No verdict: %1").section(u'%', 0, 0);
    // The colour is read from how the text begins, so translations must keep the verdict or the
    // "No verdict: " part in front. Any other text, an empty one included, takes the last colour.
    const QColor colour = text.startsWith(verdictText(Verdict::Fail)) ? QColor(0xc6, 0x28, 0x28)
                          : text.startsWith(noVerdict)                ? QColor(0xb2, 0x6a, 0x00)
                                                                      : QColor(0x2e, 0x7d, 0x32);
    palette.setColor(QPalette::WindowText, colour);
    m_label->setPalette(palette);
}

bool VerdictStatus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == m_chart.data())
        refresh();
    // The base class returns false, so the chart still receives its paint event.
    return QObject::eventFilter(watched, event);
}

} // namespace lumo
