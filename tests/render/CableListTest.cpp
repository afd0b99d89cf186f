// The cable model list: built-in names, "Pelosetting.ini" and unknown numbers.
#include "render/CableList.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString settings(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath("Pelosetting.ini");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

} // namespace

TEST(CableList, BuiltInNamesWithoutASettingsFile)
{
    QTemporaryDir dir;
    loadCableList(dir.filePath("Pelosetting.ini"));
    EXPECT_EQ(cableList.size(), 12);
    EXPECT_EQ(cableList.front(), "0=CUSTOM");
    EXPECT_EQ(cableList.back(), "11=SWT12D");
    const std::pair<int, const char *> cases[] = {
        {0, "CUSTOM"},  {5, "HFSC12D"},      {9, "NONE"},
        {11, "SWT12D"}, {12, "Unknwown 12"}, {65535, "Unknwown 65535"},
    };
    for (const auto &[cable, name] : cases)
        EXPECT_EQ(cableName(cable), QString::fromLatin1(name)) << cable;
}

TEST(CableList, TheSettingsFileReplacesTheBuiltInNames)
{
    QTemporaryDir dir;
    struct Case {
        QByteArray content;
        int cable;
        const char *name;
    };
    const Case cases[] = {
        {"[CableIndexList]\n3=MY-CABLE\n", 3, "MY-CABLE"},
        {"[CableIndexList]\n3=MY-CABLE\n", 0, "Unknwown 0"}, // built-in names are not added
        {"[Other]\n3=X\n", 3, "Unknwown 3"},                 // no section: everything unknown
        {"", 9, "Unknwown 9"},
        {"[CableIndexList]\n07=SEVEN\n", 7, "Unknwown 7"}, // 07 is not the key 7
        {"[CableIndexList]\n5=\n", 5, "Unknwown 5"},       // an empty name is unknown
        {"[cableindexlist]\n2=A\n2=B\n", 2, "A"},          // the first line of a key counts
        {"[CableIndexList]\n 4 = Spaced Name \n", 4, "Spaced Name"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        loadCableList(settings(dir, c.content));
        EXPECT_EQ(cableName(c.cable), QString::fromLatin1(c.name));
    }
}
