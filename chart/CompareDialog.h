#pragma once
// "Compare with": the sweeps a chart window draws over its own, picked from the other open chart windows or
// from files (".dat" measurements and Touchstone files), and whether their difference is drawn.
#include "render/ChartComparison.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QListWidget;
class QMenu;
class QPushButton;
class TfPelochildFrm;

namespace lumo {

class CompareDialog : public QDialog {
    Q_OBJECT
public:
    explicit CompareDialog(QWidget *parent = nullptr);

    // Shows the chart's comparison for editing; on OK the chart takes the new one. False on Cancel.
    bool edit(TfPelochildFrm *chart);

    // The overlays as edited so far, and the difference choice.
    const std::vector<ChartOverlay> &overlays() const { return m_overlays; }
    bool difference() const;
    void setDifference(bool on);

    // Adds the sweep of another chart window or of a file; the reason when it cannot be added (another
    // domain, four already, a file that cannot be read), empty when it was added.
    QString addWindow(const TfPelochildFrm *window);
    QString addFile(const QString &path);
    void removeAt(int row);

private:
    QString add(Sweep sweep, const QString &label);
    void refill();
    void fillWindowMenu();
    void addFilesFromDialog();
    void tell(const QString &refusal);

    TfPelochildFrm *m_chart = nullptr;
    Sweep m_main;
    std::vector<ChartOverlay> m_overlays;
    QListWidget *m_list = nullptr;
    QMenu *m_windowMenu = nullptr;
    QPushButton *m_addWindow = nullptr;
    QPushButton *m_remove = nullptr;
    QCheckBox *m_difference = nullptr;
};

} // namespace lumo
