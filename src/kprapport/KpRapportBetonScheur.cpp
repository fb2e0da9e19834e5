// KpRapportBetonScheur.cpp - crack control without direct calculation (EN 1992-1-1 7.3.3) in the concrete
// report: per design item the steel stress of the cracked section under the moment of the crack-width
// combinations, and the largest bar diameter (Table 7.2N with (7.6N)) and bar spacing (Table 7.3N) that this
// stress admits, against the bars the design provides; as the design run checked them (ruzer1_bruikbaarheid.h).
#include "KpRapportBeton.h"
#include "KpRapportBetonIntern.h"

#include "KpRapportJob.h"
#include "KpRekenen.h"
#include "dazar.h"
#include "kpbet.h"
#include "kpbet_en2_7.h"
#include "kpbet_scheur.h"
#include "ruzer1_langswap.h"
#include "ruzer1_run.h"
#include "ruzer1_staven.h"

#include <algorithm>
#include <cmath>

using namespace betonrapport;
using ruzer1::BetonBalkData;
using ruzer1::WapItem;

namespace {

constexpr const char* kScheur = "BET_SCHEUR";

}  // namespace

Scheurvorming733Uitslag Beton_VerzamelScheurvormingRijen(KpModel& m, BetonBalkData& d)
{
    Scheurvorming733Uitslag uit;
    // what the design run checked (the beam's check made now when the run kept none of it)
    const ruzer1::BetonOntwerpRun* run = ruzer1::BetonRun(m);
    const ruzer1::BruikbaarheidUitslag* b = run != nullptr ? run->Bruikbaarheid(d.balkIndex) : nullptr;
    const ruzer1::Scheur733Uitslag s =
        b != nullptr && b->scheurMethode != 2 ? b->scheur733
                                              : ruzer1::BerekenScheur733(m, kprekdrv::KpHuidigRekenModel(), d);
    uit.status = s.status;
    if (s.status < 0) {
        uit.tekst = d.resultaat[0].status.redenen.empty()
                        ? std::string()
                        : ruzer1::BetonRedenTekst(d.resultaat[0].status.redenen.front(), m.g_AlgGeg.Standard);
        return uit;
    }
    if (s.status == 0) {
        // the project has no combination of the crack-width type
        uit.tekst = Regel(m, kOpmTabel, 91);
        return uit;
    }
    for (const ruzer1::Scheur733Rij& r : s.rijen) {
        Scheurvorming733Rij rij;
        static_cast<ruzer1::Scheur733Rij&>(rij) = r;
        rij.label = Beton_PositieLabel(m, d.balkIndex, static_cast<float>(r.positie / 1000.0));
        uit.rijen.push_back(std::move(rij));
    }
    return uit;
}

namespace betonrapport {

void DrukScheurvorming733(tagTHDC* ctx, KpModel& m, BetonBalkData& d, const std::vector<BetonMelding>& meld,
                          const std::string& label, bool samenvoegenUit)
{
    (void)samenvoegenUit;  // one row per design item: there is nothing to merge
    if (UitvIsAfgebroken(ctx))
        return;
    const Scheurvorming733Uitslag u = Beton_VerzamelScheurvormingRijen(m, d);
    if (u.status < 1) {
        Melding(ctx, Regel(m, kScheur, 0), Regel(m, kScheur, 7));
        if (!u.tekst.empty()) {
            const std::string t = Fmt(Regel(m, kScheur, 8).c_str(), u.tekst.c_str());
            kpg_PrintLine(ctx, t.c_str(), -1);
        }
        return;
    }
    // the items whose bars fail are reasons of the beam's verdict: their remarks come with the beam's
    const std::vector<BetonMelding>& lijst = meld;
    Kop kop{&m, kScheur, 0, {1, 2}, label};
    bool eerste = true;
    for (int zijde : {1, 0}) {
        for (const Scheurvorming733Rij& r : u.rijen) {
            if (r.zijde != zijde)
                continue;
            Rij(ctx, kop, eerste);
            const std::string z = Regel(m, kScheur, zijde == 1 ? 5 : 6);
            const float MEd = static_cast<float>(r.MEd / 1e6);
            if (!r.berekend) {
                kpg_Printf(ctx, Regel(m, kScheur, 4).c_str(), r.nummer + 1, r.label.c_str(), MEd, z.c_str());
                continue;
            }
            const std::string opm = Beton_MeldingNummers(lijst, kMeldScheur, r.positie, r.positie, r.positie, r.zijde, 0);
            const std::string sOpt = r.hoh > 0.0 ? Fmt("%4.0f", r.hoh) : std::string();
            const std::string sMax = r.hohVlag ? Fmt("%4.0f", r.hohMax) : std::string();
            const std::string dOpt = r.diameter > 0.0 ? Fmt("%4.1f", r.diameter) : std::string();
            const std::string dMax = Fmt("%4.1f", r.diameterMax);
            kpg_Printf(ctx, Regel(m, kScheur, 3).c_str(), r.nummer + 1, r.label.c_str(), MEd, z.c_str(), r.sigmaS,
                       "7.3.3", sOpt.c_str(), sMax.c_str(), dOpt.c_str(), dMax.c_str(), opm.c_str());
        }
    }
    if (!eerste) {
        kpg_PrintUnderLine(ctx);
        for (int r : {9, 10}) {
            const std::string t = Regel(m, kScheur, r);
            kpg_PrintLine(ctx, t.c_str(), -1);
        }
        DrukMeldingen(ctx, m, lijst, kMeldScheur);
    }
    EindeTabel(ctx);
}

}  // namespace betonrapport
