// The second analysis model of the deflection check: a copy of the grillage whose concrete beams carry the
// bending stiffness of their cracked sections with the provided bars (EN 1992-1-1 7.4.3(3), 7.18 with beta 1),
// solved again and again for every combination of the deflection type until the stiffness and the moments
// agree. A statically indeterminate beam then gets the moment line of the cracked structure: the less
// reinforced regions soften and shed moment to the stiffer ones. The long-term model does the same with the
// effective modulus of creep (7.4.3(5)) and beta 0.5: creep softens the cracked and the uncracked regions by
// different amounts, so the long-term moment line is a solution of its own.
//
// Each bar of a designed beam is cut into segments of at most 0.5 m (four at least) with a section of its own;
// a segment's stiffness is the model's own E I divided by the mean flexibility ratio kappa / kappa_I of the
// section at its ends and middle (Simpson). The first solution is the uncracked one; the iteration stops when
// the vertical displacements and rotations of the nodes change by less than the tolerance (at least three
// solutions), at the iteration limit (code 13001) or when a node moves more than 0.5 m or turns more than
// 0.5 rad (code 13002).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "KpBelComDef.h"
#include "KpModel.h"
#include "rek_model.h"
#include "rek_resultpunt.h"
#include "ruzer1_balkdata.h"
#include "ruzer1_doorbuiging.h"

namespace ruzer1 {

constexpr int kScheurIteratieGrens = 13001;  // the iteration limit was reached before the moments settled
constexpr int kScheurWaardeGrens = 13002;    // a displacement or rotation exceeded its limit

struct ScheurInstellingen {
    int iteratieGrens = 50;         // cracked-stiffness updates after the uncracked solution
    double maat = 0.1;              // convergence measure: 33.3 x the summed relative changes [%]
    double verplaatsingsGrens = 0.5;  // m
    double rotatieGrens = 0.5;      // rad
    double segmentLengte = 0.5;     // m
    // Long-term stiffness (7.4.3(5)): the creep coefficient phi(inf, t0) of a beam's section at x [mm]; the
    // segments then take E_c,eff = E_cm / (1 + phi) and beta 0.5 of (7.19). Null: short term (E_cm, beta 1).
    std::function<double(const BetonBalkData&, double)> kruip;
    // The section of a beam at x [mm] under M [Nmm] whose cracked stiffness a segment takes. Null: the provided
    // bars of the design (BetonDoorsnedeOpPositie); the prescribed-reinforcement mode gives the bars of the ranges.
    std::function<StijfheidDoorsnede(const BetonBalkData&, double, double)> doorsnede;
};

// The settings of a combination definition: its number is the iteration limit, its first and second share
// the limits of the displacements [m] and the rotations [rad] (code 13002 beyond them).
ScheurInstellingen ScheurInstellingenVan(const BelComDef& def);

// One combination of the deflection type solved with cracked stiffness.
struct ScheurCombinatie {
    int kombinatie = 0;             // 0-based row among the model's combinations
    int code = 0;                   // 0, 13001 or 13002
    int iteraties = 0;              // solutions including the uncracked one
    // per beam (index in the model) the chains of its bars (family 3), in the beam's bar order
    std::map<int, std::vector<kprek::RekLijst>> ketens;
};

class ScheurStijfheidModel {
public:
    // Builds the model from the analysis model and solves every combination of `type`. `balken` are the
    // designed beams whose bars get cracked stiffness; other beams keep theirs. False when the model cannot be
    // copied or solved (tekst says why).
    bool Bouw(const kprek::RekenModel& rm, const std::vector<const BetonBalkData*>& balken, int type,
              const ScheurInstellingen& inst = {});
    // The moment [Nmm, sagging negative as the design reads it] at x [mm] along beam `balk` in combination row
    // `c` of Combinaties(); false when the beam or position is not in the model.
    bool Moment(int balk, std::size_t c, double x, double& M) const;
    const std::vector<ScheurCombinatie>& Combinaties() const { return combinaties_; }
    bool HeeftBalk(int balk) const { return balkStaven_.count(balk) != 0; }
    // Why it could not be solved: the analysis's message (empty without one) and its failure code.
    const std::string& Tekst() const { return tekst_; }
    int Code() const { return code_; }
    const kprek::RekenModel& Model() const { return model_; }

private:
    kprek::RekenModel model_;
    std::map<int, std::vector<int>> balkStaven_;   // beam -> its bars (0-based rows)
    std::vector<ScheurCombinatie> combinaties_;
    std::string tekst_;
    int code_ = 0;
};

// Why the model could not be solved, in the words of the concrete remarks under the norm (the analysis's own
// message when it gave one).
std::string ScheurModelFoutTekst(const ScheurStijfheidModel& sm, int norm);

// A copy of the element tables, load cases and combinations of an analysis model (no results).
void KopieerRekenModelTabellen(const kprek::RekenModel& bron, kprek::RekenModel& doel);

// The cracked models a design run keeps: [0] short term, [1] long term, each with the analysis model and the
// combination type it was built for.
struct ScheurModelGeheugen {
    struct Slot {
        std::shared_ptr<const ScheurStijfheidModel> model;
        const kprek::RekenModel* bron = nullptr;
        int type = 0;
    };
    std::array<Slot, 2> modellen;
    std::mutex slot;
};

// The cracked model of the designed beams of the model's design run for the deflection type, built on first use (the designed beam `d` is taken in when the run's results do not hold its beam). Null
// when it cannot be built (`tekst` then says why).
// With `langeDuur` the model carries the long-term stiffness (creep from the project's concrete data, see
// BetonKruipCoefficient); it is kept apart from the short-term model.
std::shared_ptr<const ScheurStijfheidModel> GeefScheurModel(KpModel& m, const kprek::RekenModel* rm,
                                                            const BetonBalkData& d, int type,
                                                            std::string* tekst = nullptr, bool langeDuur = false);
// Drops the cracked models of the model's design run.
void ScheurModel_Wis(KpModel& m);

}  // namespace ruzer1
