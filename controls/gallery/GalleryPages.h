#pragma once
// The pages of the control gallery: one factory per control, each in its own file.
class QWidget;

QWidget *createSideToolbarPage(QWidget *parent);
QWidget *createFloatSpinEditPage(QWidget *parent);
QWidget *createTabControlPage(QWidget *parent);
QWidget *createPopupMenuPage(QWidget *parent);
QWidget *createGridPage(QWidget *parent);
QWidget *createRibbonPage(QWidget *parent);
QWidget *createSnapGuidePage(QWidget *parent);
