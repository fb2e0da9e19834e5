// KpRapportBeton.h - the concrete part of the calculation report: per designed concrete beam the main
// reinforcement, crack width, stirrup, shear-stress, interface and deflection tables with their numbered
// remarks, and the concrete input (materials and sections).
#pragma once

#include <array>
#include <iosfwd>
#include <cstdint>
#include <string>
#include <vector>

#include "ruzer1_bruikbaarheid.h"

struct tagTHDC;
struct KpgTabel;
class KpModel;
struct VwapBereik;
namespace ruzer1 {
struct BetonBalkData;
struct DwkZone;
struct LangsWapItem;
}

// ---- the concrete output selection ------------------------------------------------------
// Sixteen switches in their stored order (40 bytes at kUitvBetonSelectie of the output block).
enum BetonUitvoerSchakelaar : int {
    kBetonUitvoer = 0,        // concrete output on
    kBetonHoofdwapening = 1,
    kBetonVerloop = 2,        // course of the main reinforcement
    kBetonDwarskracht = 3,    // stirrups (and the interface)
    kBetonDoorbuigingOud = 4, // deflection under norms other than Eurocode
    kBetonGrafLangs = 5,
    kBetonGrafDwars = 6,
    kBetonInvoer = 7,
    kBetonSchuifspanning = 8,
    kBetonScheur = 9,
    kBetonTussen = 10,        // intermediate results; also the merge-off flag of the tables
    kBetonGewicht = 11,
    kBetonStijfheden = 12,    // deflection under a Eurocode norm
    kBetonArtikelen = 13,
    kBetonToetsDoorbuiging = 14,
    kBetonBrand = 15,
};
struct BetonUitvoerSelectie {
    std::array<int16_t, 16> schakelaar{};
    bool Aan(int i) const { return i >= 0 && i < 16 && schakelaar[static_cast<size_t>(i)] != 0; }
    // Every table of the report (the unattended run): all switches on but the intermediate results.
    static BetonUitvoerSelectie Alles();
};
BetonUitvoerSelectie BetonUitvoerSelectieUitBlok(const uint8_t* blok);
// Whether the selection asks for any table of a beam (switches 0-6, 8 and 9; the input, the intermediate
// results, the deflection check and fire alone print nothing of a beam).
bool BetonIetsTeDrukken(const BetonUitvoerSelectie& sel);

// ---- positions --------------------------------------------------------------------------
// The support nearest to a position along the beam [m]: its number (1-based), -1 when the beam's list holds
// none; `afstand` the signed distance from it [m]. Of two supports at about equal distance the first stays.
int Beton_ZoekSteunpuntBijPositie(KpModel& m, int balk, float positie, float& afstand);
// "S2+150" near a support (number and offset in mm), else "%8.0f" of the position in mm; at most 15 characters.
std::string Beton_PositieLabel(KpModel& m, int balk, float positie);
// The label of the end of a row whose reference lies within 0.5 mm before it: "+0" becomes "-0".
std::string Beton_EindLabel(const std::string& label, double eind, double referentie);

// ---- texts of a row ---------------------------------------------------------------------
// The stirrup text of a zone: "Ø8-200", "2*Ø8-200(4s)" for a set of two stirrups, "2Ø8-200(2s)" when the
// legs are a multiple of the section's legs; empty unless 0 < spacing < 100000; at most 15 characters.
std::string Beton_BeugelTekst(int extra, int poten, int profielPoten, bool alternatiefPoten, double diameter,
                              double hoh);
// Ab of a row in the area layout: a value within 2 mm2 of the rounded area R prints R.
int Beton_AfgerondeOppervlakte(int waarde, int R);

// ---- messages ---------------------------------------------------------------------------
inline constexpr int32_t kBetonGeenWaarde = -999999999;
// Message kinds: the report table that shows a message.
enum BetonMeldingSoort : int32_t {
    kMeldDwarskracht = 1058, kMeldAansluitvlak = 1062, kMeldHoofdwapening = 1059, kMeldVerloop = 1060,
    kMeldTussen = 15112, kMeldScheur = 15128, kMeldProfiel = 15120,
    kMeldHoofdwapeningBrand = 1551, kMeldTussenBrand = 1552, kMeldVerloopBrand = 1553,
    kMeldDwarskrachtBrand = 1554, kMeldAansluitvlakBrand = 1556,
};
// A concrete check message (the library's message record): type 2, its number in "BET_OPM_EN2006" (line
// number + 1 holds its text), priority, key (face of the item 0 bottom, 1 top, or -1), section, position along
// the beam [mm] (-999999999 without place), the checked value and its limit ($VAL, $MIN), the kind and the
// argument text.
struct BetonMelding {
    int32_t type = 2;
    int32_t nummer = 0;
    int32_t prioriteit = 0;
    int32_t sleutel = -1;
    int32_t doorsnede = kBetonGeenWaarde;
    double positie = kBetonGeenWaarde;
    double waarde = 0.0, grens = 0.0;
    int32_t soort = 0;
    std::string tekst;
    bool HeeftPlaats() const { return positie > -0.9; }
};
// Appends a message at a position (`positie` kBetonGeenWaarde: without place).
void Beton_VoegMeldingToe(std::vector<BetonMelding>& lijst, int nummer, double positie, int sleutel, int soort,
                          int doorsnede = kBetonGeenWaarde);
// The remark column "Opm." of a row from start to end with its reference position: the numbers of the
// messages of the kind that lie in the row, "," between them, "!!!" after 62 (and after 14, 20 and 47 of
// priority 6 or more), " Voldoet niet!" after 3, 10 and 53; a number repeats only when its text differs from
// the previous one taken.
std::string Beton_MeldingNummers(std::vector<BetonMelding> lijst, int soort, double van, double tot, double ref,
                                 int sleutel, int minPrioriteit);
// The messages of a beam per report table, gathered from its design results.
std::vector<BetonMelding> Beton_VerzamelMeldingenBalk(KpModel& m, const ruzer1::BetonBalkData& d);

// ---- the course of the main reinforcement ------------------------------------------------
// One row of the course table: its mark and the bar groups of the bar list it shows (`eerste` gives the start,
// the side, layer and bars; `laatste` the end), in the order of the list.
struct VerloopRij {
    std::string merk;
    size_t eerste = 0, laatste = 0;
};
// The rows of a bar list against the beam's reinforcement ranges. A range that is the run of several groups of
// the same bars (same layer, diameter and count, each starting and ending beyond the one before, together
// reaching from the range's begin to its end: groups the layout joined into one range) is one row with the
// range's letter. Otherwise a group held by a range (the group's bars within it) takes the range's letter, the
// closest ends first; a range names one row only, so two different bars never share a mark. The groups no range
// holds get the letters after the last range's.
std::vector<VerloopRij> Beton_VerloopRijen(const std::vector<VwapBereik>& bereiken,
                                           const std::vector<ruzer1::LangsWapItem>& staven);

// ---- shear zones ------------------------------------------------------------------------
// Merges into z the following zones of `zones` (from index i + 1) with equal stirrups; returns the index of the
// last zone taken in (i without a merge). The largest V_Ed wins with its stresses, bent-up areas add up.
size_t Beton_VoegGelijkeDwkZonesSamen(ruzer1::DwkZone& z, const std::vector<ruzer1::DwkZone>& zones, size_t i);

// ---- crack-width rows -------------------------------------------------------------------
struct ScheurwijdteRij : ruzer1::ScheurwijdteUitkomst {
    std::string label;          // position label
};
// The crack widths of the beam's items under the moments of the crack-width combinations (7.3.4), as the design
// run checked them, with their position labels.
std::vector<ScheurwijdteRij> Beton_VerzamelScheurwijdteRijen(KpModel& m, ruzer1::BetonBalkData& d);
// The rows the 7.3.4 table shows: per group (span) the first row, the local peaks of the unity check or of
// the moment, the last row, at most 5 per group; bottom rows after top rows.
std::vector<size_t> Beton_KiesScheurwijdteRijen(const std::vector<ScheurwijdteRij>& rijen);
// Whether a row counts as a result: not when w_k is above 100 mm, nor when it is below 0.0001 mm and the
// unity check below 1, nor without moment and force.
bool Beton_ScheurwijdteRijTelt(const ScheurwijdteRij& r);
// The 27 columns of the 7.3.4 table (widths), and the table with its heads, the chosen rows and the columns
// of the first table hidden (intermediate columns 12-26, k_x unless the norm is 2, N_Ed).
extern const int kScheurwijdteKolomBreedte[27];
void Beton_VulScheurwijdteTabel(KpgTabel* t, const std::vector<ScheurwijdteRij>& rijen,
                                const std::vector<BetonMelding>& meldingen, int norm, const std::string& label);

// ---- crack control without calculation (7.3.3) ------------------------------------------
// A design item under the moment of the crack-width combinations: the steel stress of its cracked section and
// the largest bar diameter (Table 7.2N with (7.6N)) and bar spacing (Table 7.3N) that the stress admits.
struct Scheurvorming733Rij : ruzer1::Scheur733Rij {
    std::string label;          // position label
};
struct Scheurvorming733Uitslag {
    int status = 0;             // 1 computed; 0 no crack-width combination; -1 no longitudinal design
    std::string tekst;          // why not
    std::vector<Scheurvorming733Rij> rijen;  // the items in their order; none below half the cracking moment
};
// The rows the design run checked, with their position labels.
Scheurvorming733Uitslag Beton_VerzamelScheurvormingRijen(KpModel& m, ruzer1::BetonBalkData& d);

// ---- intermediate results of the main reinforcement --------------------------------------
// A check point of a side (the ends and the governing point of the side's design items): moments signed as the
// design reads them (the top side's positive, the bottom side's negative), Nmm.
struct TussenHoofdwapeningPunt {
    double x = 0;               // mm
    int zijde = 0;              // 1 top, 0 bottom
    std::string label;
    int item = 0;               // the design item that holds the point (0-based)
    std::string basis, bijleg;  // the bars of the side's basic and additional ranges there
    double MEd = 0;             // design moment of the side (fundamental combinations)
    double MRd = 0;             // resisting moment with the bars of both sides there
    bool heeftFreq = false;     // the project has combinations of the crack-width type
    double MEfreq = 0;          // their moment of the side
    double MRfreq = 0;          // the moment at which the crack control reaches its limit with the bars
    bool voldoetNiet = false;   // the side's design moment exceeds M_Rd
};
// The check points of the top side, then the bottom side; none without a design or reinforcement ranges. A point
// at a bar end of its side is left out (the bars on its two sides differ).
std::vector<TussenHoofdwapeningPunt> Beton_TussenHoofdwapeningPunten(KpModel& m, ruzer1::BetonBalkData& d);

// ---- the report -------------------------------------------------------------------------
// The deflection check's failing rule: a unity check above 1.001 fails.
inline bool Beton_DoorbuigingVoldoetNiet(double uc) { return ruzer1::DoorbuigingVoldoetNiet(uc); }
// The limit of the deflection of a span [mm]: span times the relative limit of the concrete general data,
// capped by its absolute limit when that is set.
double Beton_GetDoorbuigingsEis(const KpModel& m, double veldLengte);

// Gives the beams of a model their concrete design when none has one yet (every combination analysed, the
// sections given their records). False when the model has no concrete beam or the design could not run.
bool KpBetonZorgVoorResultaten(KpModel& m);

// The report of one beam: its tables in the order of the switches, first for the normal design situation;
// the fire situation as one line (the library has no fire rules); a beam without design results prints one
// line. `eersteBalk`: the first beam of the report (the input part and the message of a project without a
// fundamental combination, which then prints nothing for any beam).
void Uitvoer_BetonResultatenBalk(tagTHDC* ctx, KpModel& m, int balk, const BetonUitvoerSelectie& sel,
                                 bool eersteBalk);
// The input part: the concrete of the sections and their concrete data (switch 7).
void Uitvoer_BetonInvoerGegevens(tagTHDC* ctx, KpModel& m, const BetonUitvoerSelectie& sel, bool afdrukken);
// The concrete chapter of the report: the input part and every concrete beam in order.
void Uitvoer_BetonHoofdstuk(tagTHDC* ctx, KpModel& m, const BetonUitvoerSelectie& sel);

// ---- the detailed shear verification at a position ----------------------------------------
// The lines of the page of the stirrup zone at x [m] of the beam (title first; "label" names the beam on its
// second line); a beam without design gives the title and the line that the shear reinforcement is not there.
std::vector<std::string> Beton_DwarskrachtDetailRegels(KpModel& m, int balk, double x, const std::string& label);
// The page printed: the title with the beam and position on the right, each block kept on one page with the
// title repeated after a page break.
void Uitvoer_BetonDwarskrachtDetail(tagTHDC* ctx, KpModel& m, int balk, double x, const std::string& label);
// The list output of the shear detail: the page, then the beam's stirrup and shear-stress tables and the
// interface table when a zone has an interface (equal zones merged).
void Uitvoer_BetonDwarskrachtDetailLijst(tagTHDC* ctx, KpModel& m, int balk, double x, const std::string& label);
// That list output as a page file "KPDwkOUT.kpg" in the work folder (the page layout of the output settings);
// its path, empty when it could not be written.
std::string Beton_DwarskrachtDetailBestand(KpModel& m, int balk, double x, const std::string& label);

// The unattended run: designs the concrete beams when they have no design yet and writes the concrete chapter of
// every concrete beam (every table) as text to `bestand` ("-": standard output). 0, 3 when the design could not
// run, 4 when the file could not be written; messages to `fouten`. With `tussenresultaten` the switch of the
// intermediate results is on as well (the intermediate table of the main reinforcement, equal rows not merged).
int KpBetonRapportOnbemand(KpModel& m, const std::string& bestand, std::ostream& fouten, bool tussenresultaten = false);
