// The element layout of the steel and timber check (see StaalVeldIndeling.h).
#include "StaalVeldIndeling.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "KpBelastingRecords.h"
#include "KpModelGewijzigd.h"
#include "KpUndo.h"
#include "StaalVragen.h"
#include "kplib_msgbox.h"
#include "rek_model.h"

namespace {

const kprek::RekStaaf* StaafOp(const StaalContext& c, int p) {
    const int s = StaalStaafOpPositie(c, p);
    return s >= 0 ? &c.rek->staven[static_cast<std::size_t>(s)] : nullptr;
}

// The order position of every analysis bar (-1 for a bar the order does not hold).
std::vector<int> PositieVanStaaf(const StaalContext& c) {
    const int nS = c.rek ? c.rek->aantalStaven() : 0;
    std::vector<int> pos(static_cast<std::size_t>(nS), -1);
    const int n = StaalAantalPosities(c);
    for (int p = 0; p < n; ++p)
        if (const int s = StaalStaafOpPositie(c, p); s >= 0 && pos[static_cast<std::size_t>(s)] < 0)
            pos[static_cast<std::size_t>(s)] = p;
    return pos;
}

int Laatste(const StaalElement& e) { return e.EersteStaaf + e.AantalStaven - 1; }

// "aantal<=0": a border move that would leave a field without bars.
void MeldAantal(const StaalContext& c) { StaalMelding(c.venster, 20758, MB_OK | MB_ICONEXCLAMATION); }

void Verwijder(std::vector<StaalElement>& lijst, int i) { lijst.erase(lijst.begin() + i); }

}  // namespace

void Toets_NummerVelden(std::vector<StaalElement>& lijst) {
    for (std::size_t i = 0; i < lijst.size(); ++i) lijst[i].Nummer = static_cast<int16_t>(i + 1);
}

void Toets_VeldTotalen(const StaalContext& c, std::vector<StaalElement>& lijst, int veld) {
    if (veld >= 0 && veld < static_cast<int>(lijst.size())) {
        StaalElement& e = lijst[static_cast<std::size_t>(veld)];
        const kprek::RekStaaf* a = StaafOp(c, e.EersteStaaf);
        const kprek::RekStaaf* b = StaafOp(c, Laatste(e));
        if (a && b) {
            e.BeginKnoop = static_cast<int16_t>(a->beginKnoop);
            e.EindKnoop = static_cast<int16_t>(b->eindKnoop);
            // L = sum of the lengths of the field's bars [m]
            double L = 0;
            for (int p = e.EersteStaaf; p <= Laatste(e); ++p)
                if (const kprek::RekStaaf* s = StaafOp(c, p)) L += s->lengte;
            e.Lengte = static_cast<float>(L);
            StaalZetTekst(e.Naam, StaalVeld_NaamVan(c, e));
        }
    }
    Toets_NummerVelden(lijst);
}

void Toets_AlleVeldTotalen(const StaalContext& c, std::vector<StaalElement>& lijst) {
    for (std::size_t i = 0; i < lijst.size(); ++i) Toets_VeldTotalen(c, lijst, static_cast<int>(i));
}

void Toets_SplitsVeld(const StaalContext& c, std::vector<StaalElement>& lijst, int veld, int n) {
    if (veld < 0 || veld >= static_cast<int>(lijst.size())) return;
    const StaalElement e = lijst[static_cast<std::size_t>(veld)];
    if (n <= 0 || n >= e.AantalStaven) return;
    StaalElement rest = e;
    rest.EersteStaaf = static_cast<int16_t>(e.EersteStaaf + n);
    rest.AantalStaven = static_cast<int16_t>(e.AantalStaven - n);
    lijst[static_cast<std::size_t>(veld)].AantalStaven = static_cast<int16_t>(n);
    lijst.insert(lijst.begin() + veld + 1, rest);
    Toets_VeldTotalen(c, lijst, veld);
    Toets_VeldTotalen(c, lijst, veld + 1);
}

bool Toets_VerschuifVeldGrens(const StaalContext& c, std::vector<StaalElement>& lijst, int a, int n, int b) {
    const int nv = static_cast<int>(lijst.size());
    if (a < 0 || a >= nv || b < 0 || b >= nv || std::abs(a - b) != 1 || n < 0) return false;
    StaalElement& A = lijst[static_cast<std::size_t>(a)];
    StaalElement& B = lijst[static_cast<std::size_t>(b)];
    if (a < b) {
        // a keeps n bars, b begins behind them and takes the rest of a's
        const int bAantal = A.AantalStaven + B.AantalStaven - n;
        if (bAantal < 1) {
            MeldAantal(c);
            return false;
        }
        B.EersteStaaf = static_cast<int16_t>(A.EersteStaaf + n);
        B.AantalStaven = static_cast<int16_t>(bAantal);
        A.AantalStaven = static_cast<int16_t>(n);
        Toets_VeldTotalen(c, lijst, b);
        if (n == 0)
            Verwijder(lijst, a);
        else
            Toets_VeldTotalen(c, lijst, a);
    } else {
        // n bars of a's start go to b's end
        if (n > A.AantalStaven || B.AantalStaven + n < 1) {
            MeldAantal(c);
            return false;
        }
        B.AantalStaven = static_cast<int16_t>(B.AantalStaven + n);
        A.EersteStaaf = static_cast<int16_t>(A.EersteStaaf + n);
        A.AantalStaven = static_cast<int16_t>(A.AantalStaven - n);
        Toets_VeldTotalen(c, lijst, b);
        if (A.AantalStaven == 0)
            Verwijder(lijst, a);
        else
            Toets_VeldTotalen(c, lijst, a);
    }
    Toets_NummerVelden(lijst);
    return true;
}

int Toets_AantalVelden(const std::vector<StaalElement>& lijst, int balk, int* eerste) {
    int e = 0;
    const int n = ZoekStaalVeldenVanBalk(lijst, balk, &e);
    if (eerste) *eerste = n > 0 ? e : -1;
    return n;
}

int Toets_MaxAantalVelden(const std::vector<StaalElement>& lijst) {
    int grootste = 0;
    for (std::size_t i = 0; i < lijst.size();) {
        std::size_t j = i;
        while (j < lijst.size() && lijst[j].Balk == lijst[i].Balk) ++j;
        grootste = std::max(grootste, static_cast<int>(j - i));
        i = j;
    }
    return grootste;
}

int Toets_AantalRijen(const KpModel& m) { return m.g_pBalken ? m.g_pBalken->count : 0; }

int Toets_ZichtbareVeldKolommen(const std::vector<StaalElement>& lijst) {
    return std::min(kMaxVeldKolommen, std::max(kMinVeldKolommen, Toets_MaxAantalVelden(lijst)));
}

int Toets_VeldVanCel(const std::vector<StaalElement>& lijst, int balk, int kolom) {
    int eerste = 0;
    const int n = Toets_AantalVelden(lijst, balk, &eerste);
    return kolom >= 1 && kolom <= std::min(n, kMaxVeldKolommen) ? eerste + kolom - 1 : -1;
}

bool Toets_CelVanVeld(const std::vector<StaalElement>& lijst, int e, int* balk, int* kolom) {
    if (e < 0 || e >= static_cast<int>(lijst.size())) return false;
    const int b = lijst[static_cast<std::size_t>(e)].Balk - 1;
    int eerste = 0;
    Toets_AantalVelden(lijst, b, &eerste);
    if (e - eerste + 1 > kMaxVeldKolommen) return false;
    if (balk) *balk = b;
    if (kolom) *kolom = e - eerste + 1;
    return true;
}

ToetsVeldKaart Toets_BouwVeldKaart(const StaalContext& c, const std::vector<StaalElement>& lijst) {
    ToetsVeldKaart k;
    k.balk = Staalvelden_BalkIndex(lijst, Toets_AantalRijen(c.m));
    if (!c.rek) return k;
    k.staaf.assign(static_cast<std::size_t>(c.rek->aantalStaven()), {0, 0});
    const int n = StaalAantalPosities(c);
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        const StaalElement& e = lijst[i];
        if (e.EersteStaaf < 0 || Laatste(e) >= n) continue;
        for (int p = e.EersteStaaf; p <= Laatste(e); ++p)
            if (const int s = StaalStaafOpPositie(c, p); s >= 0)
                k.staaf[static_cast<std::size_t>(s)] = {static_cast<int>(i) + 1, e.Balk};
    }
    return k;
}

std::vector<std::string> Toets_VeldTabelRij(const StaalContext& c, const std::vector<StaalElement>& lijst, int balk) {
    std::vector<std::string> rij(static_cast<std::size_t>(kMaxVeldKolommen) + 1);
    rij[0] = std::to_string(balk + 1);
    int eerste = 0;
    const int n = std::min(Toets_AantalVelden(lijst, balk, &eerste), kMaxVeldKolommen);
    for (int k = 0; k < n; ++k) {
        const StaalElement& e = lijst[static_cast<std::size_t>(eerste + k)];
        std::string t = StaalVeld_NaamVan(c, e);
        if (t.empty()) t = StaalTekst(e.Naam);
        rij[static_cast<std::size_t>(k) + 1] = t;
    }
    return rij;
}

int Toets_VeldBereikBepaal(const StaalContext& c, const std::string& tekst, int balk, int n,
                           std::vector<StaalElement>& uit) {
    std::vector<StaalElement> lijst = uit;  // the entry's list is changed only when all of it is accepted
    // 1. only digits, "-" and blanks; one bar or a range
    if (tekst.find_first_not_of("-0123456789 ") != std::string::npos) return -1;
    int a = 0, b = 0;
    const int gelezen = std::sscanf(tekst.c_str(), "%d-%d", &a, &b);
    if (gelezen < 1) {
        StaalMelding(c.venster, 20759, MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    if (gelezen == 1) b = a;
    if (!c.rek) return -1;
    // 2. both bars exist
    const int nS = c.rek->aantalStaven();
    for (int s : {a, b})
        if (s < 1 || s > nS) {
            StaalMelding(c.venster, 20754, MB_OK | MB_ICONEXCLAMATION, {s});
            return -1;
        }
    // 3. both bars lie in this beam
    const ToetsVeldKaart kaart = Toets_BouwVeldKaart(c, lijst);
    for (int s : {a, b})
        if (kaart.staaf[static_cast<std::size_t>(s - 1)].second != balk + 1) {
            StaalMelding(c.venster, 20755, MB_OK | MB_ICONEXCLAMATION, {s});
            return -1;
        }
    // 5 (in positions of the bar order, the smaller first)
    const std::vector<int> pos = PositieVanStaaf(c);
    int p1 = pos[static_cast<std::size_t>(a - 1)], p2 = pos[static_cast<std::size_t>(b - 1)];
    if (p1 > p2) std::swap(p1, p2);
    // 4. every bar of the range is of the check's material kind
    for (int p = p1; p <= p2; ++p) {
        const int s = StaalStaafOpPositie(c, p);
        if (s < 0 || !Staaf_HeeftMateriaalSoort(c, s, c.soort)) {
            StaalMelding(c.venster, 20752, MB_OK | MB_ICONEXCLAMATION, {s + 1});
            return -1;
        }
    }
    int eerste = 0;
    const int aantal = Toets_AantalVelden(lijst, balk, &eerste);
    if (n < 1 || n > aantal) return -1;
    int f = eerste + n - 1;
    const StaalElement veld = lijst[static_cast<std::size_t>(f)];
    // 6. the range must overlap or touch the field
    if (p2 < veld.EersteStaaf - 1 || p1 > Laatste(veld) + 1) {
        const int oa = StaalStaafOpPositie(c, veld.EersteStaaf) + 1, ob = StaalStaafOpPositie(c, Laatste(veld)) + 1;
        StaalMelding(c.venster, 20756, MB_OK | MB_ICONEXCLAMATION, {a < b ? a : b, a < b ? b : a, oa, ob});
        return -1;
    }
    // the fields before it give up bars, or go, until the range starts where the field starts
    while (p1 < lijst[static_cast<std::size_t>(f)].EersteStaaf) {
        const StaalElement& vorig = lijst[static_cast<std::size_t>(f - 1)];
        const int houdt = std::max(0, p1 - vorig.EersteStaaf);
        if (!Toets_VerschuifVeldGrens(c, lijst, f - 1, houdt, f)) return -1;
        if (houdt == 0) --f;
    }
    if (p1 > lijst[static_cast<std::size_t>(f)].EersteStaaf) {
        Toets_SplitsVeld(c, lijst, f, p1 - lijst[static_cast<std::size_t>(f)].EersteStaaf);
        ++f;
    }
    // the fields after it likewise until it ends where the field ends
    while (p2 > Laatste(lijst[static_cast<std::size_t>(f)])) {
        const StaalElement& volgend = lijst[static_cast<std::size_t>(f + 1)];
        const int geeft = std::min<int>(volgend.AantalStaven, p2 - Laatste(lijst[static_cast<std::size_t>(f)]));
        if (!Toets_VerschuifVeldGrens(c, lijst, f + 1, geeft, f)) return -1;
    }
    if (p2 < Laatste(lijst[static_cast<std::size_t>(f)]))
        Toets_SplitsVeld(c, lijst, f, p2 - lijst[static_cast<std::size_t>(f)].EersteStaaf + 1);
    Toets_AlleVeldTotalen(c, lijst);
    int begin = 0;
    Toets_AantalVelden(lijst, balk, &begin);
    uit = std::move(lijst);
    return f - begin + 1;
}

void Toets_VeldIndelingOpslaan(StaalContext& c, const std::vector<StaalElement>& lijst) {
    Staalvelden_Schrijf(c, lijst);
    // the layout changed: the element data follow it at the next initialisation
    if (&c.m == &g_Model)
        ModelGewijzigd(12, 1);
    else
        c.m.g_AlgGeg.Status[3] = static_cast<int16_t>(static_cast<uint16_t>(c.m.g_AlgGeg.Status[3]) | kVlagIndeling);
}

int Toets_VeldBereikInvoer(StaalContext& c, const std::string& tekst, int balk, int n) {
    std::vector<StaalElement> lijst = Staalvelden_Lees(c);
    const int r = Toets_VeldBereikBepaal(c, tekst, balk, n, lijst);
    if (r > 0) Toets_VeldIndelingOpslaan(c, lijst);
    return r;
}

int Toets_ZoekVeldVanStaafIn(const std::vector<StaalElement>& lijst, int p, int* veld) {
    for (std::size_t i = 0; i < lijst.size(); ++i)
        if (p >= lijst[i].EersteStaaf && p <= Laatste(lijst[i])) {
            if (veld) *veld = static_cast<int>(i);
            return Laatste(lijst[i]) - p + 1;
        }
    return 0;
}

bool Toets_IsStaafVrij(const std::vector<StaalElement>& lijst, int p) { return Toets_ZoekVeldVanStaafIn(lijst, p, nullptr) == 0; }

bool Toets_HeeftVrijeStaven(const StaalContext& c, const std::vector<StaalElement>& lijst) {
    const int n = StaalAantalPosities(c);
    for (int p = 0; p < n; ++p)
        if (Toets_IsStaafVrij(lijst, p)) return true;
    return false;
}

void Toets_VulOntbrekendeVelden(const StaalContext& c, const std::vector<StaalElement>& bron,
                                std::vector<StaalElement>& doel) {
    const int n = StaalAantalPosities(c);
    for (int p = 0; p < n; ++p) {
        if (!Toets_IsStaafVrij(doel, p)) continue;
        int v = 0;
        const int over = Toets_ZoekVeldVanStaafIn(bron, p, &v);
        if (over == 0) continue;
        StaalElement e = bron[static_cast<std::size_t>(v)];
        e.EersteStaaf = static_cast<int16_t>(p);
        e.AantalStaven = static_cast<int16_t>(over);
        // it ends where the next field of the target begins
        for (const StaalElement& d : doel)
            if (d.EersteStaaf > p && d.EersteStaaf < p + e.AantalStaven)
                e.AantalStaven = static_cast<int16_t>(d.EersteStaaf - p);
        const auto plek = std::find_if(doel.begin(), doel.end(), [&](const StaalElement& d) { return d.EersteStaaf > p; });
        const int i = static_cast<int>(plek - doel.begin());
        doel.insert(plek, e);
        Toets_VeldTotalen(c, doel, i);
        p = Laatste(e);
    }
    Toets_NummerVelden(doel);
}

std::vector<int> Toets_BouwStaafVolgorde(const std::vector<StaalElement>& lijst) {
    std::vector<int> v;
    for (const StaalElement& e : lijst)
        for (int k = 0; k < e.AantalStaven; ++k) v.push_back(e.EersteStaaf + k);
    return v;
}

int BelComTypeVanIndex(const KpModel& m, int i) {
    const int nBG = m.g_pBelGevallen ? m.g_pBelGevallen->count : 0;
    const int k = i - nBG - 1;
    if (i <= nBG || !m.g_pCombinaties || k < 0 || k >= m.g_pCombinaties->count) return 0;
    return m.g_pCombinaties->At<LoadCombination>(k)->Type;
}
