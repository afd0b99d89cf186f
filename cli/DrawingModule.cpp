/*
 * Hands a drawing command over to a shared library loaded at run time. runDrawingCommand works out
 * the library's path from the program's own file, opens it, looks up one entry by name and passes
 * argc and argv on; a step that fails ends in cannotRun with its own reason and status 1.
 */
#include "cli/DrawingModule.h"

#include "cli/CommandSupport.h"
#include "cli/StandardStreams.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace lumo::cli {
namespace {

// Says why the drawing command cannot run and gives the exit status for it.
int cannotRun(const QString &command, const QString &reason)
{
    // The caller passes no CommandIo, so the streams are set up here just for this message.
    StandardStreams streams;
    writeText(streams.io().err,
              QCoreApplication::translate("lumo::cli",
                                          "lumo-cli: %1: the module that draws charts cannot be loaded: %2\n")
                  .arg(command, reason));
    return 1;
}

} // namespace

QString drawingModulePath()
{
    // The link leads to the real file, so a program started through a symbolic link still finds
    // its module.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (program.isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(program).absolutePath() + QLatin1Char('/') +
                           QStringLiteral(LUMO_CLI_DRAWING_MODULE));
}

int runDrawingCommand(int &argc, char **argv)
{
    const QString command = argc > 1 ? QFile::decodeName(argv[1]) : QString();
    const QString path = drawingModulePath();
    if (path.isEmpty())
        return cannotRun(command,
                         QCoreApplication::translate("lumo::cli", "the program's own file is unknown"));
    // Loaded for good: the command's objects live until the process ends.
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    // dlerror describes the latest failure, so it is read before any other dl call.
    if (!module)
        return cannotRun(command, QString::fromLocal8Bit(dlerror()));
    auto *entry = reinterpret_cast<DrawingModuleEntry *>(dlsym(module, drawingModuleEntryName));
    if (!entry) {
        return cannotRun(
            command,
            QCoreApplication::translate("lumo::cli", "%1 is not lumo-cli's drawing module").arg(path));
    }
    return entry(argc, argv);
}

} // namespace lumo::cli
