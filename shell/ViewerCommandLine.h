#pragma once
// lumo-viewer's command line: --help, --version and the files to open (positional, handed to a running
// instance as full paths). Qt's own options (-platform, -style, ...) are taken by QApplication before this.
#include <QString>
#include <QStringList>

namespace lumo {

struct ViewerCommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Error };
    Action action = Action::Run;
    QStringList files; // full paths, resolved in the folder this start was made in
    QString text;      // the help text, the version line or the error message

    // arguments as QCoreApplication::arguments() gives them (the program name first).
    static ViewerCommandLine parse(const QStringList &arguments);
    // True when the arguments ask only for a text (--help, --version), which needs no display.
    static bool asksForTextOnly(const QStringList &arguments);
};

} // namespace lumo
