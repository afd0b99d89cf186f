// The main window's settings commands: the two settings dialogs and what follows their OK.
#include "chart/DialogPlacement.h"
#include "chart/TfPelochildFrm.h"
#include "platform/ShortcutCodec.h"
#include "shell/ActionTable.h"
#include "shell/TfPeloViewerMainFrm.h"
#include "shell/TfPelocolorSettingFrm.h"
#include "shell/TfPelosettingFrm.h"

#include <QAction>

void TfPeloViewerMainFrm::btnSettingClick()
{
    TfPelosettingFrm *dialog = TfPelosettingFrm::instance();
    // The dialog edits the values handed over here, and getOpt writes back to fRenderOption only
    // after an accepted exec.
    dialog->setOpt(fRenderOption);
    lumo::centerDialogOn(dialog, this);
    if (dialog->exec() != QDialog::Accepted)
        return;
    dialog->getOpt(fRenderOption);
    settingsAccepted();
}

void TfPeloViewerMainFrm::rcColorSettingClick()
{
    TfPelocolorSettingFrm *dialog = TfPelocolorSettingFrm::instance();
    dialog->shortCut = acMenu->shortcutActions();
    dialog->setFactorySource({m_paths.factoryDefaults, fConfig});
    dialog->setErrorReporter([this](const QString &text) { showError(text); });
    dialog->setOpt(fRenderOption);
    lumo::centerDialogOn(dialog, this);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The reporter captures this window, so it is removed on both outcomes, before the early
    // return for Cancel.
    dialog->setErrorReporter(nullptr);
    if (!accepted)
        return;
    // Entries pair up by position, and the loop stops at the shorter list: with five actions and
    // three items, only the first three change.
    for (qsizetype i = 0; i < dialog->shortCut.size() && i < dialog->items.size(); ++i) {
        if (QAction *action = dialog->shortCut[i].second)
            action->setShortcut(lumo::shortcutToKeySequence(dialog->items[i]));
    }
    // mnuClose is a separate action, so it copies the shortcut, after the loop has assigned the
    // new one.
    if (QAction *close = acMenu->action(u"WindowClose1"))
        mnuClose->setShortcut(close->shortcut());
    dialog->getOpt(fRenderOption);
    settingsAccepted();
}

// Expects fRenderOption to be filled already; any themeSet other than rostWhite selects the
// rostBlack entry.
void TfPeloViewerMainFrm::settingsAccepted()
{
    // The chosen theme is in use at once, also when the file cannot be written (saveConfig reports that).
    fRenderOption.current = &fRenderOption.theme[fRenderOption.themeSet == rostWhite ? rostWhite : rostBlack];
    saveConfig(fConfig);
    for (QWidget *window : chartWindows()) {
        if (auto *frm = qobject_cast<TfPelochildFrm *>(window))
            frm->doSettingChanged();
        // Also reached when the cast gives null; it only schedules a repaint.
        window->update();
    }
}
