// Outlines from a rectangle and from library profile points, top alignment, surfaces and text-to-number.
#include "kputl_contour2.h"

#include "kputl_contour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>
#include <string>

namespace {
constexpr double kVerschil = 1e-10;  // two vertices closer than this in x and y are the same

bool Verschillend(const ContourPunt& a, const ContourPunt& b) {
  return std::fabs(a.x - b.x) >= kVerschil || std::fabs(a.y - b.y) >= kVerschil;
}
}  // namespace

int32_t RechthoekContour(double x1, double x2, double y, double h, ContourPunt** out, int32_t* count) {
  *out = nullptr;
  *count = 0;
  ContourPunt* c = AllocContour(5);
  if (c == nullptr) return 0;
  int32_t n = 0;
  AddContourPoint(c, &n, x1, y, 0);
  AddContourPoint(c, &n, x2, y, 0);
  AddContourPoint(c, &n, x2, y + h, 0);
  AddContourPoint(c, &n, x1, y + h, 0);
  AddContourPoint(c, &n, x1, y, 0);
  ContourOrientatie(c, n, 1);
  *out = c;
  *count = n;
  return 1;
}

int32_t ContourUitSegmenten(const VProfielVorm* vorm, ContourPunt** out, int32_t* count, int32_t referentie,
                            double hoogte) {
  *out = nullptr;
  *count = 0;
  if (vorm == nullptr || vorm->punten == nullptr || vorm->aantal < 3) return 0;
  const int32_t np = vorm->aantal;
  // Room for every point, a closing vertex per sub-outline and the return to the start.
  const int32_t ruimte = np + (vorm->aantalDelen > 0 ? vorm->aantalDelen : 0) + 1;
  // A sub-outline without its own start mark still closes: count those too.
  int32_t starts = 0;
  for (int32_t i = 1; i < np; ++i) starts += vorm->punten[i].soort > 0 ? 1 : 0;
  ContourPunt* c = AllocContour(std::max(ruimte, np + starts + 2));
  if (c == nullptr) return 0;
  int32_t n = 0;
  int32_t modus = 1;     // clockwise for an outer part, anticlockwise for a hole
  int32_t penOp = 0;     // flag of the next vertex: 1 on the first vertex of a further sub-outline
  int32_t begin = 0;     // index of the first vertex of the current sub-outline
  for (int32_t i = 0; i < np; ++i) {
    const VProfielPunt& p = vorm->punten[i];
    if (p.soort == 1) modus = 1;
    else if (p.soort == 2) modus = 0;
    if (i > 0 && p.soort > 0) begin = n;
    AddContourPoint(c, &n, p.x, p.y, penOp);
    const bool einde = i == np - 1 || vorm->punten[i + 1].soort > 0;
    if (einde) {
      if (Verschillend(c[n - 1], c[begin])) AddContourPoint(c, &n, c[begin].x, c[begin].y, 0);
      ContourOrientatie(c + begin, n - begin, modus);
      penOp = 1;
    } else {
      penOp = 0;
    }
  }
  if (Verschillend(c[n - 1], c[0])) AddContourPoint(c, &n, c[0].x, c[0].y, 1);
  ContourOrientatie(c, n, 1);
  ContourZetBovenkant(c, n, referentie, hoogte);
  *out = c;
  *count = n;
  return 1;
}

void ContourZetBovenkant(ContourPunt* contour, int32_t n, int32_t referentie, double hoogte) {
  if (contour == nullptr || n <= 0) return;
  // The height is taken in single precision, as the stored section gives it, and scaled to mm.
  const float hmm = static_cast<float>(hoogte) * 1000.0f;
  double t = 0;
  if (referentie == 1) t = hmm;
  else if (referentie == 2) t = hmm / 2.0f;
  double m = -1e35;
  for (int32_t i = 0; i < n; ++i) m = std::max(m, contour[i].y);
  for (int32_t i = 0; i < n; ++i) contour[i].y -= m - t;
}

void OppervRecord_Init(OppervRecord* s, int32_t aantal, ContourPunt* punten, int32_t aftrekken, double factor1,
                       double factor2, int32_t tag) {
  if (s == nullptr) return;
  s->aantal = aantal;
  s->punten = punten;
  s->aftrekken = aftrekken;
  s->factor1 = factor1;
  s->factor2 = factor2;
  s->tag = tag;
  s->opp = s->Ixx = s->Iyy = 0;
}

OppervRecord* AllocOppervlakken(int32_t n) {
  if (n <= 0) return nullptr;
  OppervRecord* s = new (std::nothrow) OppervRecord[static_cast<std::size_t>(n)];
  if (s == nullptr) return nullptr;
  for (int32_t i = 0; i < n; ++i) OppervRecord_Init(&s[i], 0, nullptr, 0, 0, 0, 0);
  return s;
}

void FreeOppervlakken(OppervRecord* s, int32_t n) {
  if (s == nullptr) return;
  for (int32_t i = 0; i < n; ++i) {
    FreeContour(s[i].punten);
    s[i].punten = nullptr;
  }
  delete[] s;
}

int32_t TekstNaarGetal(const char* tekst, double* waarde, int32_t komma) {
  *waarde = 0;
  if (tekst == nullptr) return 0;
  std::string s = tekst;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  if (komma != 0) {
    const std::size_t k = s.find(',');
    if (k != std::string::npos) s[k] = '.';
  }
  // Leading white space and a plus sign are part of a number, as in the C library's reading.
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\v' ||
                          s[i] == '\f'))
    ++i;
  if (i < s.size() && s[i] == '+' && !(i + 1 < s.size() && s[i + 1] == '-')) ++i;
  double v = 0;
  const char* begin = s.data() + i;
  const char* end = s.data() + s.size();
  const auto r = std::from_chars(begin, end, v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Out of range: the C library gives the signed huge value or a denormal; report it as not a number.
    return 0;
  }
  if (r.ec != std::errc()) return 0;
  *waarde = v;
  return r.ptr == end ? 1 : 0;
}
