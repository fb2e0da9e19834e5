// The concrete design of a model, headless: per beam with a concrete section its concrete data (stretches with
// their section objects), the design of the normal situation and the results kept in memory for the stirrup
// design, the bar layout and the report; the concrete-check lock.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KpModel.h"
#include "rek_model.h"
#include "ruzer1_bruikbaarheid.h"
#include "ruzer1_dwarskracht.h"
#include "ruzer1_langswap.h"
#include "ruzer1_scheurmodel.h"
#include "ruzer1_uitslag.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapgebruik.h"
#include "ruzer1_vwaplijnen.h"

namespace ruzer1 {

inline constexpr const char* kNormLockNaam = "Local\\KpLmtNormenLockSemLmt";
inline constexpr int kNormLockWachtMs = 10000;

// The concrete-check lock of the current project ("Local\KpLmtNormenLockSemLmt-<project key>", see
// kplib::WorkLockName: runs of other projects do not wait for it): first takes and releases the calculation
// lock (waits for a running analysis of the project), then takes the concrete lock (polled 10 s, then the
// question "Reken module Gelocked, Afbreken?"; Yes gives up, No waits again; without a user to ask it says once
// on standard error that it waits, and waits). 0 when held (at once in the automatic self-test), -1 when given up.
std::string NormLockNaam();
int NormCheckSemaphore(const char* naam);
int NormReleaseSemaphore(const char* naam);
bool NormLockGehouden();

// Builds the concrete data of a beam: its stretches (one per run of one section; continuity 0 at a change of
// section kind), each concrete stretch with its record and section object. False with the reason when the beam
// cannot be designed (record missing, cover of half the height or more or negative, material or shape not
// designed). `rm` gives the beam's length from its analysis bars (the model's beam length without it).
bool BouwBetonBalkData(KpModel& m, const kprek::RekenModel* rm, int balk, BetonBalkData& d, BetonReden& reden);
// Whether any stretch of the beam's sections (sectors or default section) is a concrete section.
bool BalkHeeftBetonDoorsnede(KpModel& m, int balk);
// Whether the concrete run gives beam `balk` a result: a beam with a concrete section it designs, or one of concrete
// whose outline it does not take (a result that says it is not designed, and why).
bool BalkInBetonRun(KpModel& m, int balk);

// The design of the data's situation from its results: the longitudinal design of the items, their
// distribution into bars, the bar groups with their cut-off points and anchorage, the stirrups, and the shifted
// ends of the items. Returns the status of the longitudinal design.
int OntwerpBetonSituatie(KpModel& m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                         const WapResultaten& r, DwkRunVlaggen& vlag, const BetonOntwerpInstellingen& inst = {});

// The outcome of the run for one beam: its verdict with every reason of the beam, its items, zones and bar
// groups (the one list every output renders).
struct BetonBalkUitslag {
    int balk = 0;                          // 0-based
    int status = 0;                        // longitudinal design: 1 done, -1 results missing, -4 an item failed,
                                           // 0 not designed
    BetonUitslag uitslag;
};
struct BetonRunUitslag {
    std::vector<BetonBalkUitslag> balken;  // the beams with a concrete section, in beam order
    bool lockGeweigerd = false;
    // The outcome of a beam (0-based), null when it has no concrete section.
    const BetonBalkUitslag* Balk(int balk) const;
};

// One concrete design run of a model: its settings and working context, the design data of every designed beam,
// the outcome per beam, and what the outputs derive from them (the checks of the prescribed ranges, the lines
// and serviceability of the prescribed-reinforcement view, the cracked analysis model of the deflections). The
// model keeps its last run (`KpModel::betonOntwerp`); two models have two runs that share nothing.
class BetonOntwerpRun {
public:
    explicit BetonOntwerpRun(const BetonOntwerpInstellingen& inst = {}) : instellingen(inst) {}
    BetonOntwerpRun(const BetonOntwerpRun&) = delete;
    BetonOntwerpRun& operator=(const BetonOntwerpRun&) = delete;

    BetonOntwerpInstellingen instellingen;
    kprek::RekContext ctx;
    DwkRunVlaggen dwkVlag;
    BetonRunUitslag uitslag;
    std::map<int, std::unique_ptr<BetonBalkData>> data;  // per designed beam (0-based)
    std::map<int, VwapBalkResultaat> vwap;                // the prescribed ranges checked, per beam
    std::map<int, BruikbaarheidUitslag> bruikbaarheid;    // crack control and deflection, per designed beam
    VwapLijnenGeheugen lijnen;
    VwapGebruikGeheugen gebruik;
    ScheurModelGeheugen scheur;

    BetonBalkData* Data(int balk);
    // The serviceability checks the run made of a designed beam, null when it has none.
    const BruikbaarheidUitslag* Bruikbaarheid(int balk) const;
    // Forgets what the outputs derived from the design data (the data stay).
    void VergeetAfgeleid();
};

// The last design run of the model, null when none was made (or it was dropped).
BetonOntwerpRun* BetonRun(const KpModel& m);
// The last design run of the model; an empty run when none was made.
BetonOntwerpRun& BetonRunOfLeeg(KpModel& m);

// Designs the normal situation of every beam with a concrete section from the analysis model `rm` (which must
// hold the envelopes of the combination types) in a new run that becomes the model's run. The data of each
// designed beam are kept in it (GetBalkBetonResultaat); a beam that cannot be designed gets its reasons and no
// data. Once every beam is designed, each designed beam's crack control and deflection are checked (the
// deflection with the cracked model of all designed beams) and kept in the run; a check that fails is a reason
// of the beam's verdict.
BetonRunUitslag HRV_check_normen_rekenen(KpModel& m, kprek::RekenModel* rm, const BetonOntwerpInstellingen& inst = {});

// Designs the items again whose faces' bars take two layers with the layer at their bars' centroid, and lays their
// bars again (the centroid settles in a few passes); not for floor elements.
void HerontwerpTweeLagen(BetonBalkData& d, const kprek::RekenModel* rm, const BetonOntwerpInstellingen& inst);
// Where the bars of a face lie in two layers and those laid do not carry the item's moment at their own depths,
// bars are added until they do (the normal situation).
void VersterkTweeLagen(BetonBalkData& d);
// The verdicts of the items (their bending design, the bars laid) and the stirrup zones of the data's situation.
void BeoordeelBetonSituatie(BetonBalkData& d);
// The findings of the check of the bars laid at each item (the prescribed-range check of the beam, `balk`
// 0-based) as the item's reasons: each fails the item.
void VoegControleRedenenToe(const KpModel& m, int balk, BetonBalkData& d);
// The findings of the input check of the beam's concrete sections (BetonGeg_Bevindingen) as reasons of the beam
// (the batch input check reports them into the warnings list as well). A cover or side cover below its minimum
// (4.4.1), basic bars spaced wider than the member allows, a floor notation in a beam and a lattice girder too high
// for the top cover fail the beam; a second layer that does not fit fails it where the design lays bars in that
// face's second layer. The others are remarks: the design keeps the rule (a least clear spacing or a distance
// between layers below 8.2(2)) or takes the bars' diameter for the effective depth.
void VoegInvoerRedenenToe(const KpModel& m, BetonBalkData& d);
// The verdicts of a designed beam: of each item (its bending design, the bars laid), each stirrup zone and bar
// group, and of the beam (the worst of them and of the beam's own reasons), with their reasons.
void BeoordeelBetonBalk(const BetonBalkData& d, BetonBalkUitslag& uit);

// The data of a designed beam (0-based index) of the model's run, null when the beam has none.
BetonBalkData* GetBalkBetonResultaat(const KpModel& m, int balk);
// The same for the open project (g_Model), for the windows.
BetonBalkData* GetBalkBetonResultaat(int balk);
// Drops the model's run (the open project's without a model).
void BetonResultaten_Wis(KpModel& m);
void BetonResultaten_Wis();

}  // namespace ruzer1
