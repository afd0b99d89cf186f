#pragma once
// A lumo-cli command run in the test's process, with what it writes to its standard output and error kept.
#include "cli/Command.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

namespace lumo::test {

struct CommandRun {
    int status;
    QByteArray out;
    QByteArray err;
};

inline CommandRun runCommand(lumo::cli::CommandFunction command, const QStringList &arguments)
{
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    lumo::cli::CommandIo io{out, err};
    const int status = command(arguments, io);
    return {status, out.data(), err.data()};
}

} // namespace lumo::test
