/*
 * Checks that render options survive configuration files of every kind, from missing and broken
 * ones to the built-in text, and that values saved are read back unchanged. Most tests write a
 * small text into a temporary folder, load it into a TRenderOption and look at both themes, the
 * theme in use and the pointer to it. The rules tested together are that sizes are shared through
 * the "Config" section, colours belong to each theme's section, and a value outside its range is
 * replaced instead of cut. The last tests cover copying options, initial settings and fitting a
 * scale to a trace.
 */
#include "measurement/TLVFile.h"
#include "platform/IniFile.h"
#include "render/Autoscale.h"
#include "render/TRenderOption.h"
#include "render/TRenderSetting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Each test gets its own temporary folder, which is removed with the fixture. write returns the
// path so that it can be nested in a load call; a second write under the same name replaces the
// earlier text.
struct IniFixture : ::testing::Test {
    QTemporaryDir dir;
    QString path(const QString &name = QStringLiteral("config.ini")) const { return dir.filePath(name); }
    QString write(const QString &text, const QString &name = QStringLiteral("config.ini")) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        // The file is closed, and so flushed, when f goes out of scope here, before the caller
        // opens the returned path.
        return path(name);
    }
};

// Compares field by field, the ratios with plain ==, so a reload has to give back the same float
// and not just a close one. A field added to the theme takes part in these checks once it is added
// here as well.
bool sameTheme(const TRenderOptionTheme &a, const TRenderOptionTheme &b)
{
    auto text = [](const TRenderText &t) { return std::pair(t.size, t.color); };
    return a.ratewidth == b.ratewidth && a.rateheight == b.rateheight && a.rateUse == b.rateUse &&
           a.background == b.background && a.selColor == b.selColor && a.chartTick == b.chartTick &&
           a.chartMinorTick == b.chartMinorTick && a.chartBound == b.chartBound &&
           text(a.chartLabel) == text(b.chartLabel) && text(a.chartAxisLabel) == text(b.chartAxisLabel) &&
           a.chartSeires == b.chartSeires && a.chartLineWidth == b.chartLineWidth &&
           text(a.limit) == text(b.limit) && a.marker == b.marker && a.markerType == b.markerType &&
           a.markerTableRate == b.markerTableRate && a.markerTableMax == b.markerTableMax &&
           text(a.markerTable) == text(b.markerTable) && a.markerTableBound == b.markerTableBound &&
           text(a.title) == text(b.title) && text(a.titleSub) == text(b.titleSub) &&
           a.titleRate == b.titleRate && a.legendRate == b.legendRate && a.legendMax == b.legendMax &&
           text(a.legendTitle) == text(b.legendTitle) && text(a.legendValue) == text(b.legendValue);
}

} // namespace

TEST_F(IniFixture, EmptyOrBrokenFilesGiveInitValues)
{
    // Three kinds of bad input: nothing at all, text that is no valid section or key, and known
    // keys whose values are empty or not numbers.
    const QString cases[] = {QString(), QStringLiteral("garbage\n[[[\n=\n"),
                             QStringLiteral("[Config]\ntitlesize=abc\nbackground=\nscalemargin=x\n")};
    for (const QString &text : cases) {
        TRenderOption ro;
        ro.init();
        // Set to something other than the usual 0.1, to tell a margin that was left alone from one
        // that was reset.
        ro.scalemargin = 0.3;
        ro.loadFromFile(write(text));
        EXPECT_EQ(ro.theme[rostBlack].title.size, 19);
        EXPECT_EQ(ro.theme[rostWhite].chartLabel.size, 12);
        EXPECT_EQ(ro.theme[rostBlack].background, 0u);
        EXPECT_TRUE(sameTheme(ro.theme[rostWhite], TRenderOptionTheme{}));
        EXPECT_DOUBLE_EQ(ro.scalemargin, 0.3); // the present value stays
        EXPECT_EQ(ro.current, &ro.theme[rostBlack]);
    }
    // No init here: loading alone must leave current pointing at the black theme, even when there
    // is no file to read.
    TRenderOption missing;
    missing.loadFromFile(path(QStringLiteral("nothing-here.ini")));
    EXPECT_EQ(missing.current, &missing.theme[rostBlack]);
}

TEST_F(IniFixture, WhiteThemeTakesSizesFromConfigAndColoursFromItsOwnSection)
{
    TRenderOption ro;
    // Section and key names are written in varying case, and all are still found. Numbers may be
    // decimal or hexadecimal with $ or 0x: $FF0000 is 16711680 and 0x10 is 16. The titlesize=30 in
    // the white section must have no effect, since sizes come from "Config".
    ro.loadFromFile(write(QStringLiteral("[config]\nTitleSize=17\nchartTick=$FF0000\nlegendValuecolor=0x10\n"
                                         "theme=1\n\n[Config_white]\ntitlesize=30\nchartTick=255\n")));
    EXPECT_EQ(ro.theme[rostWhite].title.size, 17);
    EXPECT_EQ(ro.theme[rostBlack].title.size, 17);
    EXPECT_EQ(ro.theme[rostBlack].chartTick, 16711680u);
    EXPECT_EQ(ro.theme[rostBlack].legendValue.color, 16u);
    EXPECT_EQ(ro.theme[rostWhite].chartTick, 255u);
    EXPECT_EQ(ro.theme[rostWhite].background, 0u); // no key: the init value, black
    EXPECT_EQ(ro.themeSet, rostWhite);
    EXPECT_EQ(ro.current, &ro.theme[rostWhite]);
}

TEST_F(IniFixture, ThemeValuesOutsideBlackAndWhiteFallBackToBlack)
{
    // The number just past the last theme, a negative one and a large one: none may be used as an
    // index into the theme array.
    for (const char *value : {"2", "-1", "255"}) {
        TRenderOption ro;
        ro.loadFromFile(write(QStringLiteral("[Config]\ntheme=%1\n").arg(QLatin1String(value))));
        EXPECT_EQ(ro.themeSet, rostBlack) << value;
        EXPECT_EQ(ro.current, &ro.theme[rostBlack]);
    }
}

TEST_F(IniFixture, DefaultConfigurationTextLoadsItsValues)
{
    const QString text = lumo::defaultConfigText();
    ASSERT_TRUE(text.startsWith(QStringLiteral("[Config]\nmode=1\n")));
    ASSERT_TRUE(
        text.contains(QStringLiteral("\n\n[Config_white]\nmode=0\nrateUse=1\nratewidth=850\nrateheight=400\n"
                                     "markerType=1\nbackground=16777215\n")));
    TRenderOption ro;
    ro.init();
    ro.loadFromFile(write(text));
    const TRenderOptionTheme &black = ro.theme[rostBlack];
    const TRenderOptionTheme &white = ro.theme[rostWhite];
    EXPECT_TRUE(ro.ribbonMode);
    EXPECT_DOUBLE_EQ(ro.scalemargin, 0.1);
    EXPECT_EQ(ro.themeSet, rostBlack);
    // init gives a title size of 19, so 13 shows that the value came from the text.
    EXPECT_EQ(black.title.size, 13);
    EXPECT_EQ(white.chartLabel.size, 9);
    EXPECT_EQ(black.legendMax, 128);
    EXPECT_EQ(black.titleRate, 0.1f);
    EXPECT_EQ(white.background, 16777215u);
    EXPECT_EQ(white.chartSeires, 21930u);
    EXPECT_EQ(white.marker[1], 16711680u);
    EXPECT_EQ(black.marker[1], 7706602u);
    EXPECT_EQ(white.selColor, 8421504u); // not in the text: init value
    EXPECT_EQ(black.chartLineWidth, 1);  // likewise
    EXPECT_EQ(white.markerType, romtDiaLine);
}

// Changes values in both themes, saves, looks at the raw file, then loads it into new options and
// compares them.
TEST_F(IniFixture, SaveWritesKeysInOrderAndReloadsExactly)
{
    TRenderOption ro;
    ro.loadFromFile(write(lumo::defaultConfigText()));
    ro.theme[rostBlack].titleRate = 0.1f;
    ro.theme[rostWhite].markerType = romtTri;
    ro.theme[rostWhite].chartTick = 0x123456;
    // Only themeSet changes here, while current still points at the black theme from the load; the
    // check after saving shows that saveToFile moves the pointer along.
    ro.themeSet = rostWhite;
    ro.scalemargin = 0.125;
    const QString out = path(QStringLiteral("saved.ini"));
    ASSERT_TRUE(ro.saveToFile(out));
    EXPECT_EQ(ro.current, &ro.theme[rostWhite]);

    lumo::IniFile ini(out);
    // The float 0.1f is slightly more than 0.1. It is written with 15 significant digits, which is
    // enough for the same float to come back.
    EXPECT_EQ(ini.readString(QStringLiteral("Config"), QStringLiteral("titleRate")),
              QStringLiteral("0.100000001490116"));
    const QStringList keys = ini.readSection(QStringLiteral("Config"));
    const QStringList head{
        "mode",       "theme",          "scalemargin",        "rateUse",          "ratewidth",
        "rateheight", "chartLabelsize", "chartAxisLabelsize", "limitsize",        "markerTable.size",
        "titlesize",  "titleSubsize",   "legendRate",         "markerTableRate2", "markerTableMax",
        "titleRate",  "legendMax",      "legendTitlesize",    "legendValuesize",  "markerType",
        "background", "selColor"};
    // Stops the test if keys are missing, since the comparison of the leading part makes sense
    // only with at least that many.
    ASSERT_GE(keys.size(), head.size());
    EXPECT_EQ(keys.mid(0, head.size()), head);
    // The white section holds colours and styles only; its sizes live in "Config".
    EXPECT_FALSE(ini.valueExists(QStringLiteral("Config_White"), QStringLiteral("titlesize")));
    EXPECT_EQ(ini.readSection(QStringLiteral("Config_White")).front(), QStringLiteral("markerType"));

    TRenderOption back;
    back.loadFromFile(out);
    EXPECT_TRUE(sameTheme(back.theme[rostBlack], ro.theme[rostBlack]));
    EXPECT_TRUE(sameTheme(back.theme[rostWhite], ro.theme[rostWhite]));
    EXPECT_EQ(back.theme[rostBlack].titleRate, 0.1f);
    EXPECT_EQ(back.theme[rostWhite].markerType, romtTri);
    EXPECT_EQ(back.themeSet, rostWhite);
    EXPECT_DOUBLE_EQ(back.scalemargin, 0.125);
}

// The file has room for one set of sizes, so saving has to choose between the themes. With white
// in use, its title size of 13 is written and both themes have 13 after loading; the black theme's
// 21 is lost. With black in use, both come back with 21 and a legend rate of 0.25.
TEST_F(IniFixture, SharedSizesOnDiskAreThoseOfTheThemeInUse)
{
    for (TRenderOptionType inUse : {rostBlack, rostWhite}) {
        TRenderOption ro;
        ro.init();
        ro.theme[rostBlack].title.size = 21;
        ro.theme[rostBlack].legendRate = 0.25f;
        ro.theme[rostWhite].title.size = 13;
        ro.themeSet = inUse;
        const QString out = path(QStringLiteral("shared.ini"));
        ASSERT_TRUE(ro.saveToFile(out));
        TRenderOption back;
        back.loadFromFile(out);
        for (const TRenderOptionTheme &t : back.theme) {
            EXPECT_EQ(t.title.size, ro.theme[inUse].title.size) << int(inUse);
            EXPECT_EQ(t.legendRate, ro.theme[inUse].legendRate) << int(inUse);
        }
    }
}

TEST_F(IniFixture, ValuesOutsideTheirFieldsRangeFallBackToTheDefault)
{
    // Each line is outside its field's range; loading must neither wrap nor cut it into the field.
    const TRenderOptionTheme init;
    TRenderOption ro;
    ro.init();
    // Several of these would look plausible if they were cut to size. The background -16777201 has
    // the low 24 bits 0x00000F, a valid dark colour, and 0x1000000 would become 0. 16777216 is one
    // more than the largest colour, while 1e300 and -1e39 are beyond what a float can hold.
    ro.loadFromFile(write(QStringLiteral("[Config]\nscalemargin=inf\nlegendRate=1e300\ntitleRate=nan\n"
                                         "markerTableRate2=-1e39\nmarkerType=-7\nselColor=-1\n"
                                         "chartTick=16777216\nmarker3=$FF000000\nchartBound=16777215\n\n"
                                         "[Config_White]\nmarkerType=4\nbackground=-16777201\n"
                                         "chartSeires=0x1000000\n")));
    const TRenderOptionTheme &black = ro.theme[rostBlack];
    const TRenderOptionTheme &white = ro.theme[rostWhite];
    EXPECT_DOUBLE_EQ(ro.scalemargin, 0.1);
    EXPECT_EQ(black.legendRate, init.legendRate);
    EXPECT_EQ(black.titleRate, init.titleRate);
    EXPECT_EQ(black.markerTableRate, init.markerTableRate);
    EXPECT_EQ(black.markerType, romtDiaLine);
    EXPECT_EQ(black.selColor, init.selColor);
    EXPECT_EQ(black.chartTick, init.chartTick);
    // marker3 is the third marker, index 2 in the array.
    EXPECT_EQ(black.marker[2], init.marker[2]);
    EXPECT_EQ(black.chartBound, 0xFFFFFFu); // the largest colour is in range
    EXPECT_EQ(white.markerType, romtDiaLine);
    EXPECT_EQ(white.background, init.background);
    EXPECT_EQ(white.chartSeires, init.chartSeires);

    // Saved again, the file holds the defaults, not wrapped values.
    ASSERT_TRUE(ro.saveToFile(path()));
    // Reads the raw strings, because loading through TRenderOption would replace a bad value again
    // and hide that it had been written.
    const lumo::IniFile saved(path());
    EXPECT_EQ(saved.readString(QStringLiteral("Config"), QStringLiteral("markerType")), QStringLiteral("1"));
    EXPECT_EQ(saved.readString(QStringLiteral("Config"), QStringLiteral("selColor")),
              QStringLiteral("8421504"));
}

// Every size, ratio and width has its range: a value outside it (however large) keeps the default, the
// ends of the range are taken.
TEST_F(IniFixture, EverySizeRatioAndWidthFallsBackToItsDefaultOutsideItsRange)
{
    const TRenderOptionTheme init;
    const struct {
        const char *line;
        bool taken; // whether the value is in range
        // Returns a double for integer and float fields alike, so one table can hold them all; the
        // values marked as taken are small whole numbers, which both kinds store exactly.
        std::function<double(const TRenderOptionTheme &)> field;
    } cases[] = {
        {"chartLabelsize=2147483647", false, [](const auto &t) { return t.chartLabel.size; }},
        {"chartAxisLabelsize=0", false, [](const auto &t) { return t.chartAxisLabel.size; }},
        {"limitsize=-3", false, [](const auto &t) { return t.limit.size; }},
        {"titlesize=201", false, [](const auto &t) { return t.title.size; }},
        {"titleSubsize=200", true, [](const auto &t) { return t.titleSub.size; }},
        {"markerTable.size=100000", false, [](const auto &t) { return t.markerTable.size; }},
        {"legendTitlesize=1", true, [](const auto &t) { return t.legendTitle.size; }},
        {"legendValuesize=999", false, [](const auto &t) { return t.legendValue.size; }},
        {"ratewidth=0", false, [](const auto &t) { return t.ratewidth; }},
        {"rateheight=65536", false, [](const auto &t) { return t.rateheight; }},
        {"ratewidth=1", true, [](const auto &t) { return t.ratewidth; }},
        {"legendRate=1.5", false, [](const auto &t) { return t.legendRate; }},
        {"titleRate=-0.1", false, [](const auto &t) { return t.titleRate; }},
        {"markerTableRate2=1", true, [](const auto &t) { return t.markerTableRate; }},
        {"markerTableMax=-1", false, [](const auto &t) { return t.markerTableMax; }},
        {"legendMax=2147483647", false, [](const auto &t) { return t.legendMax; }},
        {"chartLineWidth=1000000", false, [](const auto &t) { return t.chartLineWidth; }},
        {"chartLineWidth=0", false, [](const auto &t) { return t.chartLineWidth; }},
        {"chartLineWidth=3", true, [](const auto &t) { return t.chartLineWidth; }},
    };
    // Each line is loaded alone into new options. The table shows both sides of a limit where it
    // can: a title size of 201 is refused while a subtitle size of 200 is taken, and a ratio of 1
    // is taken while 1.5 and -0.1 are refused.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        TRenderOption ro;
        ro.init();
        ro.loadFromFile(write(QStringLiteral("[Config]\n%1\n").arg(QLatin1String(c.line))));
        // The number after the equals sign, so "titleSubsize=200" expects 200. For a refused line
        // it is not used, and the field must equal that of an untouched theme.
        const double stored = QString::fromLatin1(c.line).section(QLatin1Char('='), 1).toDouble();
        EXPECT_EQ(c.field(ro.theme[rostBlack]), c.taken ? stored : c.field(init));
    }
    // A margin is refused when it is negative or as large as 10.5, yet it may exceed 1, as the 2.5
    // below shows.
    for (const char *margin : {"-1e308", "-0.5", "10.5", "1e308"}) {
        SCOPED_TRACE(margin);
        TRenderOption ro;
        ro.init();
        ro.loadFromFile(write(QStringLiteral("[Config]\nscalemargin=%1\n").arg(QLatin1String(margin))));
        EXPECT_DOUBLE_EQ(ro.scalemargin, 0.1);
    }
    TRenderOption ro;
    ro.init();
    ro.loadFromFile(write(QStringLiteral("[Config]\nscalemargin=2.5\n")));
    EXPECT_DOUBLE_EQ(ro.scalemargin, 2.5);
}

TEST_F(IniFixture, ChartLanguageIsReadFromConfigAndKoreanUnlessItNamesEnglish)
{
    using lumo::ChartLanguage;
    struct Case {
        const char *text;
        ChartLanguage present; // the value before the load
        ChartLanguage want;
    };
    // "en" is recognised whatever its case and with spaces around it, and "ko" switches back from
    // English. An unknown language, an empty value or a missing key leaves the present one, which
    // is why "fr" ends in English here.
    const Case cases[] = {
        {nullptr, ChartLanguage::Korean,
         ChartLanguage::Korean}, // the built-in text, as a first start writes it
        {"[Config]\nchartLanguage=en\n", ChartLanguage::Korean, ChartLanguage::English},
        {"[config]\nCHARTLANGUAGE= EN \n", ChartLanguage::Korean, ChartLanguage::English},
        {"[Config]\nchartLanguage=ko\n", ChartLanguage::English, ChartLanguage::Korean},
        {"[Config]\nchartLanguage=fr\n", ChartLanguage::English, ChartLanguage::English},
        {"[Config]\nchartLanguage=\n", ChartLanguage::Korean, ChartLanguage::Korean},
    };
    for (const Case &c : cases) {
        const QString text = c.text ? QString::fromUtf8(c.text) : lumo::defaultConfigText();
        SCOPED_TRACE(text.left(40).toStdString());
        TRenderOption ro;
        ro.init();
        // Set after init, because init itself puts the language back to Korean.
        ro.chartLanguage = c.present;
        ro.loadFromFile(write(text));
        EXPECT_EQ(ro.chartLanguage, c.want);
    }
    // The built-in text names no language: every user starts with the Korean chart.
    EXPECT_FALSE(lumo::defaultConfigText().contains(QStringLiteral("chartLanguage"), Qt::CaseInsensitive));
    TRenderOption fresh;
    fresh.chartLanguage = ChartLanguage::English;
    fresh.init();
    EXPECT_EQ(fresh.chartLanguage, ChartLanguage::Korean);
}

TEST_F(IniFixture, ChartLanguageIsSavedAfterTheOtherKeysAndReloads)
{
    for (lumo::ChartLanguage language : {lumo::ChartLanguage::English, lumo::ChartLanguage::Korean}) {
        // Starts again from the built-in text, which has no language key, so the key found below
        // was added by this round's save.
        const QString file = write(lumo::defaultConfigText());
        TRenderOption ro;
        ro.loadFromFile(file);
        ro.chartLanguage = language;
        ASSERT_TRUE(ro.saveToFile(file));

        const lumo::IniFile ini(file);
        const QStringList keys = ini.readSection(QStringLiteral("Config"));
        EXPECT_EQ(keys.back(), QStringLiteral("chartLanguage"));
        // Saving must add the key once, not append another beside it.
        EXPECT_EQ(keys.count(QStringLiteral("chartLanguage")), 1);
        EXPECT_EQ(ini.readString(QStringLiteral("Config"), QStringLiteral("chartLanguage")),
                  language == lumo::ChartLanguage::English ? QStringLiteral("en") : QStringLiteral("ko"));
        TRenderOption back;
        back.init();
        back.loadFromFile(file);
        EXPECT_EQ(back.chartLanguage, language);
    }
}

TEST_F(IniFixture, SaveToAnUnwritablePlaceReportsFailure)
{
    TRenderOption ro;
    ro.init();
    // The parent folder does not exist, and saving is expected to return false instead of creating
    // it.
    EXPECT_FALSE(ro.saveToFile(dir.filePath(QStringLiteral("missing-folder/config.ini"))));
}

// current points into the object's own theme array, so a member-by-member copy would keep pointing
// into the source and dangle once that is gone. Copy construction and assignment are both checked,
// as each needs its own handling.
TEST(RenderOption, CopyPointsAtItsOwnTheme)
{
    TRenderOption ro;
    ro.init();
    ro.themeSet = rostWhite;
    ro.current = &ro.theme[rostWhite];
    ro.chartLanguage = lumo::ChartLanguage::English;
    TRenderOption copy = ro;
    EXPECT_EQ(copy.current, &copy.theme[rostWhite]);
    EXPECT_EQ(copy.chartLanguage, lumo::ChartLanguage::English);
    TRenderOption assigned;
    assigned = ro;
    EXPECT_EQ(assigned.current, &assigned.theme[rostWhite]);
    EXPECT_EQ(assigned.chartLanguage, lumo::ChartLanguage::English);
    // Options that were never initialised have a null current. Assigning them must carry the null
    // over, replacing the pointer assigned before, and not work out a theme from it.
    TRenderOption unset;
    assigned = unset;
    EXPECT_EQ(assigned.current, nullptr);
}

TEST(RenderSetting, InitValues)
{
    TRenderSetting st;
    // Fields are first moved away from their initial values, so the test fails if init leaves any
    // of these untouched.
    st.drawType = lvrtRL;
    st.scale[lvrtRL].startIndex = 9;
    st.limitY = 3;
    st.init();
    EXPECT_EQ(st.drawType, lvrtVSWR);
    // With ten divisions these scales run from 0 down to -60 dB for return loss and from 2 down to
    // 1 for VSWR.
    EXPECT_EQ(st.scale[lvrtRL].refLevel, 0);
    EXPECT_EQ(st.scale[lvrtRL].perDiv, 6);
    EXPECT_EQ(st.scale[lvrtVSWR].refLevel, 2);
    EXPECT_EQ(st.scale[lvrtVSWR].perDiv, 0.1);
    EXPECT_EQ(st.scale[lvrtRL].startIndex, 0);
    EXPECT_EQ(st.limitY, -1);
    EXPECT_TRUE(st.markerTableDraw && st.legendDraw && st.limitDraw);
}

TEST(Autoscale, FitsTheRangeWithItsMargin)
{
    struct Case {
        double min, max, margin, ref, div;
    };
    // For -40 to -5 the range is 35; with a tenth added, ten divisions of 3.85 cover 38.5. Half of
    // the added 3.5 goes above the trace, so the top is -5 + 1.75 = -3.25 and the bottom -41.75.
    // In the first case the bottom ends at 1.27 - 0.4 = 0.87, below the lowest sample. A constant
    // trace gets 0 per division, so callers must expect that value.
    const Case cases[] = {
        {1.0, 1.2, 0.1, 1.27, 0.04}, // bottom would cut the lowest sample: scale doubled, top raised
        {-40, -5, 0.1, -3.25, 3.85}, // fits at once
        {1.5, 1.5, 0.1, 1.5, 0},     // constant trace: no scale
        {-60, 0, 0, 0, 6},           // no margin
    };
    for (const Case &c : cases) {
        const lumo::AutoscaleResult r = lumo::autoscale(c.min, c.max, c.margin);
        EXPECT_NEAR(r.refLevel, c.ref, 1e-12) << c.min << ".." << c.max;
        EXPECT_NEAR(r.perDiv, c.div, 1e-12) << c.min << ".." << c.max;
    }
}

TEST(Autoscale, AnInfiniteVswrScalesToTheFiniteValues)
{
    // An open on a distance sweep: its VSWR is infinite and clips at the top of a scale fitted to the rest.
    TLVFile lv;
    // The traces are filled in by hand, so min and max have to be set to match. The infinite
    // maximum is the point of the test: used as it is, it would give an infinite scale.
    lv.vswr.values = {1.0, std::numeric_limits<double>::infinity(), 1.2};
    lv.vswr.min = 1.0;
    lv.vswr.max = std::numeric_limits<double>::infinity();
    lv.dtf_rl.values = {-60, 0, -5};
    lv.dtf_rl.min = -60;
    lv.dtf_rl.max = 0;
    TRenderSetting st;
    st.init();
    lumo::autoscaleSetting(st, lv, 0.1);
    // The finite values are 1.0 and 1.2, so the result must equal a plain fit of that range; both
    // come from the same arithmetic and can be compared exactly.
    const lumo::AutoscaleResult fitted = lumo::autoscale(1.0, 1.2, 0.1);
    EXPECT_EQ(st.scale[lvrtVSWR].refLevel, fitted.refLevel);
    EXPECT_EQ(st.scale[lvrtVSWR].perDiv, fitted.perDiv);
    EXPECT_TRUE(std::isfinite(st.scale[lvrtRL].refLevel));
}
