// Shape options per product family, material and calculation type.
#include <gtest/gtest.h>

#include "kpzeblib_vormtype.h"

namespace {

TEST(VormTypeMogelijkheden, FirstMatchingRowOfTheFamilyColumn)
{
    const struct {
        int familie, vorm, materiaal, berType, status;
    } cases[] = {
        {2, 5, 2, 0x01, 2},    // concrete on a shape with recesses: possible with the concrete check
        {2, 5, 2, 0x02, 1},    // ... which the calculation type does not select
        {2, 0, 3, 0x10, 2},    // timber check selected
        {2, 0, 1, 0x02, 1},    // steel on the plain rectangle: possible, no check of its own
        {2, 7, 1, 0x02, 1},    // no steel row for shapes 1..25: the row of any material
        {22, 29, 2, 0x80, 2},  // the one family with concrete on shape 29
        {2, 29, 2, 0x01, 0},
        {6, 0, 2, 0x01, 1},    // family 6: concrete on the plain rectangle without its check
        {6, 3, 2, 0x01, 0},    // and not on shapes with recesses
        {6, 26, 3, 0x10, 1},
        {4, 26, 1, 0x02, 1},   // this program's family: steel on shape 26 possible
        {2, 30, 0, 0xff, 0},   // shape beyond 29
        {2, -1, 1, 0x02, 0},
        {8, 0, 2, 0x01, 0},    // a family without a column
        {2, 0, 4, 0xff, 1},    // another material: the row of any material
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.familie << " " << c.vorm << " " << c.materiaal << " " << c.berType);
        EXPECT_EQ(KPZEBLIB_BepaalVormTypeMogelijkheden(c.familie, static_cast<int16_t>(c.vorm), static_cast<int16_t>(c.materiaal),
                                                       c.berType),
                  c.status);
    }
}

}  // namespace
