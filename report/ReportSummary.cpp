/*
 * Turns a loaded sheet into the texts, verdict, faults and marker count a report shows, and
 * formats its numbers. The view decides which quantity is judged, while the limit comes from the
 * file. The verdict carries its trace and limit along, so the rule text needs nothing else.
 */
#include "report/ReportSummary.h"

#include "platform/LocaleFormat.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

namespace lumo {

JudgedTrace judgedTraceOf(const TRenderSetting &view)
{
    // Every draw type other than lvrtRL is judged as VSWR.
    return view.drawType == lvrtRL ? JudgedTrace::ReturnLoss : JudgedTrace::Vswr;
}

ReportSummary summarize(const QString &name, const ReportSheet &sheet, double thresholdDb)
{
    const TLVFile &f = sheet.file;
    ReportSummary s;
    s.name = QFileInfo(name).fileName(); // the folder does not fit a table cell or a page heading
    // A name ending in a slash has no file name part; it is then shown whole rather than blank.
    if (s.name.isEmpty())
        s.name = name;
    s.title = QString::fromStdString(f.header2.title);
    s.subTitle = QString::fromStdString(f.header2.subTitle);
    s.date = QString::fromStdString(f.header2.datetime);
    s.serial = QString::fromStdString(f.header2.ssid);
    s.sweep = f.dataHeader.dtfType == 0   ? QStringLiteral("Distance")
              : f.dataHeader.dtfType == 1 ? QStringLiteral("Frequency")
                                          : QStringLiteral("Other");
    s.verdict = judge(f, judgedTraceOf(sheet.view), double(f.dataTrail.limit));
    s.faults = faultTable(f, thresholdDb);
    // Slot 0 is not counted, so the result lies between 0 and 15.
    for (int k = 1; k <= 15; ++k)
        s.markerCount += f.markers[k].use ? 1 : 0;
    return s;
}

QString valueText(JudgedTrace trace, double value)
{
    // Only NaN becomes a dash; infinite values go on to the formatter.
    if (std::isnan(value))
        return QStringLiteral("-");
    return trace == JudgedTrace::ReturnLoss ? formatFloat("%.2f dB", value) : formatFloat("%.3f", value);
}

QString judgedRuleText(const LimitVerdict &verdict)
{
    // A higher return loss is better but a lower VSWR is, hence "at least" for one and "at most"
    // for the other.
    const QString limit = valueText(verdict.trace, verdict.limit);
    return verdict.trace == JudgedTrace::ReturnLoss
               ? QCoreApplication::translate("ReportSummary", "return loss at least %1").arg(limit)
               : QCoreApplication::translate("ReportSummary", "VSWR at most %1").arg(limit);
}

QString noVerdictReasonText(const LimitVerdict &verdict)
{
    switch (verdict.reason) {
    // Leaves the switch and gives the empty string.
    case NoVerdictReason::None:
        break;
    case NoVerdictReason::NoLimit:
        return QCoreApplication::translate("ReportSummary", "no limit to judge against");
    case NoVerdictReason::NotAValue:
        // valueText would pad the limit to fixed decimals, -20 becoming -20.000 for VSWR.
        return QCoreApplication::translate("ReportSummary", "limit %1 is not a VSWR value")
            .arg(QString::fromStdString(limitText(verdict.limit)));
    case NoVerdictReason::TooFewSamples:
        return QCoreApplication::translate("ReportSummary", "no sample to judge");
    }
    return {};
}

QString verdictText(Verdict verdict)
{
    // These words are not passed through translate(), unlike the reasons above, so they read the
    // same in every language.
    switch (verdict) {
    case Verdict::Pass:
        return QStringLiteral("PASS");
    case Verdict::Fail:
        return QStringLiteral("FAIL");
    case Verdict::None:
        break;
    }
    return QStringLiteral("NONE");
}

QString positionText(bool frequency, double x)
{
    // Only the unit and decimals change: x is not converted and must already be in MHz or metres.
    return frequency ? formatFloat("%.3f MHz", x) : formatFloat("%.2f m", x);
}

} // namespace lumo
