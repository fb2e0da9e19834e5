// Services of the concrete user-interface library that the concrete input, the design and the reports share:
// release numbers and library checks, owned copies of concrete-library sections, the shear width and height of
// a section with their warnings, the Annex C check of a yield stress, number series in the "beton" settings,
// record initialisers and small tests. Message boxes go through the program's message boxes (headless runs take
// their default answers).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KpBetonGeg.h"
#include "KpModel.h"
#include "kpbet_doorsnede.h"

// ---- Release numbers and library checks ----
float Rel_Info_KPBET_UI();  // computeReleaseNumber(1, '!', 0, 0)
float Rel_Info_KPKPV();     // computeReleaseNumber(5, 'J', 0, 0)
// The compiler version code the self-test's library checks expect: 17.
int KPZEBLIB_MSVS_CheckVersie();
int KPKPV_MSVS_CheckVersie();
// The libraries' sign-on texts.
const char* KPBET_UI_AanmeldTekst();  // "KPBET_UI"
const char* KPKPV_AanmeldTekst();     // "KPKPV"

// ---- Small tests ----
// Punching: a column head is present when a > 0 and b > 0 and (flag or c > 0).
bool KPBET_UI_Pons_IsKolomKopAanwezig(bool vlag, double a, double b, double c);
bool KPBET_UI_IsModus4(int soortCode);
bool KPBET_UI_IsModus1Of4(int soortCode);
// The stirrup angle: 90 degrees when the setting holds one value, else 45.
double KPBET_UI_HoekBeugels(int aantal);
// The reinforcement texts of the two input modes: with the flag (diameters) text2 takes the source and text1
// becomes "0"; without it text1 takes the source and text2 becomes "2x12".
void KPBET_UI_StandaardWapTekst(bool vlag, std::string& tekst1, std::string& tekst2, const std::string& bron);

// ---- Owned section copies ----
// A copy of a concrete-library section (the record "DRSN"): the section itself (its own outlines, concrete and
// bars), the two integers callers store in it and whether the library filled the work value of the copy.
struct KpbetUiDrsn {
    KpbetDoorsnede drsn;
    int32_t waarde1 = 0, waarde2 = 0;
    bool werkWaardeGezet = false;
};
using KpbetUiDrsnHandle = std::unique_ptr<KpbetUiDrsn>;
// An owned copy of a section (null for none); the copy shares nothing with its source.
KpbetUiDrsnHandle KPBET_UI_KopieerDrsn(const KpbetDoorsnede* bron);
// Releases a copy (the handle becomes null).
void KPBET_UI_VerwijderDrsn(KpbetUiDrsnHandle& kopie);
void KPBET_UI_ZetDrsnWaarden(KpbetUiDrsn& kopie, int32_t a, int32_t b);

// ---- Initialisers ----
// A growable table of the library: element size 144, maximum the given value or 65000 for 0.
struct KpbetUiTabel {
    int32_t elementGrootte = 0, maximum = 0, aantal = 0;
};
void KPBET_UI_InitTabel(KpbetUiTabel& t, int32_t maximum);
// The integrated-beam block of a profile (104 bytes): zero, then the two trailing doubles 355 and 25.
void DeltabeamGeg_Init(uint8_t* blok104);
// The profile extra block (40 bytes): the five doubles 4, 5, 5, 6 and 15.
void PrfExtraGeg_Init(uint8_t* blok40);

// ---- Number series of the "beton" settings ----
// Reads up to n numbers of a key (split on blanks, commas and semicolons); when at least one was read the rest
// become 0 (otherwise the values stay). Returns the number read.
int KPBET_UI_LeesBetonReeks(const char* sleutel, double* waarden, int n);
// Writes the values up to the first 0: whole values (within 0.1) as "%d ", others as "%.1lf ", at most 100
// characters.
void KPBET_UI_SchrijfBetonReeks(const char* sleutel, const double* waarden, int n);
// The text the series is written as.
std::string KPBET_UI_BetonReeksTekst(const double* waarden, int n);
// Sorts 16 values: those below 0.1 last, the others ascending, each kept only when larger than the one kept
// before; the rest 0.
void KPBET_UI_SorteerReeks(double (&waarden)[16]);

// ---- Checks with messages ----
// EN 1992-1-1 Annex C for steel kinds 2 and 4 (others are not checked): below the smallest value the error
// "BET_VLOEISPANNING_TE_KLEIN_ERR" and that value; above the largest "BET_VLOEISPANNING_TE_GROOT_ERR" and that
// value; below the lower bound of the standard the information "BET_WAARSCHUWING_VLOEISPANNING_EN2" and 0;
// else 0.
double KPBET_UI_ControleerVloeispanning(void* parent, int staalSoort, double vloeispanning);
// The web width [mm] of a profiled section: the narrowest width of its outline between its vertex levels.
double KPBET_UI_LijfbreedteProfiel(const KpDoorsnede& d);
// The shear width and height [mm] of a record whose shear dimensions are automatic, from the section (profiled
// sections their web width, others their width); 1 after "BET_DWARSKRACHTWAP_ONMOGELIJK" when waarschuw is set
// and the width or height is below 50 mm (waarschuw is then cleared), else 0.
int KPBET_UI_BepaalDwarskrachtAfmetingen(void* parent, ruzer1::BetonGeg& g, const KpDoorsnede& d, bool& waarschuw);
// Warns "BET_DWARSKRACHTOPP_TE_GROOT" when b x h of the record's shear dimensions exceeds the gross area, or b or
// h the gross width or height, by more than 0.1 %; the dimensions are then made automatic and determined again.
// True when it warned.
bool KPBET_UI_ControleerDwarskrachtOppervlak(void* parent, ruzer1::BetonGeg& g, const KpDoorsnede& d, int sectieNr);
