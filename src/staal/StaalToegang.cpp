// The flat accessors of the check data of the open project (see StaalToegang.h).
#include "StaalToegang.h"

#include <algorithm>

#include "KpRekToegang.h"
#include "KpToegang.h"
#include "StaalVragen.h"
#include "rek_model.h"

namespace {

StaalContext Open(int soort) { return StaalContext{g_Model, RekenModel_Get(), soort}; }

}  // namespace

bool Toets_GetVeldBereik(int soort, int veld, int* eerste, int* aantal) {
    const std::vector<StaalElement> lijst = Staalvelden_Lees(Open(soort));
    const bool er = veld >= 0 && veld < static_cast<int>(lijst.size());
    const StaalElement e = er ? lijst[static_cast<std::size_t>(veld)] : StaalElement{};
    if (eerste) *eerste = er ? e.EersteStaaf : 0;
    if (aantal) *aantal = er ? e.AantalStaven : 0;
    return er;
}

int Toets_ZoekVeldVanStaaf(int staaf, int soort) {
    const StaalContext c = Open(soort);
    return Toets_ZoekVeldVanStaaf(c, Staalvelden_Lees(c), staaf, soort);
}

int Toets_GetVeldBereikVanBalk(int balk, int soort, int* eerste, int* aantal) {
    int e = 0;
    const int n = ZoekStaalVeldenVanBalk(Staalvelden_Lees(Open(soort)), balk, &e);
    if (eerste) *eerste = n > 0 ? e : 0;
    if (aantal) *aantal = n;
    return n;
}

int Toets_GetVeldProfielIndex(int veld, int soort) {
    const StaalContext c = Open(soort);
    return c.rek ? StaalVeld_Doorsnede(c, veld) : -1;
}

int Toets_GetVeldProfielSoort(int veld, int soort) {
    const int s = Toets_GetVeldProfielIndex(veld, soort);
    const std::vector<KpDoorsnede>& d = g_Model.proj.doorsneden;
    return s >= 0 && s < static_cast<int>(d.size()) ? KpImgI16(d[static_cast<std::size_t>(s)].img.data(), kDoorsnedeType) : -1;
}

void Toets_BouwVeldIndeling(std::vector<StaalBalkIndex>& lijst, int soort) {
    StaalContext c = Open(soort);
    const std::vector<StaalElement> velden = Staalvelden_Lees(c);
    if (velden.empty()) return;
    int hoogste = 0;
    for (const StaalElement& e : velden) hoogste = std::max<int>(hoogste, e.Balk);
    if (hoogste < GetAantalBalken(g_Model) && c.rek) {
        // empties a corrupt list (message 1407) or appends the analysis fields beyond the last field
        Staalvelden_MaakBalkIndex(c);
        if (Staalvelden_Lees(c).empty()) return;
    }
    lijst = Staalvelden_BalkIndex(Staalvelden_Lees(c), GetAantalBalken(g_Model));
}

int Profiel_GetMateriaalSoort(int s) { return BepMateriaalSoortBalk(g_Model, s); }

int Staaf_GetMateriaalSoort(int staaf, bool vraag) {
    return Profiel_GetMateriaalSoort(vraag ? -1 : RekenModel_GetStaafDoorsnede(staaf));
}

int StaalAlgGeg_GetInitBgVlag() { return StaalAlgGeg_Lees(g_Model.proj).InitBgVlag; }

void StaalAlgGeg_ZetInitBgVlag(int vlag) {
    StaalAlgGegRec r = StaalAlgGeg_Lees(g_Model.proj);
    r.InitBgVlag = vlag;
    StaalAlgGeg_Schrijf(g_Model.proj, r);
}

void StaalGeg_HerinitElement(StaalContext& c, int s) {
    std::vector<KpBytes>& lijst = c.m.proj.stlMat;
    if (s < 0 || s >= static_cast<int>(lijst.size())) return;
    const std::vector<KpDoorsnede>& d = c.m.proj.doorsneden;
    const int mat = s < static_cast<int>(d.size()) ? KpImgI16(d[static_cast<std::size_t>(s)].img.data(), kDoorsnedeMateriaal) : 0;
    StaalDoorsnedeGeg r = StaalLees<StaalDoorsnedeGeg>(lijst[static_cast<std::size_t>(s)]);
    StaalDoorsnedeGeg_InitProfiel(c.m, r, mat, s);
    StaalSchrijf(lijst[static_cast<std::size_t>(s)], r);
    if (&c.m == &g_Model) MeldModelWijziging(4, s, 2, 0x4000);
}

void StaalGeg_HerinitAlle(int s) {
    StaalContext c = Open(kStaalSoort);
    StaalGeg_HerinitElement(c, s);
}
