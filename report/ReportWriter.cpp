/*
 * Turns a list of loadable measurements into a paginated PDF in two passes. writeReport first
 * loads and judges each entry, keeping its summary but not its sheet, then runs ReportPages on a
 * scratch painter to learn the page total for the footers, and last loads each readable entry
 * again to draw it. The drawing methods hand a y coordinate down the page and share the painter's
 * font and pen; they must use the same vertical space in both runs, or the total goes wrong.
 * writeReportFile wraps this in a replacement file that is committed only after success.
 */
#include "report/ReportWriter.h"

#include "platform/LocaleFormat.h"
#include "platform/ReplacementFileDevice.h"
#include "render/ChartImage.h"
#include "render/MarkerTable.h"
#include "render/TLVRender.h"
#include "report/ReportSummary.h"
#include "report/ReportTable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace lumo {
namespace {

constexpr int pageDpi = 96; // page pixels: the chart is laid out as a chart image of the same size
constexpr int margin = 48;  // half an inch
constexpr int headingHeight = 22;
constexpr int coverTitleBlock = 96;
// The name row takes 22 and the 8 point line below it 15, which leaves 7 pixels before the chart.
constexpr int filePageHeader = 44;
constexpr double chartAspect = 716.0 / 1347.0; // the chart's usual window proportions

const QColor inkColor(0x20, 0x24, 0x2a);
const QColor quietColor(0x6a, 0x70, 0x78);
const QColor passColor(0x1b, 0x7f, 0x3b);
const QColor failColor(0xc6, 0x28, 0x28);

// The judged quantity's name, for a verdict that has no limit to state.
QString quantityText(JudgedTrace trace)
{
    return trace == JudgedTrace::ReturnLoss ? QCoreApplication::translate("ReportWriter", "return loss")
                                            : QCoreApplication::translate("ReportWriter", "VSWR");
}

// The summary table's limit in the judged quantity's unit ("20.00 dB" of return loss, "1.500" of VSWR; the
// file's page names the quantity), as given when it cannot be a value of the trace.
QString limitCellText(const LimitVerdict &v)
{
    // An unusable limit is shown as it was given, because formatting it in the trace's unit would
    // present it as a real value.
    if (v.reason == NoVerdictReason::NotAValue)
        return QString::fromStdString(limitText(v.limit));
    return valueText(v.trace, v.limit);
}

QColor verdictColor(Verdict v)
{
    return v == Verdict::Pass ? passColor : v == Verdict::Fail ? failColor : quietColor;
}

struct PageFrame {
    QSize page;    // in page pixels
    QRect content; // inside the margins, above the footer
};

PageFrame frameOf(const QPageSize &size)
{
    const QSizeF points = size.size(QPageSize::Point);
    // Points are 1/72 inch, so A4 at 595 x 842 points becomes 793 x 1123 page pixels.
    const QSize page(int(std::lround(points.width() * pageDpi / 72)),
                     int(std::lround(points.height() * pageDpi / 72)));
    // The extra 16 pixels keep table rows clear of the footer, which starts 8 pixels inside the
    // bottom margin. On A4 the content is 697 x 1011 and ends at y 1059, while the footer begins
    // at 1083.
    return {page, QRect(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin - 16)};
}

// One file's entry as judged in the first pass.
struct Judged {
    std::optional<ReportSummary> summary; // none when the file could not be read
    QString error;
};

// Lays out and draws the pages. Without a writer it only lays them out (on a scratch painter, without the
// charts) to count them: every height is fixed, so both runs break pages at the same rows.
class ReportPages {
public:
    ReportPages(QPdfWriter *writer, QPainter &painter, const ReportOptions &options, int totalPages)
        : m_writer(writer), m_p(painter), m_options(options), m_frame(frameOf(options.pageSize)),
          m_total(totalPages)
    {
    }

    // Depends on the page width alone, so a counting run reserves the same space without drawing a
    // chart: 697 wide on A4 gives 370.
    int chartHeight() const { return int(m_frame.content.width() * chartAspect); }

    bool newPage()
    {
        // The writer already has its first page once the painter has begun, so the first call only
        // starts the numbering. Later calls put the footer on the page being left before asking
        // for a new one, since nothing can be added to it afterwards.
        if (m_page > 0) {
            drawFooter();
            if (m_writer && !m_writer->newPage())
                return false;
        }
        ++m_page;
        // The footer leaves its own small font behind as well; callers set the font they need
        // after a page break.
        m_p.setPen(inkColor);
        return true;
    }
    // newPage draws a footer only when a page is left, so the last page gets its footer here. Call
    // it once, after all content and before the painter ends.
    void finish() { drawFooter(); }
    int pageCount() const { return m_page; }

    void drawCover(const std::vector<Judged> &judged, const std::vector<UnreadableFile> &unreadable);
    // sheet is null in a counting run.
    bool drawFilePage(ReportSheet *sheet, const ReportSummary &s);

private:
    void setFont(double points, bool bold = false)
    {
        QFont f = chartFont();
        f.setPointSizeF(points);
        f.setBold(bold);
        m_p.setFont(f);
    }
    // Draws a single line, elided to the content width, and returns the y below it. The height
    // comes from the point size and not from the string, so long or empty text cannot shift a page
    // break. The font stays set afterwards, while the pen goes back to the ink colour.
    int text(int y, const QString &s, double points, bool bold = false, QColor color = inkColor)
    {
        setFont(points, bold);
        m_p.setPen(color);
        const QRect box(m_frame.content.left(), y, m_frame.content.width(), lineHeight(points));
        m_p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     m_p.fontMetrics().elidedText(s, Qt::ElideRight, box.width()));
        m_p.setPen(inkColor);
        return y + box.height();
    }
    // Converts points to page pixels and adds 40 percent leading, rounded up: 9 points are 12
    // pixels, 16.8 with leading, so 17.
    static int lineHeight(double points) { return int(std::ceil(points * pageDpi / 72 * 1.4)); }
    // Uses 6 pixels above the text, 19 for the 10 point line and 4 below, so y advances by 29.
    int heading(int y, const QString &s) { return text(y + 6, s, 10, true) + 4; }
    void drawFooter()
    {
        setFont(7);
        m_p.setPen(quietColor);
        const QRect box(m_frame.content.left(), m_frame.page.height() - margin + 8, m_frame.content.width(),
                        14);
        m_p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, m_options.title);
        m_p.drawText(box, Qt::AlignRight | Qt::AlignVCenter,
                     QCoreApplication::translate("ReportWriter", "Page %1 of %2").arg(m_page).arg(m_total));
        m_p.setPen(inkColor);
    }
    // Continues a table onto a new page when y has no room for another row.
    bool roomFor(int &y, const ReportTable &table, const QString &title)
    {
        // QRect::bottom() is the last row of pixels inside the rectangle, so the first one below
        // is bottom() + 1. On A4 that is 1059, and the last table row that fits starts at 1044.
        if (y + reportRowHeight <= m_frame.content.bottom() + 1)
            return true;
        // From here y is replaced by a position on the new page, below a repeated heading and
        // header row. A false return means there is no page to draw on and the caller must stop.
        if (!newPage())
            return false;
        y = heading(m_frame.content.top(),
                    title + QCoreApplication::translate("ReportWriter", " (continued)"));
        // The footer and the heading have both changed the font, and the header row takes its size
        // from the painter.
        setFont(7.5);
        y = table.drawHeader(m_p, y);
        return true;
    }
    int drawVerdict(int y, const ReportSummary &s, bool frequency);
    int drawMarkers(int y, const TLVFile *file, int count);
    bool drawFaults(int y, const ReportSummary &s, bool frequency);

    QPdfWriter *m_writer;
    QPainter &m_p;
    const ReportOptions &m_options;
    PageFrame m_frame;
    // Only the footer text uses this, so a counting run can pass 0.
    int m_total;
    // Number of the page being drawn, from 1; 0 until the first newPage call.
    int m_page = 0;
};

void ReportPages::drawCover(const std::vector<Judged> &judged, const std::vector<UnreadableFile> &unreadable)
{
    const QRect c = m_frame.content;
    int y = text(c.top(), m_options.title, 20, true);
    int passed = 0, failed = 0, read = 0;
    for (const Judged &j : judged) {
        // Entries without a summary were not read; they count in the file total and are listed in
        // the second table instead.
        if (!j.summary)
            continue;
        ++read;
        passed += j.summary->verdict.verdict == Verdict::Pass ? 1 : 0;
        failed += j.summary->verdict.verdict == Verdict::Fail ? 1 : 0;
    }
    y = text(y + 6,
             QCoreApplication::translate("ReportWriter", "Date: %1")
                 .arg(QLocale().toString(m_options.date, QStringLiteral("yyyy-MM-dd HH:mm"))),
             9);
    // The counts add up to the number of entries. With 5 files, 1 of them unreadable, 2 passed and
    // 1 failed, read is 4, so 4 - 2 - 1 = 1 is without a verdict and 1 is not read.
    y = text(
        y + 2,
        QCoreApplication::translate("ReportWriter",
                                    "Files: %1 (%2 passed, %3 failed, %4 without a verdict%5)")
            .arg(judged.size())
            .arg(passed)
            .arg(failed)
            .arg(read - passed - failed)
            .arg(unreadable.empty()
                     ? QString()
                     : QCoreApplication::translate("ReportWriter", ", %1 not read").arg(unreadable.size())),
        9);
    y = heading(std::max(y, c.top() + coverTitleBlock - headingHeight),
                QCoreApplication::translate("ReportWriter", "Summary"));

    // The shares add up to 1, so the columns fill the content width; widening one means narrowing
    // another.
    const ReportTable table({{QCoreApplication::translate("ReportWriter", "File"), 0.15},
                             {QCoreApplication::translate("ReportWriter", "Title / subtitle"), 0.19},
                             {QCoreApplication::translate("ReportWriter", "Date"), 0.15},
                             {QCoreApplication::translate("ReportWriter", "Serial"), 0.11},
                             {QCoreApplication::translate("ReportWriter", "Sweep"), 0.08},
                             {QCoreApplication::translate("ReportWriter", "Worst"), 0.09, true},
                             {QCoreApplication::translate("ReportWriter", "Limit"), 0.08, true},
                             {QCoreApplication::translate("ReportWriter", "Margin"), 0.08, true},
                             {QCoreApplication::translate("ReportWriter", "Verdict"), 0.07, true}},
                            c.left(), c.width());
    setFont(7.5);
    y = table.drawHeader(m_p, y);
    for (const Judged &j : judged) {
        if (!j.summary)
            continue;
        const ReportSummary &s = *j.summary;
        const JudgedTrace t = s.verdict.trace;
        const QString titles = s.subTitle.isEmpty() ? s.title : s.title + QStringLiteral(" / ") + s.subTitle;
        // roomFor may move y to a new page, so it has to run before the row is drawn.
        if (!roomFor(y, table, QCoreApplication::translate("ReportWriter", "Summary")))
            return;
        setFont(7.5);
        y = table.drawRow(m_p, y,
                          {{s.name},
                           {titles},
                           {s.date},
                           {s.serial},
                           {s.sweep},
                           {valueText(t, s.verdict.worst ? s.verdict.worst->value : NAN)},
                           {limitCellText(s.verdict)},
                           {valueText(t, s.verdict.margin)},
                           {verdictText(s.verdict.verdict), verdictColor(s.verdict.verdict), true}});
    }
    if (unreadable.empty())
        return;
    const ReportTable errors({{QCoreApplication::translate("ReportWriter", "File"), 0.4},
                              {QCoreApplication::translate("ReportWriter", "Reason"), 0.6}},
                             c.left(), c.width());
    // Starts the second table on a fresh page when little room is left, so that its heading is not
    // stranded at the foot of the summary.
    if (y + headingHeight + 2 * reportRowHeight > c.bottom() + 1) {
        if (!newPage())
            return;
        y = c.top();
    }
    y = heading(y + 8, QCoreApplication::translate("ReportWriter", "Files that could not be read"));
    setFont(7.5);
    y = errors.drawHeader(m_p, y);
    for (const UnreadableFile &u : unreadable) {
        if (!roomFor(y, errors, QCoreApplication::translate("ReportWriter", "Files that could not be read")))
            return;
        setFont(7.5);
        // The folder is dropped to save width; the reason cell is drawn in the colour used for
        // failures.
        y = errors.drawRow(m_p, y, {{QFileInfo(u.name).fileName()}, {u.reason, failColor}});
    }
}

// Draws two elided lines whatever the verdict, so it takes 40 pixels in both runs: 6 + 17 for the
// rule, then 2 + 15 for the ranges.
int ReportPages::drawVerdict(int y, const ReportSummary &s, bool frequency)
{
    const LimitVerdict &v = s.verdict;
    const JudgedTrace t = v.trace;
    // Without a usable limit there is no rule to state, so only the quantity is named.
    QString line = v.reason == NoVerdictReason::NotAValue || v.reason == NoVerdictReason::NoLimit
                       ? QCoreApplication::translate("ReportWriter", "Judged: %1").arg(quantityText(t))
                       : QCoreApplication::translate("ReportWriter", "Judged: %1").arg(judgedRuleText(v));
    if (v.worst)
        line += QCoreApplication::translate("ReportWriter", "   Worst %1 at %2")
                    .arg(valueText(t, v.worst->value), positionText(frequency, v.worst->x));
    line += QCoreApplication::translate("ReportWriter", "   Margin %1").arg(valueText(t, v.margin));
    y = text(y + 6, line, 9);
    QString beyond;
    // An empty list has two meanings: no verdict could be given, which prints the reason, or the
    // samples were judged and none lay beyond the limit.
    if (v.excursions.empty()) {
        beyond =
            v.verdict == Verdict::None
                ? QCoreApplication::translate("ReportWriter", "No verdict: %1.").arg(noVerdictReasonText(v))
                : QCoreApplication::translate("ReportWriter", "No sample beyond the limit.");
    } else {
        QStringList ranges;
        // Four ranges at most are spelled out, while the count in parentheses covers all of them:
        // six excursions print as (6), four ranges and an ellipsis.
        for (std::size_t i = 0; i < v.excursions.size() && i < 4; ++i) {
            const Excursion &e = v.excursions[i];
            ranges << QStringLiteral("%1 - %2").arg(positionText(frequency, e.first.x),
                                                    positionText(frequency, e.last.x));
        }
        beyond = QCoreApplication::translate("ReportWriter", "Beyond the limit (%1): %2%3")
                     .arg(v.excursions.size())
                     .arg(ranges.join(QStringLiteral(", ")),
                          v.excursions.size() > 4 ? QStringLiteral(", ...") : QString());
    }
    return text(y + 2, beyond, 8, false, quietColor);
}

// Draws up to count markers and returns the y below them. Unlike the other tables it never
// continues on a new page: it is left out when little room remains, and rows that do not fit are
// dropped. In a counting run file is null and empty rows stand for the markers, so count has to
// match the number of markers in use for the faults below to start at the same y.
int ReportPages::drawMarkers(int y, const TLVFile *file, int count)
{
    if (count == 0 || y + headingHeight + 2 * reportRowHeight > m_frame.content.bottom() + 1)
        return y;
    const QRect c = m_frame.content;
    y = heading(y + 6, QCoreApplication::translate("ReportWriter", "Markers"));
    const ReportTable table({{QCoreApplication::translate("ReportWriter", "Marker"), 0.2},
                             {QCoreApplication::translate("ReportWriter", "Position"), 0.25, true},
                             {QCoreApplication::translate("ReportWriter", "Delta"), 0.25, true},
                             {QCoreApplication::translate("ReportWriter", "Value"), 0.3, true}},
                            c.left(), c.width());
    setFont(7.5);
    y = table.drawHeader(m_p, y);
    // Looks at slots 1 to 15, passing over slot 0, and stops early once count markers have been
    // taken.
    for (int k = 1, n = 0; k <= 15 && n < count; ++k) {
        if (file && !file->markers[k].use)
            continue;
        ++n;
        if (y + reportRowHeight > c.bottom() + 1)
            break;
        const MarkerRow row = file ? markerRow(*file, k) : MarkerRow{};
        setFont(7.5);
        y = table.drawRow(m_p, y,
                          {{row.name},
                           {row.position.trimmed()},
                           {(row.glyph + row.delta).trimmed()},
                           {row.value.trimmed()}});
    }
    return y;
}

bool ReportPages::drawFaults(int y, const ReportSummary &s, bool frequency)
{
    const QRect c = m_frame.content;
    // The threshold may be given with either sign: 20 and -20 both print as -20.0 dB.
    const double threshold = std::fabs(m_options.thresholdDb);
    const QString title =
        frequency ? QCoreApplication::translate("ReportWriter",
                                                "Faults (reflection peaks at or above %1 that stand %2 above "
                                                "their surroundings)")
                        .arg(formatFloat("%.1f dB", -threshold), formatFloat("%.0f dB", faultProminenceDb))
                  : QCoreApplication::translate("ReportWriter", "Faults (reflection peaks at or above %1)")
                        .arg(formatFloat("%.1f dB", -threshold));
    if (y + headingHeight + 2 * reportRowHeight > c.bottom() + 1) {
        if (!newPage())
            return false;
        y = c.top();
    }
    y = heading(y + 6, title);
    const ReportTable table({{QStringLiteral("#"), 0.07},
                             {QCoreApplication::translate("ReportWriter", "Position"), 0.2, true},
                             {QCoreApplication::translate("ReportWriter", "Return loss"), 0.18, true},
                             {QCoreApplication::translate("ReportWriter", "VSWR"), 0.15, true},
                             {QStringLiteral("|\u0393|"), 0.15, true},
                             {QCoreApplication::translate("ReportWriter", "Mismatch loss"), 0.25, true}},
                            c.left(), c.width());
    setFont(7.5);
    y = table.drawHeader(m_p, y);
    // An empty result still gets a row, so the reader can tell that faults were looked for and
    // none found.
    if (s.faults.empty()) {
        setFont(7.5);
        table.drawRow(m_p, y, {{QString()}, {QCoreApplication::translate("ReportWriter", "none")}});
        return true;
    }
    int n = 0;
    for (const Fault &f : s.faults) {
        // Passing the same title makes a continued page repeat the threshold in its heading.
        if (!roomFor(y, table, title))
            return false;
        setFont(7.5);
        y = table.drawRow(
            m_p, y,
            {{QString::number(++n)},
             {positionText(frequency, f.x)},
             {std::isfinite(f.returnLoss) ? formatFloat("%.2f dB", f.returnLoss) : QStringLiteral("-")},
             {std::isfinite(f.vswr) ? formatFloat("%.3f", f.vswr) : QStringLiteral("-")},
             {formatFloat("%.4f", f.reflection)},
             {std::isfinite(f.mismatchLoss) ? formatFloat("%.3f dB", f.mismatchLoss) : QStringLiteral("-")}});
    }
    return true;
}

// Expects newPage to have been called and fills the page from the top: name and verdict, details,
// chart, verdict lines, markers, faults. Only the fault table can add pages, and false means that
// one could not be added.
bool ReportPages::drawFilePage(ReportSheet *sheet, const ReportSummary &s)
{
    const QRect c = m_frame.content;
    // Selects how positions are formatted further down, so it relies on the summary holding
    // exactly this untranslated word.
    const bool frequency = s.sweep == QLatin1String("Frequency");
    setFont(12, true);
    const QString verdict = verdictText(s.verdict.verdict);
    // Measured with the 12 point bold font set just above, which the name also uses. The name gets
    // the width left over, so the two cannot overlap.
    const int badge = m_p.fontMetrics().horizontalAdvance(verdict) + 16;
    m_p.setPen(verdictColor(s.verdict.verdict));
    m_p.drawText(QRect(c.right() + 1 - badge, c.top(), badge, 22), Qt::AlignRight | Qt::AlignVCenter,
                 verdict);
    m_p.setPen(inkColor);
    const QRect nameBox(c.left(), c.top(), c.width() - badge, 22);
    // Eliding in the middle keeps both the start and the end of a long file name readable.
    m_p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
                 m_p.fontMetrics().elidedText(s.name, Qt::ElideMiddle, nameBox.width()));
    const QString titles = s.subTitle.isEmpty() ? s.title : s.title + QStringLiteral(" / ") + s.subTitle;
    text(c.top() + 22,
         QCoreApplication::translate("ReportWriter", "%1   %2   %3 sweep   Serial %4")
             .arg(titles, s.date, s.sweep, s.serial),
         8, false, quietColor);

    // The chart, drawn by the renderer straight onto the page.
    const QRect chart(c.left(), c.top() + filePageHeader, c.width(), chartHeight());
    if (sheet) {
        TRenderOption look = m_options.render;
        // look is a local copy, so current is pointed into its own theme array and not left to
        // whatever the options pointed at. A themeSet beyond rostWhite uses theme 0.
        look.current = &look.theme[look.themeSet <= rostWhite ? look.themeSet : 0];
        TLVRender render(&look, &sheet->view);
        m_p.save();
        // The renderer draws from the origin, so the origin moves to the chart's corner first and
        // the clip is then given in the moved coordinates. The restore below undoes both for the
        // rest of the page.
        m_p.translate(chart.topLeft());
        m_p.setClipRect(QRect(QPoint(0, 0), chart.size()));
        m_p.setFont(chartFont());
        render.draw(m_p, chart.width(), chart.height(), sheet->file, 1.0f);
        m_p.restore();
    }
    // On A4 the chart covers y 92 to 461, so the verdict starts from 462.
    int y = drawVerdict(chart.bottom() + 1, s, frequency);
    y = drawMarkers(y, sheet ? &sheet->file : nullptr, s.markerCount);
    return drawFaults(y, s, frequency);
}

} // namespace

QPageSize localPageSize(const QLocale &locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

ReportOutcome writeReport(QIODevice &device, const std::vector<ReportEntry> &entries,
                          const ReportOptions &options, const ReportProgress &progress)
{
    ReportOutcome outcome;
    // Each entry counts twice, once judged and once drawn; three entries make six steps.
    // Unreadable entries are stepped in the second pass too, so done reaches the total.
    const int steps = int(entries.size()) * 2;
    int done = 0;
    auto step = [&](const QString &name) {
        ++done;
        // An empty progress function is not called, and such a report cannot be cancelled.
        if (progress && !progress(done, steps, name)) {
            outcome.cancelled = true;
            outcome.error = QCoreApplication::translate("ReportWriter", "cancelled");
            return false;
        }
        return true;
    };

    // First pass: judge every file, so the cover can summarise them and the pages can be counted.
    std::vector<Judged> judged(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The sheet lives for one turn of the loop, so only one measurement is held here at a time
        // however many entries there are. The price is loading each readable file twice.
        ReportSheet sheet;
        QString error;
        if (entries[i].load && entries[i].load(sheet, error))
            judged[i].summary = summarize(entries[i].name, sheet, options.thresholdDb);
        else {
            judged[i].error = error;
            outcome.unreadable.push_back({entries[i].name, error});
        }
        if (!step(entries[i].name))
            return outcome;
    }

    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Lumo Viewer"));
    writer.setTitle(options.title);
    writer.setResolution(pageDpi);
    // With zero page margins the painter's origin is the corner of the paper, so the margins set
    // in frameOf are the only ones. The resolution of 96 makes one painter unit one page pixel.
    writer.setPageLayout(QPageLayout(options.pageSize, QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) {
        outcome.error = QCoreApplication::translate("ReportWriter", "cannot start the PDF document");
        return outcome;
    }
    int total = 0;
    {
        // One pixel is enough, because this run needs only a working painter with font metrics and
        // its drawing is thrown away.
        QImage scratch = makeChartImage(QSize(1, 1));
        QPainter scratchPainter(&scratch);
        ReportPages counting(nullptr, scratchPainter, options, 0);
        // This sequence of newPage, cover, then newPage and file page for each summary must match
        // the real run below step by step.
        counting.newPage();
        counting.drawCover(judged, outcome.unreadable);
        for (const Judged &j : judged) {
            if (j.summary) {
                counting.newPage();
                counting.drawFilePage(nullptr, *j.summary);
            }
        }
        total = counting.pageCount();
    }

    ReportPages pages(&writer, painter, options, total);
    pages.newPage();
    pages.drawCover(judged, outcome.unreadable);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (judged[i].summary) {
            ReportSheet sheet;
            QString error;
            // The cover already lists this file and the total includes its page, so a failure at
            // this point ends the whole report and does not add to the unreadable files.
            if (!entries[i].load(sheet, error)) {
                painter.end();
                outcome.error = QStringLiteral("%1: %2").arg(entries[i].name, error);
                return outcome;
            }
            // Uses the summary of the first pass, so the page agrees with the cover and has as
            // many fault rows as were counted.
            if (!pages.newPage() || !pages.drawFilePage(&sheet, *judged[i].summary)) {
                painter.end();
                outcome.error = QCoreApplication::translate("ReportWriter", "cannot add a page");
                return outcome;
            }
        }
        if (!step(entries[i].name)) {
            // Ending the painter closes the document before the return; ok is still false, which
            // tells the caller that the output is not a finished report.
            painter.end();
            return outcome;
        }
    }
    pages.finish();
    outcome.pages = total;
    // The end of the document is written here, so success is reported only after this call.
    if (!painter.end()) {
        outcome.error = QCoreApplication::translate("ReportWriter", "cannot finish the PDF document");
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

ReportOutcome writeReportFile(const QString &path, const std::vector<ReportEntry> &entries,
                              const ReportOptions &options, const ReportProgress &progress)
{
    ReplacementFileDevice file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ReportOutcome outcome;
        outcome.error = file.errorString();
        return outcome;
    }
    // A cancelled report also comes back with ok false, so it takes the same discard path as an
    // error.
    ReportOutcome outcome = writeReport(file, entries, options, progress);
    if (!outcome.ok) {
        file.discard();
        return outcome;
    }
    // The report counts as written only once the commit succeeds; until then ok from writeReport
    // speaks for the drawing alone.
    if (!file.commit()) {
        outcome.ok = false;
        outcome.error = file.errorString();
    }
    return outcome;
}

} // namespace lumo
