// Prescribed reinforcement of a concrete beam: mode state, layout from the design, bars of the items, section
// check, position table and quantities.
#include "ruzer1_vwap.h"
#include "ruzer1_brand.h"
#include "ruzer1_vwaplijnen.h"
#include "ruzer1_vwapgebruik.h"
#include "ruzer1_vwapbreedte.h"

#include "ruzer1_run.h"
#include "ruzer1_verificatie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "KpBetonAlgGeg.h"
#include "KpMinDekking.h"
#include "kpbet.h"
#include "kpio_strfmt.h"
#include "kplib_texts.h"
#include "ruzer1_scheur.h"
#include "ruzer1_staafgroepen.h"
#include "ruzer1_staven.h"
#include "ruzer1_langswap.h"

namespace ruzer1 {

namespace {
constexpr double kEps = 2.22e-16;
constexpr double kPi = 3.14159265358979323846;
double Cirkel(double d) { return kPi * d * d / 4.0; }

struct VwapToestand {
    int modus = 0, laatsteModus = 1, momType = 1;
    uint8_t stijfheden = 0, scheurwijdtes = 0;
    int keuze = 0, initBezig = 0;
};
VwapToestand& Toestand() {
    static VwapToestand t;
    return t;
}

std::string Fmt(const char* f, double a) {
    char t[256];
    VR_SnprintfC(t, sizeof t, f, a);
    return t;
}
std::string Fmt(const char* f, double a, double b) {
    char t[256];
    VR_SnprintfC(t, sizeof t, f, a, b);
    return t;
}
// A text of the error list with a word and two numbers ("Afst. 1e-2e laag %s:%.1lf < min:%.1lf").
std::string VwapFmtTekst(const std::string& f, const std::string& woord, double a, double b) {
    char t[256];
    VR_SnprintfC(t, sizeof t, f.c_str(), woord.c_str(), a, b);
    return t;
}
}  // namespace

// ------------------------------------------------------------------ mode state

int GetVwapModus() { return Toestand().modus; }
void SetVwapModus(int waarde) {
    VwapToestand& t = Toestand();
    if (t.modus > 0) t.laatsteModus = t.modus;
    t.modus = waarde;
}
int GetVwapLaatsteModus() { return Toestand().laatsteModus; }
int GetVwapMomType() { return Toestand().momType; }
void ZetVwapMomType(int type) { Toestand().momType = type; }
bool GetVwapToonStijfheden() { return Toestand().stijfheden != 0; }
bool GetVwapToonScheurwijdtes() { return Toestand().scheurwijdtes != 0; }
int GetVwapToonKeuze() { return Toestand().keuze; }
void SetVwapToonStijfheden(int vlag) { Toestand().stijfheden = vlag ? 1 : 0; }
void SetVwapWeergave(int vlag) { Toestand().scheurwijdtes = vlag ? 1 : 0; }
void SetVwapToonKeuze(int keuze) { Toestand().keuze = keuze; }
bool IsVwapInitBezig() { return Toestand().initBezig != 0; }
void ZetVwapInitBezig(int balkPlusEen) { Toestand().initBezig = balkPlusEen; }
void VwapReset() {
    VwapToestand& t = Toestand();
    t.modus = 0, t.laatsteModus = 1, t.momType = 1;
    t.stijfheden = t.scheurwijdtes = 0;
    t.keuze = 0;
}
int VwapCombinatieType(int momType, int scheurType) {
    if (momType == 1) return 1;
    if (momType == 8) return 6;
    return scheurType;
}

// ------------------------------------------------------------------ ranges and items

void VwapEffectiefBereik(const VwapBereik& r, double& van, double& tot) {
    van = r.VerbindingBegin >= 1 ? r.Begin : r.Begin + std::max(0.0, 69.9 - r.VerlengingBegin);
    tot = r.VerbindingEind >= 1 ? r.Eind : r.Eind - std::max(0.0, 69.9 - r.VerlengingEind);
    if (r.IsBasis) {
        // a basic bar counts over its needed stretch when its anchorage ends just short of it
        if (van < r.NodigBegin && van > r.NodigBegin - 69.9) van = r.NodigBegin;
        if (tot > r.NodigEind && tot < r.NodigEind + 69.9) tot = r.NodigEind;
    }
}

double VwapItemPositie(const WapItem& it) { return std::max(it.xBegin + 2.0, std::min(it.xMaatgevend, it.xEind - 2.0)); }

double VwapItemStaven::LaagOppervlak(int laag) const {
    double a = 0;
    for (const VwapSlot& s : basis[static_cast<std::size_t>(laag)]) a += s.aantal * Cirkel(s.diameter);
    for (const VwapSlot& s : bijleg[static_cast<std::size_t>(laag)]) a += s.aantal * Cirkel(s.diameter);
    return a;
}

int VwapItemStaven::LaagStaven(int laag, double& diameter) const {
    double n = 0;
    diameter = 0;
    auto tel = [&](const VwapSlot& s) {
        if (s.aantal <= kEps) return;
        n += s.aantal;
        diameter = std::max(diameter, s.diameter);
    };
    for (const VwapSlot& s : basis[static_cast<std::size_t>(laag)]) tel(s);
    for (const VwapSlot& s : bijleg[static_cast<std::size_t>(laag)]) tel(s);
    return static_cast<int>(std::ceil(n - 1e-6));
}

bool IsItemInBereik(const BetonBalkData& d, const VwapBereik& r) {
    for (const WapItem& it : d.resultaat[0].items)
        if (it.Zijde() == r.Zijde && it.xMaatgevend >= r.NodigBegin - kEps && it.xMaatgevend <= r.NodigEind + kEps)
            return true;
    return false;
}

void VwapItemWapening(const BetonBalkData& d, const VwapBereikTabel& t, const WapItem& it, int zijde,
                      VwapItemStaven& s) {
    for (int l = zijde; l < 4; l += 2) {
        s.basis[static_cast<std::size_t>(l)] = {};
        s.bijleg[static_cast<std::size_t>(l)] = {};
    }
    const double x = std::max(it.xBegin + 2.0, std::min(it.xMaatgevend, it.xEind - 2.0));
    // on the compression side of the item an additional range of another item is not counted once the bars
    // already taken reach the item's required area there
    const bool andereZijde = zijde != it.Zijde();
    double som = 0;
    for (int i = 0; i < t.Aantal(); ++i) {
        const VwapBereik& r = t.r[static_cast<std::size_t>(i)];
        if (r.Zijde != zijde || !(r.Aantal > 0) || r.Laag < 0 || r.Laag > 3 || r.Laag % 2 != zijde) continue;
        if (andereZijde && !r.IsBasis && som >= it.As[static_cast<std::size_t>(zijde)] * 1.001 && IsItemInBereik(d, r))
            continue;
        double van = 0, tot = 0;
        VwapEffectiefBereik(r, van, tot);
        if (!(x > van && x < tot)) continue;
        VwapSlot* slot = nullptr;
        if (r.IsBasis) {
            for (VwapSlot& k : s.basis[static_cast<std::size_t>(r.Laag)])
                if (k.diameter < 0.01 || std::fabs(k.diameter - r.Diameter) < 0.01) {
                    slot = &k;
                    break;
                }
        } else {
            for (VwapSlot& k : s.bijleg[static_cast<std::size_t>(r.Laag)])
                if (k.diameter < 0.01 || std::fabs(k.diameter - r.Diameter) < 0.01) {
                    slot = &k;
                    break;
                }
        }
        if (slot == nullptr) continue;
        // on a wide-slab floor the bars of the first layer near a zone end count by the part of their anchorage
        // length that lies in the zone
        double deel = 1.0;
        if (BreedplaatZone z; r.Laag == 0 && ZoekBreedplaatZone(d, x, z)) {
            const double afstand = std::min(x - z.van, z.tot - x);
            if (r.Verankeringslengte > afstand) deel = r.Verankeringslengte != 0.0 ? afstand / r.Verankeringslengte : 1.0;
        }
        slot->aantal += deel * r.Aantal;
        slot->bundels += r.PerBundel;
        slot->diameter = r.Diameter;
        slot->staafSoort = r.StaafSoort;
        slot->bundelSoort = r.BundelSoort;
        slot->breedte = r.BreedteAfhankelijk;
        if (slot->bundels > 0 && slot->bundelSoort == 0) slot->bundelSoort = 1;
        slot->bereiken.push_back(i);
        if (andereZijde) som += r.Mm2;
    }
    double a = 0;
    for (int l = zijde; l < 4; l += 2) {
        auto& b = s.basis[static_cast<std::size_t>(l)];
        if (b[1].diameter > b[0].diameter && b[1].aantal > 0) std::swap(b[0], b[1]);
        a += s.LaagOppervlak(l);
    }
    s.oppervlak[static_cast<std::size_t>(zijde)] = a;
}

int VwapIndelenUitItems(const BetonBalkData& d, VwapBereikTabel& t) {
    t.r.clear();
    std::vector<VwapBereik> nieuw;
    for (const LangsWapItem& g : d.resultaat[0].staven) {
        if (!(g.aantal > kEps) || !(g.diameter > 0.0) || g.laag < 0 || g.laag > 3) continue;
        VwapBereik r;
        r.Zijde = static_cast<int16_t>(g.laag % 2);
        r.Laag = g.laag;
        // the bars that hold the stirrups where a layer had none are the beam's running (basic) bars
        r.IsBasis = static_cast<int16_t>(g.basis != 0 || g.vulling != 0 ? 1 : 0);
        r.Diameter = g.diameter;
        r.Aantal = g.aantal;
        r.Mm2 = g.aantal * Cirkel(g.diameter);
        r.Begin = g.start;
        r.Eind = g.eind;
        // bars that run on past a beam end into the adjoining member
        r.VerlengingBegin = g.uitsteekStart;
        r.VerlengingEind = g.uitsteekEind;
        r.NodigBegin = std::max(g.veldStart, g.start);
        r.NodigEind = std::min(g.veldEind, g.eind);
        if (r.NodigEind < r.NodigBegin) r.NodigBegin = r.NodigEind = 0.5 * (g.start + g.eind);
        r.BenodigdeVerankeringBegin = g.verankeringStart;
        r.BenodigdeVerankeringEind = g.verankeringEind;
        r.Verankeringslengte = std::max(g.verankeringStart, g.verankeringEind);
        r.LaagHoogte = g.niveau;
        r.HoogteBegin = g.niveauStart != 0.0 ? g.niveauStart : g.niveau;
        r.HoogteEind = g.niveauEind != 0.0 ? g.niveauEind : g.niveau;
        // counted bars or bars that follow the width: settled from the section's reinforcement text below
        r.BreedteAfhankelijk = 0;
        r.StaafSoort = 1;
        r.BundelSoort = r.IsBasis ? g.bundeling : std::max(1, g.bundeling);
        // the first layer of a wide-slab floor: the zone that holds the range, whose bars are anchored in it
        if (BreedplaatZone z; r.Laag == 0 && ZoekBreedplaatZone(d, 0.5 * (r.Begin + r.Eind), z)) {
            r.ZoneNummer = z.nummer;
            r.BenodigdeVerankeringBegin = r.BenodigdeVerankeringEind = r.Verankeringslengte;
        }
        nieuw.push_back(r);
    }
    // basic ranges of a side that continue each other with the same bars become one range
    for (std::size_t i = 0; i < nieuw.size(); ++i) {
        VwapBereik& a = nieuw[i];
        if (!a.IsBasis || !(a.Aantal > 0)) continue;
        for (std::size_t j = 0; j < nieuw.size(); ++j) {
            VwapBereik& b = nieuw[j];
            // (on a wide-slab floor the first layer's ranges of different zones stay apart)
            if (j == i || !b.IsBasis || !(b.Aantal > 0) || b.Laag != a.Laag || b.ZoneNummer != a.ZoneNummer) continue;
            if (std::fabs(b.Diameter - a.Diameter) > 0.1 || std::fabs(b.Aantal - a.Aantal) > kEps) continue;
            if (b.NodigBegin < a.NodigEind - 2.0 || b.NodigBegin > a.Eind + 300.0) continue;
            if (b.Eind > a.Eind) {
                a.Eind = b.Eind;
                a.VerlengingEind = b.VerlengingEind;
            }
            if (b.NodigEind > a.NodigEind) {
                a.NodigEind = b.NodigEind;
                a.BenodigdeVerankeringEind = b.BenodigdeVerankeringEind;
                a.HoogteEind = b.HoogteEind;
            }
            a.Verankeringslengte = std::max(a.Verankeringslengte, b.Verankeringslengte);
            b.Aantal = 0;
            j = static_cast<std::size_t>(-1);  // the longer range may now reach another one
        }
    }
    // the same bars of a layer that meet end to end at one level (a group joined to the group of the next item,
    // the bars on the other face followed by the bars that hold the stirrups) are one run of bars: one range
    for (std::size_t i = 0; i < nieuw.size(); ++i) {
        VwapBereik& a = nieuw[i];
        if (!(a.Aantal > 0)) continue;
        for (std::size_t j = 0; j < nieuw.size(); ++j) {
            VwapBereik& b = nieuw[j];
            if (j == i || !(b.Aantal > 0) || b.Laag != a.Laag || b.ZoneNummer != a.ZoneNummer) continue;
            if (std::fabs(b.Diameter - a.Diameter) > 0.1 || std::fabs(b.Aantal - a.Aantal) > kEps) continue;
            if (std::fabs(b.Begin - a.Eind) > 1.0 || a.VerlengingEind > 0.0 || b.VerlengingBegin > 0.0) continue;
            if (std::fabs(b.HoogteBegin - a.HoogteEind) > 1.0 || !(b.Eind > a.Eind)) continue;
            a.Eind = b.Eind;
            a.VerlengingEind = b.VerlengingEind;
            a.NodigEind = std::max(a.NodigEind, b.NodigEind);
            a.BenodigdeVerankeringEind = b.BenodigdeVerankeringEind;
            a.HoogteEind = b.HoogteEind;
            a.Verankeringslengte = std::max(a.Verankeringslengte, b.Verankeringslengte);
            a.IsBasis = static_cast<int16_t>(a.IsBasis != 0 || b.IsBasis != 0 ? 1 : 0);
            a.BundelSoort = std::max(a.BundelSoort, b.BundelSoort);
            b.Aantal = 0;
            j = static_cast<std::size_t>(-1);  // the longer range may now meet another one
        }
    }
    for (const VwapBereik& r : nieuw) {
        if (!(r.Aantal > 0)) continue;
        if (!t.RuimteVoorEen()) break;
        t.r.push_back(r);
    }
    // basic ranges first, top before bottom, along the beam
    std::stable_sort(t.r.begin(), t.r.end(), VergelijkVwapBereiken);
    for (int i = 0; i < t.Aantal(); ++i)
        t.r[static_cast<std::size_t>(i)].Nummer = t.r[static_cast<std::size_t>(i)].LabelNummer = static_cast<int16_t>(i);
    // bars at a spacing that continue each other at the same spacing form a chain; ranges end at the changes of
    // width; bars at a spacing that cross a change of width are split there into pieces of their own numbers
    if (VwapBreedteSoortBepalen(d, t)) VwapBreedteBereikenKoppelen(d, t);
    VwapBereikenAanSectieGrens(d, t);
    VwapSplitsBijBreedteSprong(d, t, true);
    return t.Aantal();
}

// ------------------------------------------------------------------ the section check

std::string GetVwapTekst(int regel) {
    static const char* const kTekst[26] = {"Vrije ruimte:%.1lf < %.1lf",
                                           "H.o.h: %.1lf > %.1lf",
                                           "Md %.2lf > Mu %.2lf",
                                           "Scheurvorming voldoet niet",
                                           "Het wapeningsverloop voldoet niet",
                                           "Sponningen zijn niet voorzien",
                                           "Staafdiameter:%.1lf < min.:%.1lf",
                                           "Dekking:%.1lf < minimum:%.1lf",
                                           "Onder",
                                           "Boven",
                                           "onv",
                                           "vol",
                                           "B",
                                           "xu/d is groter dan kxmax.",
                                           "voldoet niet aan minimum wapening.",
                                           "Te weinig drukwapening.",
                                           "Nog niet berekend",
                                           "De dekkingslijn van de wapening voldoet niet overal.",
                                           "Tus.afst.2e laag %s:%.1lf < min:%.1lf",
                                           "Resultaten zijn niet meer actueel!",
                                           "Eerst herrekenen.",
                                           "Afst. 1e-2e laag %s:%.1lf < min:%.1lf",
                                           "Vrije ruimte 2e laag:%.1lf < %.1lf",
                                           "H.o.h. 2e laag: %.1lf > %.1lf",
                                           "Scheurvorming voldoet niet op pos:%.0lf",
                                           "Fout"};
    if (regel < 0 || regel >= 26) return {};
    const std::string t = GetResTekst(nullptr, "BET_VWAP", regel);
    return t.empty() ? kTekst[regel] : t;
}

bool VwapMomentOverschreden(double Md, double Mu) { return std::fabs(Md) > std::fabs(Mu) * 1.001; }

std::string VwapMomentRegel(double Md, double Mu) { return Fmt(GetVwapTekst(2).c_str(), std::fabs(Md) / 1e6, std::fabs(Mu) / 1e6); }

std::string VwapNietGetoondTekst(int n) {
    std::string f = GetResTekst(nullptr, "VWAP_TABEL_VOL", 0);
    if (f.empty()) f = "%d bereiken niet getoond (ten hoogste 12 regels)";
    char t[256];
    VR_SnprintfC(t, sizeof t, f.c_str(), n);
    return t;
}

namespace {
// The bars of a side of an item as bar records of the section (layer positions of the stretch). In fire every bar
// is a record of its own at its place across the width, its temperature taken there: the basic bars at the
// corners and inwards, the additional bars in the middle places (bundled bars counted as single bars).
void VoegStavenToe(const WalgStrook& s, const BetonBalkData& d, KpbetDoorsnede* ds, const VwapItemStaven& st, int zijde,
                   std::vector<KpbetLangsWap>& lijst, bool brand = false) {
    const KpbetBetonStaal* staal = brand && ds->brand.aan ? &ds->brand.staalLangs : &ds->staalLangs;
    for (int l = zijde; l < 4; l += 2) {
        const double y = WalgLaagPositieMetDekking(s, l, d.rekenType);
        if (!brand) {
            auto voeg = [&](const VwapSlot& k) {
                if (k.aantal <= kEps || k.diameter <= 0.0) return;
                const int n = std::max(1, static_cast<int>(std::ceil(k.aantal - 1e-9)));
                KpbetLangsWap w;
                KPBET_SetLangsWapItem(&w, 0.0, y, k.diameter, n, 2, staal, k.aantal / n, 1.0, 0, l, 0.0, 0, 0.0, 0.0, 0);
                lijst.push_back(w);
            };
            for (const VwapSlot& k : st.basis[static_cast<std::size_t>(l)]) voeg(k);
            for (const VwapSlot& k : st.bijleg[static_cast<std::size_t>(l)]) voeg(k);
            continue;
        }
        struct Staaf {
            double diameter, fOpp;
        };
        std::vector<Staaf> staven;  // basic bars first
        double dikst = 0.0;
        auto voeg = [&](const VwapSlot& k) {
            if (k.aantal <= kEps || k.diameter <= 0.0) return;
            const int n = std::max(1, static_cast<int>(std::ceil(k.aantal - 1e-9)));
            for (int i = 0; i < n; ++i) staven.push_back({k.diameter, k.aantal / n});
            dikst = std::max(dikst, k.diameter);
        };
        for (const VwapSlot& k : st.basis[static_cast<std::size_t>(l)]) voeg(k);
        for (const VwapSlot& k : st.bijleg[static_cast<std::size_t>(l)]) voeg(k);
        const int n = static_cast<int>(staven.size());
        const std::vector<double> plaats = StaafPlaatsenOverBreedte(s, zijde, dikst, n);
        for (int i = 0; i < n; ++i) {
            // the places from the outside in: 0, n-1, 1, n-2, ...
            const int p = i % 2 == 0 ? i / 2 : n - 1 - i / 2;
            KpbetLangsWap w;
            KPBET_SetLangsWapItem(&w, plaats[static_cast<std::size_t>(p)], y, staven[static_cast<std::size_t>(i)].diameter,
                                  1, 2, staal, staven[static_cast<std::size_t>(i)].fOpp, 1.0, p == 0 || p == n - 1 ? 1 : 0,
                                  l, 0.0, 0, 0.0, 0.0, 0);
            lijst.push_back(w);
        }
    }
}
}  // namespace

std::vector<KpbetLangsWap> VwapStaafRecords(const WalgStrook& s, const BetonBalkData& d, const VwapItemStaven& st,
                                            bool brand) {
    std::vector<KpbetLangsWap> lijst;
    if (!s.doorsnede) return lijst;
    VoegStavenToe(s, d, s.doorsnede.get(), st, 0, lijst, brand);
    VoegStavenToe(s, d, s.doorsnede.get(), st, 1, lijst, brand);
    return lijst;
}

VwapBrandSectie::VwapBrandSectie(WalgStrook& s, bool brand) {
    KpbetDoorsnede* ds = s.doorsnede.get();
    if (!brand || ds == nullptr) return;
    if (KPBET_IsBrandToegestaan(ds) != 1) return;
    if (!ds->brand.aan) {
        KPBET_Set_RekenMetBrand(ds, 1);
        ds_ = ds;
    }
    aan_ = ds->brand.aan;
}

VwapBrandSectie::~VwapBrandSectie() {
    if (ds_ != nullptr) KPBET_Set_RekenMetBrand(ds_, 0);
}

bool VwapControleerPositie(BetonBalkData& d, const VwapBereikTabel& t, const WapItem& it, VwapControle& uit,
                           bool registreer, bool brand) {
    const double x = VwapItemPositie(it);
    WalgStrook* s = ZoekWapBereikNode(d, x);
    if (s == nullptr || !s->doorsnede || !s->isBeton) return false;
    KpbetDoorsnede* ds = s->doorsnede.get();
    // in fire the section as the fire leaves it, its bars at their temperatures; a section with no fire design
    // has nothing to show in fire
    const VwapBrandSectie inBrand(*s, brand);
    if (brand && !inBrand.Aan()) return false;
    const int zijde = it.Zijde(), druk = 1 - zijde;
    VwapItemStaven st;
    VwapItemWapening(d, t, it, 1, st);
    VwapItemWapening(d, t, it, 0, st);
    std::vector<KpbetLangsWap> lijst;
    VoegStavenToe(*s, d, ds, st, zijde, lijst, brand);
    VoegStavenToe(*s, d, ds, st, druk, lijst, brand);

    VwapControle c;
    c.Md = it.mMaatgevend;
    c.Aa = st.oppervlak[static_cast<std::size_t>(zijde)];
    KPBET_Set_Drsn_Pos_LangsWapening(ds, WalgLaagPositieMetDekking(*s, 1, d.rekenType),
                                     WalgLaagPositieMetDekking(*s, 0, d.rekenType));
    KPBET_Set_Drsn_BasisLangsWapening(ds, 0, nullptr);
    KPBET_Set_Drsn_LangsWapening(ds, static_cast<int>(lijst.size()), lijst.data(), 0);
    // The section at the position with its bars is the one the cross-section verification shows.
    if (registreer) {
        char positie[16];
        std::snprintf(positie, sizeof positie, "%.0f", x);
        BetonVerificatie_ZetDoorsnede(positie, *ds, zijde);
    }
    KpbetWapRes res;
    KPBET_InitWapRes(&res);
    // without a moment the capacity is asked in the direction of the item's side
    const double M = std::fabs(it.mMaatgevend) > 0.0 ? it.mMaatgevend : (zijde == 1 ? 2.0 : -2.0);
    c.status = lijst.empty() ? kpbet::WAPRES_OVERSCHREDEN : KPBET_Bepaal_Opneembaar_Moment(ds, M, 0.0, &res);
    // a flanged section: the minimum rules with the flange of the region at the position
    if (!lijst.empty()) res.status = c.status = FlensMinimumStatus(*s, x, res);
    KPBET_Set_Drsn_LangsWapening(ds, 0, nullptr, 0);
    c.Mu = lijst.empty() || !std::isfinite(res.MRd) || c.status == kpbet::WAPRES_ONMOGELIJK ? 0.0 : std::fabs(res.MRd);
    if (c.status == kpbet::WAPRES_DRUKZONE_TE_GROOT) c.resultaat = -3;
    if (it.As[static_cast<std::size_t>(druk)] > st.oppervlak[static_cast<std::size_t>(druk)] + kEps && c.status == 0)
        c.status = -8;

    bool bevinding = false;
    auto regel = [&](std::string r) {
        c.fouten.push_back(std::move(r));
        bevinding = true;
    };
    if (c.status == kpbet::WAPRES_DRUKZONE_TE_GROOT) regel(GetVwapTekst(13));
    else if (c.status == -8) regel(GetVwapTekst(15));
    else if (c.status == kpbet::WAPRES_MINIMUM_NIET || c.status == kpbet::WAPRES_MINIMUM_NIET_DRUK) regel(GetVwapTekst(14));
    if (c.status != -8 && c.status != kpbet::WAPRES_MINIMUM_NIET && c.status != kpbet::WAPRES_MINIMUM_NIET_DRUK &&
        (VwapMomentOverschreden(c.Md, c.Mu) || c.status == kpbet::WAPRES_OVERSCHREDEN))
        regel(VwapMomentRegel(c.Md, c.Mu));
    // centre spacing against the largest of the member (EN 1992-1-1 9.2-9.6 by the library) and clear distance
    // between the bars of each layer, item's side first
    const BetonGeg& g = s->betonGeg;
    const bool plaat = d.elementSoort == 1 || d.elementSoort == 4;
    const int soort = DetailleringSoort(d);
    for (int z : {zijde, druk}) {
        const std::string achter = " (" + GetVwapTekst(8 + z) + ")";
        const double binnen = s->breedte - 2.0 * (s->gegevens.dekking[static_cast<std::size_t>(z)] + g.beugelDiameter);
        std::array<double, 2> dikst{};  // the thickest bar of layer counters 1 and 2
        for (int teller = 1; teller <= 2; ++teller) {
            const int l = KPBET_GetLaagNrFromZijdeAndLaagTeller(z, teller, 2);
            double som = 0, posities = 0, dmax = 0;
            auto tel = [&](const VwapSlot& k) {
                if (k.aantal <= kEps) return;
                som += k.aantal * k.diameter;
                // bars of a bundle stand in one position
                posities += std::max(0.0, k.aantal - k.bundels);
                dmax = std::max(dmax, k.diameter);
            };
            for (const VwapSlot& k : st.basis[static_cast<std::size_t>(l)]) tel(k);
            for (const VwapSlot& k : st.bijleg[static_cast<std::size_t>(l)]) tel(k);
            dikst[static_cast<std::size_t>(teller - 1)] = dmax;
            const int n = static_cast<int>(std::ceil(posities - 1e-6));
            if (n < 2) continue;
            // the outer bars' centres half the thickest bar inside the stirrups
            const double hoh = (binnen - dmax) / (n - 1);
            double hohMax = 0;
            if (KPBET_max_hoh(soort, binnen, s->hoogte, dmax, 0, 0, &hohMax) == 0 && hohMax < hoh * 0.9999)
                regel(Fmt(GetVwapTekst(teller == 1 ? 1 : 23).c_str(), hoh, hohMax) + achter);
            const double vrij = (binnen - som) / (n - 1);
            const double nodig = MinimaleVrijeTussenruimte(dmax, g.grootsteKorrel);
            if (nodig * 0.9999 >= vrij)
                regel(Fmt(GetVwapTekst(teller == 1 ? 0 : 22).c_str(), std::max(vrij, 0.0), nodig) + achter);
        }
        // the clear distance between the first and the second layer (their centres the section's layer distance
        // apart) against the least clear distance of the thicker bar (EN 1992-1-1 8.2(2))
        if (dikst[0] > 0.0 && dikst[1] > 0.0) {
            const double afstand = s->gegevens.laagTussenruimte[static_cast<std::size_t>(z)] - 0.5 * (dikst[0] + dikst[1]);
            const double nodig = MinimaleVrijeTussenruimte(std::max(dikst[0], dikst[1]), g.grootsteKorrel);
            if (afstand < nodig * 0.9999)
                regel(VwapFmtTekst(GetVwapTekst(21), achter, std::max(afstand, 0.0), nodig));
        }
        // the side's cover against the nominal cover its thickest bar asks (c_min,b = phi, EN 1992-1-1 4.4.1.2(3)):
        // the face's nominal-cover input computed again with that bar as its main bar
        const double dikste = std::max(dikst[0], dikst[1]);
        const MinDekkingInvoer& invoer = z == 1 ? g.dekkingBoven : g.dekkingOnder;
        if (dikste > 0.0 && invoer.lengte > 0) {
            MinDekkingInvoer inv = invoer;
            inv.lagen[0].diameter = dikste;
            // the class as the Eurocode numbers it (a class never chosen is X0)
            int klasse = inv.milieuklasse;
            if (BetonMilieuklasseConverter_Simpel(true, klasse)) inv.milieuklasse = klasse;
            // the stirrups of a beam lie outside its bars
            if (BetonGeg_BuitensteLaag(g) == kBuitensteBeugels && !(inv.lagen[1].diameter > 0.0))
                inv.lagen[1].diameter = g.beugelDiameter;
            double fck = 0, Ecm = 0, fcd = 0, fctm = 0;
            KPBET_BepaalBetonGegevensVanOppervlak(ds, 0, 0, &fck, &Ecm, &fcd, &fctm);
            const double dekking = s->gegevens.dekking[static_cast<std::size_t>(z)];
            if (MinDekking_Bereken(inv, g.grootsteKorrel, fck, BetonGeg_BuitensteLaag(g)) &&
                dekking < inv.dekkingBuitenste - 0.05) {
                c.resultaat = -7;
                regel(Fmt(GetVwapTekst(7).c_str(), dekking, inv.dekkingBuitenste) + achter);
            }
        }
        // the thinnest bar of the side against the least diameter the code asks of the member's main bars
        // (EN 1992-1-1 9.5.2(1) for columns; the Dutch annex 6 mm in beams, 5 mm in slabs and walls)
        double dunst = 0;
        auto dunner = [&](const VwapSlot& k) {
            if (k.aantal > kEps && k.diameter > 0.0 && (dunst == 0.0 || k.diameter < dunst)) dunst = k.diameter;
        };
        for (int l = z; l < 4; l += 2) {
            for (const VwapSlot& k : st.basis[static_cast<std::size_t>(l)]) dunner(k);
            for (const VwapSlot& k : st.bijleg[static_cast<std::size_t>(l)]) dunner(k);
        }
        double minimum = 0;
        if (dunst > 0.0 && KPBET_bepaal_min_diameter(soort, 1, plaat ? 1 : 0, 0.0, &minimum) == 0 &&
            dunst < minimum - 1e-6) {
            c.resultaat = -6;
            regel(Fmt(GetVwapTekst(6).c_str(), dunst, minimum) + achter);
        }
    }
    if (bevinding) c.resultaat = -5;
    c.ok = c.resultaat == 0;
    uit = std::move(c);
    return true;
}

bool VwapWeerstandOpPositie(BetonBalkData& d, const VwapBereikTabel& t, const WapItem& it, double x, int zijde,
                            bool methode734, VwapPuntWeerstand& uit) {
    uit = VwapPuntWeerstand{};
    WalgStrook* s = ZoekWapBereikNode(d, x);
    if (s == nullptr || !s->doorsnede || !s->isBeton) return false;
    KpbetDoorsnede* ds = s->doorsnede.get();
    // the item seen from the point: its ranges are taken at x, its moment stretches the side
    WapItem p = it;
    p.xBegin = x - 2.0;
    p.xEind = x + 2.0;
    p.xMaatgevend = x;
    p.xTweede = -1.0;
    p.mMaatgevend = zijde == 1 ? 2.0 : -2.0;
    VwapItemWapening(d, t, p, 1, uit.staven);
    VwapItemWapening(d, t, p, 0, uit.staven);
    std::vector<KpbetLangsWap> lijst;
    VoegStavenToe(*s, d, ds, uit.staven, 0, lijst);
    VoegStavenToe(*s, d, ds, uit.staven, 1, lijst);
    if (lijst.empty()) return true;
    KpbetWapRes res;
    const int status = VwapOpneembaarMoment(*s, d, ds, lijst, p.mMaatgevend, res);
    if (status != kpbet::WAPRES_ONMOGELIJK && std::isfinite(res.MRd)) {
        uit.MRd = std::fabs(res.MRd);
        uit.x = res.x;
    }
    if (uit.MRd > 0.0) {
        // the item's face is the side: the crack check reads the bars of the point's item
        p.verdeeld = true;
        for (int l = 0; l < 4; ++l) {
            double diam = 0.0;
            p.lagen[static_cast<std::size_t>(l)].aantal = uit.staven.LaagStaven(l, diam);
            p.lagen[static_cast<std::size_t>(l)].diameter = diam;
        }
        double Mw = 0.0;
        if (BepaalScheurwijdteBijItem(d, p, zijde, zijde == 1 ? uit.MRd : -uit.MRd, Mw, nullptr, methode734) == 1 &&
            std::fabs(Mw) > 1.0) {
            uit.Mfreq = std::fabs(Mw);
            uit.heeftMfreq = true;
        }
    }
    KPBET_Set_Drsn_LangsWapening(ds, 0, nullptr, 0);
    return true;
}

int VwapOpneembaarMoment(const WalgStrook& s, const BetonBalkData& d, KpbetDoorsnede* ds,
                         const std::vector<KpbetLangsWap>& staven, double M, KpbetWapRes& res) {
    KPBET_Set_Drsn_Pos_LangsWapening(ds, WalgLaagPositieMetDekking(s, 1, d.rekenType),
                                     WalgLaagPositieMetDekking(s, 0, d.rekenType));
    KPBET_Set_Drsn_BasisLangsWapening(ds, 0, nullptr);
    KPBET_Set_Drsn_LangsWapening(ds, static_cast<int>(staven.size()), staven.data(), 0);
    KPBET_InitWapRes(&res);
    return KPBET_Bepaal_Opneembaar_Moment(ds, M, 0.0, &res);
}

bool VwapStavenOpPositie(const BetonBalkData& d, const VwapBereikTabel& t, double x, VwapItemStaven& st) {
    st = VwapItemStaven{};
    const auto& items = d.resultaat[0].items;
    if (items.empty()) return false;
    // a token item at the point: the ranges are taken at x
    WapItem p = items.front();
    for (const WapItem& it : items)
        if (x >= it.xBegin && x <= it.xEind) p = it;
    p.xBegin = x - 2.0;
    p.xEind = x + 2.0;
    p.xMaatgevend = x;
    p.xTweede = -1.0;
    p.As = {0.0, 0.0};
    // each face as the item's own side: every range that reaches x counts
    for (int zijde : {0, 1}) {
        p.mMaatgevend = zijde == 1 ? 2.0 : -2.0;
        VwapItemWapening(d, t, p, zijde, st);
    }
    return true;
}

bool VwapScheurwijdteOpPositie(BetonBalkData& d, const VwapBereikTabel& t, double x, double M, KpbetScheurRecord& rec) {
    rec = KpbetScheurRecord{};
    WalgStrook* s = ZoekWapBereikNode(d, x);
    if (s == nullptr || !s->doorsnede || !s->isBeton || !std::isfinite(M)) return false;
    KpbetDoorsnede* ds = s->doorsnede.get();
    const int zijde = M < 0.0 ? 0 : 1;
    VwapItemStaven st;
    if (!VwapStavenOpPositie(d, t, x, st) || st.oppervlak[static_cast<std::size_t>(zijde)] < 1.0) return false;
    std::vector<KpbetLangsWap> lijst;
    VoegStavenToe(*s, d, ds, st, 0, lijst);
    VoegStavenToe(*s, d, ds, st, 1, lijst);
    KPBET_Set_Drsn_Pos_LangsWapening(ds, WalgLaagPositieMetDekking(*s, 1, d.rekenType),
                                     WalgLaagPositieMetDekking(*s, 0, d.rekenType));
    KPBET_Set_Drsn_BasisLangsWapening(ds, 0, nullptr);
    KPBET_Set_Drsn_LangsWapening(ds, static_cast<int>(lijst.size()), lijst.data(), 0);
    // c of 7.3.4(3) is the cover to the longitudinal bars; the bar size of (7.11) the face's largest bar
    const double dekking[2] = {s->gegevens.dekking[0] + s->gegevens.beugelDiameter,
                               s->gegevens.dekking[1] + s->gegevens.beugelDiameter};
    const double staaf[2] = {0.0, 0.0};
    double diam = 0.0;
    const int lagen = st.LaagStaven(zijde + 2, diam) > 0 ? 2 : 1;
    double Mw = 0.0;
    const int ok = KPBET_Bepaal_Scheurwijdte(ds, lagen, dekking, staaf, 0, 2, 0.0, M, 1, 0, 0, 0, 4, &Mw, &rec, nullptr,
                                             nullptr);
    KPBET_Set_Drsn_LangsWapening(ds, 0, nullptr, 0);
    if (ok != 1) return false;
    // below the cracking moment the section does not crack
    if (std::fabs(M) <= std::fabs(rec.Mcr)) rec.wk = 0.0;
    return true;
}

// ------------------------------------------------------------------ the position table

namespace {
// Main reinforcement in the second layer for floors, walls and wide-slab floors: the chosen layer setting.
int LaagInstelling(const BetonBalkData& d, int zijde) {
    if (d.stroken.empty()) return 1;
    for (const WalgStrook& s : d.stroken)
        if (s.isBeton) return s.betonGeg.Zijde(zijde).hoofdLaag == 2 ? 2 : 1;
    return 1;
}
bool TelLagenOm(const BetonBalkData& d) { return d.elementSoort == 1 || d.elementSoort == 3 || d.elementSoort == 4; }

const WalgStrook* StrookBij(const BetonBalkData& d, const WapItem& it) {
    return ZoekWapBereikNode(d, 0.5 * (it.xBegin + it.xEind));
}
double LaagBreedte(const BetonBalkData& d, const WapItem& it, int zijde) {
    const WalgStrook* s = StrookBij(d, it);
    if (s == nullptr) return 0;
    return s->breedte - 2.0 * (s->gegevens.dekking[static_cast<std::size_t>(zijde)] + s->betonGeg.beugelDiameter);
}
bool Leeg(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }
// One plain group of bars.
bool LeesTekst(const std::string& t, double breedte, WapComb& c) {
    c.Init();
    return KPBET_wapstr2WapComb(t.c_str(), 0, breedte, 0.0, &c) == 1;
}
bool EenGroep(const WapComb& c) {
    return c.groep[0].aantal > 0 && c.groep[0].diam > 0 && !(c.groep[1].aantal > 0 && c.groep[1].diam > 0);
}
bool AlsOppervlak(const BetonBalkData& d) { return d.rekenType == 0; }
std::string CombTekst(const WapComb& c, double breedte) {
    char t[64] = {};
    if (KPBET_WapComb2wapstr(&c, breedte, 0, 0, t, 30) != 1) return {};
    return t;
}
// Every additional row with a layer and a text that reads as bars: f(layer counter, layer, combination); the walk
// stops when f answers false.
template <class F> void BijlegRijen(const BetonBalkData& d, const WapItem& it, const VwapPositieTabel& p, F f) {
    const int zijde = it.Zijde();
    const double breedte = LaagBreedte(d, it, zijde);
    for (int i = p.R0; i < p.R1; ++i) {
        const VwapTabelRegel& r = p.regels[static_cast<std::size_t>(i)];
        const int e = VwapLaagCodeUitTabel(d, zijde, r.laag);
        if (e < 1 || e > 2 || Leeg(r.wapening)) continue;
        WapComb c;
        if (!LeesTekst(r.wapening, breedte, c)) continue;
        if (!f(e, KPBET_GetLaagNrFromZijdeAndLaagTeller(zijde, e, 2), c)) return;
    }
}
int LagenVanZijde(const BetonBalkData& d, const WapItem& it, int zijde) {
    const WalgStrook* s = StrookBij(d, it);
    return s != nullptr && s->betonGeg.Zijde(zijde).laagAfstand > 0.1 ? 2 : 1;
}
}  // namespace

int VwapLaagCodeUitTabel(const BetonBalkData& d, int zijde, int code) {
    if (!TelLagenOm(d)) return code;
    const int S = LaagInstelling(d, zijde);
    if (code == 1) return 1;
    if (code == 2) return 2;
    if (code == 3) return S == 1 ? 2 : 3;
    return code;
}

int VwapLaagCodeNaarTabel(const BetonBalkData& d, int zijde, int teller) {
    if (!TelLagenOm(d)) return teller;
    const int S = LaagInstelling(d, zijde);
    if (teller == 1) return S == 2 ? 2 : 1;
    if (teller == 2) return S == 1 && d.elementSoort != 4 ? 3 : 2;
    return teller;
}

void VwapVulPositie(const BetonBalkData& d, const VwapBereikTabel& t, const WapItem& it, VwapPositieTabel& p) {
    p = VwapPositieTabel{};
    const int zijde = it.Zijde();
    const double x = VwapItemPositie(it);
    const double breedte = LaagBreedte(d, it, zijde);
    p.lagen = LagenVanZijde(d, it, zijde);
    p.R0 = p.lagen;
    auto bereikt = [&](const VwapBereik& r) {
        double van = 0, tot = 0;
        VwapEffectiefBereik(r, van, tot);
        return r.Aantal > 0 && x > van && x < tot;
    };
    int rij = 0;
    // one basic row per basic range that reaches the position; the first layer always has a row
    for (int teller = 1; teller <= p.lagen; ++teller) {
        const int laag = KPBET_GetLaagNrFromZijdeAndLaagTeller(zijde, teller, 2);
        bool gezien = false;
        auto schrijf = [&](const VwapBereik* r) {
            if (rij >= kVwapTabelRegels) {
                ++p.nietGetoond;
                return;
            }
            VwapTabelRegel& rr = p.regels[static_cast<std::size_t>(rij)];
            rr.bereik = -1;
            rr.laag = VwapLaagCodeNaarTabel(d, zijde, teller);
            if (r != nullptr) {
                WapComb c;
                c.Init();
                c.groep[0].Set(0, r->Aantal, r->Diameter, static_cast<int>(r->PerBundel + 0.0001), r->BundelSoort);
                rr.merk = GetLetterLabel(r->LabelNummer);
                rr.wapening = r->LabelNummer < 0 ? Fmt("%1.0f", std::ceil(r->Mm2 * 1.0002)) : CombTekst(c, breedte);
            }
            ++rij;
            p.R0 = std::max(p.R0, rij);
        };
        for (const VwapBereik& r : t.r) {
            if (!r.IsBasis || r.Laag != laag || !bereikt(r)) continue;
            schrijf(&r);
            gezien = true;
        }
        if (!gezien && teller == 1) schrijf(nullptr);
    }
    p.R0 = std::min(std::max(p.R0, rij), kVwapTabelRegels);
    p.R1 = p.R0;
    int k = 0;
    for (int teller = 1; teller <= p.lagen; ++teller) {
        const int laag = KPBET_GetLaagNrFromZijdeAndLaagTeller(zijde, teller, 2);
        for (int i = 0; i < t.Aantal(); ++i) {
            const VwapBereik& r = t.r[static_cast<std::size_t>(i)];
            if (r.IsBasis || r.Laag != laag || !bereikt(r)) continue;
            if (k >= 4 || p.R0 + k >= kVwapTabelRegels) {
                ++p.nietGetoond;
                continue;
            }
            VwapTabelRegel& rr = p.regels[static_cast<std::size_t>(p.R0 + k)];
            rr.bereik = i;
            rr.merk = GetLetterLabel(r.LabelNummer);
            rr.laag = VwapLaagCodeNaarTabel(d, zijde, teller);
            WapComb c;
            c.Init();
            c.groep[0].Set(2, r.Aantal, r.Diameter, static_cast<int>(r.PerBundel + 0.0001), r.BundelSoort);
            rr.wapening = AlsOppervlak(d) && r.LabelNummer < 0 ? Fmt("%1.0f", std::ceil(r.Mm2 * 1.0002)) : CombTekst(c, breedte);
            ++k;
            p.R1 = p.R0 + k;
        }
    }
}

const char* VwapRegelFoutNaam(VwapRegelFout f) {
    switch (f) {
    case VWAP_WAP_INVERR: return "VWAP_WAP_INVERR";
    case VWAP_LAAG_INVERR: return "VWAP_LAAG_INVERR";
    case VWAP_MAXDIAM: return "VWAP_MAXDIAM";
    case VWAP_MAXVERL: return "VWAP_MAXVERL";
    case VWAP_TEVEELBUN: return "BET_VWAP_TEVEELBUN";
    case VWAP_BUNDEL_DIAMETERS: return "BET_VWAP_BUNDELING_VERSCHILLENDE_DIAMETERS";
    case VWAP_TEVEELBUN2: return "BET_VWAP_TEVEELBUN2";
    default: return "";
    }
}

VwapRegelUitslag VwapControleerLaag(const VwapPositieTabel& p, int rij) {
    VwapRegelUitslag u;
    const int code = p.regels[static_cast<std::size_t>(rij)].laag;
    if (code < 0 || code > p.lagen) u.fout = VWAP_LAAG_INVERR, u.laag = code;
    return u;
}

VwapRegelUitslag VwapControleerRegel(const BetonBalkData& d, const WapItem& it, const VwapPositieTabel& p, int rij) {
    VwapRegelUitslag u;
    const VwapTabelRegel& r = p.regels[static_cast<std::size_t>(rij)];
    const int teller = VwapLaagCodeUitTabel(d, it.Zijde(), r.laag);
    if (r.laag == 0 || teller < 1 || Leeg(r.wapening) || rij < p.R0) return u;
    WapComb c;
    if (LeesTekst(r.wapening, LaagBreedte(d, it, it.Zijde()), c) && EenGroep(c)) return u;
    if (AlsOppervlak(d)) {
        char* eind = nullptr;
        const double v = std::strtod(r.wapening.c_str(), &eind);
        if (eind != r.wapening.c_str() && std::isfinite(v) && v > 0 && Leeg(eind)) return u;
    }
    u.fout = VWAP_WAP_INVERR;
    return u;
}

VwapRegelUitslag VwapControleerDiameters(const BetonBalkData& d, const WapItem& it, const VwapBereikTabel& t,
                                         const VwapPositieTabel& p) {
    VwapRegelUitslag u;
    const int zijde = it.Zijde();
    VwapItemStaven st;
    VwapItemWapening(d, t, it, zijde, st);
    double vak[4][4] = {};
    auto plaats = [&](int laag, double dia) {
        for (int k = 0; k < 4; ++k)
            if (vak[laag][k] < 0.001 || std::fabs(vak[laag][k] - dia) < 0.01) {
                vak[laag][k] = dia;
                return k;
            }
        return -1;
    };
    for (int teller = 1; teller <= 2; ++teller) {
        const int l = KPBET_GetLaagNrFromZijdeAndLaagTeller(zijde, teller, 2);
        for (const VwapSlot& k : st.basis[static_cast<std::size_t>(l)])
            if (k.aantal > 0 && k.diameter > 0.01) plaats(l, k.diameter);
    }
    int rijen[3] = {};
    BijlegRijen(d, it, p, [&](int e, int l, const WapComb& c) {
        if (!(c.groep[0].diam > 0)) return true;
        const int k = plaats(l, c.groep[0].diam);
        if (k < 0 || k > 1) u = {VWAP_MAXDIAM, e, 0, c.groep[0].diam};
        else if (++rijen[e] > 3) u = {VWAP_MAXVERL, e, 0, c.groep[0].diam};
        return u.fout == VWAP_OK;
    });
    return u;
}

namespace {

// Takes up to `over` bundles of diameter `dia` off row `rij` when the row lies in layer `laag`: its groups of
// that diameter in turn, the text written anew. Returns the bundles still to be taken off.
int VerminderBundels(const BetonBalkData& d, const WapItem& it, VwapPositieTabel& p, int laag, int rij, double dia,
                     int over) {
    if (rij < 0 || rij >= kVwapTabelRegels) return over;
    VwapTabelRegel& r = p.regels[static_cast<std::size_t>(rij)];
    const int zijde = it.Zijde();
    const int e = VwapLaagCodeUitTabel(d, zijde, r.laag);
    if (e < 1 || e > 2 || Leeg(r.wapening) || KPBET_GetLaagNrFromZijdeAndLaagTeller(zijde, e, 2) != laag) return over;
    const double breedte = LaagBreedte(d, it, zijde);
    WapComb c;
    if (!LeesTekst(r.wapening, breedte, c)) return over;
    bool anders = false;
    for (WapCombDiam& g : c.groep) {
        if (over <= 0) break;
        if (!(g.aantal > 0) || std::fabs(g.diam - dia) >= 0.01 || g.bundel < 1) continue;
        const int af = std::min(g.bundel, over);
        g.bundel -= af;
        over -= af;
        anders = true;
    }
    if (anders) {
        const std::string tekst = CombTekst(c, breedte);
        if (!tekst.empty()) r.wapening = tekst;
    }
    return over;
}

}  // namespace

VwapRegelUitslag VwapControleerBundels(const BetonBalkData& d, const WapItem& it, const VwapBereikTabel& t,
                                       VwapPositieTabel& p, int rij) {
    const int zijde = it.Zijde();
    VwapItemStaven st;
    VwapItemWapening(d, t, it, zijde, st);
    // per layer four slots {diameter, bars, bundles}
    double vak[4][4][3] = {};
    auto voeg = [&](int laag, double dia, double n, double b) {
        for (auto& k : vak[laag])
            if (k[0] < 0.001 || std::fabs(k[0] - dia) < 0.01) {
                k[0] = dia, k[1] += n, k[2] += b;
                return;
            }
    };
    for (int l = zijde; l < 4; l += 2)
        for (const VwapSlot& k : st.basis[static_cast<std::size_t>(l)])
            if (k.aantal > 0) voeg(l, k.diameter, k.aantal, k.bundels);
    // only the first layer of the side is checked; its additional rows summed per diameter
    const int l = KPBET_GetLaagNrFromZijdeAndLaagTeller(zijde, 1, 2);
    struct Groep {
        double diameter = 0, aantal = 0, bundels = 0;
    };
    std::vector<Groep> bijleg;
    BijlegRijen(d, it, p, [&](int, int laag, const WapComb& c) {
        for (const WapCombDiam& g : c.groep) {
            if (!(g.aantal > 0.0001)) continue;
            voeg(laag, g.diam, g.aantal, g.bundel);
            if (laag != l) continue;
            auto k = std::find_if(bijleg.begin(), bijleg.end(),
                                  [&](const Groep& x) { return std::fabs(x.diameter - g.diam) < 0.01; });
            if (k == bijleg.end()) k = bijleg.insert(bijleg.end(), Groep{g.diam, 0.0, 0.0});
            k->aantal += g.aantal;
            k->bundels += g.bundel;
        }
        return true;
    });
    const auto& basis = st.basis[static_cast<std::size_t>(l)];
    // bars of different diameters may share a bundle when 8.9.1 is applied and the diameters lie within its ratio
    bool verschillend = false;
    if (d.bundelen891 != 0) {
        double kleinste = 0, grootste = 0;
        auto neem = [&](double dia) {
            kleinste = kleinste > 0 ? std::min(kleinste, dia) : dia;
            grootste = std::max(grootste, dia);
        };
        for (const VwapSlot& k : basis)
            if (k.aantal > 0.5) neem(k.diameter);
        for (int k = 0; k < 2; ++k)
            if (vak[l][k][0] > 0.001 && vak[l][k][1] >= 1.0) neem(vak[l][k][0]);
        if (kleinste > 0.1 && grootste - kleinste > 0.1)
            verschillend = grootste / kleinste < EN2_P11_8_9_1_h1_diameterVerhouding() * 1.001;
    }
    const WalgStrook* s = StrookBij(d, it);
    const bool aanBasis = s != nullptr && s->betonGeg.bundelen == 2;
    // the excess of a diameter is taken off the edited row first, then off the additional rows in their order
    auto verminder = [&](double dia, int toegestaan, int over) {
        over = VerminderBundels(d, it, p, l, rij >= p.R0 ? rij : -1, dia, over);
        for (int i = p.R0; i < p.R1 && over > 0; ++i)
            if (i != rij) over = VerminderBundels(d, it, p, l, i, dia, over);
        VwapRegelUitslag u;
        u.fout = d.bundelen891 == 0 && aanBasis && toegestaan <= 0 ? VWAP_BUNDEL_DIAMETERS : VWAP_TEVEELBUN;
        u.laag = 1, u.toegestaan = toegestaan, u.diameter = dia, u.aangepast = true;
        return u;
    };
    VwapRegelUitslag uit;
    if (aanBasis) {
        // additional bars are bundled to basic bars: each bundle takes one basic bar not bundled yet
        if (verschillend) {
            double vrij = 0, bundels = 0;
            for (const VwapSlot& k : basis) vrij += k.aantal - 2.0 * k.bundels;
            for (const Groep& g : bijleg) bundels += g.bundels;
            if (bundels > vrij + 0.001)
                return {VWAP_TEVEELBUN2, 1, static_cast<int>(vrij + 0.001), 0.0, static_cast<int>(bundels + 0.001)};
            return {};
        }
        for (const Groep& g : bijleg) {
            double v = 0;
            for (const VwapSlot& k : basis)
                if (k.aantal > 0 && std::fabs(k.diameter - g.diameter) < 0.01) v += k.aantal - k.bundels;
            const int u = static_cast<int>(g.bundels + 0.001);
            const int toegestaan = std::max(0, static_cast<int>(v + 0.001));
            if (u <= toegestaan) continue;
            const VwapRegelUitslag m = verminder(g.diameter, toegestaan, u - toegestaan);
            if (uit.fout == VWAP_OK) uit = m;
        }
        return uit;
    }
    if (verschillend) {
        // a bundle takes two bars of the layer, whatever their diameters
        double bundels = 0, staven = 0;
        for (const auto& k : vak[l]) {
            bundels += static_cast<int>(k[2] + 0.001);
            staven += static_cast<int>(k[1]);
        }
        const int max = static_cast<int>(staven) / 2;
        if (bundels > max) return {VWAP_TEVEELBUN2, 1, max, 0.0, static_cast<int>(bundels)};
        return {};
    }
    // a bundle takes two bars of one diameter, so at most half the bars form bundles
    for (const auto& k : vak[l]) {
        if (k[0] < 0.001) continue;
        const int bundels = static_cast<int>(k[2] + 0.001);
        const double max = (static_cast<int>(k[1]) + 0.001) / 2.0;
        if (bundels > max) return verminder(k[0], static_cast<int>(max), bundels - static_cast<int>(max));
    }
    return {};
}

double VwapOppervlakUitTekst(double waarde) { return waarde / 1.0002 - 0.0001; }

bool WapItemZelfdeBijleg(const BetonBalkData& d, const VwapBereikTabel& t, const WapItem& a, const WapItem& b) {
    const int zijde = a.Zijde();
    VwapItemStaven sa, sb;
    VwapItemWapening(d, t, a, zijde, sa);
    VwapItemWapening(d, t, b, zijde, sb);
    constexpr double eps = 2.22e-16;
    for (int teller = 1; teller <= 2; ++teller) {
        const auto l = static_cast<std::size_t>(KPBET_GetLaagNrFromZijdeAndLaagTeller(zijde, teller, 2));
        for (std::size_t k = 0; k < 3; ++k)
            if (std::fabs(sa.bijleg[l][k].aantal - sb.bijleg[l][k].aantal) >= eps ||
                std::fabs(sa.bijleg[l][k].diameter - sb.bijleg[l][k].diameter) >= eps)
                return false;
    }
    return true;
}

bool VwapGeenBijlegEindeBij(const BetonBalkData& d, const VwapBereikTabel& t, int zijde, double p1, double p2) {
    if (!t.r.empty() && t.r.front().LabelNummer == -1) return false;
    constexpr double eps = 2.22e-16;
    auto binnen = [&](const VwapBereik& r, double p) {
        const double a = std::min(r.Begin, r.Eind), b = std::max(r.Begin, r.Eind);
        return p >= a - eps && p <= b + eps;
    };
    // the bar line of the range at p lies within the section there
    auto inDoorsnede = [&](const VwapBereik& r, double p) {
        const double lengte = r.NodigEind - r.NodigBegin;
        const double h = std::fabs(lengte) <= eps
                             ? r.HoogteBegin
                             : r.HoogteBegin + (r.HoogteEind - r.HoogteBegin) * (p - r.NodigBegin) / lengte;
        const WalgStrook* s = ZoekWapBereikNode(d, p);
        return s != nullptr && h >= -eps && h <= s->hoogte + eps;
    };
    for (const VwapBereik& r : t.r) {
        if (r.IsBasis || r.Zijde != zijde || r.Aantal == 0) continue;
        if (binnen(r, p1) != binnen(r, p2)) return false;
        if (inDoorsnede(r, p1) != inDoorsnede(r, p2)) return false;
    }
    return true;
}

const WapItem* VwapNaastItem(const BetonBalkData& d, const VwapBereikTabel& t, const WapItem& it, bool& ervoor) {
    constexpr double eps = 2.22e-16;
    const std::vector<WapItem>& items = d.resultaat[0].items;
    const int zijde = it.Zijde();
    ervoor = true;
    for (const WapItem& a : items)
        if (&a != &it && a.Zijde() == zijde && std::fabs(a.xEind - it.xBegin) < eps &&
            VwapGeenBijlegEindeBij(d, t, zijde, it.xBegin - 1.0, it.xBegin + 1.0) && WapItemZelfdeBijleg(d, t, a, it))
            return &a;
    ervoor = false;
    // the item that follows in the list
    std::size_t i = 0;
    while (i < items.size() && !(items[i].index == it.index && items[i].xBegin == it.xBegin && items[i].xEind == it.xEind))
        ++i;
    if (i + 1 >= items.size()) return nullptr;
    const WapItem& n = items[i + 1];
    if (n.Zijde() == zijde && std::fabs(n.xBegin - it.xEind) < eps &&
        VwapGeenBijlegEindeBij(d, t, zijde, it.xEind - 1.0, it.xEind + 1.0) && WapItemZelfdeBijleg(d, t, n, it))
        return &n;
    return nullptr;
}

double VwapVerankeringslengte(const BetonBalkData& d, const WapItem& it, int laag, double diameter) {
    return GroepVerankering(d, it, laag, diameter, 1.0, 1.0);
}

std::vector<VwapLengteRij> VwapLengteRijen(const BetonBalkData& d, const VwapBereikTabel& t, const WapItem& it,
                                           int* nietGetoond) {
    std::vector<VwapLengteRij> rijen;
    int teVeel = 0;
    const int zijde = it.Zijde();
    const double x = VwapItemPositie(it);
    const double breedte = LaagBreedte(d, it, zijde);
    for (int i = 0; i < t.Aantal(); ++i) {
        const VwapBereik& r = t.r[static_cast<std::size_t>(i)];
        if (r.IsBasis != 0 || !(r.Aantal > 0) || r.Laag < 0 || r.Laag > 3 || r.Laag % 2 != zijde) continue;
        // the needed stretch widened by 5 mm, within the bars' ends less their anchorage
        const double a = VwapVerankeringslengte(d, it, r.Laag, r.Diameter);
        const double van = std::max(r.Begin - 5.0, std::min(r.Begin + a, r.NodigBegin - 5.0));
        const double tot = std::min(r.Eind + 5.0, std::max(r.Eind - a, r.NodigEind + 5.0));
        if (x < van - kEps || x > tot + kEps) continue;
        if (static_cast<int>(rijen.size()) >= kVwapLengteRegels) {
            ++teVeel;
            continue;
        }
        VwapLengteRij rij;
        rij.bereik = i;
        rij.merk = GetLetterLabel(r.LabelNummer);
        rij.laag = r.Laag < 2 ? 1 : 2;
        WapComb c;
        c.Init();
        c.groep[0].Set(2, std::trunc(r.Aantal + 0.0001), r.Diameter, static_cast<int>(r.PerBundel + 0.0001),
                       r.BundelSoort);
        rij.wapening = AlsOppervlak(d) && r.LabelNummer < 0 ? Fmt("%1.0f", std::ceil(r.Mm2 * 1.0002)) : CombTekst(c, breedte);
        rij.ldBegin = r.BenodigdeVerankeringBegin;
        rij.vrijBegin = r.NodigBegin - r.Begin - r.BenodigdeVerankeringBegin;
        rij.nodig = Fmt("%6.0lf+%6.0lf", x - r.NodigBegin, r.NodigEind - x);
        rij.ldEind = r.BenodigdeVerankeringEind;
        rij.vrijEind = r.Eind - r.NodigEind - r.BenodigdeVerankeringEind;
        rij.totaal = r.Eind - r.Begin;
        rij.vanaf = r.Begin;
        rij.lengte = r.Eind - r.Begin;
        rij.tot = r.Eind;
        rijen.push_back(std::move(rij));
    }
    if (nietGetoond != nullptr) *nietGetoond = teVeel;
    return rijen;
}

bool VwapLengteCelBewerkbaar(const VwapBereik& r, int kolom) {
    const bool begin = r.VerbindingBegin > 0, eind = r.VerbindingEind > 0;
    if (kolom == VWAP_KOLOM_VANAF) return !begin;
    if (kolom == VWAP_KOLOM_TOT) return !eind;
    if (kolom == VWAP_KOLOM_LENGTE) return !(begin && eind);
    return false;
}

bool VwapLengteCel(VwapLengteRij& rij, const VwapBereik& r, int kolom, double waarde) {
    if (!std::isfinite(waarde) || !VwapLengteCelBewerkbaar(r, kolom)) return false;
    constexpr double kStandaard = 1000.0;  // a length that came out negative
    if (kolom == VWAP_KOLOM_VANAF) {
        rij.vanaf = waarde;
        rij.lengte = rij.tot - rij.vanaf;
        if (rij.lengte < 0.0) {
            rij.tot = rij.vanaf + kStandaard;
            rij.lengte = kStandaard;
            return true;
        }
        return false;
    }
    if (kolom == VWAP_KOLOM_TOT) {
        rij.tot = waarde;
        rij.lengte = rij.tot - rij.vanaf;
        if (rij.lengte < 0.0) {
            rij.vanaf = rij.tot - kStandaard;
            rij.lengte = kStandaard;
            return true;
        }
        return false;
    }
    // the length: a free range keeps its middle, a joined end stays where it is
    const bool negatief = !(waarde > 0.0);
    rij.lengte = negatief ? kStandaard : waarde;
    if (r.VerbindingBegin == 0 && r.VerbindingEind == 0) {
        const double midden = 0.5 * (rij.vanaf + rij.tot);
        rij.vanaf = midden - 0.5 * rij.lengte;
        rij.tot = midden + 0.5 * rij.lengte;
    } else if (r.VerbindingBegin > 0) {
        rij.tot = rij.vanaf + rij.lengte;
    } else {
        rij.vanaf = rij.tot - rij.lengte;
    }
    return negatief;
}

int VwapTabelToepassen(BetonBalkData& d, VwapBereikTabel& t, const WapItem& it, VwapPositieTabel& p,
                       std::vector<int>* gewijzigd) {
    auto meld = [&](int i) {
        if (gewijzigd != nullptr && std::find(gewijzigd->begin(), gewijzigd->end(), i) == gewijzigd->end())
            gewijzigd->push_back(i);
    };
    const int zijde = it.Zijde();
    const double x = VwapItemPositie(it);
    const double breedte = LaagBreedte(d, it, zijde);
    const WalgStrook* s = ZoekWapBereikNode(d, x);
    auto zoek = [&](int label) {
        for (int i = 0; i < t.Aantal(); ++i)
            if (t.r[static_cast<std::size_t>(i)].LabelNummer == label) return i;
        return -1;
    };
    auto zet = [&](VwapBereik& r, const WapCombDiam& g, int vorm) {
        r.Aantal = g.aantal;
        r.Diameter = g.diam;
        r.PerBundel = g.bundel;
        r.BundelSoort = g.bundelSoort;
        r.BreedteAfhankelijk = vorm;
        r.Mm2 = Cirkel(g.diam) * g.aantal;
    };
    auto nieuw = [&](const WapCombDiam& g, int laag, bool basis, int vorm) -> int {
        if (!t.RuimteVoorEen()) return -1;
        const double l = VwapVerankeringslengte(d, it, laag, g.diam);
        VwapBereik r;
        const int i = t.Aantal();
        r.Nummer = static_cast<int16_t>(i);
        r.LabelNummer = static_cast<int16_t>(t.r.empty() ? 0 : t.r.back().LabelNummer + 1);
        zet(r, g, vorm);
        r.Laag = laag;
        r.Zijde = static_cast<int16_t>(laag % 2);
        r.IsBasis = static_cast<int16_t>(basis ? 1 : 0);
        r.Begin = x - l;
        r.Eind = x + l;
        // the bars are needed at the position; the section's stretch bounds them
        r.NodigBegin = s ? std::max(x - l, s->xVan) : x - l;
        r.NodigEind = s ? std::min(x + l, s->xTot) : x + l;
        r.Verankeringslengte = r.BenodigdeVerankeringBegin = r.BenodigdeVerankeringEind = l;
        r.LaagHoogte = s ? WalgLaagPositieMetDekking(*s, laag, d.rekenType) : 0.0;
        r.HoogteBegin = r.HoogteEind = r.LaagHoogte;
        if (!t.r.empty()) {
            r.vrij144 = t.r.back().vrij144;
            r.StaafSoort = t.r.back().StaafSoort;
        }
        if (r.StaafSoort == 0) r.StaafSoort = 1;
        t.r.push_back(r);
        return i;
    };
    // ranges emptied by merging a chain (removed after the rows, which name ranges by their letters) and
    // whether ranges must be split at changes of width
    std::vector<int> weg;
    bool splitsen = false;
    for (int rij = 0; rij < p.R1; ++rij) {
        VwapTabelRegel& regel = p.regels[static_cast<std::size_t>(rij)];
        const bool basis = rij < p.R0;
        const int teller = VwapLaagCodeUitTabel(d, zijde, regel.laag);
        const int laag = teller >= 1 && teller <= 2 ? KPBET_GetLaagNrFromZijdeAndLaagTeller(zijde, teller, 2) : -1;
        WapComb c;
        c.Init();
        bool gelezen = false;
        if (laag >= 0 && !Leeg(regel.wapening)) {
            gelezen = LeesTekst(regel.wapening, breedte, c) && c.groep[0].aantal > 0;
            if (!gelezen && AlsOppervlak(d)) {
                char* eind = nullptr;
                const double v = std::strtod(regel.wapening.c_str(), &eind);
                const double dia = s ? WalgStaafMaat(*s, zijde) : 0.0;
                if (eind != regel.wapening.c_str() && Leeg(eind) && v > 0 && dia > kEps) {
                    c.Init();
                    c.groep[0].Set(basis ? 0 : 2, VwapOppervlakUitTekst(v) / Cirkel(dia), dia, 0, 0);
                    gelezen = c.groep[0].aantal > kEps;
                }
            }
        }
        // the form of each group: counted bars ("x", "X" or "*") or bars that follow the width
        auto vormVan = [&regel](int groep) { return WapTekstHeeftAantalVorm(regel.wapening, groep) ? 1 : 2; };
        std::vector<std::string> merken;
        if (!Leeg(regel.merk)) {
            std::size_t a = 0;
            for (std::size_t b; (b = regel.merk.find('+', a)) != std::string::npos; a = b + 1)
                merken.push_back(regel.merk.substr(a, b - a));
            merken.push_back(regel.merk.substr(a));
        }
        int groep = 0;
        for (const std::string& m : merken) {
            const int i = zoek(GetLetterIndex(m));
            if (i < 0) continue;
            VwapBereik& r = t.r[static_cast<std::size_t>(i)];
            if (laag < 0 || !gelezen || groep > 1 || c.groep[groep].IsLeeg()) {
                // the row no longer holds these bars: the range keeps its place but has none
                r.Aantal = 0;
                r.Mm2 = 0;
                VwapKetenWissen(t, i);
            } else {
                const WapCombDiam& g = c.groep[groep];
                if (std::fabs(r.Aantal - g.aantal) > 0.01 || std::fabs(r.Diameter - g.diam) > 0.1 ||
                    std::fabs(r.PerBundel - g.bundel) > 0.1 || r.BundelSoort != g.bundelSoort || r.Laag != laag)
                    meld(i);
                const int oudeVorm = r.BreedteAfhankelijk;
                const int vorm = vormVan(groep);
                zet(r, g, vorm);
                if (r.Laag != laag) {
                    r.Laag = laag;
                    r.Zijde = static_cast<int16_t>(laag % 2);
                    if (s) r.LaagHoogte = r.HoogteBegin = r.HoogteEind = WalgLaagPositieMetDekking(*s, laag, d.rekenType);
                }
                const bool gekoppeld = r.VerbindingBegin >= 1 || r.VerbindingEind >= 1;
                if (vorm == 2 && oudeVorm == 1) {
                    // bars that now follow the width are needed in the section of the position only; beyond its
                    // change of width they continue as joined pieces of their own number of bars
                    if (s) {
                        r.NodigBegin = std::max(r.NodigBegin, s->xVan);
                        r.NodigEind = std::min(r.NodigEind, s->xTot);
                    }
                    splitsen = true;
                } else if (gekoppeld) {
                    // the chain follows its range: one range again for counted bars, the width's share of
                    // the bars in every piece for bars at a spacing
                    for (int k : VwapKetenBijwerken(d, t, i, g)) weg.push_back(k);
                    if (vorm == 2 && t.r[static_cast<std::size_t>(i)].Aantal < 0.001) VwapKetenWissen(t, i);
                }
            }
            ++groep;
        }
        if (!gelezen) continue;
        // groups of the row that no range holds yet become new ranges
        for (int k = groep; k < 2; ++k) {
            if (c.groep[k].IsLeeg() || !(c.groep[k].aantal > 0)) continue;
            if (k > 0 && !basis) break;
            const int i = nieuw(c.groep[k], laag, basis, vormVan(k));
            if (i < 0) return 0;
            meld(i);
            regel.merk += (Leeg(regel.merk) ? "" : "+") + GetLetterLabel(t.r[static_cast<std::size_t>(i)].LabelNummer);
            if (!basis) regel.bereik = i;
        }
    }
    // the indices the caller keeps (rows and changed ranges) follow removals and insertions
    auto verschuif = [&](auto&& naar) {
        if (gewijzigd != nullptr) {
            std::vector<int> n;
            for (int i : *gewijzigd)
                if (const int j = naar(i); j >= 0 && std::find(n.begin(), n.end(), j) == n.end()) n.push_back(j);
            *gewijzigd = std::move(n);
        }
        for (VwapTabelRegel& regel : p.regels)
            if (regel.bereik >= 0) regel.bereik = naar(regel.bereik);
    };
    std::sort(weg.begin(), weg.end());
    weg.erase(std::unique(weg.begin(), weg.end()), weg.end());
    for (auto k = weg.rbegin(); k != weg.rend(); ++k) {
        VwapBereikVerwijderen(t, *k);
        verschuif([&](int i) { return i == *k ? -1 : i > *k ? i - 1 : i; });
    }
    if (splitsen) {
        std::vector<int> ingevoegd;
        VwapSplitsBijBreedteSprong(d, t, true, &ingevoegd);
        for (int q : ingevoegd) {
            // the new piece at q continues the range before it: changed when that one changed
            const bool stuk = gewijzigd != nullptr &&
                              std::find(gewijzigd->begin(), gewijzigd->end(), q - 1) != gewijzigd->end();
            verschuif([&](int i) { return i >= q ? i + 1 : i; });
            if (stuk) gewijzigd->push_back(q);
        }
    }
    return 1;
}

// ------------------------------------------------------------------ quantities

double VwapBereikenMassa(const VwapBereikTabel& t, double L) {
    L = std::max(1.0, L);
    double massa = 0;
    for (const VwapBereik& r : t.r) {
        if (!(r.Aantal > 0) || (r.StaafSoort != 1 && r.StaafSoort != 2)) continue;
        const double n = std::ceil(((r.Eind - r.Begin) + r.VerlengingBegin + r.VerlengingEind) / L - 0.05);
        massa += r.Mm2 / 10000.0 * n * L / 100.0 * 7.85;
    }
    return massa;
}

double VwapBeugelLengte(double w, double h, double a, int poten) {
    if (poten <= 1) return w + a;
    if (poten == 2) return 2 * h + 2 * w + a;
    if (poten == 3) return 2 * h + 3 * w + 3 * a;
    return 4 * h + 4 * w + 4 * a;
}

double VwapZijstavenMassa(double vrijeHoogte, double lengte) {
    const double n = std::floor(vrijeHoogte / 300.0 + 0.01);
    if (n <= 0) return 0;
    return 2.0 * n * lengte * 50.26548245743669 / 1000000.0 * 7.85;
}

VwapGewichten VwapBerekenGewichten(const BetonBalkData& d, const VwapBereikTabel& t, double L) {
    VwapGewichten g;
    g.bereiken = VwapBereikenMassa(t, L);
    if (d.elementSoort != 0) return g;
    for (const DwkZone& z : d.resultaat[0].zones) {
        if (z.status == -1 || !(z.hoh > 1.0)) continue;
        const WalgStrook* s = ZoekWapBereikNode(d, 0.5 * (z.start + z.eind));
        if (s == nullptr || !s->isBeton) continue;
        const BetonGeg& bg = s->betonGeg;
        const double zij = bg.onder.zijDekking > 0.1 ? bg.onder.zijDekking : bg.onder.dekking;
        const double w = s->breedte - 2.0 * zij;
        const double h = s->hoogte - bg.onder.dekking - bg.boven.dekking;
        const int minPoten = std::max(1, bg.potenPerDoorsnede);
        // the hook of a closed stirrup: ten diameters on each end (EN 1992-1-1 8.5, figure 8.5)
        const double a = 2.0 * 10.0 * z.diameter;
        const double lengte = VwapBeugelLengte(w, h, a, std::min(minPoten, 2) == 1 ? 2 : minPoten);
        const double f = z.poten > 0 ? static_cast<double>(z.poten) / minPoten : 1.0;
        const double l = z.eind - z.start;
        g.beugels += (Cirkel(z.diameter) / z.hoh * f * l * lengte) / 1000000.0 * 7.85;
    }
    for (const WalgStrook& s : d.stroken) {
        if (!s.isBeton) continue;
        const BetonGeg& bg = s.betonGeg;
        const double zij = bg.onder.zijDekking > 0.1 ? bg.onder.zijDekking : bg.onder.dekking;
        const double vrij = s.hoogte - bg.onder.dekking - bg.boven.dekking - 2.0 * bg.beugelDiameter -
                            0.5 * WalgStaafMaat(s, 0) - 0.5 * WalgStaafMaat(s, 1);
        (void)zij;
        g.zijstaven += VwapZijstavenMassa(vrij, s.xTot - s.xVan);
    }
    return g;
}

double VwapBetonVolume(const BetonBalkData& d) {
    double v = 0;
    for (const WalgStrook& s : d.stroken) v += (s.xTot - s.xVan) / 1000.0 * (s.hoogte / 1000.0) * (s.breedte / 1000.0);
    return v;
}

// ------------------------------------------------------------------ the run

namespace {
double RondingsLengte(KpModel& m) {
    (void)m;
    return 100.0;
}
}  // namespace

void VwapNaOntwerp(KpModel& m, int balk, BetonBalkData& d) {
    Balk* b = GetBalk(m, balk);
    if (b == nullptr || b->voorgWapening == nullptr) return;
    VwapBereikTabel t = VwapTabel_Lees(*b);
    if (b->rec.PrescribedReinforcementPresent == 0) {
        VwapIndelenUitItems(d, t);
    } else if (d.rekenType == 1) {
        VwapBereikenOpruimen(t);
    }
    VwapTabel_Schrijf(*b, t);
    VwapControleerBalk(m, balk, d, std::move(t));
}

void VwapControleerBalk(KpModel& m, int balk, BetonBalkData& d, VwapBereikTabel t) {
    Balk* b = GetBalk(m, balk);
    if (b == nullptr) return;
    VwapBalkResultaat r;
    r.voorgeschreven = b->rec.PrescribedReinforcementPresent != 0;
    for (const WapItem& it : d.resultaat[0].items) {
        VwapControle c;
        VwapControleerPositie(d, t, it, c);
        r.controles.push_back(std::move(c));
    }
    r.gewichten = VwapBerekenGewichten(d, t, RondingsLengte(m));
    r.volume = VwapBetonVolume(d);
    r.bereiken = std::move(t);
    BetonOntwerpRun& run = BetonRunOfLeeg(m);
    run.vwap[balk] = std::move(r);
    // the lines of the view follow the checked ranges
    VwapLijnenVergeten(m);
    VwapGebruikVergeten(m);
}

const VwapBalkResultaat* VwapResultaat(const KpModel& m, int balk) {
    const BetonOntwerpRun* run = BetonRun(m);
    if (run == nullptr) return nullptr;
    auto it = run->vwap.find(balk);
    return it == run->vwap.end() ? nullptr : &it->second;
}

}  // namespace ruzer1
