// -d DIR of the commands that write one output per file: a missing folder is made, with the folders above it;
// a folder that cannot be made is reported once, not once per file.
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tests loop over the commands table and call runInto(), which puts -d DIR first, then the
// command's own options, then the two shared sample inputs. One run therefore leads to two
// outputs, named after the input's base name and the extension of the table row. One test lets the
// command make the folder and then runs again into the same place. The other puts a regular file
// in the way and compares the whole of standard error.
struct FolderCommand {
    const char *name;
    lumo::cli::CommandFunction run;
    QStringList options; // besides -d DIR and the files
    const char *extension;
};

const FolderCommand commands[] = {
    {"csv", lumo::cli::runCsv, {}, "csv"},
    {"image", lumo::cli::runImage, {"--size", "64x48"}, "png"},
};

// Two inputs are needed here: with one, a message per file and a message per command would look
// the same.
const QStringList inputs = {lumo::test::sourcePath(QStringLiteral("samples/feeder-dtf.dat")),
                            lumo::test::sourcePath(QStringLiteral("samples/antenna-vswr.dat"))};

lumo::test::CommandRun runInto(const FolderCommand &command, const QString &directory)
{
    return lumo::test::runCommand(command.run,
                                  QStringList{QStringLiteral("-d"), directory} + command.options + inputs);
}

} // namespace

TEST(OutputFolder, AMissingFolderIsMadeWithTheFoldersAboveIt)
{
    for (const FolderCommand &command : commands) {
        SCOPED_TRACE(command.name);
        QTemporaryDir dir;
        // Neither site nor charts exists yet, so the first run has two levels to make.
        const QString charts = dir.filePath(QStringLiteral("site/charts"));
        const lumo::test::CommandRun r = runInto(command, charts);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        for (const QString &name : {QStringLiteral("feeder-dtf"), QStringLiteral("antenna-vswr")}) {
            const QFileInfo output(charts + QLatin1Char('/') + name + QLatin1Char('.') +
                                   QLatin1String(command.extension));
            EXPECT_TRUE(output.isFile() && output.size() > 0) << output.filePath().toStdString();
        }
        // A folder that is there already is used as it is.
        EXPECT_EQ(runInto(command, charts).status, 0);
    }
}

TEST(OutputFolder, AFolderThatCannotBeMadeIsReportedOnce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("taken"));
    QFile taken(file);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("kept");
    taken.close();
    // The folder asked for is a regular file in the first row and lies below one in the second,
    // where the system gives the reason "Not a directory".
    const std::pair<QString, QString> folders[] = {
        {file, file + QStringLiteral(": is not a folder\n")},
        {file + QStringLiteral("/charts"),
         file + QStringLiteral("/charts: cannot make the folder: Not a directory\n")},
    };
    for (const FolderCommand &command : commands) {
        for (const auto &[folder, says] : folders) {
            SCOPED_TRACE(std::string(command.name) + " -d " + folder.toStdString());
            const lumo::test::CommandRun r = runInto(command, folder);
            EXPECT_EQ(r.status, lumo::cli::exitFileFailed);
            // Equality rather than a search: a second report for the second input would make the
            // text longer and fail here.
            EXPECT_EQ(QString::fromUtf8(r.err), QStringLiteral("lumo-cli: ") + says);
            EXPECT_EQ(lumo::test::fileContents(file), "kept");
        }
    }
}
