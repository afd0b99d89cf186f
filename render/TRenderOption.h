#pragma once
// The application-wide look of a chart: two colour themes (black and white background) with their text sizes,
// layout ratios and marker colours, which theme is in use, the ribbon mode, the autoscale margin and the
// language of the chart's captions.
#include "render/ChartLanguage.h"

#include <QString>
#include <array>
#include <cstdint>

namespace lumo {
class IniFile;
}

// A colour as 0x00BBGGRR: red in the low byte.
using TColor = std::uint32_t;

// Which trace a chart shows. The type is wide enough to hold values outside the two members: the renderer
// draws nothing for them.
enum TLVRenderType : int { lvrtRL = 0, lvrtVSWR = 1 };

// Which theme is in use.
enum TRenderOptionType : std::uint8_t { rostBlack = 0, rostWhite = 1 };

// Marker symbol style, stored in one byte. Loading gives one of the four members (a stored value outside them
// falls back to the default); a value outside them set in code draws neither glyph nor line.
enum TRenderOptionMarkerType : std::uint8_t { romtDia = 0, romtDiaLine = 1, romtTri = 2, romtTriLine = 3 };

// A text style: font size in points at the reference drawing size, and colour.
struct TRenderText {
    int size = 0;
    TColor color = 0;

    bool operator==(const TRenderText &) const = default;
};

struct TRenderOptionTheme {
    int ratewidth = 850;
    int rateheight = 400;
    bool rateUse = true;
    TColor background = 0;
    TColor selColor = 8421504;
    TColor chartTick = 6316128;
    TColor chartMinorTick = 4210752;
    TColor chartBound = 8421504;
    TRenderText chartLabel{12, 65535};
    TRenderText chartAxisLabel{10, 16777215};
    TColor chartSeires = 65535;
    int chartLineWidth = 1;
    TRenderText limit{10, 6066993};
    // marker[k - 1] is the colour of marker k (1 ... 15).
    std::array<TColor, 15> marker{1841583, 7706602,  4227084, 14536046, 305605,  8831596, 1841583, 7706602,
                                  4227084, 14536046, 305605,  8831596,  1841583, 7706602, 4227084};
    TRenderOptionMarkerType markerType = romtDiaLine;
    float markerTableRate = 0.25f;
    int markerTableMax = 560;
    TRenderText markerTable{8, 16777215};
    TColor markerTableBound = 8421504;
    TRenderText title{19, 16777215};
    TRenderText titleSub{14, 16777215};
    float titleRate = 0.1f;
    float legendRate = 0.2f;
    int legendMax = 96;
    TRenderText legendTitle{8, 16777215};
    TRenderText legendValue{8, 49407};
    // Colours of compared sweeps drawn over the chart, and of their difference trace.
    std::array<TColor, 4> overlay{16760576, 9498256, 15631086, 7504122};
    TColor difference = 12632256;
    // Share of an information cell's width given to the caption, per column. Not kept in the INI file.
    std::array<float, 4> legendTitleRate{0.35f, 0.45f, 0.63f, 0.57f};

    void init();
    // Sizes and ratios come from sectionDef, colours and styles from section. Missing or unreadable keys, and
    // values outside their field's range, keep the init value: a colour is 0 to 0x00FFFFFF, a marker type 0
    // to 3, a text size 1 to 200 points, a ratio 0 to 1, the reference size 1 to 65535 pixels a side, the
    // largest marker table and legend 0 to 65535 pixels, the line width 1 to 3 (thin, medium, thick).
    void loadFromFile(const lumo::IniFile &ini, const QString &sectionDef, const QString &section);
    void saveToFile(lumo::IniFile &ini, const QString &sectionDef, const QString &section) const;
    bool operator==(const TRenderOptionTheme &) const = default;
    // Both sections "Config" of the file fn. Loading a missing or unreadable file gives the init values;
    // saving returns false when the file could not be written.
    void loadFromFile(const QString &fn);
    bool saveToFile(const QString &fn) const;
};

struct TRenderOption {
    // The theme in use: &theme[themeSet] once a load or save has run. A copy points at its own theme.
    TRenderOptionTheme *current = nullptr;
    TRenderOptionType themeSet = rostBlack;
    bool ribbonMode = true;
    double scalemargin = 0.1;
    lumo::ChartLanguage chartLanguage = lumo::ChartLanguage::Korean;
    std::array<TRenderOptionTheme, 2> theme{};

    TRenderOption() = default;
    TRenderOption(const TRenderOption &other);
    TRenderOption &operator=(const TRenderOption &other);

    void init();
    // "mode", "theme", "scalemargin" and "chartLanguage" from "Config" (present values as defaults), the
    // black theme from ("Config", "Config"), the white one from ("Config", "Config_White"); then current :=
    // &theme[themeSet]. A "theme" other than 0 and 1 falls back to black; a "scalemargin" outside 0 to 10
    // keeps the present margin; a "chartLanguage" other than "ko" and "en" keeps the present language.
    void loadFromFile(const lumo::IniFile &ini);
    void saveToFile(lumo::IniFile &ini);
    void loadFromFile(const QString &fn);
    bool saveToFile(const QString &fn);

    // The theme in use, also before the first load (then theme[themeSet]).
    TRenderOptionTheme &currentTheme()
    {
        return current ? *current : theme[themeSet <= rostWhite ? themeSet : 0];
    }
};

namespace lumo {
// The built-in configuration text (sections "[Config]" and "[Config_white]"), written as "config.ini" when
// there is none and loaded to restore factory colours.
QString defaultConfigText();
} // namespace lumo
