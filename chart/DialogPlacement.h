#pragma once
// Shared set-up of the chart window's dialogs: one instance each for the whole program, made on first
// use, and shown centred on the main window.
#include <QDialog>

namespace lumo {

// Centres dialog on the top-level window of anchor (or on its screen when there is none).
void centerDialogOn(QDialog *dialog, const QWidget *anchor);

// Gives a program-wide dialog its life: it is deleted when the application quits.
void adoptProgramDialog(QDialog *dialog);

} // namespace lumo
