/*
 * Turns the outcome of opening several files into one error box, with a headline in text and the
 * reasons line by line in informative.
 */
#include "shell/OpenReport.h"

#include <QCoreApplication>
#include <QStringList>

namespace lumo {

std::optional<ErrorMessage> openReport(const OpenOutcome &outcome)
{
    if (!outcome.failed())
        return std::nullopt;
    const qsizetype count = outcome.failures.size();
    ErrorMessage message;
    // The path goes into the headline only for a single failure with nothing dropped; one failure
    // and three dropped files give "4 files could not be opened."
    if (count == 1 && outcome.dropped == 0)
        message.text =
            QCoreApplication::translate("OpenReport", "Invaild file..") + outcome.failures.front().path;
    else
        message.text = QCoreApplication::translate("OpenReport", "%1 files could not be opened.")
                           .arg(count + outcome.dropped);
    QStringList lines;
    for (qsizetype i = 0; i < count && i < maxListedFailures; ++i)
        lines << fileAndReason(outcome.failures[i].path, outcome.failures[i].reason);
    // With 23 failures, 20 are listed and this line counts the other 3; dropped files get their
    // own line below.
    if (count > maxListedFailures)
        lines << QCoreApplication::translate("OpenReport", "... and %1 more files that could not be opened.")
                     .arg(count - maxListedFailures);
    if (outcome.dropped > 0)
        lines << QCoreApplication::translate(
                     "OpenReport", "%1 more files were not opened: more than %2 files were waiting to open.")
                     .arg(outcome.dropped)
                     .arg(outcome.droppedLimit);
    message.informative = lines.join(QLatin1Char('\n'));
    return message;
}

} // namespace lumo
