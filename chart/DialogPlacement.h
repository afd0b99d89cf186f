#pragma once
// Shared set-up of the chart window's dialogs: one instance each for the whole program, made on first
// use, and shown centred on the main window.
#include <QDialog>
#include <QPointer>

class QDialogButtonBox;

namespace lumo {

// Centres dialog on the top-level window of anchor (or on its screen when there is none).
void centerDialogOn(QDialog *dialog, const QWidget *anchor);

// Gives a program-wide dialog its life: it is deleted when the application quits.
void adoptProgramDialog(QDialog *dialog);

// Adopts a freshly made program-wide dialog and scales it to the screen it starts on.
void prepareProgramDialog(QDialog *dialog);

// The program's one Dialog, made and prepared on first use (again after the application deleted it).
template <class Dialog>
Dialog *programDialog()
{
    static QPointer<Dialog> dialog;
    if (!dialog) {
        dialog = new Dialog;
        prepareProgramDialog(dialog);
    }
    return dialog;
}

// The dialog's "OK" (default) and "Cancel" row, wired to accept and reject.
QDialogButtonBox *okCancelButtons(QDialog *dialog);

} // namespace lumo
