// Severities of the steel messages, the texts of the norm, article and formula codes, and the kinds of
// check of an article.
#include "kpstl_meldingen.h"

#include <array>

#include "kpstl_norm.h"

namespace {

// Severity by message code; codes not listed are library codes of a warning (3). Errors (above 5) stop
// the verification of the element or mark it as failing; the unity exceedances 51-56, 64 and 168 are
// errors so that a failing member carries the error marker.
struct Ernst {
  MLD_STAAL code;
  STAT_MLD ernst;
};
constexpr Ernst kErnst[] = {
    {1, 10},  {2, 10},  {3, 10},  {4, 10},  {5, 10},  {6, 10},   {7, 10},   {8, 10},   {9, 10},   {10, 3},
    {11, 10}, {12, 3},  {13, 10}, {14, 2},  {15, 2},  {16, 2},   {17, 3},   {23, 10},  {37, 10},  {38, 10},  {42, 3},
    {43, 3},  {44, 10}, {46, 2},  {47, 5},  {48, 10},  {49, 10},  {51, 10},  {52, 10},  {53, 10},
    {54, 10}, {55, 10}, {56, 10}, {57, 10}, {58, 1},  {60, 5},   {64, 10},  {70, 10},  {78, 10},  {89, 5},
    {93, 10}, {94, 2},  {95, 2},  {97, 10}, {98, 5},  {100, 10}, {111, 10}, {124, 10}, {127, 10}, {151, 10},
    {152, 9}, {153, 5}, {155, 1}, {162, 3}, {168, 10}, {169, 10},
};

std::array<STAT_MLD, kpstl::kMldMax + 1> MaakTabel() {
  std::array<STAT_MLD, kpstl::kMldMax + 1> t{};
  t.fill(3);
  t[0] = 0;
  for (const Ernst& e : kErnst) t[e.code] = e.ernst;
  return t;
}

struct Tekst {
  int32_t code;
  const char* tekst;
};
// Articles and formulas; the norm texts are made by the norm in force (KPSTL_LitTekst).
constexpr Tekst kTeksten[] = {
    {ART_EN3_P11_3_2_1_TABEL_3_1, "3.2.1"}, {ART_EN3_P11_5_5, "5.5"},       {ART_EN3_P11_6_2_1, "6.2.1"},
    {ART_EN3_P11_6_2_3, "6.2.3"},           {ART_EN3_P11_6_2_4, "6.2.4"},   {ART_EN3_P11_6_2_5, "6.2.5"},
    {ART_EN3_P11_6_2_6, "6.2.6"},           {ART_EN3_P11_6_2_6_h6, "6.2.6(6)"}, {ART_EN3_P11_6_2_7, "6.2.7"},
    {ART_EN3_P11_6_2_8, "6.2.8"},           {ART_EN3_P11_6_2_9, "6.2.9"},   {ART_EN3_P11_6_3_1, "6.3.1.1"},
    {ART_EN3_P11_6_3_3, "6.3.3"},           {ART_EN3_P11_6_3_2, "6.3.2.1"}, {ART_EN3_P18_3_10_2_h2, "3.10.2(2)"},
    {ART_EN3_P18_3_10_2_h3, "3.10.2(3)"},   {ART_EN3_P110_2_3_2_h1, "2.3.2(1)"}, {ART_EN10025_2_TABEL_7, "Tabel 7"},
    {ART_EN10025_3_TABEL_5, "Tabel 5"},     {ART_EN3_P12, "4.2"},           {ART_EN3_P15_4_4, "4.4"},
    {ART_EN3_P15_5, "5"},                   {ART_EN3_P15_7_1, "7.1"},       {ART_NEN6770_11_3, "11.3"},
    {FRM_6_7, "(6.7)"},                     {FRM_6_10, "(6.10)"},           {FRM_6_56, "(6.56)"},
    {FRM_6_57, "(6.57)"},                   {FRM_6_58, "(6.58)"},           {FRM_TABEL_NB_NB_1, "Tabel NB.NB.1"},
    {FRM_TABEL_NB_NB_2, "Tabel NB.NB.2"},   {FRM_3_9, "(3.9)"},             {FRM_3_10, "(3.10)"},
    {FRM_3_11, "(3.11)"},                   {FRM_3_12, "(3.12)"},           {FRM_3_13, "(3.13)"},
    {FRM_3_6_1_h10, "3.6.1(10)"},           {FRM_KIPSTEUN_VOORWAARDE_NIET, "niet voldaan"},
    {FRM_KIPSTEUN_VOORWAARDE_WEL, "voldaan"}, {FRM_6_2, "(6.2)"},           {FRM_6_5, "(6.5)"},
    {FRM_6_9, "(6.9)"},                     {FRM_6_12, "(6.12)"},           {FRM_6_17, "(6.17)"},
    {FRM_6_19, "(6.19)"},                   {FRM_6_23, "(6.23)"},           {FRM_6_25, "(6.25)"},
    {FRM_6_30, "(6.30)"},                   {FRM_6_31, "(6.31)"},           {FRM_6_41, "(6.41)"},
    {FRM_6_42, "(6.42)"},                   {FRM_6_44, "(6.44)"},           {FRM_6_46, "(6.46)"},
    {FRM_6_54, "(6.54)"},                   {FRM_6_61, "(6.61)"},           {FRM_6_62, "(6.62)"},
    {FRM_EN3_P15_5_1, "(5.1)"},
    {ART_EN4_P11_6_7_3_2, "6.7.3.2"},       {ART_EN4_P11_6_7_3_5, "6.7.3.5"}, {ART_EN4_P11_6_7_3_6, "6.7.3.6"},
    {ART_EN4_P11_6_7_3_7, "6.7.3.7"},       {FRM_EN4_6_30, "(6.30)"},       {FRM_EN4_6_33, "(6.33)"},
    {FRM_EN4_6_44, "(6.44)"},               {FRM_EN4_6_45, "(6.45)"},       {FRM_EN4_6_47, "(6.47)"},
};

}  // namespace

STAT_MLD KPSTL_Bepaal_Ernst_Melding(MLD_STAAL eMelding) {
  static const std::array<STAT_MLD, kpstl::kMldMax + 1> tabel = MaakTabel();
  if (eMelding < 0 || eMelding > kpstl::kMldMax) return 10;
  return tabel[eMelding];
}

const char* KPSTL_LitTekst(int32_t code) {
  if (code == 0) return "";
  const bool nl = KPLIB_GetNormStaal() != kpstl::NORM_EC_CEN;
  switch (code) {
    case NORM_TXT_EN3_P11: return nl ? "NEN-EN 1993-1-1" : "EN 1993-1-1";
    case NORM_TXT_EN3_P12: return nl ? "NEN-EN 1993-1-2" : "EN 1993-1-2";
    case NORM_TXT_EN3_P15: return nl ? "NEN-EN 1993-1-5" : "EN 1993-1-5";
    case NORM_TXT_EN4_P11: return nl ? "NEN-EN 1994-1-1" : "EN 1994-1-1";
    default: break;
  }
  for (const Tekst& t : kTeksten)
    if (t.code == code) return t.tekst;
  return "?";
}

KpstlSoortArtikel KPSTL_SoortArtikel(STL_TYPE_MELDING eTypeMelding, STL_LIT_ART artikel) {
  KpstlSoortArtikel s;
  if (KPSTL_IsStaalWarning(eTypeMelding)) {
    s.bMelding = 1;
    return s;
  }
  switch (artikel) {
    case ART_EN3_P11_6_2_1: s.bDoorsnede = 1, s.bInteractie = 1; break;
    case ART_EN3_P11_6_2_3:
    case ART_EN3_P11_6_2_4: s.bDoorsnede = 1, s.bNormKr = 1; break;
    case ART_EN3_P11_6_2_5: s.bDoorsnede = 1, s.bMoment = 1; break;
    case ART_EN3_P11_6_2_6:
    case ART_EN3_P11_6_2_6_h6:
    case ART_EN3_P15_5: s.bDoorsnede = 1, s.bAfschuiving = 1; break;
    case ART_EN3_P11_6_2_7: s.bDoorsnede = 1, s.bTorsie = 1; break;
    case ART_EN3_P11_6_2_8:
    case ART_EN3_P11_6_2_9:
    case ART_EN3_P15_7_1:
    case ART_EN3_P15_4_4: s.bDoorsnede = 1, s.bInteractie = 1; break;
    case ART_NEN6770_11_3: s.bDoorsnede = 1, s.bNormKr = 1, s.bMoment = 1, s.bInteractie = 1; break;
    case ART_EN3_P11_6_3_1: s.bKnik = 1; break;
    case ART_EN3_P11_6_3_2: s.bKip = 1; break;
    case ART_EN3_P11_6_3_3: s.bKnik = 1, s.bKip = 1; break;
    case ART_EN3_P12: s.bBrand = 1; break;
    case ART_EN4_P11_6_7_3_2: s.bDoorsnede = 1, s.bNormKr = 1; break;
    case ART_EN4_P11_6_7_3_5: s.bKnik = 1; break;
    case ART_EN4_P11_6_7_3_6:
    case ART_EN4_P11_6_7_3_7: s.bKnik = 1, s.bInteractie = 1; break;
    default: s.bOnbekend = 1; break;
  }
  return s;
}

void KPSTL_Bep_Soort_Artikel(int16_t /*plaats*/, STL_TYPE_MELDING eTypeMelding, STL_LIT_ART artikel, int32_t* bMelding,
                             int32_t* bDoorsnede, int32_t* bNormKr, int32_t* bMoment, int32_t* bAfschuiving,
                             int32_t* bInteractie, int32_t* bKnik, int32_t* bKip, int32_t* bTorsie,
                             int32_t* bTorsieknik, int32_t* bBrand, int32_t* bOnbekend) {
  const KpstlSoortArtikel s = KPSTL_SoortArtikel(eTypeMelding, artikel);
  const auto zet = [](int32_t* p, int32_t v) {
    if (p) *p = v;
  };
  zet(bMelding, s.bMelding), zet(bDoorsnede, s.bDoorsnede), zet(bNormKr, s.bNormKr), zet(bMoment, s.bMoment);
  zet(bAfschuiving, s.bAfschuiving), zet(bInteractie, s.bInteractie), zet(bKnik, s.bKnik), zet(bKip, s.bKip);
  zet(bTorsie, s.bTorsie), zet(bTorsieknik, s.bTorsieknik), zet(bBrand, s.bBrand), zet(bOnbekend, s.bOnbekend);
}

void EN3_P11_Bep_Soort_Artikel(int16_t plaats, STL_TYPE_MELDING eTypeMelding, STL_LIT_ART artikel, int32_t* bMelding,
                               int32_t* bDoorsnede, int32_t* bNormKr, int32_t* bMoment, int32_t* bAfschuiving,
                               int32_t* bInteractie, int32_t* bKnik, int32_t* bKip, int32_t* bTorsie,
                               int32_t* bTorsieknik, int32_t* bBrand, int32_t* bOnbekend) {
  KPSTL_Bep_Soort_Artikel(plaats, eTypeMelding, artikel, bMelding, bDoorsnede, bNormKr, bMoment, bAfschuiving,
                          bInteractie, bKnik, bKip, bTorsie, bTorsieknik, bBrand, bOnbekend);
}
