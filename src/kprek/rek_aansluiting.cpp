// Bar-end connection codes ("NDM", "N-M", "NDV:1000", ...) turned into the six stiffness values of a bar end.
#include "rek_aansluiting.h"

#include <charconv>
#include <cmath>
#include <string>

namespace kprek {

namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// First three characters upper case and mapped onto N, D, M/V; shorter codes padded with blanks.
std::string normaliseer(std::string_view code) {
  std::string s(code);
  while (s.size() < 3) s.push_back(' ');
  for (int i = 0; i < 3; ++i) s[i] = upper(s[i]);
  if (s[0] == 'L' || s[0] == 'A') s[0] = 'N';
  if (s[1] == 'Q' || s[1] == 'S') s[1] = 'D';
  if (s[2] == 'F' || s[2] == 'S') s[2] = 'V';
  return s;
}

bool contains(const std::string& s, char a, char b) {
  return s.find(a) != std::string::npos || s.find(b) != std::string::npos;
}

// Reads a number as "%lf" would: leading blanks skipped, a sign, decimal commas taken as points.
bool leesGetal(std::string_view t, double& out) {
  std::string s(t);
  for (char& c : s)
    if (c == ',') c = '.';
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  if (i < s.size() && s[i] == '+') ++i;
  double v = 0;
  auto r = std::from_chars(s.data() + i, s.data() + s.size(), v);
  if (r.ec != std::errc()) return false;
  out = v;
  return true;
}

}  // namespace

bool ParseAansluitCode(std::string_view invoer, std::array<double, 6>& w, int familie) {
  const bool famW = familie == REK_FAMILIE_W;
  std::string code;
  if (famW) {
    code = std::string(invoer.substr(0, 12));
    if (code.find_first_not_of(' ') == std::string::npos) code = "WDM";
  } else {
    code = normaliseer(invoer);
  }

  bool geldig = true;
  auto test = [&](size_t pos, std::string_view toegestaan) {
    if (pos < code.size() && toegestaan.find(code[pos]) == std::string_view::npos) geldig = false;
  };
  test(0, famW ? std::string_view("Ww- ") : std::string_view("Nn- "));
  test(1, "Dd- ");
  test(2, "Mm- Vv");

  const bool eerste = famW ? contains(code, 'W', 'w') : contains(code, 'N', 'n');
  w[0] = eerste ? 1e15 : (famW ? 1.0 : 0.0);
  w[2] = contains(code, 'D', 'd') ? 1e15 : 0.0;
  w[4] = contains(code, 'M', 'm') ? 1e15 : 0.0;
  w[1] = w[3] = w[5] = 1e15;

  size_t v = code.find_first_of("Vv");
  if (v != std::string::npos) {
    size_t dp = code.find(':', v);
    size_t start = dp != std::string::npos ? dp + 1 : v + 1;
    double veer = 0;
    if (!leesGetal(std::string_view(code).substr(start), veer)) {
      geldig = false;
    } else if (!std::isfinite(veer) || veer < 0) {
      // from_chars reads "nan" and "inf": a spring must be a finite number of 0 or more in every family.
      w[4] = 0;
      geldig = false;
    } else {
      w[4] = veer;
      if (!famW && veer < 1e-10) geldig = false;
    }
  }
  return geldig;
}

bool ParseAansluitCodeOpgeslagen(std::string_view code, std::array<double, 6>& w) {
  const std::size_t eerste = code.substr(0, 12).find_first_not_of(' ');
  const char c = eerste == std::string_view::npos ? 'W' : code[eerste];
  return ParseAansluitCode(code, w, (c == 'W' || c == 'w') ? REK_FAMILIE_W : 0);
}

}  // namespace kprek
