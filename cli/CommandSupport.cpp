#include "cli/CommandSupport.h"

#include <QFile>

namespace lumo::cli {

std::optional<int> parseArguments(QCommandLineParser &parser, const QString &commandName,
                                  const QStringList &arguments, CommandIo &io)
{
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help for this command."));
    parser.addOption(help);
    if (!parser.parse(QStringList{QStringLiteral("lumo-cli ") + commandName} + arguments)) {
        reportError(io, commandName, parser.errorText());
        return 1;
    }
    if (parser.isSet(help)) {
        writeText(io.out, parser.helpText());
        return 0;
    }
    return std::nullopt;
}

void reportError(CommandIo &io, const QString &what, const QString &reason)
{
    writeText(io.err,
              QStringLiteral("lumo-cli: ") + what + QStringLiteral(": ") + reason + QLatin1Char('\n'));
}

void writeText(QIODevice &device, const QString &text)
{
    device.write(text.toUtf8());
}

std::string toLocalPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

bool loadMeasurement(TLVFile &file, const QString &path, CommandIo &io)
{
    try {
        if (file.loadFromFile(toLocalPath(path)))
            return true;
        reportError(io, path, QStringLiteral("not a measurement file"));
    } catch (const lumo::FileError &error) {
        reportError(io, path, QString::fromStdString(error.reason()));
    }
    return false;
}

} // namespace lumo::cli
