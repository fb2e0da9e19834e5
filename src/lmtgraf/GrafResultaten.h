// GrafResultaten.h - the results the graphic windows show: an analysis of a copy of the model (painting
// never changes the model), kept until the model's saved form changes; the result tabs and the items of
// the result selector; support reactions of a result set.
#pragma once

#include <string>
#include <vector>

#include "GrafOverzicht.h"

class KpModel;
namespace kprekdrv {
class KpRekVoortgangUi;
struct KpAnalyse;
struct KpResultaatSet;
}  // namespace kprekdrv

// The analysis of the model's current state (with sampled diagrams); null when the analysis refused the
// model (the messages are in GrafLaatsteMeldingen). With a window the run shows its progress there and can be
// aborted; an aborted run is kept (painting does not start it again) until a request with a window.
const kprekdrv::KpAnalyse* GrafZorgVoorResultaten(KpModel& m, kprekdrv::KpRekVoortgangUi* voortgang = nullptr);
const std::vector<std::string>& GrafLaatsteMeldingen();
void GrafResultatenVergeten();

// Reactions per support (maximum and minimum of the set; kN, upward positive) from the analysis nodes of
// the supports (1-based, 0 none).
std::vector<SteunpuntReactie> SteunpuntReactiesUitSet(const std::vector<int>& steunpuntKnopen,
                                                      const kprekdrv::KpResultaatSet& set);
// The analysis nodes of the supports of the last analysis.
const std::vector<int>& GrafSteunpuntKnopen();

// The sets of the combinations of one type (the envelope of that type), in combination order.
std::vector<const kprekdrv::KpResultaatSet*> OmhullendeSets(const KpModel& m, const kprekdrv::KpAnalyse& a, int type);
// Reactions per support over the sets of an envelope: the largest maximum and the least minimum.
std::vector<SteunpuntReactie> OmhullendeReacties(const std::vector<int>& steunpuntKnopen,
                                                 const std::vector<const kprekdrv::KpResultaatSet*>& sets);

// The outer result tabs: "Belastinggevallen", then "Combinaties" and "Omhullende" when the project has
// combinations, and "Vervormingen" under a Eurocode.
std::vector<std::string> ResultaatTabTeksten(const KpModel& m, bool eurocode);

// An item of the result selector: kind 0 geometry, 3 load case, 6 combination; value the index.
struct ResultaatItem {
    int soort = 0;
    int waarde = 0;
    std::string tekst;
};
// Kind 4: "Geometrie" and the load cases; kind 6: the combinations; kind 7: the envelope of each combination
// type present (value the type, in the order 1, 2, 8, 3, 6, 7, 9, 10).
std::vector<ResultaatItem> VulResultaatKeuzelijst(const KpModel& m, int soort);
