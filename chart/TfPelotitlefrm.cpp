#include "chart/TfPelotitlefrm.h"

#include "chart/ChartAccess.h"
#include "chart/DialogPlacement.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

TfPelotitlefrm *TfPelotitlefrm::instance()
{
    return lumo::programDialog<TfPelotitlefrm>();
}

TfPelotitlefrm::TfPelotitlefrm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Title 편집"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    edTitle = new QLineEdit(this);
    edSubtitle = new QLineEdit(this);
    edTitle->setMaxLength(32);
    edSubtitle->setMaxLength(32);

    QDialogButtonBox *buttons = lumo::okCancelButtons(this);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Title"), edTitle);
    form->addRow(QStringLiteral("Sub title"), edSubtitle);
    form->addRow(buttons);
    resize(241, 116);
    setSizeGripEnabled(false);
}
