#pragma once
// Whether a measurement passes its limit line: the judged trace, its worst sample, the margin to the limit
// and every run of samples beyond it, or why there is no verdict.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class TLVFile;

namespace lumo {

enum class JudgedTrace { ReturnLoss, Vswr };
enum class Verdict { None, Pass, Fail };

// Why a judgement gave no verdict.
enum class NoVerdictReason {
    None,          // there is a verdict
    NoLimit,       // the limit is not a finite number
    NotAValue,     // the limit cannot be a value of the judged trace (a VSWR below 1)
    TooFewSamples, // no sample, or none of them a number
};

// A sample of the judged quantity: its number, its position (metres or MHz) and its value (return loss in dB
// as a positive number, or VSWR).
struct TracePoint {
    std::size_t index = 0;
    double x = 0;
    double value = 0;
};

// A run of consecutive samples beyond the limit, from `first` to `last`, and its worst sample.
struct Excursion {
    TracePoint first;
    TracePoint last;
    TracePoint worst;
};

// A return-loss trace is judged as return loss, -20 log10 |Γ| in dB, whichever sign the file's trace is
// stored in, against the magnitude of its limit: 20 and -20 both mean "return loss at least 20 dB", that is
// reflections at or below -20 dB. A VSWR trace is judged as it is, against a limit of 1 or more; an infinite
// VSWR (total reflection) fails every limit.
struct LimitVerdict {
    JudgedTrace trace = JudgedTrace::Vswr;
    double limit = 0; // as judged: the return loss in dB the trace must reach, or the largest VSWR allowed
    Verdict verdict = Verdict::None;
    NoVerdictReason reason = NoVerdictReason::None;
    std::optional<TracePoint> worst; // the first of the worst samples; none without a sample that is a number
    double margin = 0;               // how far the worst sample stays inside the limit (negative: beyond;
                                     // minus infinity for an infinite VSWR); NaN when the limit does
                                     // not fit the trace or there is no worst sample
    std::vector<Excursion> excursions;
};

// The same judgement on bare values, by sample number.
struct SampleRun {
    std::size_t first = 0;
    std::size_t last = 0;
    std::size_t worst = 0;
};
struct ValueJudgement {
    Verdict verdict = Verdict::None;
    std::optional<std::size_t> worst;
    std::vector<SampleRun> excursions;
};

// Judges values against limit. A value beyond the limit (above it when largerIsWorse, below it otherwise)
// fails; a value on the limit passes. A single value is judged like many (a one-frequency reading). The
// verdict is None when the limit is not a finite number or none of the values is a number. Values that are
// not numbers are never beyond the limit and never the worst; infinite values are judged like any other.
ValueJudgement judgeValues(std::span<const double> values, double limit, bool largerIsWorse);

// The trace a file opens in: return loss for modeType 0 and 2, VSWR otherwise.
JudgedTrace openingTrace(const TLVFile &file);

// The modeType that records trace as the view shown, so that the file opens in it again: 2 (return loss) and
// 3 (VSWR) on a frequency sweep, 0 and 1 otherwise.
std::int16_t modeTypeShowing(const TLVFile &file, JudgedTrace trace);

// Whether the file's return-loss trace holds return loss as a positive number (a ".dat" frequency sweep,
// whose return loss is derived from its VSWR); a distance sweep's samples and a Touchstone file's trace are
// 20 log10 |Γ|, zero or negative.
bool returnLossIsPositive(const TLVFile &file);

// Return loss in dB (positive, larger is the better match) of a value of the file's return-loss trace.
double returnLossOf(const TLVFile &file, double traceValue);

// Whether limit can be a value of trace: any finite number for return loss (its magnitude is taken), 1 or
// more for VSWR.
bool limitFitsTrace(JudgedTrace trace, double limit);

// Position of sample i on the x axis: metres from the start of the cable on a distance sweep, MHz on a
// frequency sweep (sample i at i/(N-1) of the range, or at its own frequency in a Touchstone sweep).
double samplePosition(const TLVFile &file, std::size_t index);

// The verdict of the file's trace against limit, given in the unit of that trace.
LimitVerdict judge(const TLVFile &file, JudgedTrace trace, double limit);

// The verdict of the trace the file opens in, against its stored limit or the one given.
LimitVerdict judge(const TLVFile &file, std::optional<double> limit = std::nullopt);

// English words for the judgement, as the JSON of "lumo-cli check" writes them: "return loss" or "VSWR",
// "dB" or "ratio", and why there is no verdict ("limit -20 is not a VSWR value"; empty with a verdict).
const char *quantityName(JudgedTrace trace);
const char *quantityUnit(JudgedTrace trace);
std::string noVerdictText(const LimitVerdict &verdict);

// A limit as a short number: up to six significant digits ("-20", "0.9", "1.5").
std::string limitText(double limit);

} // namespace lumo
