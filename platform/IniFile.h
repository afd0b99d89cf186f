#pragma once
// A small INI file layer with the behaviour of the Windows profile functions:
// - section and key names match without regard to case; the first of duplicate sections or keys wins;
// - keys and values are trimmed; a value enclosed in a matching pair of quotes loses them;
// - lines starting with ';' or '#' are comments;
// - integer reads accept decimal, "$hex" and "0xhex" (hex up to 32 bits, wrapping like the platform's);
//   Booleans are read as integers (nonzero is true) and written as "1"/"0";
// - floats are written and read with the decimal separator of the locale (QLocale() by default);
// - readSectionValues gives a section's "key=value" lines in file order;
// - writes change only the lines they concern; everything else in the file is kept as it was;
// - a section, key or value containing a line break (CR or LF) is never written: it would end its line and
//   start lines of its own in the file.
// Changes stay in memory until save(), which replaces the file atomically and reports failure with the path
// and the reason. A file that is not a regular file or is larger than maxFileSize is not read (readError()
// tells why). The file is read as UTF-8, or as Windows-1252 when it is not valid UTF-8;
// it is written as UTF-8 with the line ending it had ("\n" for a new file).
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumo {

class IniFile {
public:
    // The largest configuration file that is read.
    static constexpr qint64 maxFileSize = 4 * 1024 * 1024;

    // Reads the file if it exists; a missing or unreadable file gives an empty INI.
    explicit IniFile(const QString &path, const QLocale &locale = QLocale());
    // An INI whose text is given rather than read from a file; save() would write it to path.
    static IniFile fromBytes(const QByteArray &bytes, const QString &path = {},
                             const QLocale &locale = QLocale());

    QString path() const { return m_path; }
    // Whether the file existed and was read when this object was made (or last reloaded).
    bool existed() const { return m_existed; }
    // Why an existing file could not be read ("<path>: <reason>"), empty when it was read or is missing.
    QString readError() const { return m_readError; }
    // Re-reads the file, dropping unsaved changes.
    void reload();

    QStringList sections() const;
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    // Keys of a section in file order.
    QStringList readSection(const QString &section) const;
    // The section's "key=value" lines in file order (keys and values trimmed). Empty if there is no section.
    QStringList readSectionValues(const QString &section) const;

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // A value outside least..most is no value of the field: it gives the default, as unreadable text does.
    int readInteger(const QString &section, const QString &key, int defaultValue, int least, int most) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    double readFloat(const QString &section, const QString &key, double defaultValue) const;

    // Answers false and changes nothing when section, key or value contains a line break.
    bool writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);
    void writeFloat(const QString &section, const QString &key, double value);
    void deleteKey(const QString &section, const QString &key);
    void eraseSection(const QString &section);

    bool isModified() const { return m_modified; }
    // Writes the whole file atomically. On failure returns false, leaves the old file as it was and sets
    // errorString() to "<path>: <reason>".
    bool save();
    QString errorString() const { return m_error; }

    // The text of the file as save() would write it.
    QByteArray toUtf8() const;

    // Integer parsing of the layer: optional sign, then decimal, "$hex" or "0xhex"; surrounding blanks
    // allowed.
    static std::optional<int> parseInteger(const QString &text);
    // Whether the text can stand in a line of the file: it contains no CR or LF.
    static bool fitsOnALine(const QString &text);

private:
    struct Line {
        QString text;  // the line as read or written, without line ending
        QString key;   // trimmed key of a key=value line, empty otherwise
        QString value; // trimmed, unquoted value
        bool isSection = false;
        QString section; // name of a section header line
    };

    IniFile(const QString &path, const QLocale &locale, const QByteArray &bytes);
    void parse(const QString &text);
    int findSection(const QString &section) const; // index of the header line, or -1
    int sectionEnd(int headerIndex) const;         // index after the section's last line
    int findKey(int headerIndex, const QString &key) const;
    static Line makeKeyLine(const QString &key, const QString &value);

    QString m_path;
    QLocale m_locale;
    QList<Line> m_lines;
    QString m_newline = QStringLiteral("\n");
    bool m_existed = false;
    bool m_modified = false;
    QString m_error;
    QString m_readError;
};

} // namespace lumo
