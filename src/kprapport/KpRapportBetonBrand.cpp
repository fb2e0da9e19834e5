// KpRapportBetonBrand.cpp - the fire tables of a beam in the concrete chapter: the project's fire data and, per
// section of the beam that is designed in fire, the reduced height and the temperatures and strengths of the
// outermost bar layer of each face.
#include "KpRapportBeton.h"
#include "KpRapportBetonIntern.h"

#include "KpModelHulp.h"
#include "KpModelRecords.h"
#include "KpProjectData.h"
#include "KpRapportJob.h"
#include "kplib_texts.h"
#include "dazar.h"
#include "kpbet.h"
#include "kpbet_brand.h"
#include "ruzer1_balkdata.h"

#include <algorithm>
#include <set>

namespace betonrapport {

namespace {

constexpr const char* kAlgemeen = "BET_BRAND_ALGEMEEN_KOLOMSGEWIJS";
constexpr const char* kProfiel = "BET_BRAND_PROFIEL_KOLOMSGEWIJS";
constexpr double kNvt = 1e15;  // a value that does not apply: its cell stays empty

// The values of a section's fire table: hfi, and per face (0 top, 1 bottom) the edge distance, temperature, k_s,
// f_sd,fi, k_s,c, f_scd,fi and k_m.
struct ProfielWaarden {
    double hfi = kNvt;
    double zijde[2][7] = {{kNvt, kNvt, kNvt, kNvt, kNvt, kNvt, kNvt}, {kNvt, kNvt, kNvt, kNvt, kNvt, kNvt, kNvt}};
};

// The section of the stretch in fire with its first bar layers at their positions (the layers' corner bars: the
// hottest place of each layer); the section goes back to the state it was in.
bool BepaalProfielWaarden(const ruzer1::BetonBalkData& d, ruzer1::WalgStrook& s, ProfielWaarden& w)
{
    KpbetDoorsnede* ds = s.doorsnede.get();
    if (ds == nullptr || KPBET_IsBrandToegestaan(ds) != 1)
        return false;
    const bool was = ds->brand.aan != 0;
    if (!was && KPBET_Set_RekenMetBrand(ds, 1) != 1)
        return false;
    const std::vector<KpbetLangsWap> staven = ds->staven;
    KPBET_Set_Drsn_LangsWapening(ds, 0, nullptr, 0);
    w.hfi = s.hoogte - ds->brand.a500;
    for (int z : {1, 0}) {
        const int kolom = z == 1 ? 0 : 1;
        if (KPBET_Bepaal_Temperatuur_Wapening(ds, ruzer1::WalgLaagPositieMetDekking(s, z, d.rekenType)) != 1)
            continue;
        const KpbetBrandLaag& l = ds->brand.laag[z];
        const double v[7] = {l.randafstand, l.theta, l.ks, l.fsdfi, l.ksc, l.fscdfi, ds->brand.km};
        std::copy(v, v + 7, w.zijde[kolom]);
    }
    KPBET_Set_Drsn_LangsWapening(ds, static_cast<int>(staven.size()), staven.empty() ? nullptr : const_cast<KpbetLangsWap*>(staven.data()), 0);
    if (!was)
        KPBET_Set_RekenMetBrand(ds, 0);
    return true;
}

void DrukAlgemeen(tagTHDC* ctx, const KpModel& m, const std::string& label)
{
    const std::string titel = Regel(m, kAlgemeen, 0);
    if (titel.empty())
        return;
    std::string labels[4], waarden[4];
    const double minuten = GetBrandduur(m);
    const double isotherm = KPBET_Bep_TempGrens_Isotherm_Methode();
    const double a = KPBET_Bep_a_schil_Brand(kpbet::ELEMENT_PLAAT, 0, 0, isotherm, minuten, 0);
    size_t breedte = 0;
    for (int r = 0; r < 4; ++r) {
        labels[r] = Regel(m, kAlgemeen, 4 + 5 * r);
        breedte = std::max(breedte, labels[r].size());
        const std::string f = Regel(m, kAlgemeen, 6 + 5 * r);
        waarden[r] = r == 1 ? Fmt(f.c_str(), GetResTekst(nullptr, "KPDGR_BRANDVERHITTINGSZIJDE",
                                                          GetVerhittingszijde(m) == 1 ? 0 : 1).c_str())
                            : Fmt(f.c_str(), r == 0 ? minuten : r == 2 ? isotherm : a);
    }
    KpgTabel t;
    if (!kpg_TableDefine(4, 3, 0, &t, 1))
        return;
    kpg_TableDefineCol(&t, 0, static_cast<int>(breedte), -1, 0);
    kpg_TableDefineCol(&t, 1, 1, -1, 0);
    kpg_TableDefineCol(&t, 2, 15, -1, 0);
    kpg_TableDefineCells(&t);
    kpg_TableDefineHeader(&t, 1, titel.c_str(), "", label.c_str(), 3);
    for (int r = 0; r < 4; ++r) {
        kpg_TableCell_Text(&t, r, 0, "%s", "", labels[r].c_str());
        kpg_TableCell_Text(&t, r, 1, "%s", "", ":");
        kpg_TableCell_Text(&t, r, 2, "%s", "", waarden[r].c_str());
    }
    kpg_SetTabelGeg1(ctx, titel.c_str(), 0);
    kpg_PrintSkipLine(ctx, 1);
    kpg_TablePrint(&t, ctx, 0, nullptr, 0);
    kpg_TableClearOpmerkingen(&t);
    kpg_TableFree(&t);
    kpg_SetAttrib(ctx, "");
}

void DrukProfiel(tagTHDC* ctx, const KpModel& m, int nr, const ProfielWaarden& w, const std::string& label)
{
    std::string naam;
    if (nr >= 0 && nr < static_cast<int>(m.proj.doorsneden.size()))
        naam = KpTekstUtf8(reinterpret_cast<const char*>(m.proj.doorsneden[static_cast<size_t>(nr)].img.data() +
                                                         kDoorsnedeOmschrijving), 48);
    const std::string titel = Fmt(Regel(m, kProfiel, 0).c_str(), nr + 1, naam.c_str());
    KpgTabel t;
    if (!kpg_TableDefine(9, 6, 1, &t, 1))
        return;
    const int breedte[6] = {12, 8, 1, 8, 10, 10}, uitlijning[6] = {-1, 1, -1, 1, 1, 1};
    for (int k = 0; k < 6; ++k)
        kpg_TableDefineCol(&t, k, breedte[k], uitlijning[k], 0);
    kpg_TableDefineCells(&t);
    kpg_TableDefineHeader(&t, 1, titel.c_str(), "", label.c_str(), 2);
    kpg_TableCell_Text(&t, 0, 4, "%s", "", Regel(m, kProfiel, 11).c_str());
    kpg_TableCell_Text(&t, 0, 5, "%s", "", Regel(m, kProfiel, 12).c_str());
    for (int r = 0; r < 8; ++r) {
        const int basis = 13 + 4 * r;
        const std::string attribuut = Regel(m, kProfiel, basis), format = Regel(m, kProfiel, basis + 3);
        kpg_TableCell_Text(&t, r + 1, 0, "%s", attribuut.c_str(), Regel(m, kProfiel, basis + 1).c_str());
        kpg_TableCell_Text(&t, r + 1, 1, "%s", "", Regel(m, kProfiel, basis + 2).c_str());
        kpg_TableCell_Text(&t, r + 1, 2, "%s", "", ":");
        if (r == 0) {
            if (w.hfi < 9e14)
                kpg_TableCell_Double(&t, 1, 3, format.c_str(), "", w.hfi);
            continue;
        }
        for (int kolom : {0, 1})
            if (const double v = w.zijde[kolom][r - 1]; v < 9e14)
                kpg_TableCell_Double(&t, r + 1, 4 + kolom, format.c_str(), "", v);
    }
    kpg_SetTabelGeg1(ctx, titel.c_str(), 0);
    kpg_PrintSkipLine(ctx, 1);
    kpg_TablePrint(&t, ctx, 0, nullptr, 0);
    kpg_TableClearOpmerkingen(&t);
    kpg_TableFree(&t);
    kpg_SetAttrib(ctx, "");
}

}  // namespace

void DrukBrandTabellen(tagTHDC* ctx, const KpModel& m, ruzer1::BetonBalkData& d, const std::string& label)
{
    if (UitvIsAfgebroken(ctx))
        return;
    DrukAlgemeen(ctx, m, label);
    // one table per section of the beam, in the order of the section numbers
    std::set<int> gedaan;
    std::vector<ruzer1::WalgStrook*> stroken;
    for (ruzer1::WalgStrook& s : d.stroken)
        if (s.doorsnede && s.isBeton && gedaan.insert(s.doorsnedeNr).second)
            stroken.push_back(&s);
    std::sort(stroken.begin(), stroken.end(),
              [](const ruzer1::WalgStrook* a, const ruzer1::WalgStrook* b) { return a->doorsnedeNr < b->doorsnedeNr; });
    for (ruzer1::WalgStrook* s : stroken) {
        ProfielWaarden w;
        if (BepaalProfielWaarden(d, *s, w))
            DrukProfiel(ctx, m, s->doorsnedeNr, w, label);
    }
}

}  // namespace betonrapport
