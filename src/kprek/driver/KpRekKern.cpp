// The kernel entry and load-case loop.
#include "KpRekKern.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "KpRekVoortgang.h"
#include "KpRekWerkbestand.h"
#include "kpbel_en0.h"
#include "rek_gevallen.h"
#include "kpbel_norm.h"
#include "rek_koorde.h"
#include "rek_modus30.h"
#include "rek_omhullende.h"
#include "rek_toegang.h"
#include "rek_veldextremen.h"

namespace kprekdrv {

using namespace kprek;

void KpRekSituatieOmhullende::VoorSituatie(RekenModel& m, int s) {
    if (s <= 1) return;
    // The tables of the first situation are kept for the case only once a second one follows (a case of one
    // situation, the usual one, copies nothing).
    if (s == 2) {
        m_A = m.knoopResA;
        m_B = m.knoopResB;
        m_staven = m.staafRes;
    }
    m_blok = std::move(m.lijsten.blok[0]);
    m_knoop = m.lijsten.knoopOmhullende[0];
}

int KpRekSituatieOmhullende::NaSituatie(RekContext& ctx, RekenModel& m, int g, int s) {
    m_aantal = s;
    if (s <= 1) {
        m_kop = m.gevalKop;
        return 0;
    }
    // The situation's chains into the envelope of the situations so far.
    m.lijsten.blok[0] = std::move(m_blok);
    m_blok = RekResultBlok{};
    if (const int rc = RekUpdateEnvelope(ctx, m, true, g + 1, 0, false)) return rc;
    RekResultaatLijsten::KnoopOmhullende& o = m.lijsten.knoopOmhullende[0];
    for (int ab = 0; ab < 2; ++ab) {
        std::vector<RekKnoopResultaatMinMax>& nu = ab == 0 ? o.A : o.B;
        const std::vector<RekKnoopResultaatMinMax>& eerder = ab == 0 ? m_knoop.A : m_knoop.B;
        for (std::size_t i = 0; i < nu.size() && i < eerder.size(); ++i) {
            if (!eerder[i].gezet) continue;
            if (!nu[i].gezet) {
                nu[i] = eerder[i];
                continue;
            }
            for (std::size_t j = 0; j < 6; ++j) {
                nu[i].min[j] = std::min(nu[i].min[j], eerder[i].min[j]);
                nu[i].max[j] = std::max(nu[i].max[j], eerder[i].max[j]);
            }
        }
    }
    return 0;
}

void KpRekSituatieOmhullende::NaGeval(RekenModel& m, int g) {
    if (m_aantal <= 1) return;
    RekClearNewCaseMarks(m, 0);
    m.knoopResA = std::move(m_A);
    m.knoopResB = std::move(m_B);
    m.staafRes = std::move(m_staven);
    m.gevalKop = m_kop;
    if (g >= 0 && g < m.aantalGevallen() && static_cast<std::size_t>(g) < m.knoopResBPerGeval.size())
        m.knoopResBPerGeval[static_cast<std::size_t>(g)] = m.knoopResB;
}

bool RekCaseInMode(int modus, int type) {
    switch (modus) {
    case -4:
    case -5: return type == 1;
    case -12:
    case -22: return type == 2;
    case -15: return type == 5;
    case -16: return type == 6;
    case -24: return type == 4 || type == 7;
    case -3: return KPBEL_IsCombinatieMetMogelijkeOmhullende(type);
    default:
        if (modus >= -98 && modus <= -50) return type == -modus - 50;
        return true;
    }
}

int RekNaCombinatie(RekContext& ctx, RekenModel& m, int modus, int type) {
    const int norm = KPBEL_GetNormLast();
    if (norm >= 2 && KPBEL_IsCombTypeDoorbuiging(norm, type))
        if (const int r = RekFieldDeflectionEnvelope(ctx, m)) return r;
    if (type == 2 || KPBEL_IsCombTypeOnmiddellijk(norm, type))
        if (const int r = RekCombPostProcess(ctx, modus, type, m, KPBEL_GetCombTypeOnmiddelijk(norm))) return r;
    return ctx.afgebroken() ? kprek::REK_AFGEBROKEN : 0;
}

int RekReplayCase(RekenModel& m, int geval, const KpRekCallbacks& cb, KpRekWerkbestand* wrk, int& uitCode,
                  int variant) {
    uitCode = 0;
    if (!wrk) return 1;
    if (!cb.cb6 && geval < 0) {
        switch (geval) {
        // The kind-5 envelope has no record of its own: -15 is always calculated (counting it as replayed
        // would answer a fresh request with no results).
        case -12:
            RekResetModel(&m, 1);
            return wrk->Soort2Omhullende(m, KpRekWerkbestand::kLezen, variant) ? 0 : 1;
        case -3: return wrk->Enveloppen(m, KpRekWerkbestand::kLezen, variant) ? 0 : 1;
        default: return 1;
        }
    }
    if (geval < 1 || !wrk->HasCase(geval, false, variant)) return 1;
    if (!cb.cb6) {
        m.status = -1;
        if (!wrk->Case(m, geval, 0, KpRekWerkbestand::kLezen, variant)) return 1;
        m.status = geval;
        return 0;
    }
    // Step through the stored situations with the caller's callbacks. A case of one situation that was kept
    // whole (an analysis of all cases keeps no situations) is that situation.
    int n = wrk->SubCaseCount(geval, variant);
    const bool heel = n < 1 && wrk->IsEenSituatie(geval, variant);
    if (heel) n = 1;
    if (n < 1) return 1;
    if (heel) {
        m.status = -1;
        if (!wrk->Case(m, geval, 0, KpRekWerkbestand::kLezen, variant)) return 1;
    }
    const int g = geval - 1;
    auto stap = [&](int r) {
        if (r != 0 && uitCode == 0) uitCode = r;
        return r != 0;
    };
    bool klaar = (cb.cb1 && stap(cb.cb1(m))) || (cb.cb3 && stap(cb.cb3(m, g)));
    for (int s = 1; s <= n && !klaar; ++s) {
        if (!heel && !wrk->Case(m, geval, s, KpRekWerkbestand::kLezen, variant)) return 1;
        m.status = geval;
        klaar = (cb.cb5 && stap(cb.cb5(m, g, s))) || stap(cb.cb6(m, g, s)) || (cb.cb4 && stap(cb.cb4(m, g)));
    }
    if (cb.cb2) cb.cb2(m, uitCode);
    return 0;
}

void KpRekGevalSom::Vul(RekContext& ctx, RekAnalyse& an, RekenModel& m) {
    model_ = &m;
    mogelijk_ = false;
    gevallen_.clear();
    factoren_.clear();
    bruikbaar_.clear();
    const int nBG = m.aantalGevallen();
    if (nBG < 1 || !KpZelfdeSysteemMatrix(m) || !m.ketenCorrectie.empty() || an.factoren.staafLast ||
        an.factoren.knoopLast || an.factoren.temperatuur || an.factoren.termStaaf || an.factoren.termKnoop)
        return;
    for (const RekStaafDeel& d : m.staafDelen)
        if (d.gebed) return;
    gevallen_.resize(static_cast<std::size_t>(nBG));
    bruikbaar_.assign(static_cast<std::size_t>(nBG), 0);
    bool werkGoed = true;
    if (bewaardModel_ == &m && bewaard_.size() == static_cast<std::size_t>(nBG)) {
        // The run just solved every load case, the last one last: the same solutions, messages and state of the
        // analysis as solving them again here would give.
        for (int c = 0; c < nBG; ++c) {
            const std::size_t i = static_cast<std::size_t>(c);
            bruikbaar_[i] = bewaardGemeld_[i] ? 0 : 1;
            if (bruikbaar_[i]) gevallen_[i] = std::move(bewaard_[i]);
            factoren_.push_back(KpGevalLastFactoren(m, c));
            ++overgenomen_;
        }
    } else {
        LosGevallen(ctx, an, m);
    }
    VergeetBewaard();
    for (const RekStaafWerk& w : an.werk()) werkGoed = werkGoed && !w.inactief && !w.uitgeschakeld;
    // The last case's lists go (its term holds them packed).
    RekFreeBlock(m.lijsten.blok[0]);
    m.lijsten.huidigA.reset();
    m.lijsten.huidigB.reset();
    m.lijsten.ketenNietActueel.clear();
    // Every usable case's chains polynomial along one origin per bar, on the same bars: then so is any sum.
    som_.clear();
    for (int c = 0; c < nBG; ++c)
        if (bruikbaar_[static_cast<std::size_t>(c)]) som_.emplace_back(&gevallen_[static_cast<std::size_t>(c)], 1.0);
    mogelijk_ = werkGoed && !som_.empty() && RekSuperponeerbaar(m, som_);
    if (!mogelijk_) {
        gevallen_.clear();
        bruikbaar_.clear();
    }
}

void KpRekGevalSom::LosGevallen(RekContext& ctx, RekAnalyse& an, RekenModel& m) {
    const int nBG = m.aantalGevallen();
    // The run's tables, messages and flags stay those of its combinations: the cases' own are put back.
    const std::size_t meldingen = ctx.meldingen.size();
    const bool controleVlag = m.controleVlag;
    const int status = m.status;
    const uint8_t nietActueelB = m.tabellenNietActueel & kRekTabelKnoopB;
    std::vector<RekKnoopResultaat> knoopResB = m.knoopResB;
    std::vector<std::vector<RekKnoopResultaat>> perGeval = m.knoopResBPerGeval;
    for (int c = 0; c < nBG; ++c) {
        const std::size_t voor = ctx.meldingen.size();
        const int rc = an.berekenGeval(c);
        ++opgelost_;
        if (rc == REK_OK && ctx.meldingen.size() == voor) {
            gevallen_[static_cast<std::size_t>(c)] = RekBewaarGevalTerm(m);
            bruikbaar_[static_cast<std::size_t>(c)] = 1;
        }
        ctx.meldingen.resize(voor);
        factoren_.push_back(KpGevalLastFactoren(m, c));
        if (rc == REK_AFGEBROKEN) break;
    }
    ctx.meldingen.resize(meldingen);
    m.controleVlag = controleVlag;
    m.status = status;
    m.knoopResB = std::move(knoopResB);
    m.tabellenNietActueel = static_cast<uint8_t>((m.tabellenNietActueel & ~kRekTabelKnoopB) | nietActueelB);
    m.knoopResBPerGeval = std::move(perGeval);
}

void KpRekGevalSom::BewaarGeval(RekenModel& m, int g, bool gemeld) {
    if (g == 0) {
        bewaardModel_ = &m;
        bewaard_.clear();
        bewaardGemeld_.clear();
    }
    if (bewaardModel_ != &m || static_cast<std::size_t>(g) != bewaard_.size()) {
        VergeetBewaard();
        return;
    }
    bewaard_.push_back(gemeld ? RekGevalTerm{} : RekBewaarGevalTerm(m));
    bewaardGemeld_.push_back(gemeld ? 1 : 0);
}

bool KpRekGevalSom::Termen(RekContext& ctx, RekAnalyse& an, RekenModel& m, int g,
                           std::vector<std::pair<const RekGevalTerm*, double>>& uit) {
    uit.clear();
    VergeetLaatsteSom();
    const int nBG = m.aantalGevallen();
    if (g < nBG || g >= nBG + m.aantalKombinaties()) return false;
    if (model_ != &m) Vul(ctx, an, m);
    if (!mogelijk_) return false;
    const bool termen = KpSuperpositieTermen(m, g - nBG, termen_, [&](int c) -> const KpLastFactoren* {
        return c >= 0 && c < static_cast<int>(bruikbaar_.size()) && bruikbaar_[static_cast<std::size_t>(c)]
                   ? &factoren_[static_cast<std::size_t>(c)]
                   : nullptr;
    });
    if (!termen || termen_.empty()) return false;
    uit.clear();  // (Vul uses som_ for its own test)
    for (const auto& [c, f] : termen_) uit.emplace_back(&gevallen_[static_cast<std::size_t>(c)], f);
    return true;
}

bool KpRekGevalSom::Som(RekContext& ctx, RekAnalyse& an, RekenModel& m, int g, int& rc, const KpRekCallbacks* staven) {
    if (!Termen(ctx, an, m, g, som_)) return false;
    // The bars the callbacks will read, asked before anything of the case is summed.
    const bool deels = staven && staven->alleenLezen && staven->ketenStaven &&
                       staven->ketenStaven(m, g, termen_, staven_) && staven_.size() == m.staven.size();
    const unsigned tabellen =
        staven && staven->alleenLezen && staven->tabellen ? staven->tabellen(m, g) : unsigned{kRekTabelAlle};
    deels_ = -1, deelsTermen_.clear();
    rc = RekSuperponeerTabellenVan(ctx, m, g, som_, an.controles, tabellen);
    if (rc == REK_OK) {
        if (deels) {
            rc = RekSuperponeerKetensVan(ctx, m, g, som_, staven_);
        } else {
            rc = RekSuperponeerKetens(ctx, m, g, som_, 0, m.aantalStaven());
        }
    }
    if (!m.lijsten.ketenNietActueel.empty() || m.tabellenNietActueel != 0 || (m.lijsten.knoopOmhullendeNietActueel & 1u))
        deels_ = g, deelsTermen_ = som_;
    ++gesommeerd_;
    laatste_ = g;
    laatsteTermen_ = termen_;
    return true;
}

int KpRekGevalSom::VulAan(RekContext& ctx, RekenModel& m) {
    if (m.lijsten.ketenNietActueel.empty() && m.tabellenNietActueel == 0 && !(m.lijsten.knoopOmhullendeNietActueel & 1u))
        return REK_OK;
    // Only the case the last Som left unfinished, on the model it was summed for, with the load cases it was
    // summed from (a model made again forgets them).
    if (deels_ < 0 || model_ != &m || deelsTermen_.empty() || m.status != deels_ + 1) return REK_GEWEIGERD;
    int rc = RekVulTabellenAan(ctx, m, deels_, deelsTermen_);
    if (rc == REK_OK) rc = RekVulKetensAan(ctx, m, deels_, deelsTermen_);
    if (rc == REK_OK) deels_ = -1, deelsTermen_.clear();
    return rc;
}

namespace {

// Bars a pass of the envelope update takes at a time in a run by bars (KpRekInBlokken).
constexpr int kBlokStaven = 32;

// Whether what follows a combination of this type in a mode run reads its chains (RekNaCombinatie).
bool NaCombinatieLeestKetens(int type) {
    const int norm = KPBEL_GetNormLast();
    return (norm >= 2 && KPBEL_IsCombTypeDoorbuiging(norm, type)) || type == 2 ||
           KPBEL_IsCombTypeOnmiddellijk(norm, type);
}

// The combinations of a mode run -51 .. -60, all of them sums of the load cases, when nothing but the envelope of
// their type reads a combination's chains: first every combination's size checks in order (the node sums only
// where a bound cannot show them silent; the node envelope of the type left out and marked; the last combination's
// whole tables, which are what the run leaves), then the chains into the envelope a group of bars at a time, every combination in
// order for a group before the next group. A bar's envelope takes only that bar's chains, each combination's in
// order as before, so the envelopes are the same bits; the group's chains of all the load cases and its
// envelope stay in the processor's caches over the combinations instead of the whole model's passing through
// them for each one. The first combination goes over every bar at once (it starts the envelope); the last one
// of each group leaves its chains of the group in result block 0, so that block 0 holds the last combination's
// chains as after a run combination by combination. Returns the run's code.
int KpRekInBlokken(RekContext& ctx, RekenModel& m, int geval, const std::vector<int>& combinaties,
                   const std::vector<std::vector<std::pair<const RekGevalTerm*, double>>>& termen, bool controles,
                   KpRekGevalSom& som, int& uit) {
    const int type = -geval - 50;
    const int nS = m.aantalStaven();
    const int n = static_cast<int>(combinaties.size());
    som.TelPerStaafGroep();
    auto fout = [&](int rc) {
        if (uit == 0) uit = rc;
        return rc;
    };
    // The size checks of every combination but the last one: where a bound from the load cases shows them silent
    // (RekControlesStil) they need no sums; the others' maxima from their node results summed by groups of nodes
    // (the cases' rows of a group stay in the caches over the combinations); then the checks in the order of the
    // combinations. The node envelope of the type is read by nothing after such a run (the results text and the
    // designs read the chains' envelope): it is not made, and marked as missing the combinations.
    std::vector<RekControleMaxima> maxima(static_cast<std::size_t>(std::max(n - 1, 0)));
    std::vector<char> stil(maxima.size(), 1);
    {
        std::vector<const std::vector<std::pair<const RekGevalTerm*, double>>*> teSommeren;
        std::vector<std::size_t> welke;
        for (std::size_t i = 0; i < maxima.size(); ++i)
            if (!RekControlesStil(m, termen[i], controles)) stil[i] = 0, teSommeren.push_back(&termen[i]), welke.push_back(i);
        std::vector<RekControleMaxima> mx;
        if (!teSommeren.empty())
            if (const int rc = RekControleMaximaInGroepen(ctx, m, teSommeren, mx)) return fout(rc);
        for (std::size_t k = 0; k < welke.size(); ++k) maxima[welke[k]] = mx[k];
    }
    if (n > 1 && type >= 1 && type <= 10) m.lijsten.knoopOmhullendeNietActueel |= static_cast<uint16_t>(1u << type);
    for (int i = 0; i < n; ++i) {
        const int g = combinaties[static_cast<std::size_t>(i)];
        RekSetProgress(ctx, m, geval, g, 1, 4, 0);
        if (ctx.afgebroken()) return fout(kprek::REK_AFGEBROKEN);
        // A combination's bar end forces, header, own node envelope and end-force extremes are written over by
        // the next one's before anything reads them: only the last combination's tables are made whole.
        const auto& t = termen[static_cast<std::size_t>(i)];
        int rc = kprek::REK_OK;
        if (i + 1 < n) {
            if (!stil[static_cast<std::size_t>(i)])
                RekCaseChecks(ctx, m, g, controles, m.aantalKnopen(), maxima[static_cast<std::size_t>(i)]);
        } else {
            rc = RekSuperponeerTabellen(ctx, m, g, t, controles);
        }
        som.TelGesommeerd();
        if (rc != kprek::REK_OK) return fout(rc);
        m.status = g + 1;
        KpRekVoortgang().Stap(g + 1, m.aantalGevallen() + m.aantalKombinaties());
    }
    // How each bar's chains lie in all the cases the combinations are made of: a bar whose chains are one stretch
    // in every case (or none) has its sums made the short way, without each sum finding that out again.
    std::vector<const RekGevalTerm*> gevallen;
    for (const auto& t : termen)
        for (const auto& term : t) gevallen.push_back(term.first);
    std::sort(gevallen.begin(), gevallen.end());
    gevallen.erase(std::unique(gevallen.begin(), gevallen.end()), gevallen.end());
    const RekKetenVormen vormen = RekBepaalKetenVormen(gevallen, static_cast<std::size_t>(nS));
    // One combination into the envelope: its chains of the bars van .. tot - 1 (the filter of the update).
    auto voegToe = [&](int i, int van, int tot) {
        const int g = combinaties[static_cast<std::size_t>(i)];
        const auto& t = termen[static_cast<std::size_t>(i)];
        int rc = RekSuperponeerKetens(ctx, m, g, t, van, tot, &vormen);
        m.status = g + 1;
        if (rc == kprek::REK_OK) rc = RekUpdateEnvelope(ctx, m, true, g + 1, type, false);
        if (rc == 0 && ctx.afgebroken()) rc = kprek::REK_AFGEBROKEN;
        if (rc != 0) return rc;
        RekClearNewCaseMarks(m, type);
        RekNextEnvelopeId(ctx);
        return 0;
    };
    if (const int rc = voegToe(0, 0, nS)) return fout(rc);
    std::vector<int32_t>& filter = ctx.resultaat.staafFilter;
    int rc = 0;
    for (int van = 0; van < nS && rc == 0 && n > 1; van += kBlokStaven) {
        const int tot = std::min(nS, van + kBlokStaven);
        filter.assign(static_cast<std::size_t>(nS), 0);
        std::fill(filter.begin() + van, filter.begin() + tot, 1);
        ctx.resultaat.filterVan = van;
        ctx.resultaat.filterTot = tot;
        for (int i = 1; i < n && rc == 0; ++i) {
            // The next combination's term list asked for ahead (each is read once a group, out of the caches).
            if (i + 1 < n) __builtin_prefetch(termen[static_cast<std::size_t>(i + 1)].data());
            rc = voegToe(i, van, tot);
        }
    }
    filter.clear();
    ctx.resultaat.filterVan = 0;
    ctx.resultaat.filterTot = INT32_MAX;
    if (rc != 0) return fout(rc);
    m.status = combinaties.back() + 1;
    return 0;
}

}  // namespace

int RekKernelRun(RekContext& ctx, RekAnalyse& an, RekenModel& m, int geval, const KpRekCallbacks& cb,
                 const KpRekSituaties& sit, KpRekWerkbestand* wrk, int* uitCodeArg, KpRekGevalSom* som) {
    int uitCode = 0;
    int& uit = uitCodeArg ? *uitCodeArg : uitCode;
    uit = 0;
    auto zet = [&](int c) {
        if (uit == 0) uit = c;
    };
    // -99 forms only the overall envelope: the envelope blocks of the types, as the per-type runs left them.
    if (geval == -99) {
        if (wrk) wrk->Enveloppen(m, KpRekWerkbestand::kSchrijven, 0);
        return 0;
    }
    m.status = -1;
    m.controleVlag = false;
    if (som) som->VergeetLaatsteSom();
    int replay = 0;
    if (RekReplayCase(m, geval, cb, wrk, replay) == 0) {
        uit = replay;
        return replay;
    }
    const int nBG = m.aantalGevallen(), nTot = nBG + m.aantalKombinaties();
    int terug = 0;
    auto einde = [&](int r) {
        if (cb.cb2) cb.cb2(m, uit);
        m.status = -1;
        return r;
    };
    // Mode -30: the partial results of the load cases; the analysis and the model's result tables are as
    // before once the run ends.
    std::optional<kprek::RekModus30Run> deel;
    if (geval == -30) deel.emplace(an, m);
    if (cb.cb1)
        if (const int r = cb.cb1(m)) {
            zet(kprek::REK_AFGEBROKEN);
            return einde(r);
        }
    const int eerste = geval > 0 ? geval - 1 : 0;
    const int laatste = geval > 0 ? std::min(geval, nTot) : geval == -30 ? nBG : nTot;
    // A run of one combination type summed from the load cases, whose chains only its envelope reads, takes its
    // combinations by bars (KpRekInBlokken) once the load cases are done.
    bool blokken = geval <= -51 && geval >= -60 && som && !cb.cb2 && !cb.cb3 && !cb.cb4 && !cb.cb5 && !cb.cb6 &&
                   !sit.generator && !sit.volgende && !ctx.naStaafKrachten && (!wrk || !wrk->Geldig()) &&
                   ctx.resultaat.staafFilter.empty() && !NaCombinatieLeestKetens(-geval - 50);
    bool inBlokken = false;
    // Such a run's load cases are kept as they are solved, for its sums, unless an earlier run of the model already
    // made them (what an earlier run kept is not taken).
    const bool bewaren = blokken && !som->Gevuld(m);
    if (som) som->VergeetBewaard();
    std::vector<int> combinaties;
    std::vector<std::vector<std::pair<const RekGevalTerm*, double>>> termen;
    for (int g = eerste; g < laatste; ++g) {
        if (blokken && g >= nBG) {
            blokken = false;
            for (int c = g; c < laatste; ++c)
                if (RekCaseInMode(geval, m.kombinaties[static_cast<std::size_t>(c - nBG)].type))
                    combinaties.push_back(c);
            termen.resize(combinaties.size());
            bool alle = !combinaties.empty();
            for (std::size_t i = 0; alle && i < combinaties.size(); ++i)
                alle = som->Termen(ctx, an, m, combinaties[i], termen[i]);
            if (alle) {
                inBlokken = true;
                break;
            }
            combinaties.clear();
            termen.clear();
        }
        const int type = g < nBG ? 0 : m.kombinaties[static_cast<std::size_t>(g - nBG)].type;
        if (g >= nBG && geval < 0 && !RekCaseInMode(geval, type)) continue;
        if (cb.cb3) {
            const int r = cb.cb3(m, g);
            if (r == kRekOverslaan) continue;
            if (r != 0) {
                zet(kprek::REK_AFGEBROKEN);
                return einde(r);
            }
        }
        RekSetProgress(ctx, m, geval, g, 1, 4, 0);
        if (sit.generator && !deel) sit.generator(m, g, type);
        KpRekSituatieOmhullende situaties;
        int aantalSituaties = 0;
        for (int s = 1;; ++s) {
            aantalSituaties = s;
            if (cb.cb5)
                if (const int r = cb.cb5(m, g, s)) {
                    zet(kprek::REK_AFGEBROKEN);
                    return einde(r);
                }
            if (ctx.afgebroken()) {
                zet(kprek::REK_AFGEBROKEN);
                return einde(kprek::REK_AFGEBROKEN);
            }
            // The solver shows the case, the situation and its iteration.
            char formaat[96];
            if (g < nBG) std::snprintf(formaat, sizeof formaat, "Belastinggeval %d, situatie:%d iteratie:%%d", g + 1, s);
            else std::snprintf(formaat, sizeof formaat, "Combinatie %d, situatie:%d iteratie:%%d", g - nBG + 1, s);
            an.voortgangFormaat = formaat;
            if (deel) {
                // One situation per case, its loads with their own factors: the row of case g.
                std::snprintf(formaat, sizeof formaat, "Belast/onbelast init %d van %d ", g + 1, nBG);
                an.voortgangFormaat = formaat;
                if (const int rc = RekModus30Geval(ctx, an, m, g)) {
                    zet(rc);
                    return einde(rc);
                }
                if (cb.cb6)
                    if (const int r = cb.cb6(m, g, s)) {
                        zet(kprek::REK_AFGEBROKEN);
                        return einde(r);
                    }
                break;
            }
            situaties.VoorSituatie(m, s);
            int rc = kprek::REK_OK;
            const bool optellen = som && s == 1 && !sit.generator && !sit.volgende && !ctx.naStaafKrachten &&
                                  ((geval <= -51 && geval >= -60 && !cb.cb5 && !cb.cb6) ||
                                   (geval > nBG && cb.alleenLezen));
            const std::size_t meldingenVoor = ctx.meldingen.size();
            if (!optellen || !som->Som(ctx, an, m, g, rc, &cb)) rc = an.berekenGeval(g);
            if (bewaren && g < nBG && rc == kprek::REK_OK) som->BewaarGeval(m, g, ctx.meldingen.size() != meldingenVoor);
            if (rc == kprek::REK_OK) rc = situaties.NaSituatie(ctx, m, g, s);
            if (rc != kprek::REK_OK) {
                zet(rc);
                return einde(rc);
            }
            m.status = g + 1;
            // In a mode run every situation of a combination goes into the envelope of its type.
            if (geval < 0 && g >= nBG && type >= 1 && type <= 10) {
                int r = RekUpdateEnvelope(ctx, m, true, g + 1, type, false);
                if (r == 0) r = RekNaCombinatie(ctx, m, geval, type);
                if (r != 0) {
                    zet(r);
                    return einde(r);
                }
            }
            if (cb.cb6) {
                if (const int r = cb.cb6(m, g, s)) {
                    zet(kprek::REK_AFGEBROKEN);
                    return einde(r);
                }
                // A single case keeps its situations, so that a replay can step through them: whole.
                if (wrk && wrk->Geldig() && som)
                    if (const int r = som->VulAan(ctx, m)) {
                        zet(r);
                        return einde(r);
                    }
                if (geval > 0 && wrk) wrk->Case(m, g + 1, s, KpRekWerkbestand::kSchrijven, 0);
            }
            if (!sit.volgende || sit.volgende(m, type) < 0) break;
        }
        situaties.NaGeval(m, g);
        an.voortgangFormaat.clear();
        KpRekVoortgang().Stap(g - eerste + 1, laatste - eerste);
        if (geval < 0 && g >= nBG && type >= 1 && type <= 10) RekClearNewCaseMarks(m, type);
        // Mode -30 keeps no envelopes and writes no case: its solutions are not the load cases' results.
        if (!deel) RekNextEnvelopeId(ctx);
        if (geval != -4 && !deel && wrk) {
            if (wrk->Geldig() && som)
                if (const int r = som->VulAan(ctx, m)) {
                    zet(r);
                    return einde(r);
                }
            const int variant = (geval == -22 || geval == -24) ? 1 : 0;
            if (wrk->Case(m, g + 1, 0, KpRekWerkbestand::kSchrijven, variant))
                wrk->MerkEenSituatie(g + 1, variant, aantalSituaties == 1);
        }
        if (cb.cb4)
            if (const int r = cb.cb4(m, g)) {
                zet(kprek::REK_AFGEBROKEN);
                return einde(r);
            }
    }
    (void)terug;
    if (inBlokken)
        if (const int rc = KpRekInBlokken(ctx, m, geval, combinaties, termen, an.controles, *som, uit)) return einde(rc);
    // Closing pass of a mode run: a combination with a load case of kind 5 gets chords for its shear and moment
    // lines.
    if (geval < 0)
        for (int g = std::max(eerste, nBG); g < laatste; ++g) {
            const int type = m.kombinaties[static_cast<std::size_t>(g - nBG)].type;
            if (type >= 1 && type <= 10 && RekCaseInMode(geval, type)) RekKoordenKind5(ctx, m, g, type);
        }
    // The envelope updates' compact copies serve one run only (some 8 MB per block of 999 bars).
    if (geval < 0)
        for (kprek::RekResultBlok& b : m.lijsten.blok) kprek::RekDropEnvelopeCopy(b);
    if (wrk && geval == -3) wrk->Enveloppen(m, KpRekWerkbestand::kSchrijven, 0);
    if (wrk && geval == -12) wrk->Soort2Omhullende(m, KpRekWerkbestand::kSchrijven, 0);
    if (deel) deel->Geslaagd();
    return einde(0);
}

}  // namespace kprekdrv
