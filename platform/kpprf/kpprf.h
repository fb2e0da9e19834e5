// The profile library: profile names and types, the profile store and section formulas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kpprf_records.h"
#include "kpprf_drspunten.h"
#include "kputl_profielvorm.h"

using KPPRF_TYPE = int16_t;  // profile type number, 0 = none
enum : KPPRF_TYPE { PRF_GEEN = 0, PRF_BALK = 1, PRF_B_H = 2, PRF_IPE = 4, PRF_H_B = 13 };

enum NEE_JA : int32_t { NEE = 0, JA = 1 };
enum ROTATIE_AS : int32_t { ROTATIE_Y = 0, ROTATIE_Z = 1 };
enum PRODMETH_BUISKOKER : int32_t {
  PRODMETH_BUISKOKER_ONBEKEND = 0, PRODMETH_BUISKOKER_WARM = 1, PRODMETH_BUISKOKER_KOUD = 2
};
enum STLPRODMETH : int32_t { STLPRODMETH_ONBEKEND = -1, STLPRODMETH_GELAST = 0, STLPRODMETH_GEWALST = 1,
                             STLPRODMETH_KOUDGEVORMD = 2 };
enum GEWALST_OF_GELAST : int32_t { GEWALST = 1, GELAST = 2 };
enum KPPRF_STATUS : int32_t { KPPRF_OK = 0, KPPRF_FOUT = 1, KPPRF_NIET_GEVONDEN = 600 };
enum ERR_GEINTEGREERD_PROFIEL : int32_t { ERR_GEINT_OK = 0, ERR_GEINT_FOUT = 1 };
enum PROFIELSYMMETRIE : int32_t { PRF_SYMMETRISCH = 0, PRF_BREDER_RECHTS = 1, PRF_BREDER_LINKS = 2 };
enum Ok_or_Not_Ok : int32_t { PRF_OK = 0, PRF_NOT_OK = 1 };
enum KPPRF_IT_FORMULE : int32_t { KPPRF_IT_SIMPEL = 1, KPPRF_IT_AFRONDING = 2 };
enum KPPRF_DBS : int32_t { KPPRF_DBS_STANDAARD = 1, KPPRF_DBS_GEBRUIKER = 2 };
using KPMAT_TYPE = int16_t;   // material kind (1 steel, 2 concrete, 3 timber, 5 sheet piles, 6 roof sheeting, 12 steel-concrete)
using KPSTL_PRFTYPE = int32_t;  // the steel library's profile type number

constexpr int KPPRF_MAX_PROFLEN = 48;

// ---- Library state and the profile store --------------------------------
// File name of the profile store inside the profile library folder.
inline constexpr const char* KPPRF_DatabaseBestand = "vrprofiel.sqlite";

float Rel_Info_KPPRF();
int32_t KPPRF_MSVS_CheckVersie();
void Init_of_Exit_KPPRF(const char* applicatie, bool init);
// Opens the store "vrprofiel.sqlite" in `bibdir` (and the optional user store
// in `bibdirUser`). "%APPDATA%\" and "%PROGRAMFILES%\" at the start of a folder
// stand for the per-user data folder and the program's data folder.
KPPRF_STATUS KPPRF_Opendb(const char* bibdir, const char* bibdirUser, int32_t vrfFamilie);
KPPRF_STATUS KPPRF_Closedb();
bool KPPRF_IsOpendb();
// Why the last KPPRF_Opendb failed, or why it left out a damaged user store (else empty).
std::string KPPRF_LaatsteFout();
// Checks that the file is a readable profile store; false with a reason otherwise.
bool KPPRF_ControleerDatabase(const std::string& pad, std::string* reden);
NEE_JA KPPRF_IsMDBmetSigmabeam();
NEE_JA KPPRF_IsMDBmetDeltaBeam();
KPPRF_STATUS KPPRF_GetAlgemeen(int32_t dbs, int32_t* versie);
KPPRF_STATUS KPPRF_SetAlgemeen(int32_t dbs, int32_t versie);
void KPPRF_SetReportStatus(bool toonFouten);
bool KPPRF_GetReportStatus();
void KPPRF_KillProfielDataBuffer();
// Number of profiles in the open store.
int32_t KPPRF_AantalProfielen();

// Values of a named profile (store profiles, and names that carry their
// dimensions). Returns 0 when found, 600 when not (then w holds zeros).
// selector and the last two arguments are accepted as the callers pass them.
int32_t KPPRF_GetProfWaarden(const char* naam, ProfielWaarden* w, ProfielRecord* rec, int32_t selector, int32_t a5,
                             int32_t a6);
// Converts the lengths of a values record to another unit: code 3 = metres
// (from millimetres), 1 = millimetres (from metres).
void KPPRF_ProfDim(ProfielWaarden* w, int32_t code);
// Converts the lengths of the Sigmabeam and Deltabeam blocks of a profile record that the library filled in
// millimetres to metres, the unit of a section's blocks (the weld thicknesses stay in mm; the Deltabeam
// stiffness, resistances and strengths are not lengths). Blocks already in metres are left as they are.
void KPPRF_ProfDim_Extra2m(ProfielRecord* rec);
double KPPRF_BepaalProfielGewicht(double area, double soortelijkGewicht, const char* eenheidA,
                                  const char* eenheidSG, const char* eenheidG);

// ---- Types: names, designations and features ------------------------------
KPPRF_TYPE KPPRF_GetType(const char* naam, ProfielRecord* rec);
KPPRF_TYPE KPPRF_BepaalProfielTypeUitNaam(const char* naam);
KPPRF_TYPE KPPRF_nrProfVanNaam(const char* naam);
std::string KPPRF_BepaalProfielNaamUitType(KPPRF_TYPE type);
KPPRF_TYPE KPPRF_GetProfielTypeFromProfTypeNaam(const char* aanduiding);
void KPPRF_VertaalProfielTypeNaam(KPPRF_TYPE type, char* naam, int32_t dim);
KPMAT_TYPE KPPRF_GetMatFromPrfType(KPPRF_TYPE type);
KPMAT_TYPE KPPRF_GetMatFromPrfType_Smart(KPPRF_TYPE type, bool preferBetonBalk, bool preferStaalBeton,
                                         bool preferStaalVerlopend);
KPMAT_TYPE KPPRF_SoortFromType(KPPRF_TYPE type);
KPMAT_TYPE KPPRF_GetMatEigenProfielType(KPPRF_TYPE type);
KPSTL_PRFTYPE KPPRF_M2S_Type(KPPRF_TYPE type);
KPPRF_TYPE KPPRF_S2M_Type(KPSTL_PRFTYPE type);

bool KPPRF_IsBalkProfiel(KPPRF_TYPE t);
bool KPPRF_IsBetonDrs(KPPRF_TYPE t);
bool KPPRF_IsHoutDrs(KPPRF_TYPE t);
bool KPPRF_IsDakPlaatProfiel(KPPRF_TYPE t);
bool KPPRF_IsDamwandProfiel(KPPRF_TYPE t);
bool KPPRF_IsDeltabeamProfiel(KPPRF_TYPE t);
bool KPPRF_IsGeintegreerdProfiel(KPPRF_TYPE t);
bool KPPRF_IsKokerProfiel(KPPRF_TYPE t);
bool KPPRF_IsRondeBuisProfiel(KPPRF_TYPE t);
bool KPPRF_IsRondProfiel(KPPRF_TYPE t);
bool KPPRF_IsRaatProfiel(KPPRF_TYPE t);
bool KPPRF_IsStaalBetonProfiel(KPPRF_TYPE t);
bool KPPRF_IsProfielEenheidPerMeter(KPPRF_TYPE t);
bool KPPRF_IsRegulierStaalProfiel(KPPRF_TYPE t);
bool KPPRF_IsRegulierIvormigProfiel(KPPRF_TYPE t);
bool KPPRF_IsSamengesteldStaalProfiel(KPPRF_TYPE t);
bool KPPRF_MagProfWaardenUitGeg(KPPRF_TYPE t);
NEE_JA KPPRF_IsGeldigProfielTypeNummer_Normaal(KPPRF_TYPE t);
bool KPPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging(KPPRF_TYPE t);
double KPPRF_BepDefaultBetaD_voor_I(KPPRF_TYPE t);
double KPPRF_BepDefaultBetaB_voor_W(KPPRF_TYPE t);
int32_t KPPRF_GetDamwandVorm(KPPRF_TYPE t);
int32_t KPPRF_GetDamwandProcede(KPPRF_TYPE t);
int32_t KPPRF_GetDamwandKenmerk(KPPRF_TYPE t, int32_t kenmerk);
void KPPRF_GetDamwandPrefixBitmap(KPPRF_TYPE t, char* prefix, int32_t dim);

// Feature selectors of KPPRF_IsProfKenmerk.
enum ISPRF_KENMERK : int32_t {
  ISPRF_I_VORMIG = 1, ISPRF_DUBBELSYMMETRISCH = 2, ISPRF_MET_FLENZEN = 3, ISPRF_U_VORMIG = 4, ISPRF_RAAT = 5,
  ISPRF_GESLOTEN = 6, ISPRF_PRISMATISCH = 7, ISPRF_GEINTEGREERD = 8, ISPRF_VORMGROEP = 9
};
int16_t KPPRF_IsProfKenmerk(KPPRF_TYPE t, int32_t kenmerk);
NEE_JA KPPRF_IsProfKenmerk_I_Vormig(KPPRF_TYPE t);
NEE_JA KPPRF_IsProfKenmerk_U_Vormig(KPPRF_TYPE t);
NEE_JA KPPRF_IsProfKenmerk_T_Vormig(KPPRF_TYPE t);
NEE_JA KPPRF_IsProfKenmerk_L_Vormig(KPPRF_TYPE t);
NEE_JA KPPRF_IsProfKenmerk_DubbelSymmetrisch(KPPRF_TYPE t);
NEE_JA KPPRF_IsProfKenmerk_Prismatisch(KPPRF_TYPE t);
NEE_JA KPPRF_IsProfKenmerk_RaatProfiel(KPPRF_TYPE t);
NEE_JA KPPRF_IsProfKenmerk_GeintegreerdProfiel(KPPRF_TYPE t);
bool KPPRF_I_Vorm_Type(KPPRF_TYPE t);  // I-shaped (the I feature as a bool)
void KPPRF_GetNormNaam(int16_t norm, char* naam, int32_t dim);

// ---- Names ---------------------------------------------------------------
// The numbers of a name in order (runs of digits with one decimal point), at
// most `maximum`; *aantal and the result are their count.
int32_t KPPRF_ProfielNaam2Getallen(const char* naam, int32_t maximum, int32_t* aantal, double* getallen);
void KPPRF_ProfielNormalize(char* naam, int32_t dim, ProfielRecord* rec);
void KPPRF_I_Vorm(char* naam);  // "HE400A" -> "HEA400" in place (48-character buffer)
ROTATIE_AS KPPRF_BepaalProfielRichtingUitProfielnaam(const char* naam);
void KPPRF_Strip_Rich(char* naam, int32_t* rich, NEE_JA richtingInNaamZetten);
void KPPRF_ZetProfielRichtingInProfielnaam(char* naam, int32_t dim, ROTATIE_AS rich);
void KPPRF_AddRichtingLetter(char* naam, int32_t dim, int32_t rich, KPPRF_TYPE type);
ROTATIE_AS KPPRF_GetRichtingUitNaam(const char* naam, int32_t rekenModule);
std::string KPPRF_GetSimplifiedName(const char* naam);
void KPPRF_ConvertDoubleToText(char* tekst, int32_t len, double waarde, int32_t nDigits, double exacteDecimalen);
KPPRF_STATUS KPPRF_MakeProfName1(char* naam, int32_t dim, const char* type, float v1, int32_t nDigits);
KPPRF_STATUS KPPRF_MakeProfName2(char* naam, int32_t dim, const char* type, float v1, const char* sep, float v2,
                                 int32_t nDigits);
KPPRF_STATUS KPPRF_MakeProfName3(char* naam, int32_t dim, const char* type, float v1, float v2, float v3,
                                 int32_t nDigits);
KPPRF_STATUS KPPRF_MakeProfNameBuis(char* naam, int32_t dim, const char* type, double d, double t, int32_t nDigits,
                                    int32_t methode);
KPPRF_STATUS KPPRF_MakeProfNameKoker(char* naam, int32_t dim, const char* type, double h, double b, double t,
                                     int32_t nDigits, int32_t methode);
KPPRF_STATUS KPPRF_MakeProfNameKoker5(char* naam, int32_t dim, const char* type, double h, double b, double t,
                                      double r1, double r2, int32_t nDigits, int32_t methode);
KPPRF_STATUS KPPRF_MakeProfNameRaat(char* naam, int32_t dim, KPPRF_TYPE type, double h, double a, double hs,
                                    double sn);
void KPPRF_MakeProfNameVerlI(char* naam, int32_t dim, double hi, double hj, double bi, double bj, double plaats,
                             double tw, double tf, double r, double factor);
void KPPRF_MakeProfNameVerlopendI(char* naam, int32_t dim, double h, double b, double tw, double tf, double r,
                                  double factor);
Ok_or_Not_Ok KPPRF_raat_afm(const char* naam, double* a, double* hs, double* sn, char* basis, int32_t dimBasis,
                            double* h);
PRODMETH_BUISKOKER KPPRF_GetBuisKokerProdMethodeUitNaam(const char* naam);
GEWALST_OF_GELAST KPPRF_GetDefaultGewalstOfGelast(const char* naam);
void KPPRF_GetDefaultProdMethode(const char* naam, int32_t* gewalst, int32_t* methode);
STLPRODMETH KPPRF_GetDefaultStaalProdMethode(const char* naam);
STLPRODMETH KPPRF_ConvertProductieMethode(int32_t gewalst, int32_t methode);
// Rewrites a tube or box name to the hot-finished (methode 1) or cold-formed
// (2) variant; true when the name changed.
bool KPPRF_WijzigBuisKokerNaam_WarmOfKoud(char* naam, int32_t dim, int32_t methode);
bool KPPRF_IsSamenGesteldProf(const char* naam);
// Composed profile: a count of 2 or 3 and the part profile.
struct SamenGesteldProfiel {
  int32_t aantal = 0;
  KPPRF_TYPE deelType = 0;
  char deelNaam[KPPRF_MAX_PROFLEN] = {};
  ProfielRecord deel;
};
bool KPPRF_GetSamenGesteldProfielType(const char* naam, SamenGesteldProfiel* sp);
bool KPPRF_IsGelastIvormigProfiel(const char* naam);
bool KPPRF_IsGelijkbenigProfiel(const char* naam);
bool KPPRF_IsStijfProfiel(const char* naam);
NEE_JA KPPRF_IsLichtBeton(const char* materiaal);
NEE_JA KPPRF_IsStaal(const char* materiaal);
PROFIELSYMMETRIE KPPRF_Intlig_IsRandligNameType(const char* naam, KPPRF_TYPE type, double* bu1, double* bu2,
                                                int32_t* fout);
void KPPRF_Intlig_Get_BovenEnOnderplaatBreedte(const char* naam, double* bovenplaat, double* bu1, double* bu2);
// Rewrites the bottom plate of an integrated section's name with the widths left and right of its centre
// (mm): "bu1/bu2*t", or the whole width "w*t" when both are equal. False (name unchanged) for a name without
// a bottom plate.
bool KPPRF_Intlig_SetName_OnderplaatBreedte(char* naam, int32_t dim, double bu1, double bu2);
// The name of the edge-beam variant of an integrated section: code 0 a symmetric plate (the larger half on
// both sides), 1 a left edge beam (the plate on the left ends at the section's edge, for a THQ beyond the
// welds of its webs: half of the top width plus 1.8 web thicknesses), 2 a right one.
bool KPPRF_Intlig_ChkRandtypeName(char* naam, int32_t dim, int32_t randCode);
bool KPPRF_GetBitmapFileName(const void* vexoPars, const char* naam, KPPRF_TYPE type, char* bestand, int32_t dim);

// ---- Section formulas (mm) ----------------------------------------------
float KPPRF_I_Opp(float h, float b, float tf, float tw, float r);
float KPPRF_I_Averf(float h, float b, float tf, float tw, float r);
float KPPRF_I_Iy(float h, float b, float tf, float tw, float r);
float KPPRF_I_Iz(float h, float b, float tf, float tw, float r);
float KPPRF_I_It(float h, float b, float tf, float tw, float r, int32_t formule);
double KPPRF_I_Sy(double h, double b, double tf, double tw, double r);
double KPPRF_I_Sz(double h, double b, double tf, double tw, double r);
double KPPRF_I_WelvingX(KPPRF_TYPE type, float h, float b, float tw, float tf);
double KPPRF_K_A_intern(double h, double b, double tw, double r1, double r2);
double KPPRF_K_Sy(double h, double b, double tw, double r1, double r2);
double KPPRF_K_Wt(float h, float b, float tw, float r1, float r2);
float KPPRF_ItKoker(float b, float h, float a, float d);
float KPPRF_Koker_It_Simpel(float h1, float t1, float h2, float t2);
double KPPRF_Tprof_It(double h, double b, double tf, double tw, double r);
double KPPRF_Hoekstaal_It(double h, double b, double t, double r);
double KPPRF_OpenSection_It(double lengte, double dikte);
double KPPRF_Balk_It(double b, double h);
double KPPRF_Balk_Averf(double b, double h);
void KPPRF_GetRoarkTorsionalFactorsOTW(double b, double t, double* alpha, double* beta);
void KPPRF_EN_10219_2_A2_KokerStralenKoud(float t, float* rinw, float* ruiw);
void KPPRF_EN_10210_2_A2_KokerStralenWarm(float t, float* rinw, float* ruiw);
double KPPRF_Rond_A(double d);
double KPPRF_Rond_Omtrek(double d);
double KPPRF_Rond_I(double d);
double KPPRF_Buis_A(double d, double t);
double KPPRF_Buis_Omtrek(double d);
double KPPRF_Buis_I(double d, double t);
double KPPRF_Vierkant_A(double a);
double KPPRF_Vierkant_Omtrek(double a);
double KPPRF_Vierkant_I(double a);
double KPPRF_Rechthoek_A(double h, double b);
double KPPRF_Rechthoek_Omtrek(double h, double b);
double KPPRF_Rechthoek_Iy(double h, double b);
double KPPRF_Rechthoek_Iz(double h, double b);
double KPPRF_StaalBetonBuis_A(double d, double t, double eStaal, double eBeton);
double KPPRF_StaalBetonBuis_I(double d, double t, double eStaal, double eBeton);
Ok_or_Not_Ok KPPRF_Raatligger_Steek_Gaten(KPPRF_TYPE type, double a, double sn, double* sNetto, double* s);
double KPPRF_ReduceerHoogteMetSparing(double drsOnder, double drsBoven, double gatOnder, double gatBoven,
                                      int32_t* gereduceerd);
double KPPRF_JM_Sigmabeam_It(double hTot, double tw, double bo, double to, double bu1, double bu2, double tu);
double KPPRF_IFB_It(double h, double b, double tf, double tw, double r, double bu, double tu);
// Rolled I on a wider bottom plate: I_t of the I plus that of the plate.
double KPPRF_SFB_It(double h, double b, double tf, double tw, double r, double bu, double tu);
// Castellated beam at the middle of a hole: the two tees of depth a of a
// parent with flanges b x tf, web tw and root radius r   [mm4]
double KPPRF_Raat_It(double a, double b, double tf, double tw, double r);
// Mean area along a castellated beam of height h (infill plate hs included)
// whose section at the middle of a hole has area A, for the pitch of the
// default weld length (twice the cut's horizontal step)   [mm2]
float KPPRF_raat_ber_Agemiddeld(float h, float b, float tf, float tw, float r, float A, float hs);

// ---- Outlines of library profiles ----------------------------------------
// The outline of a named profile (turned a quarter for a name with the
// direction letter Z). 0 when built, 600 for a name without an outline.
int32_t KPPRF_GetVProfielVormVanProfiel(const char* naam, ProfielRecord* rec, VProfielVorm* vorm);
// The outline of a profile from the values record that the look-up gave (KPPRF_GetProfielData,
// KPPRF_GetProfWaarden), without looking the name up again: rolled I, channel and tee series from the
// record's dimensions (in the unit its text names; the outline is in mm), other profiles from the record's
// name. Direction 1 or 3 turns the outline a quarter (weak axis), 0 and 2 keep it upright; the selector is
// accepted as the callers pass it. 0 when built, 600 when the record gives no outline.
int32_t KPPRF_GetVProfielVormVanProfielGeg(const ProfielWaarden* data, ProfielRecord* rec, VProfielVorm* vorm,
                                           int32_t selector, int32_t richting);
void KPPRF_FreeVProfielVorm(VProfielVorm* vorm);
// Stores an own profile with its outline (mm; the first point of each part of kind 1 outer, 2 hole; any
// origin: the outline is centred on its width and set on its underside) in the user's profile store (the
// folder given to KPPRF_Opendb as bibdirUser) and in the open library, so that the look-ups, the profile
// list and KPPRF_GetVProfielVormVanProfiel find it now and after the next opening. Type 90 (own steel
// section) or 97 to 99 (own concrete). An own profile of the name is replaced; a name the library has of
// its own, or that reads as a library series, is refused. 0 stored, else 1 with the reason in *fout.
// Whether the name is an own profile with an outline of its own in the user's profile store.
bool KPPRF_HeeftEigenOmtrek(const char* naam);
int32_t KPPRF_BewaarEigenProfiel(const char* naam, KPPRF_TYPE type, const VProfielVorm* vorm, std::string* fout);
// Values of an outline (mm): r[0] area, r[1] and r[2] the centroid, r[3] the
// second moment about the horizontal and r[4] about the vertical centroidal
// axis, r[12] the first moment at the centroid of the part above it; the 25
// places are cleared first. 0 on success, 1 fewer than 3 points, 2 no area.
int32_t KPPRF_BepaalDrsnGrootheden(const VProfielVorm* vorm, int32_t modus, double* r);

// Torsion modulus of a rolled I: W_t = I_t / sqrt(tf^2 + (tw/2)^2)   [mm3]
double KPPRF_I_Wt(float h, float b, float tf, float tw, float r);
// One entry of the profile list (80 bytes in the stored layout: name at 0,
// series name at 48, type at 72, material kind at 74).
struct ProfielLijstRecord {
  char naam[48] = {};
  char serie[24] = {};
  int16_t type = 0;
  int16_t materiaal = 0;
  int32_t reserve = 0;
};
// The store's profiles of one type (all types for 0), in series and size order.
std::vector<ProfielLijstRecord> KPPRF_GetProfielenLijst(KPPRF_TYPE type);
// The values of a named profile with its type in data->type: 0 when known, 600 when not.
int32_t KPPRF_GetProfielData(const char* naam, ProfielRecord* rec, ProfielWaarden* data);
// Series data of a type: its name and material kind.
struct ProfielTypeData {
  char naam[24] = {};
  KPMAT_TYPE materiaal = 0;
};
int32_t KPPRF_GetProfielTypeData(KPPRF_TYPE type, ProfielTypeData* data);
// The series name of a type ("?" for a type without series).
std::string KPPRF_GetProfielTypeRecNaam(KPPRF_TYPE type);
