#pragma once
// The commands that draw charts (image, report) need Qt's GUI library, its fonts and image plugins, which
// take most of a start to load. Their code lives in a module of its own that lumo-cli loads only when one of
// them runs, so info, csv and the other commands start with Qt's core library alone.
#include <QString>

namespace lumo::cli {

// The module's one entry: runs the drawing command argv[1] with the arguments after it on a
// QGuiApplication made from argc and argv, and returns its exit status.
extern "C" {
using DrawingModuleEntry = int(int &argc, char **argv);
}
inline constexpr char drawingModuleEntryName[] = "lumo_cli_run_drawing_command";

// Where the module is: a fixed place relative to the program's own file (as installed, the package's private
// library folder), never looked up in the current folder or through the environment. Empty when the
// program's own file cannot be told.
QString drawingModulePath();

// Loads the module and runs the drawing command argv[1] in it. When the module cannot be loaded, says so on
// standard error and returns 1.
int runDrawingCommand(int &argc, char **argv);

} // namespace lumo::cli
