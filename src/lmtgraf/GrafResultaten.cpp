// GrafResultaten.cpp - results of the graphic windows, result tabs and the result selector.
#include "GrafResultaten.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "KpModel.h"
#include "KpProjectBestand.h"
#include "KpRekDriver.h"
#include "kpzeblib_combtypes.h"

namespace {

struct Cache {
    std::vector<uint8_t> vingerafdruk;
    std::unique_ptr<kprekdrv::KpAnalyse> analyse;
    std::vector<std::string> meldingen;
    std::vector<int> steunKnopen;
    bool geldig = false;
};
Cache gCache;

std::string Naam(const char* veld, size_t n) { return std::string(veld, strnlen(veld, n)); }

}  // namespace

const kprekdrv::KpAnalyse* GrafZorgVoorResultaten(KpModel& m, kprekdrv::KpRekVoortgangUi* voortgang)
{
    std::vector<uint8_t> nu = SchrijfProjectBytes(m);
    const bool afgebroken = gCache.analyse && gCache.analyse->code == kprek::REK_AFGEBROKEN;
    if (gCache.geldig && nu == gCache.vingerafdruk && !(afgebroken && voortgang))
        return gCache.analyse && gCache.analyse->code == 0 ? gCache.analyse.get() : nullptr;
    // The analysis numbers nodes into the model it converts: it runs on a copy.
    KpModel kopie;
    gCache.geldig = true;
    gCache.vingerafdruk = std::move(nu);
    gCache.analyse.reset();
    gCache.meldingen.clear();
    gCache.steunKnopen.clear();
    if (!KpModel_Kopieer(kopie, m)) {
        gCache.meldingen.push_back("Te weinig geheugen voor de berekening.");
        return nullptr;
    }
    kprekdrv::KpAnalyseOpties opties;
    opties.diagrammen = true;
    opties.extremen = false;
    opties.voortgang = voortgang;
    gCache.analyse = std::make_unique<kprekdrv::KpAnalyse>(kprekdrv::KpAnaliseerProject(kopie, opties));
    gCache.meldingen = gCache.analyse->meldingen;
    // The copy carries the analysis' support nodes.
    if (const VrDynArray* sp = kopie.g_pSteunpunten)
        for (int k = 0; k < sp->count; ++k)
            gCache.steunKnopen.push_back(sp->At<Steunpunt>(k)->NodeID);
    return gCache.analyse->code == 0 ? gCache.analyse.get() : nullptr;
}

const std::vector<std::string>& GrafLaatsteMeldingen() { return gCache.meldingen; }

void GrafResultatenVergeten() { gCache = Cache{}; }

const std::vector<int>& GrafSteunpuntKnopen() { return gCache.steunKnopen; }

std::vector<SteunpuntReactie> SteunpuntReactiesUitSet(const std::vector<int>& knopen,
                                                      const kprekdrv::KpResultaatSet& set)
{
    std::vector<SteunpuntReactie> uit(knopen.size());
    const std::vector<kprek::RekKnoopResultaat> reacties = set.reacties();
    for (size_t k = 0; k < knopen.size(); ++k) {
        if (knopen[k] <= 0)
            continue;
        for (const auto& r : reacties)
            if (r.knoop == knopen[k]) {
                const double R = r.v[2];
                uit[k] = {R, std::min(R, 0.0), true};
                break;
            }
    }
    return uit;
}

std::vector<std::string> ResultaatTabTeksten(const KpModel& m, bool eurocode)
{
    std::vector<std::string> t = {"Belastinggevallen"};
    const int nComb = m.g_pCombinaties ? m.g_pCombinaties->count : 0;
    if (nComb > 0) {
        t.push_back("Combinaties");
        t.push_back("Omhullende");
        if (eurocode)
            t.push_back("Vervormingen");
    }
    return t;
}

std::vector<ResultaatItem> VulResultaatKeuzelijst(const KpModel& m, int soort)
{
    std::vector<ResultaatItem> items;
    if (soort == 4) {
        items.push_back({0, 0, "Geometrie"});
        const int n = m.g_pBelGevallen ? m.g_pBelGevallen->count : 0;
        for (int i = 0; i < n; ++i)
            items.push_back({3, i, std::to_string(i + 1) + ":" + Naam(m.g_pBelGevallen->At<LoadCase>(i)->Description, 36)});
    } else if (soort == 6) {
        const int n = m.g_pCombinaties ? m.g_pCombinaties->count : 0;
        for (int i = 0; i < n; ++i)
            items.push_back(
                {6, i, std::to_string(i + 1) + ":" + Naam(m.g_pCombinaties->At<LoadCombination>(i)->Description, 36)});
    } else if (soort == 7) {
        // the envelope types in the order the program offers them, each only with combinations of its type
        const int n = m.g_pCombinaties ? m.g_pCombinaties->count : 0;
        for (int type : {1, 2, 8, 3, 6, 7, 9, 10}) {
            bool aanwezig = false;
            for (int i = 0; i < n && !aanwezig; ++i) aanwezig = m.g_pCombinaties->At<LoadCombination>(i)->Type == type;
            if (aanwezig) items.push_back({7, type, kpdgr::OmhTypeTekst(type)});
        }
    }
    return items;
}

std::vector<const kprekdrv::KpResultaatSet*> OmhullendeSets(const KpModel& m, const kprekdrv::KpAnalyse& a, int type)
{
    std::vector<const kprekdrv::KpResultaatSet*> uit;
    const int nGevallen = m.g_pBelGevallen ? m.g_pBelGevallen->count : 0;
    const int nComb = m.g_pCombinaties ? m.g_pCombinaties->count : 0;
    for (int i = 0; i < nComb; ++i) {
        const size_t set = static_cast<size_t>(nGevallen + i);
        if (m.g_pCombinaties->At<LoadCombination>(i)->Type == type && set < a.sets.size())
            uit.push_back(&a.sets[set]);
    }
    return uit;
}

std::vector<SteunpuntReactie> OmhullendeReacties(const std::vector<int>& steunpuntKnopen,
                                                 const std::vector<const kprekdrv::KpResultaatSet*>& sets)
{
    std::vector<SteunpuntReactie> uit;
    for (const kprekdrv::KpResultaatSet* set : sets) {
        // A set's maximum is its reaction; the envelope keeps the largest and the least reaction.
        const std::vector<SteunpuntReactie> r = SteunpuntReactiesUitSet(steunpuntKnopen, *set);
        uit.resize(std::max(uit.size(), r.size()));
        for (size_t i = 0; i < r.size(); ++i) {
            if (!r[i].geldig)
                continue;
            if (!uit[i].geldig)
                uit[i] = {r[i].max, r[i].max, true};
            uit[i].max = std::max(uit[i].max, r[i].max);
            uit[i].min = std::min(uit[i].min, r[i].max);
        }
    }
    return uit;
}
