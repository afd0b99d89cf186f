#pragma once
// Whether a measurement passes its limit line: the judged trace, its worst sample, the margin to the limit
// and every run of samples beyond it.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

class TLVFile;

namespace lumo {

enum class JudgedTrace { ReturnLoss, Vswr };
enum class Verdict { None, Pass, Fail };

// A sample of the judged trace: its number, its position (metres or MHz) and its value.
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

struct LimitVerdict {
    JudgedTrace trace = JudgedTrace::Vswr;
    double limit = 0;
    Verdict verdict = Verdict::None;
    std::optional<TracePoint> worst; // the first of the worst samples; none without a finite sample
    double margin = 0;               // how far the worst sample stays inside the limit (negative: beyond);
                                     // NaN when the limit is not a finite number or there is no worst sample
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
// fails; a value on the limit passes. The verdict is None when the limit is not a finite number, there
// are fewer than two values or none of them is a number. Values that are not numbers are never beyond the
// limit and never the worst.
ValueJudgement judgeValues(std::span<const double> values, double limit, bool largerIsWorse);

// The trace a file opens in: return loss for modeType 0 and 2, VSWR otherwise.
JudgedTrace openingTrace(const TLVFile &file);

// Whether a larger value of the trace is a worse match. VSWR: always. Return loss: on a distance sweep,
// whose samples are the reflection in dB (0 dB is total reflection); a frequency sweep's return loss is
// derived from its VSWR as a positive number, where a smaller value is the worse match; a sweep read from a
// Touchstone file has 20 log10 |S| as its return loss, where a larger value is the worse match.
bool largerIsWorse(const TLVFile &file, JudgedTrace trace);

// Position of sample i on the x axis: metres from the start of the cable on a distance sweep, MHz on a
// frequency sweep (sample i at i/(N-1) of the range, or at its own frequency in a Touchstone sweep).
double samplePosition(const TLVFile &file, std::size_t index);

// The verdict of the file's trace against limit.
LimitVerdict judge(const TLVFile &file, JudgedTrace trace, double limit);

// The verdict of the trace the file opens in, against its stored limit or the one given.
LimitVerdict judge(const TLVFile &file, std::optional<double> limit = std::nullopt);

} // namespace lumo
