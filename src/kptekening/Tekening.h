// Tekening.h - the drawings of the model: the pile plan (kind 0), the beam plan (kind 1) and the
// reinforcement drawing (kind 2) as DXF files through output kind 6 of our graphics library.
//
// One drawing job owns one output context, reads the drawing settings and keeps one sorted list of
// dimension points; it writes the title block and runs the content layers in the fixed order piles,
// beams, grid lines, dimension lines, pile legend, each behind its switch of the drawing's block. All
// coordinates are drawing units: model millimetres, and paper millimetres multiplied by the scale s.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GrafOverzicht.h"
#include "GrafPaalSymbolen.h"
#include "TekenInstellingen.h"
#include "dazar.h"
#include "dazar_fig.h"

class KpModel;
struct SteunpuntType;

// A point on a dimension line: the line's index and the position along it (mm).
struct Maatpunt {
    int lijn = 0;
    float positie = 0;
};

struct TekenJob {
    tagTHDC* ctx = nullptr;
    KpModel* m = nullptr;
    DxfTekenInstellingen* t = nullptr;
    int soort = 0;
    double s = 20;             // the drawing scale: paper mm to drawing units
    double tekstHoogte = 2.5;  // the text height of the following texts, drawing units
    std::string programmaMap;  // where the font files lie (written into the text styles)
    std::vector<Maatpunt> punten;
    size_t maxPunten = 178956970;        // the list cannot grow beyond this
    std::vector<SteunpuntReactie> reacties;  // per support (max and min, kN); empty without results
    std::function<bool()> isAfgebroken;     // the user asked to stop (progress window); may be empty
    std::function<void(const std::string&)> meld;  // messages (out of memory, ...)
    std::function<void(const std::string&)> voortgang;  // the progress text of a layer

    // The geometry of the drawing's dimension lines, found once per job: {P1, P2, length, usable}.
    std::vector<std::array<double, 6>> maatlijnGeometrie;

    const DxfTekenBlok& blok() const { return t->blokken[static_cast<size_t>(soort)]; }
    bool Afgebroken();  // polls the user's abort; true when the context is aborted or in error
};

// ---- shared routines -----------------------------------------------------------------------------

// The drawing scale: the block's scale for a DXF file, 20 otherwise.
double TekenSchaal(const tagTHDC* ctx, const DxfTekenBlok& b);
// The angle at which a text along a line of angle a (degrees) stays readable: fmod(a + 46.54321, 180) -
// 46.54321 with the sign of fmod's first operand.
double TekstHoek(double hoek);
// The default pile block: type 0 "Paal%d", type 1 "Paal_R%d" with nummer + 1; other types leave the
// name that was made last.
std::string GetPaalBlokNaam(int paalType, int nummer);
// The end points of beam i in mm.
bool Dxf_GetBalkEindpuntenMm(const KpModel& m, int i, double* x1, double* y1, double* x2, double* y2);
// The geometry of dimension line n of the drawing kind in mm (P1 = p[0], p[1]; P2 = p[2], p[3]); false
// when it is not usable.
bool Dxf_BepBalkLijn(const KpModel& m, const DxfTekenInstellingen& t, int soort, int n, double p[4], double* lengte);
// The same for the job, found once per job.
bool MaatlijnGeometrie(TekenJob& job, int n, double p[4], double* lengte);
// A usable dimension line of the job: its index, end points (mm), unit direction and length.
struct MaatlijnLijn {
    int n = 0;
    double p[4] = {0, 0, 0, 0};
    double ux = 1, uy = 0, L = 0;
    double Langs(double x, double y) const { return (x - p[0]) * ux + (y - p[1]) * uy; }
    double Dwars(double x, double y) const { return -(x - p[0]) * uy + (y - p[1]) * ux; }
};
// Calls f for every dimension line whose flags hold one of `bits` and whose geometry is usable.
void VoorMaatlijnen(TekenJob& job, int bits, const std::function<void(const MaatlijnLijn&)>& f);
// Inserts a point keeping the list sorted by position; a point of the same line within 0.49 of one there is
// not added. False only when the list cannot grow.
bool VoegMaatpuntToe(TekenJob& job, Maatpunt p);
// Selects a layer entry: font, text layer, text size s × size, line layer.
void SelecteerLaag(TekenJob& job, const DxfTekenLaag& laag);
void ZetTekstHoogte(TekenJob& job, double h);
// Width and height of a text at the job's text height (drawing units; 0.6 of the height per character).
void TekstAfm(const TekenJob& job, const std::string& tekst, double* b, double* h);
// Chains segments (pairs of points x1, y1, x2, y2) into polylines and draws them in one call; factor 1.0
// for millimetres.
void TekenLijnstukken(tagTHDC* ctx, const std::vector<std::array<double, 4>>& segmenten, double factor);
// The set of polylines of one call; a polyline of fewer than 2 points or shorter than 0.01 is left out.
void PolylijnSet_Voegtoe(KpgPolyObj& set, const std::vector<KpgPunt>& punten);

// ---- the job ---------------------------------------------------------------------------------------

// The DXF file of a drawing: Directory (with a separator added) + Bestand with the extension "dxf".
std::string TekenBestandsNaam(const DxfTekenInstellingen& t, int soort);

struct TekenBestanden {
    std::string uitvoer;      // the DXF file; empty: TekenBestandsNaam
    std::string programmaMap; // DXFSTART.DAT, VRPAAL.DXF, DXFEINDE.DAT (found without regard to case)
    std::string userMap;      // USERPAAL.DXF when it is there
};

struct TekenUitslag {
    int code = 0;           // 1 written, 0 aborted or failed, -1 refused
    std::string bestand;    // the file written
    std::string melding;    // the final message, or why not
};

// Makes one drawing of the model as a DXF file (pile plan 0, beam plan 1). The reinforcement drawing (2)
// is refused with its message.
TekenUitslag MaakTekeningDxf(KpModel& m, DxfTekenInstellingen& t, int soort, const TekenBestanden& b,
                             const std::vector<SteunpuntReactie>& reacties = {},
                             std::function<bool()> isAfgebroken = {});

// The title block (project header, scale) at the legend position.
void TekenTitelblok(TekenJob& job);
// The content layers of the job's drawing in their order, each behind its switch: piles, beams, grid lines,
// dimension lines, pile legend, reinforcement (whose failure aborts the reinforcement drawing).
void TekenInhoud(TekenJob& job);
// The pen colour of a layer entry in a window (light grey grid lines, dark green piles, blue main bars, green
// stirrups, grey dimensions, black otherwise).
KpgRgb TekenLaagKleur(int laag);

// ---- piles ------------------------------------------------------------------------------------------

void TekenPalen(TekenJob& job);
// One pile symbol: a block insert with attributes in a DXF file when a block name is set, else the drawn
// symbol. Coordinates and sizes in drawing units; the angle is the beam direction in degrees.
void DxfPaalInvoegen(TekenJob& job, const DxfTekenLaag& laag, int paalType, int standaardBlok, int standaardNummer,
                     const std::string& blokNaam, int typeIndex, const std::string& nummer, const std::string& naam,
                     const std::string& afhak, const std::string& reactie1, const std::string& reactie2, double x,
                     double y, double breedte, double hoogte, double schaal, double hoek);
// The symbol strokes, their choice by block name and the turn of a pile: GrafPaalSymbolen.h.
// Reaction texts ("%.1f" below 50 kN, else "%.0f"); text1 empty when there is none.
void PaalReactieTeksten(double max, double min, std::string* t1, std::string* t2);
std::string PaalLabelTekst(bool metNummer, bool metNaam, const std::string& nummer, const std::string& naam);
// The pile size in mm of a support type (the model's one pile-size reader; 400 without a size).
double PaalAfmetingMm(const SteunpuntType& type);
void VoegPaalMaatpuntenToe(TekenJob& job, double x, double y);
// The size text of a type for the legend: "Rond %d" for a round pile of a known size.
std::string PaalTypeNaam(const SteunpuntType& type);
void TekenHeirenvooi(TekenJob& job);

// ---- grid lines and dimension lines ------------------------------------------------------------------

void TekenStramienen(TekenJob& job);
double StramienVerlenging(TekenJob& job, int stramien);
void VoegStramienMaatpuntenToe(TekenJob& job, int stramien);
void TekenMaatvoering(TekenJob& job);
void TekenMaatlijn(TekenJob& job, int index);

// ---- beams ------------------------------------------------------------------------------------------

// An outline of a piece of constant section: axis, junction numbers, right and left half-widths, name.
struct BalkContour {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int knoop1 = -1, knoop2 = -1;
    double rechts = 0, links = 0;
    std::string naam;
    bool vast1 = false, vast2 = false;  // the end was joined or moved already
};

void TekenBalken(TekenJob& job);
void TekenRekenassen(TekenJob& job);
// The outlines of the model's beams (factor 1000: mm).
std::vector<BalkContour> BalkContouren_Maak(const KpModel& m, double factor);
void BalkContouren_Verleng(std::vector<BalkContour>& c);
void BalkContouren_Splits(std::vector<BalkContour>& c);
void BalkContouren_Knopen(std::vector<BalkContour>& c);
// The edge segments of all outlines: closed contours without lines through the junctions.
std::vector<std::array<double, 4>> BalkContouren_Omtrek(const std::vector<BalkContour>& c);
// The section width of beam piece (m); 0 for an edge-beam profile or an unknown section.
double DoorsnedeBreedte(const KpModel& m, int sectie);
// The profile edges of the beams in a plan of the graphic windows (model metres): the same closed outlines as
// the beam plan, in the context's current axes, with a thin black pen.
void TekenProfielranden(tagTHDC* ctx, const KpModel& m);

// ---- the drawings of a project without the user (shell verb "/dxf", self-test) ----------------------

struct TekeningBestand {
    std::string pad;
    std::string fout;         // empty when written, else why not
    bool kanGemaakt = true;   // false: a refusal of the project's data (no file is expected)
};
// The pile plan "<name>_palenplan.dxf" (with the reactions of ProjectPaalReacties) and the beam plan
// "<name>_balkenplan.dxf" in `map`, and, when the
// project has beams with prescribed reinforcement, the reinforcement drawing (`wapeningPad`). Runs on the
// project's own drawing settings; nothing is asked.
std::vector<TekeningBestand> SchrijfProjectTekeningen(KpModel& m, const std::string& map, const std::string& naam,
                                                      const std::string& wapeningPad, const TekenBestanden& data);
// The self-test's extra drawings of a project open after its run: the three drawings of SchrijfProjectTekeningen
// beside the reference file ("<name>_palenplan.dxf", "<name>_balkenplan.dxf", "<name>.dxf"), with the extra flag
// of the self-test on while they are made. False when a drawing that could be made was not written.
bool VexoTest_ExtraTekeningen(KpModel& m, const std::string& project, const std::string& refFile,
                              const TekenBestanden& data);
// The same for the open project (g_Model) with the drawing templates of the program folder.
bool VexoTest_ExtraTekeningen(const std::string& project, const std::string& refFile);
// The reactions of the supports for the pile plan: per support the largest and least over the combinations (over
// the load cases when there are none) of an analysis of the project; empty when it cannot be analysed.
std::vector<SteunpuntReactie> ProjectPaalReacties(KpModel& m);
// Why the project's reinforcement drawing cannot be made from its data ("De wapeningsgegevens zijn nog niet
// ingevoerd.", "Wapening in mm2 kan niet getekend worden."); empty when the data allow it.
std::string WapeningsTekeningWeigering(const KpModel& m);
// Whether a beam of the project carries prescribed reinforcement.
bool HeeftVoorgeschrevenWapening(const KpModel& m);
