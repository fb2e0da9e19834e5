// KpRapportBetonTussen.cpp - the intermediate results of the main reinforcement in the concrete report: at the
// check points of each side (the ends and the governing point of every design item) the design moment, the
// resisting moment of the bars the reinforcement ranges provide there, and the moment of the crack-width
// combinations against the moment at which the crack control reaches its limit with those bars.
#include "KpRapportBeton.h"
#include "KpRapportBetonIntern.h"

#include "KpBetonAlgGeg.h"
#include "KpModel.h"
#include "KpRapportJob.h"
#include "KpRekenen.h"
#include "dazar.h"
#include "kplib_texts.h"
#include "ruzer1_langswap.h"
#include "ruzer1_staven.h"
#include "ruzer1_vwap.h"

#include <algorithm>
#include <cmath>

using namespace betonrapport;
using ruzer1::BetonBalkData;
using ruzer1::WapItem;

namespace {

constexpr const char* kTussen = "BET_TUSSENHOOFDWAP";

// The design item of the side at x, else that of the other side.
const WapItem* ZoekWapItemOpZijdeOfAndere(const BetonBalkData& d, double x, int zijde)
{
    for (int z : {zijde, 1 - zijde})
        for (const WapItem& it : d.resultaat[0].items)
            if (it.Zijde() == z && x >= it.xBegin - 1e-6 && x <= it.xEind + 1e-6)
                return &it;
    return nullptr;
}

// The value of the side at x from both sets of an envelope: the bottom takes the smaller, the top the larger.
bool ZijdeWaarde(kprek::RekContext& ctx, const ruzer1::WapResultaatSet& r, double x, int zijde, double& uit)
{
    bool gevonden = false;
    for (int s = 0; s < r.Sets(); ++s) {
        double xx = x, v = 0.0;
        if (ruzer1::WaardeOpPositie(0, ctx, r, s, 1, xx, v) != 0)
            continue;
        uit = !gevonden ? v : zijde == 0 ? std::min(uit, v) : std::max(uit, v);
        gevonden = true;
    }
    return gevonden;
}

std::string SlotTekst(const std::array<ruzer1::VwapSlot, 2>& a, const std::array<ruzer1::VwapSlot, 3>& b, bool basis)
{
    std::string t;
    auto voeg = [&t](const ruzer1::VwapSlot& s) {
        if (s.aantal <= 1e-9 || s.diameter <= 0.0)
            return;
        const std::string w = ruzer1::MaakWapString(static_cast<int>(s.aantal + 0.0001), s.diameter);
        t += t.empty() ? w : "+" + w;
    };
    if (basis)
        for (const ruzer1::VwapSlot& s : a)
            voeg(s);
    else
        for (const ruzer1::VwapSlot& s : b)
            voeg(s);
    return t;
}

}  // namespace

std::vector<TussenHoofdwapeningPunt> Beton_TussenHoofdwapeningPunten(KpModel& m, BetonBalkData& d)
{
    std::vector<TussenHoofdwapeningPunt> uit;
    const ruzer1::VwapBalkResultaat* v = ruzer1::VwapResultaat(m, d.balkIndex);
    kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
    ruzer1::WapResultaten r;
    if (v == nullptr || rm == nullptr || d.resultaat[0].status.status < 0 ||
        ruzer1::LeesWapResultaten(*rm, d.balkIndex, ruzer1::SITUATIE_NORMAAL, r) != 0)
        return uit;
    const bool methode734 = KpImgI32(m.proj.betonAlgGeg.data(), kBetCrackControl) == 2;
    const float L = static_cast<float>(d.lengte);
    kprek::RekContext ctx;
    for (int zijde : {1, 0}) {
        std::vector<double> punten;
        for (const WapItem& it : d.resultaat[0].items)
            if (it.Zijde() == zijde && it.status != ruzer1::WAPSTATUS_ITEM_MISLUKT)
                for (double x : {it.xBegin, ruzer1::WapItemDoorsnedePositie(it), it.xEind})
                    punten.push_back(x);
        std::sort(punten.begin(), punten.end());
        punten.erase(std::unique(punten.begin(), punten.end(), [](double a, double b) { return b - a < 0.01; }),
                     punten.end());
        for (double x : punten) {
            if (x < 0.0 || static_cast<float>(x) > L)
                continue;
            const ruzer1::WalgStrook* st = ruzer1::ZoekWapBereikNode(d, x);
            if (st == nullptr || !st->isBeton)
                continue;
            // at a bar end the bars on either side differ: no single answer there
            const bool staafEinde = std::any_of(d.resultaat[0].staven.begin(), d.resultaat[0].staven.end(), [&](const ruzer1::LangsWapItem& b) {
                                                    return b.zijde == zijde && (std::fabs(x - b.start) < 0.5 ||
                                                                                std::fabs(x - b.eind) < 0.5);
                                                });
            if (staafEinde)
                continue;
            const double xc = std::clamp(x, 1.0, std::max(1.0, d.lengte - 1.0));
            const WapItem* it = ZoekWapItemOpZijdeOfAndere(d, xc, zijde);
            if (it == nullptr)
                continue;
            ruzer1::VwapPuntWeerstand w;
            if (!ruzer1::VwapWeerstandOpPositie(d, v->bereiken, *it, xc, zijde, methode734, w))
                continue;
            TussenHoofdwapeningPunt p;
            p.x = x;
            p.zijde = zijde;
            p.label = Beton_PositieLabel(m, d.balkIndex, static_cast<float>(x / 1000.0));
            p.item = it->index;
            const double teken = zijde == 1 ? 1.0 : -1.0;
            p.MRd = teken * w.MRd;
            ZijdeWaarde(ctx, r.momenten, xc, zijde, p.MEd);
            if (r.scheur && ZijdeWaarde(ctx, r.scheur->momenten, xc, zijde, p.MEfreq)) {
                p.heeftFreq = true;
                p.MRfreq = w.heeftMfreq ? teken * w.Mfreq : 0.0;
            }
            for (int l : {zijde, zijde + 2}) {
                const auto& b = w.staven.basis[static_cast<size_t>(l)];
                const auto& e = w.staven.bijleg[static_cast<size_t>(l)];
                for (const bool basis : {true, false}) {
                    const std::string t = SlotTekst(b, e, basis);
                    std::string& doel = basis ? p.basis : p.bijleg;
                    if (!t.empty())
                        doel += doel.empty() ? t : "+" + t;
                }
            }
            // the side's demand beyond what the bars carry
            p.voldoetNiet = ruzer1::VwapMomentOverschreden(std::max(0.0, teken * p.MEd), w.MRd);
            uit.push_back(std::move(p));
        }
    }
    return uit;
}

namespace betonrapport {

void DrukTussenHoofdwapening(tagTHDC* ctx, KpModel& m, BetonBalkData& d, const std::vector<BetonMelding>& meld,
                             const std::string& label)
{
    if (UitvIsAfgebroken(ctx))
        return;
    const std::vector<TussenHoofdwapeningPunt> punten = Beton_TussenHoofdwapeningPunten(m, d);
    if (punten.empty())
        return;
    kpg_SetTabelGeg1(ctx, ".", 330);
    Kop kop{&m, kTussen, 0, {1, 2}, label};
    bool eerste = true;
    const std::string rij = Regel(m, kTussen, 3), vervolg = Regel(m, kTussen, 4);
    const std::string voldoetNiet = GetResTekst(nullptr, "BET_DWARS_EUROCODE", 9);
    for (int zijde : {1, 0}) {
        bool iets = false;
        for (const TussenHoofdwapeningPunt& p : punten) {
            if (p.zijde != zijde)
                continue;
            // without basic bars the additional ones take the first line
            const std::string eersteTekst = p.basis.empty() && !p.bijleg.empty() ? "+" + p.bijleg : p.basis;
            const bool vervolgRegel = !p.basis.empty() && !p.bijleg.empty();
            Rij(ctx, kop, eerste, vervolgRegel ? 2 : 1);
            iets = true;
            const std::string letter = Regel(m, kTussen, zijde == 1 ? 6 : 5);
            std::string opm = Beton_MeldingNummers(meld, kMeldTussen, p.x, p.x, p.x, zijde, 0);
            if (p.voldoetNiet)
                opm += voldoetNiet;
            const std::string ef = p.heeftFreq ? Fmt("%8.2f", static_cast<float>(p.MEfreq / 1e6)) : std::string();
            const std::string rf = p.heeftFreq ? Fmt("%8.2f", static_cast<float>(p.MRfreq / 1e6)) : std::string();
            kpg_Printf(ctx, rij.c_str(), p.label.c_str(), letter.c_str(), eersteTekst.substr(0, 35).c_str(),
                       static_cast<float>(p.MEd / 1e6), static_cast<float>(p.MRd / 1e6), ef.c_str(), rf.c_str(),
                       opm.c_str());
            if (vervolgRegel) {
                const std::string t = "+" + p.bijleg;
                kpg_Printf(ctx, vervolg.c_str(), "", "", t.substr(0, 35).c_str());
            }
        }
        if (iets)
            kpg_PrintUnderLine(ctx);
    }
    if (!eerste) {
        for (int r : {7, 8, 9}) {
            const std::string t = Regel(m, kTussen, r);
            kpg_PrintLine(ctx, t.c_str(), -1);
        }
        DrukMeldingen(ctx, m, meld, kMeldTussen);
    }
    EindeTabel(ctx);
}

}  // namespace betonrapport
