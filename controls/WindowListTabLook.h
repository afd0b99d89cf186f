#pragma once

class TrNeoTabControl;

namespace lumo {

// Gives a tab control the look of the main window's window-list tab bar under the ribbon:
// sizes, margins, colours and the symbol font.
void applyWindowListTabLook(TrNeoTabControl *tabs);

} // namespace lumo
