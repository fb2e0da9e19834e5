// The records of one element check of the steel library: the work record with its general, input, force,
// result, unity, error and deflection parts, and the profile and material records.
//
// None of these records is stored in a file: they are typed structs with named members and owning
// containers (a copy is a deep copy). Units N, mm, N/mm2, Nmm; moments hogging positive; axial force
// compression negative. Axis index 0 is the profile's y axis (strong axis), 1 its z axis.
//
// Calling order of one element check (the program's side fills the input and force parts in between):
//   once per run      KPSTL_Init_Alg(w)
//   per element       KPSTL_Init_Bg/Ig/Kr/Res/Uc/Err/Drb, KPSTL_SetProfBuffer_CombinatieType(type),
//                     KPSTL_GetProfMatIndices(w, 0, ...) and the profile and material arrays of w filled
//                     (KPSTL_Bep_ProfGeg, KPSTL_Init_Mg; or the buffers copied in);
//                     the element (w.ig), its check points with their forces (w.ig.punten, w.kr.krachten),
//                     lengths and lateral-torsional data (w.kr), the lateral-support texts through
//                     KPSTL_BepaalKipSteunAfst and the part moments;
//   input check       KPSTL_Check_Error(w.err, 10) (1: errors, no verification), KPSTL_InvoerKontrole(w)
//                     (0, or a message code whose severity above 5 stops the check);
//   verification      KPSTL_Toets_Sterkte_Stab(w) (or KPSTL_Toets_Sterkte_Stab(w, invoer) with the answer of the input
//                     check just made), or KPSTL_Toets_Doorb / KPSTL_Toets_HorVerpl;
//   reading           KPSTL_Bep_Maatg_Unity(w.uc, ...), KPSTL_IsBerekeningOk(w.uc), the entries of w.uc
//                     (KPSTL_IsStaalWarning of an entry's kind), KPSTL_Bepaal_Ernst_Melding(code);
//   after the element KPSTL_Free_Sg_till_Uc(w); at the end of the run KPSTL_Free_Pg_till_Mg(w).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kpprf_records.h"
#include "kpstl_codes.h"

namespace kpstl {
inline constexpr int kMaxKipDelen = 50;  // lateral-torsional parts per flange
inline constexpr int kMaxFouten = 10;    // codes of the error record

// An owned, optional record that is copied with its owner (a deep copy), one pointer wide.
template <class T>
class Eigen {
 public:
  Eigen() = default;
  Eigen(const Eigen& o) : p_(o.p_ ? std::make_unique<T>(*o.p_) : nullptr) {}
  Eigen(Eigen&&) noexcept = default;
  Eigen& operator=(const Eigen& o) {
    if (this != &o) p_ = o.p_ ? std::make_unique<T>(*o.p_) : nullptr;
    return *this;
  }
  Eigen& operator=(Eigen&&) noexcept = default;
  T& emplace() {
    p_ = std::make_unique<T>();
    return *p_;
  }
  void reset() { p_.reset(); }
  explicit operator bool() const { return p_ != nullptr; }
  T& operator*() { return *p_; }
  const T& operator*() const { return *p_; }
  T* operator->() { return p_.get(); }
  const T* operator->() const { return p_.get(); }

 private:
  std::unique_ptr<T> p_;
};
}  // namespace kpstl

// ---- Profile and material records ---------------------------------------------------------------

// Composite data of a concrete-filled tube (its fields as the program fills them).
struct KpstlStaalBetonGeg {
  int32_t versie = 101;
  std::string betonNaam;
  double kwaliteitStaal = 0, kwaliteitBeton = 0, kwaliteitWapening = 0, dekking = 0, wapeningsPercentage = 0;
  int32_t wapeningsType = 0, aantalStaven = 0;
  double diameter = 0;
  int32_t aantalZijStaven = 0;
  double diameterZij = 0, kruip = 0;
};
// Section and surface data of the profiles that need them (KPSTL_BerDrsGegNodig).
struct KpstlDrsnGeg {
  double A = 0, Iy = 0, Iz = 0, It = 0, Iw = 0;
};
struct KpstlOppervGeg {
  double omtrek = 0, omtrekKast = 0;
};
// The extra data of a profile entry; every part is owned and copied with the entry.
struct KpstlExtraPg {
  std::optional<KpstlStaalBetonGeg> staalBeton;
  std::optional<SigmabeamGeg> sigmabeam;
  std::optional<KpstlDrsnGeg> drsn;
  std::optional<KpstlOppervGeg> opperv;
  std::optional<DeltabeamGeg> deltabeam;
};

// Profile record (Pg): the section of one cross-section entry.
struct KpstlPg {
  std::string naam;              // normalised profile name (at most 47 characters)
  int32_t geldig = 0;            // 1 when the section values are known
  int32_t orientatie = 0;        // 0, 2: bending about the profile's own strong axis; 1, 3: turned a quarter
  int16_t type = 0;              // profile-library type code
  float h = 0, b = 0, tw = 0, tf = 0, r = 0, r1 = 0, r2 = 0;  // mm
  float A = 0;                   // mm2
  float zy = 0, zz = 0;          // centroid from the underside and from the left side [mm]
  double Iy = 0, Iz = 0, It = 0, Iw = 0;  // mm4, mm6
  float iy = 0, iz = 0;          // radii of gyration [mm]
  float Wely = 0, Welz = 0, Wply = 0, Wplz = 0;  // mm3
  float Wt = 0;                  // St Venant torsional modulus [mm3]
  int32_t gewalst = 1;           // 1 rolled, 2 welded
  int32_t prodMethode = 1;       // 1 hot finished, 2 cold formed
  int32_t klasseKeuze = 0;       // chosen section class (0: none; a higher class raises the class found)
  STLSRT staalSoort = STLSRT_ONBEKEND;
  float fyOpgegeven = 0;         // the yield strength the program gave
  float tMax = 0;                // governing plate thickness [mm]
  float fy = 0, fu = 0;          // nominal strengths at the governing plate thickness
  STL_LIT_ART fyArtikel = ART_GEEN;
  float E = 210000, G = 80769, rho = 0.0000785f, nu = 0.3f;
  int32_t programma = 0;
  int16_t element = 0;           // index of the cross-section the entry belongs to
  std::optional<KpstlExtraPg> extra;
  float sigmabeamA = 0, sigmabeamB = 0;  // the two products of a Sigmabeam variant
};

// Material record (Mg).
struct KpstlMg {
  std::string naam;              // the first 16 characters of the description
  float E = 0, nu = 0, rho = 0, G = 0;
  float fy = 0;                  // yield strength [N/mm2]; below 0.1 the element is not checked
  STLSRT staalSoort = STLSRT_ONBEKEND;
  float gammaM0 = 1, gammaM1 = 1, gammaM2 = 1.25f;
  int32_t isStaal = 0;           // 1 for a steel material
};

// ---- Input record (Ig): the element, its bars and its check points --------------------------------

// A bar of the element (or one sector of a bar); the last record carries only the end node.
struct KpstlSg {
  float start = 0, lengte = 0;   // position along the element and length [mm]
  int16_t staaf = 0;             // analysis bar number
  int32_t richting = 1;          // +1, or -1 for a bar against the element direction
  int16_t beginKnoop = 0, volgnummer = 0;
  int16_t profiel = 0;           // 1-based index into the profile array
  int16_t sector = 0;            // 1 for one of several sectors of one bar
  int16_t maatgevendProfiel = 0, materiaal = 0, maatgevendMateriaal = 0;
  int16_t eersteDoorsnede = -1, laatsteDoorsnede = -1;  // index range of the bar's check points
  int16_t materiaalSoort = 1;    // 1 steel
};

// Flags of a check point.
enum : int32_t {
  PUNT_BEGIN = 1, PUNT_EIND = 2, PUNT_STAAFOVERGANG = 4, PUNT_MIDDEN = 8, PUNT_KWART = 16, PUNT_DRIEKWART = 32,
  PUNT_TIENDE = 64, PUNT_MOMENT = 128, PUNT_DWARSKRACHT = 256, PUNT_TORSIE = 512, PUNT_KIPSTEUN_BOVEN = 1024,
  PUNT_KIPSTEUN_ONDER = 2048, PUNT_RAPPORT = 0x4000, PUNT_BOVEN_NIET_GESTEUND = 0x10000,
  PUNT_ONDER_NIET_GESTEUND = 0x20000,
};

// A check point (section record Dg) with what the check finds there.
struct KpstlDg {
  float positie = 0;             // along the element [mm]
  int32_t vlaggen = 0;
  int16_t staaf = -1;            // 1-based bar record of the point (-1: not assigned)
  int32_t gevuld = 0;
  int32_t klasseKeuze = 0;       // chosen section class of the bar's cross-section
  // results of the check at the point
  DRSN_KLASSE klasse = 0;        // the class applied (after the chosen class)
  DRSN_KLASSE klasseBerekend = 0;  // the class Table 5.2 gives under the point's forces
  int32_t reductie = 0;          // 3 when a class 4 section was treated at the class 3 stress
  DRSN_KLASSE klasseFlens = 0, klasseLijf = 0;
  int32_t belastingFlens = 0, belastingLijf = 0;  // -2 unloaded, -1 compression, 0 compression and bending, 1 tension, 2 bending
  float fy = 0, fyKlasse4 = 0, tauKlasse4 = 0;  // design strengths [N/mm2]
};

struct KpstlIg {
  int16_t aantalPunten = 0;
  int16_t eersteEinde = 1, laatsteEinde = 2;
  int16_t laatstePunt = 0;
  std::array<int16_t, 2> middenPunt{0, 0};  // mid-span point per axis (1-based, 0 none)
  std::array<int16_t, 2> mMaxPunt{0, 0};    // point of the largest moment per axis
  int16_t mxMaxPunt = 0;                    // point of the largest torsional moment
  int16_t maatgevendPunt = 0;               // governing point of the bending axis
  int16_t eersteStaaf = 0, laatsteStaaf = 0;  // analysis bars (1-based)
  int32_t combinatieType = 1;
  int16_t belastingGeval = 0, situatie = 0;  // case number (+load case, -combination), situation
  std::vector<KpstlSg> staven;
  std::vector<KpstlDg> punten;
  std::array<KNIKCLASSIFICATIE, 2> classificatie{KNIK_GESCHOORD, KNIK_GESCHOORD};
  std::array<int32_t, 2> eindType{0, 0};      // 0 free, 1 held, 3 fixed, 4 and 6 further kinds
  std::array<int32_t, 2> uitkraging{0, 0};    // cantilever flag of end 1 and end 2
  std::array<int32_t, 2> eindSteunType{0, 0};  // support kind of the two ends (bottom-flange restraint)
  int32_t elementSleutel = 0, elementIndex = 0;
  float lengte = 0;                           // element length [mm]
  float toetsParameter = 0;                   // the check runs while it is below 2000
  std::array<float, 2> lopendMaximum{0, 0};
  int32_t balkNummer = 0, veldNummer = 0;
  std::string naam;
};

// ---- Force record (Kr): system lengths, forces per point, buckling and lateral-torsional data ---------

// Forces at a check point (Kr_D): N, V_y, V_z, M_y, M_z, M_x (torsion), bimoment, distributed load and
// point load with the moment about each axis.
struct KpstlKrD {
  float N = 0, Vy = 0, Vz = 0, My = 0, Mz = 0, Mx = 0, Mbi = 0;
  std::array<float, 2> q{0, 0};
  std::array<float, 2> F{0, 0};
};

// Support kind of a flange in a lateral-torsional set.
enum : int32_t { KIPSTEUN_SOORT_VOLLEDIG = 0, KIPSTEUN_SOORT_DELEN = 4, KIPSTEUN_SOORT_FOUT = 5 };

// A lateral-torsional buckling set: the parts between the lateral supports of each flange (side 0 top
// flange, side 1 bottom flange) with their moments and loads, and the element's equivalent loads.
struct KpstlKipSet {
  int32_t methode = 0;
  std::array<int32_t, 2> steunSoort{KIPSTEUN_SOORT_VOLLEDIG, KIPSTEUN_SOORT_VOLLEDIG};
  std::array<int16_t, 2> aantalDelen{0, 0};
  using Delen = std::array<std::array<float, kpstl::kMaxKipDelen>, 2>;
  Delen lengte{}, mBegin{}, mBinnen{}, mEind{}, mMax{}, posMax{}, q{}, F{}, mExtra{};
  float vorkLengte = 0;                  // length between the fork supports [mm]
  std::array<float, 2> steunLengte{0, 0};  // length between the lateral supports per side [mm]
  float testWaarde = 0;
  float qEquiv = 0, FEquiv = 0;          // equivalent uniform load [N/mm] and central point load [N]
  // Load height of the load: a fraction of the section height from the underside, 0 bottom flange,
  // 0.5 centroid, 1 top flange (-0.1 and 1.1 below and above the section).
  float aangrijpHoogte = 0.5f;
  float C1 = 0, C2 = 0;
  int32_t chiLabel = 0, modLabel = 0;
  float chiLT = 0, chiLTmod = 0;
  TABEL_NB_NB_1 soortBelasting = -1;     // load kind of a cantilever (Table NB.NB.1 row), -1 none
};

struct KpstlKr {
  std::array<float, 2> systeemLengte{0, 0};  // per axis [mm]
  std::vector<KpstlKrD> krachten;            // one per check point
  int32_t modus = 11;
  std::array<int32_t, 2> knikLengteModus{0, 0};
  std::array<float, 2> eindMoment{0, 0}, eindRotatie{0, 0}, eindParameterC{0, 0};
  std::array<float, 2> knikLengte{0, 0};     // buckling length per axis [mm]; 0 takes the system length
  std::array<float, 2> nStab{0, 0};          // design axial force for stability per axis [N], compression negative
  std::array<KpstlKipSet, 2> kip;            // result set 0: lateral-torsional, 1: with flexural buckling
  float NcrT = 0, NcrTF = 0;                 // critical torsional and torsional-flexural buckling force [N], 0 none
  std::array<int32_t, 2> eindOplegType{1, 1};  // 1 fork support
  float aandeelLinks = 0;
  std::string kipTekstBoven, kipTekstOnder;  // lateral-support texts of the two flanges
  std::string steunAfstandenBoven, steunAfstandenOnder;
  // concrete-filled tube: [0] the permanent part N_G,Ed of the design axial force [N] for E_c,eff (0 when the
  // caller gives none), [1] not used
  std::array<float, 2> staalBeton{0, 0};
  int32_t plaatsPuntlasten = 0;
  std::array<float, 2> posMaxMoment{0, 0};   // position of the largest moment per axis [mm]
  std::array<float, 4> eindOplegKrachten{0, 0, 0, 0};
  // the bottom flange restrained at an end (eindSteunType 2 or 3): bearing width and the distance from the
  // support to the end of the beam per end [mm]
  std::array<float, 2> oplegBreedte{0, 0}, oplegEindMaat{0, 0};
  std::array<float, 2> qEquivPerAs{0, 0};
  float vergrotingsFactor = 1.0f;            // amplification of first-order sway effects
};

// Load shape of the element (KPSTL_Bep_BelastingVorm).
struct KpstlBelastingVorm {
  int32_t verdeeld = 0;     // 1 when a distributed load acts
  int32_t puntlast = 0;     // 1 when point loads act
  int32_t parabolisch = 0;  // 1 when the moment line is a parabola of one distributed load
  int32_t lineair = 0;      // 1 when the moment line is linear
  int32_t vlag = 0;         // 1 when the moment line is not one of the simple shapes
};

// ---- Result record (Res) -------------------------------------------------------------------------

// Lateral-torsional result of one part.
struct KpstlKipDeelRes {
  float MEd = 0, Mcr = 0, lambdaLT = 0, chiLT = 0, chiLTmod = 0, MbRd = 0;
};
// Lateral-torsional result block (block 0 the check itself, block 1 the combined check).
struct KpstlKipRes {
  int32_t zijde = -1;               // governing side
  int16_t deel = -1;                // governing part
  float start = 0, eind = 0;        // range of the governing part [mm]
  float MEd = 0;
  int32_t tekst = 0;                // formula code of C1 and C2
  float beta = 0, lkip = 0, Aster = 0, Bster = 0, C1 = 0, C2 = 0;
  float lambdaLT = 0, Mcr = 0, C = 0, kred = 1, S = 0;
  // M_cr as the table's C1 and C2 give it, and 1 when the exact critical moment of the part (KPSTL_Kip_Mcr_Ritz)
  // was lower and governs: Mcr is then that value and C1 the factor that gives it with C2 and l_kip
  float McrTabel = 0;
  int32_t mcrExact = 0;
  KNIKKROMME kromme = KROMME_D;
  float alphaLT = 0, kc = 1, f = 1, chiLT = 1, chiLTmod = 1, MbRd = 0;
  STL_LIT_FRM frmChi = FRM_GEEN, frmMod = FRM_GEEN;
  std::array<std::vector<KpstlKipDeelRes>, 2> delen;  // per side, one per part of the side
};

// Forces present in the element (what the report and KPSTL_Bep_Record_Krachtswerking read).
struct KpstlKrachtVlaggen {
  int32_t normaalKracht = 0, knikRelevant = 0, druk = 0, trek = 0, buigingY = 0, buigingZ = 0, torsie = 0,
          dwarskracht = 0, drukKlein = 0;
  std::vector<int32_t> afdrukPerPunt;
};

struct KpstlRes {
  float NEd = 0;                              // design axial force for stability, compression negative
  std::array<float, 2> chi{1, 1};
  std::array<KNIKKROMME, 2> kromme{KROMME_A, KROMME_A};
  std::array<float, 2> Ncr{0, 0}, lambdaRel{0, 0}, lambda{0, 0}, phi{0, 0}, alpha{0, 0}, NbRd{0, 0};
  std::array<float, 2> knikLengte{0, 0};
  float NRk = 0;
  std::array<float, 2> MRk{0, 0};
  DRSN_KLASSE klasse = 0;                     // the governing class of the element
  float Cmy = 1, Cmz = 1, CmLT = 1, kyy = 0, kyz = 0, kzy = 0, kzz = 0;
  std::array<KpstlKipRes, 2> kip;
  KpstlKrachtVlaggen vlaggen;
  int32_t berekeningOk = 0;                   // 1 once the verification ran
  float Aeff = 0, Weffy = 0, Weffz = 0;       // effective section of a class 4 point
  // torsional and torsional-flexural buckling (6.3.1.4) from the critical forces of the force record
  float chiT = 1, chiTF = 1;
  // concrete-filled tube per axis: the ratio r of the smaller to the larger end moment, mu_d and N_Ed [N]
  std::array<float, 2> rStaalBeton{0, 0}, muStaalBeton{0, 0}, NsdStaalBeton{0, 0};
  // bottom flange restrained at an end (Dutch annex 6.3.2.5): N_w;Rd [N] and the reduction factor chi_x of the
  // web above the support, per end (0 where the end is not restrained)
  std::array<float, 2> NwRd{0, 0}, chiX{0, 0};
};

// ---- Unity list (Uc) -------------------------------------------------------------------------------

// The elastic stresses in one detail point of a Sigmabeam section at a check place (52 bytes in the stored
// layout). Detail points 0 to 7: top plate top and bottom, web top, middle and bottom, bottom plate top (twice)
// and underside.
struct KpstlDetailPunt {
  int32_t punt = -1;        // the detail point; -1 not used
  float reserve = 0;
  float waarde = 0;         // value shown after the point name for class 1 and 2 sections
  float sigmaX = 0, sigmaY = 0, sigmaZ = 0, tauXZ = 0, tauXY = 0;  // [N/mm2]
  float sigmaVgl = 0;       // equivalent stress [N/mm2]
  float unity = 0;
  int32_t reserve2 = 0;
  STL_LIT_ART artikel = 0;
  STL_LIT_FRM formule = 0;
};
static_assert(sizeof(KpstlDetailPunt) == 52);

// One weld of a Sigmabeam section at a check place (60 bytes in the stored layout). Welds 0 to 3: top, bottom,
// bulkhead top, bulkhead bottom.
struct KpstlDetailLas {
  int32_t las = -1;         // the weld; -1 not present
  float fu = 0, kwTheta = 0, betaW = 0;
  float sigmaLoodrecht = 0, tauLoodrecht = 0, tauEvenwijdig = 0;  // [N/mm2]
  float sigmaVgl = 0;       // equivalent stress [N/mm2]
  float eis1 = 0, eis2 = 0; // limits of the equivalent stress and of sigma_perpendicular [N/mm2]
  float unity1 = 0, unity2 = 0;  // criteria (4.1)a and (4.1)b of EN 1993-1-8
  STL_LIT_ART artikel = 0;
  STL_LIT_FRM formule1 = 0, formule2 = 0;
};
static_assert(sizeof(KpstlDetailLas) == 60);

// Detail of a check: the detail points and welds of a Sigmabeam section with the governing point and weld
// (-1 none).
struct KpstlUcDetail {
  int32_t maatgevendDetailPunt = -1;
  std::array<KpstlDetailPunt, 8> punten{};
  int32_t maatgevendeLas = -1;
  std::array<KpstlDetailLas, 4> lassen{};
};

// One entry of the unity list: a check (kind 0) or a message (kind -2 warning, -3 error).
struct KpstlUc {
  int16_t punt = 0;                 // 0: the whole element; otherwise the 1-based check point
  STL_LIT_NORM norm = NORM_TXT_GEEN;
  STL_LIT_ART artikel = ART_GEEN;
  STL_LIT_FRM formule = FRM_GEEN;
  float factor = 0;                 // how the values are shown: 0 terms of a sum, 1000 forces, 1e6 moments, 1 stresses
  int32_t code = 0;                 // message code of a message (0 for a check)
  STL_TYPE_MELDING soort = STL_TOETS;
  int32_t aantalWaarden = 0;        // 0 to 3
  std::array<float, 3> waarden{-1e15f, -1e15f, -1e15f};
  float unity = 0;
  float positie = 0;                // along the element [mm]
  float x = -1, y = 0;              // governing position in the section (-1 none)
  kpstl::Eigen<KpstlUcDetail> detail;
  float effect = 0, weerstand = 0;  // design effect and resistance
};

// ---- Error record (Err) ----------------------------------------------------------------------------
struct KpstlFout {
  int32_t code = 0;
  STAT_MLD ernst = 0;
};
struct KpstlErr {
  std::vector<KpstlFout> fouten;    // at most 10 codes
};

// ---- Deflection record (Drb) -----------------------------------------------------------------------

// One deflection block: the deflection at the start, the largest, at mid-span and at the end, their
// positions, and the equivalent uniform load of the deflection line.
struct KpstlDrbBlok {
  std::array<float, 4> w{0, 0, 0, 0};
  std::array<float, 4> pos{0, 0, 0, 0};
  float qEquiv = 0;
};
// A checked part: F the final deflection (also the horizontal displacement), B the additional deflection.
// The ratio checked value / reference value is the unity check.
struct KpstlDrbToets {
  float referentie = 0;    // the relative limit (deflection) or the allowed displacement (horizontal)
  int32_t nvt = 0;         // 1: the combination is not the kind this part asks
  std::array<float, 4> waarden{0, 0, 0, 0};  // deflections [mm]: the checked one, the second, factors
  int32_t keuze = 0;       // horizontal displacement: 1 when the second value governs
  float waarde28 = 0;
  float getoetst = 0;      // checked value: deflection / length (deflection), allowed displacement (horizontal)
  float getoetst2 = 0;     // second checked value
};
struct KpstlDrb {
  float L = 0;                          // system length of the bending axis [mm]
  int32_t elementType = 0;              // 0 none, 1 horizontal displacement, 2 to 8 deflection
  int32_t uitkragingBegin = 0, uitkragingEind = 0;
  float zeeg = 0;                       // camber [mm]
  float relLimietHorTranslatie = 0, relLimietHorDoorbuiging = 0;
  float vergroting = 1e30f;             // amplification c / (c - 1) of sway effects
  int32_t combCode = -1, combCodeWbij = -1, combCodeWmax = -1;
  int32_t isWbij = 0, isWmax = 0;
  std::array<KpstlDrbBlok, 4> blokken;  // kinds 2, 3, 4 and 7 (immediate), 8
  int16_t eersteStaaf = 0, laatsteStaaf = 0, materiaal = 0, profiel = 0;
  std::string profielNaam;
  float I = 0;
  std::array<int16_t, 3> ident1{0, 0, 0}, ident2{0, 0, 0};
  KpstlDrbToets F, B;
  float relLimietWmax = 0, relLimietWbij = 0;
  float waarde544 = 0, waarde548 = 0, waarde568 = 0;
};

// ---- General record (Bg) and the work record ---------------------------------------------------------
struct KpstlBg {
  int32_t vlag = 0;
  int16_t zijdelingsKnikGeval = 0;     // the sway buckling load case of the general data
  int32_t chsVolgensNA = 0;
  int32_t mcrVoorInteractie = 0;
  int32_t brand = 0;                   // 1 in a fire combination
};

struct KpstlSigmaBeamRes {
  std::array<float, 4> maxima{};
  std::array<double, 5> waarden{};
};
struct KpstlBrandIntLig {
  std::array<float, 16> temperaturen{};
};
struct KpstlResD {
  float sigma = 0, tau = 0, uc = 0;
};

struct KpstlWerkRecord {
  KpstlBg bg;
  KpstlIg ig;
  KpstlKr kr;
  KpstlBelastingVorm belastingVorm;
  KpstlRes res;
  std::vector<KpstlUc> uc;
  KpstlErr err;
  KpstlDrb drb;
  std::vector<KpstlPg> pg, pg2;
  std::vector<KpstlMg> mg;
  std::vector<float> belD;
  std::vector<KpstlResD> resD;
  std::vector<KpstlBrandIntLig> brandIntLig;
  std::vector<KpstlSigmaBeamRes> sigmaBeamRes;
};
