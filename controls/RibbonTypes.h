#pragma once
// Enumerations and small value helpers shared by the ribbon classes.
#include "controls/ControlColor.h"

// The nine control styles, values 0 to 8.
enum TrRibbonCtrlType {
    rctButton,
    rctCheckButton,
    rctCheckBox,
    rctCheckBoxDropdown,
    rctRadioButton,
    rctDropdown,
    rctDropdownList,
    rctDropdownControl,
    rctControl
};

// A left-right control is one row high with its caption at the left; a top-down control is a full-height
// column with its image above a caption of up to two lines.
enum TrRibbonCtrlDirection { rcdLeftRight, rcdTopDown };

enum TrRibbonDropDownControlResizeMode { rddcrmNone, rddcrmWidth, rddcrmHeight, rddcrmBoth };

enum TrRibbonFileMenuColor { rfmcFont, rfmcBackground };

enum TrRibbonScrollDirection { rsdLeft, rsdRight };

namespace lumo {

// Hit-test answers of the ribbon's tab row beside tab indices (0 and up).
enum RibbonHit {
    RibbonHitNone = -100,
    RibbonHitMinimize = -1,
    RibbonHitRestore = -2,
    RibbonHitClose = -3,
    RibbonHitCollapse = -4,
    RibbonHitFileMenu = -5
};

} // namespace lumo
