#pragma once
// The main window's ribbon: four pages ("File", "Home", "Marker", "Setting") with their groups and
// controls, the hosted spin edits with their steps and ranges, and the colours of the main window's look.
#include <array>

class TrFloatSpinEdit;
class TrRibbon;
class TrRibbonControl;
class TrRibbonGroup;

namespace lumo {

class ImageList;

// Indices of the 16 x 16 and 32 x 32 image lists ("16_about" ... "16_window", the same names with "32_").
enum ToolImage {
    imgAbout,
    imgAllClear,
    imgAllClose,
    imgAutoScale,
    imgCascade,
    imgColor,
    imgHorizontal,
    imgNextPeak,
    imgOpen,
    imgPeak,
    imgPrePeak,
    imgPrint,
    imgSave,
    imgSetting,
    imgTitle,
    imgVertical,
    imgWindow,
    imgReport,
};

// Marker icon indices of the marker image list for marker n (1 ... 15).
inline int deltaMarkerImage(int n)
{
    return n - 1;
}
inline int normalMarkerImage(int n)
{
    return n + 14;
}
inline int offMarkerImage(int n)
{
    return n + 29;
}

struct RibbonImages {
    ImageList *small = nullptr;   // 16 x 16 ("PngImageList1")
    ImageList *large = nullptr;   // 32 x 32 ("PngImageList2")
    ImageList *markers = nullptr; // 32 x 32 marker icons ("ilMarker")
};

// Exclusion groups of the ribbon.
inline constexpr int kMarkerButtonGroup = 11;
inline constexpr int kTraceKindGroup = 99;

struct MainRibbon {
    TrRibbon *rpRibbon = nullptr;
    // "File"
    TrRibbonControl *rcOpen = nullptr;
    TrRibbonControl *rcSave = nullptr;
    TrRibbonControl *rcClose = nullptr;
    TrRibbonControl *rcPrint = nullptr;
    TrRibbonControl *rcReport = nullptr; // the report of every chart window
    // "Home"
    TrRibbonControl *rcAutoscale = nullptr;
    TrRibbonControl *rcRefLev = nullptr;
    TrRibbonControl *rcScale = nullptr;
    TrRibbonControl *rcStartPos = nullptr;
    TrRibbonControl *rcLimit = nullptr;
    TrRibbonControl *rcInformation = nullptr;
    TrRibbonControl *rcMarkerTable = nullptr;
    TrRibbonControl *rcVSWR = nullptr;
    TrRibbonControl *rcRL = nullptr;
    TrRibbonControl *rcTitle = nullptr;
    TrRibbonControl *rcCompare = nullptr;
    TrRibbonControl *rcDifference = nullptr;
    TrRibbonControl *rcDistanceToFault = nullptr; // enabled for a window showing a Touchstone sweep
    TrFloatSpinEdit *seRefLevel = nullptr;
    TrFloatSpinEdit *seScale = nullptr;
    TrFloatSpinEdit *seStartPos = nullptr;
    TrFloatSpinEdit *seLimit = nullptr;
    // "Marker"
    std::array<TrRibbonControl *, 15> rcM{}; // rcM1 ... rcM15
    TrRibbonControl *rcMPeak = nullptr;
    TrRibbonControl *rcMPeakPrev = nullptr;
    TrRibbonControl *rcMPeakNext = nullptr;
    TrRibbonControl *rcMPeakClear = nullptr;
    TrRibbonControl *rcMSetting = nullptr;
    // "Setting"
    TrRibbonControl *rcColorSetting = nullptr;
    TrRibbonControl *btnWindow = nullptr;
    TrRibbonControl *btnCasecade = nullptr;
    TrRibbonControl *btnVertical = nullptr;
    TrRibbonControl *btnHorizontal = nullptr;
};

// Gives the ribbon the main window's look and builds its four pages. Nothing is connected here.
MainRibbon buildRibbonPages(TrRibbon *ribbon, const RibbonImages &images);

} // namespace lumo
