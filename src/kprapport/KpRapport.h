// KpRapport.h - the input parts of the calculation report and their small text functions.
//
// Each part prints through the print engine (dazar) on the report's output context; texts
// and layouts come from the text tables of the resource library.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <string>
#include <vector>

struct tagTHDC;
class KpModel;

// Keep-together records the report body hands to the table printers (lines, extra height).
struct KpRuimte {
    int32_t eerste[2] = {6, 0};   // heading lines with the first row
    int32_t volgende[2] = {1, 0}; // every further row
};

// ---- glossary (the explanatory word list of the report) --------------------------------
// Adds an item with its value; adding 20645 first drops a lone default item 1001.
void VoegWoordenlijstItemToe(int item, int waarde);
const std::vector<std::pair<int, int>>& GetWoordenlijst();
void WisWoordenlijst();

// ---- load cases -------------------------------------------------------------------------
int BelGevOnbTypeIndex(int norm, int loadUnloadType);
void DrukBelastingGevallenInvoer(tagTHDC* ctx, const std::vector<int32_t>& selectie, bool legeRegels,
                                 int woordenlijst, const KpRuimte& ruimte);
void DrukBelastingGevallen(tagTHDC* ctx, const std::vector<int32_t>& selectie, bool legeRegels, int woordenlijst,
                           const KpRuimte& ruimte);
void DrukBelastingDuurKlassen(tagTHDC* ctx, const std::vector<int32_t>& selectie, int woordenlijst);

// ---- combinations -----------------------------------------------------------------------
// The report selection of combinations as the combination printers read it.
struct KpCombinatieUitvoer {
    int16_t typeVlag[11] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // output flag per type 1..10
    bool schakelaarA = true, schakelaarB = true;                 // either output switch on
    int soort = 4;                                               // selection kind (1 list, 3 and 4 all)
    std::vector<int32_t> vlaggen;                                // per combination for kind 1
};
bool IsCombinatieInUitvoer(const KpCombinatieUitvoer& sel, int combinatie, int type);
void DrukBelastingCombinaties(tagTHDC* ctx, bool legeRegels);
// The symbol cell of a term: a blank, the action symbol, a comma (none for prestressing) and
// the load-case number, with its attribute string.
void KpBelComSymbool(int loadCaseId, int aantalBelGevallen, std::string& tekst, std::string& attr);
// The warning on combination types the material checks in use (bits of the calculation
// type) do not verify.
void DrukBelComNormBeperkingen(tagTHDC* ctx, const KpCombinatieUitvoer& sel, int materiaalBits);

// ---- materials and sections -------------------------------------------------------------
void Uitvoer_Materialen(tagTHDC* ctx, bool legeRegels, int woordenlijst);
// The section tables; with section moduli also the table of Wy, Sy, Sy at the web root and Wt.
void Uitvoer_Doorsneden(tagTHDC* ctx, bool legeRegels, int woordenlijst, bool metWeerstandsmomenten = false);
// The describing text of section index (0-based) by the calculation type.
std::string GetProfielOmschrijving(const KpModel& m, int rekenType, int index);
// Splits a description into two lines of at most `breedte` characters.
void SplitsProfielOmschrijving(const std::string& tekst, std::string& eerste, std::string& tweede, int breedte = 23);
bool VormHeeftAfmeting3(int vorm);
bool VormHeeftAfmeting4(int vorm, int instellingenFamilie);
std::string CementLetter(int klasse);
std::string GetalTekstPositief(double waarde);

// ---- calculation messages ---------------------------------------------------------------
// A message of the analysis: its code and text, with named variables ("$STF", "$BGBCOMH")
// that the text may hold.
struct KpMechMelding {
    int code = 0;
    std::string tekst;
    std::map<std::string, std::string> var;
};
// Working type of the members per load case or combination (case index 0-based over the
// load cases, then the combinations; type -1 not determined, 0 normal, 1 tension,
// 2 compression, 3 buckling).
struct KpStaafTypeItem {
    int geval = 0;
    int type = -1;
    std::vector<int> staven;
};
struct KpRekenMeldingen {
    std::vector<KpMechMelding> meldingen;
    std::vector<KpStaafTypeItem> staafTypen;
    int aantalBelGevallen = 0;
};
// The text with every "$NAME" of the message's variables (and the one replacement) filled in.
std::string KpMechMeldingTekst(const KpMechMelding& m, const std::string& naam = {}, const std::string& vervanging = {});
void DrukRekenMeldingen(tagTHDC* ctx, const KpRekenMeldingen& lijst, int apparaat);
// The messages of an analysis in the report's form. `meldingen` are the analysis' texts ("subject: text"),
// each a message of code 0; `vervallen` the (case, bar) pairs (both from 1, the cases numbered over the
// load cases, then the combinations) whose loads were dropped because their tension or compression
// member was switched off: each becomes a code-130 message naming its case ("$BGBCOMH", "BG n" or
// "BC n") and bar ("$STF"), in the order of case and bar, and the bars of a case one entry of the member-type table (working type tension). The
// analysis' own summary line of code 130 gives way to them.
KpRekenMeldingen KpRekenMeldingenUitAnalyse(const std::vector<std::string>& meldingen,
                                            const std::vector<std::pair<int, int>>& vervallen, int aantalBelGevallen);
void DrukStaafTypeTabel(tagTHDC* ctx, const KpRekenMeldingen& lijst, int apparaat);

// ---- standards --------------------------------------------------------------------------
struct ToegepasteNorm {
    int16_t norm = 0;
    int32_t familie = 0;
    int32_t item = 0;
    int32_t volgnummer = 0;
    std::string aanduiding;  // at most 69 characters
    std::string wijzigingen;
    std::string bijlage;
};
std::string GetNormNaam(int norm, int grootte);
std::string GetNormNaamStatusbalk(int norm);
void VoegToegepasteNormToe(int norm, int familie, int item, int capaciteit, std::vector<ToegepasteNorm>& lijst);
void VoegToegepasteNormTekstToe(int norm, int familie, const std::string& tekst, int capaciteit,
                                std::vector<ToegepasteNorm>& lijst);
int TelToegepasteNormen(int norm, int familie, int item);
int ZoekToegepasteNorm(int norm, int familie, int item, int volgnummer);
void GetToegepasteNormTeksten(int norm, int familie, int item, int volgnummer, std::string& aanduiding,
                              std::string& wijzigingen, std::string& bijlage);
// Prints the list; 0 when nothing was printed. `afdrukken` is the setting
// "LijstToegepasteNormenAfdrukken" (read by the caller outside the self-test).
int LijstToegepasteNormenAfdrukken(tagTHDC* ctx, int norm, std::vector<ToegepasteNorm>& lijst, int afdrukken);
