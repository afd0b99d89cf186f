#pragma once
// The recently opened files: newest first, at most 50 full paths, no two equal without regard to case. A path
// containing a line break (CR or LF) is never taken: the configuration file stores one entry a line.
#include <QStringList>
#include <functional>

namespace lumo {

class RecentFileList {
public:
    static constexpr qsizetype maxCount = 50;

    // A successful open: the path moves (or comes) to the top; the oldest beyond the limit fall out.
    void add(const QString &path);
    // Fills the list from stored values in their order, keeping those that name an existing file and are not
    // in the list yet. No count limit applies here.
    void load(const QStringList &values, const std::function<bool(const QString &)> &exists);
    // Before a save: takes in, after its own paths, the stored values that were not there when the list was
    // loaded (files another instance of the program opened and saved meanwhile) and that name an existing
    // file; the count limit applies. Values the list saw at its load and let go stay out.
    void mergeStored(const QStringList &values, const std::function<bool(const QString &)> &exists);
    void clear()
    {
        m_paths.clear();
        m_seen.clear();
    }

    bool contains(const QString &path) const { return m_paths.contains(path, Qt::CaseInsensitive); }
    qsizetype count() const { return m_paths.size(); }
    const QString &at(qsizetype i) const { return m_paths.at(i); }
    const QStringList &paths() const { return m_paths; }

private:
    QStringList m_paths;
    QStringList m_seen; // the stored values at the last load or merge
};

} // namespace lumo
