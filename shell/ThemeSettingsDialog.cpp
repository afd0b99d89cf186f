/*
 * Moves render options between a caller and the dialog's controls through the member ro. setOpt
 * sets the selector, copies the options in and has loadPage fill the controls; edits then run
 * through storePage back into ro, and getOpt hands it out. The theme selector's index doubles as
 * the index into ro.theme, so its items must stand in the order of rostBlack and rostWhite. bSet
 * separates filling from editing: while it is set, change signals store nothing.
 */
#include "shell/ThemeSettingsDialog.h"

#include "chart/DialogPlacement.h"
#include "controls/WindowButtons.h"
#include "platform/DpiServices.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace lumo {

ThemeSettingsDialog::ThemeSettingsDialog(QWidget *parent, QSize clientSize)
    : QDialog(parent), m_clientSize(clientSize)
{
    lumo::keepCloseButtonOnly(this);
    cbTheme = new QComboBox(this);
    cbTheme->setObjectName(QStringLiteral("cbTheme"));
    cbTheme->addItems({tr("Black"), tr("White")});
    // Connected after addItems, because adding the first item moves the index from -1 to 0 and
    // would call the handler before m_binding exists.
    connect(cbTheme, &QComboBox::currentIndexChanged, this, &ThemeSettingsDialog::cbThemeChange);
    m_binding = new ThemeBinding(this);
    connect(m_binding, &ThemeBinding::edited, this, &ThemeSettingsDialog::controlEdited);
    // The items stand in the order of ChartLanguage.
    cbChartLanguage = new QComboBox(this);
    cbChartLanguage->setObjectName(QStringLiteral("cbChartLanguage"));
    cbChartLanguage->addItems({tr("Korean"), tr("English")});
    connect(cbChartLanguage, &QComboBox::currentIndexChanged, this, &ThemeSettingsDialog::cpMarker1Change);
}

QSize ThemeSettingsDialog::designSize(int ppi) const
{
    // Scaled from the 96 ppi design: a width of 400 at 144 ppi gives 400 * 144 / 96 = 600.
    const QSize design(mulDivRound(m_clientSize.width(), ppi, 96),
                       mulDivRound(m_clientSize.height(), ppi, 96));
    return design.expandedTo(minimumSizeHint());
}

QSize ThemeSettingsDialog::sizeHint() const
{
    return designSize(formPixelsPerInch(this));
}

void ThemeSettingsDialog::fitToDesignSize(int ppi)
{
    setFixedSize(designSize(ppi));
}

void ThemeSettingsDialog::changeScale(int newDpi, int /*oldDpi*/)
{
    // The old value is not needed: the size is derived afresh from the design size, so repeated
    // changes add up no rounding errors.
    fitToDesignSize(newDpi);
}

void ThemeSettingsDialog::addThemeRow(QGridLayout *grid, int row, int columns)
{
    grid->addWidget(new QLabel(tr("Theme"), this), row, 0);
    grid->addWidget(cbTheme, row, 1, 1, columns);
}

int ThemeSettingsDialog::selectedTheme() const
{
    return cbTheme->currentIndex() == rostWhite ? rostWhite : rostBlack;
}

QLayout *ThemeSettingsDialog::chartLanguageAndButtons()
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Chart language"), this));
    row->addWidget(cbChartLanguage);
    row->addStretch(1);
    row->addWidget(okCancelButtons(this));
    return row;
}

void ThemeSettingsDialog::setOpt(const TRenderOption &options)
{
    {
        // Unblocked, a change of index would run loadPage on the previous copy, before ro is
        // replaced below.
        const QSignalBlocker quiet(cbTheme);
        cbTheme->setCurrentIndex(options.themeSet == rostWhite ? rostWhite : rostBlack);
    }
    ro = options;
    loadPage();
}

void ThemeSettingsDialog::getOpt(TRenderOption &options)
{
    storePage();
    ro.themeSet = static_cast<TRenderOptionType>(selectedTheme());
    options = ro;
}

void ThemeSettingsDialog::loadPage()
{
    // Setting the language selector below emits its change signal; without the flag storePage
    // would write a half-filled page into ro.
    bSet = true;
    const std::size_t shown = std::size_t(selectedTheme());
    // "Default" in a colour palette: the colour a fresh theme of that kind has.
    TRenderOption fresh;
    fresh.init();
    m_binding->setDefaultColors(fresh.theme[shown]);
    m_binding->load(ro.theme[shown]);
    cbChartLanguage->setCurrentIndex(ro.chartLanguage == ChartLanguage::English ? 1 : 0);
    loadExtra();
    bSet = false;
}

void ThemeSettingsDialog::storePage()
{
    if (bSet)
        return;
    ro.themeSet = static_cast<TRenderOptionType>(selectedTheme());
    m_binding->store(ro.theme[std::size_t(selectedTheme())]);
    ro.chartLanguage = cbChartLanguage->currentIndex() == 1 ? ChartLanguage::English : ChartLanguage::Korean;
    storeExtra();
}

void ThemeSettingsDialog::cbThemeChange()
{
    // No store first: the selector already names the new theme while the controls still hold the
    // old one's values, which would overwrite the new theme.
    loadPage();
}

void ThemeSettingsDialog::cpMarker1Change()
{
    storePage();
}

void ThemeSettingsDialog::controlEdited(QWidget *control)
{
    if (bSet)
        return;
    // Must precede copyShared, which takes the new value from ro. With White shown (1), the other
    // theme is 1 - 1 = 0.
    storePage();
    const std::size_t shown = std::size_t(selectedTheme());
    m_binding->copyShared(control, ro.theme[shown], ro.theme[1 - shown]);
}

} // namespace lumo
