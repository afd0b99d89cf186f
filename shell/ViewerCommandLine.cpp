/*
 * Turns the program's arguments into an action, a text to print and a list of files, without
 * printing or exiting itself. parse checks for errors, then help, then version, and treats what
 * remains as files to open; asksForTextOnly runs the same parse and looks at the action alone.
 */
#include "shell/ViewerCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace lumo {

namespace {

struct ViewerParser {
    // Must be declared before the two options: members are initialised in this order, and both
    // come from calls on the parser.
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;

    ViewerParser() : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        parser.setApplicationDescription(QCoreApplication::translate(
            "ViewerCommandLine", "Viewer for the sweep files of a cable-and-antenna analyzer. A later start "
                                 "hands its files to the window that is already open."));
        parser.addPositionalArgument(
            QStringLiteral("files"),
            QCoreApplication::translate("ViewerCommandLine", "Measurement files to open."),
            QStringLiteral("[FILE...]"));
    }
};

QString versionLine()
{
    return QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QStringLiteral(LUMO_VERSION));
}

} // namespace

ViewerCommandLine ViewerCommandLine::parse(const QStringList &arguments)
{
    ViewerParser p;
    ViewerCommandLine result;
    // QCommandLineParser::parse reports a failure through its result, where process() would end
    // the program. Being checked first, an unknown option beside --help gives Error.
    if (!p.parser.parse(arguments)) {
        result.action = Action::Error;
        result.text = QStringLiteral("%1: %2\n%3\n")
                          .arg(QCoreApplication::applicationName(), p.parser.errorText(),
                               QCoreApplication::translate("ViewerCommandLine", "Try '%1 --help'.")
                                   .arg(QCoreApplication::applicationName()));
        return result;
    }
    // addHelpOption also defines help-all but returns just the help option, so this one is asked
    // for by name.
    if (p.parser.isSet(p.help) || p.parser.isSet(QStringLiteral("help-all"))) {
        result.action = Action::ShowHelp;
        result.text = p.parser.helpText();
        return result;
    }
    if (p.parser.isSet(p.version)) {
        result.action = Action::ShowVersion;
        result.text = versionLine();
        return result;
    }
    for (const QString &file : p.parser.positionalArguments())
        result.files << QFileInfo(file).absoluteFilePath();
    return result;
}

bool ViewerCommandLine::asksForTextOnly(const QStringList &arguments)
{
    const Action action = parse(arguments).action;
    return action == Action::ShowHelp || action == Action::ShowVersion;
}

} // namespace lumo
