#pragma once
// The title dialog of the chart window: title and subtitle of a measurement, 32 characters each.
#include <QDialog>

class QLineEdit;

class TfPelotitlefrm : public QDialog {
    Q_OBJECT
public:
    // The program's one instance, made on first use.
    static TfPelotitlefrm *instance();

    explicit TfPelotitlefrm(QWidget *parent = nullptr);

    QLineEdit *edTitle = nullptr;
    QLineEdit *edSubtitle = nullptr;
};
