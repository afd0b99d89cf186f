#pragma once
// What a chart window needs from the windows around it. The main window implements ChartHost and hands
// the chart windows it creates a pointer to itself; the marker table tool window is reached through
// MarkerTableLink. Both may be absent (nullptr): a chart window then simply tells no one.
#include <QKeySequence>
#include <QString>

#include <memory>

class TfPelochildFrm;
class TLVFile;

namespace lumo {

// The marker table tool window as a chart window sees it.
class MarkerTableLink {
public:
    virtual ~MarkerTableLink() = default;

    // True while the tool window is visible.
    virtual bool isShown() const = 0;
    // The chart window whose markers the table shows, or nullptr.
    virtual TfPelochildFrm *ctrlFrm() const = 0;
    virtual void setCtrlFrm(TfPelochildFrm *frm) = 0;
    // Refill every row from ctrlFrm().
    virtual void showVals() = 0;
    // Refresh the position cell of ctrlFrm()'s current marker (called while a marker is dragged).
    virtual void MarkerValChanged() = 0;
};

// The main window as a chart window sees it.
class ChartHost {
public:
    virtual ~ChartHost() = default;

    // Copy the chart window's state into the main window's controls (the window was activated).
    virtual void childAct(TfPelochildFrm *frm) = 0;
    // Refresh the marker controls (and the marker table window) from the chart window.
    virtual void childMarkersetChange(TfPelochildFrm *frm) = 0;
    // The main window's marker-setting command: show the marker table window for the active chart.
    virtual void markerSettingCommand() = 0;
    // Shortcuts of the main window's copy and marker-setting actions, shown in the chart's popup menu.
    virtual QKeySequence copyShortcut() const = 0;
    virtual QKeySequence markerSettingShortcut() const = 0;
    // Shows a measurement that no file holds yet (a computed sweep) in a new chart window titled title.
    virtual void openChartWindow(std::unique_ptr<TLVFile> lv, const QString &title) = 0;
    // The marker table tool window, or nullptr when the program has none (yet).
    virtual MarkerTableLink *markerTable() const = 0;
};

} // namespace lumo
