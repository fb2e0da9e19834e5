// Test support of the steel core: a steel project on the test grillage builder, its conversion and context.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KpRekConversie.h"
#include "KpRoosterBouwer.h"
#include "StaalGeg.h"
#include "StaalVelden.h"
#include "VrFormat.h"
#include "rek_model.h"

namespace staaltest {

using kprekdrvtest::Rooster;

// A steel project (Dutch annex) of the test builder, its initial data from the defaults and confirmed.
struct Project {
    KpModel m;
    std::unique_ptr<Rooster> r;
    kprekdrv::KpConversieUitslag conv;
    explicit Project(int typeKipsteun = 2) {
        SetDecimaalTeken('.');
        r = std::make_unique<Rooster>(m);
        m.g_AlgGeg.CalculationType = 2;
        m.g_AlgGeg.Standard = 2;
        StaalAlgGegRec alg = InitStaalGegevens(2);
        StaalAlgGeg_Herstel(alg);
        StaalAlgGeg_Schrijf(m.proj, alg);
        StlInitGeg init;
        init.Bevestigd = 1;
        init.TypeKipsteun = typeKipsteun;
        StlInitGeg_Naar(m.proj, init);
    }
    // A beam along x from x1 to x2 at y with supports at the given positions along it.
    int Balk(double x1, double x2, double y, const std::vector<double>& steunen) {
        const int b = r->Balk(x1, y, x2, y);
        for (double s : steunen) r->Steunpunt(b, s);
        BepaalVeldenVanBalk(m, b, 0);
        return b;
    }
    StaalContext Omzetten() {
        for (int i = 0; i < GetAantalBalken(m); ++i) BepaalVeldenVanBalk(m, i, 0);
        conv = kprekdrv::RekConverteerModel(m);
        return StaalContext{m, conv.model.get()};
    }
    std::vector<StaalElement> Velden() const { return Staalvelden_Lees(StaalContext{const_cast<KpModel&>(m)}); }
    template <class R> R Rec(const std::vector<KpBytes>& l, std::size_t i) const { return StaalLees<R>(l.at(i)); }
};

// An element record for tests that lay out their own element list.
inline StaalElement Element(int balk, double lengte, int eerste = 0, int aantal = 1) {
    StaalElement e;
    e.Balk = static_cast<int16_t>(balk);
    e.Lengte = static_cast<float>(lengte);
    e.EersteStaaf = static_cast<int16_t>(eerste);
    e.AantalStaven = static_cast<int16_t>(aantal);
    return e;
}

}  // namespace staaltest
