/*
 * Pairs open file names with their chart windows in a list searched from the front; the window
 * pointers are borrowed and not deleted here, so a window has to be taken out with removeWindow
 * before it dies.
 */
#include "chart/OpenedFileList.h"

namespace lumo {

int OpenedFileList::indexOf(const QString &fileName) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_entries.at(i).name.compare(fileName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TfPelochildFrm *OpenedFileList::windowOf(const QString &fileName) const
{
    const int i = indexOf(fileName);
    return i < 0 ? nullptr : m_entries.at(i).window;
}

void OpenedFileList::add(const QString &fileName, TfPelochildFrm *window)
{
    // Names are not compared here: a second entry of a name stays hidden from the lookups until
    // the first is removed.
    m_entries.append({fileName, window});
}

bool OpenedFileList::remove(const QString &fileName)
{
    const int i = indexOf(fileName);
    if (i < 0)
        return false;
    m_entries.removeAt(i);
    return true;
}

void OpenedFileList::removeWindow(const TfPelochildFrm *window)
{
    m_entries.removeIf([window](const Entry &e) { return e.window == window; });
}

} // namespace lumo

lumo::OpenedFileList &openedFileList()
{
    static lumo::OpenedFileList list;
    return list;
}
