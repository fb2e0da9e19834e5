// One row of a steel-library vector table and its reader, shared by the vector tests of the steel library
// and of the connections part. A row: function, norm, tolerance, then "name=value" inputs, "|", and the
// expected "name=value" outputs ('#' before a name: compared exactly).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kpstl.h"

namespace kpstl_test {

struct Row {
  int line = 0;
  std::string function;
  int norm = 0;
  double tolerance = 0.001;
  std::map<std::string, std::string> in;
  std::vector<std::pair<std::string, std::string>> out;
  std::set<std::string> exact;
};

inline std::vector<Row> LoadRows(const std::string& path) {
  std::vector<Row> rows;
  std::ifstream file(path);
  std::string text;
  int line = 0;
  while (std::getline(file, text)) {
    ++line;
    if (text.empty()) continue;
    Row r;
    r.line = line;
    std::istringstream s(text);
    std::string tok;
    s >> r.function >> r.norm >> r.tolerance >> tok;
    while (s >> tok && tok != "|") {
      const auto eq = tok.find('=');
      r.in[tok.substr(0, eq)] = tok.substr(eq + 1);
    }
    while (s >> tok) {
      const bool exact = tok[0] == '#';
      if (exact) tok = tok.substr(1);
      const auto eq = tok.find('=');
      r.out.emplace_back(tok.substr(0, eq), tok.substr(eq + 1));
      if (exact) r.exact.insert(tok.substr(0, eq));
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

using Out = std::map<std::string, double>;

inline double D(const Row& r, const char* k) { return std::stod(r.in.at(k)); }
inline float F(const Row& r, const char* k) { return static_cast<float>(std::stod(r.in.at(k))); }
inline int I(const Row& r, const char* k) { return static_cast<int>(std::lround(std::stod(r.in.at(k)))); }

// The float comparison of the checked calls: both values narrowed to single precision, relative to the larger.
inline bool EqualRel(double a, double b, double tol) {
  const float fa = static_cast<float>(a), fb = static_cast<float>(b);
  const double d = std::fabs(static_cast<double>(fa) - fb);
  double s = std::fmax(std::fabs(static_cast<double>(fa)), std::fabs(static_cast<double>(fb)));
  if (d <= 1e-10) s = std::fmax(s, tol);
  return d <= std::fabs(tol * s);
}

// Runs under one steel norm with the unit-testing flag set; puts both back when it ends.
class NormScope {
 public:
  explicit NormScope(int norm) : saved_(KPLIB_GetNormStaal()), savedUt_(KPSTL_GetNormRecord()->isUnitTesting) {
    Init_Staal_Dlls(nullptr, norm, KPSTL_GetNormRecord());
    KPSTL_GetNormRecord()->isUnitTesting = 1;
  }
  ~NormScope() {
    Init_Staal_Dlls(nullptr, saved_, KPSTL_GetNormRecord());
    KPSTL_GetNormRecord()->isUnitTesting = savedUt_;
  }
  NormScope(const NormScope&) = delete;
  NormScope& operator=(const NormScope&) = delete;

 private:
  int saved_, savedUt_;
};

using VectorFn = std::function<Out(const Row&)>;

// The steel rows of the program's deviation table (when the test knows its file): the function and the
// numeric inputs that name the case, and the reason the table gives.
struct ListedDeviation {
  std::string function;
  std::map<std::string, double> in;
  std::string reason;
};
inline const std::vector<ListedDeviation>& ListedDeviations() {
  static const std::vector<ListedDeviation> list = [] {
    std::vector<ListedDeviation> rows;
#ifdef KPLMT_DEVIATIONS_FILE
    std::ifstream in(KPLMT_DEVIATIONS_FILE);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> c;
      std::stringstream ss(line);
      for (std::string cel; std::getline(ss, cel, '\t');) c.push_back(cel);
      if (c.size() != 5 || c[0] != "KPSTL") continue;
      ListedDeviation d{c[1], {}, c[4]};
      std::istringstream toks(c[3]);
      for (std::string tok; toks >> tok;) {
        const auto eq = tok.find('=');
        if (eq != std::string::npos) d.in[tok.substr(0, eq)] = std::stod(tok.substr(eq + 1));
      }
      rows.push_back(std::move(d));
    }
#endif
    return rows;
  }();
  return list;
}
inline bool IsListed(const Row& r) {
  for (const ListedDeviation& d : ListedDeviations()) {
    if (d.function != r.function || d.in.empty()) continue;
    bool same = true;
    for (const auto& [k, v] : d.in) same = same && r.in.count(k) && std::stod(r.in.at(k)) == v;
    if (same) return true;
  }
  return false;
}

// Runs every row through its function under the row's steel norm and compares the outputs (exactly where marked
// '#', else relatively with the row's tolerance); rows of functions not in the map are counted and named as not
// built, never passed; a row of the deviation table is counted apart and must still differ (else it is stale).
// Prints a summary per norm under the label.
inline void RunVectors(const std::vector<Row>& rows, const std::map<std::string, VectorFn>& fns, const char* label) {
  std::map<int, std::pair<int, int>> tally;  // norm -> passed, total
  std::map<std::string, int> notBuilt, deviating;
  for (const Row& r : rows) {
    const auto it = fns.find(r.function);
    if (it == fns.end()) {
      ++notBuilt[r.function];
      continue;
    }
    NormScope scope(r.norm);
    const Out got = it->second(r);
    const bool listed = IsListed(r);
    bool ok = true;
    for (const auto& [name, text] : r.out) {
      const double want = std::stod(text);
      const auto g = got.find(name);
      ASSERT_NE(g, got.end()) << r.function << " gives no " << name << " (line " << r.line << ")";
      const bool same = r.exact.count(name) ? std::lround(g->second) == std::lround(want)
                                            : EqualRel(g->second, want, r.tolerance);
      EXPECT_TRUE(same || listed) << r.function << " norm " << r.norm << " line " << r.line << ": " << name << " = "
                                  << g->second << ", expected " << want;
      ok = ok && same;
    }
    if (listed) {
      EXPECT_FALSE(ok) << r.function << " line " << r.line << " is in the deviation table but passes: stale";
      ++deviating[r.function];
      continue;
    }
    auto& t = tally[r.norm];
    t.first += ok;
    ++t.second;
  }
  for (const auto& [norm, t] : tally) std::printf("%s, steel norm %d: %d of %d vectors pass\n", label, norm, t.first, t.second);
  for (const auto& [fn, n] : notBuilt) std::printf("not built: %s (%d rows)\n", fn.c_str(), n);
  for (const auto& [fn, n] : deviating) std::printf("listed deviation: %s (%d rows)\n", fn.c_str(), n);
}

}  // namespace kpstl_test
