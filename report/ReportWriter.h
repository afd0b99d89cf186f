#pragma once
// The close-out report of many measurements as one PDF: a cover with the summary of every file (and the
// files that could not be read), then a page for each file with its chart drawn as vectors, its verdict, its
// marker table and its fault table. Pages are numbered; the file appears only once it is complete.
#include "measurement/FaultTable.h"
#include "render/TRenderOption.h"
#include "report/ReportEntry.h"

#include <QDateTime>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QIODevice;

namespace lumo {

struct ReportOptions {
    QString title = QStringLiteral("Close-out report");
    TRenderOption render; // the look of the charts: its theme in use
    double thresholdDb = defaultFaultThresholdDb;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QDateTime date = QDateTime::currentDateTime();
};

struct UnreadableFile {
    QString name;
    QString reason;
};

struct ReportOutcome {
    bool ok = false;
    bool cancelled = false;
    QString error;                          // why the report was not written
    std::vector<UnreadableFile> unreadable; // listed on the cover
    int pages = 0;
};

// Called after each step (judging a file, drawing its page) with the steps done, their total and the
// entry's name; answering false cancels the report.
using ReportProgress = std::function<bool(int done, int total, const QString &name)>;

// A4, or Letter where the locale measures in the US system.
QPageSize localPageSize(const QLocale &locale = QLocale::system());

// Writes the report into device (open for writing).
ReportOutcome writeReport(QIODevice &device, const std::vector<ReportEntry> &entries,
                          const ReportOptions &options, const ReportProgress &progress = {});

// Writes the report to path atomically: a cancelled or failed report (a write cut short by a full disk
// included) leaves no file and an old file as it was. A device or pipe at path is written into, not replaced.
ReportOutcome writeReportFile(const QString &path, const std::vector<ReportEntry> &entries,
                              const ReportOptions &options, const ReportProgress &progress = {});

} // namespace lumo
