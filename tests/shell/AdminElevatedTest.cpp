/*
 * Checks the decision whether the program goes on as it is or is started again elevated, against a
 * fake system that holds the answers and records the requests. Each test sets the flags and stored
 * values first, calls the gate and then reads back what was written and launched. Setting the
 * run-as-administrator mark and quoting the arguments for the new start are checked by themselves
 * as well. The last test uses the real system object of the platform the tests run on.
 */
#include "shell/AdminElevated.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

using namespace lumo;

namespace {

// A system whose answers the test sets, and which records what the gate asked of it.
class FakeSystem : public ElevationSystem {
public:
    bool elevated = false;
    bool admin = false;
    bool layers = true;
    // Both views start readable but blank. A nullopt stands for a value that cannot be read, and
    // nothing is written then.
    std::map<RegistryView, std::optional<QString>> values{{RegistryView::View64, QString()},
                                                          {RegistryView::View32, QString()}};
    QStringList written;
    QList<std::pair<QString, QString>> launches;

    bool isElevated() override { return elevated; }
    bool isAdminMember() override { return admin; }
    bool hasCompatibilityLayers() override { return layers; }
    // The program path is ignored, as the fake keeps one value for each view.
    std::optional<QString> readLayers(RegistryView view, const QString &) override { return values[view]; }
    bool writeLayers(RegistryView view, const QString &, const QString &value) override
    {
        // Stored as well as recorded, so a later read sees the mark, while the list shows how many
        // writes there were.
        values[view] = value;
        written << value;
        return true;
    }
    bool runElevated(const QString &file, const QString &parameters) override
    {
        // Nothing is started; the answer says that the launch worked.
        launches.append({file, parameters});
        return true;
    }
    QString programPath() override { return QStringLiteral("C:\\Lumo\\lumo-viewer.exe"); }
};

TEST(ElevationGate, DecidesWhoGoesOn)
{
    const struct {
        const char *who;
        bool layers, admin, elevated, goesOn, relaunched;
    } cases[] = {
        {"standard user", true, false, false, true, false},
        {"administrator, not elevated", true, true, false, false, true},
        {"administrator, elevated", true, true, true, true, false},
        {"older system, administrator not elevated", false, true, false, true, false},
    };
    for (const auto &c : cases) {
        // A new system for each case, so that no write or launch carries over.
        FakeSystem system;
        system.layers = c.layers;
        system.admin = c.admin;
        system.elevated = c.elevated;
        const QStringList arguments = {QStringLiteral("one"), QStringLiteral("two three")};
        EXPECT_EQ(elevateOrContinue(system, true, arguments), c.goesOn) << c.who;
        // Stops the test on a wrong count, because the lines below read the first launch.
        ASSERT_EQ(system.launches.size(), c.relaunched ? 1 : 0) << c.who;
        if (c.relaunched) {
            EXPECT_EQ(system.launches[0].first, system.programPath());
            EXPECT_EQ(system.launches[0].second, QStringLiteral("\"one\" \"two three\""));
            // Five characters for the quoted "one", one space and eleven for the quoted "two
            // three" make 17.
            EXPECT_EQ(system.launches[0].second.size(), 17);
        }
        // Where the system has compatibility layers, every start marks both views.
        EXPECT_EQ(system.written.size(), c.layers ? 2 : 0) << c.who;
    }
}

// An administrator without elevation may not go on, even where no new start is allowed.
TEST(ElevationGate, WithoutRelaunchAnAdministratorIsOnlyTold)
{
    FakeSystem system;
    system.admin = true;
    EXPECT_FALSE(elevateOrContinue(system, false, {}));
    EXPECT_TRUE(system.launches.isEmpty());
}

TEST(ElevationGate, MarksTheLayersValueOnce)
{
    FakeSystem system;
    system.values[RegistryView::View64] = QStringLiteral("~ HIGHDPIAWARE RUNASADMIN");
    system.values[RegistryView::View32] = QStringLiteral("~ HIGHDPIAWARE");
    EXPECT_TRUE(markRunAsAdminBothViews(system));
    // One write for two views: the 64-bit value already holds the word and is left alone, the
    // other keeps its text and gets the word after a space.
    EXPECT_EQ(system.written, QStringList{QStringLiteral("~ HIGHDPIAWARE RUNASADMIN")});

    FakeSystem missing;
    // False although the mark is written: the view had no text before.
    EXPECT_FALSE(markRunAsAdmin(missing, RegistryView::View64));
    EXPECT_EQ(missing.values[RegistryView::View64], QStringLiteral("RUNASADMIN"));

    FakeSystem noKey;
    noKey.values[RegistryView::View64] = std::nullopt;
    EXPECT_FALSE(markRunAsAdmin(noKey, RegistryView::View64));
    EXPECT_TRUE(noKey.written.isEmpty());
}

// A quote inside an argument gets a backslash. Backslashes are doubled only in front of a quote,
// so the one before dir stays single while the last, next to the closing quote, becomes two. A
// blank argument still gets its pair of quotes.
TEST(ElevationGate, QuotesArgumentsSoTheyArriveUnchanged)
{
    const struct {
        QStringList arguments;
        const char *line;
    } cases[] = {
        {{}, ""},
        {{"a"}, R"("a")"},
        {{"say \"hi\""}, R"("say \"hi\"")"},
        {{"C:\\dir\\"}, R"("C:\dir\\")"},
        {{"a\\\"b"}, R"("a\\\"b")"},
        {{"x", ""}, R"("x" "")"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(quoteArguments(c.arguments), QString::fromLatin1(c.line)) << c.line;
}

TEST(ElevationGate, ThisPlatformAlwaysGoesOnAndNeverRelaunches)
{
    auto system = createElevationSystem();
    EXPECT_FALSE(system->isElevated());
    EXPECT_FALSE(system->isAdminMember());
    // Tests whether there is a value at all, not what it says.
    EXPECT_FALSE(system->readLayers(RegistryView::View64, system->programPath()));
    EXPECT_TRUE(elevateOrContinue(*system, true, {QStringLiteral("a.dat")}));
}

} // namespace
