// The connection code text of a bar end: released degrees of freedom, spring stiffnesses in both
// number forms and the rigid end.
#include <gtest/gtest.h>

#include <string>

#include "kpzeblib_ndmv.h"

TEST(KpzeblibNdmv, LettersSpringsAndRigidEnds)
{
    const struct {
        double n, d, veer;
        int size, mode;
        const char* text;
    } cases[] = {{1e15, 1e15, 0, 10, 1, "ND-      "},
                 {1e15, 1e15, 999999, 10, 1, "NDV999999"},
                 {1e15, 1e15, 1234500, 10, 1, "NDV123e04"},
                 {1e15, 1e15, 12343210, 15, 1, "NDV1234e04    "},
                 {1e15, 1e15, 1e15, 10, 1, "NDM      "},
                 {0, 0.5, 1e15, 10, 1, "--M      "},
                 {1e15, 1e15, 5, 11, 2, "NDV  ....."}};
    for (const auto& c : cases) {
        const double k[6] = {c.n, 1e15, c.d, 1e15, c.veer, 1e15};
        char text[16] = "xxxxxxxxxxxxxxx";
        FormatNDMVCode(k, text, c.size, c.mode);
        EXPECT_EQ(std::string(text), c.text) << c.veer;
    }
}
