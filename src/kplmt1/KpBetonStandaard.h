// The standard concrete data an engineer stores per section group (settings sections "Beton_Balk" ..
// "Beton_BrPlt", "_Brpl" appended for floors in the wide-slab floor calculation) and the bundling switches of
// the settings section "beton". Every value is a line of numbers separated by blanks (C locale) or a text; the
// same routine writes and reads, so keys and formats are the same both ways.
#pragma once

#include <string>

#include "KpBetonGeg.h"
#include "KpModel.h"
#include "KpProjectData.h"

namespace ruzer1 {

// The settings section of a section group (2..6), "_Brpl" appended for groups 3 and 6 when breedplaat is set;
// an empty text for any other group.
std::string BetonTekstRecord_Sectie(int groep, bool breedplaat);

// Writes (schrijf) or reads the standard values of a section group: the concrete norm under "Norm" (reading
// stops when a norm is stored and differs from the current concrete norm), the section keys (when a section is
// given), the record's keys, the wide-slab keys (breedplaat, groups 3 and 6) and both faces. Reading a value
// that does not read (a missing key, a text that is not a number, a value that is not finite) leaves the field
// as it was; a text is cut to its field. Nothing for a group outside 2..6. Returns false when nothing was read
// or written.
bool BetonTekstRecord_LeesSchrijf(bool schrijf, int groep, bool breedplaat, KpDoorsnede* sectie, BetonGeg& g,
                                  const KpModel* m = nullptr);
// Both faces with the keys "<naam>_Boven" (top) and "<naam>_Onder" (bottom) of a settings section.
void BetonTekstRecord_Zijden(bool schrijf, const std::string& sectie, BetonGeg& g, const std::string& naam);
// One face with the key prefix (for example "Balk_Boven"). After "Dekking" an environment class 0 becomes X0
// (1000) and an old class 1..5 is converted by the concrete library.
void BetonTekstRecord_Zijde(bool schrijf, const std::string& sectie, BetonZijdeGeg& z, const std::string& prefix);

// The switches of the settings section "beton".
int Beton_GetBundelenHoofdwapening();   // default 1
int Beton_GetBundelen_8_9_1();          // default 1, 0 in the automatic self-test
int Beton_GetDubBgl_9_11_4_4();         // default 0
void Beton_SetBundelenHoofdwapening(int waarde);
void Beton_SetBundelen_8_9_1(int waarde);
void Beton_SetDubBgl_9_11_4_4(int waarde);

}  // namespace ruzer1
