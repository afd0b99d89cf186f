/*
 * Copies the open charts into report entries and writes them to a file behind a modal progress
 * dialog. The caller gathers the entries first and passes them on; writeReportFile then calls the
 * progress function, whose result tells it whether to go on.
 */
#include "shell/ChartReport.h"

#include "chart/TfPelochildFrm.h"
#include "measurement/TLVFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

#include <algorithm>

namespace lumo {

std::vector<ReportEntry> chartReportEntries(const QList<QWidget *> &windows)
{
    std::vector<ReportEntry> entries;
    for (QWidget *window : windows) {
        auto *chart = qobject_cast<TfPelochildFrm *>(window);
        if (!chart || !chart->lvFile)
            continue;
        QString name = QString::fromStdString(chart->lvFile->fileName);
        // A computed sweep has an empty fileName, so its window title names the entry instead.
        if (name.isEmpty())
            name = chart->windowTitle();
        entries.push_back(sheetReportEntry(name, *chart->lvFile, chart->renderSetting));
    }
    return entries;
}

ReportOutcome writeReportWithProgress(QWidget *parent, const QString &path,
                                      const std::vector<ReportEntry> &entries, const ReportOptions &options)
{
    // Two steps for each entry, so 3 windows give a range of 0 to 6.
    QProgressDialog dialog(QCoreApplication::translate("ChartReport", "Writing the report…"),
                           QCoreApplication::translate("ChartReport", "Cancel"), 0, int(entries.size()) * 2,
                           parent);
    dialog.setObjectName(QStringLiteral("ReportProgress"));
    dialog.setWindowTitle(QCoreApplication::translate("ChartReport", "Report"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    // Without these two settings the dialog would reset and hide itself on reaching its maximum,
    // before writeReportFile has returned.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setValue(0);
    // The report reads every window's copy (one step each), then draws its page (another step each).
    auto progress = [&dialog](int done, int total, const QString &name) {
        // With 3 windows total is 6: done 2 shows "Reading 2 of 3" and done 5 shows "Drawing 2 of
        // 3". The max keeps the count at 1 for a total below 2.
        const int files = std::max(1, total / 2);
        const bool drawing = done > files;
        dialog.setMaximum(total);
        dialog.setLabelText(QCoreApplication::translate("ChartReport", "%1 %2 of %3: %4")
                                .arg(drawing ? QCoreApplication::translate("ChartReport", "Drawing")
                                             : QCoreApplication::translate("ChartReport", "Reading"))
                                .arg(drawing ? done - files : done)
                                .arg(files)
                                .arg(QFileInfo(name).fileName()));
        // A modal progress dialog handles the events waiting (the "Cancel" button among them) here.
        dialog.setValue(done);
        return !dialog.wasCanceled();
    };
    // progress refers to the local dialog, so it must not be kept beyond this call.
    return writeReportFile(path, entries, options, progress);
}

} // namespace lumo
