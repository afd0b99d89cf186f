#pragma once
// What both settings dialogs share: a private copy of the render options, the theme selector, the theme rows
// bound to the theme the selector shows, and the way values move between them.
//
// Every control stores the page into the shown theme of the copy as soon as it changes, so edits of both
// themes survive switching the selector and reach the options on OK; the copy is refilled by every setOpt,
// so nothing of a cancelled showing survives. The configuration file keeps one set of sizes and ratios for
// both themes, so an edit of one of them goes to both themes: what either theme shows is what is kept.
#include "render/TRenderOption.h"
#include "shell/ThemeBinding.h"

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLayout;

namespace lumo {

class ThemeSettingsDialog : public QDialog {
    Q_OBJECT
public:
    // The selector := ro's theme in use, the copy := ro, then the page shows the selected theme.
    void setOpt(const TRenderOption &options);
    // Stores the page, then hands the copy out; its theme in use is the one selected.
    void getOpt(TRenderOption &options);

    // The copy being edited.
    const TRenderOption &editedOptions() const { return ro; }
    ThemeBinding *binding() const { return m_binding; }
    // The theme selector: "Black", "White".
    QComboBox *cbTheme = nullptr;
    // "Korean", "English": the language of the chart's captions, for both themes.
    QComboBox *cbChartLanguage = nullptr;

    // The client size the dialog was designed for, at the dialog's present pixels-per-inch; larger when the
    // contents cannot fit in it (a bigger font).
    QSize sizeHint() const override;
    // Called when the dialog is scaled to another pixels-per-inch: its fixed size follows.
    Q_INVOKABLE void changeScale(int newDpi, int oldDpi);

protected:
    // clientSize: the design size at 96 pixels per inch.
    ThemeSettingsDialog(QWidget *parent, QSize clientSize);

    // Fixes the dialog's size to the design size at ppi pixels-per-inch (or what the contents need); run once
    // the layout is complete. Like every dialog of the program, it is not resizable.
    void fitToDesignSize(int ppi = 96);
    // Adds the "Theme" row to grid at row; the selector spans columns columns.
    void addThemeRow(QGridLayout *grid, int row, int columns);
    // The dialog's last row: "Chart language" and its selector on the left, OK and Cancel on the right.
    QLayout *chartLanguageAndButtons();
    // Fills the controls from the selected theme of the copy; a colour palette's "Default" is then the colour
    // a fresh theme of that kind has.
    void loadPage();
    // Stores the controls into the selected theme of the copy (nothing while the page is being filled).
    void storePage();
    // Values a dialog keeps outside the theme rows.
    virtual void loadExtra() {}
    virtual void storeExtra() {}
    void cbThemeChange();
    // The change handler of every control: stores the page.
    void cpMarker1Change();
    int selectedTheme() const;

    bool bSet = false;
    TRenderOption ro;
    ThemeBinding *m_binding = nullptr;

private:
    QSize designSize(int ppi) const;
    // A bound control changed: the page is stored, and a field both themes share goes to the other theme.
    void controlEdited(QWidget *control);

    QSize m_clientSize;
};

} // namespace lumo
