/*
 * Checks that a bar-separated list of descriptions and patterns becomes Qt name filters in the
 * same order, with semicolons between patterns turned into spaces and a last description that has
 * no pattern left out.
 */
#include "platform/FileFilter.h"

#include <gtest/gtest.h>

using namespace lumo;

TEST(FileFilter, DescriptionsAndPatternListsBecomeQtNameFilters)
{
    const struct {
        const char *filter;
        QStringList expected;
    } cases[] = {
        {"Data Files|*.dat", {"Data Files (*.dat)"}},
        {"PNG Files|*.png|JPG Files|*.jpg|All Files|*.jpg;*.png",
         {"PNG Files (*.png)", "JPG Files (*.jpg)", "All Files (*.jpg *.png)"}},
        {"dat file|*.dat|All Files|*.*", {"dat file (*.dat)", "All Files (*.*)"}},
        {"Broken|*.x|Dangling", {"Broken (*.x)"}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qtNameFilters(QString::fromLatin1(c.filter)), c.expected) << c.filter;
}
