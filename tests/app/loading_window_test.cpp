#include "shell/loading_window.h"

#include <gtest/gtest.h>

namespace qel::GUI {
namespace {

TEST(ProgressFillWidth, GrowsWithTheStepsAndNeverOverflows) {
    struct Case {
        int width, done, steps, filled;
    };
    const Case cases[] = {
        {228, 0, 4, 0},   {228, 1, 4, 57},
        {228, 3, 4, 171}, {228, 4, 4, 228},
        {228, 1, 3, 76},  {228, 2, 3, 152},  // the product first, then the division
        {228, 5, 4, 228},                    // one step too many stays inside the bar
        {228, 1, 0, 0},   {228, 0, 0, 0},    // a bar of no steps is drawn empty
        {228, 1, -2, 0},  {100, 2'000'000'000, 2'100'000'000, 95},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressFillWidth(c.width, c.done, c.steps), c.filled) << c.done << "/" << c.steps;
    }
}

}  // namespace
}  // namespace qel::GUI
