/*
 * Builds a page for trying tab strips by hand, in two separate halves. The upper strip is attached
 * to a multiple-document area, whose child windows come from one lambda shared by the opening loop
 * and two buttons. The lower half holds three preset strips made by one helper, with no windows
 * behind their tabs. Their change and close signals become lines in a list at the foot of the
 * page.
 */
#include "controls/TabWindowList.h"
#include "controls/TrNeoTabControl.h"
#include "controls/WindowListTabLook.h"
#include "controls/gallery/GalleryPages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Captions count from 1, so a count of 5 gives feeder-1.dat to feeder-5.dat. The second tab
// carries a symbol and the third, at index 2, is disabled. The list must already exist, as both
// handlers write to it.
TrNeoTabControl *createStrip(QWidget *parent, TrNeoTabControlDrawingTheme theme, int count, QListWidget *log,
                             const QString &name)
{
    auto *tabs = new TrNeoTabControl(parent);
    tabs->DrawingInfo()->setStyle(theme);
    for (int i = 1; i <= count; ++i) {
        TrNeoTabControlItem *item = tabs->Tabs()->Add();
        item->setCaption(QStringLiteral("feeder-%1.dat").arg(i));
        item->setCloseButton(true);
        if (i == 2)
            item->setSymbol(QString(QChar(0xE74E)));
        if (i == 3)
            item->setEnabled(false);
    }
    // Selected before the handlers are connected, so this first selection leaves no line in the
    // log.
    tabs->setTabIndex(0);
    // The name is captured by copy because callers pass a temporary; the list, as context object,
    // ends the connection when it is destroyed.
    QObject::connect(tabs, &TrNeoTabControl::OnChange, log, [log, name](TrNeoTabControl *sender) {
        log->insertItem(0, QStringLiteral("%1: OnChange, TabIndex %2").arg(name).arg(sender->TabIndex()));
    });
    // The bool pointer is left untouched, so logging a close does not alter the value it points
    // to.
    QObject::connect(tabs, &TrNeoTabControl::OnCloseTab, log,
                     [log, name](TrNeoTabControl *, int index, bool *) {
                         log->insertItem(0, QStringLiteral("%1: OnCloseTab %2").arg(name).arg(index));
                     });
    return tabs;
}

} // namespace

QWidget *createTabControlPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    // Created ahead of the strips that log to it, though it joins the layout last.
    auto *log = new QListWidget(page);
    log->setMaximumHeight(110);

    // The main window's strip bound to a multiple-document area.
    auto *windowTabs = new TrNeoTabControl(page);
    lumo::applyWindowListTabLook(windowTabs);
    windowTabs->setFixedWidth(1249);
    auto *area = new QMdiArea(page);
    area->setMinimumHeight(260);
    attachWindowList(windowTabs, area);
    auto *buttons = new QHBoxLayout;
    auto *add = new QPushButton(QStringLiteral("New chart window"), page);
    auto *addFive = new QPushButton(QStringLiteral("Five more"), page);
    auto *maximise = new QPushButton(QStringLiteral("Maximise active"), page);
    int counter = 0;
    // The static number belongs to the one lambda body, so the copies held by both buttons
    // continue a single series.
    auto newWindow = [area, &counter = counter]() mutable {
        auto *w = new QLabel(QStringLiteral("chart window"));
        w->setAlignment(Qt::AlignCenter);
        QMdiSubWindow *sub = area->addSubWindow(w);
        static int serial = 0;
        sub->setWindowTitle(QStringLiteral("measurement-%1.dat").arg(++serial));
        sub->resize(260, 160);
        sub->show();
        ++counter;
    };
    QObject::connect(add, &QPushButton::clicked, area, newWindow);
    QObject::connect(addFive, &QPushButton::clicked, area, [newWindow]() mutable {
        for (int i = 0; i < 5; ++i)
            newWindow();
    });
    // With no child window open the pointer is null and the click does nothing.
    QObject::connect(maximise, &QPushButton::clicked, area, [area] {
        if (QMdiSubWindow *sub = area->currentSubWindow())
            sub->showMaximized();
    });
    buttons->addWidget(add);
    buttons->addWidget(addFive);
    buttons->addWidget(maximise);
    buttons->addStretch(1);
    for (int i = 0; i < 3; ++i)
        newWindow();

    layout->addWidget(
        new QLabel(QStringLiteral("Main window settings, 1249 pixels wide, bound to the windows "
                                  "below (click, double-click, close cross, drag the selected tab):"),
                   page));
    layout->addWidget(windowTabs);
    layout->addWidget(area, 1);
    layout->addLayout(buttons);
    layout->addWidget(
        new QLabel(QStringLiteral("Presets: default (30 tabs, scrolls), white, black; the third "
                                  "tab is disabled:"),
                   page));
    layout->addWidget(createStrip(page, ntcdDefault, 30, log, QStringLiteral("default")));
    layout->addWidget(createStrip(page, ntcdWhite, 5, log, QStringLiteral("white")));
    TrNeoTabControl *black = createStrip(page, ntcdBlack, 5, log, QStringLiteral("black"));
    black->DrawingInfo()->setMDIButton(true);
    layout->addWidget(black);
    layout->addWidget(log);
    return page;
}
