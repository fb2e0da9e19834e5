// Loading of the vector tables of the concrete library (tests/data/*.tsv, written by tools/extract_vectors.py).
#pragma once

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kpbet_test {

// One input or expected value: a number or a text.
struct Waarde {
  double num = 0.0;
  std::string text;
  bool isText = false;
  bool exact = false;  // expected values only: compared exactly
  bool skip = false;   // expected values only: '-' (not compared)
};

struct Rij {
  std::string file;
  int line = 0;
  std::string function;
  int norm = 0;
  double tol = 0.001;
  std::string invoer;  // the inputs as written in the table
  std::vector<Waarde> in, out;
  std::string Naam() const { return file + ":" + std::to_string(line) + " " + function + " norm " + std::to_string(norm); }
};

inline std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  if (s.empty()) return parts;
  std::string cur;
  bool quoted = false;
  for (char c : s) {
    if (c == '"') quoted = !quoted;
    if (c == sep && !quoted) {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  return parts;
}

inline Waarde Lees(const std::string& t) {
  Waarde w;
  if (t == "-") {
    w.skip = true;
  } else if (!t.empty() && t[0] == '"') {
    w.isText = true;
    w.exact = true;
    w.text = t.substr(1, t.size() - 2);
  } else if (!t.empty() && t[0] == '#') {
    w.exact = true;
    w.num = std::stod(t.substr(1));
  } else {
    w.num = std::stod(t);
  }
  return w;
}

inline std::vector<Rij> LaadRijen(const std::string& name) {
  std::vector<Rij> rows;
  std::ifstream in(std::string(KP_TEST_DATA_DIR) + "/" + name);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    if (text.empty()) continue;
    const std::vector<std::string> cols = Split(text, '\t');
    Rij r;
    r.file = name;
    r.line = line;
    r.function = cols.at(0);
    r.norm = std::stoi(cols.at(1));
    r.tol = std::stod(cols.at(2));
    r.invoer = cols.size() > 3 ? cols[3] : "";
    for (const std::string& t : Split(r.invoer, ';')) r.in.push_back(Lees(t));
    for (const std::string& t : Split(cols.size() > 4 ? cols[4] : "", ';')) r.out.push_back(Lees(t));
    rows.push_back(std::move(r));
  }
  return rows;
}

// a and b equal within the relative tolerance of the larger magnitude (the tolerance as a floor near zero)
inline bool GelijkRel(double a, double b, double tol) {
  const double d = std::fabs(a - b);
  double s = std::fmax(std::fabs(a), std::fabs(b));
  if (d <= 1e-10) s = std::fmax(s, tol);
  return d <= std::fabs(tol * s);
}

}  // namespace kpbet_test
