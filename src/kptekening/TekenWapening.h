// TekenWapening.h - the reinforcement drawing: per concrete beam an elevation along the beam in the plan
// with its longitudinal bars (count, diameter, cut length, hooks) in up to four text rows and the stirrup
// zones as a chain of ticks below it; a catalogue of the cross-sections that differ (section and bar layout),
// marked on the beams and drawn beside the plan at 1:20; a legend of the concrete messages and of the texts
// abbreviated to a code. The data are the concrete design of every beam: its bar list (bars stopped at the
// concrete ends, the anchorage that does not fit bent up as a hook) and its stirrup zones.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Tekening.h"

namespace ruzer1 {
struct BetonBalkData;
struct BetonRunUitslag;
struct LangsWapItem;
}  // namespace ruzer1

// The bars of a beam of g_Model: its prescribed ranges when it has them, else the bar list of its concrete
// design (null without either). Kept until WapeningsStaven_Wis (the drawing clears it at its start and end).
const std::vector<ruzer1::LangsWapItem>* WapeningsStaven(int balk);
void WapeningsStaven_Wis();

// ---- the remarks legend --------------------------------------------------------------------------------

// A remark: key 1 a concrete message ("[n]"), key 2 an abbreviated text ("B1", "B2", ...).
struct Opmerking {
    int sleutel = 0;
    std::string afkorting, tekst;
};
struct Opmerkingen {
    std::vector<Opmerking> lijst;
    int teller = 0;  // the last code number given
};
// Adds an entry unless the same key, abbreviation and text are there.
bool VoegOpmerkingToe(Opmerkingen& o, int sleutel, const std::string& afkorting, const std::string& tekst);
// Replaces `tekst` by its code: the code of an entry with the same key and text, else a new code (A for key
// 1, B for key 2, then the counter).
void VoegAfkortingToe(Opmerkingen& o, int sleutel, std::string& tekst);
// The reasons of the design run for a beam (a beam it did not design included), each text once in the legend as
// "[n]" (n the order of first appearance), preceded by the beam's verdict when it does not pass; the codes.
std::vector<std::string> VerzamelBalkMeldingen(const KpModel& m, int balk, Opmerkingen& o);
// A concrete message in the legend (once per text); its code "[n]".
std::string VoegBetonMeldingToe(Opmerkingen& o, const std::string& melding);


// ---- texts ------------------------------------------------------------------------------------------

// Characters of a text where "\U+XXXX" counts one and "%%" one.
int TekstLengteZonderCodes(const std::string& tekst);
// The steel-grade class of a characteristic strength: 3 from 599.99, 2 from 499.99, 1 from 399.99, else 0.
int StaalKlasseVanSterkte(double fyk);
// The diameter sign: the symbol text of the settings (row 0..2, class 0..3) in a DXF file, "Ø" elsewhere.
std::string DiameterTeken(bool dxf, const DxfTekenInstellingen& t, int rij, int klasse);
// The bar notation: "%d%s%.0lf" for a whole count ("%.1lf" for a diameter with a fraction of at least 0.01),
// or the spacing form "%s%.0lf-%d" (sign, diameter, breedte / count) for a count that is not whole.
std::string WapStaafTekst(double aantal, const std::string& teken, double diameter, double breedte);
// The stirrup text: count with "bgls", double sets "(nD)" or "n*", sign, diameter-spacing and "(nS)" legs.
std::string BeugelTekst(const std::string& teken, int aantal, int dubbel, int weergaveDubBgls, double diameter,
                        double hoh, int poten);
// The value when above 60, else "".
std::string FormatWapeningBoven60(const char* formaat, double waarde);

// ---- geometry ---------------------------------------------------------------------------------------

// Rounds to a multiple of `module`: -1 down, 1 up, 0 nearest (0.0001 tolerance).
double RondAf(double waarde, double module, int modus);
// Positions of `aantal` bars spread over `breedte` from `start` on a module.
std::vector<double> VerdeelStaven(double start, double breedte, double module, int aantal);
// The cut length of a bar on a module K (> 1): the bar from `start` to `eind` with hooks, kept within lo..hi
// (the concrete ends less 50), lengthened to a whole number of modules. Changes the four values.
void KnipLengte(double K, double lo, double hi, double* start, double* eind, double* haakStart, double* haakEind);
// The four text bands of a beam's reinforcement beside a beam of width w (multiples of 5).
void TekstBanden(int zijde, double t, double w, double c, double uit[4]);

// ---- the annotation row (a chain of ticks with a text above and below each stretch) ------------------

struct AnnotatieItem {
    double positie = 0;  // relative to x0
    std::string tekst1, tekst2;
};
struct AnnotatieRegel {
    double x0 = 0, y = 0;
    bool gespiegeld = false;
    std::vector<AnnotatieItem> items;
    double laagste = 0;  // the lowest height its texts use
};
// Appends an item; with `samen` an item with the same texts as the last only moves the last one's position.
bool VoegAnnotatieToe(AnnotatieRegel& r, double positie, const std::string& t1, const std::string& t2, bool samen);
// Draws the row: ticks at the start and at every item, texts centred over their stretch, stacked on up to
// ten levels when `stapelen` and they would overlap.
void TekenAnnotatieRegel(TekenJob& job, AnnotatieRegel& r, bool stapelen);
// Long texts of a row replaced by codes of the legend: mode 1 those that collide, mode 2 all.
void KortAnnotatiesAf(TekenJob& job, Opmerkingen& o, AnnotatieRegel& r, int modus);

// ---- the cross-section catalogue --------------------------------------------------------------------

struct DoorsnedeMerk {
    int sectie = -1;  // 0-based section; -1 none
    int balk = 0;
    double positie = 0;
    double beugelDiameter = 0, beugelHoh = 0;
    int poten = 0, minPoten = 0, maxPoten = 0;
    int variant = 0;
    std::string label;
    double vergelijkPositie = 0;
};
// A piece of a beam with one section (0-based), its start and length (mm): a sector, or the whole beam.
struct BalkStuk {
    int sectie = -1;
    double start = 0, lengte = 0;
};
// The variants of the catalogue: for every entry, each piece of every beam with its section whose bar layout
// at its middle equals no layout of the entry and its variants so far adds a variant after them; the labels
// of a section with variants become "section.variant".
std::vector<DoorsnedeMerk> DoorsnedeVarianten(std::vector<DoorsnedeMerk> lijst, int balken,
                                              const std::function<std::vector<BalkStuk>(int)>& stukken,
                                              const std::function<bool(int, double, int, double)>& gelijk);
// Whether the same bars pass through position xa of beam a and xb of beam b: per side and layer the same
// groups of count and diameter.
bool DoorsnedenGelijk(int balkA, double xa, int balkB, double xb);
std::vector<DoorsnedeMerk> BouwDoorsnedeLijst(TekenJob& job);
void TekenDoorsnedeMerk(TekenJob& job, double x, double H, double hoek, const std::string& label, double f, double g);

// ---- the outline of a cross-section ------------------------------------------------------------------

// The concrete outline of section `sectie` (0-based) as the section's pictures have it, in mm, centred between its
// extreme x and with its top at y = 0 (y up); each sub-outline closed. Without an outline of its own (no
// record, no height or width): the rectangle of `breedte` x `hoogte` about the axis.
std::vector<std::vector<KpgPunt>> DoorsnedeOmtrekMm(const KpModel& m, int sectie, double breedte, double hoogte);

// ---- the drawing ------------------------------------------------------------------------------------

// The reinforcement of every concrete beam (elevations, section marks, cross-sections, remarks legend).
// 1 when made, 0 when aborted.
int TekenWapening(TekenJob& job);
