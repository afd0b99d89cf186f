#include "shell/ThemeBinding.h"

#include "controls/TColorPickerButton.h"
#include "controls/TrFloatSpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <climits>

namespace lumo {
namespace {

constexpr int kEditWidth = 64;
constexpr double kRatioStep = 0.5;

QLabel *hintLabel(const char *text, QWidget *parent)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    QFont font = label->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.85);
    else
        font.setPixelSize(std::max(8, font.pixelSize() * 85 / 100));
    label->setFont(font);
    label->setEnabled(false); // drawn in the muted text colour
    return label;
}

} // namespace

ThemeControl markerTypeControl()
{
    return choiceControl("cbMarkerType", themeField<&TRenderOptionTheme::markerType>(),
                         {QStringLiteral("Diamond"), QStringLiteral("Diamond with line"),
                          QStringLiteral("Triangle"), QStringLiteral("Triangle with line")});
}

QList<ThemeRow> markerColorRows(const char *word)
{
    const QString w = QString::fromLatin1(word);
    static const ThemeFieldAccess fields[15] = {
        markerColorField<1>(),  markerColorField<2>(),  markerColorField<3>(),  markerColorField<4>(),
        markerColorField<5>(),  markerColorField<6>(),  markerColorField<7>(),  markerColorField<8>(),
        markerColorField<9>(),  markerColorField<10>(), markerColorField<11>(), markerColorField<12>(),
        markerColorField<13>(), markerColorField<14>(), markerColorField<15>()};
    static const char *const names[15] = {"cpMarker1",  "cpMarker2",  "cpMarker3",  "cpMarker4",
                                          "cpMarker5",  "cpMarker6",  "cpMarker7",  "cpMarker8",
                                          "cpMarker9",  "cpMarker10", "cpMarker11", "cpMarker12",
                                          "cpMarker13", "cpMarker14", "cpMarker15"};
    QList<ThemeRow> rows;
    for (int first = 1; first <= 15; first += 5) {
        ThemeRow row{QStringLiteral("%1 %2~%3").arg(w).arg(first).arg(first + 4), {}, true};
        for (int k = first; k < first + 5; ++k)
            row.controls.append(colorControl(names[k - 1], fields[k - 1]));
        rows.append(row);
    }
    return rows;
}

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
        spin->setRange(INT_MIN, INT_MAX);
        spin->setMinimumWidth(kEditWidth);
        connect(spin, &QSpinBox::valueChanged, this, [this, spin] { emit edited(spin); });
        widget = spin;
        break;
    }
    case ThemeControlKind::Ratio: {
        auto *edit = new TrFloatSpinEdit(m_owner);
        edit->setIncrement(kRatioStep);
        edit->setMinimumWidth(kEditWidth);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { emit edited(edit); });
        widget = edit;
        break;
    }
    case ThemeControlKind::Check: {
        auto *check = new QCheckBox(QString::fromUtf8(description.text), m_owner);
        connect(check, &QCheckBox::clicked, this, [this, check] { emit edited(check); });
        widget = check;
        break;
    }
    case ThemeControlKind::Choice: {
        auto *combo = new QComboBox(m_owner);
        combo->addItems(description.items);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { emit edited(combo); });
        widget = combo;
        break;
    }
    }
    widget->setObjectName(QString::fromLatin1(description.name));
    m_bound.append({description, widget, 0});
    return widget;
}

int ThemeBinding::addRows(QGridLayout *grid, int firstRow, const QList<ThemeRow> &rows)
{
    int row = firstRow;
    for (const ThemeRow &def : rows) {
        // Hints that find no free cell above get a row of their own.
        bool needHintRow = false;
        for (int i = 0; i < def.controls.size(); ++i) {
            if (def.controls[i].hint && (row == 0 || grid->itemAtPosition(row - 1, 1 + i)))
                needHintRow = true;
        }
        if (needHintRow)
            ++row;
        for (int i = 0; i < def.controls.size(); ++i) {
            if (def.controls[i].hint)
                grid->addWidget(hintLabel(def.controls[i].hint, m_owner), row - 1, 1 + i,
                                Qt::AlignLeft | Qt::AlignBottom);
        }
        if (!def.label.isEmpty())
            grid->addWidget(new QLabel(def.label, m_owner), row, 0);
        if (def.strip) {
            auto *strip = new QHBoxLayout;
            strip->setSpacing(4);
            for (const ThemeControl &control : def.controls)
                strip->addWidget(createControl(control));
            strip->addStretch(1);
            grid->addLayout(strip, row, 1, 1, -1);
        } else {
            for (int i = 0; i < def.controls.size(); ++i) {
                const bool wide = def.controls[i].kind == ThemeControlKind::Choice;
                grid->addWidget(createControl(def.controls[i]), row, 1 + i, 1, wide ? 3 : 1,
                                wide ? Qt::Alignment() : Qt::AlignLeft);
            }
        }
        ++row;
    }
    return row;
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
        bound.loaded = edit->Value();
        break;
    }
    case ThemeControlKind::Check:
        static_cast<QCheckBox *>(bound.widget)->setChecked(value != 0);
        break;
    case ThemeControlKind::Choice: {
        auto *combo = static_cast<QComboBox *>(bound.widget);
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
        if (shown != bound.loaded)
            field.set(theme, shown);
        break;
    }
    case ThemeControlKind::Check:
        field.set(theme, static_cast<QCheckBox *>(bound.widget)->isChecked() ? 1 : 0);
        break;
    case ThemeControlKind::Choice: {
        const int index = static_cast<QComboBox *>(bound.widget)->currentIndex();
        if (index >= 0)
            field.set(theme, index + bound.description.choiceBase);
        break;
    }
    }
}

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

void ThemeBinding::setDefaultColors(const TRenderOptionTheme &theme)
{
    for (const Bound &bound : m_bound) {
        if (bound.description.kind == ThemeControlKind::Color)
            static_cast<TColorPickerButton *>(bound.widget)
                ->setDefaultColor(static_cast<TColor>(bound.description.field.get(theme)));
    }
}

QWidget *ThemeBinding::control(QStringView name) const
{
    for (const Bound &bound : m_bound) {
        if (bound.widget->objectName() == name)
            return bound.widget;
    }
    return nullptr;
}

} // namespace lumo
