#pragma once
// "Distance to fault": the options of the transform of a Touchstone sweep into a distance sweep: the cable
// model (from the cable model list), velocity factor, cable loss, range, point count, window and mode.
#include "measurement/DistanceToFault.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class TfPelochildFrm;

namespace lumo {

struct DtfChoice {
    DtfOptions options;
    int cable = 0; // the cable model's number in the cable model list
};

class DtfDialog : public QDialog {
    Q_OBJECT
public:
    explicit DtfDialog(QWidget *parent = nullptr);

    // Shows the dialog for chart; on OK the chart opens the distance sweep. False on Cancel.
    bool edit(TfPelochildFrm *chart);

    DtfChoice choice() const;
    void setChoice(const DtfChoice &choice);

    QComboBox *cbCable = nullptr;
    QDoubleSpinBox *seVelocity = nullptr;
    QDoubleSpinBox *seLoss = nullptr;
    QDoubleSpinBox *seRange = nullptr; // 0: all the frequency step allows
    QSpinBox *sePoints = nullptr;
    QComboBox *cbWindow = nullptr;
    QComboBox *cbMode = nullptr; // automatic, band-pass, low-pass

private:
    void fillCables();
};

} // namespace lumo
