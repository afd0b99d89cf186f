/*
 * Edits a working copy of a chart's overlays and gives it back to the chart only when the dialog
 * is accepted. edit() loads that copy and the chart's own sweep; the two ways to add, window and
 * file, each turn their source into a Sweep and meet in add(), which answers with a refusal text
 * or an empty string for success. After a change to the overlays refill() rebuilds the list, so a
 * list row and an index into m_overlays mean the same overlay.
 */
#include "chart/CompareDialog.h"

#include "chart/ChartAccess.h"
#include "chart/DialogPlacement.h"
#include "chart/OpenedFileList.h"
#include "chart/TfPelochildFrm.h"
#include "controls/WindowButtons.h"
#include "measurement/SweepFile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumo {

CompareDialog::CompareDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Compare with"));
    keepCloseButtonOnly(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("Sweeps drawn over this chart, placed by position (up to %1):").arg(maxOverlays)));
    m_list = new QListWidget;
    m_list->setMinimumSize(420, 110);
    layout->addWidget(m_list);

    auto *row = new QHBoxLayout;
    m_addWindow = new QPushButton(tr("Add window"));
    m_windowMenu = new QMenu(m_addWindow);
    m_addWindow->setMenu(m_windowMenu);
    // Filled each time it opens, so it offers the chart windows that are open at that moment.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &CompareDialog::fillWindowMenu);
    auto *addFiles = new QPushButton(tr("Add file..."));
    connect(addFiles, &QPushButton::clicked, this, &CompareDialog::addFilesFromDialog);
    m_remove = new QPushButton(tr("Remove"));
    connect(m_remove, &QPushButton::clicked, this, [this] { removeAt(m_list->currentRow()); });
    row->addWidget(m_addWindow);
    row->addWidget(addFiles);
    row->addStretch();
    row->addWidget(m_remove);
    layout->addLayout(row);

    m_difference = new QCheckBox(tr("Difference (this sweep minus the first one above)"));
    layout->addWidget(m_difference);
    layout->addWidget(okCancelButtons(this));
}

bool CompareDialog::edit(TfPelochildFrm *chart)
{
    if (!chart || !chart->lvFile)
        return false;
    m_chart = chart;
    // Needed before anything is added: add() checks each candidate against m_main.
    m_main = sweepFromMeasurement(*chart->lvFile);
    const ChartComparison *current = chart->comparison();
    m_overlays = current ? current->overlays : std::vector<ChartOverlay>{};
    setDifference(current && current->difference);
    refill();
    centerDialogOn(this, chart);
    // exec() blocks here while the buttons and the menu change m_overlays; on Cancel the chart
    // keeps the comparison it had, because only the copy was edited.
    const bool accepted = exec() == QDialog::Accepted;
    if (accepted && m_chart)
        m_chart->setOverlays(m_overlays, difference());
    m_chart = nullptr;
    return accepted;
}

bool CompareDialog::difference() const
{
    return m_difference->isChecked();
}

void CompareDialog::setDifference(bool on)
{
    m_difference->setChecked(on);
}

QString CompareDialog::add(Sweep sweep, const QString &label)
{
    // Tested before the comparison, so a full list is the reason given even for a sweep that would
    // not fit anyway.
    if (m_overlays.size() >= maxOverlays)
        return tr("A chart shows at most %1 other sweeps.").arg(maxOverlays);
    if (const QString refusal = comparisonRefusal(m_main, sweep); !refusal.isEmpty())
        return refusal;
    // The sweep is moved only now, after comparisonRefusal() has read it.
    m_overlays.push_back({std::move(sweep), label});
    refill();
    return {};
}

QString CompareDialog::addWindow(const TfPelochildFrm *window)
{
    if (!window || !window->lvFile)
        return tr("The window has no sweep.");
    const QString name = fileNameOf(*window->lvFile);
    return add(sweepFromMeasurement(*window->lvFile), overlayLabel(name, *window->lvFile));
}

QString CompareDialog::addFile(const QString &path)
{
    // A result without a sweep means the file could not be read; the refusal then starts with the
    // bare file name, so that messages about several files can be told apart.
    SweepFileResult r = readSweepFile(QFile::encodeName(path).toStdString());
    if (!r.sweep)
        return QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), QString::fromStdString(r.error));
    return add(std::move(*r.sweep), overlayLabel(path, QString::fromStdString(r.date)));
}

void CompareDialog::removeAt(int row)
{
    // The Remove button passes currentRow() on unchecked, and that is -1 when the list has no
    // current row.
    if (row < 0 || row >= int(m_overlays.size()))
        return;
    m_overlays.erase(m_overlays.begin() + row);
    refill();
}

void CompareDialog::refill()
{
    // Clearing loses the selection, so the first row becomes current again: after removing row 2
    // of three, row 0 is selected.
    m_list->clear();
    for (const ChartOverlay &o : m_overlays)
        m_list->addItem(o.label);
    if (!m_overlays.empty())
        m_list->setCurrentRow(0);
    m_remove->setEnabled(!m_overlays.empty());
    m_difference->setEnabled(!m_overlays.empty());
}

void CompareDialog::fillWindowMenu()
{
    m_windowMenu->clear();
    const OpenedFileList &open = openedFileList();
    for (int i = 0; i < open.count(); ++i) {
        TfPelochildFrm *window = open.window(i);
        if (!window || window == m_chart)
            continue;
        QAction *a = m_windowMenu->addAction(QFileInfo(open.name(i)).fileName());
        // The QPointer turns null when the window is destroyed after the menu was filled, so
        // choosing its entry gives a message instead of using a dead window.
        connect(a, &QAction::triggered, this, [this, window = QPointer<TfPelochildFrm>(window)] {
            tell(window ? addWindow(window) : tr("The window was closed."));
        });
    }
    // A disabled entry tells why there is nothing to choose.
    if (m_windowMenu->isEmpty())
        m_windowMenu->addAction(tr("(no other chart window)"))->setEnabled(false);
}

void CompareDialog::addFilesFromDialog()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Compare with"), QString(),
        tr("Sweeps (*.dat *.DAT *.s1p *.S1P *.s2p *.S2P *.ts *.TS);;All files (*)"));
    QStringList refusals;
    // Each file is tried on its own: those that fit are added even when others are refused, and
    // the refusals are shown together, one per line. A cancelled file dialog gives no paths and so
    // no message.
    for (const QString &path : paths)
        if (const QString refusal = addFile(path); !refusal.isEmpty())
            refusals.append(refusal);
    tell(refusals.join(QLatin1Char('\n')));
}

void CompareDialog::tell(const QString &refusal)
{
    // Empty is the answer for success, so callers can pass any result on without testing it.
    if (refusal.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, tr("Compare with"), refusal, QMessageBox::Ok, this);
    keepCloseButtonOnly(&box);
    box.exec();
}

} // namespace lumo
