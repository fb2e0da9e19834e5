// GrafAanzicht.h - the view window's picture of the current beam in elevation: page layout and extents,
// the beam line with sectors, hinges and end connections, supports, grid crossings, the span dimension
// row, the span loads of the active load case and the result diagram of the selected case.
#pragma once

#include <string>
#include <vector>

#include "GrafOverzicht.h"
#include "KpModelRecords.h"
#include "KpRekDriver.h"
#include "GrafVenster.h"

class KpModel;

// The result type of a situation that the output spy shows instead of the envelope of its load case.
constexpr int kSpionSituatieType = 28;

struct AanzichtOpties {
    bool toonBelastingen = false;  // a load-case tab is selected: the loads of `belastingGeval`
    // The section depth above the beam in the input picture; left out where an overlay draws its own figure there.
    bool toonProfielAanzicht = true;
    int belastingGeval = 0;
    // Results: page 1 moments, 2 shear forces, 3 torsion, 4 displacements; 0 none.
    const kprekdrv::KpResultaatSet* resultaten = nullptr;
    // An envelope instead of one set: the upper and lower values over these sets.
    std::vector<const kprekdrv::KpResultaatSet*> omhullende;
    int pagina = 0;
    int selectieCode = 0;  // output selection: 0 load case, 1 combination, 2..11 envelope of type code - 1
    // The result type drawn: 28 (kSpionSituatieType) while the output spy steps through the situations of a load
    // case, which leaves the span loads out; else 0.
    int resultaatType = 0;
    std::string titel;  // case title of the results
    // Support reactions of the same case (per support of the model), written under the supports.
    std::vector<SteunpuntReactie> reacties;
    // A message instead of results (the analysis refused the model), written at the top.
    std::string melding;
    // The support optimisation is active: marked supports get their arrowheads, the optimisation values
    // row and the span lengths row are drawn.
    bool steunpuntOptimalisatie = false;
    bool huidigeResultaten = true;  // the reactions belong to the model as it is (else light grey)
    // The support optimisation's required-reinforcement display: the result cross-sections of the beam's
    // concrete design, written on the beam line (the top face's area above it, the bottom face's below).
    bool benodigdeWapening = false;
    std::vector<BenodigdeWapening> benodigd;
};

// Paints the view of beam `balk`: 0 nothing but the background (no beam, page below 50 x 40 mm),
// -1 the too-small text, 1 drawn.
int TekenAanzichtFiguur(GrafVenster& v, KpModel& m, int balk, const AanzichtOpties& o);

// The points along the beam for the picture (beam ends, sector ends with their hinge flag, supports with
// their restraint codes), derived from the model's supports and sectors without changing the model: a
// project read from a file may hold an empty or outdated stored list.
std::vector<OnderverdelingsPunt> AanzichtBalkPunten(KpModel& m, int balk);

// The support optimisation's row under the beam: every support's reaction (alignment 4), "***" for a
// value of 1e10 or more; the shown reactions are added to `som`. Light grey without current results.
void TekenOptimalisatieWaardenAanzicht(tagTHDC* ctx, KpModel& m, const std::vector<OnderverdelingsPunt>& punten,
                                       const std::vector<SteunpuntReactie>& reacties, bool huidig, double y,
                                       double& som);
// Sum of the reactions of the beam's supports while the support optimisation is on (values of 1e10 and
// more are left out); 0 otherwise.
double SomSteunpuntReactiesBalk(const std::vector<OnderverdelingsPunt>& punten,
                                const std::vector<SteunpuntReactie>& reacties, bool optimalisatie);

// ---- rows and loads (also for printed beam pictures) ----------------------------------------
// A position of a dimension row with the six values of the region over the length that ends there
// (span ends: the beam's span list as owner, kind 0, the span index as sub-index, the row height in mm
// as key; grid crossings: no owner).
struct MaatPunt {
    double positie = 0;
    const void* eigenaar = nullptr;
    int soort = 0, element = 0, sub = 0, sleutel = 0, subSoort = 0;
};
// Inserts in ascending order; a position within 0.001 of one in the list is not added again. Returns 1.
int VoegMaatPuntToe(std::vector<MaatPunt>& lijst, const MaatPunt& p);
// The span row's positions: 0, the span ends (at most 250) and the crossings with the grid lines.
std::vector<MaatPunt> VeldMaatPunten(KpModel& m, int balk, double rijHoogte);
// Positions of the span row: 0, the span ends and the grid crossings (within 0.001 merged), ascending.
std::vector<double> VeldMaatPosities(KpModel& m, int balk);
// A length as "%.3f", shortened (leading "0", trailing zeros and point dropped) when it is wider than
// 0.9 of the value in model units with the given character width.
std::string FormatMaatTekst(double tekenBreedte, double waarde);
// Label of a distributed load: description "=" value ("=" only after a letter or digit), "%.3f" without
// trailing zeros.
std::string MaakLastLabel(const std::string& omschrijving, double waarde);
// Crane-runway systems in a case's span loads: the largest Distance of the concurrent wheels (type 17) after
// load i up to the next system (0 when none), and the end of the system of load i (Distance + Length,
// lowered so that a later non-passing system is not overtaken).
double MaxMeeloopAfstand(const VrDynArray& lasten, int i);
double KraanStelselEinde(const VrDynArray& lasten, int i);
// Sizes of stacked moments at one position: 1, 1.3, 1.6 ... times the moment size.
std::vector<double> MomentGrootten(const std::vector<double>& posities, double grootte);
// Length of a point-load arrow: the factor times the value, at least 40 mm on the page.
double PuntlastLengte(double factor, double waarde, double xSchaalPerMm);

// ---- results ---------------------------------------------------------------------------------
struct GevalKeuze {
    int type = 0;
    int nummer = -1;  // load case i + 1, combination i + 1 + load cases, -3 envelopes, -1 none
    std::string titel;
    int weergaveType = 0;
};
GevalKeuze GrUitWin_BepaalGeval(const KpModel& m, int selectieCode, int index);
// Value range of a diagram (max >= 0 >= min, small ranges widened by group).
void BepaalResultaatExtremen(const std::vector<double>& waarden, int groep, double& min, double& max);
// Decimals reduced by the size of the value: above 0.5 at most 2, above 5 at most 1, above 50 none.
std::string FormatWaardeNauwkeurigheid(const char* formaat, double waarde, int decimalen);
// Overlap of two labels (lower-left corner, width, height): 3 B well to the right, 0 no overlap,
// 1 B at least as large in magnitude, 2 B smaller.
int VergelijkWaardeLabels(double ax, double ay, double aw, double ah, double avalue, double bx, double by, double bw,
                          double bh, double bvalue);
// The diagram points of a beam: one line, or the upper and lower line of an envelope.
struct BalkDiagram {
    std::vector<kprekdrv::KpDiagramPunt> boven, onder;
    bool omhullend = false;
};
BalkDiagram BalkDiagramVan(const AanzichtOpties& o, int balk);
BalkDiagram BalkDiagramUit(const kprekdrv::KpResultaatSet* resultaten,
                           const std::vector<const kprekdrv::KpResultaatSet*>& omhullende, int balk);
double DiagramWaarde(const kprekdrv::KpDiagramPunt& p, int groep);
// The diagram along the current three-dimensional axis of a beam (x along it, the values upward), as the
// overview's iso picture draws it on every beam: no labels, no reactions.
void TekenResultaatDiagram3d(tagTHDC* ctx, const BalkDiagram& d, int groep, double factor, double schaal);
// The load scales of the iso picture, one per load type over the whole model (model height per unit of load):
// Q-loads, point loads and crane wheels, distributed torsion, torsion moments; the moment symbol's size.
struct IsoLastFactoren {
    double q = 1e10, p = 1e10, wringQ = 1e10, wringP = 1e10;
    double moment = 0;
};
// The scales for load case `geval`: each the smallest that any beam needs for its loads of that type (the
// overview sizes "Qlast", "Plast" and the torsion size, each doubled, over the beam's largest value of the type;
// 1 kN for a beam without one, 0.01 for point loads and torsion moments), the moment entry "Mlast".
IsoLastFactoren BepaalIsoLastFactoren(KpModel& m, int geval);
// The loads of a load case on one beam in the iso picture, in the vertical plane along the current
// three-dimensional axis of the beam, with the model's scales (minimum heights of 20 page units).
void TekenVeldlastenIso(tagTHDC* ctx, KpModel& m, int balk, int geval, const IsoLastFactoren& f);
// Title of a result group (GRUITWIN texts): moments, shear forces, torsion, displacements (the deflection
// title for selection code 27 and the second-model codes), reactions, main reinforcement.
std::string ResultaatGroepTitel(int groep, int selectieCode);
// Result group of a page: 1 -> 2 moments, 2 -> 1 shear, 3 -> 10 torsion, 4 -> 0 displacements.
int ResultaatGroepVanPagina(int pagina);
