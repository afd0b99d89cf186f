/*
 * Keeps recently opened paths in order. Loading remembers which stored values it saw, and merging
 * uses that memory to tell another instance's additions from entries this list let go.
 */
#include "shell/RecentFileList.h"

#include "platform/IniFile.h"

namespace lumo {

namespace {

// A path with a line break cannot be stored in the configuration file, where each entry is one line.
bool storable(const QString &path)
{
    return IniFile::fitsOnALine(path);
}

} // namespace

void RecentFileList::add(const QString &path)
{
    if (!storable(path))
        return;
    // The old entry goes first, so a reopened path appears once, in its new spelling: adding A.dat
    // to [b.dat, a.dat] gives [A.dat, b.dat].
    m_paths.removeIf([&](const QString &p) { return p.compare(path, Qt::CaseInsensitive) == 0; });
    m_paths.prepend(path);
    while (m_paths.size() > maxCount)
        m_paths.removeAt(maxCount);
}

void RecentFileList::load(const QStringList &values, const std::function<bool(const QString &)> &exists)
{
    m_paths.clear();
    m_seen = values;
    for (const QString &value : values) {
        if (storable(value) && !contains(value) && exists(value))
            m_paths << value;
    }
}

void RecentFileList::mergeStored(const QStringList &values,
                                 const std::function<bool(const QString &)> &exists)
{
    for (const QString &value : values) {
        if (m_paths.size() >= maxCount)
            break;
        if (storable(value) && !contains(value) && !m_seen.contains(value, Qt::CaseInsensitive) &&
            exists(value))
            m_paths << value;
    }
    // What this merge has seen no longer counts as new in the next one.
    m_seen = values;
}

} // namespace lumo
