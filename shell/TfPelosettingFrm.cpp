/*
 * Builds the full settings dialog from two tables of rows and edits one value that belongs to no
 * theme, the autoscale margin. The constructor hands leftRows() and rightRows() to m_binding,
 * which creates the controls in two grids side by side and later moves their values to and from a
 * theme. The margin edit stands outside the binding, so loadExtra() and storeExtra() carry it to
 * and from ro.scalemargin. loadExtra() has to run first, because storeExtra() compares the edit
 * with the value recorded there.
 */
#include "shell/TfPelosettingFrm.h"

#include "chart/DialogPlacement.h"
#include "controls/TrFloatSpinEdit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace lumo;

namespace {

using T = TRenderOptionTheme;
using Text = TRenderText;

constexpr int kClientWidth = 638;
constexpr int kClientHeight = 418;
constexpr int kColumnGap = 12;

} // namespace

TfPelosettingFrm *TfPelosettingFrm::instance()
{
    return programDialog<TfPelosettingFrm>();
}

// The ratio hints are only marked for translation here; the binding translates them when it makes
// the label. Their context must stay "lumo::ThemeBinding", or that lookup finds no translation.
QList<ThemeRow> TfPelosettingFrm::leftRows()
{
    QList<ThemeRow> rows{
        {tr("title"),
         {colorControl("cpTitle", themeField<&T::title, &Text::color>()),
          sizeControl("seTitle", themeField<&T::title, &Text::size>()),
          ratioControl("seTitleRate", themeField<&T::titleRate>(),
                       QT_TRANSLATE_NOOP("lumo::ThemeBinding", "(height 1.5~)"))}},
        {tr("subtitle"),
         {colorControl("cpSubtitle", themeField<&T::titleSub, &Text::color>()),
          sizeControl("seSubtitle", themeField<&T::titleSub, &Text::size>())}},
        {tr("information title"),
         {colorControl("cpLegendTitle", themeField<&T::legendTitle, &Text::color>()),
          sizeControl("seLegendTitle", themeField<&T::legendTitle, &Text::size>()),
          ratioControl("seInfoRate", themeField<&T::legendRate>(),
                       QT_TRANSLATE_NOOP("lumo::ThemeBinding", "(height 3~4)"))}},
        {tr("information value"),
         {colorControl("cpLegendval", themeField<&T::legendValue, &Text::color>()),
          sizeControl("seLegendval", themeField<&T::legendValue, &Text::size>())}},
        {tr("marker table boundary"), {colorControl("cpMarkerBound", themeField<&T::markerTableBound>())}},
        {tr("marker table title"),
         {colorControl("cpMarkerTable", themeField<&T::markerTable, &Text::color>()),
          sizeControl("seMarkerTable", themeField<&T::markerTable, &Text::size>()),
          ratioControl("seMarkerRate", themeField<&T::markerTableRate>(),
                       QT_TRANSLATE_NOOP("lumo::ThemeBinding", "(width 12~20)"))}},
    };
    rows << markerColorRows(tr("marker"));
    return rows;
}

// In the last row the check box takes column 0, and width and height take columns 1 and 2, in line
// with the colours and sizes above.
QList<ThemeRow> TfPelosettingFrm::rightRows()
{
    return {
        {tr("marker type"), {markerTypeControl()}},
        {tr("background"), {colorControl("cpBack", themeField<&T::background>())}},
        {tr("chart boundary"), {colorControl("cpChartBound", themeField<&T::chartBound>())}},
        {tr("chart major tick"), {colorControl("cpChartTick", themeField<&T::chartTick>())}},
        {tr("chart axis label"),
         {colorControl("cpChartAxis", themeField<&T::chartAxisLabel, &Text::color>()),
          sizeControl("seChartAxis", themeField<&T::chartAxisLabel, &Text::size>())}},
        {tr("chart axis title"),
         {colorControl("cpChartAxisTitle", themeField<&T::chartLabel, &Text::color>()),
          sizeControl("seChartAxisTitle", themeField<&T::chartLabel, &Text::size>())}},
        {tr("chart series"), {colorControl("cpChartSeires", themeField<&T::chartSeires>())}},
        {tr("limit"),
         {colorControl("cpLimit", themeField<&T::limit, &Text::color>()),
          sizeControl("seLimit", themeField<&T::limit, &Text::size>())}},
        // Without a label: the check box stands where the labels are.
        {QString(),
         {checkControl("cbRateUse", themeField<&T::rateUse>(),
                       QT_TRANSLATE_NOOP("lumo::ThemeBinding", "Scale Wid/Hei")),
          sizeControl("seWidth", themeField<&T::ratewidth>()),
          sizeControl("seHeight", themeField<&T::rateheight>())}},
    };
}

TfPelosettingFrm::TfPelosettingFrm(QWidget *parent)
    : ThemeSettingsDialog(parent, QSize(kClientWidth, kClientHeight))
{
    setObjectName(QStringLiteral("fPelosettingFrm"));
    setWindowTitle(tr("Settings"));

    // The selector leaves the title row's hint a cell above the ratio edit.
    auto *left = new QGridLayout;
    addThemeRow(left, 0, 2);
    m_binding->addRows(left, 1, leftRows());
    // rowCount() is the index just past the last line, so an empty line takes the spare height and
    // the rows stay packed at the top.
    left->setRowStretch(left->rowCount(), 1);
    // The colour strips are wider than a colour, a size and a ratio: the room left over goes after the
    // ratios.
    left->setColumnStretch(left->columnCount(), 1);

    auto *right = new QGridLayout;
    const int next = m_binding->addRows(right, 0, rightRows());
    seAutoScaleMargin = new TrFloatSpinEdit(this);
    seAutoScaleMargin->setObjectName(QStringLiteral("seAutoScaleMargin"));
    seAutoScaleMargin->setIncrement(0.5);
    right->addWidget(new QLabel(tr("Autoscale margin"), this), next, 0);
    right->addWidget(seAutoScaleMargin, next, 1, 1, 2);
    // The binding does not know this edit and emits no edited() for it, so its changes go straight
    // to the inherited slot.
    connect(seAutoScaleMargin, &QLineEdit::textChanged, this, &TfPelosettingFrm::cpMarker1Change);
    right->setRowStretch(right->rowCount(), 1);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(kColumnGap);
    columns->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(chartLanguageAndButtons());
    fitToDesignSize();
}

void TfPelosettingFrm::loadExtra()
{
    seAutoScaleMargin->setValue(ro.scalemargin);
    // Read back from the edit instead of copied from ro: the edit may show fewer digits than ro
    // holds, and storeExtra() must compare like with like.
    m_marginShown = seAutoScaleMargin->Value();
}

void TfPelosettingFrm::storeExtra()
{
    // The margin keeps its full precision while the edit shows it unchanged.
    const double shown = seAutoScaleMargin->Value();
    // The exact comparison is sound because both sides come from Value(). If 0.3333 were shown as
    // 0.33 and left alone, both would be 0.33 and ro would keep 0.3333.
    if (shown != m_marginShown)
        ro.scalemargin = shown;
}
