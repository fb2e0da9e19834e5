// Shear, torsion and interface shear of a beam section at the ultimate limit state (EN 1992-1-1 6.2, 6.3,
// 6.2.5, detailing 9.2.2): the services of the shear design along a beam. All shear stresses are referred to
// b_w d (v = V / (b_w d)), with d of the face that the moment puts in tension (M <= 0: bottom). The lever arm
// is z = 0.9 d. Prestress and axial force enter as N_Ed (tension positive). Units N, mm, degrees.
#pragma once

#include "kpbet_doorsnede.h"

// Effective depth for the moment's tension face.
double KPBET_Bepaal_Nuttige_Hoogte(const KpbetDoorsnede* d, double MEd);
// v_Ed = V_Ed / (b_w d)
double KPBET_tau_optredend(const KpbetDoorsnede* d, double MEd, double bw, double VEd);
// v_Rd,c = V_Rd,c / (b_w d) of (6.2.a)/(6.2.b), with rho_l = A_sl/(b_w d) and sigma_cp = -N_Ed/A_c
double KPBET_tau_opneembaar_beton(const KpbetDoorsnede* d, double MEd, double NEd, double bw, double Asl);
// The three shear services below refuse a strut angle outside 1 <= cot theta <= 2.5 of (6.7N) (tolerance 1e-9):
// v_Rd,max and v_Rd,s are then 0, and KPBET_bep_a_dwkwap returns -1 with A_sw/s = 0.
// v_Rd,max = V_Rd,max / (b_w d) of (6.14) with alpha_cw of (6.11) and nu_1 of (6.6N)
double KPBET_bepaal_tau_max(const KpbetDoorsnede* d, double MEd, double NEd, double theta, double alpha);
double KPBET_Bepaal_Maximaal_Opneembare_Schuifspanning(const KpbetDoorsnede* d, double MEd, double NEd, double theta,
                                                       double alpha);
// v_Rd,s = V_Rd,s / (b_w d) of (6.13) for stirrups A_sw at spacing s
double KPBET_bepaal_tau_staal(const KpbetDoorsnede* d, double MEd, double Asw, double s, double fywd, double theta,
                              double alpha, double bw);
// Required A_sw/s [mm2/mm] for v_Ed by (6.13); returns 1 when v_Ed exceeds v_Rd,max (stirrups alone cannot
// carry it: bent-up bars or a larger section needed), 0 otherwise, -1 for meaningless input.
int KPBET_bep_a_dwkwap(const KpbetDoorsnede* d, double MEd, double NEd, double vEd, double bw, double fywd,
                       double theta, double alpha, double* aswPerMm);
// Stirrup spacing that A_sw needs for V_Ed: s = A_sw z f_ywd (cot theta + cot alpha) sin alpha / V_Ed   (6.13)
double KPBET_Wap_Bep_Bgl_Hoh_Benodigd(double VEd, double Asw, double z, double fywd, double theta, double alpha);
// s_l,max = 0.75 d (1 + cot alpha)   (9.6N); s_t,max = 0.75 d <= 600   (9.8N)
void KPBET_bep_max_hoh_bgl(double d, double alpha, double* sl_max, double* st_max);
// rho_w,min = 0.08 sqrt(f_ck) / f_yk   (9.5N)
double KPBET_rho_w_min(double fck, double fyk);
// Unity check v_Ed / v_Rd (0 for v_Rd <= 0)
double KPBET_Bepaal_UC_Dwarskrachtwapening_Balk(double vEd, double vRd);

// Torsion of a closed thin-walled section   6.3.2
struct KpbetTorsie {
  double tef = 0, Ak = 0, uk = 0;  // wall thickness A/u, enclosed area and its perimeter of the centre line
  double TRd_max = 0;              // (6.30)
  double Asw_s = 0;                // stirrups for torsion [mm2/mm], one leg   (6.28)
  double Asl = 0;                  // longitudinal bars for torsion   (6.28)
  double uc = 0;                   // T_Ed/T_Rd,max + V_Ed/V_Rd,max   (6.29)
};
// Torsion of a rectangular (b x h) or general section (A, u) with cover to the bar centres c: t_ef = A/u
// >= 2c; returns 1 when computed.
int KPBET_Torsie(const KpbetBeton* beton, double A, double u, double c, double TEd, double VEd, double VRd_max,
                 double fywd, double fyd, double theta, KpbetTorsie* res);

// Effective depth for a moment into *d (the same as KPBET_Bepaal_Nuttige_Hoogte); 1 when determined.
int KPBET_Bepaal_Nuttige_Hoogte_Special(double MEd, const KpbetDoorsnede* d, double* dEff);
// Torsion shear stress tau_t = T_Ed / (2 A_k t_ef)   (6.26)
double KPBET_bep_a_dwkwrgtau(const KpbetTorsie* t, double TEd);
// Stirrups for shear and torsion together: A_sw/s of shear (6.13, both legs) and of torsion (6.28, one leg) and
// the check (6.29). Returns 1 when T_Ed/T_Rd,max + V_Ed/V_Rd,max exceeds 1, 0 otherwise, -1 for bad input.
int KPBET_bep_a_dwkwrgwap(const KpbetDoorsnede* d, double MEd, double NEd, double VEd, double TEd, double bw,
                          double fywd, double fyd, double theta, double c, double* aswV, double* aswT,
                          KpbetTorsie* torsie);
// Largest spacing of torsion links: u/8, s_l,max of (9.6N) and the smaller section side   9.2.3(3)
double KPBET_bep_max_hoh_bgl_wri(double u, double b, double h, double d, double alpha);
// Steel of the stirrups of a section (the bars' steel when none was set), or null.
int KPBET_Set_MateriaalDwarskrachtStaal(KpbetDoorsnede* d, const KpbetBetonStaal* staal);
const KpbetBetonStaal* KPBET_GetDwarskrachtWapeningMateriaalPtr(const KpbetDoorsnede* d);

// Interface shear   6.2.5
struct KpbetSchuifvlak {
  double vEdi = 0;   // beta V_Ed / (z b_i)   (6.24)
  double vRdi = 0;   // c f_ctd + mu sigma_n + rho f_yd (mu sin alpha + cos alpha) <= 0.5 nu f_cd   (6.25)
  double uc = 0;
};
int KPBET_Schuifvlak(const KpbetBeton* beton, int aansluitvlak, double beta, double VEd, double z, double bi,
                     double sigma_n, double As, double Ai, double fyd, double alpha, KpbetSchuifvlak* res);
// The interface check of a section's concrete, with z = 0.9 d of the moment's tension face.
int KPBET_Bereken_Aansluitvlak(const KpbetDoorsnede* d, double MEd, int aansluitvlak, double beta, double VEd,
                               double bi, double sigma_n, double As, double Ai, double fyd, double alpha,
                               KpbetSchuifvlak* res);
// Drops a section's intermediate results (its computed quantities).
void KPBET_Delete_TussenResultaten(KpbetDoorsnede* d);
