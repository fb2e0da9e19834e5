// KpBetonFiguren.h - the pictures of a concrete beam's reinforcement, drawn the same way in the view window of
// the prescribed reinforcement and in the concrete report (preview, PDF and RTF):
// - the reinforcement picture: the beam as a band with its supports and the items' borders (a red star at an
//   item whose check found errors), the reinforcement ranges as bar lines per side and layer (bottom below the
//   band, top above it, first layers nearest the band) in the pen of their diameter, labelled "2Ø20 (629 mm2) a";
// - the moment figure of a moment type over it: the envelope (grey, its extreme written), the envelope shifted by
//   a_l (green, the required line) and the resisting moment of the ranges' bars (blue dashed), the item numbers
//   and a star where the bars do not carry the shifted line;
// - the shear figure: the envelope of the shear forces of the ultimate combinations, per stirrup zone V_Rd,c
//   (dotted) and V_Rd (solid) as forces, and the zones merged by equal stirrups as a chain "Ø8-300" with their
//   lengths.
// Model units: metres along the beam and upwards. All drawing goes through the figure half of the print engine
// (dazar_fig.h), so the same calls record the screen's picture and the report's drawing.
#pragma once

#include <string>
#include <vector>

#include "KpVwapBereik.h"
#include "dazar_fig.h"

class KpModel;

// Palette entry of the drawing layers for a bar diameter: 6, 8, 10, 12, 16, 20, 25, 32 mm (within 0.01) take
// entries 40 to 47, any other diameter 48.
int VwapPaletNummer(double diameter);
// The label of a range: its bars (or area) with the area in mm2 and its letter.
std::string VwapBereikLabel(const VwapBereik& r);
// Colour n of the drawing layers (black outside the table).
KpgRgb BetonFiguurKleur(int n);

// A support under the band: its position (m) and number (1-based).
struct BetonFiguurSteunpunt {
    double x = 0;
    int nummer = 0;
};
// The supports of a beam along it, ascending.
std::vector<BetonFiguurSteunpunt> BetonFiguurSteunpunten(KpModel& m, int balk);

// The measures of the reinforcement picture: the band is 1/25 of the reference length high, the rows of bar
// lines 3/5 of that apart; each range has its row per side (a range takes the first row of its side that is free
// at its start, second layers never share a row with first layers).
struct BetonBand {
    struct Plaats {
        int bereik = 0, zijde = 0, rij = 0;
    };
    double L = 0, B = 0, stap = 0;
    VwapBereikTabel t;
    std::vector<Plaats> plaatsen;
    int rijen[2] = {0, 0};
    double Onder() const { return -(rijen[0] + 4.2) * stap; }
    double Boven() const { return B + (rijen[1] + 2.5) * stap; }
};
// The band of beam `balk` for a picture of `referentie` metres wide.
BetonBand MeetBetonBand(KpModel& m, int balk, double referentie);

// Click regions of the reinforcement picture (kind 72: element the range, sub-index its layer, key the grip 0
// start, 1 middle, 2 end) and of the shear figure (kind 73).
inline constexpr int kBetonRegioBereik = 72, kBetonRegioDetail = 73;

// The reinforcement picture of [x0, x1] (m); with `regios` each range becomes a click region.
void TekenBetonBand(tagTHDC* ctx, KpModel& m, int balk, const BetonBand& b, double x0, double x1,
                    const std::vector<BetonFiguurSteunpunt>& steunpunten, KpgRegioTabel* regios);
// The name of a moment type ("Sterkte", "Scheurvorming", "Geen", "Brandwerendheid", "Bijkomend (Wbij)",
// "Maximale (Wmax)").
std::string BetonMomTypeNaam(int momType);
// The moment figure of moment type `momType` with its axis at yAs, H the height of a side, L the beam length (m);
// with `gebruik` the crack-width and stiffness displays switched on in the mode are drawn over it.
void TekenBetonMomentFiguur(tagTHDC* ctx, KpModel& m, int balk, int momType, double L, double yAs, double H,
                            bool gebruik);
// The shear figure: the envelope with its axis at 0 over H, the zones' resistances, the supports and the chain
// of the zones at yKeten. False when the beam has no concrete design (a line says so).
bool TekenBetonDwarskrachtFiguur(tagTHDC* ctx, KpModel& m, int balk, double L, double H, double yKeten,
                                 const std::vector<BetonFiguurSteunpunt>& steunpunten);

// The drawings of the concrete report, `tekens` characters of the report wide and `regels` lines high: the moment
// figure of the strength type over the reinforcement picture, and the shear figure.
std::shared_ptr<KpgTekening> BetonWapeningsTekening(KpModel& m, int balk, int tekens, int regels);
std::shared_ptr<KpgTekening> BetonDwarskrachtTekening(KpModel& m, int balk, int tekens, int regels);
// The report's figures of a beam: the moment figure over the reinforcement picture (`dwarskracht` false) or the
// shear figure, under a title line, kept on one page; only on the outputs that carry figures (preview, printer
// and its PDF, RTF).
void DrukBetonFiguur(tagTHDC* ctx, KpModel& m, int balk, bool dwarskracht, const std::string& titel);
