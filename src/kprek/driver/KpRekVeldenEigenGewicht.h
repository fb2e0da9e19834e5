// The fields (spans) of the analysis model from a run under self weight: along each beam a field ends at the
// beam end, at a node with a support that holds more than the rotation about Y, and at a node where the beam
// hands load to another (the shear jumps by more than 0.1 kN while the moment there is not sagging).  Field ends
// that are free, or rest on no stiff support and carry less than a tenth of the adjoining bar's weight, are
// marked (1 at a field start, 2 at a field end), which gives each field its load-shape kind: 2 without marks,
// 3 marked at the start, 4 at the end, 0 at both.
#pragma once

#include "rek_model.h"

namespace kprekdrv {

// The field limits of one beam from the bar end forces of the self-weight run (bars of the beam in order).
struct KpVeldGrens {
    int eersteStaaf = 0, aantalStaven = 0;  // 0-based first bar
    int merk = 0;                           // bit 0 marker 1 (start), bit 1 marker 2 (end)
};

// Runs the model under its self weight alone (materials lighter than 0.1 kN/m3 take 24 kN/m3 for it) and
// sets the fields: the bars' field numbers and positions in their field, the beams' field counts, the field
// records with their load-shape kinds.  The model's load cases, combinations and results are as before.
// 0, or the kernel's code when the run failed (the fields of the conversion are kept then).
int RekBepaalVeldenEigenGewicht(kprek::RekenModel& m);

// The fields of the beams from the bar end forces of a self-weight run (rows of m.staafRes).
std::vector<KpVeldGrens> RekVeldGrenzen(const kprek::RekenModel& m, const std::vector<kprek::RekStaafResultaat>& krachten);

// After a helper run on the model's own tables: its load cases and combinations back in place, the helper
// run's results and its dropped bars gone, the model ready for its own analysis (status -10).
void RekHerstelNaHulpBerekening(kprek::RekenModel& m, decltype(kprek::RekenModel::belastingGevallen)&& gevallen,
                                decltype(kprek::RekenModel::kombinaties)&& kombinaties);

}  // namespace kprekdrv
