#pragma once
// The list of cable model names, keyed by the cable number stored in a measurement's sweep header.
// It comes from the section "CableIndexList" of "Pelosetting.ini" beside the program, or, when that file is
// absent, from twelve built-in entries.
#include <QString>
#include <QStringList>

// "key=value" lines; a lookup takes the first line whose key matches.
extern QStringList cableList;

// Builds cableList from "Pelosetting.ini" in QCoreApplication::applicationDirPath(). Called once at start
// (cableName also calls it on first use if nobody did).
void loadCableList();
// Builds cableList from the given settings file (the built-in entries when it does not exist).
void loadCableList(const QString &settingsPath);

// The model name of a cable number, or "Unknwown " followed by the number.
QString cableName(int cable);
