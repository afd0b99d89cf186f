#pragma once
// Test fixture of the chart window: measurement files built byte by byte, a host that records what the
// window tells it, and a shown chart window with synthetic pointer input.
#include "MeasurementBuilder.h"
#include "chart/ChartHost.h"
#include "chart/TfPelochildFrm.h"

#include <QByteArray>
#include <QPoint>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace lumo::test {

class FakeHost : public ChartHost, public MarkerTableLink {
public:
    void childAct(TfPelochildFrm *frm) override { activated.push_back(frm); }
    void childMarkersetChange(TfPelochildFrm *frm) override { markerChanges.push_back(frm); }
    void markerSettingCommand() override { ++markerSettingCommands; }
    QKeySequence copyShortcut() const override { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }
    QKeySequence markerSettingShortcut() const override { return QKeySequence(Qt::ALT | Qt::Key_M); }
    MarkerTableLink *markerTable() const override { return const_cast<FakeHost *>(this); }
    void openChartWindow(std::unique_ptr<TLVFile> lv, const QString &title) override
    {
        opened.push_back({std::move(lv), title});
    }

    bool isShown() const override { return tableShown; }
    TfPelochildFrm *ctrlFrm() const override { return tableFrm; }
    void setCtrlFrm(TfPelochildFrm *frm) override { tableFrm = frm; }
    void showVals() override { ++showValsCalls; }
    void MarkerValChanged() override { ++valueChanges; }

    std::vector<TfPelochildFrm *> activated;
    std::vector<TfPelochildFrm *> markerChanges;
    int markerSettingCommands = 0;
    bool tableShown = false;
    TfPelochildFrm *tableFrm = nullptr;
    int showValsCalls = 0;
    int valueChanges = 0;
    struct Opened {
        std::unique_ptr<TLVFile> lv;
        QString title;
    };
    std::vector<Opened> opened;
};

// Pointer input on a widget, in its client coordinates.
void press(QWidget *w, QPoint p, Qt::MouseButton button = Qt::LeftButton);
void move(QWidget *w, QPoint p, Qt::MouseButtons buttons = Qt::LeftButton);
void release(QWidget *w, QPoint p, Qt::MouseButton button = Qt::LeftButton);
// Press, move through the points and release at the last one.
void drag(QWidget *w, QPoint from, QPoint to);
// One wheel notch; true when the window took the event.
bool wheel(QWidget *w, QPoint p, int delta);

// Paints the window once (so the renderer's outputs are those of the current state).
void paint(TfPelochildFrm &w);

// Runs fn once the next modal dialog is shown (from the event loop of its exec()).
void whenModal(std::function<void(QWidget *)> fn);

} // namespace lumo::test
