// Materials of EN 1992-1-1 (sections 2 and 3, annexes B and C), EN 206-1 Table F.1, durability and
// cover (section 4), the strength-class names and parser, reinforcing and prestressing steels and
// bar areas. Units: N, mm, N/mm2, days; strains as plain ratios.
#pragma once

#include <cstdint>

namespace kpbet {
// Design situation / combination kind of Table 2.1N.
enum Combinatie : int { COMB_BLIJVEND_TIJDELIJK = 0, COMB_BUITENGEWOON = 1 };
// Cement class of 3.1.2(6) and annex B: S slow, N normal, R rapid.
enum EC_CEMENT_KLASSE : int { CEMENT_ONBEKEND = 0, CEMENT_S = 1, CEMENT_N = 2, CEMENT_R = 3 };
// Stress-strain relation of concrete for section design (3.1.5 / 3.1.7).
enum EN2_SPAN_REK_BETON : int { SPAN_REK_NIETLINEAIR = 0, SPAN_REK_PARABOOL = 1, SPAN_REK_BILINEAIR = 2 };
// Relaxation class of prestressing steel (3.3.2(4)).
enum EN2_RELAXATIE_KLASSE : int { RELAX_GEEN = 0, RELAX_KLASSE1 = 1, RELAX_KLASSE2 = 2, RELAX_KLASSE3 = 3 };
// Aggregate kind of the concrete.
enum toeslag_beton : int { TOESLAG_NORMAAL = 0, TOESLAG_LICHT = 6 };
// Material types of the common material list that 3.1.2 reads a density for.
enum KPMAT_TYPE : int { KPMAT_STAAL = 1, KPMAT_BETON = 2, KPMAT_LICHTBETON = 11 };
// Exposure classes (EN 206-1 / Table 4.1).
enum MIL_milieuklassen : int {
  MIL_X0 = 1000, MIL_XC1, MIL_XC2, MIL_XC3, MIL_XC4, MIL_XD1, MIL_XD2, MIL_XD3, MIL_XS1, MIL_XS2, MIL_XS3,
  MIL_XF1, MIL_XF2, MIL_XF3, MIL_XF4, MIL_XA1, MIL_XA2, MIL_XA3
};
// Bar and tendon kinds.
enum type_wapeningstaven : int {
  STAAF_GEEN = 0, STAAF_GLAD = 1, STAAF_GERIBD = 2, STAAF_DRAAD = 3, STAAF_DRAAD_GEPROFILEERD = 4,
  STAAF_STRENG7 = 5, STAAF_STRENG3 = 6
};
// Reinforcing steel numbers of the Eurocode list: B400A..B600C and the user-defined steel.
enum EN2_staalsoorten : int {
  STAAL_B400A = 0, STAAL_B400B, STAAL_B400C, STAAL_B500A, STAAL_B500B, STAAL_B500C,
  STAAL_B600A, STAAL_B600B, STAAL_B600C, STAAL_USER = 9
};
// Ductility classes of annex C (0, no class given, is read as A).
enum EN2_STAALKLASSE_BIJLAGE_C : int { KLASSE_GEEN = 0, KLASSE_A = 1, KLASSE_B = 2, KLASSE_C = 3 };
}  // namespace kpbet

// ---- Section 2: basis of design ----
// gamma_c, gamma_s, gamma_p of Table 2.1N for a design situation; 1 when served.
int EN2_P11_NA_2_4_2_4_tabel_2_1N(int eComb, double* gammac, double* gammas, double* gammap);
// gamma_c raised by k_f for precast products when asked   2.4.2.5(2)
double EN2_P11_2_4_2_5_h2_gamma_c(int bKfToepassen, double gammac);
// k_f of 2.4.2.5(2)
double EN2_P11_2_4_2_5_h2_k_f();
// Diameter of a cast-in-place pile for design   2.3.4.2(2)
double EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(int bIsDiamReductie, double dDiamNom);
// gamma_P,fav of prestress   2.4.2.2(1)
void EN2_P11_NA_2_4_2_2_h1(int ontwerpSituatie, double* gamma_P_fav);

// ---- Section 3: concrete (Table 3.1) ----
double EN2_P11_3_1_1_fcm(double fck);
double EN2_P11_3_1_1_fctm(double fck);
double EN2_P11_3_1_1_fctk05(double fck);
double EN2_P11_3_1_1_fctk95(double fck);
double EN2_P11_3_1_1_Ecm(double fck);
// E_cm as Table 3.1 lists it: (3.5) rounded to whole kN/mm2 (33000 for C30/37)
double EN2_P11_3_1_1_Ecm_Tabel(double fck);
double EN2_P11_3_1_1_eps_c1(double fck);
double EN2_P11_3_1_1_eps_cu1(double fck);
double EN2_P11_3_1_1_n(double fck);
// eps_c1 / eps_c2 / eps_c3 of the chosen stress-strain relation
double EN2_P11_3_1_1_eps_c23(double fck, int type_span_rek_beton);
// eps_cu1 / eps_cu2 / eps_cu3 of the chosen stress-strain relation
double EN2_P11_3_1_1_eps_cu23(double fck, int type_span_rek_beton);
double EN2_P11_3_1_1_Poisson(int gescheurd);
double EN2_P11_3_1_2_Rho_Sterkte(int eMatType);
double EN2_P11_3_1_2_h9_Bepaal_s(int cement);
void EN2_P11_3_1_8_Bep_fctm_fl(double h, double fctm, double* fctm_fl_h, double* fctm_fl);
int EN2_P11_NA_3_1_6(double* alpha_cc, double* alpha_ct);
// Name of the strength class of fck ("C30/37", "LC30/33"); 1 when fck is a class of Table 3.1 / 11.3.1.
int EN2_P11_3_1_SetBetonKwaliteit(double fck, int soorttoeslag, int size, char* betonkwaliteit);
// Reads "C25/30", "LC30/33" or "C25x35": the two numbers (cylinder, then cube strength); 1 when read, else 0
// with both 0.
int EN2_Str2Betonkwaliteit(const char* beton, double* fckCilinder, double* fckKubus);
// The same, accepting only the classes of Table 3.1 (with the Dutch C28/35 and C53/65) and of 11.3.1: out the
// cylinder strength f_ck and the cube strength f_ck,cube; 0 with both 0 for any other text.
int KPBET_Str2Betonkwaliteit(const char* szBeton, double* fckCilinder, double* fckKubus);
// Converts a concrete strength-class name of one norm into the name of the same concrete under another norm
// (case and surrounding blanks ignored). The older Dutch standard (norm 1, NEN 6720) names a class by its
// characteristic cube strength, "B25"; the Eurocodes and "no norm" (norm 0, whose materials come from the
// Eurocode list) by cylinder and cube strength, "C20/25". Between Eurocode-named norms a class of
// KPBET_Str2Betonkwaliteit stays (spelled as the class table spells it: "c30x37" -> "C30/37"). From norm 1 to a
// Eurocode name: "B<n>" becomes the normal-weight class of cube strength n (B15 -> C12/15, B25 -> C20/25,
// B35 -> C28/35, B45 -> C35/45, B55 -> C45/55, B65 -> C53/65, up to B105 -> C90/105); a Eurocode class name
// met under norm 1 stays. From a Eurocode name to norm 1: a normal-weight class becomes "B<cube strength>".
// Lightweight classes have no name under norm 1. Returns 1 with the new name in nieuweNaam (cut to dim - 1
// characters), 0 (empty name) when the name cannot be converted or a norm is unknown.
int KPBET_Convert_Betonkwaliteit(const char* naam, int oudeNorm, int nieuweNorm, char* nieuweNaam, int dim);
// 1 for high-strength concrete (fck above 50)
int EN2_P11_IsHogeSterkteBeton(double fck);

// Creep record of annex B (the fields the creep function fills).
struct KpbetKruipRecord {
  double alpha1 = 0, alpha2 = 0, alpha3 = 0;
  double phi_RH = 0, beta_fcm = 0, beta_t0 = 0, beta_H = 0;
  double t0_corr = 0;  // (B.9)
  double fcm = 0;
  double phi_0 = 0;    // (B.2)
  double beta_c = 0;   // (B.7)
};
// Shrinkage work record of 3.1.4(6).
struct KpbetKrimpRecord {
  double eps_cd0 = 0, beta_RH = 0, kh = 0, beta_ds = 0, eps_cd = 0, eps_ca_inf = 0, beta_as = 0, eps_ca = 0;
};
double EN2_P11_Bijlage_B1_Bepaal_alpha(int cement);
double EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(int cement);
double EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(int cement);
// Creep coefficient phi(t, t0) of annex B.1; fills the record (all zero for meaningless input).
double EN2_P11_Bijlage_B1_tbv_3_1_4_h4(double fck, double h0, double RH, double t0, int cement, double t,
                                       KpbetKruipRecord* rec);
// Total shrinkage strain eps_cs = eps_cd + eps_ca   3.1.4(6)
double EN2_P11_3_1_4_h6_epscs(double fck, double h0, double RH, double ts, int cement, double t,
                              KpbetKrimpRecord* rec);
// k_h of Table 3.3
double EN2_P11_3_1_4_Tabel_3_3_kh(double h0);

// ---- Reinforcing and prestressing steel ----
double EN2_P11_3_2_7_Es();
double EN2_P11_3_2_7_h3_SM_betonstaal();
double EN2_P11_3_2_7_Bepaal_eps_sud(double eps_uk_waarde);
double EN2_P11_3_3_6_Bepaal_eps_sud(double eps_uk_waarde);
double EN2_P11_3_3_6_h4_SM_voorspanstaal();
// Relaxation loss Delta sigma_pr [N/mm2]   3.3.2(7) (3.28)-(3.30)
double EN2_P11_3_3_2(double fpk, int eRelaxationClass, double Sigma_pi, double tr);
double KPBET_Bepaal_Relaxatie_Verlies(double fpk, int eRelaxationClass, double sigma, double tr);
double KPBET_Bepaal_Emodulus_BetonStaal();
int KPBET_IsGeribd(double staal_kwal);
int KPBET_BepStaalSoort(double StaKwa, int code_feb_500);
double KPBET_Bepaal_Staaf_Oppervlak(double diam, int type, int reserved, double defaultOpp);
// Prestressing steel grades of the Dutch list (VBC steel kinds 11..16, named by their tensile strength).
enum VBC_voorspanstaal : int {
  VBC_FEP1030 = 11, VBC_FEP1080 = 12, VBC_FEP1230 = 13, VBC_FEP1670 = 14, VBC_FEP1770 = 15, VBC_FEP1860 = 16
};
// A prestressing tendon recognised by its nominal diameter: the strands of EN 10138-3 (7-wire, and the
// 3-wire strands 5.2 .. 7.5 mm; grade FeP 1860, nominal area of the standard's table) and the cold-drawn
// wires of 4 to 8 mm (indented, area pi d^2 / 4; grade FeP 1770 up to 5 mm, FeP 1670 from 6 to 8 mm). A
// whole-millimetre diameter is a wire (7 mm: the wire, not the 7 mm strand). Returns 1, or 0 (outputs 0) for
// a diameter that is none of these.
int KPBET_Bepaal_Staaf_Gegevens_Voorspanstaal(double diam, int* eVoorspanStaalSoort, int* type, double* A);
int KPBET_BepWapStaafTypeUitKwaliteit(double dStaalKwaliteit);
int KPBET_BepaalWapStaafType_Uit_TypenaamEnIndented(const char* szVoorspanKwaliteit, const char* type, int indented);
int KPBET_IsEigenBetonStaal(int betonstaalnummer);
int KPBET_CountBetonStaalOmschrijvingen(int e2NormType);
int KPBET_BetonStaalOmschrijving(int e2NormType, int soort, char* omschrijving, int dimOmschrijving);
int KPBET_ControleerTypeWapeningsstaal(int e2NormType, int soortstaal);
// fyk, ftk/fyk ratio k, eps_uk of a steel number of the Eurocode list; 1 for a standard grade.
int KPBET_StaalsoortGegevens(int soort, double* fyk, double* k, double* eps_uk);
// Annex C Table C.1 for a class and a grade (400, 500, 600); name as "B500B".
int EN2_P11_Bijlage_C_Table_C1(int StaalKlasse, double dStaalKwaliteit, double* fyk, double* ftk, double* eps_uk,
                               double* k, char* naam, int dimNaam);
double KPBET_WapOpp(double Diam);
double KPBET_Opp(int VormDoorsnede, double AfmX, double AfmY);
double KPBET_Trgh(int VormDoorsnede, double AfmX, double AfmY);

// ---- EN 206-1 and section 4 ----
int EN_206_1_Tabel_F1_Bepaal_WCF_Cement(int milieu, double* wcf, double* cement, char* minimumBetonklasse,
                                        int dimMinimumBetonklasse);
// c_min,dur for prestressing steel   Table 4.5N
double EN2_P11_4_4_1_2_table_4_5_N(int struct_class, int milieu);
// c_min,dur for reinforcing steel   Table 4.4N
double EN2_P11_4_4_1_2_table_4_4_N(int struct_class, int milieu);
double EN2_P11_4_4_1_h4_2_Min();
double EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(int kwaliteitsbeheersing);
double EN2_P11_4_4_1_2_h9_min_sterkte();
void EN2_P11_NA_4_4_1_2(double* delta_c_dur_gamma, double* delta_c_dur_st, double* delta_c_dur_add);
int EN2_P11_4_2_h3_milieu_oud2nieuw(int milieu_oud);
// The same conversion under the name the program's concrete code calls it by.
int KPBET_milieu_oud2nieuw(int milieu_oud);
// The exposure structure of a face (7 words): [0] the class of carbonation (X0 or XC1..XC4), [1] chlorides
// (XD1..XD3), [2] sea water (XS1..XS3), [3] freeze/thaw (XF1..XF4), [4] chemical attack (XA1..XA3), [5] not
// used (0), [6] the face's environment class. Filled from one class (1000..1017; an old class 1..9 is
// converted first); every other word 0. Returns 1, or 0 (structure all 0) for an unknown class. The two
// integer arguments are not used (callers pass 0).
int KPBET_milieu_2_milieustruct(int milieu, int reserved1, int reserved2, int milieuStruct[7]);
// Checks an exposure structure: its class [6] is 0 or a known class, every class word holds 0 or a class of its
// own family, and the family of [6] holds [6]. Returns 1 when consistent; 0 otherwise (the caller repairs it
// with KPBET_milieu_2_milieustruct).
int KPBET_DebugCheckMilieu(const int milieuStruct[7]);
