#pragma once
// The marker setting dialog: the position of one marker and, for a delta marker, its reference marker.
#include "measurement/TLVFile.h"

#include <QDialog>

class QComboBox;
class QLabel;
class TrFloatSpinEdit;

class TfPelomarkerSettingFrm : public QDialog {
    Q_OBJECT
public:
    // The program's one instance, made on first use.
    static TfPelomarkerSettingFrm *instance();

    explicit TfPelomarkerSettingFrm(QWidget *parent = nullptr);

    // Fills the dialog for marker in lvfile: the position's label and range by sweep kind, the reference
    // list (the other markers that are on), enabled only for a delta marker.
    void setMode(const TLVFile &lvfile, const TLVDataMarker &marker);
    // Writes the position and, for a delta marker, the chosen reference (1 when none is chosen).
    void getMode(TLVDataMarker &marker) const;

    QLabel *lblVal = nullptr;
    TrFloatSpinEdit *seVal = nullptr;
    QLabel *lblRef = nullptr;
    QComboBox *cbRef = nullptr;

private:
    bool m_delta = false;
};
