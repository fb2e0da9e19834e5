// Test builder of grillage projects in a model block: material, section, support types, beams between
// coordinates or references, supports on beams, load cases with span loads and combinations.
#pragma once

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "KpBalkHulp.h"
#include "KpBalkVelden.h"
#include "KpBelGevallen.h"
#include "KpModel.h"
#include "KpProjectData.h"

namespace kprekdrvtest {

struct Rooster {
    static constexpr double E = 210000.0;  // N/mm2
    static constexpr double I = 8.356e-5, A = 5.38e-3, It = 2.0e-6;  // m4, m2 (an IPE 400)
    KpModel& m;
    explicit Rooster(KpModel& model) : m(model) {
        m.VrijAlles();
        m.g_AlgGeg.TorsionPerc = 100.0f;
        Materiaal mat{};
        KpZetTekst(mat.Description, "S235");
        mat.EmodulusX = E;
        mat.Poisson = 0.3;
        mat.SpecificWeight = 0.0;
        KpTabelVoegToe(KpModel_Materialen(m), &mat);
        m.proj.doorsneden.clear();
        Doorsnede(A, I, It, 0.4, 0.18);
        SteunpuntType vast{};
        vast.Ztranslation.Type = 1;  // a pinned column: vertical translation held
        SteunpuntType_ZoekOfVoegToe(m, vast);
        BelGevTabelDescriptor();
        m.g_pBelGevallen->count = 0;
        m.g_pCombinaties->count = 0;
    }
    int Doorsnede(double a, double i, double it, double h, double b) {
        KpDoorsnede d;
        uint8_t* s = d.img.data();
        KpImgZetF64(s, 26, h);
        KpImgZetF64(s, 34, b);
        KpImgZetF64(s, 42, a);
        KpImgZetF64(s, 50, it);
        KpImgZetF64(s, 58, i);
        KpImgZetI16(s, kDoorsnedeMateriaal, 1);
        m.proj.doorsneden.push_back(d);
        return static_cast<int>(m.proj.doorsneden.size());
    }
    int Balk(double x1, double y1, double x2, double y2) {
        const int i = KpModel_VoegBalkToe(m);
        BalkRecord& r = GetBalk(m, i)->rec;
        r.Xstart = static_cast<float>(x1);
        r.Ystart = static_cast<float>(y1);
        r.Xend = static_cast<float>(x2);
        r.Yend = static_cast<float>(y2);
        r.DefaultSectionID = 1;
        KpZetTekst(r.ConnectionCodeStart, "NDM");
        KpZetTekst(r.ConnectionCodeEnd, "NDM");
        BepaalVeldenVanBalk(m, i, 0);
        return i;
    }
    void Steunpunt(int beam, double positie, int type = 1) {
        ::Steunpunt s{};
        s.SupportTypeID = static_cast<int16_t>(type);
        s.BeamID = static_cast<int16_t>(beam + 1);
        char t[32];
        std::snprintf(t, sizeof t, "%.3f", positie);
        KpZetTekst(s.Position, t);
        KpTabelVoegToe(KpModel_Steunpunten(m), &s);
    }
    int Geval(const char* naam, double eigenGewicht = 0) {
        VrDynArray* t = m.g_pBelGevallen;
        LoadCase& r = *t->At<LoadCase>(t->count);
        BelGevRecordInit(r, 0, 1);
        KpZetTekst(r.Description, naam);
        r.SelfWeightZ = eigenGewicht;
        r.AnyLoadsPresent = 1;
        return t->count++;
    }
    // Span load of type (1 distributed; at a point: 8 force, 9 moment about the beam axis, 12 moment about the
    // horizontal axis across it) on beam b in load case g from a to e (value q, q2).
    void Last(int b, int g, int type, double q, double a, double e = 0, double q2 = 1e300) {
        VrDynArray* l = KpVeldlastLijst(*GetBalk(m, b), g);
        VeldLast v{};
        const bool punt = type == 8 || type == 9 || type == 12;
        v.Type = static_cast<int16_t>(type);
        v.LoadStart = static_cast<float>(q);
        v.LoadEnd = static_cast<float>(q2 > 1e299 ? q : q2);
        v.Distance = static_cast<float>(a);
        v.Length = static_cast<float>(punt ? 0.0 : e - a);
        v.PositionStart = static_cast<float>(a);
        v.PositionEnd = static_cast<float>(punt ? a : e);
        v.BeamNr = b + 1;
        v.LoadIndex = l->count;
        KpTabelVoegToe(l, &v);
    }
    int Combinatie(std::initializer_list<std::pair<int, double>> termen) {
        VrDynArray* t = m.g_pCombinaties;
        LoadCombination& c = *t->At<LoadCombination>(t->count);
        std::memset(&c, 0, sizeof c);
        KpZetTekst(c.Description, "C" + std::to_string(t->count + 1));
        c.Type = 1;
        int k = 0;
        for (auto [g, f] : termen) {
            c.Sets[k].LoadCaseID = static_cast<int16_t>(g + 1);
            c.Sets[k].Factor = f;
            ++k;
        }
        c.NumberOfSets = static_cast<int16_t>(k);
        return t->count++;
    }
};

// One sector over the whole beam of `lengte` metres with bedding (2000 kN/m3, width 0.5 m; lift-off possible).
inline void GebedOverHeleLengte(KpModel& model, int balk, double lengte) {
    Sector s{};
    s.Length = static_cast<float>(lengte);
    s.SectionStartID = 1;
    s.HingeEnd = 1;
    s.Bedding = 2000.0f;
    s.Width = 0.5f;
    KpTabelVoegToe(GetBalk(model, balk)->sectoren, &s);
}

// The analysis benchmark's grillage at the program's limits: 27 beams along x of 36 m on supports every metre
// (999 nodes, 972 bars), one beam along y over their starts (26 bars), 80 load cases of distributed and point
// loads, 999 combinations of ten terms. nietLineair: spring supports with force limits and bedded beams.
inline constexpr int kGrensLijnen = 27, kGrensKnopenPerLijn = 37;
inline void BouwGrensModel(KpModel& m, bool nietLineair) {
    Rooster r{m};
    SteunpuntType veer{};
    veer.Ztranslation.Type = 2;
    veer.Ztranslation.Spring = 5000.0f;
    if (nietLineair) {
        veer.Ztranslation.LowerLimit = -40.0f;
        veer.Ztranslation.UpperLimit = 0.0f;
    }
    SteunpuntType_ZoekOfVoegToe(m, veer);
    std::vector<int> balken;
    for (int j = 0; j < kGrensLijnen; ++j) {
        const int b = r.Balk(0, 2.0 * j, kGrensKnopenPerLijn - 1, 2.0 * j);
        balken.push_back(b);
        for (int i = 0; i < kGrensKnopenPerLijn; ++i) r.Steunpunt(b, i, (i % 4 == 0) ? 1 : 2);
        if (nietLineair && j % 3 == 0) GebedOverHeleLengte(m, b, kGrensKnopenPerLijn - 1);
    }
    r.Balk(0, 0, 0, 2.0 * (kGrensLijnen - 1));
    for (int g = 0; g < 80; ++g) {
        char naam[16];
        std::snprintf(naam, sizeof naam, "LG%d", g + 1);
        r.Geval(naam, g == 0 ? -1.0 : 0.0);
        const int b = balken[static_cast<std::size_t>(g % kGrensLijnen)];
        r.Last(b, g, 1, -5.0 - g % 7, 1.0 + g % 5, 30.0);
        r.Last(balken[static_cast<std::size_t>((g * 7) % kGrensLijnen)], g, 8, -20.0, 3.5 + g % 11);
    }
    for (int c = 0; c < 999; ++c) {
        std::initializer_list<std::pair<int, double>> leeg{};
        const int k = r.Combinatie(leeg);
        LoadCombination& lc = *m.g_pCombinaties->At<LoadCombination>(k);
        for (int t = 0; t < 10; ++t) {
            lc.Sets[t].LoadCaseID = static_cast<int16_t>((c * 3 + t * 7) % 80 + 1);
            lc.Sets[t].Factor = 1.0 + 0.05 * t;
        }
        lc.NumberOfSets = 10;
    }
    for (int i = 0; i < GetAantalBalken(m); ++i) BepaalVeldenVanBalk(m, i, 0);
}

}  // namespace kprekdrvtest
