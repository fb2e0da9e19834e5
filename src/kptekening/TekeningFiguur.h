// TekeningFiguur.h - a drawing (pile plan, beam plan, reinforcement drawing) drawn into a figure of our graphics
// library instead of a DXF file: the graphic window of the drawings (output kind 0).
//
// The figure's model units are the drawing units of the DXF file (model millimetres shifted by the block's
// position times the scale), and the scale is 20: the window shows what the file holds, texts at their drawing
// height, lines in the pen colours of their layer entries.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Tekening.h"

struct GrafVenster;

// Makes the data of drawing `soort` current before it is drawn into figures: for the reinforcement drawing the
// concrete design of every beam against the analysis of all combinations (which may run the analysis, so never
// from a paint). The refusal when the drawing cannot be made; empty when it can.
std::string TekeningFiguurVoorbereiden(KpModel& m, int soort, void* venster = nullptr);

// Draws drawing `soort` into the figure of `ctx` (set up by the caller). The piles, the beams and the dimension
// lines are always drawn, the pile legend never, and the reinforcement drawing always its reinforcement; the
// block's switches are as they were afterwards. No title block; nothing is calculated (the reinforcement
// drawing draws the concrete design there is: see TekeningFiguurVoorbereiden). code 1 drawn, 0 aborted, -1 refused (the
// reinforcement drawing without usable prescribed reinforcement: `melding` says why, nothing is drawn).
TekenUitslag MaakTekeningFiguur(tagTHDC* ctx, KpModel& m, DxfTekenInstellingen& t, int soort,
                                const std::vector<SteunpuntReactie>& reacties = {},
                                std::function<bool()> isAfgebroken = {});

// The limits (x1, y1, x2, y2, drawing units) of everything the drawing puts into a figure: lines, circles and
// texts. False when it draws nothing (the limits are then those of the model).
bool TekeningFiguurGrenzen(KpModel& m, DxfTekenInstellingen& t, int soort, const std::vector<SteunpuntReactie>& reacties,
                           double grenzen[4]);

// The first view of the reinforcement drawing in a window: beam `balk` from before its start to beyond its end
// (the block's margins and support value, at least a tenth of its length before it) and across it the bars' and
// stirrups' text bands, as the rectangle in the plan that holds that piece (drawing units). False without
// such a beam.
bool WapeningsBalkBeeld(const KpModel& m, const DxfTekenInstellingen& t, int balk, double grenzen[4]);

// What the drawing window shows and keeps between its paints.
struct TekeningVensterStaat {
    int soort = -1;  // the drawing (0 pile plan, 1 beam plan, 2 reinforcement drawing); -1 none
    int balk = -1;   // the beam the reinforcement drawing opens on
    DxfTekenInstellingen t;
    std::vector<SteunpuntReactie> reacties;
    bool beeldGezet = false;  // the limits and the first view are set (a new drawing clears it)
    std::string melding;      // why nothing can be drawn
};

// The painting routine of the drawing window: the page from the client size, on the first paint of a drawing
// its limits and its first view (the active beam for the reinforcement drawing, else everything), then the
// figure of the window's view and the drawing in it. Printing (the context's printing flag; page units of 1/96
// inch), a line below the figure states the scale the drawing is printed at. Returns the job's code.
int TekenTekeningVenster(GrafVenster& v, KpModel& m, TekeningVensterStaat& st);
// "Schaal 1:N" for a figure of `eenhedenPerMm` page units (1/96 inch) per drawing unit (a millimetre of the
// model); empty for a scale that is not positive.
std::string AfdrukSchaalTekst(double eenhedenPerMm);
