#pragma once
// Builds the widgets of theme rows into a grid and moves values between them and a theme.
#include "shell/ThemeFields.h"

#include <QObject>

class QGridLayout;
class QWidget;

namespace lumo {

class ThemeBinding : public QObject {
    Q_OBJECT
public:
    explicit ThemeBinding(QWidget *owner);

    // Adds rows to grid from line firstRow on: a row's label in its column, its controls in the columns after
    // it (without a label from the label's column on; a combo box takes the rest of the line; a strip row
    // puts its controls side by side in one cell that spans the rest of the line). A row whose label is not
    // in column 0 shares the line of the row before. A control's hint goes into the line above, in the
    // control's column, when that cell is free, else into a line of its own. Answers the next free line.
    int addRows(QGridLayout *grid, int firstRow, const QList<ThemeRow> &rows);

    // Every control shows its field of theme.
    void load(const TRenderOptionTheme &theme);
    // Every control's value into theme. A combo box without a selection keeps the field; a ratio edit that
    // still shows the value it was loaded with keeps the field's full precision.
    void store(TRenderOptionTheme &theme) const;
    // When control edits a field that both themes share, copies that field from one theme to the other.
    void copyShared(const QWidget *control, const TRenderOptionTheme &from, TRenderOptionTheme &to) const;
    // The colour that each colour button's "Default" selects, from theme.
    void setDefaultColors(const TRenderOptionTheme &theme);

    // The control with the given object name, nullptr when there is none.
    QWidget *control(QStringView name) const;

signals:
    // A control's value changed (by the user, or by load()).
    void edited(QWidget *control);

private:
    struct Bound {
        ThemeControl description;
        QWidget *widget = nullptr;
        double loaded = 0; // ratios: the value shown right after load()
    };

    QWidget *createControl(const ThemeControl &description);
    static void show(Bound &bound, const TRenderOptionTheme &theme);
    static void take(const Bound &bound, TRenderOptionTheme &theme);

    QWidget *m_owner;
    QList<Bound> m_bound;
};

} // namespace lumo
