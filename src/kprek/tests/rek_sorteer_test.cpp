// The kernel's index sort: one-based positions by ascending value, equal values in their order.
#include <gtest/gtest.h>

#include <vector>

#include "rek_sorteer.h"

TEST(RekSorteer, PositionsByAscendingValue)
{
    const struct {
        std::vector<double> values;
        std::vector<int> order;
    } cases[] = {{{6, 4, 2, 1, 3, 5}, {4, 3, 5, 2, 6, 1}}, {{2, 1, 2, 1}, {2, 4, 1, 3}}, {{7}, {1}}};
    for (const auto& c : cases) {
        std::vector<int> index(c.values.size(), 0);
        kprek::RekSorteerIndex(c.values.data(), index.data(), static_cast<int>(c.values.size()));
        EXPECT_EQ(index, c.order);
    }
    int untouched = 9;
    kprek::RekSorteerIndex(nullptr, &untouched, 1);
    kprek::RekSorteerIndex(cases[0].values.data(), &untouched, 0);
    EXPECT_EQ(untouched, 9);
}
