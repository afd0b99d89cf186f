#pragma once
// The elevation gate that runs first at program start: an administrator account that starts the program
// without raised rights gets it relaunched with them; everybody else goes on.
#include "platform/ElevationSystem.h"

#include <QStringList>

namespace lumo {

// Makes sure the layers value of the program's path holds "RUNASADMIN". True when it already did; false when
// it had to be written, or the key could not be opened. Other flags in the value are kept.
bool markRunAsAdmin(ElevationSystem &system, RegistryView view);
// Both registry views, 64-bit first; answers the first view's result.
bool markRunAsAdminBothViews(ElevationSystem &system);
// True when start-up may go on.
bool checkElevation(ElevationSystem &system);
// The arguments as one command line: each quoted so that the receiving process gets it back unchanged.
QString quoteArguments(const QStringList &arguments);
// The entry point: true when this process goes on; false when it ends (a relaunch took over or was refused).
bool elevateOrContinue(ElevationSystem &system, bool relaunch, const QStringList &arguments);

} // namespace lumo
