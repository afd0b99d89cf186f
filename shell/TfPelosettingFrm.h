#pragma once
// The full settings dialog ("Settings"): every colour, text size and layout ratio of a theme, the theme in
// use, the autoscale margin and the language of the chart's captions (beside the buttons, as in the colour
// settings dialog).
#include "shell/ThemeSettingsDialog.h"

class TrFloatSpinEdit;

class TfPelosettingFrm : public lumo::ThemeSettingsDialog {
    Q_OBJECT
public:
    // The program's one instance, made on first use.
    static TfPelosettingFrm *instance();

    explicit TfPelosettingFrm(QWidget *parent = nullptr);

    // The rows of the left column (title, subtitle, information, marker table, markers; below the theme row)
    // and of the right column (marker type, background, chart, limit, scaling).
    static QList<lumo::ThemeRow> leftRows();
    static QList<lumo::ThemeRow> rightRows();

    TrFloatSpinEdit *seAutoScaleMargin = nullptr;

protected:
    void loadExtra() override;
    void storeExtra() override;

private:
    double m_marginShown = 0; // the margin as the edit showed it when loaded
};
