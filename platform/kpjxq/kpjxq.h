// The connections part of the steel library: base plates (EN 1993-1-8 6.2.5), the anchorage type of an
// anchor, and the version of a connections XML file. Units N, mm, N/mm2.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kpstl.h"

// File mode of the read and write functions.
using IO_KODE = int32_t;
enum : IO_KODE { FLOAD = 0, FSAVE = 1 };

// Anchor types of the connections part and the anchorage types of EN 1992 that they map to.
using TYPE_ANKER = int32_t;
enum : TYPE_ANKER { ANKER_RECHT = 0, ANKER_HAAK = 1, ANKER_LUS = 2, ANKER_INGELIJMD = 3, ANKER_ANKERPLAAT = 4 };
using EN2_TYPE_VERANKERING = int32_t;
enum : EN2_TYPE_VERANKERING {
  VERANKERING_GEEN = 0, VERANKERING_RECHT = 1, VERANKERING_HAAK = 2, VERANKERING_ANKERPLAAT = 4
};

// The loaded area a1 x b1 of the foundation under a base plate a x b with the edge distances ar, br to the
// concrete edge and the foundation depth h: a1 = min(a + 2 ar, 3 a, a + h), b1 likewise.   6.2.5(7)
void KPJXQ_Voetplaat_kb_a1b1(float a, float b, float ar, float br, float h, float* a1, float* b1);
// The concentration factor k_j = sqrt(a1 b1 / (a b)) (at most 3); 0 for an invalid plate.   6.2.5(7)
float KPJXQ_Voetplaat_kb(float a, float b, float ar, float br, float h);
// The anchorage type of an anchor: straight 1, hooked 2, anchor plate 4; 0 for types without one.
EN2_TYPE_VERANKERING KPJXQ_BepAnkerType(TYPE_ANKER eTypeAnkerJXQ);
// The strain at the tensile strength eps_t,su of the steel of an anchor grade (its ductility, used for the
// strain limit of the anchors in a base-plate joint): 4.6 0.22; 5.6, 6.8 and 8.8 0.12; 10.9 0.09; a grade
// the table does not hold gets the least of them, 0.09.
float KPJXQ_ConstrA_eps_t_su(float AnkerKwal);

// ---- Bolts ------------------------------------------------------------------------------------------
// Bolt kinds of the connections part.
using JXQ_BOUTSOORT = int32_t;
enum : JXQ_BOUTSOORT {
  VRMBOUTENINRUIMEGATEN = 1, VRMVOORSPANBOUTEN = 2, VRMANKERS = 3, VRMPASBOUTEN = 4, VRMINJEKTIEBOUTEN = 5
};

// Npl,Rd / Nu,Rd = (A f_y / gamma_M0) / (0.9 A_net f_u / gamma_M2): above 1 the net section governs
// (EN 1993-1-1 6.2.3); 999 when it cannot be formed. Only the Eurocode annexes 2 and 4 (others warn, 999).
float KPJXQ_Staaf_ToetsVervCap(float A, float fy, float GammaM0, float Anet, float fu, float GammaM2);
// the largest shear force on a bolt of a kind under the tension Ftsd (Table 3.4); 0 for an unknown kind
float KPJXQ_MaxDwarskrachtOpBout(JXQ_BOUTSOORT eBoutSoort, float Ftsd, float Ftud, float Fvud);
// f_yb and f_ub of a bolt class; TRUE (also in bOk, when given) when the annex in force allows it
// (EN 1993-1-8 3.1.1)
bool KPJXQ_BepBoutklasseGegevens(float SterkteKlasse, float* f_y_b, float* f_t_b, int32_t* bOk);
// beta_3 of an angle connected by one leg with three or more bolts (EN 1993-1-8 Table 3.8)
float KPJXQ_BepHoekstaalBeta3(float fS1, float fDgnom);
// the tension-shear interaction of a bolt (Table 3.4); 999 without capacities
float KPJXQ_ToetsBoutInteractie(float Ftsd, float Ftud, float Fvsd, float Fvud);
// the bearing of a single-bolt lap joint, 1.5 f_u d t / gamma_M2 (3.6.1(10)), with its formula code
void KPJXQ_BepOverlapteVerbEenBoutCap(float t, float dbnom, float ftd, float GammaM, float* fFcudEenBout,
                                      STL_LIT_FRM* iFrmEenBout);

// The resistances of one bolt or anchor (EN 1993-1-8 Table 3.4 with 3.6.1(3), (5) and (10), and 6.2.2(7)
// for anchors). Inputs, in this order:
//   eBoutSoort      bolt kind (JXQ_BOUTSOORT 1..5; 3 anchors, which also give F_2,vb,Rd)
//   eDraad          thread (JXQ_BOUTDRAAD: 1 rolled, 2 cut: the shear, tension and punching resistances
//                   times 0.85, 3.6.1(3); 3 cut to EN 1090: no reduction)
//   nSnedes         number of shear planes (1 or more; multiplies both shear resistances)
//   eVerzonken      countersunk head (NEE_JA: k2 = 0.63 in place of 0.9)
//   eEenBoutOverlap single bolt in a single-lap joint (NEE_JA: F_b,Rd at most 1.5 f_u d t / gamma_M2, 3.6.1(10))
//   d, d0           nominal diameter and hole diameter
//   dm              the mean diameter of the head or nut for punching (Table 3.4: the mean of the widths across
//                   corners and across flats, whichever of head and nut is smaller)
//   e1, e2, p1, p2  end and edge distances and spacings (9999: not governing)
//   klasse, fyb, fub  bolt grade (4.6 .. 10.9) with its strengths
//   Ab, As          gross and stress area
//   fu, t           tensile strength and thickness of the plate
//   GammaM2         partial factor
// Outputs (every one may be null): FvRd_b and FvRd_bs (shear through the shank with A_b and through the thread
// with A_s, alpha_v of Table 3.4, for M12 and M14 in holes of 2 mm clearance or more times 0.85, 3.6.1(5)),
// FbRd (bearing for a force along e1/p1: alpha_b = min(e1/(3 d0), p1/(3 d0) - 1/4, f_ub/f_u, 1), k1 =
// min(2.8 e2/d0 - 1.7, 1.4 p2/d0 - 1.7, 2.5); for M12 and M14 at most the shear resistance), FbRd_dwars (the
// same for a force along e2/p2), FtRd, BpRd, and then alpha_v (thread), alpha_b, k1, k2, the product of the
// shear reductions, FvRd = min(FvRd_b, FvRd_bs), F_2,vb,Rd of an anchor (6.2.2(7); 0 for other kinds) and
// the single-bolt lap limit (0 when not asked). Returns false (all outputs 0) for an unknown kind, thread or
// grade, or a zero, negative or non-finite size, strength or factor.
bool KPJXQ_BepBoutCapaciteiten(JXQ_BOUTSOORT eBoutSoort, JXQ_BOUTDRAAD eDraad, int nSnedes, NEE_JA eVerzonken,
                               NEE_JA eEenBoutOverlap, float d, float d0, float dm, float e1, float e2, float p1,
                               float p2, float klasse, float fyb, float fub, float Ab, float As, float fu, float t,
                               float GammaM2, float* FvRd_b, float* FvRd_bs, float* FbRd, float* FbRd_dwars,
                               float* FtRd, float* BpRd, float* alpha_v, float* alpha_b, float* k1, float* k2,
                               float* reductie_v, float* FvRd, float* F2vbRd, float* FbRd_eenBout);

// ---- Welds, sides, row loops and stiffeners ------------------------------------------------------------
using JXQ_CONFIG_LAS = int32_t;  // weld shape (3: double fillet weld, 1: the shape taken beyond the tolerated angle)
using JXQ_MOMENTRICHTING = int32_t;
enum : JXQ_MOMENTRICHTING { MOMENTNAARONDER = -1, MOMENTNAARBOVEN = 1 };
using JXQ_DOORGAANDZIJDE_VERB = int32_t;
enum : JXQ_DOORGAANDZIJDE_VERB { BOV = 1, OND = 2 };
using JXQ_BOUTRIJ_LOOP = int32_t;
enum : JXQ_BOUTRIJ_LOOP { OMGEKEERDE_BOUTRIJ_LOOP = 1, STANDAARD_BOUTRIJ_LOOP = 2 };
using JXQ_PLTS_VERB_PROF = int32_t;  // side of the ending profile
enum : JXQ_PLTS_VERB_PROF { LIGRE = 2, LIGLI = 3 };
enum : JXQ_BEZWIJKCRITERIUM { BEZWIJK_GEEN = 0, BEZWIJK_NETTO_DOORSNEDE_STRIP = 84 };

// alpha of EN 1993-1-8 6.2.3(5) by frame classification (1.4 braced, 1.7 unbraced)
float KPJXQ_BepLasVergrotingsfactor_alpha(KNIKCLASSIFICATIE RaamwerkClassificatie);
// beta_2 of an angle connected by one leg with two bolts (Table 3.8)
float KPJXQ_BepHoekstaalBeta2(float fS1, float fDgnom);
// the largest connection angle of a double fillet weld: 30 degrees
float KPJXQ_BepMaxHoekLasAansluitHoek();
// The weld shape at a connection angle: a double fillet weld (3) stays up to 30 degrees, up to 35 degrees
// only when the tolerated angle is chosen, else shape 1; other shapes stay as they are.
JXQ_CONFIG_LAS KPJXQ_BepActLasVorm(JXQ_CONFIG_LAS LasVormUitv, float Hoek, NEE_JA KeuzeToleranteLashoek);
// The sides of tension and compression for a moment direction (downward: tension at the top).
void KPJXQ_BepTrekEnDrukZijde(JXQ_MOMENTRICHTING eMomentRichting, JXQ_DOORGAANDZIJDE_VERB* TrekZijde,
                              JXQ_DOORGAANDZIJDE_VERB* DrukZijde);
// The loop over the bolt rows 1..nRij: the standard loop runs from row 1 for a downward moment, the reversed
// loop the other way; an upward moment turns both around.
void KPJXQ_BepBoutRijLoopVariabelen(JXQ_MOMENTRICHTING eMomentRichting, int16_t nRij, JXQ_BOUTRIJ_LOOP LoopVolgorde,
                                    int16_t* RijStart, int16_t* RijEinde, int16_t* RijStap);
// The longest stiffener between the flanges at an angle: (h - 2 t_f) / cos(angle) - t_sch |tan(angle)|
float KPJXQ_BepMaxSchotLengte(float h, float tf, float Hoek, float tsch);
// beta_w of Table 4.1
float KPJXQ_BepLasFactor(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort);
// a / t of a full-strength weld: f_y beta_w gamma_M2 / (sqrt 2 f_u gamma_M0)
float KPJXQ_BepMaxLasdikteFactorVolplastisch(float fy, float fu, float beta_w, float gamma_M2, float gamma_M0);
// The throat a of each of the two fillet welds of a double fillet weld that carries the plate's full strength
// f_y t / gamma_M0 (each weld half, (4.1) with sigma_perp = tau_perp): a = t f_y beta_w gamma_M2 / (sqrt 2 f_u
// gamma_M0), f_y and f_u of grade StaalSoort at thickness t (EN 1993-1-1 Table 3.1), beta_w of Table 4.1, the
// partial factors of the annex. 0 for a grade the library does not know or t not positive.
float KPJXQ_SG_TC10A_N_en_D_Tabel_III(STLSRT StaalSoort, float t);
// the smallest weld length max(30, 6 a) and the smallest throat 3 mm (4.5.1, 4.5.2)
float KPJXQ_BepMinLasLengte(float a);
float KPJXQ_BepAbsMinLasAfmeting();
// base plate: the additional bearing width c and f_jd = 2/3 k_j f_cd with k_j at most 3 (6.2.5)
float KPJXQ_Voetplaat_ls(float fyd, float fjud, float t);
float KPJXQ_Voetplaat_fjud(float kb, float fb_d);
// Compression capacity of a flange pressing on a plate: (b_f - hole) t_f f_y / gamma_M0, with the width at
// most the plate width b_p (999: no plate limit); 0 for input that has no meaning.
float KPJXQ_BepDrukCapFlens(float bf, float tf, float fy_reken, float Gamma_M0, float bgat, float bp);
// Compression capacity of a plate of width b_p and thickness t_p under a flange of width b_f: the loaded
// area is (min(b_p, b_f) - hole) by (t_p + the spreading out of the flange), at f_y / gamma_M0.
float KPJXQ_BepDrukCapPlaatMetSpreiding(float bp, float tp, float fy_reken, float Gamma_M0, float bgat, float bf,
                                        float tf_spreiding);
// 1 when the tolerated weld angle matters: a bolted end plate or welded connection on side LIGRE or LIGLI
int KPJXQ_IsTolerantieLashoekTestRelevant(VRM_BEVESTIGINGSMETHODE eVerbMethode, JXQ_PLTS_VERB_PROF eZijde);
// N_u,Rd = 0.9 A_net f_u / gamma_M2 (EN 1993-1-1 (6.7)) with the failure criterion of angles and strips
void KPJXQ_TrekCap_Bij_Gatverzwakking(int16_t ePrfType, float ANetto, float ftd, float GammaM2, float* Ntud,
                                      JXQ_BEZWIJKCRITERIUM* Ntud_Kriterium, STL_LIT_FRM* Formule);

// The distribution factor alpha of EN 1993-1-8 Figure 6.11 (a bolt row next to a stiffener, Table 6.6:
// l_eff,nc = alpha m) for lambda_1 = m1 / (m1 + e) and lambda_2 = m2 / (m1 + e). The curves of the figure
// are those of the published expressions behind it: lambda_1,lim = 1.25 / (alpha - 2.75), lambda_2,lim =
// alpha lambda_1,lim / 2; lambda_1 = lambda_1,lim for lambda_2 >= lambda_2,lim, else lambda_1 = lambda_1,lim +
// (1 - lambda_1,lim) ((lambda_2,lim - lambda_2) / lambda_2,lim)^(alpha / sqrt 2). alpha is solved from them
// within the figure's range 4.45 .. 8 and limited to 2 pi: with the circular pattern 2 pi m of Table 6.6 a
// larger alpha never governs mode 1. Returns false (Alpha 0) for a zero, negative or non-finite size.
bool KPJXQ_BepVerdelingsfactorAlpha(float m1, float e, float m2, float* Alpha);

// The admissible range of the real initial stiffness S_j,ini of a beam-to-column joint when the structural
// analysis used the stiffness Cv_ini_ben_d (EN 1993-1-8 5.2.2; E_d, I_bm, l_b of the beam):
//  - rigid (STIJFHEIDSKLASS_STIJF): S_j,ini >= k_b E I_b / L_b, k_b = 8 braced and 25 unbraced (5.2.2.5),
//    no upper limit (1e15); formula 46600 unbraced, 46601 braced;
//  - semi-rigid (STIJFHEIDSKLASS_FLEXIBEL): the beam-end fixity f = S / (S + k E I_b / L_b) (k = 2 braced:
//    the beam bends in single curvature, k = 6 unbraced: double curvature) of the real stiffness lies within
//    0.8 .. 1.25 times that of the analysis stiffness; no upper limit (1e15) when 1.25 f reaches 1;
//    formula 46602 unbraced, 46603 braced;
//  - other classes: 0 .. 1e15, formula 0.
// Returns false (0, 1e15, 0) for an unknown frame class or a zero, negative or non-finite value.
bool KPJXQ_SGboek_MomentVerb(JXQ_STIJFHEIDSKLASSIFIKATIE StijfheidsClassificatie,
                             KNIKCLASSIFICATIE RaamwerkClassificatie, float Ed, float Ibm, float lb,
                             float Cv_ini_ben_d, float* Cv_ini_min, float* Cv_ini_max, STL_LIT_FRM* Formule);
inline constexpr float JXQ_STIJFHEID_ONBEGRENSD = 1.0e15f;

// ---- Bolt-row forces (EN 1993-1-8 6.2.7.2) ------------------------------------------------------------
inline constexpr int JXQ_MAX_BOUTRIJEN = 10;
// One resistance component of the joint: its code, its resistance, the bolt rows it acts on and whether it
// limits the rows as a group (1: the sum of the forces of its rows) or each row by itself (0).
struct STR_JXQ_BZWKR {
  int32_t code = 0;
  float weerstand = 0.0f;
  int32_t rijen[JXQ_MAX_BOUTRIJEN] = {};
  int16_t groep = 0;
};
// The result of one bolt row.
struct STR_JXQ_RIJKRACHT {
  float kracht = 0.0f;        // the tension resistance of the row
  int32_t code = 0;           // the code of the component that governs it (0: none)
};
// Adds a component acting on rows 1-3 to the list.
void JXQ_BzwKrAdd(std::vector<STR_JXQ_BZWKR>& lijst, int rij1, int rij2, int rij3, float weerstand, int code,
                  int16_t groep);
// The tension resistances of the rows 1..nRijen, taken from the first row on: each row gets the smallest of
// the components that act on it by itself and of the group components less the forces already given to
// their other rows. Returns false (and zero forces) for a row count outside 1..10 or an invalid component.
bool KPJXQ_BepBoutrijKrachten(int nRijen, const std::vector<STR_JXQ_BZWKR>& lijst, STR_JXQ_RIJKRACHT* uit);

// ---- Connection types, fastening methods and profile admissibility -----------------------------------
// Connection types (VBT_VERBTYPE): -1 none; group 1 (1-6) beam connections of up to four members around a node
// (1 one beam end, 2 beam to a continuous profile, 3 two beams end to end, 4 continuous profile with one beam
// and an upper profile, 5 continuous profile with two beams, 6 the same with an upper profile); group 2
// (11-16) and group 3 (21, 22, column bases) as their member counts below. The properties are the library's
// own table (kpjxq_verbinding.cpp); 0 is a valid code without properties.
using VBG_VERBGROEP = int32_t;
enum : VBG_VERBGROEP { VBG_GEEN = 0, VBG_LIGGERS = 1, VBG_GROEP2 = 2, VBG_VOETEN = 3 };
using JXQ_CONFIG_KON = int32_t;  // console type: 0 none, 1 and 3 without an inclined flange, 2 with one
using JXQ_PLTS_VERB_PROF_cp = int32_t;
enum : JXQ_PLTS_VERB_PROF_cp { cpLIGLI = 1, cpLIGRE = 2 };
using JXQ_AANSLUITZIJDE_VERB = int32_t;
enum : JXQ_AANSLUITZIJDE_VERB { cLIGRE = 0, cLIGLI = 1 };

// 1 when the type can carry a shear force into a continuous profile (2, 4, 5, 6)
int KPJXQ_IsVerbDwarskrMogelijk(VBT_VERBTYPE eVerbType);
// the group of a type (VBG_GEEN for -1, 0 and unknown types)
VBG_VERBGROEP KPJXQ_GetVerbGroep(VBT_VERBTYPE eVerbType);
// whether a continuous profile is present (types 2, 4, 5, 6)
NEE_JA KPJXQ_DoorgaandProfielAanwezig(VBT_VERBTYPE eVerbType);
// the number of members that meet in the connection (0 where the type does not fix it)
int KPJXQ_BepAantalStavenBijVerbindingstype(VBT_VERBTYPE eVerbType);
// the number of beams of a beam connection (group 1); 0 for other types
int KPJXQ_BepAantalLiggers(VBT_VERBTYPE eVerbType);
// whether an upper profile (the continuous profile going on above the beams) is present (types 4, 6)
NEE_JA KPJXQ_IsBovenProfielAanwezig(VBT_VERBTYPE eVerbType);
// the partial factors of the connection model (bolted, riveted, pin, welded): gamma_M2 of EN 1993-1-8
// Table 2.1 under the annex in force. Returns false (outputs 0) outside the Eurocode annexes.
bool KPJXQ_BepGammaModel(float* Gamma_Mb, float* Gamma_Mr, float* Gamma_Mp, float* Gamma_Mw);
// The place of the pressure or tension point of a console on side BovOnd, measured along the continuous
// profile from the beam flange (positive away from the beam): without console (0) the centre of the beam
// flange, -t_fb / (2 cos beta); a console without an inclined flange (1, 3) three quarters of its height;
// a console with an inclined flange (2) the point where the centre line of that flange meets the face:
// h + (t_f,con / 2) / sin A, A the angle of the console's triangle at the face (sides h and l about the
// corner angle 90 - beta on side OND and 90 + beta on side BOV). 0 for bad input.
float KPJXQ_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte(float BetaLigger, float tfb, JXQ_CONFIG_KON KeuzeConsole,
                                                             float hCon, float lCon, float tfCon,
                                                             JXQ_DOORGAANDZIJDE_VERB BovOnd);
// Whether a profile may end at a connection of a type with a fastening method (the method of the side asked,
// else that of the other side). About the z-axis (eIsZ or a name ending in "Z"). Rules: a base plate (4) only
// in a column base (group 3); bolted end plates, welds and shear connections (1, 2, 5-7) need an I-shaped
// profile about its strong axis; flange cleats (3) need flat top and bottom faces (an I-shaped profile about
// its strong axis, or a rectangular or square hollow section either way). Side 1, the supporting profile of a
// shear connection (5-7), may be any I-shaped profile or hollow section. FALSE for unknown types, methods,
// sides or profile names.
bool KPJXQ_IsProfielToegestaan(VBT_VERBTYPE eVerbType, const char* ProfNaam, NEE_JA eIsZ,
                               VRM_BEVESTIGINGSMETHODE eVerbMethodeRe, VRM_BEVESTIGINGSMETHODE eVerbMethodeLi,
                               JXQ_PLTS_VERB_PROF eZijde);
// TRUE for a shear connection or no method (-1, 0): then any profile is admitted
bool KPJXQ_IsProfielToegestaan_BijDwkOfNvt(VRM_BEVESTIGINGSMETHODE eVerbMethode);
bool KPJXQ_IsDwarskrachtMethode(VRM_BEVESTIGINGSMETHODE eVerbMethode);  // 5, 6, 7
bool KPJXQ_IsGelasteMethode(VRM_BEVESTIGINGSMETHODE eVerbMethode);      // 2
bool KPJXQ_IsGebouteMethode(VRM_BEVESTIGINGSMETHODE eVerbMethode);      // 1, 3
// Type tests of a connection type (JXQ_TEST_TYPE) and their mode (JXQ_TEST_MODE). CORRECT asks whether the
// type belongs to the class; TOEGESTAAN whether the class may be asked of it at all (a known type other than
// 0 and -1: every test is then allowed).
using JXQ_TEST_TYPE = int32_t;
enum : JXQ_TEST_TYPE {
  JXQ_TEST_ZONDER_DOORGAAND = 7,  // beam connection without a continuous profile (1, 3)
  JXQ_TEST_MET_DOORGAAND = 8,     // beam connection with a continuous profile (2, 4, 5, 6)
  JXQ_TEST_GROEP2_STAVEN = 9,     // group 2 with a fixed member count (11 .. 14)
  JXQ_TEST_VOET = 10,             // column base (group 3: 21, 22)
  JXQ_TEST_LIGGERS = 11,          // beam connection (group 1: 1 .. 6)
  JXQ_TEST_GROEP2 = 12            // group 2 (11 .. 16)
};
using JXQ_TEST_MODE = int32_t;
enum : JXQ_TEST_MODE { ISJXQ_TOEGESTAAN = 1, ISJXQ_CORRECT = 2 };
// Whether a connection type passes a type test; FALSE for unknown types, tests and modes.
bool KPJXQ_IsTypeOfVerbindingType(VBT_VERBTYPE eVerbType, JXQ_TEST_TYPE eTestType, JXQ_TEST_MODE eTestMode);
// The number of the last input page of a connection type, by its group: beam connections 2 (the two
// connected sides), group 2 3, column bases 1; 0 for -1, 0 and unknown types.
int KPJXQ_GetLaatstePgTeller(VBT_VERBTYPE eVerbType);
// The other side: LIGRE <-> LIGLI in each of the three side numberings (other values unchanged).
JXQ_PLTS_VERB_PROF AndereZijde(JXQ_PLTS_VERB_PROF eZijde);
JXQ_PLTS_VERB_PROF_cp ipGetAndereZijde(JXQ_PLTS_VERB_PROF_cp ipZijde);
JXQ_AANSLUITZIJDE_VERB icGetAndereZijde(JXQ_AANSLUITZIJDE_VERB icZijde);
// A capacity square to the continuous profile of a connection at an angle alpha: C cos alpha (0 beyond 90)
float KPJXQ_ConvertCapacity(float Alpha, float BrutoCapaciteit);
// Member forces to the connection at an angle alpha: N_vrb = N cos a - D sin a, D_vrb = N sin a + D cos a
// (side LIGRE; side LIGLI mirrors the angle). Returns false (0, 0) for bad input.
bool KPJXQ_ConvertForces(JXQ_PLTS_VERB_PROF eZijde, float Alpha, float N_stf, float D_stf, float* N_vrb,
                         float* D_vrb);
// The leg length that a fillet weld of throat a needs in the corner between a beam flange and the plate:
// a / sin(phi / 2), phi the corner angle (90 + beta on side BOV, 90 - beta on side OND); a square corner
// (a sqrt 2) when the two places differ (the flange meets the plate square). 0 for bad input.
float KPJXQ_BepaalLasRuimteBijHoeklas(JXQ_PLTS_VERB_PROF Zijde, JXQ_DOORGAANDZIJDE_VERB BovOnd, float PltsPlt,
                                      float PltsLig, float fLiggerHoekGraden, float fLasDikteFlens);
// The design length of a console of height h (along the continuous profile) whose flange meets the face at the
// design angle KonsoleHoek: by the law of sines l = h sin(theta) / sin(180 - gamma - theta), gamma the corner
// between face and beam (90 - beta on side BOV, 90 + beta on side OND), at most the beam length. 0 when the
// triangle cannot be formed or for bad input.
float KPJXQ_OntwerpConsoleLengte(float LiggerHoek, float LiggerLengte, float KonsoleHoek,
                                 JXQ_DOORGAANDZIJDE_VERB eBovOnd, float h);
// The place of a console: the distance from the end plate to the centre of the connection, measured along a
// beam at an angle (d / cos beta), plus the console length. 0 for bad input.
float KPJXQ_BepConPlaats(float AfstandKopplaatTotCV, float LengteConsole, float hoekLiggerGrad);

// Writes (FSAVE) or reads (FLOAD) the version number of a connections XML file. The name may hold
// "%USER%" (the computer user name) and "\%ProcessIdSubDir%\" (the process subfolder of the work
// folder); nothing else is expanded. Writing replaces the file whole and keeps its other content; a
// damaged file is not overwritten. A missing or damaged file, or a file without a version, is a failure
// that leaves *versie unchanged. Returns true on success.
bool KPJXQ_IO_XmlFileVersie(IO_KODE mode, const char* szXmlFile, float* versie);
// The name of a connections file with the two symbolic parts expanded (native separators).
std::string KPJXQ_ExpandXmlFileName(const char* szXmlFile);

// ---- Welded connections of hollow sections (EN 1993-1-8 chapter 7) --------------------------------------
// The model factor of tube connections: 1.0 under the annexes 2 and 4 (0 with "Unknown Eurocode NA" otherwise).
float KPJXQ_BepGammaModelBuisverbinding();
// k_n of square (Table 7.10) and rectangular (Tables 7.11, 7.12) chords, n > 0 compression
float KPJXQ_SHS_Bep_fN(float fN, float fBeta);
float KPJXQ_RHS_Bep_fN(float fNr, float fBeta);
// k_p of circular chords (Table 7.2) and k_g of their K and N joints
float KPJXQ_CHS_Bep_fNr(float fNr);
float KPJXQ_CHS_Bep_fn_gamma_gr(float fGamma, float gap, float t0);
// the scope of 7.1: highest class, wall thicknesses, smallest angle, gap and overlap
DRSN_KLASSE KPJXQ_BuisVerb_Bep_MaxDrsnKlasse();
float KPJXQ_BuisVerb_Bep_tmin();
float KPJXQ_BuisVerb_Bep_tmax();
float KPJXQ_BuisVerb_Bep_MinHoek();
float KPJXQ_BuisVerb_Bep_MinGap(float t1, float t2);
float KPJXQ_BuisVerb_Bep_MinOvlPerc();
// overlapping braces: the one with the lowest t f_y overlaps the other (EN 1993-1-8 7.1.2); the article code
void KPJXQ_BuisVerb_VoldoetOverlapping(float ti, float fyi, float tj, float fyj, int32_t* bOverlappingOk,
                                       STL_LIT_ART* iArt);
// the chord stress ratio of 1.5(5), positive for compression
float KPJXQ_BuisVerb_Bep_n_of_np(float Sigma0Ed, float fy0, float GammaMj);
// the eccentricity of the braces' system lines to the chord axis within which the moments it causes may be
// neglected (5.1.5(5)): -0.55 d0 to 0.25 d0 (iFrmNr 1, circular chord), -0.55 h0 to 0.25 h0 (2, rectangular)
void KPJXQ_BuisVerb_GrensExcRandstaaf(float h0, int32_t iFrmNr, float* fExcMin, float* fExcMax);
