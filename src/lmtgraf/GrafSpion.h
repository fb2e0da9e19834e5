// GrafSpion.h - the output spy without a toolkit: the result sets it offers (load cases, combinations, the
// envelope of each combination type present), and the values at a point of a beam for one of them: moment,
// shear force, torque and deflection, one value per quantity for a load case or combination, the maximum and
// minimum with the governing combination for an envelope. The Qt window (ui/RekSpionDlg.h) shows these texts.
#pragma once

#include <array>
#include <string>
#include <vector>

class KpModel;
namespace kprekdrv {
struct KpAnalyse;
struct KpResultaatSet;
}

// A result set of the spy: kind 0 load case, 1 combination (index from 0), 2 envelope of combination type
// `waarde`.
struct SpionSet {
    int soort = 0;
    int waarde = 0;
    std::string tekst;  // "BG 1: eigen gewicht", "BC 3: ...", "Omhullende <type>"
};
// The sets of the model: every load case, every combination, then the envelope of every type present.
std::vector<SpionSet> SpionSets(const KpModel& m);

// One row of the spy: its quantity, unit and two value fields with the governing combinations ("" when blank).
struct SpionRij {
    std::string naam;
    std::array<std::string, 2> waarde;
    std::array<std::string, 2> geval;
};
struct SpionUitslag {
    bool geldig = false;       // values shown
    std::string melding;       // why not (no results, no such beam)
    int balk = 0;              // 0-based, as asked
    double positie = 0;        // clamped to the beam, as written back into the position field
    double balkLengte = 0;
    bool tweeWaarden = false;  // an envelope: maximum and minimum
    // A load case analysed in situations (a checkerboard case): their number (0: none), and the one shown (0: the
    // envelope over them, the governing situation beside each value).
    int situaties = 0;
    int situatie = 0;
    std::array<SpionRij, 4> rijen;  // moment [kNm], shear force [kN], torque [kNm], deflection [mm]
    // At a support of the beam (the position on its node): the support's vertical reaction [kN, upward positive],
    // as the rows (one value, or the largest and least with what governs each).
    bool steunpunt = false;
    SpionRij reactie;
};

// The values of set `s` at `positie` along beam `balk` (0-based) of analysis `a` (null: no results). A position
// outside the beam is taken at its nearer end; at a jump (a support, a point load) the value just after the point
// is shown, at the beam's end the one just before it.
// For a load case analysed in situations, `situatie` 1..n shows that situation alone and 0 (or a number beyond
// them) the largest and least over them with the situation that governs each.
SpionUitslag SpionWaarden(const KpModel& m, const kprekdrv::KpAnalyse* a, const SpionSet& s, int balk, double positie,
                          int situatie = 0);

// What the graphic windows draw of result set `set` (index into the analysis's sets: load cases, then
// combinations): the set itself; for a load case analysed in situations the envelope over them (`omhullende`);
// while the spy steps through them, situation `situatie` (1..n) alone with result type 28. Nothing (no set, no
// envelope) for an index outside the sets.
struct SpionGrafSets {
    const kprekdrv::KpResultaatSet* set = nullptr;
    std::vector<const kprekdrv::KpResultaatSet*> omhullende;
    int resultaatType = 0;
};
SpionGrafSets SpionGrafResultaat(const kprekdrv::KpAnalyse& a, int set, int situatie);

// A value as the spy shows it: right-aligned in 10 characters with `decimalen` decimals, none above 9999 in
// magnitude; with the star a "*" follows.
std::string SpionGetal(double waarde, int decimalen, bool ster = false);
