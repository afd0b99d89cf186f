#pragma once
// The one report at the end of a command that opened several files: every file that could not be opened,
// each with its reason, in the order they were tried.
#include "controls/ErrorMessage.h"

#include <QList>
#include <QString>
#include <optional>

namespace lumo {

struct OpenFailure {
    QString path;
    QString reason;
};

// What one command could not open: the files it tried, and the files it never tried because too many were
// waiting.
struct OpenOutcome {
    QList<OpenFailure> failures;
    int dropped = 0;
    int droppedLimit = 0; // how many may wait at once (named in the report)

    bool failed() const { return !failures.isEmpty() || dropped > 0; }
};

// Files listed one by one in a report; the rest are counted.
constexpr int maxListedFailures = 20;

// The error box for an outcome, or nothing when every file opened. One file that was not a measurement keeps
// the program's words "Invaild file.." followed by its path; otherwise the text counts the files. The
// informative text lists each file and its reason.
std::optional<ErrorMessage> openReport(const OpenOutcome &outcome);

} // namespace lumo
