// lumo-viewer's command line: files stay positional, --help and --version answer with a text, unknown options
// are errors; and the program itself answers --help and --version without a display.
#include "shell/ViewerCommandLine.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

using Action = lumo::ViewerCommandLine::Action;

// Files are returned only when the action is Run: "-h a.dat" and "--colour a.dat" both yield an
// empty list. After "--" a leading dash no longer marks an option.
TEST(ViewerCommandLine, ActionsAndFilesOfTheArguments)
{
    // Relative names are resolved against the current directory, so a.dat becomes here + "/a.dat",
    // while /data/b.DAT stays as given.
    const QString here = QDir::currentPath();
    const struct {
        QStringList arguments;
        Action action;
        QStringList files;
    } cases[] = {
        {{}, Action::Run, {}},
        {{"a.dat", "/data/b.DAT"}, Action::Run, {here + "/a.dat", "/data/b.DAT"}},
        {{"--", "-odd name.dat"}, Action::Run, {here + "/-odd name.dat"}},
        {{"--help"}, Action::ShowHelp, {}},
        {{"-h", "a.dat"}, Action::ShowHelp, {}},
        {{"--help-all"}, Action::ShowHelp, {}},
        {{"--version"}, Action::ShowVersion, {}},
        {{"-v"}, Action::ShowVersion, {}},
        {{"--colour", "a.dat"}, Action::Error, {}},
    };
    for (const auto &c : cases) {
        // The program name comes first, as in a real argument list, and must not turn up among the
        // files.
        const auto line = lumo::ViewerCommandLine::parse(QStringList{"lumo-viewer"} + c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.action, c.action) << what;
        EXPECT_EQ(line.files, c.files) << what;
        // True for help and version only. An unknown option gives false, although parse() supplies
        // a text for it too.
        EXPECT_EQ(lumo::ViewerCommandLine::asksForTextOnly(QStringList{"lumo-viewer"} + c.arguments),
                  c.action == Action::ShowHelp || c.action == Action::ShowVersion)
            << what;
    }
}

// The error text must name the rejected option and point to --help.
TEST(ViewerCommandLine, TextsNameTheOptionAndTheVersion)
{
    const auto help = lumo::ViewerCommandLine::parse({"lumo-viewer", "--help"});
    EXPECT_TRUE(help.text.contains("--version")) << help.text.toStdString();
    EXPECT_TRUE(help.text.contains("[FILE...]")) << help.text.toStdString();
    const auto error = lumo::ViewerCommandLine::parse({"lumo-viewer", "--colour"});
    EXPECT_TRUE(error.text.contains("colour")) << error.text.toStdString();
    EXPECT_TRUE(error.text.contains("--help")) << error.text.toStdString();
}

TEST(ViewerCommandLine, ProgramAnswersWithoutADisplay)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The platform override goes too, since an inherited value such as offscreen would let the
    // program start without a display and hide a dependence on one.
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    const struct {
        const char *option;
        // The newline belongs to the expected version text, so with startsWith nothing may follow
        // the version on its line. For help only the beginning is fixed.
        QString expected;
    } cases[] = {{"--version", QStringLiteral("lumo-viewer " LUMO_VERSION "\n")}, {"--help", "Usage: "}};
    for (const auto &c : cases) {
        QProcess viewer;
        viewer.setProcessEnvironment(env);
        viewer.start(QStringLiteral(LUMO_BINARY_DIR "/lumo-viewer"), {c.option});
        // This also fails when the program cannot be started, before the exit code is looked at.
        ASSERT_TRUE(viewer.waitForFinished(120000)) << c.option;
        EXPECT_EQ(viewer.exitCode(), 0) << c.option;
        EXPECT_TRUE(QString::fromLocal8Bit(viewer.readAllStandardOutput()).startsWith(c.expected))
            << c.option;
    }
}

} // namespace
