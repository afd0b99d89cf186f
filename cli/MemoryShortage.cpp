/*
 * Turns std::bad_alloc into an error message and a failure result at two levels: around the work
 * on one file, so that the caller can go on with the next, and around a whole command. Other
 * exceptions pass through.
 */
#include "cli/MemoryShortage.h"

#include "cli/CommandSupport.h"

#include <QCoreApplication>

#include <new>

namespace lumo::cli {

QString notEnoughMemory()
{
    return QCoreApplication::translate("lumo::cli", "not enough memory");
}

bool withMemoryFor(const QString &path, CommandIo &io, const std::function<bool()> &work)
{
    try {
        return work();
    } catch (const std::bad_alloc &) {
        reportError(io, path, notEnoughMemory());
        return false;
    }
}

int runWithinMemory(CommandFunction command, const QStringList &arguments, CommandIo &io)
{
    try {
        return command(arguments, io);
    } catch (const std::bad_alloc &) {
        io.err.write("lumo-cli: ");
        io.err.write(notEnoughMemory().toUtf8());
        io.err.write("\n");
        return 1;
    }
}

} // namespace lumo::cli
