/*
 * Keeps an INI file as a list of lines, each with its original text and, where it parsed, its
 * section or key and value. Lookups search that list, and edits replace, insert or remove single
 * lines, so comments, blank lines and unknown text are written back as they were read. Changes
 * stay in memory until save() replaces the file. Reading accepts UTF-8 or the single-byte code
 * page, while writing produces UTF-8. Read and write failures are kept as separate messages.
 */
#include "platform/IniFile.h"

#include "measurement/FileError.h"
#include "measurement/FileIO.h"
#include "platform/CodePage.h"
#include "platform/LocaleFormat.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace lumo {
namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquote(const QString &value)
{
    // With fewer than two characters, a lone quote would count as both the opening and the closing
    // one. Quotes that do not match, as in "a', stay part of the value.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

QString decodeText(const QByteArray &bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    // Stateless makes a sequence cut off at the end count as an error; otherwise the decoder would
    // hold it back for a next call and the fallback below would not be taken.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    return fromAnsi(body); // files written by the Windows tools are single-byte text
}

} // namespace

IniFile::IniFile(const QString &path, const QLocale &locale) : m_path(path), m_locale(locale)
{
    reload();
}

IniFile::IniFile(const QString &path, const QLocale &locale, const QByteArray &bytes)
    : m_path(path), m_locale(locale)
{
    // The disk is not touched here; the path matters only for a later save() or reload().
    parse(decodeText(bytes));
}

IniFile IniFile::fromBytes(const QByteArray &bytes, const QString &path, const QLocale &locale)
{
    return IniFile(path, locale, bytes);
}

// Discards unsaved changes. Everything is reset before the read, so a failed one leaves an empty
// document rather than old lines.
void IniFile::reload()
{
    m_lines.clear();
    m_modified = false;
    m_error.clear();
    m_readError.clear();
    m_newline = QStringLiteral("\n");
    m_existed = false;
    try {
        const std::vector<std::uint8_t> bytes =
            readWholeFile(QFile::encodeName(m_path).toStdString(), maxFileSize);
        // Set only after a successful read, so a file that exists but cannot be read leaves this
        // false and fills m_readError instead.
        m_existed = true;
        parse(decodeText(QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()))));
    } catch (const FileError &error) {
        // A missing file is no error: the document just starts empty.
        if (error.code() != std::errc::no_such_file_or_directory)
            m_readError = m_path + QStringLiteral(": ") + QString::fromStdString(error.reason());
    }
}

// Appends to m_lines without clearing it, so the list has to be empty beforehand.
void IniFile::parse(const QString &text)
{
    // A single CRLF anywhere makes the whole file be written with CRLF, even if its line endings
    // were mixed.
    if (text.contains(QStringLiteral("\r\n")))
        m_newline = QStringLiteral("\r\n");
    QStringList rawLines = text.split(QLatin1Char('\n'));
    // toUtf8() ends every line with a line ending, so keeping this empty part would add a blank
    // line at each load and save.
    if (!rawLines.isEmpty() && rawLines.back().isEmpty())
        rawLines.removeLast(); // the final line ending
    for (QString raw : rawLines) {
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        Line line;
        // The untrimmed text is what gets written back; the parsed fields below serve only the
        // lookups.
        line.text = raw;
        const QString trimmed = raw.trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
            line.isSection = true;
            // Without a closing bracket the length is -1 and the rest of the line is the name, so
            // "[Main" and "[Main]" both give "Main".
            line.section = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
        } else if (!trimmed.startsWith(QLatin1Char(';')) && !trimmed.startsWith(QLatin1Char('#'))) {
            const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
            // A line without "=" or with nothing before it keeps an empty key, which the lookups
            // skip, yet its text is preserved.
            if (eq > 0) {
                line.key = trimmed.left(eq).trimmed();
                // The first "=" divides the line, so "a=b=c" has the value "b=c".
                line.value = unquote(trimmed.mid(eq + 1).trimmed());
            }
        }
        m_lines.append(line);
    }
}

// Ignores case and returns the first match, so when a section name occurs twice, reads and writes
// use the first one.
int IniFile::findSection(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].isSection && sameName(m_lines[i].section, section))
            return i;
    }
    return -1;
}

// The index is one past the section's last line, which for the last section equals the number of
// lines.
int IniFile::sectionEnd(int headerIndex) const
{
    int i = headerIndex + 1;
    while (i < m_lines.size() && !m_lines[i].isSection)
        ++i;
    return i;
}

int IniFile::findKey(int headerIndex, const QString &key) const
{
    // Accepts the -1 of findSection, so the two calls can be nested without a check in between.
    if (headerIndex < 0)
        return -1;
    const int end = sectionEnd(headerIndex);
    for (int i = headerIndex + 1; i < end; ++i) {
        if (!m_lines[i].key.isEmpty() && sameName(m_lines[i].key, key))
            return i;
    }
    return -1;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Line &line : m_lines) {
        if (!line.isSection)
            continue;
        // Repeated sections are listed once, in the spelling of their first header.
        const bool seen = std::any_of(names.cbegin(), names.cend(),
                                      [&](const QString &name) { return sameName(name, line.section); });
        if (!seen)
            names.append(line.section);
    }
    return names;
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(section) >= 0;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return findKey(findSection(section), key) >= 0;
}

QStringList IniFile::readSection(const QString &section) const
{
    QStringList keys;
    const int header = findSection(section);
    if (header < 0)
        return keys;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (!m_lines[i].key.isEmpty())
            keys.append(m_lines[i].key);
    }
    return keys;
}

QStringList IniFile::readSectionValues(const QString &section) const
{
    QStringList values;
    const int header = findSection(section);
    if (header < 0)
        return values;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (!m_lines[i].key.isEmpty())
            values.append(m_lines[i].key + QLatin1Char('=') + m_lines[i].value);
    }
    return values;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const int line = findKey(findSection(section), key);
    return line < 0 ? defaultValue : m_lines[line].value;
}

// Takes an optional sign, then decimal digits or hexadecimal ones after "$" or "0x". Any other
// character or a value out of range gives nothing, never a partial number.
std::optional<int> IniFile::parseInteger(const QString &text)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.front() == QLatin1Char('-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty())
        return std::nullopt;
    // toULongLong skips surrounding spaces and would accept "- 5" once the sign is removed, so
    // every character is checked first.
    for (QChar c : t) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool hexLetter = (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                               (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!digit && !(base == 16 && hexLetter))
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong magnitude = t.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    if (base == 16) {
        // Hexadecimal values are 32-bit patterns: $FFFFFFFF is -1.
        if (magnitude > 0xFFFFFFFFull)
            return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(magnitude);
        const auto value = static_cast<std::int32_t>(bits);
        // Negated in 64 bits, because the 32-bit minimum has no positive counterpart. "-$FFFFFFFF"
        // is the negative of -1 and gives 1.
        return negative ? static_cast<int>(-static_cast<std::int64_t>(value)) : value;
    }
    // The negative range reaches one further, so "-2147483648" is read while "2147483648" is
    // refused.
    const qlonglong limit = negative ? 2147483648ll : 2147483647ll;
    if (magnitude > static_cast<qulonglong>(limit))
        return std::nullopt;
    return static_cast<int>(negative ? -static_cast<qlonglong>(magnitude)
                                     : static_cast<qlonglong>(magnitude));
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    return parseInteger(readString(section, key)).value_or(defaultValue);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue, int least,
                         int most) const
{
    const std::optional<int> value = parseInteger(readString(section, key));
    // A value outside the range is replaced by the default and not clamped: with limits 1 to 10
    // and default 5, "12" gives 5.
    return value && *value >= least && *value <= most ? *value : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    // Any number other than 0 is true. A word such as "true" is not an integer and gives the
    // default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::readFloat(const QString &section, const QString &key, double defaultValue) const
{
    // Uses the same locale as writeFloat, so both agree on the decimal separator.
    return parseFloat(readString(section, key), m_locale).value_or(defaultValue);
}

IniFile::Line IniFile::makeKeyLine(const QString &key, const QString &value)
{
    Line line;
    line.text = key + QLatin1Char('=') + value;
    line.key = key;
    line.value = value;
    return line;
}

bool IniFile::fitsOnALine(const QString &text)
{
    // The file format has no escape for line breaks: a value such as "a", a line feed and "[B]"
    // would open a new section at the next load.
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // Checked before anything changes, so a refused write leaves both the lines and m_modified
    // alone.
    if (!fitsOnALine(section) || !fitsOnALine(key) || !fitsOnALine(value))
        return false;
    m_modified = true;
    int header = findSection(section);
    if (header < 0) {
        Line sectionLine;
        sectionLine.text = QLatin1Char('[') + section + QLatin1Char(']');
        sectionLine.isSection = true;
        sectionLine.section = section;
        // A new section goes to the end of the file together with its first key.
        m_lines.append(sectionLine);
        m_lines.append(makeKeyLine(key, value));
        return true;
    }
    const int existing = findKey(header, key);
    if (existing >= 0) {
        // The key keeps the spelling found in the file, while the rest of the line is rebuilt, so
        // spaces around "=" are not kept.
        m_lines[existing] = makeKeyLine(m_lines[existing].key, value);
        return true;
    }
    // Append after the section's last non-blank line, so a blank line before the next section stays there.
    int at = sectionEnd(header);
    // With the header at 0, a key at 1, a blank line at 2 and the next section at 3, at moves from
    // 3 to 2 and the new key lands before the blank line. The bound keeps it below the header when
    // the section holds only blank lines.
    while (at > header + 1 && m_lines[at - 1].text.trimmed().isEmpty())
        --at;
    m_lines.insert(at, makeKeyLine(key, value));
    return true;
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeFloat(const QString &section, const QString &key, double value)
{
    writeString(section, key, formatFloatGeneral(value, m_locale));
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    const int line = findKey(findSection(section), key);
    if (line >= 0) {
        m_lines.removeAt(line);
        m_modified = true;
    }
}

void IniFile::eraseSection(const QString &section)
{
    // Every section of that name goes, with all its lines.
    for (int header = findSection(section); header >= 0; header = findSection(section)) {
        // Removing lines shifts the indices behind them, so the header is searched for again after
        // each round.
        m_lines.remove(header, sectionEnd(header) - header);
        m_modified = true;
    }
}

// No byte order mark is written, and text that was read as single-byte comes out as UTF-8 too.
QByteArray IniFile::toUtf8() const
{
    QString text;
    for (const Line &line : m_lines) {
        text += line.text;
        text += m_newline;
    }
    return text.toUtf8();
}

bool IniFile::save()
{
    m_error.clear();
    const QByteArray bytes = toUtf8();
    try {
        writeFileAtomically(QFile::encodeName(m_path).toStdString(),
                            std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
    } catch (const FileError &error) {
        // m_modified is left as it was, so the changes still count as unsaved and save() can be
        // called again.
        m_error = m_path + QStringLiteral(": ") + QString::fromLocal8Bit(error.reason());
        return false;
    }
    m_modified = false;
    m_existed = true;
    return true;
}

} // namespace lumo
