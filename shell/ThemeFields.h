#pragma once
// The rows of the settings dialogs as data: each row has a label and controls, each control edits one field
// of a theme. A new setting is one more row (or control) in a dialog's table; the binding builds the widget,
// loads it from a theme and stores it back.
#include "render/TRenderOption.h"

#include <QList>
#include <QStringList>

#include <type_traits>

namespace lumo {

// Reads and writes one field of a theme as a double (colours, integers, ratios, flags and styles all fit).
struct ThemeFieldAccess {
    double (*get)(const TRenderOptionTheme &) = nullptr;
    void (*set)(TRenderOptionTheme &, double) = nullptr;
};

namespace detail {
template <class T>
T fromDouble(double v)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<T>(static_cast<std::underlying_type_t<T>>(v));
    else
        return static_cast<T>(v);
}
} // namespace detail

// The field reached through a chain of members, for example themeField<&TRenderOptionTheme::title,
// &TRenderText::color>().
template <auto... Members>
constexpr ThemeFieldAccess themeField()
{
    return {[](const TRenderOptionTheme &t) { return double((t.*....*Members)); },
            [](TRenderOptionTheme &t, double v) {
                auto &field = (t.*....*Members);
                field = detail::fromDouble<std::remove_cvref_t<decltype(field)>>(v);
            }};
}

// The colour of marker k (1 ... 15).
template <int K>
constexpr ThemeFieldAccess markerColorField()
{
    static_assert(K >= 1 && K <= 15);
    return {[](const TRenderOptionTheme &t) { return double(t.marker[K - 1]); },
            [](TRenderOptionTheme &t, double v) { t.marker[K - 1] = static_cast<TColor>(v); }};
}

enum class ThemeControlKind {
    Color,   // colour button
    Integer, // plain spin edit without limits
    Ratio,   // float spin edit, step 0.5, no limits
    Check,   // check box; its text is the control's text
    Choice,  // combo box of the control's items; the field holds item index + choiceBase
};

struct ThemeControl {
    const char *name; // object name, e.g. "cpTitle"
    ThemeControlKind kind;
    ThemeFieldAccess field;
    const char *hint = nullptr; // small label above the control
    const char *text = nullptr; // check box text
    QStringList items{};        // combo box items
    int choiceBase = 0;         // field value of the first item
};

struct ThemeRow {
    QString label; // empty: no label (a check box row)
    QList<ThemeControl> controls;
    bool strip = false; // controls side by side in one cell (the marker colour rows)
};

inline ThemeControl colorControl(const char *name, ThemeFieldAccess field)
{
    return {name, ThemeControlKind::Color, field};
}

inline ThemeControl integerControl(const char *name, ThemeFieldAccess field)
{
    return {name, ThemeControlKind::Integer, field};
}

inline ThemeControl ratioControl(const char *name, ThemeFieldAccess field, const char *hint = nullptr)
{
    return {name, ThemeControlKind::Ratio, field, hint};
}

inline ThemeControl checkControl(const char *name, ThemeFieldAccess field, const char *text)
{
    return {name, ThemeControlKind::Check, field, nullptr, text};
}

inline ThemeControl choiceControl(const char *name, ThemeFieldAccess field, QStringList items, int base = 0)
{
    return {name, ThemeControlKind::Choice, field, nullptr, nullptr, std::move(items), base};
}

// The marker style combo ("Diamond" ...), shared by both dialogs.
ThemeControl markerTypeControl();
// The three rows "marker 1~5", "marker 6~10", "marker 11~15" of colour buttons cpMarker1 ... cpMarker15,
// with the row labels starting with the given word ("marker" or "Marker").
QList<ThemeRow> markerColorRows(const char *word);

} // namespace lumo
