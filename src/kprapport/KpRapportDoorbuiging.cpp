// KpRapportDoorbuiging.cpp - the deflection section of the report (see KpRapportDoorbuiging.h).
#include "KpRapportDoorbuiging.h"

#include "KpBetonAlgGeg.h"
#include "KpModel.h"
#include "KpProjectData.h"
#include "KpRapport.h"
#include "KpRapportFiguur.h"
#include "KpRapportJob.h"
#include "KpRapportResultaten.h"
#include "KpToegang.h"
#include "dazar.h"
#include "kpzeblib_combtypes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The combination type of a deflection kind index: characteristic, frequent, quasi-permanent, none, permanent.
constexpr int kSoortIndexType[5] = {2, 8, 3, 0, 7};
// Per kind (characteristic, frequent, quasi-permanent): its switch and those of its five slots (wbij, wtot,
// wmax, the span table, the horizontal displacements).
constexpr int kSoortSchakelaar[3] = {kDbKar, kDbFreq, kDbQuasi};
constexpr int kSlotSchakelaar[3][5] = {{kDbKarBij, kDbKarTot, kDbKarMax, kDbKarTabel, kDbKarHor},
                                       {kDbFreqBij, kDbFreqTot, kDbFreqMax, kDbFreqTabel, kDbFreqHor},
                                       {kDbQuasiBij, kDbQuasiTot, kDbQuasiMax, kDbQuasiTabel, kDbQuasiHor}};
constexpr const char* kTitelSlot[3] = {"DOORBUIGINGEN Wbij", "DOORBUIGINGEN Wtot", "DOORBUIGINGEN Wmax"};
constexpr const char* kZijde[2] = {"Neg.", "Pos."};

bool Aan(const KpRapportSelectie& sel, int i) { return sel.doorbuiging[static_cast<size_t>(i)] != 0; }

bool TypeAanwezig(const KpModel& m, int type)
{
    if (!m.g_pCombinaties)
        return false;
    for (int c = 0; c < m.g_pCombinaties->count; ++c)
        if (m.g_pCombinaties->At<LoadCombination>(c)->Type == type)
            return true;
    return false;
}

// A camber is defined: the concrete check applies and its camber factor is not zero.
bool ZeegGedefinieerd(const KpModel& m)
{
    if (!IsBetonToetsing())
        return false;
    const float f = KpImgF32(m.proj.betonAlgGeg.data(), kBetCamber);
    return std::isfinite(f) && std::fabs(f) > 2.2e-16;
}

bool SlotMogelijk(const KpModel& m, int slot)
{
    if (slot == 0)
        return TypeAanwezig(m, 7);
    if (slot == 1)
        return ZeegGedefinieerd(m);
    return true;
}

void Regel(tagTHDC* ctx, const std::string& t) { kpg_PrintLine(ctx, t.c_str(), static_cast<int>(t.size())); }

void Titel(tagTHDC* ctx, const std::string& titel, const std::string& rechts)
{
    const int32_t blok[2] = {8, 0};
    kpg_PrintVrij(ctx, blok, 2, 0.0f, nullptr, nullptr, 0);
    kpg_PrintSkipLine(ctx, 1);
    const std::string opschrift = rechts.empty() ? titel : titel + " " + rechts;
    kpg_SetTabelGeg1(ctx, opschrift.c_str(), 0);
    kpg_Sel_font(ctx, 3);
    Regel(ctx, titel);
    kpg_Sel_font(ctx, 2);
    if (!rechts.empty())
        kpg_PrintRight(ctx, rechts.c_str(), static_cast<int>(rechts.size()));
    kpg_PrintUnderLine(ctx);
}

bool MetFiguren(const tagTHDC* ctx) { return KpRapportMetFiguren(ctx->iOutputMode); }

// One deflection line for every beam: the figure of the beam in the painted outputs, and a table of the least
// and largest value of every beam with their positions in all outputs.
void DrukDoorbuigingTabel(tagTHDC* ctx, const KpModel& m, const KpDoorbuigingModel& d, int code,
                          const std::string& titel, int soortIndex)
{
    if (!d.geldig)
        return;
    const std::string rechts =
        soortIndex >= 0 && soortIndex <= 4 ? kpdgr::OmhTypeTekst(kSoortIndexType[soortIndex]) : std::string();
    struct Rij {
        int balk;
        double min, xmin, max, xmax;
    };
    std::vector<Rij> rijen;
    std::vector<KpDoorbLijn> lijnen;
    for (int b = 0; b < static_cast<int>(d.balken.size()); ++b) {
        KpDoorbLijn l = KpDoorbuigingLijn(d, b, code);
        if (l.x.empty()) {
            lijnen.push_back({});
            continue;
        }
        Rij r{b, l.onder[0], l.x[0], l.boven[0], l.x[0]};
        for (size_t i = 0; i < l.x.size(); ++i) {
            if (l.onder[i] < r.min)
                r.min = l.onder[i], r.xmin = l.x[i];
            if (l.boven[i] > r.max)
                r.max = l.boven[i], r.xmax = l.x[i];
        }
        rijen.push_back(r);
        lijnen.push_back(std::move(l));
    }
    Titel(ctx, titel, rechts);
    if (rijen.empty())
        return;
    KpgTabel t;
    kpg_TableDefine(static_cast<int>(rijen.size()) + 1, 5, 1, &t, 1);
    const int breedte[5] = {5, 11, 8, 11, 8};
    for (int k = 0; k < 5; ++k)
        kpg_TableDefineCol(&t, k, breedte[k], k == 0 ? -1 : 1, 0);
    kpg_TableDefineCells(&t);
    const char* kop[5] = {"Balk", "min [mm]", "x [m]", "max [mm]", "x [m]"};
    for (int k = 0; k < 5; ++k)
        kpg_TableCell_Text(&t, 0, k, "%s", "", kop[k]);
    int r = 1;
    for (const Rij& x : rijen) {
        kpg_TableCell_Int(&t, r, 0, "%d", "", x.balk + 1);
        kpg_TableCell_Text(&t, r, 1, "%s", "", KpResultaatGetal(x.min, kprekdrv::KP_DOORBUIGING).c_str());
        kpg_TableCell_Text(&t, r, 2, "%s", "", KpResultaatPositie(x.xmin).c_str());
        kpg_TableCell_Text(&t, r, 3, "%s", "", KpResultaatGetal(x.max, kprekdrv::KP_DOORBUIGING).c_str());
        kpg_TableCell_Text(&t, r, 4, "%s", "", KpResultaatPositie(x.xmax).c_str());
        ++r;
    }
    kpg_TablePrint(&t, ctx, 0, nullptr, 0);
    kpg_TableFree(&t);
    if (!MetFiguren(ctx))
        return;
    // The spans' supports of every beam for its figure.
    std::vector<std::vector<double>> steun(d.balken.size());
    for (const KpDoorbVeld& v : d.velden) {
        auto& s = steun[static_cast<size_t>(v.balk - 1)];
        for (auto [x, vrij] : {std::pair{v.begin, v.vrijBegin}, std::pair{v.eind, v.vrijEind}})
            if (!vrij && (s.empty() || std::fabs(s.back() - x) > 1e-6))
                s.push_back(x);
    }
    for (const Rij& x : rijen) {
        const KpDoorbLijn& l = lijnen[static_cast<size_t>(x.balk)];
        KpFiguurInvoer in;
        in.lengte = l.x.back();
        in.steunpunten = steun[static_cast<size_t>(x.balk)];
        KpFiguurInvoer::Lijn& lijn = in.lijn[kprekdrv::KP_DOORBUIGING];
        lijn.x = l.x;
        lijn.boven = l.boven;
        lijn.onder = l.onder;
        lijn.omhullend = l.onder != l.boven;
        in.extremen.max[kprekdrv::KP_DOORBUIGING] = {x.max, x.xmax, 0};
        in.extremen.min[kprekdrv::KP_DOORBUIGING] = {x.min, x.xmin, 0};
        const int regels = KpFiguurRegels(in);
        const int32_t blok[2] = {regels + 2, 0};
        kpg_PrintVrij(ctx, blok, 2, 0.0f, nullptr, nullptr, 0);
        kpg_PrintSkipLine(ctx, 1);
        Regel(ctx, "Balk " + std::to_string(x.balk + 1));
        kpg_PrintFiguur(ctx, regels, KpBalkResultaatFiguur(in, ctx->doc->inst.tekensPerRegel, regels));
        if (UitvIsAfgebroken(ctx))
            return;
    }
    (void)m;
}

// The record of a span side and role that the table prints: the first set's, unless the second set's ratio to
// its reference length is larger in the side's direction; null when that second record has no value.
const KpDoorbRecord* KiesRecord(const KpDoorbVeld& v, int soort, int rol, int zijde)
{
    const KpDoorbRecord& r1 = v.rec[0][soort][rol][zijde];
    const KpDoorbRecord& r2 = v.rec[1][soort][rol][zijde];
    const double t = zijde == 0 ? -1.0 : 1.0;
    if (r2.lrep > 0.001 && r1.lrep > 0.001) {
        const double a1 = t * (rol == 0 ? r1.wbij : r1.wmax) / r1.lrep;
        const double a2 = t * (rol == 0 ? r2.wbij : r2.wmax) / r2.lrep;
        if (a2 > a1)
            return r2.geenPositie ? nullptr : &r2;
    }
    return &r1;
}

bool IsZelfdeMaxRegel(const KpDoorbRecord& a, const KpDoorbRecord& b)
{
    return std::fabs(a.positie - b.positie) < 0.001 || std::fabs(a.wmax - b.wmax) < 0.001;
}

void DrukDoorbuigingVelden(tagTHDC* ctx, const KpModel& m, const KpDoorbuigingModel& d, int soort)
{
    const std::string rechts = kpdgr::OmhTypeTekst(kSoortIndexType[soort]);
    auto significant = [&](const KpDoorbVeld& v, int zijde) {
        const double lim = v.lrep / 9999.0;
        return std::fabs(MaxVeldDoorbuiging(v, 0, soort, zijde)) >= lim ||
               std::fabs(MaxVeldDoorbuiging(v, 1, soort, zijde)) >= 2.0 * lim;
    };
    bool iets = false;
    for (const KpDoorbVeld& v : d.velden)
        iets = iets || significant(v, 0) || significant(v, 1);
    Titel(ctx, "DOORBUIGINGEN", rechts);
    if (!iets) {
        Regel(ctx, "Alle vervormingen zijn kleiner dan lrep/9999 of h/9999");
        return;
    }
    struct Rij {
        const KpDoorbVeld* v;
        int zijde;
        const KpDoorbRecord* r;
        bool tweede;
    };
    std::vector<Rij> rijen;
    bool weggelaten = false;
    for (const KpDoorbVeld& v : d.velden) {
        bool gedrukt = false;
        for (int zijde = 0; zijde < 2; ++zijde) {
            if (!significant(v, zijde))
                continue;
            const KpDoorbRecord* rol0 = nullptr;
            for (int rol = 0; rol < 2; ++rol) {
                if (v.rec[0][soort][rol][zijde].lrep < 0.001)
                    continue;
                const KpDoorbRecord* r = KiesRecord(v, soort, rol, zijde);
                if (!r)
                    continue;
                if (AbsVerhouding(r->wbij, r->lrep) > 9999.9 && AbsVerhouding(r->wmax, r->lrep) > 9999.9)
                    continue;
                if (rol == 1 && rol0 && IsZelfdeMaxRegel(*rol0, *r))
                    continue;
                if (rol == 0)
                    rol0 = r;
                rijen.push_back({&v, zijde, r, r == &v.rec[1][soort][rol][zijde]});
                gedrukt = true;
            }
        }
        weggelaten = weggelaten || !gedrukt;
    }
    KpgTabel t;
    kpg_TableDefine(static_cast<int>(rijen.size()) + 2, 13, 2, &t, 1);
    const int breedte[13] = {4, 4, 5, 7, 6, 5, 5, 5, 6, 5, 5, 5, 6};
    for (int k = 0; k < 13; ++k)
        kpg_TableDefineCol(&t, k, breedte[k], k == 2 ? -1 : 1, 0);
    kpg_TableDefineCells(&t);
    const char* kop[13] = {"Balk", "Veld", "Zijde", "positie", "lrep", "w1", "w2", "wbij", "lrep/", "wtot", "wc",
                           "wmax", "lrep/"};
    const char* eenheid[13] = {"", "", "", "[m]", "[mm]", "[mm]", "[mm]", "[mm]", "", "[mm]", "[mm]", "[mm]", ""};
    for (int k = 0; k < 13; ++k) {
        kpg_TableCell_Text(&t, 0, k, "%s", "", kop[k]);
        kpg_TableCell_Text(&t, 1, k, "%s", "", eenheid[k]);
    }
    int rij = 2;
    const KpDoorbVeld* vorig = nullptr;
    for (const Rij& x : rijen) {
        const KpDoorbRecord& r = *x.r;
        if (x.v != vorig) {
            kpg_TableCell_Int(&t, rij, 0, "%d", "", x.v->balk);
            kpg_TableCell_Int(&t, rij, 1, "%d", "", x.v->veldInBalk);
        }
        vorig = x.v;
        kpg_TableCell_Text(&t, rij, 2, "%s", "", kZijde[x.zijde]);
        char b[32];
        if (x.tweede)
            std::snprintf(b, sizeof b, "/");
        else
            std::snprintf(b, sizeof b, "%.3f", r.positie);
        kpg_TableCell_Text(&t, rij, 3, "%s", "", b);
        std::snprintf(b, sizeof b, "%.0f", r.lrep * 1000.0);
        kpg_TableCell_Text(&t, rij, 4, "%s", "", b);
        const std::string waarden[8] = {FormatDoorbuiging(r.w1),   FormatDoorbuiging(r.w2),
                                        FormatDoorbuiging(r.wbij), FormatDoorbuigingVerhouding(r.wbij, r.lrep),
                                        FormatDoorbuiging(r.wtot), FormatDoorbuiging(r.wc),
                                        FormatDoorbuiging(r.wmax), FormatDoorbuigingVerhouding(r.wmax, r.lrep)};
        for (int k = 0; k < 8; ++k) {
            std::string w = waarden[k];
            w.erase(0, w.find_first_not_of(' '));
            kpg_TableCell_Text(&t, rij, 5 + k, "%s", "", w.c_str());
        }
        ++rij;
    }
    kpg_TablePrint(&t, ctx, 0, nullptr, 0);
    kpg_TableFree(&t);
    if (!TypeAanwezig(m, 7))
        Regel(ctx, "De waarden voor w1 zijn niet berekend, omdat een blijvende combinatie ontbreekt");
    if (!TypeAanwezig(m, 3))
        Regel(ctx, "De waarden voor w2 zijn niet berekend, omdat een quasi-blijvende combinatie ontbreekt");
    if (weggelaten)
        Regel(ctx, "Velden met een wbij en Wmax < lrep/9999 zijn niet afgedrukt");
    // The glossary of the columns.
    kpg_PrintSkipLine(ctx, 1);
    for (const char* uitleg :
         {"lrep   Veldlengte of 2*overstekslengte", "wbij   De bijkomende vervorming: wtot - w1",
          "wtot   De totale vervorming: w1+w2+w3", "wmax   De maximale vervorming: wtot verminderd met de zeeg wc",
          "lrep/  De relatieve maximale doorbuiging: lrep/wmax (lrep/wbij)",
          "Doorbuiging omhoog positief, gemeten vanaf de koorde tussen de veldeinden;",
          "positie \"/\": het vrije einde van een overstek ten opzichte van de raaklijn",
          "bij zijn steunpunt."})
        Regel(ctx, uitleg);
}

void DrukOntbrekendeCombTypes(tagTHDC* ctx, const KpModel& m, const KpRapportSelectie& sel)
{
    const int norm = m.g_AlgGeg.Standard;
    if (norm <= 1 || m.g_AlgGeg.CalculationType == 0)
        return;
    struct Type {
        int type;
        const char* tekst;
    };
    const Type types[4] = {{2, "- Karakteristiek (t.b.v. ogenblikkelijke vervormingen)"},
                           {8, "- Frequent"},
                           {7, "- Blijvend (t.b.v. bijkomende vervormingen)"},
                           {3, "- Quasi-blijvend (t.b.v. uiteindelijke vervormingen)"}};
    bool bestaat = false, gekozen = false;
    bool ontbreekt[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (types[i].type == 7 && norm != 2) {
            continue;
        }
        const bool a = TypeAanwezig(m, types[i].type);
        ontbreekt[i] = !a;
        bestaat = bestaat || a;
        gekozen = gekozen || UitvSelBepaalKeuzes(sel, types[i].type, norm, nullptr, nullptr);
    }
    if (!bestaat || !gekozen)
        return;
    bool eerste = true;
    for (int i = 0; i < 4; ++i) {
        if (!ontbreekt[i])
            continue;
        if (eerste) {
            kpg_PrintSkipLine(ctx, 1);
            // Wrapped at 74 characters.
            const std::string t =
                "Uitvoer van de gewenste vervormingen is niet mogelijk, omdat de vervormingsberekening niet mogelijk "
                "was vanwege ontbreken van de benodigde combinatietypes: ";
            std::string regel;
            size_t p = 0;
            while (p < t.size()) {
                size_t e = t.find(' ', p);
                if (e == std::string::npos)
                    e = t.size();
                const std::string woord = t.substr(p, e - p);
                if (!regel.empty() && regel.size() + 1 + woord.size() > 74) {
                    Regel(ctx, regel);
                    regel.clear();
                }
                if (!woord.empty())
                    regel += (regel.empty() ? "" : " ") + woord;
                p = e + 1;
            }
            if (!regel.empty())
                Regel(ctx, regel);
            eerste = false;
        }
        Regel(ctx, types[i].tekst);
    }
}

bool HeeftResultaten(const KpDoorbuigingModel& d)
{
    return d.geldig && !d.velden.empty() && (d.blijvend || d.soort[0] || d.soort[1] || d.soort[2]);
}

}  // namespace

std::string FormatDoorbuiging(double w)
{
    const double mm = w * 1000.0;
    char b[32];
    if (std::fabs(mm) <= 0.005)
        return "";
    if (std::fabs(mm) < 99.5)
        std::snprintf(b, sizeof b, "%5.1f", mm);
    else if (std::fabs(mm) < 1e10)
        std::snprintf(b, sizeof b, "%5.0f", mm);
    else
        return mm > 0 ? "+INF" : "-INF";
    return b;
}

double AbsVerhouding(double a, double b)
{
    if (std::fabs(a) <= 1e-10)
        return 1e10;
    return std::fabs(b / a);
}

std::string FormatDoorbuigingVerhouding(double w, double lrep)
{
    if (std::fabs(w * 1000.0) <= 0.005)
        return "";
    const double r = std::fabs(lrep / w);
    if (r >= 100000.0)
        return ">99999";
    char b[32];
    std::snprintf(b, sizeof b, "%7.0f", r);
    return b;
}

bool IsDoorbuigingsUitvoerGewenst(const KpRapportSelectie& sel)
{
    const KpModel& m = g_Model;
    if (m.g_AlgGeg.Standard <= 1)
        return false;
    if (Aan(sel, kDbW1) && TypeAanwezig(m, 7))
        return true;
    if (Aan(sel, kDbW2) && Aan(sel, kDbQuasi) && HeeftCombinatieTypeOnmiddellijk())
        return true;
    for (int k = 0; k < 3; ++k) {
        if (!Aan(sel, kSoortSchakelaar[k]) || !TypeAanwezig(m, kSoortIndexType[k]))
            continue;
        for (int slot = 0; slot < 5; ++slot)
            if (Aan(sel, kSlotSchakelaar[k][slot]) && SlotMogelijk(m, slot))
                return true;
    }
    return Aan(sel, kDbWc) && ZeegGedefinieerd(m);
}

void DrukDoorbuigingen(tagTHDC* ctx, const KpModel& m, const KpDoorbuigingModel& d, const KpRapportSelectie& sel)
{
    if (!ctx)
        return;
    if (m.g_AlgGeg.Standard <= 1 || m.g_AlgGeg.CalculationType == 0 || !HeeftResultaten(d)) {
        DrukOntbrekendeCombTypes(ctx, m, sel);
        return;
    }
    if (UitvIsAfgebroken(ctx))
        return;
    if (TypeAanwezig(m, 7) && Aan(sel, kDbW1))
        DrukDoorbuigingTabel(ctx, m, d, 101, "DOORBUIGINGEN w1", 4);
    if (HeeftCombinatieTypeOnmiddellijk() && Aan(sel, kDbQuasi) && Aan(sel, kDbW2))
        DrukDoorbuigingTabel(ctx, m, d, 102, "DOORBUIGINGEN w2", 2);
    for (int k = 0; k < 3; ++k) {
        if (!Aan(sel, kSoortSchakelaar[k]) || !TypeAanwezig(m, kSoortIndexType[k]))
            continue;
        for (int slot = 0; slot < 5; ++slot) {
            if (UitvIsAfgebroken(ctx))
                return;
            if (!Aan(sel, kSlotSchakelaar[k][slot]) || !SlotMogelijk(m, slot))
                continue;
            if (slot <= 2)
                DrukDoorbuigingTabel(ctx, m, d, 100 + 10 * (k + 1) + slot + 1, kTitelSlot[slot], k);
            else if (slot == 3)
                DrukDoorbuigingVelden(ctx, m, d, k);
            // Slot 4, the horizontal displacements of columns: a grillage has none, so nothing is printed.
        }
    }
    if (ZeegGedefinieerd(m) && Aan(sel, kDbWc))
        DrukDoorbuigingTabel(ctx, m, d, 103, "ZEEG wc", -1);
}
