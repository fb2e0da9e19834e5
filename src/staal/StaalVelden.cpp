// Steel elements of the beams (see StaalVelden.h).
#include "StaalVelden.h"

#include <algorithm>
#include <cmath>

#include "KpModelGewijzigd.h"
#include "kpzeblib_nummerlijst.h"
#include "kplib_msgbox.h"
#include "rek_model.h"
#include "rek_staafresultaten.h"

namespace {

constexpr double kVeldTol = 0.05;   // m: a field covered this closely is rebuilt from the old elements
constexpr double kOudTol = 0.01;    // m: the old element that holds a position

const std::vector<kprek::RekVeld>& Velden(const StaalContext& c) {
    static const std::vector<kprek::RekVeld> leeg;
    if (!c.rek) return leeg;
    if (c.rek->lijsten.velden.empty() && !c.rek->staven.empty()) kprek::RekMaakVelden(*c.rek);
    return c.rek->lijsten.velden;
}

const std::vector<int32_t>& Volgorde(const StaalContext& c) {
    static const std::vector<int32_t> leeg;
    if (!c.rek) return leeg;
    if (c.rek->lijsten.staafVolgorde.empty() && !c.rek->staven.empty()) kprek::RekMaakVelden(*c.rek);
    return c.rek->lijsten.staafVolgorde;
}

const kprek::RekStaaf* StaafOp(const StaalContext& c, int p) {
    const int s = StaalStaafOpPositie(c, p);
    return s >= 0 ? &c.rek->staven[static_cast<std::size_t>(s)] : nullptr;
}

void MeldWijziging(const StaalContext& c, int soort) {
    if (&c.m == &g_Model) ModelGewijzigd(soort, 1);
}

// Rebuilds part of an analysis field from the old elements of its beam, from position `gedekt` on: appends
// copies of the old elements with their bars, covered grows by what they take. The field (a working copy)
// keeps what is left. True when at most 0.05 m of the field remains or the rest fits the next old element.
struct VeldRest {
    int balk = 0, nummer = 0, eerste = 0, aantal = 0, beginKnoop = 0, eindKnoop = 0;
    double lengte = 0;
};

bool PasVeldAan(const StaalContext& c, const std::vector<StaalElement>& oud, std::vector<StaalElement>& lijst,
                VeldRest& v, double& gedekt) {
    std::size_t k = 0;
    double som = 0;
    bool gevonden = false;
    for (; k < oud.size(); ++k) {
        if (oud[k].Balk != v.balk) continue;
        som += oud[k].Lengte;
        if (som > gedekt + kOudTol) {
            gevonden = true;
            break;
        }
    }
    if (!gevonden) return false;
    while (true) {
        StaalElement e = oud[k];
        e.Nummer = static_cast<int16_t>(lijst.empty() ? 1 : lijst.back().Nummer + 1);
        const int start = lijst.empty() ? 0 : lijst.back().EersteStaaf + lijst.back().AantalStaven;
        Staalveld_ZetStaven(c, e, start, std::min(v.lengte, static_cast<double>(oud[k].Lengte)));
        lijst.push_back(e);
        gedekt += e.Lengte;
        v.lengte -= e.Lengte;
        if (v.lengte > kVeldTol) {
            v.aantal -= e.AantalStaven;
            v.eerste = e.EersteStaaf + e.AantalStaven;
            v.beginKnoop = e.EindKnoop;
            v.nummer = e.Nummer + 1;
        }
        if (k + 1 >= oud.size() || oud[k + 1].Balk != v.balk) return v.lengte <= kVeldTol;
        if (v.lengte <= oud[k + 1].Lengte / 2.0) return true;
        ++k;
    }
}

}  // namespace

std::vector<StaalElement> Staalvelden_Lees(const StaalContext& c) {
    std::vector<StaalElement> uit;
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    if (!t.velden) return uit;
    uit.reserve(t.velden->size());
    for (const KpBytes& b : *t.velden) uit.push_back(StaalLees<StaalElement>(b));
    return uit;
}

void Staalvelden_Schrijf(StaalContext& c, const std::vector<StaalElement>& lijst) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    if (!t.velden) return;
    std::vector<KpBytes>& v = *t.velden;
    v.resize(lijst.size());
    for (std::size_t i = 0; i < lijst.size(); ++i) StaalSchrijf(v[i], lijst[i]);
}

std::string StaalVeld_Naam(int eersteStaaf, int laatsteStaaf) {
    char t[32];
    FormatBereik(eersteStaaf, laatsteStaaf, t, sizeof t);
    return t;
}

std::string StaalVeld_NaamVan(const StaalContext& c, const StaalElement& e) {
    const int a = StaalStaafOpPositie(c, e.EersteStaaf), b = StaalStaafOpPositie(c, e.EersteStaaf + e.AantalStaven - 1);
    if (a < 0 || b < 0) return {};
    return StaalVeld_Naam(a + 1, b + 1);
}

int StaalStaafOpPositie(const StaalContext& c, int p) {
    const std::vector<int32_t>& v = Volgorde(c);
    if (p < 0 || p >= static_cast<int>(v.size())) return -1;
    const int s = std::abs(v[static_cast<std::size_t>(p)]);
    return s < c.rek->aantalStaven() ? s : -1;
}

int StaalAantalPosities(const StaalContext& c) { return static_cast<int>(Volgorde(c).size()); }

int Toets_ZoekVeldVanStaaf(const StaalContext& c, const std::vector<StaalElement>& lijst, int staaf, int soort) {
    if (soort != kStaalSoort || c.rek == nullptr || staaf < 0) return -1;
    const std::vector<int32_t>& v = Volgorde(c);
    for (std::size_t p = 0; p < v.size(); ++p) {
        if (std::abs(v[p]) != staaf) continue;
        for (std::size_t e = 0; e < lijst.size(); ++e)
            if (static_cast<int>(p) >= lijst[e].EersteStaaf && static_cast<int>(p) < lijst[e].EersteStaaf + lijst[e].AantalStaven)
                return static_cast<int>(e);
        return -1;
    }
    return -1;
}

void Staalveld_VoegToe(const StaalContext& c, std::vector<StaalElement>& lijst, const kprek::RekVeld& v, int nummer) {
    StaalElement e;
    e.Balk = static_cast<int16_t>(v.balk);
    e.Nummer = static_cast<int16_t>(nummer);
    e.EersteStaaf = static_cast<int16_t>(v.eersteInVolgorde);
    e.AantalStaven = static_cast<int16_t>(v.aantalStaven);
    e.Lengte = static_cast<float>(v.lengte);
    e.BeginKnoop = static_cast<int16_t>(v.beginKnoop);
    e.EindKnoop = static_cast<int16_t>(v.eindKnoop);
    e.Volgorde = static_cast<int16_t>(lijst.size());
    StaalZetTekst(e.Naam, StaalVeld_NaamVan(c, e));
    lijst.push_back(e);
}

void Staalveld_ZetStaven(const StaalContext& c, StaalElement& e, int start, double lengte) {
    const int n = StaalAantalPosities(c);
    if (start < 0 || start >= n) return;
    const kprek::RekStaaf* s = StaafOp(c, start);
    if (!s) return;
    e.EersteStaaf = static_cast<int16_t>(start);
    e.AantalStaven = 1;
    e.BeginKnoop = static_cast<int16_t>(s->beginKnoop);
    double som = s->lengte;
    const kprek::RekStaaf* laatste = s;
    for (int p = start + 1; p < n; ++p) {
        const kprek::RekStaaf* volgende = StaafOp(c, p);
        if (!volgende || volgende->balk != s->balk || som + volgende->lengte / 2.0 >= lengte) break;
        som += volgende->lengte;
        ++e.AantalStaven;
        laatste = volgende;
    }
    e.Lengte = static_cast<float>(som);
    e.EindKnoop = static_cast<int16_t>(laatste->eindKnoop);
    StaalZetTekst(e.Naam, StaalVeld_NaamVan(c, e));
}

bool Staalvelden_Opbouwen(StaalContext& c, bool volledig, std::vector<StaalBalkIndex>* index) {
    if (!c.rek) return false;
    const int vlaggen = static_cast<uint16_t>(c.m.g_AlgGeg.Status[3]);
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    if (t.velden && !t.velden->empty() && !(vlaggen & (kVlagGeometrie | kVlagIndeling))) {
        if (index) *index = Staalvelden_MaakBalkIndex(c);
        return true;
    }
    return Staalvelden_Afleiden(c, volledig, index);
}

bool Staalvelden_Afleiden(StaalContext& c, bool volledig, std::vector<StaalBalkIndex>* index) {
    if (!c.rek) return false;
    const std::vector<StaalElement> oud = Staalvelden_Lees(c);
    std::vector<StaalElement> lijst;
    lijst.reserve(std::max(oud.size(), Velden(c).size()));
    int nummer = 0, balk = 0;
    double S = 0, C = 0;
    for (const kprek::RekVeld& v : Velden(c)) {
        ++nummer;
        if (volledig) {
            Staalveld_VoegToe(c, lijst, v, nummer);
            continue;
        }
        if (v.balk > balk) {
            balk = v.balk;
            S = C = 0;
        }
        S += v.lengte;
        if (S <= C + kVeldTol) continue;
        VeldRest rest{v.balk, nummer, v.eersteInVolgorde, v.aantalStaven, v.beginKnoop, v.eindKnoop, v.lengte};
        if (!PasVeldAan(c, oud, lijst, rest, C)) {
            kprek::RekVeld w = v;
            w.eersteInVolgorde = rest.eerste;
            w.aantalStaven = rest.aantal;
            w.lengte = rest.lengte;
            w.beginKnoop = rest.beginKnoop;
            Staalveld_VoegToe(c, lijst, w, lijst.empty() ? 1 : lijst.back().Nummer + 1);
            C += rest.lengte;
        }
    }
    Staalvelden_Schrijf(c, lijst);
    const std::vector<StaalBalkIndex> ix = Staalvelden_MaakBalkIndex(c);
    if (index) *index = ix;
    MeldWijziging(c, 8);
    return true;
}

int Staalvelden_Controleer(StaalContext& c) {
    std::vector<StaalElement> lijst = Staalvelden_Lees(c);
    if (lijst.empty()) return 1;
    const int n = StaalAantalPosities(c);
    if (lijst.back().EersteStaaf > n || lijst.front().EersteStaaf >= n) return 0;
    std::size_t i = 1;
    for (; i < lijst.size(); ++i)
        if (lijst[i].Balk < lijst[i - 1].Balk || lijst[i].EersteStaaf >= n) break;
    if (i < lijst.size()) {
        lijst.resize(i);
        Staalvelden_Schrijf(c, lijst);
    }
    return lijst.empty() ? 0 : 1;
}

void Staalvelden_WijsStavenToe(StaalContext& c, const std::vector<StaalBalkIndex>& index) {
    const std::vector<StaalElement> oud = Staalvelden_Lees(c);
    std::vector<StaalElement> lijst;
    lijst.reserve(oud.size());
    const int n = StaalAantalPosities(c);
    const int nBalken = GetAantalBalken(c.m);
    int p = 0, lopend = 0;
    for (int b = 1; b <= nBalken; ++b) {
        const int begin = p;
        while (p < n) {
            const kprek::RekStaaf* s = StaafOp(c, p);
            if (!s || s->balk != b) break;
            ++p;
        }
        const int eind = p;  // positions begin .. eind - 1 hold the bars of beam b
        const StaalBalkIndex ix = b - 1 < static_cast<int>(index.size()) ? index[static_cast<std::size_t>(b - 1)]
                                                                         : StaalBalkIndex{};
        if (ix.eerste <= 0 || ix.laatste < ix.eerste || ix.laatste > static_cast<int>(oud.size())) {
            int velden = 0, vorig = -1;
            for (int q = begin; q < eind; ++q)
                if (const kprek::RekStaaf* s = StaafOp(c, q); s && s->veld != vorig) ++velden, vorig = s->veld;
            lopend += velden;
            continue;
        }
        int q = begin;
        for (int k = ix.eerste; k <= ix.laatste && q < eind; ++k) {
            StaalElement e = oud[static_cast<std::size_t>(k - 1)];
            const bool laatste = k == ix.laatste;
            double som = 0;
            const int start = q;
            while (q < eind) {
                const kprek::RekStaaf* s = StaafOp(c, q);
                if (!laatste && som > 0 && (som > e.Lengte - 0.1 || som + s->lengte / 2.0 > e.Lengte)) break;
                som += s->lengte;
                ++q;
            }
            e.Nummer = static_cast<int16_t>(lopend + 1);
            e.Volgorde = static_cast<int16_t>(lopend);
            e.EersteStaaf = static_cast<int16_t>(start);
            e.AantalStaven = static_cast<int16_t>(q - start);
            e.Lengte = static_cast<float>(som);
            e.BeginKnoop = static_cast<int16_t>(StaafOp(c, start)->beginKnoop);
            e.EindKnoop = static_cast<int16_t>(StaafOp(c, q - 1)->eindKnoop);
            StaalZetTekst(e.Naam, StaalVeld_NaamVan(c, e));
            lijst.push_back(e);
            ++lopend;
        }
        // elements for which the beam's bars ran out are removed
    }
    Staalvelden_Schrijf(c, lijst);
}

int Staalveld_ZoekOud(int i, const std::vector<StaalElement>& nieuw, const std::vector<StaalElement>& oud) {
    if (i < 0 || i >= static_cast<int>(nieuw.size()) || oud.empty()) return -1;
    const int balk = nieuw[static_cast<std::size_t>(i)].Balk;
    double x = nieuw[static_cast<std::size_t>(i)].Lengte / 3.0;
    for (int j = i - 1; j >= 0 && nieuw[static_cast<std::size_t>(j)].Balk == balk; --j)
        x += nieuw[static_cast<std::size_t>(j)].Lengte;
    std::size_t k = 0;
    while (k < oud.size() && oud[k].Balk < balk) ++k;
    double som = 0;
    for (; k < oud.size(); ++k) {
        som += oud[k].Lengte;
        if (x <= som) return oud[k].Balk == balk ? oud[k].Volgorde : -1;
    }
    return -1;
}

std::vector<StaalBalkIndex> Staalvelden_MaakBalkIndex(StaalContext& c) {
    std::vector<StaalElement> lijst = Staalvelden_Lees(c);
    const int n = StaalAantalPosities(c);
    if (c.rek && !lijst.empty() && lijst.back().EersteStaaf >= n) {
        // "Een of meer staalvelden zijn corrupt geraakt."
        StaalMelding(c.venster, 1407, MB_OK | MB_ICONEXCLAMATION);
        lijst.clear();
        Staalvelden_Schrijf(c, lijst);
    }
    if (c.rek && !lijst.empty()) {
        // analysis fields that lie beyond the last element become elements
        const int voorbij = lijst.back().EersteStaaf + lijst.back().AantalStaven;
        int nummer = lijst.back().Nummer;
        bool erbij = false;
        for (const kprek::RekVeld& v : Velden(c))
            if (v.eersteInVolgorde >= voorbij) {
                Staalveld_VoegToe(c, lijst, v, ++nummer);
                erbij = true;
            }
        if (erbij) Staalvelden_Schrijf(c, lijst);
    }
    return Staalvelden_BalkIndex(lijst, GetAantalBalken(c.m));
}

std::vector<StaalBalkIndex> Staalvelden_BalkIndex(const std::vector<StaalElement>& lijst, int nBalken) {
    std::vector<StaalBalkIndex> index(static_cast<std::size_t>(std::max(nBalken, 0)));
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        const int b = lijst[i].Balk;
        if (b < 1 || b > static_cast<int>(index.size())) continue;
        StaalBalkIndex& ix = index[static_cast<std::size_t>(b - 1)];
        if (ix.eerste == 0) ix.eerste = static_cast<int>(i) + 1;
        ix.laatste = static_cast<int>(i) + 1;
    }
    return index;
}

bool Balkindex_HeeftLegeBalk(const std::vector<StaalBalkIndex>& index) {
    for (const StaalBalkIndex& ix : index)
        if (ix.eerste == 0) return true;
    return false;
}

int ResetStaalVeldVolgorde(StaalContext& c, std::vector<int16_t>& volgorde) {
    const int n = c.rek ? c.rek->aantalStaven() : 0;
    volgorde.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) volgorde[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
    return n;
}

int ZoekStaalVeldenVanBalk(const std::vector<StaalElement>& lijst, int b, int* eerste) {
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        if (lijst[i].Balk != b + 1) continue;
        std::size_t j = i;
        while (j < lijst.size() && lijst[j].Balk == b + 1) ++j;
        if (eerste) *eerste = static_cast<int>(i);
        return static_cast<int>(j - i);
    }
    return 0;
}

int ZoekStaalVeldenVanBalk(const StaalContext& c, int b, int* eerste) {
    return ZoekStaalVeldenVanBalk(Staalvelden_Lees(c), b, eerste);
}

double Staalveld_AfstandLangsBalk(const std::vector<StaalElement>& lijst, int b, int n, int eind) {
    if (n < 0) return 0.0;
    int eerste = 0;
    const int aantal = ZoekStaalVeldenVanBalk(lijst, b, &eerste);
    double x = 0;
    for (int k = 0; k < n && k < aantal; ++k) x += lijst[static_cast<std::size_t>(eerste + k)].Lengte;
    if (eind == 1 && n < aantal) x += lijst[static_cast<std::size_t>(eerste + n)].Lengte;
    return x;
}

int StaalBalk_ProfielOpPositie(KpModel& m, int balk, double x) {
    Balk* b = balk >= 0 && balk < GetAantalBalken(m) ? GetBalk(m, balk) : nullptr;
    if (!b) return 0;
    double som = 0;
    if (b->sectoren)
        for (int s = 0; s < b->sectoren->count; ++s) {
            const Sector& sec = *b->sectoren->At<Sector>(s);
            som += sec.Length;
            if (som >= x) return std::max(sec.SectionStartID - 1, 0);
        }
    return std::max(b->rec.DefaultSectionID - 1, 0);
}
