#pragma once
// The program-wide list of open measurement files with their chart windows. A file is open at most once;
// names compare without regard to case.
#include <QList>
#include <QString>

class TfPelochildFrm;

namespace lumo {

class OpenedFileList {
public:
    // Index of the first entry named fileName, or -1.
    int indexOf(const QString &fileName) const;
    // Chart window of the first entry named fileName, or nullptr.
    TfPelochildFrm *windowOf(const QString &fileName) const;
    void add(const QString &fileName, TfPelochildFrm *window);
    // Removes the first entry named fileName; false when there is none.
    bool remove(const QString &fileName);
    // Removes every entry of window (a window that goes away leaves nothing behind).
    void removeWindow(const TfPelochildFrm *window);

    int count() const { return static_cast<int>(m_entries.size()); }
    QString name(int index) const { return m_entries.at(index).name; }
    TfPelochildFrm *window(int index) const { return m_entries.at(index).window; }
    void clear() { m_entries.clear(); }

private:
    struct Entry {
        QString name;
        TfPelochildFrm *window = nullptr;
    };
    QList<Entry> m_entries;
};

} // namespace lumo

// The one list of the program.
lumo::OpenedFileList &openedFileList();
