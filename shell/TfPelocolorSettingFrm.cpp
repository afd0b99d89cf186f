#include "shell/TfPelocolorSettingFrm.h"

#include "chart/DialogPlacement.h"
#include "controls/ErrorMessage.h"
#include "controls/THotKeyEdit.h"
#include "platform/ShortcutCodec.h"
#include "shell/ActionTable.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace lumo;

namespace {

using T = TRenderOptionTheme;

constexpr int kClientWidth = 530;
constexpr int kClientHeight = 331;
// The page "Color" shows two settings a line: the second one's label is in this column, after an empty one.
constexpr int kSecondColumn = 3;
constexpr int kPairGap = 8;
constexpr int kLineSpacing = 4;
constexpr int kPageMargin = 8;
// The key the capture box shows before a line is chosen: Alt+A.
constexpr int kDesignHotKey = kShortcutAlt + 'A';

QString keyText(int code)
{
    return shortcutToKeySequence(code).toString(QKeySequence::NativeText);
}

} // namespace

TfPelocolorSettingFrm *TfPelocolorSettingFrm::instance()
{
    return programDialog<TfPelocolorSettingFrm>();
}

QList<ThemeRow> TfPelocolorSettingFrm::colorRows()
{
    // Two settings a line (the second one from column 3 on, after the gap column), then the colour strips.
    QList<ThemeRow> rows{
        {tr("Marker Type"), {markerTypeControl()}, false, kSecondColumn},
        {tr("Background"), {colorControl("cpBack", themeField<&T::background>())}},
        // Trace style 1 to 3; a stored value outside them shows no selection and is kept.
        {tr("Line Style"),
         {choiceControl("cbLineWidth", themeField<&T::chartLineWidth>(),
                        {tr("Thin"), tr("Medium"), tr("Thick")}, 1)},
         false,
         kSecondColumn},
        {tr("Chart series"), {colorControl("cpChartSeires", themeField<&T::chartSeires>())}},
        {tr("Limit"),
         {colorControl("cpLimit", themeField<&T::limit, &TRenderText::color>())},
         false,
         kSecondColumn},
    };
    rows << markerColorRows(tr("Marker"));
    // The colours of the sweeps a chart is compared with.
    rows << colorArrayRows<&T::overlay>(tr("Compare"), QStringLiteral("cpOverlay"), 4);
    return rows;
}

TfPelocolorSettingFrm::TfPelocolorSettingFrm(QWidget *parent)
    : ThemeSettingsDialog(parent, QSize(kClientWidth, kClientHeight))
{
    setObjectName(QStringLiteral("fPelocolorSettingFrm"));
    setWindowTitle(tr("Setting"));
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->addTab(buildColorPage(), tr("Color"));
    pages->addTab(buildShortcutPage(), tr("Shortcut"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(chartLanguageAndButtons());
    fitToDesignSize();
}

QWidget *TfPelocolorSettingFrm::buildColorPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(kLineSpacing); // the colour buttons' preview strips keep the lines apart
    addThemeRow(grid, 0, 1);
    m_binding->addRows(grid, 0, colorRows());
    grid->setColumnMinimumWidth(kSecondColumn - 1, kPairGap);
    btnDefault = new QPushButton(tr("Default"), page);
    btnDefault->setObjectName(QStringLiteral("btnDefault"));
    btnDefault->setAutoDefault(false);
    connect(btnDefault, &QPushButton::clicked, this, &TfPelocolorSettingFrm::btnDefaultClick);

    // The page's layout takes over the controls, which were made with the dialog as parent.
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    row->addLayout(grid);
    row->addStretch(1);
    auto *side = new QVBoxLayout;
    side->addStretch(1);
    side->addWidget(btnDefault);
    row->addLayout(side);
    return page;
}

QWidget *TfPelocolorSettingFrm::buildShortcutPage()
{
    auto *page = new QWidget(this);
    lbShort = new QListWidget(page);
    lbShort->setObjectName(QStringLiteral("lbShort"));
    connect(lbShort, &QListWidget::currentRowChanged, this, &TfPelocolorSettingFrm::lbShortClick);
    HotKey1 = new THotKeyEdit(page);
    HotKey1->setObjectName(QStringLiteral("HotKey1"));
    HotKey1->setHotKey(kDesignHotKey);
    connect(HotKey1, &THotKeyEdit::OnChange, this, &TfPelocolorSettingFrm::HotKey1Change);
    lblHotkeyNote = new QLabel(page);
    lblHotkeyNote->setObjectName(QStringLiteral("lblHotkeyNote"));
    lblHotkeyNote->setWordWrap(true);

    auto *side = new QVBoxLayout;
    side->addWidget(new QLabel(tr("Hotkey"), page));
    side->addWidget(HotKey1);
    side->addWidget(lblHotkeyNote);
    side->addStretch(1);
    auto *row = new QHBoxLayout(page);
    row->addWidget(lbShort, 1);
    row->addLayout(side, 1);
    return page;
}

void TfPelocolorSettingFrm::showEvent(QShowEvent *event)
{
    ThemeSettingsDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

QString TfPelocolorSettingFrm::shownName(const std::pair<QString, QAction *> &line)
{
    // The key is the caption as the action table writes it; the list shows the caption in the menus'
    // language.
    return line.second ? hotkeyName(line.second->text()) : line.first;
}

void TfPelocolorSettingFrm::FormShow()
{
    items.clear();
    for (const auto &line : shortCut)
        items.append(line.second ? keySequenceToShortcut(line.second->shortcut()) : 0);
    lblHotkeyNote->clear();
    {
        const QSignalBlocker quiet(lbShort);
        lbShort->clear();
        for (const auto &line : shortCut)
            lbShort->addItem(shownName(line));
    }
    if (!shortCut.isEmpty()) {
        lbShort->setCurrentRow(0);
        lbShortClick();
    }
}

void TfPelocolorSettingFrm::lbShortClick()
{
    const int line = lbShort->currentRow();
    if (line < 0 || line >= items.size())
        return;
    HotKey1->setHotKey(items[line]);
    lblHotkeyNote->clear();
}

void TfPelocolorSettingFrm::HotKey1Change()
{
    const int line = lbShort->currentRow();
    if (line < 0 || line >= items.size())
        return;
    const int code = HotKey1->HotKey();
    items[line] = code;
    // Two actions with one key would both stay silent: the key moves to this line.
    QStringList losers;
    for (int j = 0; j < items.size(); ++j) {
        if (j != line && code != 0 && items[j] == code) {
            items[j] = 0;
            losers << shownName(shortCut[j]);
        }
    }
    if (losers.isEmpty()) {
        lblHotkeyNote->clear();
        return;
    }
    lblHotkeyNote->setText(tr("%1 was the shortcut of \"%2\"; \"%2\" now has none.")
                               .arg(keyText(code), losers.join(QStringLiteral("\", \""))));
}

void TfPelocolorSettingFrm::btnDefaultClick()
{
    QString error;
    const std::optional<TRenderOption> factory = loadFactoryOptions(m_factory, &error);
    if (!factory) {
        reportError(error);
        return;
    }
    const std::size_t shown = std::size_t(selectedTheme());
    ro.theme[shown] = factory->theme[shown];
    loadPage();
}

void TfPelocolorSettingFrm::reportError(const QString &text)
{
    if (m_reportError)
        m_reportError(text);
    else
        lumo::showErrorBox(this, windowTitle(), {text, {}});
}
