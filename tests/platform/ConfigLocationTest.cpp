// Where "config.ini" lives: the user's folder, beside the program only in a marked portable install, and an
// older file beside the program carried over once without ever writing into the program folder.
#include "platform/ConfigLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ConfigLocation : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("bin"));
    QString user = root.filePath(QStringLiteral("home/.config/lumo-viewer"));

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(program));
        ASSERT_TRUE(QDir().mkpath(user));
    }
};

} // namespace

TEST_F(ConfigLocation, AWritableProgramFolderNeverReceivesTheConfiguration)
{
    ASSERT_TRUE(QFileInfo(program).isWritable());
    EXPECT_EQ(lumo::configFilePath(program, user), QDir(user).filePath(QStringLiteral("config.ini")));
    EXPECT_FALSE(QFileInfo::exists(QDir(program).filePath(QStringLiteral("config.ini"))));
}

TEST_F(ConfigLocation, APortableMarkKeepsTheConfigurationBesideTheProgram)
{
    writeFile(QDir(program).filePath(QStringLiteral("portable")), {});
    EXPECT_EQ(lumo::configFilePath(program, user), QDir(program).filePath(QStringLiteral("config.ini")));
}

TEST_F(ConfigLocation, AnOlderFileBesideTheProgramIsCarriedOverOnceAndNeverWritten)
{
    const QString beside = QDir(program).filePath(QStringLiteral("config.ini"));
    const QString own = QDir(user).filePath(QStringLiteral("config.ini"));
    writeFile(beside, "[Option]\ntheme=1\n");
    EXPECT_EQ(lumo::configFilePath(program, user), own);
    EXPECT_EQ(readFile(own), QByteArray("[Option]\ntheme=1\n"));
    // The user's own file wins from then on; the old one is left as it was.
    writeFile(own, "[Option]\ntheme=0\n");
    writeFile(beside, "[Option]\ntheme=1\nchanged=1\n");
    EXPECT_EQ(lumo::configFilePath(program, user), own);
    EXPECT_EQ(readFile(own), QByteArray("[Option]\ntheme=0\n"));
}
