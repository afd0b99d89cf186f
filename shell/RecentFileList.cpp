#include "shell/RecentFileList.h"

namespace lumo {

void RecentFileList::add(const QString &path)
{
    m_paths.removeIf([&](const QString &p) { return p.compare(path, Qt::CaseInsensitive) == 0; });
    m_paths.prepend(path);
    while (m_paths.size() > maxCount)
        m_paths.removeAt(maxCount);
}

void RecentFileList::load(const QStringList &values, const std::function<bool(const QString &)> &exists)
{
    m_paths.clear();
    for (const QString &value : values) {
        if (!contains(value) && exists(value))
            m_paths << value;
    }
}

} // namespace lumo
