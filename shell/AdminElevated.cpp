/*
 * Decides at start-up whether this process goes on or hands over to a raised copy of itself.
 * elevateOrContinue asks checkElevation, which also sets the run-as-administrator mark where
 * compatibility layers exist; a failed check starts the copy only when relaunch is on, with the
 * arguments quoted into one line.
 */
#include "shell/AdminElevated.h"

namespace lumo {

namespace {
const QString runAsAdmin = QStringLiteral("RUNASADMIN");

// Backslashes are held back until the next character shows whether they stand before a quote: a\b
// keeps its single one, while a\"b becomes a\\\"b, with 1 * 2 + 1 = 3.
QString quoteArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"')) {
            // Backslashes before a quote are doubled, and the quote itself escaped.
            quoted += QString(backslashes * 2 + 1, QLatin1Char('\\'));
            quoted += c;
        } else {
            quoted += QString(backslashes, QLatin1Char('\\'));
            quoted += c;
        }
        backslashes = 0;
    }
    // Trailing backslashes are doubled so that the closing quote stays a quote.
    quoted += QString(backslashes * 2, QLatin1Char('\\'));
    quoted += QLatin1Char('"');
    return quoted;
}
} // namespace

bool markRunAsAdmin(ElevationSystem &system, RegistryView view)
{
    const QString program = system.programPath();
    const std::optional<QString> layers = system.readLayers(view, program);
    if (!layers)
        return false;
    if (layers->contains(runAsAdmin))
        return true;
    const QString kept = layers->trimmed();
    // A blank value becomes the flag alone; otherwise the flag follows the kept text after one
    // space.
    system.writeLayers(view, program, kept.isEmpty() ? runAsAdmin : kept + QLatin1Char(' ') + runAsAdmin);
    return false;
}

bool markRunAsAdminBothViews(ElevationSystem &system)
{
    const bool first = markRunAsAdmin(system, RegistryView::View64);
    markRunAsAdmin(system, RegistryView::View32);
    return first;
}

bool checkElevation(ElevationSystem &system)
{
    const bool elevated = system.isElevated();
    if (system.hasCompatibilityLayers()) {
        markRunAsAdminBothViews(system);
        // The result of marking is not used: only an administrator without raised rights is
        // stopped.
        if (system.isAdminMember() && !elevated)
            return false;
    }
    return true;
}

QString quoteArguments(const QStringList &arguments)
{
    QStringList quoted;
    quoted.reserve(arguments.size());
    for (const QString &argument : arguments)
        quoted << quoteArgument(argument);
    return quoted.join(QLatin1Char(' '));
}

bool elevateOrContinue(ElevationSystem &system, bool relaunch, const QStringList &arguments)
{
    const bool ok = checkElevation(system);
    // With relaunch off, a failed check still answers false, but nothing is started.
    if (!relaunch || ok)
        return ok;
    system.runElevated(system.programPath(), quoteArguments(arguments));
    return false;
}

} // namespace lumo
