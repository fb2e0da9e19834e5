// EN 1992-1-2 (structural fire design) with the Dutch annex: the fire classes of high-strength concrete
// and their factors, the minimum width of the 500 degree isotherm method (annex B.1), the partial
// factors in fire, the strength reduction of reinforcing steel at elevated temperature and the temperature
// profiles of annex A (computed by heat conduction, kpbet_temperatuur).
#pragma once

namespace kpbet {
// The kind of member the fire rules distinguish.
enum TYPE_ELEMENT : int { ELEMENT_BALK = 0, ELEMENT_PLAAT = 1, ELEMENT_KOLOM = 2, ELEMENT_WAND = 3 };
// The faces exposed to fire (bits: top 1, bottom 2, both 3).
enum verhittingszijde : int { VERHIT_BOVEN = 1, VERHIT_ONDER = 2, VERHIT_BEIDE = 3 };
// Fire class of high-strength concrete, 6.1(5): 1 up to C60/75 (normal concrete included), 2 up to
// C80/95, 3 above.
enum BETON_BRANDKLASSE : int { BRANDKLASSE_1 = 1, BRANDKLASSE_2 = 2, BRANDKLASSE_3 = 3 };
// How a reinforcing bar was made: hot rolled or cold worked.
enum type_bewerkingswijze_wapeningsstaaf : int { WARMGEWALST = 0, KOUDBEWERKT = 1 };
// Class of the reinforcing steel in fire: N (the recommended values) or X.
enum EN2_WAPSTAAL_KLASSE_BIJ_BRAND : int { WAPSTAAL_KLASSE_N = 1, WAPSTAAL_KLASSE_X = 2 };
}  // namespace kpbet

// The isotherm of the annex B.1 method: concrete hotter than 500 degrees is left out of the section.
double EN2_P12_Bijlage_B_1();
// The same limit as the library uses it for the reduced section.
double KPBET_Bep_TempGrens_Isotherm_Methode();
// Minimum width of a section for the 500 degree isotherm method, Table B.1: 90, 120, 160, 200 and 280 mm
// for R60 to R240, linear between, 90 below R60 and the last slope beyond R240; a requirement whose
// width would exceed 1000 mm has none (9999).
double EN2_P12_Bijlage_B1_1_Tabel_B1_a(double VereisteBrandwerendheid_minuten);
// The same width as the library uses it for walls.
double KPBET_Bep_Min_Wanddikte_Bij_Brand(double VereisteBrandwerendheid_minuten);
// Fire class of a concrete of strength fck (N/mm2), 6.1(5).
int EN2_P12_NA_6_1(double fck);
// Factor k on the axis distance of walls and columns of high-strength concrete, 6.4.3: 1.0 up to C50/60,
// 1.1 for class 1, 1.3 for class 2, 9999 for class 3 (tabulated data not allowed); beams and slabs 1.0
// (their reduction is the moment factor of 6.4.2.2).
double EN2_P12_NA_6_4_2_1_h3(int type_element, double fck);
// Moment capacity factor k_m of beams and slabs of high-strength concrete, Table 6.2N: beams and the
// compression face of slabs 0.98 (class 1) and 0.95 (class 2); the heated tension face of a slab 0.98 and
// 0.95 from h 120 mm, 0.95 and 0.85 at h 50 mm and below, linear between; the lower where both faces are
// heated; 1.0 up to C50/60 and for walls and columns; 0 for class 3.
double EN2_P12_NA_6_4_2_2_h2(int elementtype, double fck, double h, int eVerhittingsZijde, int eTrekzijde);
// Partial factors for materials in fire, 2.3(2): thermal 1.0, mechanical 1.0.
void EN2_P12_NA_2_3_Gamma_M_fi(double* dGamma_M_fi_thermal, double* dGamma_M_fi_mech);
// Strength reduction f_sy,theta / f_yk of class N reinforcing steel, Table 3.2a (hot rolled or cold worked).
double EN2_P12_3_2_3_Tabel_3_2a(double theta, int bewerkingswijze);
// Strength reduction of class X reinforcing steel, Table 3.2b.
double EN2_P12_3_2_3_Tabel_3_2b(double theta);
// k_s(theta) of compression reinforcement and of tension reinforcement strained below 2 %, class N, 4.2.4.3.
double EN2_P12_4_2_4_3_ks_Compression_Class_N(double theta);
// The same for class X.
double EN2_P12_4_2_4_3_ks_Compression_Class_X(double theta);
// k_s(theta) of a bar, 4.2.4.3 (Figure 4.2a): tension reinforcement by Table 3.2a (class N, hot rolled or
// cold worked) or 3.2b (class X), compression reinforcement by the curve of its class.
double EN2_P12_4_2_4_3_ks(double theta, int steel_class, int bewerkingswijze, int tension);

// Temperature profiles of annex A, computed by heat conduction under the annex's assumptions (kpbet_temperatuur)
// for the sections its figures show; durations from 0 to 600 minutes (0 and below: 20 degrees), distances in mm
// clamped to the section. 0 for input that is not finite or a duration beyond 600 minutes.
// The slab of Figure A.2 (200 mm, heated from below): the temperature at `a` from the heated face.
double EN2_P12_Bijlage_A_2_Bepaal_theta(double a, double tijd_minuten);
// The round column of 300 mm heated all round: the temperature at `a` from its surface.
double EN2_P12_Bijlage_A_16_19_Bepaal_theta(double a, double tijd_minuten);
// The distance from the heated face at which the temperature falls below theta_a, along the line at ax from the
// side face: a column (2) 300 x 300 heated on four faces (up to its middle, 150), a floor (1) or wall (3) as the
// 200 mm slab (ax not used; up to 200). The middle or the far face when the temperature stays at theta_a or
// above; 0 for a beam (0: no size), another kind or a shape other than 0 (rectangle).
double EN2_P12_Bijlage_A_Bepaal_a(int elementtype, int vorm, double ax, double theta_a, double tijd_minuten);
// The same distance times the factor k of 6.4.2.1(3) for the concrete grade (betonkwaliteit = f_ck) of walls
// and columns: the thickness of the layer hotter than theta_a (a floor's reduction a at the isotherm).
double KPBET_Bep_a_schil_Brand(int elementtype, int eVormType, double ax, double theta_a, double brandwerendheidseis,
                               double betonkwaliteit);
