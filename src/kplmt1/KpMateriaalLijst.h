// Materials of the model and the material library: the list cache per kind and filter, searches, standard materials, production method, density, filling a record from the library, and the property updates after a material changed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "KpModelRecords.h"
#include "kpprf_materialen.h"

class KpModel;

// The kinds of the model's material records.
enum : int16_t {
    kMatOnbekend = 0,
    kMatStaal = 1,
    kMatBeton = 2,
    kMatHout = 3,
    kMatAluminium = 4,
    kMatLichtbeton = 11,
    kMatStaalbeton = 12,
    kMatStijf = 17,
};

// ---- The material list cache (one process-wide list of library records) ----
// Rebuilt when empty or asked for another kind or a filter that is not identical.
void MateriaalLijst_Laad(int16_t soort, const KPPRF_ZoekFilter& filter);
void MateriaalLijst_Wis();
int MateriaalLijst_Aantal();
// Index of the first record of that name (case ignored) in the cache, or -1.
int MateriaalLijst_ZoekNaam(const char* naam);
// The record of that name for the kind and filter (rebuilding when needed); the fixed stiff record for a
// name the library calls stiff; null otherwise.
const KPPRF_MatSoortRecord* Profiel_ZoekInLijst(const char* naam, int16_t soort, const KPPRF_ZoekFilter& filter);
const KPPRF_MatSoortRecord* MateriaalLijst_Record(int16_t soort, int i, const KPPRF_ZoekFilter& filter);
// Among the records of the sub-kind: the one of equal strength or the smallest one above it; null when none.
const KPPRF_MatSoortRecord* MateriaalLijst_ZoekSterkte(int16_t soort, const KPPRF_ZoekFilter& filter, int16_t subSoort,
                                                       double sterkte);
// The standard material of a sub-kind: the one chosen in the standard-materials file (norms other than 1),
// else the library's default of the sub-kind, else its first record; null when the list has none.
const KPPRF_MatSoortRecord* MateriaalLijst_Standaard(int16_t soort, int16_t subSoort, const KPPRF_ZoekFilter& filter);
// Copies the records of the sub-kind (-1: all) up to `capaciteit` into `uit`, sorted; returns the count.
int MateriaalLijst_Kopieer(int16_t subSoort, int16_t soort, KPPRF_MatSoortRecord* uit, int capaciteit,
                           const KPPRF_ZoekFilter& filter);
int MateriaalLijst_KopieerStandaard(int16_t subSoort, int16_t soort, KPPRF_MatSoortRecord* uit, int capaciteit);

// The standard materials ("Standaard Materiaal" of the standard-materials file; key the total material name).
std::string GetStandaardMateriaal(int16_t soort, int32_t graad);
void ZetStandaardMateriaal(int16_t soort, int32_t graad, const char* naam);
bool IsInstellingenBestandAanwezig();
// The project's norm is not the older code 1.
bool IsNormNietOud();

// 1 hot-formed, 2 cold-formed, from the production-method table (case ignored); 1 for an unknown name.
int GetWarmOfKoudUitMateriaalNaam(const char* naam);
// rho = gamma / 10 * 1000 (kN/m3 to kg/m3); for concrete with gamma from 24 to 26 the concrete library's
// density for the strength calculation.
double SoortelijkGewichtNaarDichtheid(double soortelijkGewicht, int16_t soort);
// Copies the properties of record i - 1 (not its name) into record i of the model's material table.
void Materiaal_KopieerVorige(VrDynArray* tabel, int i);
int16_t GetMateriaalSorteerSoort();
void ZetMateriaalSorteerSoort(int16_t soort);
void ZetStandaardToegepast(bool aan);
bool IsStandaardToegepast();
// The order of the list: kind; strength within steel and concrete; class, then name within timber; else name.
int VergelijkMateriaal(const KPPRF_MatSoortRecord& a, const KPPRF_MatSoortRecord& b);

// The norm of the material library: the project's norm (general data "Standard").
int MateriaalNorm();
// Whether the timber check is on: IsHoutToetsing of the model accessors (KpToegang.h).

// ---- Filling a material record from the library ----
// Clears the record and fills it from the library record (none: it stays cleared); the long-term modulus
// when `langeDuur`.
void Materiaal_VulUitBibliotheek(Materiaal& m, const KPPRF_MatSoortRecord* rec, bool langeDuur);
// The same under the table's name (the norm has no effect).
inline void Materiaal_VanBibliotheekRecord(Materiaal& m, const KPPRF_MatSoortRecord* rec, bool langeDuur, int) {
    Materiaal_VulUitBibliotheek(m, rec, langeDuur);
}
// The mean specific weight of a timber material: rho_mean / 100 of its class, else its specific weight.
double KPHOUT_BepaalHoutSGmean(const Materiaal& m);
// Installs the library as the model's material library (the project reader's hook).
void KpInstalleerMateriaalBibliotheek();

// ---- The materials after a change of the project's norm ----
// Converts every material of model m from norm `oudeNorm` to norm `nieuweNorm` (the model's Standard is left to
// the caller): a timber material (kind 3) whose grade the timber library knows takes that grade's values; a
// concrete material (kind 2) whose strength class converts (KPBET_Convert_Betonkwaliteit) takes the new class
// name as Description and its f_ck as Quality; then every material the material library knows by its name (in
// its own kind; any kind for kind 0) is filled again from the library. A material the library does not know
// keeps its values. Cement: 2 when leaving norm 1, 1 when going to norm 1 (every material). The materials table
// is not refreshed here: the callers refresh their windows (after a project was read, the windows are prepared
// anew).
void MaterialenNaNormWijziging(KpModel& m, int oudeNorm, int nieuweNorm);

// ---- Property updates after the user changed a material ----
// Names material `index` (at most 23 characters); a timber grade of the timber library replaces the record.
void Materiaal_ZetUitBibliotheek(Materiaal* eerste, int index, const char* naam);
// Sets Aggregate and derives Density (lightweight concrete, timber, others); returns m.
Materiaal* Materiaal_BepaalDichtheid(Materiaal* m, int32_t toeslag);
// rho = gamma / 10 * 1000 in single precision (kN/m3 to kg/m3), as the lightweight-concrete fallback takes it.
double DichtheidUitSoortelijkGewicht(float soortelijkGewicht);
// Refreshes the material column of the sections table through its installed refresher; nothing without one.
void DoorsnedenTabel_VulMateriaalKolom();
void DoorsnedenTabel_ZetMateriaalKolomVuller(std::function<void()> vuller);
// Has no effect; callers may call it after every material change.
inline void MateriaalKolom_VulTweedeTabel() {}

// ---- Typed densities ----
// Reads a typed density or specific weight: a finite number with '.' or ',' as the decimal sign, optional
// blanks around it, nothing else. False (and *waarde untouched) for anything else.
bool LeesMateriaalGetal(const char* tekst, double* waarde);
