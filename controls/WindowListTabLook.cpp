/*
 * Writes one fixed set of drawing values into the settings object of a tab control. No tabs are
 * added or selected, and each run writes the same values. The pointer is used unchecked, so it
 * must not be null.
 */
#include "controls/WindowListTabLook.h"

#include "controls/ControlColor.h"
#include "controls/TrNeoTabControl.h"

#include <QFont>

namespace lumo {

void applyWindowListTabLook(TrNeoTabControl *tabs)
{
    TrNeoTabControlDrawingInfo *di = tabs->DrawingInfo();
    di->setStyle(ntcdDefault);
    di->setTabMinWidth(64);
    di->setTabMaxWidth(196);
    di->setTabCloseBtnSize(16);
    di->setTabDrawMarin(2);
    di->setMarginTop(3);
    di->setMarginLeft(8);
    di->setMarginRight(8);
    di->setMarginBottom(4);
    di->setMarginTab(2);
    di->setMDIButton(false);
    di->setTabColor(controlColor(15263976));
    di->setTabBorderColor(controlColor(12500670));
    di->setTabSeperatorColor(controlColor(7500402));
    di->setTabScrollbarColor(controlColor(13684944));
    // The same number as the tab colour above; change both together to keep an idle tab level with
    // its background.
    di->setTabBackgroundColor(controlColor(15263976));
    di->setTabBackgroundHotColor(controlColor(16185078));
    di->setTabBackgroundHotCloseColor(controlColor(13619151));
    di->setTabBackgroundActivateColor(controlColor(16250871));
    QFont symbols(QStringLiteral("Segoe MDL2 Assets"));
    // In pixels, not points, so the glyphs keep their proportion to the 16 set for the close
    // button.
    symbols.setPixelSize(15);
    di->setSymbolFont(symbols);
}

} // namespace lumo
