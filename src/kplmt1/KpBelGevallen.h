// Load-case and load-combination record operations: initialisation, psi factors, action kinds, terms, insert and delete with renumbering, norm change, import clean-up, active load case.
#pragma once

#include <cstdint>

#include "KpBelasting.h"

// ------------------------------------------------------------ initialisation

// 1 (category B).
int BelGevStandaardCategorie();
// Load-duration class for timber: norm codes above 1: 2 for LoadUnloadType 0
// or 1, 3 for 5, else 0; norm codes 0 and 1: 0. The permanent mark is 1.
void BelGevDuurklasseBepalen(LoadCase& r);
// Norm code 0: all 1.0; norm code 1: unchanged; else from the loads library by category.
void BelGevPsiFactorenBepalen(LoadCase& r, int categorie);
// Clears the stored part and makes a new load case of the given kinds.
LoadCase& BelGevRecordInit(LoadCase& r, int loadUnloadType, int loadCaseType);
// The category whose psi factors match the record's (15 below norm code 2).
void BelGevCategorieUitPsi(LoadCase& r);

// ------------------------------------------------------------- action kinds

// Under norm code 1 the action kind of LoadUnloadType, else LoadCaseType.
int BelGevRekenType(int index);
// LoadUnloadType 1, 2, 3 -> 2 (variable), 4 -> 1 (permanent), 6 -> 6, else 0.
int BelGevActieSoort(int index);

// ---------------------------------------------------------------- the terms

// The number of slots of one combination the program uses.
inline constexpr int kMaxCombinatieTermen = 10;
// NumberOfSets = position (from 1) of the last of the first 10 slots with a
// load case and |factor| > 1e-4; 0 when none.
void BelComAantalTermenBijwerken(LoadCombination& c);
// Writes one term (load-case index from 0) and sets the combination's Flags.
void BelComTermZetten(void* tabel, int comb, int slot, int belGev, int intensiteit, float factor, int flags);
bool BelComTermVerschilt(const CombinatieTerm& a, const CombinatieTerm& b);

// ------------------------------------------------------------------- tables

// One empty span-load list (maximum 999 loads of 122 bytes).
void BelGevLastLijstInit(VrDynArray* lijst);
void SetBelastingWijzigVlag(uint8_t vlag);
uint8_t GetBelastingWijzigVlag();

// The current record (the table's current index) becomes a new permanent load case.
void BelGevNieuwPermanent();
// The current record becomes a copy of the previous one (stored part; own empty lists).
void BelGevNieuwAlsVorige();
// A generated case of GeneratedType 3 becomes an empty-described user case.
void BelGevGenereerdLosmaken(LoadCase* eerste, int index);
// Removes load case `index` from the table and from every beam (the caller lowers the count).
void BelGevVerwijderUitTabel(int index);
// Deletes a load case with its loads and renumbers the combinations; false when refused.
bool BelGevVerwijderenMetCombinaties(void* owner, int index);
// Inserts an empty combination at index; false at the maximum.
bool BelComInvoegen(void* owner, int index);
// Deletes combination index.
void BelComVerwijderen(int index);
// Keeps the load cases' link records in step after combination `index` was removed.
void BelGevComIndexBijwerken(int verwijderd);

// ------------------------------------------------------- norm and import

// Re-derives the psi factors after a norm change or a read; returns 1.
int BelGevFactorenBijwerken();
// The clean-up after a project of the continuous-beam program was read.
// The load generator's settings as a new project of `norm` has them, none of its generation switches on.
void BelGenZonderGeneratie(BelGenAlgGeg& gen, int norm);
// A load case's norm fields derived anew from its LoadCaseType: LoadUnloadType 0, action type and category (load
// library), the load category of that action category with its psi factors for the current norm, duration
// class 0 for a permanent load case (LoadCaseType 1) and 2 otherwise, the permanent duration mark 1.
void BelGevNormVeldenAfleiden(LoadCase& r);
void BelastingenNaImportHerstellen(void* frame, int16_t* uit1, int16_t* uit2, BelGenAlgGeg& gen);
// Every combination's terms get the intensity type of their load case (1 permanent, 2 otherwise) and its
// generation, design-case, formula and leading-case fields their values of a combination typed by hand.
void BelComNormVeldenHerstellen();
// Whether the own loads of a load case carry psi factors of their own: per component, an item whose magnitude
// exceeds 1e-4 and whose component does too (the three load-component flags of the load case).
void BelGevPsiAanwezigBepalen(const LoadCase& r, int32_t* psi0, int32_t* psi1, int32_t* psi2);
inline void BelGevComponentFlags(const LoadCase& r, int32_t* f0, int32_t* f1, int32_t* f2) {
    BelGevPsiAanwezigBepalen(r, f0, f1, f2);
}
// Whether the own lists of a load case hold no load (the loads library's emptiness test over every value).
bool BelGevEigenLijstenLeeg(const LoadCase& r);
// Frees the work list of load case `index` of the table that starts at `eerste`.
void BelGevFreeGArray(LoadCase* eerste, int index);

// ---------------------------------------------------- active load case

int GetActiefBelastingGeval();
void SetActiefBelastingGeval(int index);
// A project was read or made new: its first load case becomes active, its record in the edit buffer (also when
// the index was 0 already, which then named a case of the project before).
void BelGevActiefNaLaden();
// The load-case edit buffer (the stored part of the active case).
LoadCase& BelGevEditBuffer();
// The active index after deletions: clamped to the count (never below 0).
void BelGevActiefBegrenzen();
