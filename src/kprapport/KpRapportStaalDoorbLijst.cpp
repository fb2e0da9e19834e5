// KpRapportStaalDoorbLijst.cpp - the deflection list ("TOETSING DOORBUIGING") and the horizontal displacement list
// ("TOETSING HORIZONTALE VERPLAATSING") of the tabular steel report, with their page headers, the beam group
// headings and the highlights of the checks that are not satisfied (see KpRapportStaal.h).
#include "KpRapportStaal.h"

#include "KpRapportJob.h"
#include "KpRapportTekst.h"
#include "dazar.h"
#include "LmtToegang.h"
#include "kplib_texts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using kprapport_tekst::Fmt;
using kprapport_tekst::Kap;
using kprapport_tekst::T;

struct LijstKop {
    int geval = 0, combinationMode = 2, situatie = 0;
    int tabel = 20204;
};

// The page header of both lists (table 20204 or 20205): the title with the case on its right, the column heads.
void LijstKopRoutine(tagTHDC* ctx, void* arg)
{
    const LijstKop& k = *static_cast<const LijstKop*>(arg);
    const bool doorb = k.tabel == 20204;
    if (k.combinationMode == 2)
        kpg_SetTabelGeg1(ctx, T(k.tabel, doorb ? 16 : 11).c_str(), 20520);
    kpg_PrintSkipLine(ctx, 1);
    kpg_SetAttrib(ctx, nullptr);
    kpg_Sel_font(ctx, 3);
    const std::string rechts = UitvoerStaal_CombinatieKopTekst(k.combinationMode, k.geval, k.situatie,
                                                               T(k.tabel, doorb ? 18 : 13));
    // the case on the right of the title, ending at column 73 (the title's own field)
    kpg_Printf(ctx, T(k.tabel, 1).c_str(), rechts.c_str());
    kpg_Sel_font(ctx, 2);
    const std::string a = T(k.tabel, 2);
    kpg_SetAttrib(ctx, a.c_str());
    kpg_Printf(ctx, "%s", T(k.tabel, 3).c_str());
    kpg_SetAttrib(ctx, nullptr);
    kpg_Printf(ctx, "%s", T(k.tabel, 5).c_str());
    kpg_PrintUnderLine(ctx);
}

void Reserveer(tagTHDC* ctx, int regels, LijstKop* kop, int vlag)
{
    const int32_t blok[2] = {regels, 0};
    kpg_PrintVrij(ctx, blok, 2, 0.0f, LijstKopRoutine, kop, vlag);
}

// The elements in the order of their first bar.
std::vector<size_t> Volgorde(const std::vector<StaalLijstElement>& els)
{
    std::vector<size_t> v(els.size());
    std::iota(v.begin(), v.end(), size_t{0});
    std::stable_sort(v.begin(), v.end(), [&](size_t a, size_t b) { return els[a].eersteStaaf < els[b].eersteStaaf; });
    return v;
}

bool IsDoorbuiging(const KpstlDrb& d) { return d.elementType >= 2 && d.elementType <= 8; }

// The length factor of a record: 2 for a cantilever (its allowed deflection is taken over twice the length).
float Factor(const KpstlDrb& d) { return d.uitkragingBegin == 1 || d.uitkragingEind == 1 ? 2.0f : 1.0f; }

bool Voldaan(const KpstlDrbToets& t, float waarde, float L, float factor)
{
    const double toel = static_cast<double>(L) * factor * t.referentie;
    return !(toel > 0) || !StaalUnityOverschreden(static_cast<float>(std::fabs(waarde) / toel));
}

std::string EersteDeel(const std::string& t)
{
    const size_t p = t.find(';');
    return p == std::string::npos ? t : t.substr(0, p);
}

// The first letter of "Nee" / "Ja".
const char* NeeJa(int v) { return v == 1 ? "J" : "N"; }

// The highlight mask of a row: the table's mask with the label's width of blanks in front.
std::string Masker(int regel, size_t labelBreedte) { return Fmt(T(20204, regel), std::string(labelBreedte, ' ').c_str()); }

}  // namespace

void UitvoerStaal_StaafGroepKop(tagTHDC* ctx, void (*kop)(tagTHDC*, void*), void* kopArg, const StaalLijstElement& el,
                                int* laatsteBalk, int* rijen)
{
    if (UitvIsAfgebroken(ctx))
        return;
    if (el.balk != *laatsteBalk) {
        const int32_t blok[2] = {5, 0};
        kpg_PrintVrij(ctx, blok, 2, 0.0f, kop, kopArg, 0);
        kpg_Sel_font(ctx, 3);
        kpg_Printf(ctx, "%s", el.balkLabel.c_str());
        kpg_Sel_font(ctx, 2);
        *rijen = 0;
    } else if (Uitvoer_GetWitregelPer5() && *rijen > 0 && *rijen % 5 == 0) {
        kpg_PrintSkipLine(ctx, 1);
    }
    *laatsteBalk = el.balk;
}

int Doorb_CombTypeIndex(int type)
{
    switch (type) {
    case 2: return 0;
    case 3: return 1;
    case 4:
    case 7: return 2;
    case 8: return 3;
    default: return -1;
    }
}

std::string UitvoerStaal_CombinatieKopTekst(int combinationMode, int geval, int situatie, const std::string& formaat)
{
    if (combinationMode == 2)
        return " ";
    std::string t = Fmt(formaat, std::abs(geval), std::abs(situatie));
    Kap(t, 79);
    return t;
}

void UitvoerStaal_DoorbLijstMarkering(bool bijVoldaan, bool eindVoldaan, bool toonBij, bool toonEind, bool* ergens,
                                      bool* bij, bool* eind)
{
    *ergens = *bij = *eind = false;
    if (!bijVoldaan && !eindVoldaan) {
        *ergens = toonBij || toonEind, *bij = toonBij, *eind = toonEind;
    } else if (!bijVoldaan) {
        *ergens = *bij = toonBij;
    } else if (!eindVoldaan) {
        *ergens = *eind = toonEind;
    }
}

void UitvoerStaal_DoorbLijst(tagTHDC* ctx, const std::vector<KpstlDrb>& bij, const std::vector<KpstlDrb>& eind,
                             const std::vector<StaalLijstElement>& els, int aantalStaven, const StaalUitvoerSelectie& sel,
                             int geval, int situatie, int combType)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    const size_t n = std::min({bij.size(), eind.size(), els.size()});
    const int idx = Doorb_CombTypeIndex(combType);
    const bool perRun = sel.combinationMode == 2;
    auto telt = [&](size_t k) {
        if (!els[k].aan || (!IsDoorbuiging(bij[k]) && !IsDoorbuiging(eind[k])))
            return false;
        return perRun || idx == bij[k].combCodeWbij || idx == eind[k].combCodeWmax;
    };
    bool iets = false;
    for (size_t k = 0; k < n && !iets; ++k)
        iets = telt(k);
    if (!iets)
        return;
    LijstKop kop{geval, sel.combinationMode, situatie, 20204};
    Reserveer(ctx, 7, &kop, 1);
    int laatsteBalk = -1, rijen = 0;
    const size_t breedte = aantalStaven >= 1000 ? 9 : 8;
    bool ergens = false;
    for (size_t k : Volgorde(els)) {
        if (k >= n || !telt(k))
            continue;
        const KpstlDrb& D1 = bij[k];
        const KpstlDrb& D2 = eind[k];
        const KpstlDrb& R = D2.L > 0 ? D2 : D1;
        UitvoerStaal_StaafGroepKop(ctx, LijstKopRoutine, &kop, els[k], &laatsteBalk, &rijen);
        Reserveer(ctx, 1, &kop, 0);
        std::string label = els[k].label;
        if (label.empty())
            continue;
        Kap(label, breedte);
        const std::string kolom = Fmt(breedte == 9 ? "%-9s" : "%-8s", label.c_str());
        const std::string leeg(breedte, ' ');
        const bool toonBij = perRun || (idx == D1.combCodeWbij && geval == D1.ident1[0]);
        const bool toonEind = perRun || (idx == D2.combCodeWmax && geval == D2.ident1[0]);
        const KpstlDrbToets& A = D1.B;  // the additional deflection
        const KpstlDrbToets& W = D2.F;  // the final deflection
        const float fA = Factor(D1), fW = Factor(D2);
        const float vA = D1.isWbij == 1 && !A.nvt ? A.waarden[0] : 0.0f;
        const float vW = D2.isWmax == 1 && !W.nvt ? W.waarden[0] : 0.0f;
        bool markBij = false, markEind = false;
        UitvoerStaal_DoorbLijstMarkering(Voldaan(A, vA, D1.L, fA), Voldaan(W, vW, R.L, fW), toonBij, toonEind, &ergens,
                                         &markBij, &markEind);
        // the final deflection
        const std::string toelEind = Fmt(T(20204, 24), UitvoerStaal_ToelaatbaarTeken(D2.elementType).c_str(),
                                         W.referentie * R.L * fW);
        const std::string grensEind = toonEind ? Fmt(T(20204, 33), toelEind.c_str(), UitvoerStaal_FactorTekst(fW).c_str(),
                                                     static_cast<double>(W.referentie))
                                               : std::string();
        const std::string sitEind = Fmt("%2d", std::abs(R.ident1[1]));
        const std::string eindTekst = Fmt(T(20204, 19), std::abs(D2.ident1[0]), sitEind.c_str(), static_cast<double>(vW),
                                          grensEind.c_str());
        const float totaal = vW + (std::isfinite(D2.zeeg) && D2.zeeg > 0 ? D2.zeeg : 0.0f);
        if (markEind && (R.elementType != 4 || !(vW > 0))) {
            const std::string a = Masker(10, breedte);
            kpg_SetAttrib(ctx, a.c_str());
        }
        const std::string critEind = T(20204, fW < 1.01f ? 14 : 13);
        const std::string soort = EersteDeel(GetResTekst(nullptr, 30002, R.elementType));
        if (toonEind)
            kpg_Printf(ctx, T(20204, 7).c_str(), kolom.c_str(), soort.c_str(), critEind.c_str(), R.L / 1000.0,
                       NeeJa(R.uitkragingBegin), NeeJa(R.uitkragingEind), static_cast<double>(R.zeeg),
                       static_cast<double>(totaal), eindTekst.c_str());
        kpg_SetAttrib(ctx, nullptr);
        // the additional deflection
        if (toonBij && !UitvIsAfgebroken(ctx)) {
            const std::string critBij = T(20204, fA < 1.01f ? 14 : 13);
            if (markBij) {
                const std::string a = Masker(10, breedte);
                kpg_SetAttrib(ctx, a.c_str());
            }
            const std::string toelBij = Fmt(T(20204, 24), UitvoerStaal_ToelaatbaarTeken(D1.elementType).c_str(),
                                            A.referentie * D1.L * fA);
            const std::string grensBij = Fmt(T(20204, 33), toelBij.c_str(), UitvoerStaal_FactorTekst(fA).c_str(),
                                             static_cast<double>(A.referentie));
            const std::string sitBij = Fmt("%2d", std::abs(D1.ident1[1]));
            const std::string bijTekst = Fmt(T(20204, 20), std::abs(D1.ident1[0]), sitBij.c_str(),
                                             static_cast<double>(vA), grensBij.c_str());
            if (toonEind) {
                if (std::fabs(vA) > 0.001f)
                    kpg_Printf(ctx, T(20204, 21).c_str(), leeg.c_str(), critBij.c_str(), bijTekst.c_str());
            } else {
                kpg_Printf(ctx, T(20204, 7).c_str(), kolom.c_str(), soort.c_str(), critBij.c_str(), R.L / 1000.0,
                           NeeJa(R.uitkragingBegin), NeeJa(R.uitkragingEind), static_cast<double>(R.zeeg),
                           static_cast<double>(totaal), bijTekst.c_str());
            }
            if (markBij)
                kpg_SetAttrib(ctx, nullptr);
        }
        ++rijen;
        if (UitvIsAfgebroken(ctx))
            break;
    }
    if (ergens)
        kpg_SetAttrib(ctx, nullptr);
}

void UitvoerStaal_HorLijst(tagTHDC* ctx, const std::vector<KpstlDrb>& eind, const std::vector<StaalLijstElement>& els,
                           int /*aantalStaven*/, const StaalUitvoerSelectie& sel, int geval, int situatie)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    const size_t n = std::min(eind.size(), els.size());
    bool iets = false;
    for (size_t k = 0; k < n && !iets; ++k)
        iets = els[k].aan && eind[k].elementType == 1;
    if (!iets)
        return;
    LijstKop kop{geval, sel.combinationMode, situatie, 20205};
    Reserveer(ctx, 7, &kop, 1);
    int laatsteBalk = -1, rijen = 0;
    bool markering = false;
    const std::string masker = T(20205, 6);
    for (size_t k : Volgorde(els)) {
        if (k >= n || !els[k].aan || eind[k].elementType != 1)
            continue;
        const KpstlDrb& D = eind[k];
        UitvoerStaal_StaafGroepKop(ctx, LijstKopRoutine, &kop, els[k], &laatsteBalk, &rijen);
        Reserveer(ctx, 1, &kop, 0);
        if (els[k].label.empty())
            continue;
        const KpstlDrbToets& W = D.F;
        // the governing criterion: 1 the deflection of the column, otherwise its skew
        const bool doorbuiging = W.keuze == 1;
        const float waarde = W.nvt ? 0.0f : (doorbuiging ? W.waarden[1] : W.waarden[0]);
        const double N = W.getoetst > 0 ? D.L / W.getoetst : 0.0;
        const double toel = std::fabs(N) > 1e-10 ? D.L / N : 9999.0;
        const bool voldaan = !(toel > 0) || !StaalUnityOverschreden(static_cast<float>(std::fabs(waarde) / toel));
        if (!voldaan) {
            kpg_SetAttrib(ctx, masker.c_str());
            markering = true;
        } else if (markering) {
            kpg_SetAttrib(ctx, nullptr);
            markering = false;
        }
        kpg_Printf(ctx, T(20205, 7).c_str(), els[k].label.c_str(), std::abs(D.ident1[0]), std::abs(D.ident1[1]),
                   D.L / 1000.0, static_cast<double>(waarde), toel, static_cast<int>(N + 0.5),
                   T(20205, doorbuiging ? 9 : 8).c_str());
        ++rijen;
        if (UitvIsAfgebroken(ctx))
            break;
    }
    if (markering)
        kpg_SetAttrib(ctx, nullptr);
}
