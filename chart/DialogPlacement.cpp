#include "chart/DialogPlacement.h"

#include "chart/ChartAccess.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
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

void prepareProgramDialog(QDialog *dialog)
{
    adoptProgramDialog(dialog);
    scaleWindowToDpi(dialog, 0);
}

QDialogButtonBox *okCancelButtons(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace lumo
