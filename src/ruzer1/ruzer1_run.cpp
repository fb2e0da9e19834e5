// The concrete design of a model, headless.
#include "ruzer1_run.h"
#include "ruzer1_scheurmodel.h"
#include "KpBetonInvoerControle.h"
#include "ruzer1_vwap.h"

#include "ruzer1_aansluitvlak.h"
#include "ruzer1_dwarskracht.h"
#include "ruzer1_staafgroepen.h"
#include "ruzer1_staven.h"
#include "ruzer1_vloer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "KpRekLock.h"
#include "VrResMessage.h"
#include "VrTrace.h"
#include "kplib_locks.h"
#include "kplib_selftest.h"
#include "kputl_contour.h"
#include "KpUtilBet.h"

namespace ruzer1 {

// ---------------------------------------------------------------- the concrete-check lock

namespace {
std::unique_ptr<kplib::NamedLock> g_normLock;
bool g_normGehouden = false;
std::map<int, std::unique_ptr<BetonBalkData>> g_resultaten;
}  // namespace

int NormCheckSemaphore(const char* naam) {
    VrTrace("::> NormCheckSemaphore   %s\n", naam ? naam : "");
    if (KPLIB_GetVexoTestAuto()) return 0;
    // no analysis may be running: the calculation lock is taken and given back
    if (kprekdrv::RekCheckSemaphore(naam) != 0) return -1;
    kprekdrv::RekReleaseSemaphore(naam);
    if (!g_normLock) g_normLock = std::make_unique<kplib::NamedLock>(kNormLockNaam);
    if (g_normGehouden) return 0;
    const bool ok = g_normLock->LockAsking(kNormLockWachtMs, [] {
        return VrMessageBox(nullptr, "Reken module Gelocked, Afbreken?", "Korvane: NormCheckSemaphore()", MB_YESNO) !=
               IDYES;
    });
    g_normGehouden = ok;
    return ok ? 0 : -1;
}

int NormReleaseSemaphore(const char* naam) {
    VrTrace("::< NormReleaseSemaphore %s\n", naam ? naam : "");
    if (g_normLock && g_normGehouden) {
        g_normLock->Unlock();
        g_normGehouden = false;
    }
    return 0;
}

bool NormLockGehouden() { return g_normGehouden; }

// ---------------------------------------------------------------- the beam's data

namespace {

struct SectorStuk {
    double van = 0, tot = 0;  // mm
    int doorsnede = -1;       // 0-based
};

// The runs of one section along the beam (sectors, or the default section over the whole length).
std::vector<SectorStuk> Stukken(KpModel& m, int balk, double L) {
    std::vector<SectorStuk> uit;
    Balk* b = GetBalk(m, balk);
    if (b->sectoren != nullptr && b->sectoren->count > 0) {
        double x = 0;
        for (int i = 0; i < b->sectoren->count; ++i) {
            const Sector& s = *b->sectoren->At<Sector>(i);
            const double eind = i + 1 == b->sectoren->count ? L : std::min(L, x + 1000.0 * s.Length);
            const int nr = s.SectionStartID - 1;
            if (!uit.empty() && uit.back().doorsnede == nr) uit.back().tot = eind;
            else uit.push_back({x, eind, nr});
            x = eind;
        }
    } else {
        uit.push_back({0.0, L, b->rec.DefaultSectionID - 1});
    }
    return uit;
}

// The zones of a wide-slab floor beam: one per run of sectors with the same zone number (0: no zone).
std::vector<BreedplaatZone> BreedplaatZones(KpModel& m, int balk, double L) {
    std::vector<BreedplaatZone> uit;
    Balk* b = GetBalk(m, balk);
    if (b->sectoren == nullptr) return uit;
    double x = 0;
    int16_t vorig = 0;
    for (int i = 0; i < b->sectoren->count; ++i) {
        const Sector& s = *b->sectoren->At<Sector>(i);
        const double eind = i + 1 == b->sectoren->count ? L : std::min(L, x + 1000.0 * s.Length);
        if (s.SlabID != 0 && s.SlabID == vorig && !uit.empty()) uit.back().tot = eind;
        else if (s.SlabID != 0) uit.push_back({s.SlabID, static_cast<int32_t>(uit.size()) + 1, x, eind});
        vorig = s.SlabID;
        x = eind;
    }
    return uit;
}

bool IsBeton(KpModel& m, int nr) {
    return nr >= 0 && nr < static_cast<int>(m.proj.doorsneden.size()) &&
           UtilBet_IsBetonDoorsnede(m.proj.doorsneden[static_cast<std::size_t>(nr)], m);
}

// The section object of a concrete stretch: rectangle h x b, the concrete of the section's material, the steel
// of the record, the layer levels of the first layers.
bool BouwDoorsnede(KpModel& m, WalgStrook& s, std::string& melding) {
    const KpDoorsnede& ds = m.proj.doorsneden[static_cast<std::size_t>(s.doorsnedeNr)];
    const uint8_t* img = ds.img.data();
    s.hoogte = 1000.0 * KpImgF64(img, 26);
    s.breedte = 1000.0 * KpImgF64(img, 34);
    if (!(s.hoogte > 0.0) || !(s.breedte > 0.0) || !std::isfinite(s.hoogte) || !std::isfinite(s.breedte)) {
        melding = "section " + std::to_string(s.doorsnedeNr + 1) + " has no height or width";
        return false;
    }
    if (!UtilBet_IsRechthoekigeDoorsnede(ds)) {
        melding = "section " + std::to_string(s.doorsnedeNr + 1) + " is not rectangular: its design is not available";
        return false;
    }
    const BetonGeg& g = s.betonGeg;
    for (int z = 0; z < 2; ++z)
        if (!(g.Zijde(z).dekking >= 0.0) || g.Zijde(z).dekking >= 0.5 * s.hoogte) {
            melding = std::string("the cover of the ") + (z == 1 ? "top" : "bottom") + " face of section " +
                      std::to_string(s.doorsnedeNr + 1) + " is half the height or more";
            return false;
        }
    const int matNr = std::max(0, KpImgI16(img, kDoorsnedeMateriaal) - 1);
    const double fck = m.g_pMaterialen->At<Materiaal>(matNr)->Quality;
    KpbetBeton* beton = nullptr;
    if (KPBET_Create_Beton(fck, std::max(1, g.cementElement), 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 0.0, s.hoogte,
                           kpbet::SPAN_REK_PARABOOL, &beton) != 1) {
        melding = "the concrete strength of section " + std::to_string(s.doorsnedeNr + 1) + " is not designed";
        return false;
    }
    const int soort = g.staalsoort >= 1 && g.staalsoort <= 9 ? g.staalsoort - 1 : kpbet::STAAL_USER;
    KpbetBetonStaal* staal = nullptr;
    if (KPBET_Create_BetonStaal(soort, g.fsrep, g.breukrek > 0.0 ? g.breukrek : 0.0, kpbet::STAAL_HORIZONTAAL, 0, 0,
                                &staal, 0) != 1) {
        KPBET_Delete_Materiaal(&beton);
        melding = "the reinforcing steel of section " + std::to_string(s.doorsnedeNr + 1) + " is not known";
        return false;
    }
    ContourPunt* contour = nullptr;
    int32_t aantal = 0;
    s.doorsnede = std::make_unique<KpbetDoorsnede>();
    KPBET_Init_Drsn(s.doorsnede.get(), 0, 28);
    bool ok = CreateContour(0, s.hoogte, s.breedte, 0, 0, 0, 0, 0, 0, 0, 0, &contour, &aantal) == 1;
    if (ok) {
        KpbetOppervlak opp;
        opp.beton = beton;
        opp.aantal = aantal;
        opp.contour = contour;
        ok = KPBET_Set_Drsn_Oppervlak(s.doorsnede.get(), 0, 1, &opp) == 1;
    }
    FreeContour(contour);
    s.materialen.clear();
    if (beton != nullptr) s.materialen.push_back(*beton);
    // the concrete of a compression layer cast on the section, for the shear checks that ask for it
    if (const double fLaag = DruklaagSterkte(m, s); fLaag > 0.0) {
        KpbetBeton* laag = nullptr;
        if (KPBET_Create_Beton(fLaag, std::max(1, g.cementDruklaag), 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 0.0,
                               s.hoogte, kpbet::SPAN_REK_PARABOOL, &laag) == 1)
            s.materialen.push_back(*laag);
        KPBET_Delete_Materiaal(&laag);
    }
    ok = ok && KPBET_Set_MateriaalDwarskrachtBeton(s.doorsnede.get(), beton) == 1 &&
         KPBET_Set_MateriaalLangsWapening(s.doorsnede.get(), staal) == 1 &&
         KPBET_Bepaal_Drsn_Grootheden(s.doorsnede.get(), kpbet::DRSN_ALLES, 2, 0, 0) == 1;
    KPBET_Delete_Materiaal(&beton);
    KPBET_Delete_Materiaal(&staal);
    if (ok) ok = KPBET_Set_Drsn_Pos_LangsWapening(s.doorsnede.get(), WalgLaagPositieMetDekking(s, 1, 0),
                                                  WalgLaagPositieMetDekking(s, 0, 0)) == 1;
    if (!ok) {
        s.doorsnede.reset();
        melding = "the section object of section " + std::to_string(s.doorsnedeNr + 1) + " could not be made";
    }
    return ok;
}

}  // namespace

bool BalkHeeftBetonDoorsnede(KpModel& m, int balk) {
    if (m.g_pBalken == nullptr || balk < 0 || balk >= m.g_pBalken->count) return false;
    for (const SectorStuk& s : Stukken(m, balk, 1.0))
        if (IsBeton(m, s.doorsnede)) return true;
    return false;
}

bool BouwBetonBalkData(KpModel& m, const kprek::RekenModel* rm, int balk, BetonBalkData& d, std::string& melding) {
    d = BetonBalkData{};
    d.balkIndex = balk;
    double L = 1000.0 * GetBalk(m, balk)->rec.Length;
    if (rm != nullptr) {
        double eind = 0;
        for (const kprek::RekStaaf& s : rm->staven)
            if (s.balk == balk + 1) eind = std::max(eind, 1000.0 * (s.posInBalk + s.lengte));
        if (eind > 0.0) L = eind;
    }
    if (!(L > 0.0)) {
        melding = "the beam has no length";
        return false;
    }
    d.lengte = L;
    bool eerste = true;
    int vorigBeton = -1;
    for (const SectorStuk& st : Stukken(m, balk, L)) {
        WalgStrook s;
        s.xVan = st.van;
        s.xTot = st.tot;
        s.doorsnedeNr = st.doorsnede;
        s.isBeton = IsBeton(m, st.doorsnede) ? 1 : 0;
        s.continuiteit = vorigBeton < 0 || vorigBeton == s.isBeton ? 1 : 0;
        vorigBeton = s.isBeton;
        if (s.isBeton) {
            if (st.doorsnede >= static_cast<int>(m.proj.wapDoorsneden.size())) {
                melding = "the reinforced-section record of section " + std::to_string(st.doorsnede + 1) + " is missing";
                return false;
            }
            s.betonGegNr = st.doorsnede;
            s.betonGeg = BetonGeg_UitOpslag(m.proj.wapDoorsneden[static_cast<std::size_t>(st.doorsnede)]);
            if (!BetonGeg_IsGeldig(s.betonGeg)) {
                melding = "the reinforced-section record of section " + std::to_string(st.doorsnede + 1) +
                          " has no steel strength or grain size";
                return false;
            }
            BetonGeg_Herstel(s.betonGeg, KPLIB_GetNormBeton());
            const BetonGeg& g = s.betonGeg;
            for (int z = 0; z < 2; ++z) {
                const BetonZijdeGeg& f = g.Zijde(z);
                s.gegevens.dekking[static_cast<std::size_t>(z)] = f.dekking;
                s.gegevens.staafMaat[static_cast<std::size_t>(z)] =
                    g.rekenType == 1 ? UtilBet_StaafMaat(g, z) : f.hoofdDiameter;
                s.gegevens.laagTussenruimte[static_cast<std::size_t>(z)] = f.laagAfstand;
            }
            s.gegevens.beugelDiameter = g.beugelDiameter;
            s.soort = g.elementType;
            s.basisSchakelaar = 1;
            if (!BouwDoorsnede(m, s, melding)) return false;
            if (eerste) {
                d.elementSoort = g.elementType;
                d.rekenTypeGewoon = g.rekenType;
                d.rekenType = g.elementType == ELEMENT_BREEDPLAAT ? 1 : g.rekenType;
                d.beugelStrategie = g.beugelAlternatief;
                d.doorsnedeRef = st.doorsnede;
                eerste = false;
            }
        }
        d.stroken.push_back(std::move(s));
    }
    if (eerste) {
        melding = "the beam has no concrete section";
        return false;
    }
    if (d.elementSoort == ELEMENT_BREEDPLAAT) d.breedplaatZones = BreedplaatZones(m, balk, L);
    return true;
}

// ---------------------------------------------------------------- the run

int OntwerpBetonSituatie(KpModel& m, const kprek::RekenModel* rm, kprek::RekContext& ctx, BetonBalkData& d,
                         const WapResultaten& r, DwkRunVlaggen& vlag, const BetonOntwerpInstellingen& inst) {
    BerekenLangsWapeningSituatie(m, rm, ctx, d, r, inst);
    const WapStatusRecord& st = d.resultaat[d.situatie == SITUATIE_BRAND ? 1 : 0].status;
    if (st.status <= 0 && st.status != WAPSTATUS_ITEM_MISLUKT) return st.status;
    VerdeelWapItems(d);
    OntwerpVloerNetten(d);
    LegStavenBalk(&m, rm, ctx, d, r);
    VerloopEgalBalk(&m, d);
    const std::size_t meldingen = d.meldingen.size();
    const DwkRunVlaggen vlagVoor = vlag;
    BerekenDwarskrachtWapening(m, rm, ctx, d, r, vlag, inst);
    // the longitudinal bars of torsion are added to the faces: the bars are laid out again and the stirrups
    // designed with them (the bars of torsion do not count for the shear concrete, so the zones stay)
    if (ZetTorsieLangsWapening(d)) {
        d.meldingen.resize(meldingen);
        vlag = vlagVoor;
        VerdeelWapItems(d);
        LegStavenBalk(&m, rm, ctx, d, r);
        VerloopEgalBalk(&m, d);
        BerekenDwarskrachtWapening(m, rm, ctx, d, r, vlag, inst);
    }
    BouwStavenLijst(d);
    return st.status;
}

BetonRunUitslag HRV_check_normen_rekenen(KpModel& m, kprek::RekenModel* rm, const BetonOntwerpInstellingen& inst) {
    BetonRunUitslag uit;
    BetonResultaten_Wis();
    const int nBalken = m.g_pBalken ? m.g_pBalken->count : 0;
    bool uiterst = false;
    for (int c = 0; m.g_pCombinaties != nullptr && c < m.g_pCombinaties->count; ++c)
        uiterst = uiterst || m.g_pCombinaties->At<LoadCombination>(c)->Type == 1;
    if (NormCheckSemaphore("HRV_check_normen_rekenen") != 0) {
        uit.lockGeweigerd = true;
        return uit;
    }
    // the covers of every concrete section against their minimum, into the warnings list
    if (KPLIB_GetNormBeton() != 0) BetonGeg_ControleerAlleDoorsneden(m, true);
    kprek::RekContext ctx;
    DwkRunVlaggen dwkVlag;
    for (int b = 0; b < nBalken; ++b) {
        if (!BalkHeeftBetonDoorsnede(m, b)) continue;
        BetonBalkUitslag bu;
        bu.balk = b;
        auto d = std::make_unique<BetonBalkData>();
        std::string melding;
        if (!uiterst) {
            bu.meldingen.push_back("the project has no ultimate load combination: the beam is not designed");
        } else if (!BouwBetonBalkData(m, rm, b, *d, melding)) {
            bu.meldingen.push_back(melding);
        } else {
            WapResultaten r;
            if (rm != nullptr) LeesWapResultaten(*rm, b, SITUATIE_NORMAAL, r);
            d->situatie = SITUATIE_NORMAAL;
            ZetBrandSituatie(d.get());
            OntwerpBetonSituatie(m, rm, ctx, *d, r, dwkVlag, inst);
            const WapStatusRecord& st = d->resultaat[0].status;
            bu.status = st.status;
            if (st.status == WAPSTATUS_RESULTATEN_ONTBREKEN) bu.meldingen.push_back(st.meldingen.front());
            // the concrete library has no fire rules: the beam keeps its normal design and says so
            if (IsBrandwerendheidAan(m)) {
                d->heeftBrand = 1;
                bu.meldingen.push_back("fire situation not designed");
            }
            for (const std::string& t : d->meldingen) bu.meldingen.push_back(t);
            for (const WapItem& it : d->resultaat[0].items)
                if (it.status == WAPSTATUS_ITEM_MISLUKT)
                    bu.meldingen.push_back("item " + std::to_string(it.index + 1) + " could not be designed (code " +
                                           std::to_string(it.code) + ")");
            if (st.status > 0 || st.status == WAPSTATUS_ITEM_MISLUKT) {
                // the prescribed ranges: laid out from this design, or kept and checked on an edited beam
                VwapNaOntwerp(m, b, *d);
                g_resultaten[b] = std::move(d);
            }
        }
        uit.balken.push_back(std::move(bu));
    }
    NormReleaseSemaphore("HRV_check_normen_rekenen");
    return uit;
}

BetonBalkData* GetBalkBetonResultaat(int balk) {
    const auto it = g_resultaten.find(balk);
    return it == g_resultaten.end() ? nullptr : it->second.get();
}

void BetonResultaten_Wis() {
    g_resultaten.clear();
    VwapResultaten_Wis();
    ScheurModel_Wis();
}

}  // namespace ruzer1
