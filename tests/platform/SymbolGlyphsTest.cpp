// The symbol layer: every symbol the program uses draws visible ink, through the icon font or a drawn path.
#include "platform/SymbolGlyphs.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const char16_t kUsedSymbols[] = {0xE003, 0xE0A2, 0xE100, 0xE101, 0xE115, 0xE18A, 0xE197, 0xE72A,
                                 0xE72B, 0xE74E, 0xE845, 0xECCA, 0xECCB, 0xECE7, 0xEDE1, 0xF617};

int inkPixels(const QImage &img, QRect box)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qRed(img.pixel(x, y)) > 128 && qGreen(img.pixel(x, y)) < 100) {
                EXPECT_TRUE(box.contains(x, y)) << "ink outside the box at " << x << "," << y;
                ++n;
            }
    return n;
}

using DrawFn = void (*)(QPainter &, const QRect &, const QString &, const QColor &, const QFont &,
                        Qt::Alignment);

QImage drawn(DrawFn draw, const QString &symbol, QRect box, Qt::Alignment align = Qt::AlignCenter)
{
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont font(QStringLiteral("Segoe MDL2 Assets"));
    font.setPixelSize(16);
    draw(p, box, symbol, Qt::red, font, align);
    return img;
}

} // namespace

TEST(SymbolGlyphs, EveryUsedSymbolMapsToAGlyphOfTheIconFont)
{
    ASSERT_TRUE(lumo::symbolFontAvailable()) << "the Material Icons font is not installed";
    const QFontMetrics fm(lumo::symbolFont(16));
    for (char16_t c : kUsedSymbols) {
        const auto icon = lumo::symbolCodePoint(c);
        ASSERT_TRUE(icon.has_value()) << std::hex << int(c);
        EXPECT_TRUE(fm.inFontUcs4(*icon)) << std::hex << int(c);
        EXPECT_EQ(lumo::symbolText(QString(QChar(c))), QString::fromUcs4(&*icon, 1));
    }
    EXPECT_EQ(lumo::symbolText(QStringLiteral("M1")), QStringLiteral("M1"));
    EXPECT_FALSE(lumo::symbolCodePoint(U'A').has_value());
}

TEST(SymbolGlyphs, EveryUsedSymbolDrawsInkInsideItsBoxWithAndWithoutTheFont)
{
    const QRect box(8, 8, 48, 48);
    for (DrawFn draw : {DrawFn(&lumo::drawSymbol), DrawFn(&lumo::drawSymbolFallback)}) {
        for (char16_t c : kUsedSymbols) {
            const QImage img = drawn(draw, QString(QChar(c)), box);
            EXPECT_GT(inkPixels(img, box), 20) << std::hex << int(c);
        }
    }
    // An unknown private-use code point still shows a shape, never an empty box.
    EXPECT_GT(inkPixels(drawn(&lumo::drawSymbol, QString(QChar(0xE999)), box), box), 20);
    EXPECT_FALSE(lumo::symbolFallbackPath(U'x').has_value());
}

TEST(SymbolGlyphs, CentringHalvesTheFreeSpaceAndTheBoxClips)
{
    QFont font(QStringLiteral("Segoe MDL2 Assets"));
    font.setPixelSize(16);
    const QString symbol(QChar(0xE74E));
    const QSize extent = lumo::symbolExtent(symbol, font);
    EXPECT_EQ(extent.width(), 16);
    EXPECT_GE(extent.height(), 16);

    // Ink of a left-aligned symbol starts at the box's left edge area, of a right-aligned one ends at its
    // right.
    const QRect box(0, 0, 64, 64);
    auto inkSpan = [](const QImage &img) {
        int lo = img.width(), hi = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGreen(img.pixel(x, y)) < 100) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        return std::pair{lo, hi};
    };
    const auto left = inkSpan(drawn(&lumo::drawSymbol, symbol, box, Qt::AlignLeft | Qt::AlignVCenter));
    const auto centre = inkSpan(drawn(&lumo::drawSymbol, symbol, box));
    const auto right = inkSpan(drawn(&lumo::drawSymbol, symbol, box, Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_LT(left.second, 16);
    EXPECT_EQ(centre.first - left.first, (64 - extent.width()) / 2);
    EXPECT_EQ(right.first - left.first, 64 - extent.width());

    // A box smaller than the symbol clips it.
    const QRect tiny(20, 20, 6, 6);
    inkPixels(drawn(&lumo::drawSymbol, symbol, tiny), tiny);

    // Ordinary characters in the reference text are drawn in the caller's font beside the symbol.
    EXPECT_GT(lumo::symbolExtent(symbol + QStringLiteral("ab"), font).width(), 16);
}
