// Messages of the steel library and the texts of its norm, article and formula codes.
//
// A message is a code 1 to 176; its severity says how it is shown: above 5 an error (the element is not
// verified, or it fails), 2 to 5 a warning, 0 and 1 not shown. The Dutch message texts are line <code> of
// text table 40015 of the resource library (line 0 holds the captions "Fouten;Waarschuwingen;B.C."); a
// text takes as many of the message's three values as its value count says. The codes below are the ones
// the library and the program put into the unity lists and message lists.
#pragma once

#include <cstdint>

#include "kpstl_codes.h"

using MLD_STAAL = int32_t;  // message code 1 to 176

namespace kpstl {
enum : MLD_STAAL {
  MLD_NORM_ONBEKEND = 1,        // the steel norm is not 2 or 4: "Unknown Eurocode NA", no check
  MLD_GEEN_DOORSNEDEN = 2,      // the element has no check sections
  MLD_PROFIEL_BUITEN_BUFFER = 3,  // a profile index outside the profile buffer (value: the index)
  MLD_PROFIELTYPE_0 = 4,        // a profile without a profile type
  MLD_GEEN_STAAL = 5,           // the material is not steel
  MLD_VLOEIGRENS = 6,           // f_y below 0.1 N/mm2 (value: f_y)
  MLD_LENGTE_NUL = 7,           // the element length is 0 or not finite
  MLD_KRACHTEN_NIET_EINDIG = 8,  // NaN or infinite forces (value: the section number)
  MLD_PROFIELGEGEVENS = 9,      // the profile record has no section values
  MLD_KIP_HOEK_T = 10,          // lateral-torsional buckling of angles and tees not checked
  MLD_KNIKLENGTE = 12,          // a buckling length is 0: flexural buckling taken over the system length
  MLD_KIP_UITKRAGING = 13,      // C1 and C2 of this cantilever load are not at hand: not checked
  MLD_GEEN_KIPDELEN = 14,       // no lateral-torsional parts given: the fork length is one part
  MLD_TREK_NETTO = 15,          // tension: holes are not taken into account
  MLD_KLASSE_KEUZE = 16,        // the section class was raised by the chosen class (value: class)
  MLD_TORSIEKNIK = 17,          // torsional and torsional-flexural buckling of an open section not checked
  MLD_ELEMENTGEGEVENS = 11,     // no bars found for the element (program)
  MLD_KIPSTEUNEN_FOUT = 23,     // the lateral-support texts cannot be read (program)
  MLD_NIET_GETOETST = 57,       // no steel check for this profile type (integrated, castellated, ...)
  MLD_KNIK_TE_HOOG = 51,        // flexural buckling unity above 1 (value: unity)
  MLD_KIP_TE_HOOG = 52,         // lateral-torsional buckling unity above 1
  MLD_DOORSNEDE_TE_HOOG = 53,   // cross-section unity above 1
  MLD_BIJKOMENDE_DOORBUIGING = 54,
  MLD_EINDDOORBUIGING = 55,
  MLD_HORIZONTALE_VERPLAATSING = 56,
  MLD_KIPSTEUNEN_TE_LANG = 97,  // the lateral-support distances exceed the length (program)
  MLD_STAALBETON = 127,         // a concrete-filled tube without a composite check
  MLD_KIP_NIET_GETOETST = 151,  // lateral-torsional buckling not checked (welded I with a class 4 web)
  MLD_KNIK_NIET_GETOETST = 152,  // flexural buckling not checked: no buckling length can be formed
  MLD_U_WRINGING = 153,         // channels: torsion from the eccentricity of the load is not checked
  MLD_KLASSE_4 = 155,           // class 4: effective section by EN 1993-1-5 4.4 (not shown)
  MLD_KNIK_EN_KIP_TE_HOOG = 168,  // combined buckling and lateral-torsional buckling unity above 1
  MLD_LST_ONGELIJK = 169,       // LST on both flanges with different distances (program)
};
inline constexpr int kMldMax = 176;
}  // namespace kpstl

// Severity of a message code: above 5 error, 2 to 5 warning, 0 and 1 not shown; 10 for a code outside 1-176.
STAT_MLD KPSTL_Bepaal_Ernst_Melding(MLD_STAAL eMelding);
// Whether an entry of the unity list with this kind is a message (a warning -2 or an error -3). Asked for every entry
// of every element check: inline.
inline bool KPSTL_IsStaalWarning(STL_TYPE_MELDING eTypeMelding) {
  return eTypeMelding == STL_WAARSCHUWING || eTypeMelding == STL_FOUT;
}

// Text of a norm, article or formula code of a check entry ("NEN-EN 1993-1-1", "6.3.2.1", "(6.54)"); the
// norm texts follow the steel norm in force ("EN 1993-1-1" under the recommended values). "" for 0 and
// "?" for a code the library does not know.
const char* KPSTL_LitTekst(int32_t code);

// The kinds of check an article stands for (shear, buckling, lateral-torsional buckling, ...). A message
// (kind -2 or -3) sets only bMelding; an article the library does not know sets only bOnbekend.
struct KpstlSoortArtikel {
  int32_t bMelding = 0, bDoorsnede = 0, bNormKr = 0, bMoment = 0, bAfschuiving = 0, bInteractie = 0, bKnik = 0,
          bKip = 0, bTorsie = 0, bTorsieknik = 0, bBrand = 0, bOnbekend = 0;
};
void KPSTL_Bep_Soort_Artikel(int16_t plaats, STL_TYPE_MELDING eTypeMelding, STL_LIT_ART artikel, int32_t* bMelding,
                             int32_t* bDoorsnede, int32_t* bNormKr, int32_t* bMoment, int32_t* bAfschuiving,
                             int32_t* bInteractie, int32_t* bKnik, int32_t* bKip, int32_t* bTorsie,
                             int32_t* bTorsieknik, int32_t* bBrand, int32_t* bOnbekend);
// The same classification under its article-function name.
void EN3_P11_Bep_Soort_Artikel(int16_t plaats, STL_TYPE_MELDING eTypeMelding, STL_LIT_ART artikel, int32_t* bMelding,
                               int32_t* bDoorsnede, int32_t* bNormKr, int32_t* bMoment, int32_t* bAfschuiving,
                               int32_t* bInteractie, int32_t* bKnik, int32_t* bKip, int32_t* bTorsie,
                               int32_t* bTorsieknik, int32_t* bBrand, int32_t* bOnbekend);
KpstlSoortArtikel KPSTL_SoortArtikel(STL_TYPE_MELDING eTypeMelding, STL_LIT_ART artikel);
