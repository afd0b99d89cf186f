// Speed of the chart renderer and of image export, each against a floor timed in the same loop (see
// PairedRuns.h):
//   - BM_Draw: a full draw of a 65,535-sample distance sweep with markers and marker table, in the three line
//     styles, at 1920x1080 and 3840x2160. Its floor fills the image and strokes all samples as one
//     antialiased pen-1 polyline with plain QPainter, clipped to the chart's plot and laid out as the chart
//     lays out the trace. Every style has this one floor, so style 3 against style 1 is the ratio of ratios.
//     BM_Draw draws the same view again (a repaint); BM_DrawCold changes the scale before every draw.
//   - BM_ExportImage: "lumo-cli image" of one 65,535-sample file at 1920x1080 (one file: one thread) against
//     loading the file, drawing the chart into a kept image and writing it with libpng at filter none and
//     zlib level 1, on the same thread.
#include "DenseSweep.h"
#include "PairedRuns.h"
#include "cli/Command.h"
#include "measurement/TLVFile.h"
#include "render/ChartImage.h"
#include "render/TLVRender.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <random>

namespace {

TLVFile denseSweep()
{
    TLVFile src;
    const int n = 65535;
    src.dataHeader.dtfType = 0;
    src.dataHeader.dataCount = n;
    src.dataHeader.distance = 500;
    src.dataHeader.userDistance = 500;
    src.dataHeader.centerFreq = 1850000;
    src.header2.title = "Feeder 65535";
    src.header2.subTitle = "benchmark";
    src.data = lumo::bench::denseSweepTrace(n, 3);
    src.dataTrail.limit = -20;
    for (int k = 1; k <= 6; ++k) {
        TLVDataMarker2 &m = src.markers[k];
        m.use = m.have = true;
        m.data.markerType = k == 2 ? 1 : 0;
        m.data.reference = k == 2 ? 1 : k;
        m.data.domainX = float(40 + 70 * k);
    }
    std::vector<std::uint8_t> bytes;
    src.saveToStream(bytes);
    TLVFile lv;
    lv.loadFromStream(bytes);
    return lv;
}

TLVFile &sweep()
{
    static TLVFile lv = denseSweep();
    return lv;
}

QSize sizeOf(const benchmark::State &state)
{
    return state.range(1) == 0 ? QSize(1920, 1080) : QSize(3840, 2160);
}

// The trace as the chart lays it out in its plot, in plot coordinates.
std::vector<QPointF> tracePoints(const TLVFile &lv, const TRenderSetting &st, QSize plot)
{
    const TRenderScale &sc = st.scale[st.drawType];
    const std::vector<double> &values = lv.dtf_rl.values;
    const std::size_t first = std::size_t(sc.startIndex);
    const std::size_t count = values.size() - first;
    const double xstep = double(plot.width()) / double(count - 1);
    const double ystep = plot.height() / (sc.perDiv * 10);
    std::vector<QPointF> points(count);
    for (std::size_t i = 0; i < count; ++i)
        points[i] = QPointF(float(double(i) * xstep), float((sc.refLevel - values[first + i]) * ystep));
    return points;
}

// A chart draw against the floor; cold: the scale changes before every draw (from one step per division to
// another and back), so nothing kept from the draw before fits.
void draw(benchmark::State &state, bool cold)
{
    TRenderOption ro;
    ro.init();
    ro.current = &ro.theme[rostBlack];
    ro.current->chartLineWidth = int(state.range(0));
    TRenderSetting st;
    st.init();
    st.drawType = lvrtRL;
    TLVRender render(&ro, &st);
    TLVFile &lv = sweep();
    const QSize size = sizeOf(state);
    QImage image = lumo::makeChartImage(size); // reused between paints, as the window does
    QImage floorImage = lumo::makeChartImage(size);
    lumo::drawChart(image, render, lv); // settles the layout the floor copies
    const QRect plot = render.chartData;
    const std::vector<QPointF> points = tracePoints(lv, st, plot.size());

    lumo::bench::runPaired(
        state,
        [&] {
            if (cold) {
                double &perDiv = st.scale[lvrtRL].perDiv;
                perDiv = perDiv == 6 ? 5 : 6;
            }
            lumo::drawChart(image, render, lv);
            benchmark::DoNotOptimize(image.constBits());
        },
        [&] {
            QPainter p(&floorImage);
            p.fillRect(floorImage.rect(), Qt::black);
            p.setClipRect(plot);
            p.translate(plot.topLeft());
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(QColor(255, 255, 0), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
            p.drawPolyline(points.data(), int(points.size()));
            p.end();
            benchmark::DoNotOptimize(floorImage.constBits());
        });
}

// ---- export

struct ExportSet {
    QTemporaryDir dir;
    std::vector<QString> files;
    QString out;
};

ExportSet &exportSet()
{
    static ExportSet set = [] {
        ExportSet s;
        TLVFile lv = sweep();
        for (int i = 0; i < 4; ++i) {
            const QString path = s.dir.filePath(QStringLiteral("m%1.dat").arg(i));
            lv.saveToFile(path.toStdString());
            s.files.push_back(path);
        }
        s.out = s.dir.filePath(QStringLiteral("out.png"));
        return s;
    }();
    return set;
}

// Writes an RGB32 image as an 8-bit RGB PNG, no filter, zlib level 1.
bool writeFastPng(const QImage &image, const char *path)
{
    FILE *file = std::fopen(path, "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 1);
        png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
        png_set_bgr(png);
        for (int y = 0; y < image.height(); ++y)
            png_write_row(png, image.constScanLine(y));
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && ok;
}

void BM_ExportImage(benchmark::State &state)
{
    ExportSet &set = exportSet();
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    lumo::cli::CommandIo io{out, err};

    TRenderOption ro;
    ro.init();
    ro.current = &ro.theme[rostBlack];
    TRenderSetting st;
    st.init();
    st.drawType = lvrtRL;
    TLVRender render(&ro, &st);
    QImage image = lumo::makeChartImage(QSize(1920, 1080));
    const QByteArray floorOut = set.dir.filePath(QStringLiteral("floor.png")).toLocal8Bit();

    std::size_t next = 0;
    lumo::bench::runPaired(
        state,
        [&] {
            const QStringList args{set.files[next % set.files.size()], QStringLiteral("-o"), set.out,
                                   QStringLiteral("--size"), QStringLiteral("1920x1080")};
            if (lumo::cli::runImage(args, io) != 0)
                state.SkipWithError("lumo-cli image failed");
        },
        [&] {
            TLVFile lv;
            if (!lv.loadFromFile(set.files[next % set.files.size()].toStdString()))
                state.SkipWithError("not loaded");
            lumo::drawChart(image, render, lv);
            if (!writeFastPng(image, floorOut.constData()))
                state.SkipWithError("PNG not written");
            ++next;
        });
}

} // namespace

void BM_Draw(benchmark::State &state)
{
    draw(state, false);
}

void BM_DrawCold(benchmark::State &state)
{
    draw(state, true);
}

BENCHMARK(BM_Draw)->ArgsProduct({{1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_DrawCold)->ArgsProduct({{1, 3}, {0, 1}})->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ExportImage)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    lumo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("Ratios to the floor");
    // The thick style against the thin one: both drawn against the same pen-1 floor.
    for (const std::string name : {"BM_Draw", "BM_DrawCold"})
        for (const char *size : {"0", "1"}) {
            const auto *thin = reporter.find(name + "/1/" + size + "/manual_time");
            const auto *thick = reporter.find(name + "/3/" + size + "/manual_time");
            if (thin && thick && thin->ratio > 0)
                std::printf(
                    "  style 3 to style 1 at %s%s: %.2f\n", size[0] == '0' ? "1920x1080" : "3840x2160",
                    name == "BM_DrawCold" ? " after a change of scale" : "", thick->ratio / thin->ratio);
        }
    benchmark::Shutdown();
    return 0;
}
