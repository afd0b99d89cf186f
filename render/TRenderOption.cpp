/*
 * Moves the chart's look between memory and INI text: option-wide values, then two themes. Loading
 * passes each field's present value as the fallback, so fields must hold their defaults before any
 * key is read; a theme resets itself first, while the option-wide values simply stay as they were.
 * Both themes take sizes and ratios from one shared section and differ only in where their colours
 * and styles are stored. Whole-option loads and saves end by pointing current at the theme that
 * themeSet selects, inside the same object.
 */
#include "render/TRenderOption.h"

#include "platform/IniFile.h"

#include <QFile>

#include <cmath>
#include <limits>

namespace {

// Holds the option-wide values, the sizes and ratios of both themes and the black theme's colours;
// the white theme adds only colours, marker type and line width in its own section.
const QString config = QStringLiteral("Config");
const QString configWhite = QStringLiteral("Config_White");
// Files written before the chart could be drawn in English lack it, and keep the Korean captions.
const QString chartLanguageKey = QStringLiteral("chartLanguage");

// k counts from 1, as markers do, so marker15 belongs to marker[14]. overlayKey below takes the
// array index instead.
QString markerKey(int k)
{
    return QStringLiteral("marker%1").arg(k);
}

// k is the array index from 0 and the key counts from 1: overlay[0] is stored as overlay1.
QString overlayKey(std::size_t k)
{
    return QStringLiteral("overlay%1").arg(k + 1);
}

// Compared sweeps are drawn in colours that read on the theme's background; files written before they
// existed take these.
struct ComparisonColors {
    std::array<TColor, 4> overlay;
    TColor difference;
};
// Values are 0x00BBGGRR: 16760576 is 0xFFBF00, so blue 255, green 191, red 0. This set repeats the
// member defaults of TRenderOptionTheme, so the two must be changed together.
constexpr ComparisonColors blackComparison{{16760576, 9498256, 15631086, 7504122}, 12632256};
constexpr ComparisonColors whiteComparison{{13434880, 32768, 8388736, 8421376}, 6908265};

// Ignoring case lets both Config_White and Config_white select the white set; any other section
// name gets the black one.
const ComparisonColors &comparisonDefaults(const QString &section)
{
    return section.compare(configWhite, Qt::CaseInsensitive) == 0 ? whiteComparison : blackComparison;
}

// A colour is 0x00BBGGRR; anything else keeps the default.
void readColor(const lumo::IniFile &ini, const QString &section, const QString &key, TColor &color)
{
    // The field is both fallback and destination, so it must hold its default before the call. The
    // upper bound keeps the top byte zero.
    color = static_cast<TColor>(ini.readInteger(section, key, static_cast<int>(color), 0, 0xFFFFFF));
}

void writeColor(lumo::IniFile &ini, const QString &section, const QString &key, TColor color)
{
    ini.writeInteger(section, key, static_cast<int>(color));
}

// The range of each kind of field; a value outside it keeps the default.
struct IntRange {
    int least;
    int most;
};
constexpr IntRange referenceSide{1, 65535}; // ratewidth, rateheight: pixels of the reference drawing
constexpr IntRange textSize{1, 200};        // font sizes in points
constexpr IntRange largestPart{0, 65535};   // pixels the marker table and legend may take at most
constexpr IntRange lineWidth{1, 3};         // thin, medium, thick
constexpr double largestRate = 1;           // shares of the chart's width or height
constexpr double largestScaleMargin = 10;   // of the data's range, on either side

// value supplies the fallback and receives the result; a caller that has not set it first would
// get its old content back for a missing key.
void readInt(const lumo::IniFile &ini, const QString &section, const QString &key, int &value, IntRange range)
{
    value = ini.readInteger(section, key, value, range.least, range.most);
}

// A share of the chart from 0 to 1; anything else keeps the default.
void readRate(const lumo::IniFile &ini, const QString &section, const QString &key, float &value)
{
    const double read = ini.readFloat(section, key, static_cast<double>(value));
    // The range is tested here because readFloat is given no bounds. Written this way round, the
    // test also rejects NaN, for which both comparisons are false; 1.5 or -0.1 likewise leaves
    // value alone.
    if (read >= 0 && read <= largestRate)
        value = static_cast<float>(read);
}

} // namespace

// Registers the resource of the built-in configuration text; Qt needs this from the global namespace when the
// resource lives in a static library.
static void initDefaultConfigResource()
{
    Q_INIT_RESOURCE(DefaultConfig);
}

namespace lumo {

QString defaultConfigText()
{
    // Has to run before the file is opened, or the resource path may not be found and the text
    // would come back empty.
    initDefaultConfigResource();
    QFile file(QStringLiteral(":/lumo/render/default-config.ini"));
    // Failure is reported only as an empty string, so a caller that needs the text has to check
    // for that.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace lumo

// Restores the member defaults, including legendTitleRate, which no load changes. The comparison
// colours become those for a black background, so a white theme needs its own set put back
// afterwards.
void TRenderOptionTheme::init()
{
    *this = TRenderOptionTheme{};
}

void TRenderOptionTheme::loadFromFile(const lumo::IniFile &ini, const QString &sectionDef,
                                      const QString &section)
{
    // The reads below fall back to the present fields, so without this reset a missing key would
    // keep the value of an earlier load. With it, titlesize=0 fails the range 1 to 200 and gives
    // 19.
    init();
    const QString &d = sectionDef;
    rateUse = ini.readBool(d, QStringLiteral("rateUse"), rateUse);
    readInt(ini, d, QStringLiteral("ratewidth"), ratewidth, referenceSide);
    readInt(ini, d, QStringLiteral("rateheight"), rateheight, referenceSide);
    readInt(ini, d, QStringLiteral("chartLabelsize"), chartLabel.size, textSize);
    readInt(ini, d, QStringLiteral("chartAxisLabelsize"), chartAxisLabel.size, textSize);
    readInt(ini, d, QStringLiteral("limitsize"), limit.size, textSize);
    readInt(ini, d, QStringLiteral("titlesize"), title.size, textSize);
    readInt(ini, d, QStringLiteral("titleSubsize"), titleSub.size, textSize);
    readRate(ini, d, QStringLiteral("legendRate"), legendRate);
    readRate(ini, d, QStringLiteral("titleRate"), titleRate);
    readInt(ini, d, QStringLiteral("markerTable.size"), markerTable.size, textSize);
    // The key differs from the field's name; loading and saving must use the same spelling, or the
    // stored ratio is no longer found.
    readRate(ini, d, QStringLiteral("markerTableRate2"), markerTableRate);
    readInt(ini, d, QStringLiteral("markerTableMax"), markerTableMax, largestPart);
    readInt(ini, d, QStringLiteral("legendMax"), legendMax, largestPart);
    readInt(ini, d, QStringLiteral("legendTitlesize"), legendTitle.size, textSize);
    readInt(ini, d, QStringLiteral("legendValuesize"), legendValue.size, textSize);

    const QString &c = section;
    // The range is checked on the int, before the cast to a one-byte enum: 257 would otherwise be
    // cut down to 1 and pass as a valid style.
    markerType = static_cast<TRenderOptionMarkerType>(
        ini.readInteger(c, QStringLiteral("markerType"), markerType, romtDia, romtTriLine));
    readColor(ini, c, QStringLiteral("background"), background);
    readColor(ini, c, QStringLiteral("selColor"), selColor);
    readColor(ini, c, QStringLiteral("chartTick"), chartTick);
    readColor(ini, c, QStringLiteral("chartMinorTick"), chartMinorTick);
    readColor(ini, c, QStringLiteral("chartLabelcolor"), chartLabel.color);
    readColor(ini, c, QStringLiteral("chartAxisLabelcolor"), chartAxisLabel.color);
    readColor(ini, c, QStringLiteral("chartBound"), chartBound);
    readColor(ini, c, QStringLiteral("chartSeires"), chartSeires);
    readInt(ini, c, QStringLiteral("chartLineWidth"), chartLineWidth, lineWidth);
    readColor(ini, c, QStringLiteral("limitcolor"), limit.color);
    for (int k = 1; k <= 15; ++k)
        readColor(ini, c, markerKey(k), marker[std::size_t(k - 1)]);
    readColor(ini, c, QStringLiteral("markerTable.color"), markerTable.color);
    readColor(ini, c, QStringLiteral("markerTableBound"), markerTableBound);
    readColor(ini, c, QStringLiteral("titlecolor"), title.color);
    readColor(ini, c, QStringLiteral("titleSubcolor"), titleSub.color);
    readColor(ini, c, QStringLiteral("legendTitlecolor"), legendTitle.color);
    readColor(ini, c, QStringLiteral("legendValuecolor"), legendValue.color);
    // init() left the black set in either theme. The set for this section must be in place before
    // the overlay and difference keys are read, since it is what a missing key falls back to.
    const ComparisonColors &defaults = comparisonDefaults(section);
    overlay = defaults.overlay;
    difference = defaults.difference;
    for (std::size_t k = 0; k < overlay.size(); ++k)
        readColor(ini, c, overlayKey(k), overlay[k]);
    readColor(ini, c, QStringLiteral("difference"), difference);
}

// Counterpart of loadFromFile: a field added to one needs the same key and section in the other.
// Colours go to section and sizes to sectionDef, so two themes saved with one sectionDef overwrite
// each other's sizes.
void TRenderOptionTheme::saveToFile(lumo::IniFile &ini, const QString &sectionDef,
                                    const QString &section) const
{
    const QString &d = sectionDef;
    ini.writeBool(d, QStringLiteral("rateUse"), rateUse);
    ini.writeInteger(d, QStringLiteral("ratewidth"), ratewidth);
    ini.writeInteger(d, QStringLiteral("rateheight"), rateheight);
    ini.writeInteger(d, QStringLiteral("chartLabelsize"), chartLabel.size);
    ini.writeInteger(d, QStringLiteral("chartAxisLabelsize"), chartAxisLabel.size);
    ini.writeInteger(d, QStringLiteral("limitsize"), limit.size);
    ini.writeInteger(d, QStringLiteral("markerTable.size"), markerTable.size);
    ini.writeInteger(d, QStringLiteral("titlesize"), title.size);
    ini.writeInteger(d, QStringLiteral("titleSubsize"), titleSub.size);
    ini.writeFloat(d, QStringLiteral("legendRate"), double(legendRate));
    ini.writeFloat(d, QStringLiteral("markerTableRate2"), double(markerTableRate));
    // The renderer writes this limit and legendMax back into the theme in use when it draws, so
    // the stored numbers can come from the last draw and not from a user's choice.
    ini.writeInteger(d, QStringLiteral("markerTableMax"), markerTableMax);
    ini.writeFloat(d, QStringLiteral("titleRate"), double(titleRate));
    ini.writeInteger(d, QStringLiteral("legendMax"), legendMax);
    ini.writeInteger(d, QStringLiteral("legendTitlesize"), legendTitle.size);
    ini.writeInteger(d, QStringLiteral("legendValuesize"), legendValue.size);

    const QString &c = section;
    ini.writeInteger(c, QStringLiteral("markerType"), markerType);
    writeColor(ini, c, QStringLiteral("background"), background);
    writeColor(ini, c, QStringLiteral("selColor"), selColor);
    writeColor(ini, c, QStringLiteral("chartTick"), chartTick);
    writeColor(ini, c, QStringLiteral("chartMinorTick"), chartMinorTick);
    writeColor(ini, c, QStringLiteral("chartLabelcolor"), chartLabel.color);
    writeColor(ini, c, QStringLiteral("chartAxisLabelcolor"), chartAxisLabel.color);
    writeColor(ini, c, QStringLiteral("chartBound"), chartBound);
    writeColor(ini, c, QStringLiteral("chartSeires"), chartSeires);
    ini.writeInteger(c, QStringLiteral("chartLineWidth"), chartLineWidth);
    writeColor(ini, c, QStringLiteral("limitcolor"), limit.color);
    for (int k = 1; k <= 15; ++k)
        writeColor(ini, c, markerKey(k), marker[std::size_t(k - 1)]);
    writeColor(ini, c, QStringLiteral("markerTable.color"), markerTable.color);
    writeColor(ini, c, QStringLiteral("markerTableBound"), markerTableBound);
    writeColor(ini, c, QStringLiteral("titlecolor"), title.color);
    writeColor(ini, c, QStringLiteral("titleSubcolor"), titleSub.color);
    writeColor(ini, c, QStringLiteral("legendTitlecolor"), legendTitle.color);
    writeColor(ini, c, QStringLiteral("legendValuecolor"), legendValue.color);
    for (std::size_t k = 0; k < overlay.size(); ++k)
        writeColor(ini, c, overlayKey(k), overlay[k]);
    writeColor(ini, c, QStringLiteral("difference"), difference);
}

// One theme alone, with sizes and colours in the same section. As that section is Config, missing
// comparison colours come from the black set.
void TRenderOptionTheme::loadFromFile(const QString &fn)
{
    const lumo::IniFile ini(fn);
    loadFromFile(ini, config, config);
}

bool TRenderOptionTheme::saveToFile(const QString &fn) const
{
    lumo::IniFile ini(fn);
    saveToFile(ini, config, config);
    return ini.save();
}

// A memberwise copy would leave current pointing into the other object's theme array, to dangle
// once that object is gone. theme is already copied when the body runs, so the pointer can be set
// to this object's own element.
TRenderOption::TRenderOption(const TRenderOption &other)
    : themeSet(other.themeSet), ribbonMode(other.ribbonMode), scalemargin(other.scalemargin),
      chartLanguage(other.chartLanguage), theme(other.theme)
{
    current = other.current ? &theme[themeSet] : nullptr;
}

TRenderOption &TRenderOption::operator=(const TRenderOption &other)
{
    themeSet = other.themeSet;
    ribbonMode = other.ribbonMode;
    scalemargin = other.scalemargin;
    chartLanguage = other.chartLanguage;
    theme = other.theme;
    // The target follows themeSet, not the element the source's pointer referred to. A null stays
    // null, and currentTheme() then picks the theme itself; a themeSet beyond white selects
    // element 0.
    current = other.current ? &theme[themeSet <= rostWhite ? themeSet : 0] : nullptr;
    return *this;
}

void TRenderOption::init()
{
    themeSet = rostBlack;
    ribbonMode = true;
    scalemargin = 0.1;
    chartLanguage = lumo::ChartLanguage::Korean;
    theme[rostBlack].init();
    theme[rostWhite].init();
    // Both init() calls give the black background's comparison colours, so the white theme's are
    // replaced after them.
    theme[rostWhite].overlay = whiteComparison.overlay;
    theme[rostWhite].difference = whiteComparison.difference;
}

// There is no init() here: a missing option-wide key keeps the present value, whereas each theme
// resets itself, so a missing theme key returns to its default.
void TRenderOption::loadFromFile(const lumo::IniFile &ini)
{
    ribbonMode = ini.readBool(config, QStringLiteral("mode"), ribbonMode);
    const int set = ini.readInteger(config, QStringLiteral("theme"), themeSet);
    themeSet = set == rostWhite ? rostWhite : rostBlack;
    const double margin = ini.readFloat(config, QStringLiteral("scalemargin"), scalemargin);
    if (margin >= 0 && margin <= largestScaleMargin)
        scalemargin = margin;
    if (const auto language = lumo::chartLanguageFromCode(ini.readString(config, chartLanguageKey)))
        chartLanguage = *language;
    // Both calls name Config for the sizes, so after a load the two themes have equal sizes and
    // ratios even if they differed in memory before.
    theme[rostBlack].loadFromFile(ini, config, config);
    theme[rostWhite].loadFromFile(ini, config, configWhite);
    current = &theme[themeSet];
}

// Not const, because it can reset themeSet and repoints current.
void TRenderOption::saveToFile(lumo::IniFile &ini)
{
    ini.writeBool(config, QStringLiteral("mode"), ribbonMode);
    ini.writeInteger(config, QStringLiteral("theme"), themeSet);
    ini.writeFloat(config, QStringLiteral("scalemargin"), scalemargin);
    if (themeSet > rostWhite)
        themeSet = rostBlack;
    // Both themes keep their sizes and ratios in "Config": the theme in use is written last, so the file
    // keeps the sizes that are on screen.
    const std::array<TRenderOptionType, 2> order =
        themeSet == rostWhite ? std::array{rostBlack, rostWhite} : std::array{rostWhite, rostBlack};
    // With white in use at title size 22 and black at 19, black writes titlesize=19 to Config and
    // white then replaces it with 22; the next load gives both themes 22. Colours do not collide,
    // as each theme has its own section for them.
    for (TRenderOptionType t : order)
        theme[t].saveToFile(ini, config, t == rostWhite ? configWhite : config);
    // A key added after the others: a file that lacks it gets it at the end of "Config".
    ini.writeString(config, chartLanguageKey, lumo::chartLanguageCode(chartLanguage));
    // A themeSet changed since the last load or save takes effect in current here.
    current = &theme[themeSet];
}

void TRenderOption::loadFromFile(const QString &fn)
{
    const lumo::IniFile ini(fn);
    loadFromFile(ini);
}

// The result tells only whether the file was written; themeSet and current are already updated
// even when it is false.
bool TRenderOption::saveToFile(const QString &fn)
{
    lumo::IniFile ini(fn);
    saveToFile(ini);
    return ini.save();
}
