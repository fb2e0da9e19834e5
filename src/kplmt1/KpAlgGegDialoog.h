// The general-data dialog without windows: the working copies, the enabling rules of its two pages, the reactions to switches, and what OK and Cancel carry out (norm switch, accidental fixity of the beams, regeneration of the generated combinations).
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "KpBetonAlgGeg.h"
#include "KpModel.h"

// Controls of the pages "Algemeen" (template 1604) and "Beton" (template 1612).
enum : int {
    kAgProjectNr = 31781, kAgProject = 31780, kAgOnderdeel = 31782, kAgConstructeur = 31783,
    kAgOpdrachtgever = 31784, kAgDimensies = 31785, kAgDatum = 31786, kAgVeiligheidsklasse = 31791,
    kAgVeiligheidsklasseLabel = 31778, kAgTorsie = 1105, kAgReferentieperiode = 31787,
    kAgReferentieperiodeLabel = 31779, kAgNormGeen = 21314, kAgNormNL = 31789, kAgNormCEN = 31790,
    kAgBestaand = 33152, kAgVoor2003 = 33153, kAgVerbouw = 33154, kAgAfkeuren = 33155, kAgMechanica = 33130,
    kAgBeton = 33131, kAgStaal = 33132, kAgHout = 33133, kAgGenereer = 1089, kAgVoorspanning = 1266,
    kAgBrand = 1273, kAgGeneratorOptie = 1122, kAgOpslaan = 2091, kAgOpslaanConstructeur = 12092,
    kAgOpslaanOpdrachtgever = 12093, kAgKsiTekst = 1242, kAgKsiLetter = 1019, kAgKsiWaarde = 1020,
    kAgKsiEind = 1248,
    kBtInklemBegin = 11105, kBtInklemEind = 11106, kBtInklemTussen = 11107, kBtFactorBegin = 1094,
    kBtFactorEind = 1095, kBtFactorTussen = 1096, kBtScharnier = 1097, kBtHerverdeling = 1212,
    kBtSterkte = 11108, kBtBrandwerendheid = 11109, kBtDoorbuigingen = 11110, kBtScheur733 = 1243,
    kBtScheur734 = 1244, kBtBeugelsWel = 1245, kBtBeugelsNiet = 1246, kBtBrandEis = 1275, kBtVerhitteZijde = 1277,
    kBtArt743 = 1268, kBtLangeduur = 1269, kBtDeellengte = 132, kBtFctmFl = 9800, kBtFctm = 9801,
    kBtParabool = 1226, kBtBilineair = 1227, kBtStaalKlimmend = 1228, kBtStaalHorizontaal = 1229,
    kBtOuderdom = 1215, kBtVochtigheid = 1219, kBtZeeg = 11042, kBtBelcomWbij = 11038, kBtBelcomWmax = 11040,
    kBtGrensWbij = 11039, kBtGrensWmax = 11041, kBtAbsWbij = 1221, kBtAbsWmax = 1222, kBtMontagefase = 1220,
};

// The working copies the dialog edits; OK copies them back into the model.
struct AlgGegWerk {
    AlgGeg alg{};
    BetonAlgGeg beton{};
    BelGenAlgGeg belGen{};
    int32_t generatie = 1;        // switch 1089: make load cases and combinations for the norm
    bool factorBewerkt = false;   // a percentage field of the accidental fixity was edited
    // The state on entry, for OK and Cancel.
    int16_t normBijBegin = 0;
    int16_t typeBijBegin = 0;
    int16_t belGenNormBijBegin = 0;
};

// Concrete settings as values (the record keeps them as stored bytes).
int32_t BetInt(const BetonAlgGeg& r, int off);
float BetFloat(const BetonAlgGeg& r, int off);
void BetZetInt(BetonAlgGeg& r, int off, int32_t v);
void BetZetFloat(BetonAlgGeg& r, int off, float v);

// Opening: the working copies of the model's general data, concrete settings and generator settings;
// the generation switch from the setting "BELGEN_STD" / "Generatie" (default 1).
AlgGegWerk AlgGeg_Open(const KpModel& m);

// The states of the controls after a refresh: enabled and shown per control id (absent: enabled, shown).
struct AlgGegSchakeling {
    std::map<int, bool> aan;
    std::map<int, bool> zichtbaar;
    bool Aan(int id) const { auto i = aan.find(id); return i == aan.end() || i->second; }
    bool Zichtbaar(int id) const { auto i = zichtbaar.find(id); return i == zichtbaar.end() || i->second; }
};
// The enabling rules of both pages; corrects the working copy where a rule chooses (norm "Geen": only
// mechanics; a disabled calculation type falls back to mechanics; crack control at least art. 7.3.4 with
// prestress). `heeftBelastingen`: the model has load cases or combinations.
AlgGegSchakeling AlgGeg_Schakel(AlgGegWerk& w, bool heeftBelastingen);

// Reactions to the user's switches.
void AlgGeg_KiesNorm(AlgGegWerk& w, int16_t norm);
void AlgGeg_KiesRekenType(AlgGegWerk& w, int16_t type);
void AlgGeg_ZetVoorspanning(AlgGegWerk& w, bool aan);
void AlgGeg_ZetBrandwerendheid(AlgGegWerk& w, bool aan);
// A fixity box (kBtInklemBegin, kBtInklemEind, kBtInklemTussen) switched.
void AlgGeg_ZetInklemming(AlgGegWerk& w, int box, bool aan);
// The concrete norm's accidental-fixity factor (EN 1992-1-1 9.2.1.2(1) per annex) for a project norm.
float AlgGeg_ToevalligeInklemming(int norm);

// What OK carries out, in its order; the hooks reach windows and subsystems that are not in the model.
struct AlgGegOkHaken {
    std::function<bool(int norm)> normBibliothekenVolgen;  // the norm libraries follow; false ends with 0
    std::function<void()> lijstUitvoerSluiten;
    std::function<void()> balkenTabelVernieuwen;
    std::function<void()> combinatieDlgVernieuwen;
    std::function<void()> materialenTabelVernieuwen;       // the open materials table: choice lists and rows
    std::function<void()> werkModusInvoer;                 // back to work mode 24
};
// Returns 1, or 0 when the norm libraries could not follow a new norm (the data were copied back).
int AlgGeg_Ok(AlgGegWerk& w, KpModel& m, const AlgGegOkHaken& h);
// Cancel: the norm of the moment of entry is followed again; the model is unchanged.
void AlgGeg_Annuleer(const AlgGegWerk& w, const AlgGegOkHaken& h);

// The reduction factor ksi of EN 1990 6.10b for the norm (2 without a norm), shown "%4.2f".
double AlgGeg_Ksi(int norm);
