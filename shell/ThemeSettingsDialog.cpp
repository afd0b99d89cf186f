#include "shell/ThemeSettingsDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace lumo {

ThemeSettingsDialog::ThemeSettingsDialog(QWidget *parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    cbTheme = new QComboBox(this);
    cbTheme->setObjectName(QStringLiteral("cbTheme"));
    cbTheme->addItems({QStringLiteral("Black"), QStringLiteral("White")});
    connect(cbTheme, &QComboBox::currentIndexChanged, this, &ThemeSettingsDialog::cbThemeChange);
    m_binding = new ThemeBinding(this);
    connect(m_binding, &ThemeBinding::edited, this, &ThemeSettingsDialog::cpMarker1Change);
}

void ThemeSettingsDialog::addThemeRow(QGridLayout *grid, int row)
{
    grid->addWidget(new QLabel(QStringLiteral("Theme"), this), row, 0);
    grid->addWidget(cbTheme, row, 1, 1, 3);
}

int ThemeSettingsDialog::selectedTheme() const
{
    return cbTheme->currentIndex() == rostWhite ? rostWhite : rostBlack;
}

void ThemeSettingsDialog::setOpt(const TRenderOption &options)
{
    {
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
    bSet = true;
    m_binding->load(ro.theme[std::size_t(selectedTheme())]);
    loadExtra();
    bSet = false;
}

void ThemeSettingsDialog::storePage()
{
    if (bSet)
        return;
    ro.themeSet = static_cast<TRenderOptionType>(selectedTheme());
    m_binding->store(ro.theme[std::size_t(selectedTheme())]);
    storeExtra();
}

void ThemeSettingsDialog::cbThemeChange()
{
    loadPage();
}

void ThemeSettingsDialog::cpMarker1Change()
{
    storePage();
}

} // namespace lumo
