#include "chart/DialogPlacement.h"

#include "chart/ChartAccess.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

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
    dialog->winId(); // its frame, where the platform tells it before the dialog shows
    QRect frame = dialog->frameGeometry();
    if (frame == dialog->geometry() && anchor) {
        // The window manager decorates the dialog only when it shows: take the main window's frame.
        const QWidget *main = anchor->window();
        const QRect inner = main->geometry();
        const QRect outer = main->frameGeometry();
        frame = frame.marginsAdded({inner.left() - outer.left(), inner.top() - outer.top(),
                                    outer.right() - inner.right(), outer.bottom() - inner.bottom()});
    }
    frame.moveCenter(area.center());
    // A main window larger than its screen would push the dialog's buttons off it: keep the dialog on the
    // screen, its top left corner first.
    const QScreen *screen = anchor ? anchor->window()->screen() : dialog->screen();
    if (const QRect room = screen ? screen->availableGeometry() : QRect(); !room.isEmpty()) {
        frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())));
        frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    }
    dialog->move(frame.topLeft());
}

void adoptProgramDialog(QDialog *dialog)
{
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, dialog,
                     &QObject::deleteLater);
}

void prepareProgramDialog(QDialog *dialog)
{
    adoptProgramDialog(dialog);
    scaleWindowToDpi(dialog, 0);
}

QDialogButtonBox *okCancelButtons(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("DialogPlacement", "OK"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("DialogPlacement", "Cancel"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace lumo
