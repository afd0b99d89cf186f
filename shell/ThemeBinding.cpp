/*
 * Turns row descriptions into widgets on a grid and moves values between those widgets and a
 * theme. addRows() creates the controls through createControl(), which also records each one in
 * m_bound; load(), store() and the other operations then walk that list, so they reach just the
 * controls added so far. Values travel as doubles through the accessors of each description, and
 * the control's kind decides which widget type is cast to. The kind must therefore be handled
 * alike in createControl(), show() and take().
 */
#include "shell/ThemeBinding.h"

#include "controls/TColorPickerButton.h"
#include "controls/TrFloatSpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <climits>

namespace lumo {
namespace {

// Size and ratio edits hold short numbers: one width for all keeps the columns even (a spin box without
// limits would otherwise ask for the width of its longest possible number).
constexpr int kEditWidth = 60;
constexpr int kStripSpacing = 4;
constexpr double kRatioStep = 0.5;

// The hint above a ratio edit: the label's text colour, a little smaller than the labels.
QLabel *hintLabel(const char *text, QWidget *parent)
{
    auto *label = new QLabel(QCoreApplication::translate("lumo::ThemeBinding", text), parent);
    // A font sized in pixels reports a point size of -1, so it is scaled by its pixel size
    // instead, to no less than 9: 12 pixels become 12 * 9 / 10 = 10.
    QFont font = label->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.9);
    else
        font.setPixelSize(std::max(9, font.pixelSize() * 9 / 10));
    label->setFont(font);
    return label;
}

} // namespace

ThemeControl markerTypeControl()
{
    // The base stays 0, so the field holds the item index itself: "Diamond" is 0 and "Triangle
    // with line" is 3.
    return choiceControl("cbMarkerType", themeField<&TRenderOptionTheme::markerType>(),
                         {QCoreApplication::translate("lumo::ThemeBinding", "Diamond"),
                          QCoreApplication::translate("lumo::ThemeBinding", "Diamond with line"),
                          QCoreApplication::translate("lumo::ThemeBinding", "Triangle"),
                          QCoreApplication::translate("lumo::ThemeBinding", "Triangle with line")});
}

QList<ThemeRow> markerColorRows(const QString &word)
{
    return colorArrayRows<&TRenderOptionTheme::marker>(word, QStringLiteral("cpMarker"), 5);
}

// The owner is the parent of the widgets as well as of the binding, so Qt deletes them with it and
// m_bound never deletes a widget.
ThemeBinding::ThemeBinding(QWidget *owner) : QObject(owner), m_owner(owner)
{
}

QWidget *ThemeBinding::createControl(const ThemeControl &description)
{
    QWidget *widget = nullptr;
    switch (description.kind) {
    case ThemeControlKind::Color: {
        auto *button = new TColorPickerButton(m_owner);
        connect(button, &TColorPickerButton::OnChange, this, [this, button] { emit edited(button); });
        widget = button;
        break;
    }
    case ThemeControlKind::Integer: {
        auto *spin = new QSpinBox(m_owner);
        // The default range of 0 to 99 would clamp a stored value on loading, and the next store()
        // would write the clamped one back.
        spin->setRange(INT_MIN, INT_MAX);
        spin->setFixedWidth(kEditWidth);
        connect(spin, &QSpinBox::valueChanged, this, [this, spin] { emit edited(spin); });
        widget = spin;
        break;
    }
    case ThemeControlKind::Ratio: {
        auto *edit = new TrFloatSpinEdit(m_owner);
        edit->setIncrement(kRatioStep);
        edit->setFixedWidth(kEditWidth);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { emit edited(edit); });
        widget = edit;
        break;
    }
    case ThemeControlKind::Check: {
        auto *check = new QCheckBox(tr(description.text), m_owner);
        // clicked is not emitted by setChecked(), so loading a theme reports no edit for a check
        // box, unlike the value signals used for the other Qt widgets.
        connect(check, &QCheckBox::clicked, this, [this, check] { emit edited(check); });
        widget = check;
        break;
    }
    case ThemeControlKind::Choice: {
        auto *combo = new QComboBox(m_owner);
        // Filled before the signal is connected, because adding the first item selects it and
        // would report an edit.
        combo->addItems(description.items);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { emit edited(combo); });
        widget = combo;
        break;
    }
    }
    widget->setObjectName(description.name);
    m_bound.append({description, widget, 0});
    return widget;
}

int ThemeBinding::addRows(QGridLayout *grid, int firstRow, const QList<ThemeRow> &rows)
{
    int row = firstRow;
    bool first = true;
    for (const ThemeRow &def : rows) {
        if (def.column == 0 && !first)
            ++row;
        first = false;
        // Without a label the controls start in the label's column.
        const int firstControl = def.label.isEmpty() ? def.column : def.column + 1;
        // Hints that find no free cell above get a line of their own.
        bool needHintRow = false;
        for (int i = 0; i < def.controls.size(); ++i) {
            if (def.controls[i].hint && (row == 0 || grid->itemAtPosition(row - 1, firstControl + i)))
                needHintRow = true;
        }
        if (needHintRow)
            ++row;
        for (int i = 0; i < def.controls.size(); ++i) {
            if (def.controls[i].hint)
                grid->addWidget(hintLabel(def.controls[i].hint, m_owner), row - 1, firstControl + i,
                                Qt::AlignLeft | Qt::AlignBottom);
        }
        if (!def.label.isEmpty())
            grid->addWidget(new QLabel(def.label, m_owner), row, def.column);
        if (def.strip) {
            auto *strip = new QHBoxLayout;
            strip->setSpacing(kStripSpacing);
            for (const ThemeControl &control : def.controls)
                strip->addWidget(createControl(control));
            strip->addStretch(1);
            // A column span of -1 reaches to the grid's right edge, so the strip's buttons do not
            // set the widths of the single columns.
            grid->addLayout(strip, row, firstControl, 1, -1);
        } else {
            for (int i = 0; i < def.controls.size(); ++i) {
                // A combo box takes the rest of the line.
                const bool wide = def.controls[i].kind == ThemeControlKind::Choice;
                grid->addWidget(createControl(def.controls[i]), row, firstControl + i, 1, wide ? -1 : 1,
                                wide ? Qt::Alignment() : Qt::AlignLeft);
            }
        }
    }
    return row + 1;
}

void ThemeBinding::show(Bound &bound, const TRenderOptionTheme &theme)
{
    const double value = bound.description.field.get(theme);
    switch (bound.description.kind) {
    case ThemeControlKind::Color:
        static_cast<TColorPickerButton *>(bound.widget)->setSelectionColor(static_cast<TColor>(value));
        break;
    case ThemeControlKind::Integer:
        static_cast<QSpinBox *>(bound.widget)->setValue(static_cast<int>(value));
        break;
    case ThemeControlKind::Ratio: {
        auto *edit = static_cast<TrFloatSpinEdit *>(bound.widget);
        edit->setValue(value);
        // The value is read back after the edit has formatted it, so that take() can tell an
        // untouched edit from a changed one.
        bound.loaded = edit->Value();
        break;
    }
    case ThemeControlKind::Check:
        static_cast<QCheckBox *>(bound.widget)->setChecked(value != 0);
        break;
    case ThemeControlKind::Choice: {
        auto *combo = static_cast<QComboBox *>(bound.widget);
        // With choiceBase 1 and three items, a stored 2 selects index 1, while a stored 0 or 4
        // falls outside and clears the selection.
        const int index = static_cast<int>(value) - bound.description.choiceBase;
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
        break;
    }
    }
}

void ThemeBinding::take(const Bound &bound, TRenderOptionTheme &theme)
{
    const ThemeFieldAccess &field = bound.description.field;
    switch (bound.description.kind) {
    case ThemeControlKind::Color:
        field.set(theme, static_cast<TColorPickerButton *>(bound.widget)->SelectionColor());
        break;
    case ThemeControlKind::Integer:
        field.set(theme, static_cast<QSpinBox *>(bound.widget)->value());
        break;
    case ThemeControlKind::Ratio: {
        const double shown = static_cast<TrFloatSpinEdit *>(bound.widget)->Value();
        // Writing an unchanged value would replace the field with the digits the edit shows.
        if (shown != bound.loaded)
            field.set(theme, shown);
        break;
    }
    case ThemeControlKind::Check:
        field.set(theme, static_cast<QCheckBox *>(bound.widget)->isChecked() ? 1 : 0);
        break;
    case ThemeControlKind::Choice: {
        const int index = static_cast<QComboBox *>(bound.widget)->currentIndex();
        // Index -1 means the stored value matched no item, so it stays in the theme until the user
        // picks one.
        if (index >= 0)
            field.set(theme, index + bound.description.choiceBase);
        break;
    }
    }
}

// Setting a control can emit edited() while later controls still show their previous values. A
// receiver that calls store() at that moment would write those old values into its theme.
void ThemeBinding::load(const TRenderOptionTheme &theme)
{
    for (Bound &bound : m_bound)
        show(bound, theme);
}

void ThemeBinding::store(TRenderOptionTheme &theme) const
{
    for (const Bound &bound : m_bound)
        take(bound, theme);
}

// Copies from the theme, not from the widget, so the edit must already be stored in the source
// theme. Colours and combo boxes are not marked as shared, and for them nothing happens.
void ThemeBinding::copyShared(const QWidget *control, const TRenderOptionTheme &from,
                              TRenderOptionTheme &to) const
{
    for (const Bound &bound : m_bound) {
        if (bound.widget == control && bound.description.bothThemes)
            bound.description.field.set(to, bound.description.field.get(from));
    }
}

void ThemeBinding::setDefaultColors(const TRenderOptionTheme &theme)
{
    for (const Bound &bound : m_bound) {
        if (bound.description.kind == ThemeControlKind::Color)
            static_cast<TColorPickerButton *>(bound.widget)
                ->setDefaultColor(static_cast<TColor>(bound.description.field.get(theme)));
    }
}

// Compares object names, letter case included, and answers the first match in the order the
// controls were added.
QWidget *ThemeBinding::control(QStringView name) const
{
    for (const Bound &bound : m_bound) {
        if (bound.widget->objectName() == name)
            return bound.widget;
    }
    return nullptr;
}

} // namespace lumo
