#pragma once
// The caption buttons of the program's dialogs, message boxes and tool windows: a title and a close button,
// never minimise, maximise or context help.
#include <QWidget>

namespace lumo {

// Gives window (a dialog, message box or tool window, not yet shown) a caption with the close button only;
// its window type is kept.
void keepCloseButtonOnly(QWidget *window);

// True when window's flags ask for a close button and no minimise, maximise or help button.
bool hasCloseButtonOnly(const QWidget *window);

} // namespace lumo
