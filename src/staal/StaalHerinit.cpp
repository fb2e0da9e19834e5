// Carry-over of the steel element data after the model changed (see StaalHerinit.h).
#include "StaalHerinit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <new>

#include "KpModelGewijzigd.h"
#include "StaalStandaard.h"
#include "StaalVelden.h"
#include "VrFormat.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kpstl_kip.h"
#include "kpzeblib_nummerlijst.h"

namespace {

constexpr double kZelfdeLengte = 2.0;  // mm: an element whose length changed no more is the same element
constexpr double kVerschil = 0.001;    // floats that differ by more count as changed
constexpr int kReviewCommando = 20690;
constexpr int kMaxAfstanden = 50;

bool Anders(float a, float b) { return std::fabs(static_cast<double>(a) - b) > kVerschil; }

template <class R> R Record(const std::vector<KpBytes>& l, std::size_t i, R reset = R{}) {
    return i < l.size() ? StaalLees<R>(l[i]) : reset;
}
template <class R> void Zet(std::vector<KpBytes>& l, std::size_t i, const R& r) {
    if (l.size() <= i) l.resize(i + 1);
    StaalSchrijf(l[i], r);
}

bool HeeftLst(const std::string& s) {
    std::string k = s;
    for (char& ch : k) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return k.find("lst") != std::string::npos;
}

// The distances of a text read against length L; false when the library refuses it.
bool Lees(const std::string& tekst, const std::string& ander, double L, int soort, std::vector<float>& lijst, int* code,
          int* k1) {
    lijst.assign(kMaxAfstanden, 0.0f);
    int32_t aantal = 0, kk1 = 0, k2 = 0, cc = 0;
    const std::string a = DecimaalNaarPunt(tekst), b = DecimaalNaarPunt(ander);
    const int ok = KPSTL_GetKipSteunAfst(a.c_str(), b.c_str(), static_cast<float>(L), static_cast<float>(L), 0, soort,
                                         lijst.data(), kMaxAfstanden, &aantal, &kk1, &k2, &cc);
    lijst.resize(static_cast<std::size_t>(std::max(aantal, 0)));
    if (code) *code = cc;
    if (k1) *k1 = kk1;
    return ok != 0;
}

bool Schrijf(const std::vector<float>& lijst, std::string& tekst) {
    char t[kKipTekstLengte] = {};
    int32_t fout = 0;
    if (!SchrijfGetallenLijst(lijst.data(), static_cast<int32_t>(lijst.size()), t, kKipTekstLengte, &fout)) return false;
    tekst = PuntNaarDecimaal(std::string(t));
    return true;
}

void MeldWijziging(const StaalContext& c, int soort) {
    if (&c.m == &g_Model) ModelGewijzigd(soort, 1);
}

// The default records of element i at its position (as for a new element).
void VulStandaard(StaalContext& c, const std::vector<StaalElement>& lijst, int i, int mode) {
    KnikGeg_VulStandaard(c, lijst, i, mode);
    KipGeg_VulStandaard(c, lijst, i, mode);
    DoorbEis_VulStandaard(c, lijst, i, mode, false);
    StaalKrachtSet k;
    k.SteelElementID = i + 1;
    Zet(c.m.proj.stl3dKracht, static_cast<std::size_t>(i), k);
    Zet(c.m.proj.stlOnderflens, static_cast<std::size_t>(i), OplegSet_Standaard(i));
    StaalIntLig g;
    g.SteelElementID = i + 1;
    Zet(c.m.proj.stlIntLig, static_cast<std::size_t>(i), g);
    GeintegreerdeBalk_Init(c, i);
}

void ZetCode(StaalContext& c, int i, int16_t code, bool vervang) {
    const std::size_t p = static_cast<std::size_t>(i);
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    auto zet = [&](auto& r) { r.ReInitCode = vervang ? code : static_cast<int16_t>(r.ReInitCode | code); };
    KnikGeg k = Record<KnikGeg>(*t.knik, p);
    zet(k);
    Zet(*t.knik, p, k);
    KipGeg kip = Record<KipGeg>(*t.kip, p);
    zet(kip);
    Zet(*t.kip, p, kip);
    DoorbEis d = Record<DoorbEis>(*t.doorb, p);
    zet(d);
    Zet(*t.doorb, p, d);
    StaalKrachtSet f = Record<StaalKrachtSet>(c.m.proj.stl3dKracht, p);
    zet(f);
    Zet(c.m.proj.stl3dKracht, p, f);
    StaalOplegSet o = Record<StaalOplegSet>(c.m.proj.stlOnderflens, p);
    zet(o);
    Zet(c.m.proj.stlOnderflens, p, o);
    StaalIntLig g = Record<StaalIntLig>(c.m.proj.stlIntLig, p);
    zet(g);
    Zet(c.m.proj.stlIntLig, p, g);
}

}  // namespace

bool KipGeg_PasSteunenAan(std::string& tekst, const std::string& ander, double L, int soort) {
    std::vector<float> lijst;
    int code = 0, k1 = 0;
    if (!Lees(tekst, ander, L, soort, lijst, &code, &k1)) return false;
    if (k1 != KIPTEKST_LIJST && k1 != KIPTEKST_REGELMATIG) return false;
    if (code != KIPAFST_TE_KORT && code != KIPAFST_TE_LANG) return false;
    double som = 0;
    for (float a : lijst) som += a;
    const double tol = L / 1000.0;
    if (lijst.size() < 2) {
        lijst.assign(1, static_cast<float>(L));
    } else if (code == KIPAFST_TE_KORT) {
        // the repeated spacing (the last one) is added while the rest exceeds L / 1000
        const double a = lijst.back();
        double R = L - som;
        while (R > tol && static_cast<int>(lijst.size()) < kMaxAfstanden && a > 0) {
            const double stuk = std::min(a, R);
            lijst.push_back(static_cast<float>(stuk));
            R -= stuk;
        }
        if (R > 0) lijst.back() = static_cast<float>(lijst.back() + R);
    } else {
        // lengths taken off the end while the sum exceeds L
        double R = L - som;
        while (std::fabs(R) > tol && R < 0 && !lijst.empty()) {
            const double laatste = lijst.back();
            if (laatste > -R + tol) {
                lijst.back() = static_cast<float>(laatste + R);
                R = 0;
            } else {
                lijst.pop_back();
                R += laatste;
            }
        }
        if (lijst.size() >= 2 && lijst.back() < lijst.front() / 2.0f) {
            const float laatste = lijst.back();
            lijst.pop_back();
            lijst.back() += laatste;
        }
        if (lijst.empty()) lijst.assign(1, static_cast<float>(L));
    }
    std::string nieuw;
    if (!Schrijf(lijst, nieuw) || static_cast<int>(nieuw.size()) >= kKipTekstLengte) return false;
    tekst = nieuw;
    return true;
}

std::string KipGeg_VoegSteunenSamen(const std::string& a, double La, const std::string& b, double Lb, int soort) {
    if (!HeeftLst(a) && !HeeftLst(b)) return a + ";" + b;
    double grootste = 0.01;
    for (const auto& [tekst, L] : {std::pair{a, La}, std::pair{b, Lb}}) {
        std::vector<float> lijst;
        int code = 0, k1 = 0;
        if (!Lees(tekst, "", L, soort, lijst, &code, &k1)) continue;
        for (float v : lijst) grootste = std::max(grootste, static_cast<double>(v));
    }
    char t[64];
    std::snprintf(t, sizeof t, "LST=%.3f", grootste);
    return PuntNaarDecimaal(std::string(t));
}

void StaalGeg_NeemOverBijLengte(StaalContext& c, int i, double L, const StaalOudeRecords& oud, const std::string& boven,
                                const std::string& onder) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    const std::size_t p = static_cast<std::size_t>(i);
    // flexural buckling: the hand-entered lengths and what belongs to them
    KnikGeg k = Record<KnikGeg>(*t.knik, p);
    const float Lmm = static_cast<float>(L * 1000.0);
    k.VeldLengte = Lmm;
    for (int d = 0; d < 2; ++d) {
        if (oud.knik.KeuzeHerInitKnikLengte[d] == 2) {
            k.Classificatie[d] = oud.knik.Classificatie[d];
            k.KnikLengte[d] = oud.knik.KnikLengte[d];
            k.KnikResKeuze[d] = oud.knik.KnikResKeuze[d];
            k.KeuzeHerInitKnikLengte[d] = 2;
        } else {
            k.KnikLengte[d] = Lmm;
        }
        k.AanpBel[d] = oud.knik.AanpBel[d];
    }
    if (oud.knik.KeuzeKnikLengteBijBrand != 0) {
        k.KeuzeKnikLengteBijBrand = oud.knik.KeuzeKnikLengteBijBrand;
        k.KnikLengteBijBrand[0] = oud.knik.KnikLengteBijBrand[0];
    }
    if (Anders(oud.knik.KnikLengteBijBrand[1], oud.knik.VeldLengte)) k.KnikLengteBijBrand[1] = oud.knik.KnikLengteBijBrand[1];
    Zet(*t.knik, p, k);
    // lateral-torsional buckling: the texts adapted to the new length, the fork length when it was entered
    KipGeg kip = Record<KipGeg>(*t.kip, p);
    kip.Lengte = Lmm;
    std::string b = boven, o = onder;
    bool aangepast = false;
    const std::string bovenOud = b;
    aangepast |= KipGeg_PasSteunenAan(b, o, L, c.soort);
    aangepast |= KipGeg_PasSteunenAan(o, bovenOud, L, c.soort);
    StaalZetTekst(kip.Boven, b);
    StaalZetTekst(kip.Onder, o);
    const double Loud = oud.veld.Lengte;
    const bool uitkraging = oud.doorb.CantileverStart != 0 || oud.doorb.CantileverEnd != 0;
    if (Anders(oud.kip.LengthBetweenForkSupports, static_cast<float>(uitkraging ? 2.0 * Loud : Loud)))
        kip.LengthBetweenForkSupports = oud.kip.LengthBetweenForkSupports;
    kip.LoadApplicationPoint = oud.kip.LoadApplicationPoint;
    if (aangepast) kip.ReInitCode = static_cast<int16_t>(kip.ReInitCode | kHerinitLengte);
    Zet(*t.kip, p, kip);
    // the whole support set, the engineer's displacement limits, the out-of-plane forces, the integrated value
    StaalOplegSet opleg = oud.opleg;
    opleg.SteelElementID = i + 1;
    opleg.ReInitCode = Record<StaalOplegSet>(c.m.proj.stlOnderflens, p).ReInitCode;
    Zet(c.m.proj.stlOnderflens, p, opleg);
    DoorbEis d = Record<DoorbEis>(*t.doorb, p);
    d.ElementType = oud.doorb.ElementType;
    d.Wbij = oud.doorb.Wbij, d.Wmax = oud.doorb.Wmax, d.Camber = oud.doorb.Camber;
    d.HorTranslatie = oud.doorb.HorTranslatie;
    Zet(*t.doorb, p, d);
    StaalKrachtSet f = Record<StaalKrachtSet>(c.m.proj.stl3dKracht, p);
    f.StartBendingMoment = oud.kracht.StartBendingMoment, f.MaximumBendingMoment = oud.kracht.MaximumBendingMoment;
    f.MiddleBendingMoment = oud.kracht.MiddleBendingMoment, f.EndBendingMoment = oud.kracht.EndBendingMoment;
    f.StartShearForce = oud.kracht.StartShearForce, f.ShearForceAtMaximumBendingMoment = oud.kracht.ShearForceAtMaximumBendingMoment;
    f.EndShearForce = oud.kracht.EndShearForce, f.TorsionalMoment = oud.kracht.TorsionalMoment;
    Zet(c.m.proj.stl3dKracht, p, f);
    StaalIntLig g = Record<StaalIntLig>(c.m.proj.stlIntLig, p);
    g.Waarde = oud.intLig.Waarde;
    Zet(c.m.proj.stlIntLig, p, g);
}

void StaalGeg_MarkeerVerschillen(StaalContext& c, int i, const StaalOudeRecords& oud) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    const std::size_t p = static_cast<std::size_t>(i);
    auto merk = [](auto& r, bool verschil) {
        if (verschil) r.ReInitCode = static_cast<int16_t>(r.ReInitCode | kHerinitIndeling);
    };
    KnikGeg k = Record<KnikGeg>(*t.knik, p);
    bool v = false;
    for (int d = 0; d < 2; ++d) {
        v |= k.Classificatie[d] != oud.knik.Classificatie[d] || k.KeuzeHerInitKnikLengte[d] != oud.knik.KeuzeHerInitKnikLengte[d] ||
             Anders(k.AanpBel[d], oud.knik.AanpBel[d]);
        if (oud.knik.KeuzeHerInitKnikLengte[d] == 2)
            v |= Anders(k.KnikLengte[d], oud.knik.KnikLengte[d]) || k.KnikResKeuze[d] != oud.knik.KnikResKeuze[d];
    }
    merk(k, v);
    Zet(*t.knik, p, k);
    // a text adapted to the new length is reported by its own code (1), not as a difference
    KipGeg kip = Record<KipGeg>(*t.kip, p);
    v = Anders(kip.LengthBetweenForkSupports, oud.kip.LengthBetweenForkSupports) ||
        Anders(kip.LoadApplicationPoint, oud.kip.LoadApplicationPoint);
    if (!(kip.ReInitCode & kHerinitLengte))
        v |= StaalTekst(kip.Boven) != StaalTekst(oud.kip.Boven) || StaalTekst(kip.Onder) != StaalTekst(oud.kip.Onder);
    merk(kip, v);
    Zet(*t.kip, p, kip);
    DoorbEis d = Record<DoorbEis>(*t.doorb, p);
    v = d.CantileverStart != oud.doorb.CantileverStart || d.CantileverEnd != oud.doorb.CantileverEnd ||
        d.ElementType != oud.doorb.ElementType || d.CombinationTypeWbij != oud.doorb.CombinationTypeWbij ||
        d.CombinationTypeWmax != oud.doorb.CombinationTypeWmax || Anders(d.Wbij, oud.doorb.Wbij) ||
        Anders(d.Wmax, oud.doorb.Wmax) || Anders(d.HorTranslatie, oud.doorb.HorTranslatie) ||
        Anders(d.HorDoorbuiging, oud.doorb.HorDoorbuiging);
    merk(d, v);
    Zet(*t.doorb, p, d);
    StaalOplegSet o = Record<StaalOplegSet>(c.m.proj.stlOnderflens, p);
    v = o.StartType != oud.opleg.StartType || o.EindType != oud.opleg.EindType ||
        Anders(o.StartReactie, oud.opleg.StartReactie) || Anders(o.EindReactie, oud.opleg.EindReactie) ||
        Anders(o.StartBreedte, oud.opleg.StartBreedte) || Anders(o.EindBreedte, oud.opleg.EindBreedte) ||
        Anders(o.StartRandAfstand, oud.opleg.StartRandAfstand) || Anders(o.EindRandAfstand, oud.opleg.EindRandAfstand);
    merk(o, v);
    Zet(c.m.proj.stlOnderflens, p, o);
    StaalKrachtSet f = Record<StaalKrachtSet>(c.m.proj.stl3dKracht, p);
    const StaalKrachtSet& g = oud.kracht;
    v = Anders(f.StartBendingMoment, g.StartBendingMoment) || Anders(f.MaximumBendingMoment, g.MaximumBendingMoment) ||
        Anders(f.MiddleBendingMoment, g.MiddleBendingMoment) || Anders(f.EndBendingMoment, g.EndBendingMoment) ||
        Anders(f.StartShearForce, g.StartShearForce) ||
        Anders(f.ShearForceAtMaximumBendingMoment, g.ShearForceAtMaximumBendingMoment) ||
        Anders(f.EndShearForce, g.EndShearForce) || Anders(f.TorsionalMoment, g.TorsionalMoment);
    merk(f, v);
    Zet(c.m.proj.stl3dKracht, p, f);
    StaalIntLig in = Record<StaalIntLig>(c.m.proj.stlIntLig, p);
    merk(in, Anders(in.Waarde, oud.intLig.Waarde));
    Zet(c.m.proj.stlIntLig, p, in);
}

int StaalGeg_Herinitialiseer(StaalContext& c, int mode) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    if (!t.velden || !c.rek) return 0;
    KpProjectData& p = c.m.proj;
    // 1. an empty element list is derived whole
    if (t.velden->empty()) Staalvelden_Afleiden(c, true);
    // 2, 3. the old records (as many as there are flexural buckling records)
    std::vector<StaalOudeRecords> oud;
    try {
        const std::vector<StaalElement> oudVelden = Staalvelden_Lees(c);
        const std::size_t n0 = t.knik->size();
        oud.resize(n0);
        for (std::size_t i = 0; i < n0; ++i) {
            StaalOudeRecords& r = oud[i];
            if (i < oudVelden.size()) r.veld = oudVelden[i];
            r.knik = Record<KnikGeg>(*t.knik, i);
            r.kip = Record<KipGeg>(*t.kip, i);
            DoorbEis init;
            DoorbEis_Init(init);
            r.doorb = Record<DoorbEis>(*t.doorb, i, init);
            r.kracht = Record<StaalKrachtSet>(p.stl3dKracht, i);
            r.opleg = Record<StaalOplegSet>(p.stlOnderflens, i, OplegSet_Standaard(static_cast<int>(i)));
            r.intLig = Record<StaalIntLig>(p.stlIntLig, i);
        }
    } catch (const std::bad_alloc&) {
        StaalMelding(c.venster, "OUT_OFF_MEM", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    const std::size_t n0 = oud.size();
    // the elements as they stand are matched, every one of them: after the engineer changed the layout an element
    // may have come from another (its order index names the records it came from)
    std::vector<StaalElement> oudVelden = Staalvelden_Lees(c);
    if (oudVelden.size() < n0) oudVelden.resize(n0);
    for (std::size_t i = 0; i < n0; ++i) oudVelden[i] = oud[i].veld;
    // 4. a record for every cross-section
    if (p.stlMat.size() < p.doorsneden.size()) {
        const std::size_t van = p.stlMat.size();
        p.stlMat.resize(p.doorsneden.size());
        for (std::size_t s = van; s < p.stlMat.size(); ++s) {
            StaalDoorsnedeGeg r;
            StaalProfiel_Init(c.m, r, static_cast<int>(s));
            p.stlMat[s] = StaalImage(r);
        }
        MeldWijziging(c, 4);
    }
    p.stlMat.resize(p.doorsneden.size());
    // 5. a beam without elements: the list derived again, keeping the layout (the index of the list as it
    // stands: fields beyond its last element are the derivation's, not additions to the old layout)
    std::vector<StaalBalkIndex> index = Staalvelden_BalkIndex(Staalvelden_Lees(c), GetAantalBalken(c.m));
    if (Balkindex_HeeftLegeBalk(index)) Staalvelden_Afleiden(c, false, &index);
    // 6. consistency with the analysis model
    if (!Staalvelden_Controleer(c)) {
        if (StaalMelding(c.venster, 1407, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK) {
            StlInitGeg init = StlInitGeg_Uit(p);
            const int antwoord = StaalGegHaken().initDialoog ? StaalGegHaken().initDialoog(c.venster, init) : 1;
            if (antwoord == 1) {
                init.Bevestigd = 1;
                StlInitGeg_Naar(p, init);
                c.m.g_AlgGeg.Status[3] = static_cast<int16_t>(kVlagAlles);
                StaalGeg_MaakLeeg(p);
            }
        }
        return 0;
    }
    index = Staalvelden_BalkIndex(Staalvelden_Lees(c), GetAantalBalken(c.m));
    // 7.1 the bars of the elements
    Staalvelden_WijsStavenToe(c, index);
    const std::vector<StaalElement> lijst = Staalvelden_Lees(c);
    const std::size_t n = lijst.size();
    // 7.2, 7.3 defaults beyond the old count; every per-element list one record per element
    for (std::size_t i = n0; i < n; ++i) VulStandaard(c, lijst, static_cast<int>(i), mode);
    for (auto* l : {t.knik, t.kip, t.doorb, &p.stl3dKracht, &p.stlOnderflens, &p.stlIntLig}) l->resize(n);
    // 7.4 beam, number and name; the old element of every new one
    std::vector<int> kaart(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        KnikGeg k = StaalLees<KnikGeg>((*t.knik)[i]);
        k.BalkNr = static_cast<int16_t>(lijst[i].Balk - 1);
        k.VeldNr = static_cast<int16_t>(i + 1);
        std::memcpy(k.Staaf, lijst[i].Naam, sizeof k.Staaf);
        StaalSchrijf((*t.knik)[i], k);
        kaart[i] = Staalveld_ZoekOud(static_cast<int>(i), lijst, oudVelden);
    }
    // 7.5 carry the data over
    for (std::size_t i = 0; i < n; ++i) {
        const int k = kaart[i];
        const int ii = static_cast<int>(i);
        if (k < 0 || k >= static_cast<int>(n0)) {
            ZetCode(c, ii, kHerinitNieuw, true);
            continue;
        }
        const StaalOudeRecords& o = oud[static_cast<std::size_t>(k)];
        const double L = lijst[i].Lengte;
        if (std::fabs(o.knik.VeldLengte - L * 1000.0) <= kZelfdeLengte) {
            // the same element: all six records of the old element it matched
            KnikGeg knik = o.knik;
            knik.BalkNr = static_cast<int16_t>(lijst[i].Balk - 1);
            knik.VeldNr = static_cast<int16_t>(i + 1);
            std::memcpy(knik.Staaf, lijst[i].Naam, sizeof knik.Staaf);
            StaalSchrijf((*t.knik)[i], knik);
            StaalSchrijf((*t.kip)[i], o.kip);
            StaalSchrijf((*t.doorb)[i], o.doorb);
            StaalSchrijf(p.stl3dKracht[i], o.kracht);
            StaalSchrijf(p.stlOnderflens[i], o.opleg);
            StaalSchrijf(p.stlIntLig[i], o.intLig);
            continue;
        }
        // the length changed: the texts of the old elements the new element took over are merged in
        std::string boven = StaalTekst(o.kip.Boven), onder = StaalTekst(o.kip.Onder);
        const int volgende = i + 1 < n ? kaart[i + 1] : -1;
        for (int j = k + 1; j < static_cast<int>(n0); ++j) {
            const StaalOudeRecords& q = oud[static_cast<std::size_t>(j)];
            if (q.veld.Balk != o.veld.Balk || (volgende >= 0 && j >= volgende)) break;
            const std::string b2 = StaalTekst(q.kip.Boven), o2 = StaalTekst(q.kip.Onder);
            if (boven.size() + b2.size() + 2 < static_cast<std::size_t>(kKipTekstLengte))
                boven = KipGeg_VoegSteunenSamen(boven, o.veld.Lengte, b2, q.veld.Lengte, c.soort);
            if (onder.size() + o2.size() + 2 < static_cast<std::size_t>(kKipTekstLengte))
                onder = KipGeg_VoegSteunenSamen(onder, o.veld.Lengte, o2, q.veld.Lengte, c.soort);
        }
        // the records the position holds belong to this old element only when it held that position
        if (k != ii) VulStandaard(c, lijst, ii, mode);
        StaalGeg_NeemOverBijLengte(c, ii, L, o, boven, onder);
        StaalGeg_MarkeerVerschillen(c, ii, o);
    }
    // 7.6 the order index is the position
    std::vector<StaalElement> klaar = lijst;
    for (std::size_t i = 0; i < n; ++i) klaar[i].Volgorde = static_cast<int16_t>(i);
    Staalvelden_Schrijf(c, klaar);
    // 7.7, 7.8
    c.m.g_AlgGeg.Status[3] = 0;
    const StaalHaken& h = StaalGegHaken();
    if (!KPLIB_GetVexoTestAuto() && !(h.shellVerzoekBezig && h.shellVerzoekBezig()) && h.postCommando)
        h.postCommando(kReviewCommando);
    return 1;
}
