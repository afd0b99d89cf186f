// The exit status every lumo-cli command ends with: 2 and a hint to the command's help after a wrong command
// line (nothing written), 1 when a file fails; the built program passes them on.
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One row of a table: command is the name expected in the messages, run the function called
// directly. The two have to agree, since the tests build the expected prefix and hint from the
// name.
struct CommandCase {
    QString command;
    lumo::cli::CommandFunction run;
    QStringList arguments; // {dir} stands for the test's folder
};

// The loop takes each argument by value because replace() changes the string in place; the table's
// own strings keep their {dir}.
QStringList expanded(const QStringList &arguments, const QTemporaryDir &dir)
{
    QStringList result;
    for (QString argument : arguments)
        result << argument.replace(QStringLiteral("{dir}"), dir.path());
    return result;
}

// The final line break is part of the hint, so the endsWith() check below also proves that nothing
// follows it.
QByteArray hintFor(const QString &command)
{
    return QStringLiteral("Try 'lumo-cli %1 --help' for more information.\n").arg(command).toUtf8();
}

const QString dat = lumo::test::sourcePath(QStringLiteral("samples/feeder-dtf.dat"));

} // namespace

TEST(ExitStatus, AWrongCommandLineEndsWith2AndPointsToTheCommandsHelp)
{
    QTemporaryDir dir;
    const QString out = QStringLiteral("{dir}/out");
    // This file is never created. The dtf rows still expect status 2, so the options have to be
    // checked before the input is opened; otherwise the missing file would give status 1.
    const QString ts = QStringLiteral("{dir}/cable.s1p");
    // Besides unknown options and bad values, the rows cover a missing input, a missing output, -o
    // together with -d, and an option such as --points standing last with no value after it.
    const CommandCase cases[] = {
        {"info", lumo::cli::runInfo, {}},
        {"info", lumo::cli::runInfo, {"--bogus", dat}},
        {"csv", lumo::cli::runCsv, {}},
        {"csv", lumo::cli::runCsv, {dat, dat}},
        {"csv", lumo::cli::runCsv, {dat, "--trace", "smith"}},
        {"csv", lumo::cli::runCsv, {dat, "-o", out, "-d", "{dir}"}},
        {"csv", lumo::cli::runCsv, {dat, "--difference"}},
        {"hex2dat", lumo::cli::runHex2Dat, {"{dir}/in.txt"}},
        {"hex2dat", lumo::cli::runHex2Dat, {"-o", out}},
        {"dtf", lumo::cli::runDtf, {ts}},
        {"dtf", lumo::cli::runDtf, {ts, "-o", out, "--window", "flat"}},
        {"dtf", lumo::cli::runDtf, {ts, "-o", out, "--velocity", "2"}},
        {"dtf", lumo::cli::runDtf, {ts, "-o", out, "--points", "many"}},
        {"dtf", lumo::cli::runDtf, {ts, "-o", out, "--points"}},
        {"check", lumo::cli::runCheck, {}},
        {"check", lumo::cli::runCheck, {dat, "--limit", "low"}},
        {"check", lumo::cli::runCheck, {dat, "--threshold"}},
        {"sites", lumo::cli::runSites, {dat}},
        {"sites", lumo::cli::runSites, {dat, "-o", "{dir}/map.txt"}},
        {"image", lumo::cli::runImage, {dat}},
        {"image", lumo::cli::runImage, {dat, "-o", "{dir}/x.png", "--size", "0x10"}},
        {"image", lumo::cli::runImage, {dat, "-o", "{dir}/x.gif"}},
        {"report", lumo::cli::runReport, {dat}},
        {"report", lumo::cli::runReport, {dat, "-o", "{dir}/r.pdf", "--lang", "de"}},
    };
    for (const CommandCase &c : cases) {
        const QStringList arguments = expanded(c.arguments, dir);
        SCOPED_TRACE((c.command + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))).toStdString());
        const lumo::test::CommandRun r = lumo::test::runCommand(c.run, arguments);
        EXPECT_EQ(r.status, lumo::cli::exitUsage);
        EXPECT_TRUE(r.out.isEmpty());
        // For csv the error output has to start with "lumo-cli: csv: " and end with "Try 'lumo-cli
        // csv --help' for more information.", with the reason between them.
        EXPECT_TRUE(r.err.startsWith(("lumo-cli: " + c.command + ": ").toUtf8())) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith(hintFor(c.command))) << r.err.toStdString();
        EXPECT_EQ(r.err.count("Try '"), 1);
        // The folder is shared by all rows, so a file left by one row would make the later ones
        // fail too; the first failing row is the one to look at.
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "nothing is written";
    }
}

TEST(ExitStatus, AFileThatFailsEndsWith1WithoutTheHint)
{
    QTemporaryDir dir;
    const QString missing = QStringLiteral("{dir}/missing.dat");
    // Outputs are given where the command requires them, and with accepted extensions, so that the
    // missing input is the one thing that can fail.
    const CommandCase cases[] = {
        {"info", lumo::cli::runInfo, {missing}},
        {"csv", lumo::cli::runCsv, {missing}},
        {"hex2dat", lumo::cli::runHex2Dat, {"{dir}/missing.txt", "-o", "{dir}/out.dat"}},
        {"dtf", lumo::cli::runDtf, {"{dir}/missing.s1p", "-o", "{dir}/out.dat"}},
        {"check", lumo::cli::runCheck, {missing}},
        {"sites", lumo::cli::runSites, {missing, "-o", "{dir}/map.kml"}},
        {"image", lumo::cli::runImage, {missing, "-o", "{dir}/x.png"}},
        {"report", lumo::cli::runReport, {missing, "-o", "{dir}/r.pdf"}},
    };
    for (const CommandCase &c : cases) {
        const QStringList arguments = expanded(c.arguments, dir);
        SCOPED_TRACE((c.command + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))).toStdString());
        const lumo::test::CommandRun r = lumo::test::runCommand(c.run, arguments);
        EXPECT_EQ(r.status, lumo::cli::exitFileFailed);
        // The name is matched up to its dot because the extension differs: missing.dat,
        // missing.txt and missing.s1p.
        EXPECT_TRUE(r.err.contains("missing.")) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("Try '")) << r.err.toStdString();
    }
}

TEST(ExitStatus, TheBuiltProgramPassesTheStatusOn)
{
    struct ProgramCase {
        QStringList arguments;
        int status;
        QByteArray says;
    };
    // Without a known command there is no command help to point to, so the first two rows expect
    // the general usage text in place of the hint. The last row's relative path relies on no
    // missing.dat being in the test's working folder.
    const ProgramCase cases[] = {
        {{}, lumo::cli::exitUsage, "lumo-cli: no command given\nUsage: lumo-cli <command>"},
        {{"plot", dat}, lumo::cli::exitUsage, "lumo-cli: unknown command: plot\nUsage: lumo-cli <command>"},
        {{"csv", "--bogus", dat}, lumo::cli::exitUsage, hintFor(QStringLiteral("csv"))},
        {{"image", dat}, lumo::cli::exitUsage, hintFor(QStringLiteral("image"))},
        {{"info", "missing.dat"}, lumo::cli::exitFileFailed, "missing.dat: "},
    };
    for (const ProgramCase &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QProcess process;
        process.start(QStringLiteral(LUMO_BINARY_DIR "/lumo-cli"), c.arguments);
        // An unfinished process has no exit status to compare, so the test stops here. The exit
        // code below likewise has a meaning only after a normal exit.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.status);
        const QByteArray err = process.readAllStandardError();
        EXPECT_TRUE(err.contains(c.says)) << err.toStdString();
    }
}
