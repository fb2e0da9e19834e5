// The work state of the concrete input dialog (see KpBetonDlgWerk.h).
#include "KpBetonDlgWerk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "KpBetonHulp.h"
#include "KpBetonInvoerControle.h"
#include "KpBetonTabel.h"
#include "KpBalkHulp.h"
#include "KpMinDekking.h"
#include "KpModelGewijzigd.h"
#include "KpToegang.h"
#include "KpUtilBet.h"
#include "KpWapeningInvoer.h"
#include "VrResMessage.h"
#include "kpbet_materialen.h"
#include "kplib_taal.h"

namespace ruzer1 {

namespace {

constexpr int kSectieHoogte = 26, kSectieBreedte = 34;  // m, doubles
constexpr int kSectieElementLengte = 204;             // m, double
constexpr int kSectieDruklaag = 236;                  // topping thickness, m, double
constexpr int kSectieTabel = 370;                     // the section whose table this one uses, 0-based, i32
constexpr int kVormRond = 26;

int Groep(const KpDoorsnede& d) { return UtilBet_DoorsnedeGroep(d); }

void Melding(void* venster, const char* naam)
{
    VrResMessageBox(venster, KPLIB_GetTxtLib(), naam, MB_OK | MB_ICONEXCLAMATION);
}

int AantalSecties(const KpModel& m) { return static_cast<int>(m.proj.doorsneden.size()); }

// The record of section index i, made (with those before it) when the table is shorter.
void ZorgVoorRecord(KpModel& m, int i)
{
    if (static_cast<int>(m.proj.wapDoorsneden.size()) <= i) BetonGeg_VulOntbrekende(m);
    while (static_cast<int>(m.proj.wapDoorsneden.size()) <= i)
        m.proj.wapDoorsneden.push_back(BetonGeg_NaarOpslag(BetonGeg_Leeg()));
}

bool VerschiltTekst(const BetonGeg& a, const BetonGeg& b, int zijde, double breedte)
{
    const int soort = UtilBet_WapSoortNaarStaafSoort(a.elementType);
    auto vergelijk = [&](const std::string& x, const std::string& y) {
        const WapTekstAnalyse p = WapTekst_Analyseer(x, soort, breedte), q = WapTekst_Analyseer(y, soort, breedte);
        return p.aantalGroepen != q.aantalGroepen || std::fabs(p.oppervlak - q.oppervlak) > 1 ||
               std::fabs(p.grootsteDiameter - q.grootsteDiameter) > 1 ||
               std::fabs(p.kleinsteDiameter - q.kleinsteDiameter) > 0.01;
    };
    const BetonZijdeGeg &z = a.Zijde(zijde), &y = b.Zijde(zijde);
    if (vergelijk(z.wapening, y.wapening)) return true;
    if (a.rekenType == 1 && y.laagAfstand > 0.1 && vergelijk(z.wapeningTweedeLaag, y.wapeningTweedeLaag)) return true;
    return z.hoofdLaag != y.hoofdLaag || std::fabs(z.minTussenruimte - y.minTussenruimte) > 0.001 ||
           std::fabs(z.dekking - y.dekking) > 0.001;
}

// Whether the work copy differs from the stored record in what the prescribed reinforcement of a beam builds on.
bool WapeningGewijzigd(const BetonGeg& w, const BetonGeg& s, double breedte)
{
    if (w.staalsoort != s.staalsoort || w.ongewapend != s.ongewapend || w.rekenType != s.rekenType ||
        w.elementType != s.elementType || std::fabs(w.fsrep - s.fsrep) > 0.1 || std::fabs(w.breukrek - s.breukrek) > 0.1)
        return true;
    const int vw = w.voorspanstaal == 10 ? 0 : w.voorspanstaal, vs = s.voorspanstaal == 10 ? 0 : s.voorspanstaal;
    if (vw != vs && (vw != 0 || vs != 0)) return true;
    if (std::fabs(w.beugelDiameter - s.beugelDiameter) > 0.001 || w.bundelen != s.bundelen) return true;
    return VerschiltTekst(w, s, 1, breedte) || VerschiltTekst(w, s, 0, breedte);
}

// The basic text of a face as the copy of a mode holds it; a beam in diameter mode without one gets "2x12".
std::string TekstVanModus(const BetonZijdeGeg& z, int modus, int elementType)
{
    const std::string& t = z.basisTekstPerModus[modus == 1 ? 1 : 0];
    if (t.empty() && modus == 1 && elementType == ELEMENT_BALK) return "2x12";
    return t;
}

void BewaarTekstenVanModus(BetonGeg& g, int modus)
{
    for (int z = 0; z < 2; ++z) g.Zijde(z).basisTekstPerModus[modus == 1 ? 1 : 0] = g.Zijde(z).wapening;
}

void HerstelTekstenVanModus(BetonGeg& g, int modus)
{
    for (int z = 0; z < 2; ++z) g.Zijde(z).wapening = TekstVanModus(g.Zijde(z), modus, g.elementType);
}

}  // namespace

BetonDlgWerk& BetonDlg_Werk()
{
    static BetonDlgWerk w;
    return w;
}

bool BetonInvoer_Init(BetonDlgWerk& w, KpModel& m, int huidigeSectie)
{
    w.voorbereid = false;
    w.model = &m;
    w.getoond = 0;
    if ((m.g_AlgGeg.CalculationType & (1 | 32 | 128)) == 0 || m.proj.doorsneden.empty()) return false;
    w.vlaggen = m.g_AlgGeg.CalculationType | static_cast<int32_t>(0x80000000u);
    for (int k = 0; k < 5; ++k) w.standaard[static_cast<std::size_t>(k)] = BetonGeg_Standaard(k);
    BetonGeg_VulOntbrekende(m);
    for (int j = 1; j <= AantalSecties(m); ++j) BetonDlg_NaarDoorsnede(w, j);
    if (!BetonDlg_NaarDoorsnede(w, std::clamp(huidigeSectie, 0, AantalSecties(m) - 1) + 1)) return false;
    BetonGeg_BepaalAflaatEigenschappen(w.geg, KpImgF64(w.sectie.img.data(), kSectieHoogte) * 1000.0);
    w.voorbereid = true;
    return true;
}

bool BetonDlg_NaarDoorsnede(BetonDlgWerk& w, int n)
{
    if (!w.model || n < 1 || n > AantalSecties(*w.model)) return false;
    KpModel& m = *w.model;
    ZorgVoorRecord(m, n - 1);
    w.sectie = m.proj.doorsneden[static_cast<std::size_t>(n - 1)];
    w.geg = BetonGeg_UitOpslag(m.proj.wapDoorsneden[static_cast<std::size_t>(n - 1)]);
    if (!BetonGeg_IsGeldig(w.geg) && BetonIsBetonSectie(m, w.sectie)) w.geg = BetonGeg_InitVoorDoorsnede(m, n - 1);
    w.getoond = n;
    if (w.geg.voorspanstaal == 0) w.geg.voorspanstaal = 10;
    const int ref = KpImgI32(w.sectie.img.data(), kSectieTabel);
    w.tabelNummer = ref + 1;
    if (ref >= 0 && ref != n - 1 && ref < AantalSecties(m)) {
        // The referenced section's record with this section's own shear dimensions.
        ZorgVoorRecord(m, ref);
        BetonGeg eigen = w.geg;
        w.geg = BetonGeg_UitOpslag(m.proj.wapDoorsneden[static_cast<std::size_t>(ref)]);
        w.geg.dwkBreedte = eigen.dwkBreedte;
        w.geg.dwkHoogte = eigen.dwkHoogte;
        w.geg.dwkAfmetingenAutomatisch = eigen.dwkAfmetingenAutomatisch;
        if (w.geg.voorspanstaal == 0) w.geg.voorspanstaal = 10;
    } else {
        w.tabelNummer = n;
        // A section whose group was changed (in the profile dialog) since its record was written: the work copy
        // moves to the defaults of the new kind.
        const int groep = Groep(w.sectie), soort = BetonGeg_ElementSoortVanGroep(groep);
        if (soort >= 0 && BetonGeg_IsGeldig(w.geg) && w.geg.elementType != soort && w.geg.elementType >= 0 &&
            w.geg.elementType <= 4)
            BetonDlg_WisselDoorsnedeType(w, nullptr, n - 1, w.geg.elementType + 2, groep);
    }
    return true;
}

bool ControleerVoorgeschrevenWapeningNaWijziging(KpModel& m, int index, void* venster)
{
    bool gemeld = false;
    for (int i = 0; i < GetAantalBalken(m); ++i) {
        Balk* b = GetBalk(m, i);
        if (!b || b->rec.PrescribedReinforcementPresent == 0 || !BalkGebruiktDoorsnede(*b, index)) continue;
        if (!gemeld) Melding(venster, "VWAP_WYZ_WAP");
        gemeld = true;
        b->rec.PrescribedReinforcementPresent = 0;
    }
    return gemeld;
}

bool BetonDlg_Opslaan(BetonDlgWerk& w, void* venster)
{
    if (!w.model || w.getoond < 1 || w.getoond > AantalSecties(*w.model)) return false;
    KpModel& m = *w.model;
    if (!BetonIsBetonSectie(m, w.sectie)) return false;
    const int index = w.getoond - 1;
    ZorgVoorRecord(m, index);
    BetonGeg& g = w.geg;
    const int groep = Groep(w.sectie);
    const int soort = UtilBet_CorrigeerVorm(groep, 4);
    if (!w.wisselen && (soort < 0 || soort > 5)) g.elementType = ELEMENT_BALK;
    if (BetonGeg_ElementSoortVanGroep(groep) >= 0) g.elementType = BetonGeg_ElementSoortVanGroep(groep);
    if ((groep == 3 || groep == 5 || groep == 6) && !g.array68.elementen.empty()) {
        Melding(venster, "BET_BEUGELWAP_VERWIJDERD");
        g.array68.elementen.clear();
    }
    const BetonGeg opgeslagen = BetonGeg_UitOpslag(m.proj.wapDoorsneden[static_cast<std::size_t>(index)]);
    // Beams with prescribed reinforcement on a section whose reinforcement data changed lose it.
    bool voorgeschreven = false;
    for (int i = 0; i < GetAantalBalken(m); ++i)
        if (const Balk* b = GetBalk(m, i); b && b->rec.PrescribedReinforcementPresent != 0) voorgeschreven = true;
    if (voorgeschreven && WapeningGewijzigd(g, opgeslagen, KpImgF64(w.sectie.img.data(), kSectieBreedte) * 1000.0)) {
        ControleerVoorgeschrevenWapeningNaWijziging(m, index, venster);
    }
    if (g.ongewapend != 0 || g.rekenType != 1 || AlgGeg_IsVoorgespannen()) {
        g.boven.vlag216 = 0;
        g.onder.vlag216 = 0;
    }
    if (g.rekenType != opgeslagen.rekenType) {
        bool ander = false;
        for (std::size_t j = 0; j < m.proj.wapDoorsneden.size(); ++j) {
            if (static_cast<int>(j) == index) continue;
            BetonGeg r = BetonGeg_UitOpslag(m.proj.wapDoorsneden[j]);
            if (r.rekenType == g.rekenType) continue;
            r.rekenType = g.rekenType;
            m.proj.wapDoorsneden[j] = BetonGeg_NaarOpslag(r);
            if (j < m.proj.doorsneden.size() && BetonIsBetonSectie(m, m.proj.doorsneden[j])) ander = true;
        }
        if (ander) Melding(venster, "PGB_WAPTYPE_MSG");
    }
    if (groep < 2) return false;
    BetonGeg op = g;
    if (op.voorspanstaal == 10) op.voorspanstaal = 0;
    m.proj.wapDoorsneden[static_cast<std::size_t>(index)] = BetonGeg_NaarOpslag(op);
    KpDoorsnede& s = m.proj.doorsneden[static_cast<std::size_t>(index)];
    const auto delen = s.delen;
    const int32_t aantalDelen = KpImgI32(s.img.data(), kDoorsnedeAantalDelen);
    s = w.sectie;
    s.delen = delen;
    KpImgZetI32(s.img.data(), kDoorsnedeAantalDelen, aantalDelen);
    ModelGewijzigd(2, 0);
    return true;
}

namespace {

// Whether two sections differ in the geometry a prescribed layout builds on.
bool GeometrieGewijzigd(const KpDoorsnede& a, const KpDoorsnede& b)
{
    const uint8_t *x = a.img.data(), *y = b.img.data();
    auto verschil = [](double p, double q) { return std::fabs(p - q) > 1e-5; };
    if (KpImgI16(x, kDoorsnedeVormType) != KpImgI16(y, kDoorsnedeVormType) ||
        KpImgI16(x, kDoorsnedeType) != KpImgI16(y, kDoorsnedeType))
        return true;
    if (KpImgI32(x, kDoorsnedeAantalDelen) != KpImgI32(y, kDoorsnedeAantalDelen) || a.delen != b.delen) return true;
    if (verschil(KpImgF64(x, kSectieHoogte), KpImgF64(y, kSectieHoogte)) ||
        verschil(KpImgF64(x, kSectieBreedte), KpImgF64(y, kSectieBreedte)))
        return true;
    for (int o = 90; o <= 146; o += 8)
        if (verschil(KpImgF64(x, o), KpImgF64(y, o))) return true;
    return false;
}

}  // namespace

bool BetonDlg_ProfielGewijzigd(BetonDlgWerk& w, void* venster)
{
    if (!w.model || !w.open || w.getoond < 1 || w.getoond > AantalSecties(*w.model) || w.geg.fsrep < 1.0) return false;
    KpModel& m = *w.model;
    const int index = w.getoond - 1;
    const KpDoorsnede& opgeslagen = m.proj.doorsneden[static_cast<std::size_t>(index)];
    if (!GeometrieGewijzigd(w.sectie, opgeslagen)) return false;
    ControleerVoorgeschrevenWapeningNaWijziging(m, index, venster);
    // the profile dialog owns the geometry; the group is the one this dialog shows
    const int16_t groep = KpImgI16(w.sectie.img.data(), 202);
    w.sectie = opgeslagen;
    KpImgZetI16(w.sectie.img.data(), 202, groep);
    const double hoogte = KpImgF64(w.sectie.img.data(), kSectieHoogte) * 1000.0;
    BetonGeg_BepaalAflaatEigenschappen(w.geg, hoogte);
    for (int zijde : {1, 0}) {
        BetonGeg_BepaalMinimumDekking(m, w.sectie, w.geg, zijde);
        BetonDlg_ControleerDekking(venster, w.geg, zijde, false, false, BetonMeldWijze::Venster);
    }
    BetonDlg_ControleerTraliehoogte(venster, w.geg, hoogte);
    BetonGeg_TralieDekking(w.geg, hoogte);
    return true;
}

void BetonDlg_WisselDoorsnedeType(BetonDlgWerk& w, void* venster, int sectieIndex, int oudeGroep, int nieuweGroep)
{
    if ((w.vlaggen & (1 | 32 | 128)) == 0 || oudeGroep == nieuweGroep) return;
    w.wisselen = true;
    const int oudeSoort = BetonGeg_ElementSoortVanGroep(oudeGroep);
    if (oudeSoort >= 0) {
        BetonGeg& d = w.standaard[static_cast<std::size_t>(oudeSoort)];
        d = w.geg;
        BetonGeg_InitDynArrays(d);
    }
    KpImgZetI16(w.sectie.img.data(), 202, static_cast<int16_t>(nieuweGroep));
    const int nieuweSoort = BetonGeg_ElementSoortVanGroep(nieuweGroep);
    if (nieuweSoort >= 0) {
        BetonGeg g = w.standaard[static_cast<std::size_t>(nieuweSoort)];
        BetonGeg_InitDynArrays(g);
        BetonGeg_BepaalAflaatEigenschappen(g, KpImgF64(w.sectie.img.data(), kSectieHoogte) * 1000.0);
        if ((w.vlaggen & 32) == 0) g.voorspanstaal = 10;
        if (w.model) {
            const auto& t = w.model->proj.wapDoorsneden;
            int modus = g.rekenType;
            if (sectieIndex <= 0) {
                for (std::size_t j = 1; j < t.size(); ++j)
                    if (j < w.model->proj.doorsneden.size() && BetonIsBetonSectie(*w.model, w.model->proj.doorsneden[j])) {
                        modus = BetonGeg_UitOpslag(t[j]).rekenType;
                        break;
                    }
                g.rekenType = modus;
            } else if (!t.empty()) {
                g.rekenType = BetonGeg_UitOpslag(t[0]).rekenType;
                HerstelTekstenVanModus(g, g.rekenType);
            }
            if (sectieIndex >= 0 && sectieIndex < static_cast<int>(t.size())) {
                const BetonGeg s = BetonGeg_UitOpslag(t[static_cast<std::size_t>(sectieIndex)]);
                g.array68 = s.array68;
                g.oppervlakken = s.oppervlakken;
                g.voorspanRijen = s.voorspanRijen;
            }
        }
        w.geg = g;
    }
    w.geg.elementType = nieuweSoort;
    if (((w.vlaggen & static_cast<int32_t>(0x80000000u)) == 0 || nieuweGroep != 4) &&
        UtilBet_DoorsnedeVormCode(w.sectie) == kVormRond) {
        Melding(venster, "BET_ROND_NIET_BIJ_LIGGER");
        KpImgZetI16(w.sectie.img.data(), kDoorsnedeType, 0);
    }
    if (KPLIB_AreQuestionsAllowed() && w.geg.elementType != ELEMENT_WAND && w.geg.ongewapend != 0) {
        w.geg.ongewapend = 0;
        Melding(venster, "BET_NIET_MEER_ONGEWAPEND");
    }
    w.wisselen = false;
}

void BetonDlg_WisselInvoerModus(BetonDlgWerk& w, int nieuweModus)
{
    const int oud = w.geg.rekenType;
    nieuweModus = nieuweModus == 1 ? 1 : 0;
    BewaarTekstenVanModus(w.geg, oud);
    w.geg.rekenType = nieuweModus;
    HerstelTekstenVanModus(w.geg, nieuweModus);
    if (!w.model) return;
    for (std::size_t j = 0; j < w.model->proj.wapDoorsneden.size(); ++j) {
        BetonGeg r = BetonGeg_UitOpslag(w.model->proj.wapDoorsneden[j]);
        if (!BetonGeg_IsGeldig(r)) continue;
        if (static_cast<int>(j) == w.getoond - 1) {
            r = w.geg;
            if (r.voorspanstaal == 10) r.voorspanstaal = 0;
        } else {
            BewaarTekstenVanModus(r, r.rekenType);
            r.rekenType = nieuweModus;
            HerstelTekstenVanModus(r, nieuweModus);
        }
        w.model->proj.wapDoorsneden[j] = BetonGeg_NaarOpslag(r);
    }
}

std::array<int, 4> BetonDlg_KiesPaginas(const BetonGeg& g, int32_t vlaggen)
{
    std::array<int, 4> p{403, 1134, 405, 1132};
    const bool breedplaat = (vlaggen & 32) != 0;
    switch (g.elementType) {
    case ELEMENT_BALK:
    case ELEMENT_VLOER:
        if (breedplaat) {
            p[0] = 1130;
            p[2] = 1131;
        } else {
            p[2] = g.elementType == ELEMENT_BALK ? 1129 : 412;
        }
        break;
    case ELEMENT_BREEDPLAAT: p[2] = 1131; break;
    default: break;
    }
    return p;
}

int BetonDlg_GetHelpId(int pagina, int groep)
{
    switch (pagina) {
    case 0: return 120263;
    case 1: return 320587;
    case 2: return groep == 6 ? 212000 : 320588;
    case 3: return 237;
    default: return -1;
    }
}

std::string BetonDlg_ProfielOmschrijving(const KpDoorsnede& d)
{
    const int type = UtilBet_DoorsnedeVormCode(d), groep = Groep(d);
    if ((type >= 97 && type <= 99) || groep < 2 || groep > 6) {
        std::string s = KpTekstUtf8(reinterpret_cast<const char*>(d.img.data()) + kDoorsnedeOmschrijving, 48);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    char b[64];
    std::snprintf(b, sizeof b, "B*H %.0lf*%.0lf", KpImgF64(d.img.data(), kSectieBreedte) * 1000.0,
                  KpImgF64(d.img.data(), kSectieHoogte) * 1000.0);
    return b;
}

std::map<int, bool> BetonDlg_Beschikbaarheid(const BetonDlgWerk& w, bool brand, bool voorgespannen)
{
    std::map<int, bool> a;
    if (!w.model) return a;
    const KpModel& m = *w.model;
    const BetonGeg& g = w.geg;
    const int groep = Groep(w.sectie);
    const bool R = w.tabelNummer != w.getoond;
    const bool C = BetonIsBetonSectie(m, w.sectie);
    const bool U = g.ongewapend != 0, D = g.rekenType == 1, P = voorgespannen;
    const bool V = C && g.dwkControle != 0, rond = UtilBet_DoorsnedeVormCode(w.sectie) == kVormRond;
    const bool G356 = groep == 3 || groep == 5 || groep == 6, G45 = groep == 4 || groep == 5, G36 = groep == 3 || groep == 6;
    const bool W = (w.vlaggen & 32) != 0 && G36, K4 = g.elementType == ELEMENT_BREEDPLAAT;
    const bool Sh = V && !rond, St = Sh && (!G356 || W);
    const bool O = KPBET_IsEigenBetonStaal(g.staalsoort - 1) != 0, Ob = KPBET_IsEigenBetonStaal(g.beugelStaal - 1) != 0;
    const bool Od = KPBET_IsEigenBetonStaal(g.diagonaalStaal - 1) != 0;
    const bool druklaag = KpImgF64(w.sectie.img.data(), kSectieDruklaag) > 0.001;
    const bool Tq = C && druklaag && groep == 2;
    const int staafSoort = UtilBet_WapSoortNaarStaafSoort(g.elementType);
    auto basisDiameter = [&](int z) {
        if (!D || K4) return 0.0;
        return WapTekst_Analyseer(g.Zijde(z).wapening, staafSoort, 1.0).grootsteDiameter;
    };
    const double dBoven = basisDiameter(1), dOnder = basisDiameter(0);
    const bool euro = m.g_AlgGeg.Standard != 1;  // every norm but the former Dutch standards
    // Rows marked "always" are not disabled by a table of another section.
    auto zet = [&](std::initializer_list<int> ids, bool aan, bool altijd = false) {
        for (int id : ids) a[id] = aan && (altijd || !R);
    };
    zet({13680, 13629}, C && O);
    zet({13685, 13627}, C && !U);
    zet({13675}, C && !U && brand);
    zet({13088}, C && !G356 && D);
    zet({13658, 13659, 13663}, C && D && !U);
    zet({13102, 13103, 13116, 40055, 13686, 13104, 13105}, C);
    zet({13084}, C && Sh && G36);
    zet({14678}, C && Sh);
    zet({13677}, C && Sh && brand);
    zet({13630}, C && Ob);
    zet({13095, 13086, 13064, 13090, 13058}, C && St);
    zet({13062}, false);
    zet({13642}, C && St && !G356, true);
    zet({13724}, V);
    zet({13725}, V && Tq);
    zet({13112, 13122}, V, true);
    zet({13080, 13026}, V && g.dwkAfmetingenAutomatisch == 0, true);
    zet({13646, 13951, 13644, 13645}, St);
    zet({13657}, St && g.potenDetaillering == 0);
    zet({13033}, St && g.potenInvoer == 0);
    zet({13939}, St && g.potenInvoer == 1);
    zet({13756}, V);
    zet({13653}, C && g.hefboomGedrongenGegeven == 0, true);
    zet({13664}, C && g.hefboomGedrongenGegeven == 1, true);
    zet({13601}, C && !U && dBoven <= 1);
    zet({13092}, C && !U && !W);
    zet({13641, 13640}, C && D);
    zet({13020}, C && D && !U);
    const bool laag2Boven = C && !U && D && !G356, laag2Onder = laag2Boven && !G45;
    zet({13196}, laag2Boven);
    zet({13193}, laag2Boven && g.boven.laagAfstand > 0.1);
    zet({13836, 13826}, euro && C && !U && !(g.tralieliggers != 0 && g.bovenwapeningOpLigger != 0));
    zet({13838, 13828}, euro && C && !U);
    zet({13635}, !U && (G356 || K4));
    zet({13637}, G356 && !U);
    zet({13031}, C && !U && D);
    zet({13608}, C && !G45 && !U && dOnder <= 1);
    zet({13024}, C && !U && !W && (!G45 || K4));
    zet({13636}, !U && (G36 || K4));
    zet({13638}, G36 && !U);
    zet({13043}, C && !G45 && D);
    zet({13097}, C && D && !G45);
    zet({13197}, laag2Onder);
    zet({13125}, laag2Onder && g.onder.laagAfstand > 0.1);
    zet({13611, 13613, 13615, 13617, 13621}, C && !U);
    zet({13619}, C && !G356 && D);
    zet({13839, 13842}, C && !U && P);
    zet({13612, 13614, 13616, 13618, 13622}, C && !G45);
    zet({13933, 13934, 13935, 13937}, C && !U, true);
    zet({13722, 13648, 13649}, W);
    zet({13723}, W && g.voorspanstaal > 10);
    const bool bijlegBoven = D && (W || groep == 2), bijlegOnder = D && (W || groep == 2);
    zet({13726}, bijlegBoven);
    zet({13727, 13729}, bijlegBoven && g.boven.laagAfstand > 0.1);
    zet({13731}, bijlegOnder);
    zet({13733, 13735}, bijlegOnder && g.onder.laagAfstand > 0.1);
    zet({13198, 13199}, C && !U && D && !P);
    zet({40052, 40053}, C && !U && !P, true);
    if (K4) {
        auto leeg = [](const std::string& t) { return t.empty() || t == "0"; };
        zet({13601}, g.boven.basisLeeg != 0);
        zet({13608}, g.onder.basisLeeg != 0);
        zet({13031, 13020}, g.boven.basisLeeg == 0);
        zet({13043, 13097}, g.onder.basisLeeg == 0);
        zet({13637, 13641, 13638, 13640}, true);
        zet({13093}, !D && !leeg(g.boven.wapening));
        zet({13094}, !D);
        zet({33154}, !D && leeg(g.onder.wapening));
        zet({13671}, false);
        zet({13672, 13673, 33153}, druklaag);
    }
    // The lattice-girder page.
    const bool tralie = g.tralieliggers != 0;
    a[33152] = K4;
    for (int id : {1059, 1004, 11035, 11031, 11032, 11033, 11038, 11034, 11055}) a[id] = tralie;
    a[13678] = tralie && brand;
    a[13681] = Od && !R;
    for (int id : {11029, 11036, 11030, 11037}) a[id] = tralie && g.liggersInMoment != 0;
    // The dialog.
    a[1068] = C;
    a[13052] = false;
    return a;
}

namespace {
BundelVraag& Vraag()
{
    static BundelVraag v;
    return v;
}
}  // namespace

void Beton_ZetBundelVraag(BundelVraag vraag) { Vraag() = std::move(vraag); }

bool ControleerBundelconfiguratieBijlegwapening(KpModel& m)
{
    const BundelVraag& v = Vraag();
    if (!v.kies || (m.g_AlgGeg.CalculationType & (1 | 32 | 128)) == 0 || (v.overslaan && v.overslaan())) return true;
    auto record = [&](int sectie) -> const KpWapDoorsnede* {
        if (sectie < 0 || sectie >= AantalSecties(m) || sectie >= static_cast<int>(m.proj.wapDoorsneden.size())) return nullptr;
        if (!BetonIsBetonSectie(m, m.proj.doorsneden[static_cast<std::size_t>(sectie)])) return nullptr;
        return &m.proj.wapDoorsneden[static_cast<std::size_t>(sectie)];
    };
    // A pass with a change is followed by another; each change makes one beam uniform, so the passes end.
    for (int pas = 0; pas <= GetAantalBalken(m); ++pas) {
        bool gewijzigd = false;
        for (int i = 0; i < GetAantalBalken(m); ++i) {
            const Balk* b = GetBalk(m, i);
            if (!b || !b->sectoren || b->sectoren->count < 2) continue;
            std::vector<int> secties;
            int balkWaarde = -1;
            bool anders = false;
            for (int s = 0; s < b->sectoren->count; ++s) {
                const int sectie = b->sectoren->At<Sector>(s)->SectionStartID - 1;
                const KpWapDoorsnede* r = record(sectie);
                if (!r) continue;
                secties.push_back(sectie);
                const int waarde = BetonGeg_UitOpslag(*r).bundelen;
                if (balkWaarde < 0) balkWaarde = waarde;
                else if (waarde != balkWaarde) anders = true;
            }
            if (!anders) continue;
            const int keuze = v.kies(i, balkWaarde);
            if (keuze < 0) return false;
            for (int sectie : secties) {
                BetonGeg g = BetonGeg_UitOpslag(m.proj.wapDoorsneden[static_cast<std::size_t>(sectie)]);
                g.bundelen = keuze;
                m.proj.wapDoorsneden[static_cast<std::size_t>(sectie)] = BetonGeg_NaarOpslag(g);
            }
            InvalideerResultaten();
            gewijzigd = true;
        }
        if (!gewijzigd) break;
    }
    return true;
}

}  // namespace ruzer1
