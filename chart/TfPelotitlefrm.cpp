#include "chart/TfPelotitlefrm.h"

#include "chart/ChartAccess.h"
#include "chart/DialogPlacement.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

TfPelotitlefrm *TfPelotitlefrm::instance()
{
    static QPointer<TfPelotitlefrm> dialog;
    if (!dialog) {
        dialog = new TfPelotitlefrm;
        lumo::adoptProgramDialog(dialog);
        lumo::scaleWindowToDpi(dialog, 0);
    }
    return dialog;
}

TfPelotitlefrm::TfPelotitlefrm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Title 편집"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    edTitle = new QLineEdit(this);
    edSubtitle = new QLineEdit(this);
    edTitle->setMaxLength(32);
    edSubtitle->setMaxLength(32);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Title"), edTitle);
    form->addRow(QStringLiteral("Sub title"), edSubtitle);
    form->addRow(buttons);
    resize(241, 116);
    setSizeGripEnabled(false);
}
