#pragma once
// The rows of the settings dialogs as data: each row has a label and controls, each control edits one field
// of a theme. A new setting is one more row (or control) in a dialog's table; the binding builds the widget,
// loads it from a theme and stores it back.
#include "render/TRenderOption.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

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

template <auto Array>
using ThemeArray = std::remove_cvref_t<decltype(std::declval<TRenderOptionTheme &>().*Array)>;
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

// Element Index of an array member, for example themeElement<&TRenderOptionTheme::marker, 0>() for the
// colour of marker 1.
template <auto Array, std::size_t Index>
constexpr ThemeFieldAccess themeElement()
{
    static_assert(Index < std::tuple_size_v<detail::ThemeArray<Array>>);
    return {[](const TRenderOptionTheme &t) { return double(std::get<Index>(t.*Array)); },
            [](TRenderOptionTheme &t, double v) {
                auto &field = std::get<Index>(t.*Array);
                field = detail::fromDouble<std::remove_cvref_t<decltype(field)>>(v);
            }};
}

// Every element of an array member, in order.
template <auto Array>
constexpr auto themeElements()
{
    return []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<ThemeFieldAccess, sizeof...(I)>{themeElement<Array, I>()...};
    }
    (std::make_index_sequence<std::tuple_size_v<detail::ThemeArray<Array>>>{});
}

enum class ThemeControlKind {
    Color,   // colour button
    Integer, // plain spin edit without limits
    Ratio,   // float spin edit, step 0.5, no limits
    Check,   // check box; its text is the control's text
    Choice,  // combo box of the control's items; the field holds item index + choiceBase
};

struct ThemeControl {
    QString name; // object name, e.g. "cpTitle"
    ThemeControlKind kind;
    ThemeFieldAccess field;
    const char *hint = nullptr; // small label above the control
    const char *text = nullptr; // check box text
    QStringList items{};        // combo box items
    int choiceBase = 0;         // field value of the first item
    // The field is one of the sizes, ratios and the scaling flag, which the configuration file keeps once
    // for both themes: an edit of it applies to both, so the value shown is the value kept.
    bool bothThemes = false;
};

struct ThemeRow {
    QString label; // empty: no label, the controls start in its column (a check box row)
    QList<ThemeControl> controls;
    bool strip = false; // controls side by side in one cell (the colour rows of markers)
    // Grid column of the label. A row whose label is not in column 0 shares the line of the row before it.
    int column = 0;
};

inline ThemeControl colorControl(QString name, ThemeFieldAccess field)
{
    return {std::move(name), ThemeControlKind::Color, field};
}

// Sizes (integers), ratios and the scaling check box edit fields that both themes share.
inline ThemeControl sizeControl(QString name, ThemeFieldAccess field)
{
    return {std::move(name), ThemeControlKind::Integer, field, nullptr, nullptr, {}, 0, true};
}

inline ThemeControl ratioControl(QString name, ThemeFieldAccess field, const char *hint = nullptr)
{
    return {std::move(name), ThemeControlKind::Ratio, field, hint, nullptr, {}, 0, true};
}

inline ThemeControl checkControl(QString name, ThemeFieldAccess field, const char *text)
{
    return {std::move(name), ThemeControlKind::Check, field, nullptr, text, {}, 0, true};
}

inline ThemeControl choiceControl(QString name, ThemeFieldAccess field, QStringList items, int base = 0)
{
    return {std::move(name), ThemeControlKind::Choice, field, nullptr, nullptr, std::move(items), base};
}

// Colour buttons for the elements of a colour array, perRow side by side in a row labelled
// "<word> <first>~<last>"; the buttons are named prefix1, prefix2, ...
template <auto Array>
QList<ThemeRow> colorArrayRows(const QString &word, const QString &prefix, int perRow)
{
    static constexpr auto fields = themeElements<Array>();
    const int count = int(fields.size());
    QList<ThemeRow> rows;
    for (int first = 1; first <= count; first += perRow) {
        const int last = std::min(count, first + perRow - 1);
        ThemeRow row{QStringLiteral("%1 %2~%3").arg(word).arg(first).arg(last), {}, true};
        for (int k = first; k <= last; ++k)
            row.controls.append(colorControl(prefix + QString::number(k), fields[std::size_t(k - 1)]));
        rows.append(row);
    }
    return rows;
}

// The marker style combo ("Diamond" ...), shared by both dialogs.
ThemeControl markerTypeControl();
// The three rows "marker 1~5", "marker 6~10", "marker 11~15" of colour buttons cpMarker1 ... cpMarker15,
// with the row labels starting with the given word ("marker" or "Marker").
QList<ThemeRow> markerColorRows(const QString &word);

} // namespace lumo
