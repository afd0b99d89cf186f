/*
 * Shows one menu in two ways: embedded in the page as an ordinary widget, and popped up by a
 * button. Both are separate QMenu objects filled by the same function, so they look alike but keep
 * their own check marks.
 */
#include "controls/PopupMenuStyle.h"
#include "controls/gallery/GalleryPages.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The main window's window menu: section headers, commands with shortcuts, the open windows as radio items.
void fillWindowMenu(QMenu *menu)
{
    // Entries whose text starts with "-" are added as plain actions, not as Qt separators. They
    // count as positions in actions(), which is why "Cascade" is at index 4.
    menu->addAction(QStringLiteral("-Close"));
    QAction *close = menu->addAction(QStringLiteral("Close"));
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    menu->addAction(QStringLiteral("Close all"));
    menu->addAction(QStringLiteral("-Windows"));
    menu->addAction(QStringLiteral("Cascade"));
    menu->addAction(QStringLiteral("Tile horizontally"));
    QAction *disabled = menu->addAction(QStringLiteral("Arrange icons"));
    disabled->setEnabled(false);
    menu->addAction(QStringLiteral("--"));
    // A QActionGroup is exclusive by default, so checking one file unchecks the others. The group
    // creates the actions; the menu only shows them.
    auto *group = new QActionGroup(menu);
    const char *const files[] = {"feeder-dtf.dat", "antenna-vswr.dat", "spare.dat"};
    for (const char *file : files) {
        QAction *a = group->addAction(QString::fromLatin1(file));
        a->setCheckable(true);
        menu->addAction(a);
    }
    // first() and last() need a group that is not empty, so the file list must keep at least one
    // name.
    group->actions().first()->setChecked(true);
    group->actions().last()->setEnabled(false);
    group->actions().last()->setChecked(false);
    menu->addAction(QStringLiteral("---"));
    QAction *open = menu->addAction(QStringLiteral("Open"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction *check = menu->addAction(QStringLiteral("Show ribbon"));
    check->setCheckable(true);
    check->setChecked(true);
    menu->addAction(QStringLiteral("-"));
    QMenu *sub = menu->addMenu(QStringLiteral("Recent files"));
    sub->addAction(QStringLiteral("feeder-dtf.dat"));
    // Qt can hide shortcuts in context menus, so they are asked for per action. The loop covers
    // this menu's own entries, not those inside the submenu.
    for (QAction *a : menu->actions())
        a->setShortcutVisibleInContextMenu(true);
}

} // namespace

QWidget *createPopupMenuPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        new QLabel(QStringLiteral("The program's popup menu style is on for the whole application. "
                                  "Left: the window menu drawn in place; the button pops it up."),
                   page));
    auto *row = new QHBoxLayout;
    // A menu shown as an ordinary child widget, so that it stays on screen (and in screenshots).
    auto *inPlace = new QMenu(page);
    // A QMenu is normally a popup window of its own; with the plain widget flag it can sit in the
    // layout.
    inPlace->setWindowFlags(Qt::Widget);
    fillWindowMenu(inPlace);
    if (inPlace->actions().size() > 5)
        inPlace->setActiveAction(inPlace->actions().at(4)); // "Cascade" under the pointer
    // Taken after filling, because the size hint depends on the entries.
    inPlace->setFixedSize(inPlace->sizeHint());
    row->addWidget(inPlace, 0, Qt::AlignTop);

    auto *button = new QPushButton(QStringLiteral("Pop up the window menu"), page);
    auto *popup = new QMenu(page);
    fillWindowMenu(popup);
    // Opens with its top left corner at the button's lower left. popup() returns at once and does
    // not wait for a choice.
    QObject::connect(button, &QPushButton::clicked, popup,
                     [button, popup] { popup->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    row->addWidget(button, 0, Qt::AlignTop);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
    return page;
}
