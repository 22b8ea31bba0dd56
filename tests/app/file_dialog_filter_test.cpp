/*
 * Checks how Windows filter pairs, "name|patterns", joined by bars, become Qt name filters,
 * including several patterns and an empty filter.
 */
#include "platform/file_dialog.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialogFilter, WindowsPairsBecomeQtFilters)
{
    EXPECT_EQ(QtNameFilters(u"Color Led File(*.Bin)|*.Bin||"), u"Color Led File(*.Bin)");
    EXPECT_EQ(QtNameFilters(u"Pictures|*.bmp;*.jpg|All files(*.*)|*.*||"), u"Pictures(*.bmp *.jpg);;All files(*.*)");
    EXPECT_EQ(QtNameFilters(u""), u"");
}

} // namespace
