// The settings dialogs from the main window: what OK writes to config.ini, what Cancel leaves alone,
// factory values, shortcuts with their clashes, and how chart windows follow.
#include "chart/DialogPlacement.h"
#include "chart/TfPelochildFrm.h"
#include "controls/TColorPickerButton.h"
#include "controls/THotKeyEdit.h"
#include "controls/TSideToolbar.h"
#include "controls/TrFloatSpinEdit.h"
#include "controls/TrRibbon.h"
#include "controls/TrRibbonControl.h"
#include "controls/TrRibbonPage.h"
#include "controls/WindowButtons.h"
#include "platform/DpiServices.h"
#include "platform/IniFile.h"
#include "platform/ShortcutCodec.h"
#include "shell/ActionTable.h"
#include "shell/FactoryOptions.h"
#include "shell/KeyInput.h"
#include "shell/MainCommands.h"
#include "shell/ShellPaths.h"
#include "shell/TfPeloViewerMainFrm.h"
#include "shell/TfPelocolorSettingFrm.h"
#include "shell/TfPelosettingFrm.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace lumo;

namespace {

// One pass is often not enough, because a handled event can post new ones: a paint, a layout
// request, a deferred slot. Five passes let such chains run out before a test looks at the result.
// It does not sleep, so work that waits for a timer of some length is not covered.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Chooses a palette colour on a colour button the way a user does: open the palette, click the swatch.
void pickColor(QWidget *button, int paletteIndex)
{
    // The ASSERT macros return from this helper alone, not from the test that called it. After a
    // failed cast the caller's lambda runs on and the test is marked as failed. The popup is
    // checked after showPalette() because the swatch is looked up on it.
    auto *picker = qobject_cast<TColorPickerButton *>(button);
    ASSERT_NE(picker, nullptr);
    picker->showPalette();
    ASSERT_NE(picker->popup(), nullptr);
    qobject_cast<QAbstractButton *>(picker->popup()->swatch(paletteIndex))->click();
    settle();
}

// The expected value for a pickColor() call with the same index: pickColor(button, 5) clicks
// swatch 5, and the test then looks for paletteColor(5). This relies on the swatches standing in
// the order of paletteColors().
TColor paletteColor(int index)
{
    return TColorPickerButton::paletteColors()[std::size_t(index)];
}

// Sends the key straight to the widget, so the target needs no keyboard focus. sendEvent()
// delivers before it returns, which lets both events live on the stack.
void pressOn(QWidget *target, Qt::Key key, Qt::KeyboardModifiers mods)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(target, &release);
}

// p is in the widget's own coordinates, and the global position is derived from it. The last
// button argument is the state after the event, so the press carries the left button and the
// release carries none.
void click(QWidget *w, QPoint p)
{
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void clickButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    auto *box = dialog->findChild<QDialogButtonBox *>();
    ASSERT_NE(box, nullptr);
    box->button(which)->click();
}

// Finds a control by object name at any depth below parent. It returns a value, so it can't use
// ASSERT: a wrong name is reported by EXPECT together with the name, and the null pointer still
// goes back to the caller.
template <class W>
W *child(QWidget *parent, const char *name)
{
    W *w = parent->findChild<W *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Gives each test its own temporary folder, main window and lists of what the window reported. The
// order of the fields matters. home comes before paths, whose initial value is computed from it,
// and window comes last, so it is destroyed first, while the lists its callbacks write to and the
// folder still exist.
struct SettingsFixture : ::testing::Test {
    QTemporaryDir home;
    ShellPaths paths = ShellPaths::inFolder(home.path());
    // Texts passed to the error reporter, in order of arrival. start() does not clear them, so
    // they add up over several starts within one test.
    QStringList errors;
    QStringList opened; // open dialogs that ran
    std::unique_ptr<TfPeloViewerMainFrm> window;

    // Builds and shows a main window on the current content of the folder. Calling it again reads
    // the configuration anew, but make_unique builds the new window before the assignment destroys
    // the old one. A test that restarts therefore resets window first, so that the old one is gone
    // before the new one reads the file.
    void start()
    {
        window = std::make_unique<TfPeloViewerMainFrm>(paths);
        window->setErrorReporter([this](const ErrorMessage &message) { errors << message.text; });
        // Stands in for the file dialog, which would block the test waiting for a user. The empty
        // optional means nothing was chosen, so a triggered Open leaves an entry in opened and
        // loads no file.
        window->setOpenDialogRunner([this](const QStringList &) {
            opened << QStringLiteral("open");
            return std::optional<QStringList>();
        });
        window->show();
        // Window shortcuts are matched against the active window, so the tests that press keys
        // depend on this.
        QApplication::setActiveWindow(window.get());
        settle();
    }

    QString config() const { return paths.configFile; }
    // Builds a new IniFile at each call, so a check made after a dialog does not go through an
    // object created before it.
    IniFile ini() const { return IniFile(config()); }

    // Runs command; when a modal dialog of the class Dialog shows, act on it and press button. Answers
    // whether that dialog showed.
    template <class Dialog>
    bool runDialog(const std::function<void()> &command, const std::function<void(Dialog *)> &act,
                   QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok)
    {
        // A modal dialog keeps command() from returning, so the work on it has to be queued
        // beforehand. The zero timer fires inside the dialog's own event loop, where act runs and
        // the button is clicked. The click ends that loop and command() returns.
        bool shown = false;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *dialog = qobject_cast<Dialog *>(modal);
            // Another dialog than the expected one is rejected, since it would otherwise hold the
            // test forever. With no modal widget at all both casts give null and the slot just
            // returns. In either case shown stays false.
            if (!dialog) {
                if (auto *other = qobject_cast<QDialog *>(modal))
                    other->reject();
                return;
            }
            shown = true;
            act(dialog);
            settle();
            clickButton(dialog, button);
        });
        timer.start(0);
        command();
        // If command() opened nothing, the timer has not fired yet. It fires here, while the
        // locals captured by reference are still alive, and finds no dialog to act on.
        settle();
        return shown;
    }

    // OK is the default button, so a test that passes only act commits its edits. The ones that
    // must leave things alone pass Cancel.
    bool fullDialog(const std::function<void(TfPelosettingFrm *)> &act,
                    QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok)
    {
        return runDialog<TfPelosettingFrm>([this] { window->btnSettingClick(); }, act, button);
    }

    bool colorDialog(const std::function<void(TfPelocolorSettingFrm *)> &act,
                     QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok)
    {
        return runDialog<TfPelocolorSettingFrm>([this] { window->rcColorSettingClick(); }, act, button);
    }

    QAction *action(const char16_t *name) const { return window->actions()->action(name); }

    // Copies the sample into the test's folder and opens the copy. QFile::copy() does not
    // overwrite, so each window of a test gets a file name of its own. The result is null when no
    // chart window became active, which the callers check with ASSERT_TRUE.
    TfPelochildFrm *open(const QString &name)
    {
        const QString path = home.filePath(name);
        QFile::copy(test::sourcePath(QStringLiteral("samples/feeder-dtf.dat")), path);
        window->openFiles({path});
        settle();
        return qobject_cast<TfPelochildFrm *>(window->activeChartWindow());
    }
};

// Selects the line of an action on the shortcut page and captures a key for it.
void assignKey(TfPelocolorSettingFrm *d, const QString &caption, Qt::Key key, Qt::KeyboardModifiers mods)
{
    // The list is on the second page, so that page is brought up first. The caption has to match
    // one line exactly, otherwise the key could land on another action. Making the line current
    // ties HotKey1 to it, and the key press then assigns to that line. The assignment stays in the
    // dialog until OK.
    d->pages->setCurrentIndex(1);
    const QList<QListWidgetItem *> found = d->lbShort->findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << caption.toStdString();
    d->lbShort->setCurrentItem(found.front());
    pressOn(d->HotKey1, key, mods);
}

// Whether an edit box shows its whole text.
bool showsWholeText(const QLineEdit *edit)
{
    // Takes the text margins off the inner width and compares the rest with the width of the text
    // in the edit's font. With 60 pixels inside and margins of 2 on either side, 56 remain: a text
    // 56 wide passes, one 57 wide fails.
    const QMargins margins = edit->textMargins();
    const int room = edit->contentsRect().width() - margins.left() - margins.right();
    return room >= edit->fontMetrics().horizontalAdvance(edit->text());
}

// Every control a user reads on the dialog's shown page (and its button row) lies inside the dialog, has the
// size it needs (edit boxes: for their text), and covers no other.
void expectEveryRowReadable(QDialog *dialog)
{
    // The parents whose direct children are checked: the dialog, its button box and the page now
    // shown. Inner parts, such as the line edit inside a spin box, have another parent and are not
    // counted as controls of their own.
    QList<const QWidget *> containers{dialog};
    if (auto *box = dialog->findChild<QDialogButtonBox *>())
        containers << box;
    if (auto *pages = dialog->findChild<QTabWidget *>())
        containers << pages->currentWidget();
    QList<const QWidget *> controls;
    // Left out are hidden widgets, the containers themselves, the tab widget, which would overlap
    // what lies on it by design, and labels without text, which show nothing to read.
    for (const QWidget *w : dialog->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(w);
        if (w->isVisible() && containers.contains(w->parentWidget()) && !containers.contains(w) &&
            !qobject_cast<const QTabWidget *>(w) && !(label && label->text().isEmpty()))
            controls << w;
    }
    // Without a minimum, a dialog whose controls were not found would pass, because the loops
    // below would have nothing to check.
    ASSERT_GE(controls.size(), 5);
    // Controls have different parents, so their own geometry is not comparable. Everything is
    // mapped to the dialog's coordinates first.
    const auto inDialog = [dialog](const QWidget *w) { return QRect(w->mapTo(dialog, QPoint()), w->size()); };
    for (const QWidget *w : controls) {
        const auto *label = qobject_cast<const QLabel *>(w);
        SCOPED_TRACE((label ? label->text() : w->objectName()).toStdString());
        const QRect r = inDialog(w);
        EXPECT_TRUE(dialog->rect().contains(r));
        // A spin box is judged by the line edit inside it, since its own size includes the buttons
        // and says little about whether the number fits.
        if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w)) {
            EXPECT_TRUE(showsWholeText(spin->findChild<QLineEdit *>()));
            EXPECT_GE(r.height(), w->minimumSizeHint().height());
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
            EXPECT_TRUE(showsWholeText(edit));
            EXPECT_GE(r.height(), w->minimumSizeHint().height());
        } else if (label && label->wordWrap()) {
            // The height a wrapping label needs depends on the width it got: a narrower one breaks
            // into more lines. The size hint would describe some other width.
            EXPECT_GE(r.height(), label->heightForWidth(r.width()));
        } else {
            // A label on one line needs its full size hint, or its text is cut. Other controls may
            // be smaller than they prefer, but not smaller than their minimum.
            const QSize needed = label ? w->sizeHint() : w->minimumSizeHint();
            EXPECT_GE(r.width(), needed.width());
            EXPECT_GE(r.height(), needed.height());
        }
        for (const QWidget *other : controls) {
            // Compares neighbours under one parent. Rows that merely touch pass: a row at y 0 with
            // height 20 covers pixels 0 to 19, and the next may begin at 20. A real overlap is
            // reported twice, once from each side.
            if (other != w && other->parentWidget() == w->parentWidget()) {
                EXPECT_FALSE(r.intersects(inDialog(other))) << other->objectName().toStdString();
            }
        }
    }
}

} // namespace

using SettingsDialogTest = SettingsFixture;

// What OK writes for each edit, and what it keeps.
TEST_F(SettingsDialogTest, OkWritesTheEditsOfEitherDialog)
{
    struct Case {
        const char *what;
        QStringList config; // "key=value" written into "Config" before the start
        bool full;          // the full dialog, else the colour dialog
        // Takes the base class of both dialogs, so one table can hold edits for either. Controls
        // the base class does not offer as a member are found by object name.
        std::function<void(ThemeSettingsDialog *)> edit;
        QList<std::tuple<const char *, const char *, QString>> expected; // section, key, value
    };
    const QString background = QString::number(paletteColor(5));
    const QString series = QString::number(paletteColor(12));
    // In the expected values, section "Config" holds the black theme and "Config_White" the white
    // one. The key "theme" is in "Config" whichever theme is in use, 0 for black and 1 for white.
    // Colours are written as decimal numbers.
    const Case cases[] = {
        {"White makes the white theme the one in use",
         {},
         true,
         [](ThemeSettingsDialog *d) { d->cbTheme->setCurrentIndex(1); },
         {{"Config", "theme", "1"}}},
        {"OK stores a background edit",
         {},
         true,
         [](ThemeSettingsDialog *d) { pickColor(child<QWidget>(d, "cpBack"), 5); },
         {{"Config", "background", background}, {"Config", "theme", "0"}}},
        {"a background edit survives switching the theme",
         {},
         true,
         [](ThemeSettingsDialog *d) {
             // The order gives each colour its theme. The background is picked while black is
             // shown, the series colour after the switch to white. White's own background must
             // therefore still be 16777215, and black's must be the picked one although OK was
             // pressed with white shown.
             pickColor(child<QWidget>(d, "cpBack"), 5);
             d->cbTheme->setCurrentIndex(1);
             pickColor(child<QWidget>(d, "cpChartSeires"), 12);
         },
         {{"Config", "background", background},
          {"Config_White", "chartSeires", series},
          {"Config_White", "background", "16777215"},
          {"Config", "theme", "1"}}},
        {"sizes, ratios and the autoscale margin",
         {},
         true,
         [](ThemeSettingsDialog *d) {
             // The written text shows how a value is held. 0.15 has no exact float, and the
             // nearest one prints as 0.150000005960464 with 15 digits. 0.25 is exact in binary and
             // comes back unchanged.
             child<QSpinBox>(d, "seTitle")->setValue(21);
             child<TrFloatSpinEdit>(d, "seTitleRate")->setValue(0.15);
             child<TrFloatSpinEdit>(d, "seAutoScaleMargin")->setValue(0.25);
             child<QComboBox>(d, "cbMarkerType")->setCurrentIndex(2);
         },
         {{"Config", "titlesize", "21"},
          {"Config", "titleRate", "0.150000005960464"},
          {"Config", "scalemargin", "0.25"},
          {"Config", "markerType", "2"}}},
        {"English chart captions",
         {},
         true,
         [](ThemeSettingsDialog *d) {
             EXPECT_EQ(child<QComboBox>(d, "cbChartLanguage")->currentText(), QStringLiteral("Korean"));
             child<QComboBox>(d, "cbChartLanguage")->setCurrentIndex(1);
         },
         {{"Config", "chartLanguage", "en"}, {"Config", "theme", "0"}}},
        {"a kept English is shown and stays through other edits",
         {"chartLanguage=en"},
         true,
         [](ThemeSettingsDialog *d) {
             // The language is one setting for both themes: it is read from "Config", and neither
             // the switch to white nor a white colour edit may change it.
             EXPECT_EQ(child<QComboBox>(d, "cbChartLanguage")->currentText(), QStringLiteral("English"));
             d->cbTheme->setCurrentIndex(1);
             pickColor(child<QWidget>(d, "cpBack"), 5);
         },
         {{"Config", "chartLanguage", "en"}, {"Config_White", "background", background}}},
        {"English chart captions from the colour dialog",
         {},
         false,
         [](ThemeSettingsDialog *d) { d->cbChartLanguage->setCurrentIndex(1); },
         {{"Config", "chartLanguage", "en"}}},
        {"Korean again",
         {"chartLanguage=en"},
         true,
         [](ThemeSettingsDialog *d) { child<QComboBox>(d, "cbChartLanguage")->setCurrentIndex(0); },
         {{"Config", "chartLanguage", "ko"}}},
        {"a ratio the edit shows rounded keeps its precision",
         {"legendRate=0.123456"},
         true,
         [](ThemeSettingsDialog *d) { pickColor(child<QWidget>(d, "cpBack"), 5); },
         {{"Config", "legendRate", "0.123456001281738"}}},
        {"Thick writes trace style 3",
         {},
         false,
         [](ThemeSettingsDialog *d) { child<QComboBox>(d, "cbLineWidth")->setCurrentIndex(2); },
         {{"Config", "chartLineWidth", "3"}}},
        {"Thin writes trace style 1",
         {"chartLineWidth=2"},
         false,
         [](ThemeSettingsDialog *d) { child<QComboBox>(d, "cbLineWidth")->setCurrentIndex(0); },
         {{"Config", "chartLineWidth", "1"}}},
        {"a line style outside 1 to 3 (which draws no trace) falls back to thin",
         {"chartLineWidth=7"},
         false,
         [](ThemeSettingsDialog *d) {
             // The list index is the stored style minus one, so index 0 stands for 1 and index 2
             // for 3. A stored 7 has no entry and is shown as index 0. OK then writes 1, although
             // the user touched nothing but the background.
             EXPECT_EQ(child<QComboBox>(d, "cbLineWidth")->currentIndex(), 0);
             pickColor(child<QWidget>(d, "cpBack"), 5);
         },
         {{"Config", "chartLineWidth", "1"}, {"Config", "background", background}}},
        {"colour page edits survive switching the theme",
         {},
         false,
         [](ThemeSettingsDialog *d) {
             d->cbTheme->setCurrentIndex(1);
             pickColor(child<QWidget>(d, "cpMarker15"), 12);
             d->cbTheme->setCurrentIndex(0);
         },
         {{"Config_White", "marker15", series}, {"Config", "marker15", "4227084"}, {"Config", "theme", "0"}}},
        {"sizes and ratios edited for the theme not in use are kept, its colours stay its own",
         {},
         true,
         [](ThemeSettingsDialog *d) {
             // Sizes, ratios and the check box are edited while white is shown and must still be
             // there after going back to black, the theme in use. The title colour picked under
             // white goes to "Config_White" alone, and black keeps 16777215. The check box starts
             // ticked, so one click clears it. seInfoRate is the edit behind the key "legendRate".
             d->cbTheme->setCurrentIndex(1);
             child<QSpinBox>(d, "seTitle")->setValue(21);
             child<TrFloatSpinEdit>(d, "seInfoRate")->setValue(0.3);
             child<QCheckBox>(d, "cbRateUse")->click();
             pickColor(child<QWidget>(d, "cpTitle"), 5);
             d->cbTheme->setCurrentIndex(0);
             EXPECT_EQ(child<QSpinBox>(d, "seTitle")->value(), 21);
             EXPECT_FALSE(child<QCheckBox>(d, "cbRateUse")->isChecked());
         },
         {{"Config", "titlesize", "21"},
          {"Config", "legendRate", "0.300000011920929"},
          {"Config", "rateUse", "0"},
          {"Config_White", "titlecolor", background},
          {"Config", "titlecolor", "16777215"},
          {"Config", "theme", "0"}}},
        {"compare colours of either theme",
         {},
         false,
         [](ThemeSettingsDialog *d) {
             // One compare colour is changed per theme. The untouched ones, overlay4 of black and
             // overlay1 of white, must keep their initial values, which shows that a pick reaches
             // one colour of one theme.
             pickColor(child<QWidget>(d, "cpOverlay2"), 5);
             d->cbTheme->setCurrentIndex(1);
             pickColor(child<QWidget>(d, "cpOverlay4"), 12);
         },
         {{"Config", "overlay2", background},
          {"Config", "overlay4", "7504122"},
          {"Config_White", "overlay4", series},
          {"Config_White", "overlay1", "13434880"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins from a file the program wrote itself. With the old file gone, the first
        // start and close leave a new one with the initial values. The case's lines are then put
        // into it and the second start reads them. The window is closed before each change to the
        // file, so that it can't write over it.
        window.reset();
        QFile::remove(config());
        start();
        window.reset();
        if (!c.config.isEmpty()) {
            IniFile edit(config());
            for (const QString &line : c.config)
                edit.writeString(QStringLiteral("Config"), line.section(QLatin1Char('='), 0, 0),
                                 line.section(QLatin1Char('='), 1));
            ASSERT_TRUE(edit.save());
        }
        start();
        // A generic lambda, because the two dialog functions pass different pointer types. Both
        // convert to the base class pointer that edit expects.
        const auto act = [&](auto *d) { c.edit(d); };
        ASSERT_TRUE(c.full ? fullDialog(act) : colorDialog(act));
        const IniFile written = ini();
        for (const auto &[section, key, value] : c.expected)
            EXPECT_EQ(written.readString(QLatin1String(section), QLatin1String(key)).toStdString(),
                      value.toStdString())
                << section << "/" << key;
        EXPECT_TRUE(errors.isEmpty());
    }
}

TEST_F(SettingsDialogTest, ChosenThemeIsInUseForEveryChartWindow)
{
    start();
    TfPelochildFrm *a = open("a.dat");
    TfPelochildFrm *b = open("b.dat");
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(fullDialog([](TfPelosettingFrm *d) { d->cbTheme->setCurrentIndex(1); }));
    // A reference to the window's live options, not a copy, so the checks see what the dialog
    // handed back.
    TRenderOption &ro = window->renderOption();
    EXPECT_EQ(ro.themeSet, rostWhite);
    // current is a pointer into the theme array of the same object. Comparing addresses catches a
    // pointer left on the old theme or on the array of a copy, which equal colours would not
    // reveal.
    EXPECT_EQ(ro.current, &ro.theme[rostWhite]);
    // The chart windows draw with the main window's options, now white.
    for (TfPelochildFrm *chart : {a, b}) {
        // The pixel near the corner lies clear of the plot and the texts, so it shows the plain
        // background.
        const QImage image = chart->getChartBitmap(400, 300, 1);
        EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
    }
}

TEST_F(SettingsDialogTest, ChosenChartLanguageDrawsEveryChartWindowsCaptions)
{
    start();
    TfPelochildFrm *a = open("a.dat");
    TfPelochildFrm *b = open("b.dat");
    ASSERT_TRUE(a && b);
    // English from the colour dialog (the ribbon's), Korean again from the full one.
    for (const auto &[index, caption] : {std::pair{1, "Date/Time: "}, std::pair{0, "측정 시간: "}}) {
        // The init capture copies the structured binding into a variable of the lambda. Capturing
        // the binding itself by name is not allowed before C++20.
        const auto choose = [index = index](ThemeSettingsDialog *d) {
            d->cbChartLanguage->setCurrentIndex(index);
        };
        ASSERT_TRUE(index == 1 ? colorDialog(choose) : fullDialog(choose));
        for (TfPelochildFrm *chart : {a, b}) {
            // The image is thrown away. It is drawn so that the item texts read next come from a
            // drawing made after the language was changed.
            chart->getChartBitmap(850, 400, 1);
            EXPECT_TRUE(chart->flvRender->items[lvriTime].str.startsWith(QString::fromUtf8(caption)))
                << chart->flvRender->items[lvriTime].str.toStdString();
        }
    }
}

TEST_F(SettingsDialogTest, CancelChangesNothing)
{
    start();
    // The whole file is compared byte by byte, so even a rewrite with the same values in another
    // order would be noticed.
    const QByteArray before = lumo::test::fileContents(config());
    // A copy, since the live options could change under a reference. Its current pointer is left
    // out of the checks below, which compare plain values.
    const TRenderOption optionsBefore = window->renderOption();
    const QKeySequence openKey = action(u"Action1")->shortcut();

    EXPECT_TRUE(fullDialog(
        [](TfPelosettingFrm *d) {
            pickColor(child<QWidget>(d, "cpBack"), 5);
            d->cbTheme->setCurrentIndex(1);
            child<QSpinBox>(d, "seTitle")->setValue(30);
        },
        QDialogButtonBox::Cancel));
    EXPECT_TRUE(colorDialog(
        [](TfPelocolorSettingFrm *d) {
            // Covers the other ways to make a change: a theme switch, a reset to factory values, a
            // list choice and a captured key. All of them have to stay inside the dialog until OK.
            d->cbTheme->setCurrentIndex(1);
            d->btnDefaultClick();
            child<QComboBox>(d, "cbLineWidth")->setCurrentIndex(2);
            assignKey(d, QStringLiteral("Open"), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        },
        QDialogButtonBox::Cancel));

    EXPECT_EQ(lumo::test::fileContents(config()), before);
    EXPECT_EQ(action(u"Action1")->shortcut(), openKey);
    const TRenderOption &after = window->renderOption();
    // Each value checked here was touched before a Cancel: black's background in the full dialog,
    // white's line width in the colour dialog, and the theme switch in both.
    EXPECT_EQ(after.themeSet, optionsBefore.themeSet);
    EXPECT_EQ(after.theme[0].background, optionsBefore.theme[0].background);
    EXPECT_EQ(after.theme[0].title.size, optionsBefore.theme[0].title.size);
    EXPECT_EQ(after.theme[1].chartLineWidth, optionsBefore.theme[1].chartLineWidth);

    // The next showing starts from the main window's options again.
    EXPECT_TRUE(fullDialog(
        [](TfPelosettingFrm *d) {
            EXPECT_EQ(d->cbTheme->currentIndex(), 0);
            EXPECT_EQ(child<QSpinBox>(d, "seTitle")->value(), 13);
        },
        QDialogButtonBox::Cancel));
}

TEST_F(SettingsDialogTest, DefaultResetsOnlyTheShownTheme)
{
    start();
    TRenderOption &ro = window->renderOption();
    // Both themes get values that are no factory values, so a reset shows in white and a reset too
    // many shows in black. They are set in the live options, from which the dialog starts.
    for (TRenderOptionTheme &t : ro.theme) {
        t.background = 0x123456;
        t.title.size = 40;
        t.legendRate = 0.5f;
        t.chartLineWidth = 3;
        t.overlay.fill(0x654321);
    }
    // The margin belongs to the options as a whole and not to a theme, so a theme's reset must
    // leave it at 0.7.
    ro.scalemargin = 0.7;
    const TRenderOptionTheme black = ro.theme[rostBlack];

    ASSERT_TRUE(colorDialog([](TfPelocolorSettingFrm *d) {
        d->cbTheme->setCurrentIndex(1);
        // A palette's "Default" is the colour of a fresh theme of the shown kind.
        auto *overlay = child<TColorPickerButton>(d, "cpOverlay1");
        // The palette's default is taken before the reset button is used. The overlay then holds
        // 0x654321, so a result of 13434880 can't be the theme's current colour.
        overlay->chooseDefault();
        EXPECT_EQ(overlay->SelectionColor(), 13434880u);
        d->btnDefault->click();
        EXPECT_EQ(child<TColorPickerButton>(d, "cpBack")->SelectionColor(), 16777215u);
        EXPECT_EQ(child<QComboBox>(d, "cbLineWidth")->currentIndex(), 0);
    }));
    const TRenderOptionTheme &white = ro.theme[rostWhite];
    EXPECT_EQ(white.background, 16777215u);
    EXPECT_EQ(white.chartSeires, 21930u);
    EXPECT_EQ(white.title.size, 13); // sizes and ratios too
    EXPECT_FLOAT_EQ(white.legendRate, 0.2f);
    EXPECT_EQ(white.chartLineWidth, 1);
    EXPECT_EQ(white.overlay, (std::array<TColor, 4>{13434880, 32768, 8388736, 8421376}));
    EXPECT_EQ(ro.theme[rostBlack].background, black.background);
    EXPECT_EQ(ro.theme[rostBlack].overlay, black.overlay);
    EXPECT_EQ(ro.theme[rostBlack].title.size, black.title.size);
    EXPECT_DOUBLE_EQ(ro.scalemargin, 0.7);
    EXPECT_EQ(ro.themeSet, rostWhite);
    // The reset may use a temporary file next to the configuration, and none may be left behind.
    // The listing also catches one under another name with the same ending.
    EXPECT_FALSE(QFile::exists(factoryTempPath(config())));
    EXPECT_EQ(QDir(home.path()).entryList({QStringLiteral("*_tmp.ini")}, QDir::Files), QStringList());

    // A "default.ini" beside the program is the source when there is one.
    QFile defaults(paths.factoryDefaults);
    ASSERT_TRUE(defaults.open(QIODevice::WriteOnly));
    defaults.write("[Config]\nbackground=255\ntitlesize=17\n");
    defaults.close();
    ASSERT_TRUE(colorDialog([](TfPelocolorSettingFrm *d) {
        d->cbTheme->setCurrentIndex(0);
        auto *overlay = child<TColorPickerButton>(d, "cpOverlay1");
        overlay->chooseDefault();
        // The file has no entry for the compare colour, so the initial value of the black theme
        // fills the gap. The button below mixes both sources in the same way: background 255 and
        // title size 17 from the file, the series colour from the initial values.
        EXPECT_EQ(overlay->SelectionColor(), 16760576u);
        d->btnDefault->click();
    }));
    EXPECT_EQ(ro.theme[rostBlack].background, 255u);
    EXPECT_EQ(ro.theme[rostBlack].title.size, 17);
    EXPECT_EQ(ro.theme[rostBlack].chartSeires, 65535u); // not in the file: the init value
    EXPECT_EQ(ro.theme[rostWhite].background, 16777215u);
}

TEST_F(SettingsDialogTest, NewShortcutWorksAtOnceAndIsWritten)
{
    start();
    ASSERT_TRUE(colorDialog([](TfPelocolorSettingFrm *d) {
        EXPECT_EQ(d->lbShort->count(), d->shortCut.size());
        EXPECT_EQ(d->lbShort->currentRow(), 0);
        EXPECT_EQ(d->HotKey1->HotKey(), kShortcutAlt + 'F'); // "File Menu"
        assignKey(d, QStringLiteral("Open"), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    }));
    // The number is the key's code plus bits for the modifiers: 79 for the letter O plus 24576 for
    // Ctrl and Shift together makes 24655. The entry is named after the caption in the list.
    EXPECT_EQ(ini().readString(QStringLiteral("Hotkey"), QStringLiteral("Open")), QStringLiteral("24655"));
    // The dialog took the activation while it was open. The window needs it back, or neither key
    // press would reach a shortcut and the first check would pass for the wrong reason.
    QApplication::setActiveWindow(window.get());
    settle();
    test::pressKey(window.get(), Qt::Key_O, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(opened.isEmpty());
    test::pressKey(window.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(SettingsDialogTest, CapturedKeyMovesFromTheActionThatHeldIt)
{
    start();
    ASSERT_TRUE(colorDialog([](TfPelocolorSettingFrm *d) {
        // Ctrl+S belongs to Save at this point. The capture takes it away from there at once, and
        // the note names the action that lost it, so the user learns of it before pressing OK.
        assignKey(d, QStringLiteral("Open"), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(d->lblHotkeyNote->text().contains(QStringLiteral("\"Save\"")))
            << d->lblHotkeyNote->text().toStdString();
        // Backspace empties a line.
        assignKey(d, QStringLiteral("Print"), Qt::Key_Backspace, Qt::NoModifier);
        EXPECT_EQ(d->HotKey1->HotKey(), 0);
    }));
    EXPECT_EQ(keySequenceToShortcut(action(u"Action1")->shortcut()), kShortcutCtrl + 'S');
    EXPECT_TRUE(action(u"actSave")->shortcut().isEmpty());
    EXPECT_TRUE(action(u"actPrint")->shortcut().isEmpty());
    const IniFile written = ini();
    // The fallback of -1 tells a missing entry from a written one. An emptied shortcut has to be
    // stored as 0.
    EXPECT_EQ(written.readInteger(QStringLiteral("Hotkey"), QStringLiteral("Save"), -1), 0);
    EXPECT_EQ(written.readInteger(QStringLiteral("Hotkey"), QStringLiteral("Print"), -1), 0);
    // No key is held twice.
    QList<int> keys;
    for (const QString &line : written.readSectionValues(QStringLiteral("Hotkey"))) {
        const int key = line.section(QLatin1Char('='), 1).toInt();
        // 0 means no key and may occur several times, as it does here for Save and Print. Other
        // values have to be unique.
        if (key != 0) {
            EXPECT_FALSE(keys.contains(key)) << line.toStdString();
            keys << key;
        }
    }
}

TEST_F(SettingsDialogTest, ContextMenusShowTheNewCopyShortcut)
{
    start();
    // Both windows are open before the shortcuts change, so the menus of existing windows have to
    // be updated. Reading the keys while a menu is built would not be enough.
    TfPelochildFrm *a = open("a.dat");
    TfPelochildFrm *b = open("b.dat");
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(colorDialog([](TfPelocolorSettingFrm *d) {
        assignKey(d, QStringLiteral("Copy"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        assignKey(d, QStringLiteral("Marker setting"), Qt::Key_F9, Qt::NoModifier);
    }));
    for (TfPelochildFrm *chart : {a, b}) {
        EXPECT_EQ(chart->mnuCopy->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        EXPECT_EQ(chart->mnuMarkersetting->shortcut(), QKeySequence(Qt::Key_F9));
    }
}

TEST_F(SettingsDialogTest, UnwritableConfigurationIsReportedAndTheOptionsStayInUse)
{
    start();
    // A folder where the file should be: it can be neither read nor replaced.
    ASSERT_TRUE(QFile::remove(config()));
    ASSERT_TRUE(QDir().mkdir(config()));
    ASSERT_TRUE(fullDialog([](TfPelosettingFrm *d) { d->cbTheme->setCurrentIndex(1); }));
    // One failed save gives one message, and it begins with the path, so the user can tell which
    // file was meant. The chosen theme stays in use for this run even though it could not be
    // stored.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().startsWith(config())) << errors.front().toStdString();
    TRenderOption &ro = window->renderOption();
    EXPECT_EQ(ro.current, &ro.theme[rostWhite]);
}

TEST_F(SettingsDialogTest, AllThreeCommandsOpenTheirDialog)
{
    start();
    const MainRibbon &r = window->ribbonControls();
    // The setting control sits on this ribbon page. On another page it would be hidden, and the
    // check below would stop the test.
    window->ribbon()->setTabIndex(3);
    settle();
    TrRibbonControl *ribbonSetting = r.rcColorSetting;
    ASSERT_TRUE(ribbonSetting->isVisible());
    const QPoint image = ribbonSetting->areas().image.center();
    EXPECT_TRUE(runDialog<TfPelocolorSettingFrm>([ribbonSetting, image] { click(ribbonSetting, image); },
                                                 [](auto *) {}, QDialogButtonBox::Cancel));
    EXPECT_TRUE(runDialog<TfPelocolorSettingFrm>([this] { action(u"actColor")->trigger(); }, [](auto *) {},
                                                 QDialogButtonBox::Cancel));

    // The side toolbar shows when the ribbon mode is off.
    window->commands()->mnuModeChangeClick();
    settle();
    auto *bar = window->findChild<TSideToolbar *>(QStringLiteral("stbMenu"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    bar->grab(); // lays the items out
    TSideToolbarItem *setting = nullptr;
    for (int i = 0; i < bar->Toolbar()->Count(); ++i) {
        if (bar->Toolbar()->Items(i)->Text() == QStringLiteral("Setting"))
            setting = bar->Toolbar()->Items(i);
    }
    ASSERT_NE(setting, nullptr);
    // An item that was not laid out has an empty rectangle. Its centre would not lie on the item,
    // and the click would miss it.
    ASSERT_FALSE(setting->Rect().isEmpty());
    const QPoint at = setting->Rect().center();
    EXPECT_TRUE(
        runDialog<TfPelosettingFrm>([bar, at] { click(bar, at); }, [](auto *) {}, QDialogButtonBox::Cancel));
}

// Both dialogs open at the client size they were designed for, scaled with the dialog's pixels-per-inch, and
// nothing on them is cut or covered.
TEST_F(SettingsDialogTest, DialogsOpenAtTheirDesignSizeWithEveryRowReadable)
{
    start();
    // The main window is larger than the screen; the dialogs stay on it (their frame is not known before they
    // show).
    const QRect room = window->screen()->availableGeometry();
    // Makes the window 300 pixels wider and 200 higher than the usable screen. The centre of such
    // a window is no longer the centre of the screen, so a dialog merely centred on it could stick
    // out.
    window->setGeometry(room.adjusted(0, 0, 300, 200));
    settle();
    ASSERT_TRUE(fullDialog(
        [room](TfPelosettingFrm *d) {
            EXPECT_EQ(d->size(), QSize(638, 418));
            EXPECT_TRUE(lumo::hasCloseButtonOnly(d));
            EXPECT_TRUE(room.contains(d->geometry()));
            expectEveryRowReadable(d);
        },
        QDialogButtonBox::Cancel));
    ASSERT_TRUE(colorDialog(
        [room](TfPelocolorSettingFrm *d) {
            EXPECT_EQ(d->size(), QSize(530, 331));
            EXPECT_TRUE(lumo::hasCloseButtonOnly(d));
            EXPECT_TRUE(room.contains(d->geometry()));
            // Controls of a hidden page count as not visible and would be skipped, so each page is
            // brought up and laid out before it is checked.
            for (int page : {0, 1}) {
                d->pages->setCurrentIndex(page);
                settle();
                expectEveryRowReadable(d);
            }
        },
        QDialogButtonBox::Cancel));

    // At 192 pixels per inch the design size doubles.
    TfPelosettingFrm full;
    // The forms are scaled here without being shown. 192 is twice the base of 96, so 638 x 418
    // becomes 1276 x 836, and 530 x 331 becomes 1060 x 662 below. The size is read after centring,
    // which must not change it.
    scaleFormToDPI(&full, 192);
    centerDialogOn(&full, window.get());
    EXPECT_EQ(full.size(), QSize(1276, 836));
    TfPelocolorSettingFrm colors;
    scaleFormToDPI(&colors, 192);
    centerDialogOn(&colors, window.get());
    EXPECT_EQ(colors.size(), QSize(1060, 662));
}
