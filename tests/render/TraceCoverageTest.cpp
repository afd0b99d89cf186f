// Blending a kept coverage: every pixel gets exactly the blends recorded for it, in their order, whether the
// coverages are blended one at a time or in turn, and whether or not the runs are widened over the columns
// around them.
#include "render/TraceCoverage.h"
#include "render/PixelBlend.h"

#include <QImage>
#include <gtest/gtest.h>

#include <random>

using namespace lumo;

namespace {

struct Piece {
    int x;
    int y;
    std::vector<std::uint8_t> alpha; // rows from y down
};

// Columns of every coverage 0 .. 255 over neighbouring pixels, a column recorded twice (where two runs of a
// trace meet) and pieces of one or a few rows; odd lengths reach the pixel-by-pixel tail of a row.
std::vector<Piece> pieces(unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<Piece> out;
    for (int x = 3; x < 40; ++x) {
        Piece p{x, 2 + x % 5, {}};
        const int rows = 1 + int(rng() % 23);
        for (int r = 0; r < rows; ++r)
            p.alpha.push_back(std::uint8_t((x * 37 + r * 11 + seed) % 256));
        out.push_back(p);
    }
    out.push_back({20, 4, {255, 0, 128, 1, 254}});
    out.push_back({39, 0, {7}});
    out.push_back({40, 5, {0, 0, 0}});
    return out;
}

TraceCoverage record(const std::vector<Piece> &ps)
{
    TraceCoverage c;
    for (const Piece &p : ps) {
        c.beginColumn(p.x, p.y);
        for (std::uint8_t a : p.alpha)
            c.push(a);
    }
    return c;
}

// Each recorded pixel blended on its own, in the order recorded.
void blendOneByOne(QImage &image, const std::vector<Piece> &ps, std::uint32_t color)
{
    for (const Piece &p : ps)
        for (std::size_t r = 0; r < p.alpha.size(); ++r) {
            auto *pixel = reinterpret_cast<std::uint32_t *>(image.scanLine(p.y + int(r))) + p.x;
            *pixel = blendPixel(*pixel, color, p.alpha[r]);
        }
}

QImage background(QImage::Format format)
{
    QImage image(48, 32, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = format == QImage::Format_RGB32 ? 255 : 128 + (x * 5 + y) % 128;
            image.setPixel(x, y, qRgba((x * 13) % a, (y * 29) % a, (x * y) % a, a));
        }
    return image;
}

} // namespace

TEST(TraceCoverage, BlendsEveryRecordedPixelAsItWasRecorded)
{
    const struct {
        QImage::Format format;
        std::uint32_t color;
    } cases[] = {
        {QImage::Format_RGB32, 0xffffff00u},
        {QImage::Format_RGB32, 0xff2080c0u},
        {QImage::Format_ARGB32_Premultiplied, 0xff30a050u},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.color);
        const std::vector<Piece> ps = pieces(c.color % 97);
        QImage expected = background(c.format);
        blendOneByOne(expected, ps, c.color);

        QImage image = background(c.format);
        TraceCoverage coverage = record(ps);
        coverage.blend(image, c.color);
        EXPECT_TRUE(image == expected);

        QImage again = background(c.format);
        coverage.blend(again, c.color);
        EXPECT_TRUE(again == expected) << "blending the kept coverage again";
    }
}

TEST(TraceCoverage, BlendingInTurnEqualsBlendingOneAtATime)
{
    std::vector<TraceCoverage> coverages;
    QImage expected = background(QImage::Format_RGB32);
    const std::vector<std::uint32_t> colors{0xffff0000u, 0xff00ff00u, 0xff0000ffu};
    for (unsigned k = 0; k < colors.size(); ++k) {
        const std::vector<Piece> ps = pieces(k * 31 + 1);
        coverages.push_back(record(ps));
        blendOneByOne(expected, ps, colors[k]);
    }
    coverages.emplace_back(); // an empty one among them
    std::vector<TraceCoverage *> all;
    for (TraceCoverage &c : coverages)
        all.push_back(&c);
    std::vector<std::uint32_t> allColors = colors;
    allColors.push_back(0xffffffffu);

    QImage image = background(QImage::Format_RGB32);
    TraceCoverage::blendInTurn(image, all, allColors);
    EXPECT_TRUE(image == expected);
}

// Long runs of every coverage over every channel value: the wide blends round as blendPixel does.
TEST(TraceCoverage, EveryCoverageOverEveryValueRoundsAsBlendPixel)
{
    // Row a holds coverage a; column x holds x in every channel.
    std::vector<Piece> ps;
    for (int x = 0; x < 256; ++x) {
        Piece p{x, 0, {}};
        for (int a = 0; a < 256; ++a)
            p.alpha.push_back(std::uint8_t(a));
        ps.push_back(p);
    }
    for (const std::uint32_t color : {0xff000000u, 0xffffffffu, 0xff7f80ffu, 0xff01fe33u, 0xffc0406au}) {
        SCOPED_TRACE(color);
        QImage expected(256, 256, QImage::Format_RGB32);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                expected.setPixel(x, y, qRgb(x, x, x));
        QImage image = expected.copy();
        blendOneByOne(expected, ps, color);
        record(ps).blend(image, color);
        EXPECT_TRUE(image == expected);
        // Coverage 0 (row 0) keeps every value to the bit: runs are widened by it.
        for (int x = 0; x < 256; ++x)
            EXPECT_EQ(image.pixel(x, 0), qRgb(x, x, x));
    }
}

// Runs widened over the columns blending may touch: the recorded pixels get exactly their blends, and no run
// reaches a column outside the allowed ones (the clip's, within the image), however close to their edges the
// trace runs or however narrow they are.
TEST(TraceCoverage, WidenedRunsBlendAsRecordedWithinTheAllowedColumns)
{
    const struct {
        const char *what;
        int left;
        int right;
    } cases[] = {
        {"the image's whole width", 0, 48},
        {"a clip inside the image", 6, 37},
        {"a clip narrower than a group of pixels", 20, 25},
        {"a clip of one column at the image's right edge", 47, 48},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The pieces within the columns (the trace records nothing outside its clip), and single pixels at
        // both edges and a few columns apart in one row.
        std::vector<Piece> ps;
        for (const Piece &p : pieces(unsigned(c.left + c.right)))
            if (p.x >= c.left && p.x < c.right)
                ps.push_back(p);
        for (const int x : {c.right - 1, c.left, c.right - 4, c.left + 3, c.right - 1})
            if (x >= c.left && x < c.right)
                ps.push_back({x, 30, {std::uint8_t(40 + x)}});
        QImage expected = background(QImage::Format_RGB32);
        blendOneByOne(expected, ps, 0xff20c0f0u);

        TraceCoverage coverage = record(ps);
        coverage.allowColumns(c.left, c.right);
        QImage image = background(QImage::Format_RGB32);
        coverage.blend(image, 0xff20c0f0u);
        EXPECT_TRUE(image == expected);
        for (const QRect &run : coverage.touched())
            EXPECT_TRUE(run.left() >= c.left && run.right() < c.right) << run.x() << "+" << run.width();
    }
}
