// Detailing queries of the beam design and the concrete dialogs (8.2, section 9).
#include "kpbet_detaillering.h"

#include <algorithm>
#include <cmath>

#include "kpbet_en2_8.h"
#include "kpbet_materialen.h"
#include "kpbet_en2_9.h"
#include "kpbet_intern.h"

using namespace kpbet;
using namespace kpbet::intern;

namespace {
bool EC() { return KPBET_EC_NORM() != 0; }
bool BekendType(int t) { return t >= EN2_BALK && t <= EN2_WAND; }
void Zet(double* p, double v) {
  if (p) *p = v;
}
void Zet(int* p, int v) {
  if (p) *p = v;
}
}  // namespace

int KPBET_bepaal_min_tussenruimte(int type, double phi, double dg, double* s_min) {
  if (!BekendType(type) || !NonNeg(phi) || !NonNeg(dg) || !EC()) return 0;
  double s = 0.0;
  EN2_P11_NA_8_2_h2(phi, dg, &s);  // max(k1 phi, d_g + k2, 20 mm)   8.2(2)
  if (!(s > 0.0)) return 0;
  Zet(s_min, s);
  return 1;
}

int KPBET_max_hoh(int type, double b, double h, double phi, int voorspan, int /*gereserveerd*/, double* s_max) {
  if (!BekendType(type) || !Pos(b) || !Pos(h) || !NonNeg(phi) || !EC()) return 1;
  const double s = EN2_P11_9_Max_hoh(type, b, h, phi, voorspan);
  if (!(s > 0.0) || !Ok(s)) return 1;
  Zet(s_max, s);
  return 0;
}

int KPBET_MaxWapPercentage(int type, double Ac, double* a, double* b) {
  Zet(a, 0.0);
  Zet(b, 0.0);
  if (type < 0 || type > 5 || !NonNeg(Ac) || !EC()) return 0;
  double x = 0.0, y = 0.0;
  switch (type) {
    case 0: case 1: case 5: EN2_P11_NA_9_2_1_1_h3(Ac, &x, &y); break;  // 9.2.1.1(3), slabs 9.3.1.1(1)
    case 2: case 4: EN2_P11_NA_9_5_2_h3(Ac, &x, &y); break;          // 9.5.2(3)
    default: EN2_P11_NA_9_6_2_h1_Note2(Ac, &x, &y); break;          // 9.6.2(1)
  }
  Zet(a, x);
  Zet(b, y);
  return 1;
}

int KPBET_Minimale_Afmeting(double h, double b, double l, int type, int dubbel, double D, double* hmin,
                            double* bmin, int* teKlein, int* detail) {
  double hm = 0.0, bm = 0.0;
  int e = DETAIL_OK, rc = 0;
  if (BekendType(type) && NonNeg(h) && NonNeg(b) && NonNeg(D) && EC())
    rc = EN2_P11_NA_9_Minimale_Afmetingen(h, b, Ok(l) ? l : 0.0, type, dubbel, D, &hm, &bm, &e);
  if (rc != 1) hm = bm = 0.0, e = DETAIL_OK;
  Zet(hmin, hm);
  Zet(bmin, bm);
  Zet(teKlein, e != DETAIL_OK ? 1 : 0);
  Zet(detail, e);
  return rc == 1 ? 1 : 0;
}

int EN2_P11_9_3_2_h4(double d, double alpha, double* sl, double* sb, double* st) {
  Zet(sl, 0.0);
  Zet(sb, 0.0);
  Zet(st, 0.0);
  if (!Pos(d) || !Ok(alpha) || !(std::sin(Rad(alpha)) > 1e-9) || !EC()) return 0;
  Zet(sl, 0.75 * d * (1.0 + Cot(alpha)));  // 9.3.2(4)
  Zet(sb, d);                              // 9.3.2(4), bent-up bars
  Zet(st, EN2_P11_9_3_2_h5(d));            // 9.3.2(5)
  return 1;
}

int EN2_P11_NA_9_2_2(double d, int zone, double a_bgl, double a_opb, double VEd, double VRdmax, double* sl_bgl,
                     double* sl_opb, double* sb_bgl, double* phi_min, double* Sl, double* Sb, double* St) {
  double* alle[] = {sl_bgl, sl_opb, sb_bgl, phi_min, Sl, Sb, St};
  for (double* p : alle) Zet(p, 0.0);
  const bool opb = Ok(a_opb) && a_opb != 0.0;
  if (!Pos(d) || (zone != 0 && zone != 1) || !Ok(a_bgl) || !(std::sin(Rad(a_bgl)) > 1e-9) || !Ok(a_opb) ||
      (opb && !(std::sin(Rad(a_opb)) > 1e-9)) || !NonNeg(VEd) || !Pos(VRdmax) || !EC())
    return 0;
  const double s1 = EN2_P11_NA_9_2_2_h6(d, zone, a_bgl);                 // (9.6N)
  const double s2 = opb ? EN2_P11_NA_9_2_2_h6(d, zone, a_opb) : 0.0;   // (9.6N)
  const double s3 = EN2_P11_NA_9_2_2_h7(d, a_bgl);                      // (9.7N)
  const double sb = opb ? EN2_P11_NA_9_2_2_h7(d, a_opb) : s3;
  const double st = EN2_P11_NA_9_2_2_h8(d, VEd, VRdmax);                // 9.2.2(8)
  Zet(sl_bgl, s1);
  Zet(sl_opb, s2);
  Zet(sb_bgl, s3);
  Zet(phi_min, EN2_P11_NA_9_2_2_h9());
  Zet(Sl, s1);
  Zet(Sb, sb);
  Zet(St, st);
  return 1;
}

double EN2_P11_9_7_h1(double Ac, double lengte) {
  if (!NonNeg(Ac) || !Pos(lengte) || !EC()) return 0.0;
  const double perMeter = Div(Ac * 1000.0, lengte);
  return std::max(0.001 * perMeter, 150.0);  // 0.1 % of A_c, at least 150 mm2/m   9.7(1)
}

double EN2_P11_9_7_h2(double b) {
  if (!Pos(b) || !EC()) return 0.0;
  return std::min(2.0 * b, 300.0);  // 9.7(2)
}

namespace {
// f_ck from which Table 4.3N lowers the structural class by 1, per exposure class
double Tabel43Sterkte(int milieu) {
  switch (milieu) {
    case MIL_X0: case MIL_XC1: return 30.0;
    case MIL_XC2: case MIL_XC3: return 35.0;
    case MIL_XD3: case MIL_XS2: case MIL_XS3: return 45.0;
    default: return 40.0;  // XC4, XD1, XD2, XS1, XF, XA
  }
}
}  // namespace

int KPBET_bepaal_min_dekking_str(const KpbetMinDekkingInvoer* in, KpbetMinDekkingUitvoer* uit) {
  if (uit) *uit = KpbetMinDekkingUitvoer{};
  if (in == nullptr || uit == nullptr) return 0;
  if (!Pos(in->fck) || !Pos(in->diameter) || !NonNeg(in->korrelafmeting) || in->ontwerpLevensduur <= 0 || !EC())
    return 0;
  KpbetMinDekkingUitvoer r;
  bool gevonden = false;
  for (int m : in->milieu) {
    if (m < MIL_X0 || m > MIL_XA3) continue;
    int klasse = 4;                                        // S4 for 50 years
    if (in->ontwerpLevensduur >= 100) klasse += 2;         // Table 4.3N
    if (in->fck >= Tabel43Sterkte(m)) klasse -= 1;
    if (in->plaatGeometrie) klasse -= 1;
    if (in->kwaliteitsbeheersing) klasse -= 1;
    klasse = std::clamp(klasse, 1, 6);
    const double c = in->voorspanstaal ? EN2_P11_4_4_1_2_table_4_5_N(klasse, m)
                                       : EN2_P11_4_4_1_2_table_4_4_N(klasse, m);
    if (!gevonden || c > r.c_min_dur) {
      r.c_min_dur = c;
      r.constructieklasse = klasse;
      r.milieu = m;
    }
    gevonden = true;
  }
  if (!gevonden) return 0;
  r.c_min_b = in->voorspanstaal ? 1.5 * in->diameter : in->diameter + (in->korrelafmeting > 32.0 ? 5.0 : 0.0);
  EN2_P11_NA_4_4_1_2(&r.delta_c_dur_gamma, &r.delta_c_dur_st, &r.delta_c_dur_add);
  r.c_min = std::max({r.c_min_b, r.c_min_dur + r.delta_c_dur_gamma - r.delta_c_dur_st - r.delta_c_dur_add,
                      EN2_P11_4_4_1_h4_2_Min()});                                   // (4.2)
  r.delta_c_dev = EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(in->kwaliteitsbeheersing);  // 4.4.1.3
  r.c_nom = r.c_min + r.delta_c_dev;                                               // (4.1)
  *uit = r;
  return 1;
}
