// Tests of the bar-end connection codes.
#include <gtest/gtest.h>

#include "rek_aansluiting.h"

using namespace kprek;

namespace {
constexpr double R = 1e15;
struct CodeGeval {
  const char* code;
  int familie;
  bool geldig;
  double eerste, dwars, moment;
};
std::ostream& operator<<(std::ostream& o, const CodeGeval& g) { return o << "'" << g.code << "' fam " << g.familie; }
}  // namespace

class RekAansluitCode : public ::testing::TestWithParam<CodeGeval> {};

TEST_P(RekAansluitCode, ValidityAndValues) {
  const CodeGeval g = GetParam();
  std::array<double, 6> w{-1, -1, -1, -1, -1, -1};
  EXPECT_EQ(ParseAansluitCode(g.code, w, g.familie), g.geldig);
  EXPECT_EQ(w[0], g.eerste);
  EXPECT_EQ(w[2], g.dwars);
  EXPECT_EQ(w[4], g.moment);
  EXPECT_EQ(w[1], R);
  EXPECT_EQ(w[3], R);
  EXPECT_EQ(w[5], R);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RekAansluitCode,
    ::testing::Values(CodeGeval{"NDM", 0, true, R, R, R}, CodeGeval{"N-M", 0, true, R, 0, R},
                      CodeGeval{"ndv:2,5", 0, true, R, R, 2.5}, CodeGeval{"NDV:1000", 0, true, R, R, 1000},
                      CodeGeval{"NDV:0", 0, false, R, R, 0}, CodeGeval{"XDM", 0, false, 0, R, R},
                      CodeGeval{"LQF:100", 0, true, R, R, 100}, CodeGeval{"ND", 0, true, R, R, 0},
                      CodeGeval{"NDV:x", 0, false, R, R, 0}, CodeGeval{"NDV100", 0, true, R, R, 100},
                      CodeGeval{"", REK_FAMILIE_W, true, R, R, R}, CodeGeval{"   ", REK_FAMILIE_W, true, R, R, R},
                      CodeGeval{"-DM", REK_FAMILIE_W, true, 1, R, R}, CodeGeval{"WDV:0", REK_FAMILIE_W, true, R, R, 0},
                      CodeGeval{"NDM", REK_FAMILIE_W, false, 1, R, R}, CodeGeval{"W-V:3", REK_FAMILIE_W, true, R, 0, 3},
                      // Non-finite and negative springs are refused in every family.
                      CodeGeval{"NDV:nan", 0, false, R, R, 0}, CodeGeval{"NDVinf", 0, false, R, R, 0},
                      CodeGeval{"NDV:-5", 0, false, R, R, 0}, CodeGeval{"WDV:-5", REK_FAMILIE_W, false, R, R, 0},
                      CodeGeval{"WDV:inf", REK_FAMILIE_W, false, R, R, 0},
                      CodeGeval{"WDVnan", REK_FAMILIE_W, false, R, R, 0}));

// Stored codes of either family: the first letter chooses; the W family's "WDM" (and a blank code) connects
// every degree of freedom, as "NDM" does in the other.
TEST(RekAansluitCodeOpgeslagen, FirstLetterChoosesTheFamily) {
  struct Geval { const char* code; bool geldig; double eerste, dwars, moment; };
  const Geval gevallen[] = {
      {"WDM", true, 1e15, 1e15, 1e15},  {"NDM", true, 1e15, 1e15, 1e15}, {"   ", true, 1e15, 1e15, 1e15},
      {"wd-", true, 1e15, 1e15, 0},     {"W-M", true, 1e15, 0, 1e15},    {"LQF:100", true, 1e15, 1e15, 100},
      {"WDV:250", true, 1e15, 1e15, 250}, {"-DM", true, 0, 1e15, 1e15},  {"XDM", false, 0, 1e15, 1e15},
  };
  for (const Geval& g : gevallen) {
    std::array<double, 6> w{};
    EXPECT_EQ(kprek::ParseAansluitCodeOpgeslagen(g.code, w), g.geldig) << g.code;
    EXPECT_EQ(w[0], g.eerste) << g.code;
    EXPECT_EQ(w[2], g.dwars) << g.code;
    EXPECT_EQ(w[4], g.moment) << g.code;
  }
}
