/*
 * Keeps the cable list as key=value lines in a global and searches it line by line, loading it on
 * the first lookup if nothing has.
 */
#include "render/CableList.h"

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QFileInfo>

QStringList cableList;

namespace {

// Kept apart from the list, because a loaded list may be empty and must not be read again at each
// lookup.
bool cableListLoaded = false;

const char *const builtInCables[] = {"0=CUSTOM", "1=HFC12D",  "2=HFC22D",   "3=HFC33D",
                                     "4=HFC42D", "5=HFSC12D", "6=HFASC10D", "7=HFASC12D",
                                     "8=HFB8D",  "9=NONE",    "10=SWT10D",  "11=SWT12D"};

} // namespace

void loadCableList(const QString &settingsPath)
{
    cableList.clear();
    cableListLoaded = true;
    if (QFileInfo::exists(settingsPath)) {
        // The file replaces the built-in entries, even when its section is missing or empty.
        cableList = lumo::IniFile(settingsPath).readSectionValues(QStringLiteral("CableIndexList"));
        return;
    }
    for (const char *line : builtInCables)
        cableList.append(QString::fromLatin1(line));
}

void loadCableList()
{
    loadCableList(QCoreApplication::applicationDirPath() + QStringLiteral("/Pelosetting.ini"));
}

QString cableName(int cable)
{
    if (!cableListLoaded)
        loadCableList();
    // Keys compare as text: 3 finds 3=HFC33D in the built-in list, but a key written 03 would not
    // match.
    const QString key = QString::number(cable);
    for (const QString &line : std::as_const(cableList)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.left(eq) != key)
            continue;
        const QString value = line.mid(eq + 1);
        // An empty value ends the search, even if a later line repeats the key.
        if (value.isEmpty())
            break;
        return value;
    }
    return QStringLiteral("Unknwown ") + key;
}
