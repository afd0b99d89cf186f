#pragma once
// The colour and shortcut dialog ("Setting"): on the page "Color" the main colours, the marker style and
// the trace line style of a theme and its factory values; on the page "Shortcut" the keyboard shortcut of
// every action of the main window; below both pages, the language of the chart's captions.
#include "shell/FactoryOptions.h"
#include "shell/ThemeSettingsDialog.h"

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class THotKeyEdit;

class TfPelocolorSettingFrm : public lumo::ThemeSettingsDialog {
    Q_OBJECT
public:
    // The program's one instance, made on first use.
    static TfPelocolorSettingFrm *instance();

    explicit TfPelocolorSettingFrm(QWidget *parent = nullptr);

    // The rows of the page "Color" below the theme row.
    static QList<lumo::ThemeRow> colorRows();

    // One line per action: its caption without "&" and the action (filled by the main window).
    QList<std::pair<QString, QAction *>> shortCut;
    // The edited shortcut of each line of shortCut, in the stored form; filled when the dialog is shown.
    QList<int> items;

    // Where "Default" takes the factory values from.
    void setFactorySource(lumo::FactorySource source) { m_factory = std::move(source); }
    // How errors are shown; by default a modal error box.
    void setErrorReporter(std::function<void(const QString &)> reporter)
    {
        m_reportError = std::move(reporter);
    }

    // The name a line of shortCut shows: its action's caption without "&" (its key when it has no action).
    static QString shownName(const std::pair<QString, QAction *> &line);
    // Fills items and the list from shortCut and selects the first line; run each time the dialog shows.
    void FormShow();
    void lbShortClick();
    void HotKey1Change();
    // Factory values for the selected theme.
    void btnDefaultClick();

    QTabWidget *pages = nullptr;
    QPushButton *btnDefault = nullptr;
    QListWidget *lbShort = nullptr;
    THotKeyEdit *HotKey1 = nullptr;
    // Tells which action a captured key was taken from.
    QLabel *lblHotkeyNote = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildColorPage();
    QWidget *buildShortcutPage();
    void reportError(const QString &text);

    lumo::FactorySource m_factory;
    std::function<void(const QString &)> m_reportError;
};
