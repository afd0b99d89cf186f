// DPI services: the awareness contract with its diagnostic strings, the form scaling arithmetic and its
// effect.
#include "platform/DpiServices.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Collects the diagnostic strings of the DPI category while it lives (the category is off otherwise).
class DpiLog {
public:
    DpiLog()
    {
        // The list is static and outlives a collector, so it is emptied here; otherwise lines from
        // an earlier case would spoil the count of one.
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("lumo.platform.dpi.debug=true"));
        // The handler in force until now is kept for the destructor to put back. Meanwhile
        // messages of other categories are dropped, not passed on.
        m_previous = qInstallMessageHandler(&DpiLog::handler);
    }
    ~DpiLog()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    QStringList lines() const { return s_lines; }

private:
    static void handler(QtMsgType, const QMessageLogContext &ctx, const QString &msg)
    {
        if (QByteArray(ctx.category) == "lumo.platform.dpi")
            s_lines << msg;
    }
    // Static because Qt takes a plain function pointer as handler, which carries no object; two
    // collectors alive at once would share this list.
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

TEST(DpiServices, DiagnosticCategoryIsOffByDefault)
{
    EXPECT_FALSE(lcDpi().isDebugEnabled());
}

TEST(DpiServices, AwarenessReportsEachOutcome)
{
    std::vector<int> calls; // (empty Qt lists compare through a null memcmp)
    // Builds a platform whose stages can fail one by one. Without hasFunction the member stays
    // unset; otherwise it records each kind it receives, which tells a kind refused beforehand
    // from a call that failed.
    auto fake = [&](bool loaded, bool hasFunction, bool result) {
        lumo::DpiPlatform p;
        p.libraryLoaded = loaded;
        if (hasFunction)
            p.setProcessDpiAwareness = [&calls, result](int kind) {
                calls.push_back(kind);
                return result;
            };
        return p;
    };
    struct Case {
        bool loaded, hasFunction, result;
        int kind;
        const char *line;
        bool called;
    };
    // The first row has the function but not the library, so the library check must come first.
    // The last two rows log the same line and differ only in whether the function ran.
    const Case cases[] = {
        {false, true, true, 1, "SHCore dll load fail", false},
        {true, false, true, 1, "SetProcessDpiAwareness not assigned", false},
        {true, true, true, 1, "SetProcessDpiAwareness success", true},
        {true, true, false, 2, "SetProcessDpiAwareness fail", true},
        {true, true, true, 3, "SetProcessDpiAwareness fail", false}, // above 2 is never passed on
    };
    for (const Case &c : cases) {
        calls.clear();
        DpiLog log;
        setDpiAwareness(c.kind, fake(c.loaded, c.hasFunction, c.result));
        ASSERT_EQ(log.lines().size(), 1) << c.line;
        EXPECT_EQ(log.lines().first(), c.line);
        EXPECT_EQ(calls, c.called ? std::vector<int>{c.kind} : std::vector<int>{});
    }
}

TEST(DpiServices, WindowDpiIs96WithoutThePlatformFunction)
{
    QWidget w;
    EXPECT_EQ(windowDpi(&w, lumo::DpiPlatform{}), 96);
    lumo::DpiPlatform p;
    p.dpiForWindow = [](const QWidget *) { return 120; };
    EXPECT_EQ(windowDpi(&w, p), 120);
    EXPECT_EQ(windowDpi(&w), 96); // the offscreen screen is at 96
}

TEST(DpiServices, ScaleArithmetic)
{
    struct MulDiv {
        int v, n, d, r;
    };
    // Halves round away from zero: 9*144/96 is 13.5 and gives 14, -13.5 gives -14, while 5*96/144
    // is 3.33 and gives 3.
    const MulDiv mulDivs[] = {{9, 144, 96, 14},  {-9, 144, 96, -14}, {3, 1, 2, 2}, {5, 96, 144, 3},
                              {48, 120, 96, 60}, {16, 144, 96, 24},  {7, 0, 96, 0}};
    for (const MulDiv &m : mulDivs)
        EXPECT_EQ(lumo::mulDivRound(m.v, m.n, m.d), m.r) << m.v << "*" << m.n << "/" << m.d;

    // The first argument is the wanted density, with 0 standing for the third; the result is empty
    // when that density equals the second argument.
    EXPECT_EQ(lumo::formScaleTarget(96, 96, 120), std::nullopt);
    EXPECT_EQ(lumo::formScaleTarget(144, 96, 120), 144);
    EXPECT_EQ(lumo::formScaleTarget(0, 144, 96), 96);
    EXPECT_EQ(lumo::formScaleTarget(0, 96, 96), std::nullopt);
    EXPECT_EQ(lumo::formScaleTarget(65536 + 120, 96, 96), 120); // taken as a 16-bit number

    const lumo::MenuFontRecord menu = lumo::scaledMenuFont({9, 96}, 144, 96);
    EXPECT_EQ(menu.size, 14);
    EXPECT_EQ(menu.pixelsPerInch, 144);
    EXPECT_EQ(lumo::scaledMenuFont({9, 144}, 144, 96).size, 9); // already recorded at that density
}

TEST(DpiServices, MainWindowScalesTheMenuFont)
{
    // The menu font belongs to the whole application, so it is put back at the end; later tests in
    // this process would otherwise see the changed size.
    const QFont saved = QApplication::font("QMenu");
    QFont menuFont = saved;
    menuFont.setPointSize(9);
    QApplication::setFont(menuFont, "QMenu");

    QMainWindow main;
    scaleFormToDPI(&main, 144);
    EXPECT_EQ(QApplication::font("QMenu").pointSize(), 14);

    QWidget dialog; // other forms leave the menu font alone
    scaleFormToDPI(&dialog, 120);
    EXPECT_EQ(QApplication::font("QMenu").pointSize(), 14);

    // Even from the rounded 14 the way back ends at 9, since 14*96/144 is 9.33.
    scaleFormToDPI(&main, 96);
    EXPECT_EQ(QApplication::font("QMenu").pointSize(), 9);
    QApplication::setFont(saved, "QMenu");
}
