#pragma once
// What the report says of one measurement: the cover's summary row, its verdict and its fault table.
#include "measurement/FaultTable.h"
#include "measurement/LimitVerdict.h"
#include "report/ReportEntry.h"

#include <QString>

#include <vector>

namespace lumo {

struct ReportSummary {
    QString name;
    QString title;
    QString subTitle;
    QString date;
    QString serial;
    QString sweep; // "Distance", "Frequency" or "Other"
    LimitVerdict verdict;
    std::vector<Fault> faults;
    int markerCount = 0; // markers that are on
};

// The trace a view draws, as the verdict names it.
JudgedTrace judgedTraceOf(const TRenderSetting &view);

ReportSummary summarize(const QString &name, const ReportSheet &sheet, double thresholdDb);

// Texts of the summary's numbers in the unit of the judged quantity: "12.00 dB" (return loss), "1.600"
// (VSWR), "inf" and "-inf" for infinite ones; "-" for none.
QString valueText(JudgedTrace trace, double value);
// What the verdict judged: "return loss at least 20.00 dB" or "VSWR at most 1.500".
QString judgedRuleText(const LimitVerdict &verdict);
// Why there is no verdict: "limit -20 is not a VSWR value"; empty with a verdict.
QString noVerdictReasonText(const LimitVerdict &verdict);
// "PASS", "FAIL" or "NONE".
QString verdictText(Verdict verdict);
// Position of a sample: "25.00 m" or "1450.000 MHz".
QString positionText(bool frequency, double x);

} // namespace lumo
