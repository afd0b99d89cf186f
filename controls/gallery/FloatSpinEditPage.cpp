/*
 * Builds the gallery page of the spin edit from a table of samples: each row of the table becomes
 * one edit in a form, and a click on its buttons adds a line to the event list below. One more
 * edit, outside the table, shows the disabled state.
 */
#include "controls/TrFloatSpinEdit.h"
#include "controls/gallery/GalleryPages.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

struct SpinSample {
    const char *label;
    double minValue;
    double maxValue;
    double increment;
    double value;
    bool integerOnly;
    bool editorEnabled;
};

} // namespace

QWidget *createFloatSpinEditPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *form = new QFormLayout;
    auto *log = new QListWidget(page);

    // The "No limits" row passes 0 for both ends, unlike the rows with a real range.
    const SpinSample samples[] = {
        {"Reference level (-1e9 .. 1e9, step 0.5)", -1e9, 1e9, 0.5, -20, false, true},
        {"Scale (0 .. 1e9, step 0.5)", 0, 1e9, 0.5, 5, false, true},
        {"Layout ratio (0 .. 1, step 0.05)", 0, 1, 0.05, 0.25, false, true},
        {"No limits", 0, 0, 0.5, 1.23456, false, true},
        {"Integer only (1 .. 100)", 1, 100, 1, 10, true, true},
        {"Buttons only (editor disabled)", 0, 10, 1, 3, false, false},
    };
    for (const SpinSample &s : samples) {
        auto *edit = new TrFloatSpinEdit(page);
        edit->setMinValue(s.minValue);
        edit->setMaxValue(s.maxValue);
        edit->setIncrement(s.increment);
        edit->setIntegerOnly(s.integerOnly);
        edit->setEditorEnabled(s.editorEnabled);
        // Set after the limits and the integer mode, so the value arrives when the edit already
        // has its final rules.
        edit->setValue(s.value);
        edit->setFixedWidth(160);
        // A copy held by the lambda below, which outlives this loop and its sample.
        const QString name = QString::fromUtf8(s.label);
        QObject::connect(
            edit, &TrFloatSpinEdit::onSpinButtonClick, log, [log, name](TrFloatSpinEdit *sender) {
                // Inserted at row 0, so the newest event stays in view at the top.
                log->insertItem(
                    0, QStringLiteral("%1: onSpinButtonClick, Value %2").arg(name).arg(sender->Value()));
            });
        form->addRow(name, edit);
    }
    // Not connected to the log, and its limits and increment stay at their defaults.
    auto *disabled = new TrFloatSpinEdit(page);
    disabled->setValue(42);
    disabled->setEnabled(false);
    disabled->setFixedWidth(160);
    form->addRow(QStringLiteral("Disabled"), disabled);

    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Events:"), page));
    layout->addWidget(log, 1);
    return page;
}
