#pragma once
// An allocation that fails while lumo-cli reads or draws one file fails that file with a message; the other
// files are still done, and the command ends with status 1 instead of aborting.
#include "cli/Command.h"

#include <QString>

#include <functional>

namespace lumo::cli {

// "not enough memory", for a file's error line.
QString notEnoughMemory();

// Runs the work of one file. When it runs out of memory, reports "<path>: not enough memory" and answers
// false; otherwise answers what the work answered.
bool withMemoryFor(const QString &path, CommandIo &io, const std::function<bool()> &work);

// Runs a command; when memory runs out outside the work of a file, reports it and answers 1.
int runWithinMemory(CommandFunction command, const QStringList &arguments, CommandIo &io);

} // namespace lumo::cli
