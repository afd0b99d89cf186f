// Feeds arbitrary bytes to the INI reader as a configuration file, reads every value back in each of its
// forms, then writes values taken from the input. What the reader found must survive writing and reading the
// text again: no written value may add, drop or move a section or key of the file.
#include "platform/IniFile.h"

#include <QByteArray>
#include <QLocale>
#include <algorithm>
#include <cstdlib>

namespace {

// The sections with their keys and values, in file order.
QList<QStringList> structure(const lumo::IniFile &ini)
{
    QList<QStringList> all;
    for (const QString &section : ini.sections())
        all.append(QStringList{section} + ini.readSection(section));
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > std::size_t(lumo::IniFile::maxFileSize))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QLocale german(QLocale::German);
    lumo::IniFile ini = lumo::IniFile::fromBytes(bytes, {}, german);

    QStringList values;
    for (const QString &section : ini.sections()) {
        for (const QString &key : ini.readSection(section)) {
            values << ini.readString(section, key);
            (void)ini.readInteger(section, key, 0);
            (void)ini.readFloat(section, key, 0.0);
        }
        (void)ini.readSectionValues(section);
    }

    // Write each value found (and the raw input as one more) under new keys of a new section. What the text
    // as saved holds must not change but for that section.
    const QList<QStringList> before = structure(lumo::IniFile::fromBytes(ini.toUtf8(), {}, german));
    values << QString::fromUtf8(bytes);
    int n = 0;
    for (const QString &value : std::as_const(values)) {
        const QString key = QStringLiteral("fuzzKey%1").arg(n++);
        const bool written = ini.writeString(QStringLiteral("FuzzSection"), key, value);
        if (written != lumo::IniFile::fitsOnALine(value))
            std::abort(); // a line break must be refused, anything else written
    }

    lumo::IniFile again = lumo::IniFile::fromBytes(ini.toUtf8(), {}, german);
    QList<QStringList> after = structure(again);
    // The new section is the last one (unless the input had one of that name); drop it to compare.
    const auto isFuzzSection = [](const QStringList &s) {
        return s.front() == QStringLiteral("FuzzSection");
    };
    if (std::none_of(before.cbegin(), before.cend(), isFuzzSection))
        after.removeIf(isFuzzSection);
    else
        return 0;
    if (after != before)
        std::abort();
    return 0;
}
