// The accessors of the analysis model and the transfer of materials and sections.
#include "KpRekToegang.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KpBetonAlgGeg.h"
#include "KpRekenen.h"
#include "KpToegang.h"
#include "KpUtilBet.h"
#include "rek_staafresultaten.h"

using kprek::RekenModel;

namespace {

const kprek::RekStaaf* Staaf(int i) {
    const RekenModel* r = RekenModel_Get();
    return r && i >= 0 && i < r->aantalStaven() ? &r->staven[static_cast<std::size_t>(i)] : nullptr;
}

// Description compared with "staal" whatever the case, trailing blanks left out.
bool IsStaalNaam(const char* t, std::size_t n) {
    std::size_t len = strnlen(t, n);
    while (len > 0 && t[len - 1] == ' ') --len;
    static const char kStaal[] = "staal";
    if (len != 5) return false;
    for (std::size_t k = 0; k < 5; ++k)
        if (std::tolower(static_cast<unsigned char>(t[k])) != kStaal[k]) return false;
    return true;
}

const Materiaal* MateriaalNr(const KpModel& m, int nr1) {
    const VrDynArray* t = m.g_pMaterialen;
    if (!t || t->count < 1) return nullptr;
    const int i = std::clamp(nr1 - 1, 0, t->count - 1);
    return t->At<Materiaal>(i);
}

// The area the self weight is taken over [m2], before the width factor.
double GewichtsOppervlak(const KpModel& m, const KpDoorsnede& d) {
    const uint8_t* s = d.img.data();
    const double A = KpImgF64(s, 346);  // area for the weight calculation
    if (!ruzer1::UtilBet_IsBetonDoorsnede(d, m) || !(KpImgF64(s, 236) > 0.0)) return A;
    // A concrete section with a top layer: the layer's area weighed by its own material.
    const double A0 = KpImgF64(s, 478);  // area without the top layer
    const double At = A - A0;
    const Materiaal* eigen = MateriaalNr(m, KpImgI16(s, kDoorsnedeMateriaal));
    const int laagNr = KpImgI32(s, 244);
    const Materiaal* laag = MateriaalNr(m, laagNr > 1 ? laagNr : 1);
    const double g = eigen ? eigen->SpecificWeight : 0.0, gt = laag ? laag->SpecificWeight : 0.0;
    if (g > 0 && gt > 0) return A0 + At * gt / g;
    if (g > 0) return A0;
    if (gt > 0) return At;
    return 0.0;
}

}  // namespace

RekenModel* RekenModel_Get() { return static_cast<RekenModel*>(g_Model.g_pRekenModel); }

int RekenModel_GetAantalStaven() {
    const RekenModel* r = RekenModel_Get();
    return r ? r->aantalStaven() : 0;
}

double RekenModel_GetStaafLengte(int i) {
    const kprek::RekStaaf* s = Staaf(i);
    return s ? s->lengte : 0.0;
}

std::span<const int32_t> RekenModel_GetStaafVolgorde() {
    RekenModel* r = RekenModel_Get();
    if (!r) return {};
    if (r->lijsten.staafVolgorde.empty() && !r->staven.empty()) kprek::RekMaakVelden(*r);
    return r->lijsten.staafVolgorde;
}

int RekenModel_GetStaafOpPositie(int p) {
    if (!RekenModel_Get()) return 0;
    const std::span<const int32_t> v = RekenModel_GetStaafVolgorde();
    // (an entry may carry a sign; the bar is its magnitude, as the steel code reads the order)
    return p >= 0 && p < static_cast<int>(v.size()) ? std::abs(v[static_cast<std::size_t>(p)]) : -1;
}

int RekenModel_GetStaafDoorsnede(int i) {
    const RekenModel* r = RekenModel_Get();
    if (!Staaf(i)) return -1;
    const int rij = r->deelRij(i);
    if (rij < 0 || rij >= static_cast<int>(r->staafDelen.size())) return -1;
    return r->staafDelen[static_cast<std::size_t>(rij)].doorsnede - 1;
}

int RekenModel_GetStaafEigenschap(int i, int k) {
    const kprek::RekStaaf* s = Staaf(i);
    if (!s) return 0;
    return k == 0 ? s->beginKnoop : k == 1 ? s->eindKnoop : 0;
}

int RekenModel_GetStaafVlag(int i) {
    const kprek::RekStaaf* s = Staaf(i);
    return s ? s->soort : 0;
}

int RekenModel_GetStaafNummer(int i) {
    const kprek::RekStaaf* s = Staaf(i);
    return s ? s->balk : 0;
}

bool RekenModel_Converteer(void* venster) { return kprekdrv::RekConvertModel(venster, g_Model) == 1; }

int Knopen_GetAantal(bool rekenModel) {
    if (rekenModel)
        if (const RekenModel* r = RekenModel_Get()) return r->aantalKnopen();
    return Knopen_GetAantal();
}

double Balk_GetDeelLengte(int i) {
    double d = 0.25;
    if (IsBetonToetsing()) {
        const double v = KpImgF32(g_Model.proj.betonAlgGeg.data(), kBetMaxSectionLengthForDeflection);
        if (v >= 0.001) d = std::max(v, 0.1);
    }
    const RekenModel* r = RekenModel_Get();
    const kprek::RekStaaf* s = Staaf(i);
    const double L = r ? RekenModel_GetStaafLengte(i) : 1000.0;
    if ((!r || !s || s->aantalDelen <= 1) && L >= 15.0) d = std::max(d, L / 50.0);
    // (a bar outside the model has no length: no limit, so that the sub-length stays above 0)
    if (IsHoutToetsing() && L > 0.0) d = std::min(d, L / 10.0);
    return d;
}

int RekenModel_KopieerMaterialen(const KpModel& m, RekenModel& r) {
    const int n = m.g_pMaterialen ? m.g_pMaterialen->count : 0;
    r.materialen.assign(static_cast<std::size_t>(std::max(n, 1)), kprek::RekMateriaal{});
    for (int i = 0; i < n; ++i) {
        const Materiaal& x = *m.g_pMaterialen->At<Materiaal>(i);
        kprek::RekMateriaal& mat = r.materialen[static_cast<std::size_t>(i)];
        std::memcpy(mat.naam.data(), x.Description, mat.naam.size());
        mat.nu = x.Poisson;
        mat.E = x.EmodulusX * 1000.0;
        mat.E2 = x.EmodulusY * 1000.0;
        mat.alpha = x.ExpansionCoefficient;
        // Timber: the self-weight increase of the timber library applies with a timber norm; without that
        // library the increase is 1.4.
        mat.dichtheid = x.MaterialType == 3 ? x.SpecificWeight * (1.0 + 1.4) / 2.0 : x.SpecificWeight;
        double f = 0.0;
        if (x.MaterialType == 1 && x.Quality > 0.01) f = x.Quality;
        else if ((x.MaterialType == 0 || x.MaterialType == 1) && IsStaalNaam(x.Description, sizeof x.Description)) f = 235.0;
        mat.sterkte1 = mat.sterkte2 = f;
        mat.hout = x.MaterialType == 3 ? 1 : 0;
    }
    return n;
}

int RekenModel_KopieerDoorsneden(KpModel& m, double torsieFactor, bool metStaalLijst, RekenModel& r) {
    const int n = static_cast<int>(m.proj.doorsneden.size());
    r.doorsneden.assign(static_cast<std::size_t>(std::max(n, 1)), kprek::RekDoorsnede{});
    for (int i = 0; i < n; ++i) {
        const KpDoorsnede& ds = m.proj.doorsneden[static_cast<std::size_t>(i)];
        const uint8_t* s = ds.img.data();
        kprek::RekDoorsnede& d = r.doorsneden[static_cast<std::size_t>(i)];
        const double w = ruzer1::UtilBet_BreedteFactor(ds);
        d.type = KpImgI16(s, kDoorsnedeType);
        std::memcpy(d.naam.data(), s + kDoorsnedeOmschrijving, d.naam.size());
        d.h = kprekdrv::RekRond4(KpImgF64(s, 26));
        d.b = kprekdrv::RekRond4(KpImgF64(s, 34));
        d.A = KpImgF64(s, 42) * w;
        d.It = KpImgF64(s, 50) * w * torsieFactor;
        d.I = KpImgF64(s, 58) * w;
        d.Iz = KpImgF64(s, 66) * w;
        d.kappa = KpImgF64(s, 74);
        d.kappaZ = KpImgF64(s, 82);
        if (KpImgI16(s, kDoorsnedeVormType) >= 1)
            for (int k = 0; k < 8; ++k) d.sparingen[static_cast<std::size_t>(k)] = KpImgF64(s, 90 + 8 * k);
        d.tf = KpImgF64(s, 154);
        d.tw = KpImgF64(s, 162);
        d.r = KpImgF64(s, 170);
        d.asVerticaal = KpImgF64(s, 178);
        d.asHorizontaal = KpImgF64(s, 186);
        d.bibliotheekNummer = KpImgI16(s, 194);
        d.gewichtsOppervlak = GewichtsOppervlak(m, ds) * w;
        d.It = std::max(d.It, d.I / 10000.0);
        if (metStaalLijst && i < static_cast<int>(m.proj.stlMat.size())) {
            KpBytes& rec = m.proj.stlMat[static_cast<std::size_t>(i)];
            if (rec.size() >= 20) {
                const int mat = KpImgI16(s, kDoorsnedeMateriaal);
                KpImgZetI16(rec.data(), 14, static_cast<int16_t>(i));
                KpImgZetI16(rec.data(), 16, 1);
                KpImgZetI16(rec.data(), 18, static_cast<int16_t>(mat > 0 ? mat - 1 : 0));
            }
        }
    }
    return n;
}
