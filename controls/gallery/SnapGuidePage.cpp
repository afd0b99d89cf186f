// Gallery page: children of a multiple-document area with the program's caption bar and the snap guide with
// its detach pin on (the chart windows switch the pin off). Drag a caption to an edge or corner, hold it
// still for the layout chooser, double-click a border, or click the pin to detach a child; drag the detached
// window out of this window and back over it, or click its pin button, to dock it again.
#include "controls/TrMDIChildGuideAlign.h"
#include "controls/TrQAT.h"
#include "controls/gallery/GalleryPages.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace {

QWidget *makeChild(const QString &title, const QColor &color)
{
    auto *form = new QWidget;
    form->setWindowTitle(title);
    auto *layout = new QVBoxLayout(form);
    auto *label = new QLabel(title, form);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, color);
    label->setPalette(palette);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    auto *guide = new TrMDIChildGuideAlign(form);
    guide->setGuideMDIDockDockButton(true);
    auto *bar = new TrQAT(form);
    bar->setActivate(true);
    return form;
}

} // namespace

QWidget *createSnapGuidePage(QWidget *parent)
{
    auto *area = new QMdiArea(parent);
    area->setBackground(QColor(0xab, 0xab, 0xab));
    const struct {
        const char *title;
        QColor color;
        QRect place;
    } children[] = {
        {"First child", QColor(0xf4, 0xf4, 0xf4), QRect(20, 20, 360, 260)},
        {"Second child", QColor(0xe8, 0xf0, 0xfa), QRect(200, 120, 360, 260)},
        {"Third child", QColor(0xfa, 0xf0, 0xe4), QRect(380, 220, 360, 260)},
    };
    for (const auto &c : children) {
        QMdiSubWindow *sub = area->addSubWindow(makeChild(QString::fromUtf8(c.title), c.color));
        sub->setGeometry(c.place);
    }
    return area;
}
