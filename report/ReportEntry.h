#pragma once
// What a report needs of one measurement: a name to show and a way to get the measurement with the view its
// chart is drawn in. The report asks twice (once to judge it, once to draw its page), so that a report of
// many files never holds them all at once.
#include "measurement/TLVFile.h"
#include "render/TRenderSetting.h"

#include <QString>

#include <functional>
#include <memory>

namespace lumo {

struct ReportSheet {
    TLVFile file;
    TRenderSetting view; // trace, scale and drawn parts; the judged trace is the view's
};

struct ReportEntry {
    QString name; // the file name shown
    // Fills sheet, or answers false with the reason in error.
    std::function<bool(ReportSheet &sheet, QString &error)> load;
};

// An entry that reads a measurement file and shows it as a chart window opens it (the file's own view).
ReportEntry fileReportEntry(const QString &path);

// An entry for a measurement already in memory and its current view (copied now).
ReportEntry sheetReportEntry(const QString &name, const TLVFile &file, const TRenderSetting &view);

// The view a chart window opens a file in: its trace kind, the default scales.
TRenderSetting openingView(const TLVFile &file);

} // namespace lumo
