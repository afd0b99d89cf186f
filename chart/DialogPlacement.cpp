#include "chart/DialogPlacement.h"

#include <QCoreApplication>
#include <QScreen>

namespace lumo {

void centerDialogOn(QDialog *dialog, const QWidget *anchor)
{
    dialog->adjustSize();
    QRect area;
    if (anchor && anchor->window()->isVisible())
        area = anchor->window()->frameGeometry();
    else if (const QScreen *screen = dialog->screen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(area.center());
    dialog->move(frame.topLeft());
}

void adoptProgramDialog(QDialog *dialog)
{
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, dialog,
                     &QObject::deleteLater);
}

} // namespace lumo
