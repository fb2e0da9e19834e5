// GrafOverzicht.h - the overview picture: figure set-up, the contents in their fixed order (nodes,
// supports, grid lines, beams) with their hit-test regions, and the small queries the pictures share.
#pragma once

#include <string>
#include <vector>

#include "GrafVenster.h"

class KpModel;
namespace kprekdrv {
struct KpResultaatSet;
}

// Reaction of a support for the picture: maximum and minimum (kN).
struct SteunpuntReactie {
    double max = 0, min = 0;
    bool geldig = false;
};

// A result cross-section of a beam's concrete design for the support optimisation's required-reinforcement
// display: its position along the beam [mm] and the required areas of the bottom (first) and the top (second)
// face [mm2].
struct BenodigdeWapening {
    double positie = 0;
    double eerste = 0, tweede = 0;
};

struct OverzichtOpties {
    int orientatie = 0;             // 0 plan, 1..4 the iso turns
    int steunpuntWeergave = 0;      // 0 off, 1 reactions, 2 moments, 256 required area
    bool huidigeResultaten = true;  // reactions of a current analysis (else light grey)
    std::vector<SteunpuntReactie> reacties;  // per support, for display 1
    // Display 256: per beam the result cross-sections of its concrete design (empty: no concrete results).
    std::vector<std::vector<BenodigdeWapening>> benodigd;
    bool titel = true;
    // Results on all beams in the iso picture: one set or an envelope, page 1 moments, 2 shear forces,
    // 3 torsion, 4 displacements (0 none), with the case title.
    const kprekdrv::KpResultaatSet* resultaten = nullptr;
    std::vector<const kprekdrv::KpResultaatSet*> omhullende;
    int pagina = 0;
    int selectieCode = 0;
    std::string resultaatTitel;
    // Instead of those results: the analysis's message (it refused the model), written at the top.
    std::string melding;
    // The loads of a load case on every beam of the iso picture.
    bool toonBelastingen = false;
    int belastingGeval = 0;
    // The output spy is open: the iso picture's heights run from -f to f (IsoHoogte) instead of 0 to 1, and the
    // results are drawn to that height.
    bool spionOpen = false;
    // The result type drawn: 28 while the spy steps through the situations of a load case (one situation is
    // shown; the loads are then left out of the iso picture), else 0.
    int resultaatType = 0;
};

// The half height f of the iso picture while the output spy is open: an eighth of the extents' diagonal, at most
// 3.0 (model metres).
double IsoHoogte(double x1, double y1, double x2, double y2);

// Paints the overview into its record's context (which must have a device). Returns 1 when the
// figure was drawn, 0 when the window is too small ("Venster is te Klein").
int TekenOverzichtFiguur(GrafVenster& v, KpModel& m, const OverzichtOpties& o);
// The contents in their fixed order; also the printed overview.
void TekenOverzichtInhoud(tagTHDC* ctx, KpModel& m, KpgRegioTabel* regios, double maxSteunpunt, bool labels,
                          const OverzichtOpties& o);

// The drawing of the beams' profile edges in plan (model metres), installed by the program: the overview adds
// them on screen while "Profielranden:" is on.
using ProfielrandenRoute = void (*)(tagTHDC* ctx, const KpModel& m);
void ZetProfielrandenRoute(ProfielrandenRoute route);

void TekenKnoopOverzicht(tagTHDC* ctx, const KpModel& m, int knoop, KpgRegioTabel* regios, int modus, bool nummers);
void TekenSteunpuntOverzicht(tagTHDC* ctx, KpModel& m, int steunpunt, KpgRegioTabel* regios, int modus,
                             const OverzichtOpties& o, bool labels);
// The support as a filled symbol of the iso picture: clamped (all three restraints fixed) or hinged.
void TekenSteunpuntSymbool3d(tagTHDC* ctx, KpModel& m, int steunpunt, KpgRegioTabel* regios, int modus, bool labels);
// The unit shapes of the iso support symbols (0 hinged, 1 clamped): polylines, the first the outline.
const std::vector<std::vector<KpgPunt>>& SteunpuntVorm3d(int vorm);
void TekenStramienOverzicht(tagTHDC* ctx, const KpModel& m, int stramien, KpgRegioTabel* regios, int modus,
                            double maxSteunpunt, bool naam);
void TekenBalkOverzicht(tagTHDC* ctx, KpModel& m, int balk, KpgRegioTabel* regios, int modus);

// Support pen: red when the maximum reaction exceeds 1.01 times the type's capacity (a type without a
// capacity is never red).
bool SteunpuntOverbelast(double reactie, double capaciteit);
// Side of the plan square of a support: at least 20 device units, else the type's size.
double SteunpuntZijde(const KpModel& m, int steunpunt, double schaal);
// The end connection symbol from the moment stiffness: 0 none, 1 hinge, 2 spring.
int AansluitSymbool(const char* code);
// Overview label of a beam (style 1 "%d:%s", 2 the number, 3 the name, else number ":" name).
std::string GetBalkOverzichtLabel(const KpModel& m, int balk, int stijl);
// Label of a beam in the result texts (style 1 "%d:%s", 2 "Balk %d", 3 the name, else "Balk %d:%s").
std::string GetBalkLabelSoort(const KpModel& m, int balk, int stijl);
// Title of the view pane: "Aanzicht", with " - " and the beam label when the model has beams.
std::string AanzichtPaneTitel(const KpModel& m, int balk, int stijl);
// The angle of values along a beam: reduced to -45 .. 135 degrees.
double WaardenHoek(double hoekGraden);
