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

} // namespace

TfPelosettingFrm *TfPelosettingFrm::instance()
{
    return programDialog<TfPelosettingFrm>();
}

QList<ThemeRow> TfPelosettingFrm::leftRows()
{
    QList<ThemeRow> rows{
        {QStringLiteral("background"), {colorControl("cpBack", themeField<&T::background>())}},
        {QStringLiteral("title"),
         {colorControl("cpTitle", themeField<&T::title, &Text::color>()),
          integerControl("seTitle", themeField<&T::title, &Text::size>()),
          ratioControl("seTitleRate", themeField<&T::titleRate>(), "(height 1.5~)")}},
        {QStringLiteral("subtitle"),
         {colorControl("cpSubtitle", themeField<&T::titleSub, &Text::color>()),
          integerControl("seSubtitle", themeField<&T::titleSub, &Text::size>())}},
        {QStringLiteral("information title"),
         {colorControl("cpLegendTitle", themeField<&T::legendTitle, &Text::color>()),
          integerControl("seLegendTitle", themeField<&T::legendTitle, &Text::size>()),
          ratioControl("seInfoRate", themeField<&T::legendRate>(), "(height 3~4)")}},
        {QStringLiteral("information value"),
         {colorControl("cpLegendval", themeField<&T::legendValue, &Text::color>()),
          integerControl("seLegendval", themeField<&T::legendValue, &Text::size>())}},
        {QStringLiteral("marker table boundary"),
         {colorControl("cpMarkerBound", themeField<&T::markerTableBound>())}},
        {QStringLiteral("marker table title"),
         {colorControl("cpMarkerTable", themeField<&T::markerTable, &Text::color>()),
          integerControl("seMarkerTable", themeField<&T::markerTable, &Text::size>()),
          ratioControl("seMarkerRate", themeField<&T::markerTableRate>(), "(width 12~20)")}},
    };
    rows << markerColorRows("marker");
    return rows;
}

QList<ThemeRow> TfPelosettingFrm::rightRows()
{
    return {
        {QStringLiteral("marker type"), {markerTypeControl()}},
        {QStringLiteral("chart boundary"), {colorControl("cpChartBound", themeField<&T::chartBound>())}},
        {QStringLiteral("chart major tick"), {colorControl("cpChartTick", themeField<&T::chartTick>())}},
        {QStringLiteral("chart axis label"),
         {colorControl("cpChartAxis", themeField<&T::chartAxisLabel, &Text::color>()),
          integerControl("seChartAxis", themeField<&T::chartAxisLabel, &Text::size>())}},
        {QStringLiteral("chart axis title"),
         {colorControl("cpChartAxisTitle", themeField<&T::chartLabel, &Text::color>()),
          integerControl("seChartAxisTitle", themeField<&T::chartLabel, &Text::size>())}},
        {QStringLiteral("chart series"), {colorControl("cpChartSeires", themeField<&T::chartSeires>())}},
        {QStringLiteral("limit"),
         {colorControl("cpLimit", themeField<&T::limit, &Text::color>()),
          integerControl("seLimit", themeField<&T::limit, &Text::size>())}},
        {QString(),
         {checkControl("cbRateUse", themeField<&T::rateUse>(), "Scale Wid/Hei"),
          integerControl("seWidth", themeField<&T::ratewidth>()),
          integerControl("seHeight", themeField<&T::rateheight>())}},
    };
}

TfPelosettingFrm::TfPelosettingFrm(QWidget *parent) : ThemeSettingsDialog(parent)
{
    setObjectName(QStringLiteral("fPelosettingFrm"));
    setWindowTitle(QStringLiteral("Settings"));

    auto *left = new QGridLayout;
    addThemeRow(left, 0);
    m_binding->addRows(left, 1, leftRows());
    left->setRowStretch(left->rowCount(), 1);

    auto *right = new QGridLayout;
    const int next = m_binding->addRows(right, 0, rightRows());
    seAutoScaleMargin = new TrFloatSpinEdit(this);
    seAutoScaleMargin->setObjectName(QStringLiteral("seAutoScaleMargin"));
    seAutoScaleMargin->setIncrement(0.5);
    right->addWidget(new QLabel(QStringLiteral("Autoscale margin"), this), next, 0);
    right->addWidget(seAutoScaleMargin, next, 1, 1, 2);
    connect(seAutoScaleMargin, &QLineEdit::textChanged, this, &TfPelosettingFrm::cpMarker1Change);
    right->setRowStretch(right->rowCount(), 1);
    m_binding->setDefaultColors(TRenderOptionTheme{});

    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(16);
    columns->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(okCancelButtons(this));
    resize(kClientWidth, kClientHeight);
}

QSize TfPelosettingFrm::sizeHint() const
{
    return ThemeSettingsDialog::sizeHint().expandedTo(QSize(kClientWidth, kClientHeight));
}

void TfPelosettingFrm::loadExtra()
{
    seAutoScaleMargin->setValue(ro.scalemargin);
    m_marginShown = seAutoScaleMargin->Value();
}

void TfPelosettingFrm::storeExtra()
{
    // The margin keeps its full precision while the edit shows it unchanged.
    const double shown = seAutoScaleMargin->Value();
    if (shown != m_marginShown)
        ro.scalemargin = shown;
}
