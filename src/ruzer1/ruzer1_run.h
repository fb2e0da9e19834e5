// The concrete design of a model, headless: per beam with a concrete section its concrete data (stretches with
// their section objects), the design of the normal situation and the results kept in memory for the stirrup
// design, the bar layout and the report; the concrete-check lock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KpModel.h"
#include "rek_model.h"
#include "ruzer1_dwarskracht.h"
#include "ruzer1_langswap.h"

namespace ruzer1 {

inline constexpr const char* kNormLockNaam = "Local\\KpLmtNormenLockSemLmt";
inline constexpr int kNormLockWachtMs = 10000;

// The concrete-check lock: first takes and releases the calculation lock (waits for a running analysis), then
// takes the concrete lock (polled 10 s, then the question "Reken module Gelocked, Afbreken?"; Yes gives up).
// 0 when held (at once in the automatic self-test), -1 when given up.
int NormCheckSemaphore(const char* naam);
int NormReleaseSemaphore(const char* naam);
bool NormLockGehouden();

// Builds the concrete data of a beam: its stretches (one per run of one section; continuity 0 at a change of
// section kind), each concrete stretch with its record and section object. False with a message when the beam
// cannot be designed (record missing, cover of half the height or more, material or shape not designed).
// `rm` gives the beam's length from its analysis bars (the model's beam length without it).
bool BouwBetonBalkData(KpModel& m, const kprek::RekenModel* rm, int balk, BetonBalkData& d, std::string& melding);
// Whether any stretch of the beam's sections (sectors or default section) is a concrete section.
bool BalkHeeftBetonDoorsnede(KpModel& m, int balk);

// The design of the data's situation from its results: the longitudinal design of the items, their
// distribution into bars, the bar groups with their cut-off points and anchorage, and the stirrups. Returns the
// status of the longitudinal design.
int OntwerpBetonSituatie(KpModel& m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                         const WapResultaten& r, DwkRunVlaggen& vlag, const BetonOntwerpInstellingen& inst = {});

// The outcome of the run for one beam.
struct BetonBalkUitslag {
    int balk = 0;                          // 0-based
    int status = 0;                        // 1 done, -1 results missing, -4 an item failed, 0 not designed
    std::vector<std::string> meldingen;
};
struct BetonRunUitslag {
    std::vector<BetonBalkUitslag> balken;  // the beams with a concrete section, in beam order
    bool lockGeweigerd = false;
};

// Designs the normal situation of every beam with a concrete section from the analysis model `rm` (which must
// hold the envelopes of the combination types). The data of each designed beam are kept (GetBalkBetonResultaat);
// a beam that cannot be designed gets its message and no data.
BetonRunUitslag HRV_check_normen_rekenen(KpModel& m, kprek::RekenModel* rm, const BetonOntwerpInstellingen& inst = {});

// The data of a designed beam (0-based index), null when the beam has none.
BetonBalkData* GetBalkBetonResultaat(int balk);
// Forgets every beam's data.
void BetonResultaten_Wis();

}  // namespace ruzer1
