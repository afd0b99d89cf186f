#pragma once
// The scale dialog of the chart window: reference level and scale of both traces, the limit line, the
// information panel and the marker table.
#include <QDialog>

class QCheckBox;
class TrFloatSpinEdit;

namespace lumo {

// What the scale dialog edits.
struct ScaleDialogValues {
    double vswrRef = 0;
    double vswrScale = 0;
    double rlRef = 0;
    double rlScale = 0;
    bool limitDraw = false;
    double limit = 0; // not a number: no limit (a blank box)
    bool legendDraw = false;
    bool markerTableDraw = false;
};

} // namespace lumo

class TfPeloScaleFrm : public QDialog {
    Q_OBJECT
public:
    // The program's one instance, made on first use.
    static TfPeloScaleFrm *instance();

    explicit TfPeloScaleFrm(QWidget *parent = nullptr);

    // Fills the controls; the spin edits bound the values into their ranges.
    void setValues(const lumo::ScaleDialogValues &v);
    lumo::ScaleDialogValues values() const;

    TrFloatSpinEdit *seVSWRref = nullptr;
    TrFloatSpinEdit *seVSWRScale = nullptr;
    TrFloatSpinEdit *seRLref = nullptr;
    TrFloatSpinEdit *seRLScale = nullptr;
    QCheckBox *cbLimit = nullptr;
    TrFloatSpinEdit *seLimit = nullptr;
    QCheckBox *cbLengendDraw = nullptr;
    QCheckBox *cbMarkerDraw = nullptr;
};
