// KpRapportBelasting.cpp - the load cases and load combinations of the report.
#include "KpRapport.h"

#include "KpBelGevallen.h"
#include "KpModel.h"
#include "VrSmallQueries.h"
#include "dazar.h"
#include "dazar_extra.h"
#include "kpbel_en0.h"
#include "kplib_texts.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::pair<int, int>> gWoordenlijst;

std::string Res(const char* tabel, int regel) { return GetResTekst(nullptr, tabel, regel); }

int AantalBelGevallen()
{
    return g_Model.g_pBelGevallen ? std::clamp(g_Model.g_pBelGevallen->count, 0, kMaxBelGevallen) : 0;
}

int AantalCombinaties()
{
    return g_Model.g_pCombinaties ? std::clamp(g_Model.g_pCombinaties->count, 0, kMaxCombinaties) : 0;
}

LoadCase& BelGev(int i) { return *g_Model.g_pBelGevallen->At<LoadCase>(i); }
LoadCombination& Comb(int i) { return *g_Model.g_pCombinaties->At<LoadCombination>(i); }

bool GelijkZonderHoofdletters(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void Onderstreep(tagTHDC* ctx) { kpg_PrintUnderLine(ctx); }

void DrukBelastingGevallenKop(tagTHDC* ctx, void* arg)
{
    const int tabel = static_cast<int>(reinterpret_cast<intptr_t>(arg));
    kpg_SetTabelGeg1(ctx, Res("AFD_BELGEV_INVOER", 0).c_str(), 1016);
    kpg_PrintSkipLine(ctx, 1);
    kpg_Sel_font(ctx, 3);
    kpg_Printf(ctx, "%s", Res("AFD_BELGEV_INVOER", 0).c_str());
    Onderstreep(ctx);
    kpg_Sel_font(ctx, 2);
    if (tabel == 1) {
        const std::string kop = Res("AFD_BELGEV_INVOER", 6);
        kpg_Printf(ctx, "%s", kop.size() > 2 ? kop.c_str() + 2 : "");
    } else {
        kpg_SetAttrib(ctx, Res("AFD_BELGEV_INVOER", 16).c_str());
        kpg_Printf(ctx, "%s", Res("AFD_BELGEV_INVOER", 17).c_str());
        kpg_SetAttrib(ctx, "");
    }
    Onderstreep(ctx);
}

}  // namespace

void VoegWoordenlijstItemToe(int item, int waarde)
{
    if (item == 20645 && gWoordenlijst.size() == 1 && gWoordenlijst[0].first == 1001)
        gWoordenlijst.clear();
    gWoordenlijst.emplace_back(item, waarde);
}

const std::vector<std::pair<int, int>>& GetWoordenlijst() { return gWoordenlijst; }
void WisWoordenlijst() { gWoordenlijst.clear(); }

int BelGevOnbTypeIndex(int norm, int t)
{
    if (norm != 0 && norm != 2 && norm != 4)
        return 0;
    switch (t) {
    case 1: return 1;
    case 2: return 2;
    case 4: return 2;
    case 5: return 3;
    default: return 0;
    }
}

void DrukBelastingGevallenInvoer(tagTHDC* ctx, const std::vector<int32_t>& selectie, bool legeRegels,
                                 int woordenlijst, const KpRuimte& ruimte)
{
    DrukBelastingGevallen(ctx, selectie, legeRegels, woordenlijst, ruimte);
    if (g_Model.g_AlgGeg.CalculationType & 16)
        DrukBelastingDuurKlassen(ctx, selectie, woordenlijst);
}

void DrukBelastingGevallen(tagTHDC* ctx, const std::vector<int32_t>& selectie, bool legeRegels, int woordenlijst,
                           const KpRuimte& ruimte)
{
    const int n = std::min<int>(AantalBelGevallen(), static_cast<int>(selectie.size()));
    if (AantalBelGevallen() > 0)
        VoegWoordenlijstItemToe(1016, woordenlijst);
    std::vector<std::string> onb(8);
    for (int i = 0; i < 4; ++i)
        onb[static_cast<size_t>(i)] = Res("AFD_BELONB_EUROCODE", i);
    const int norm = g_Model.g_AlgGeg.Standard;
    for (int tabel = 0; tabel < 2; ++tabel) {
        bool eerste = true;
        for (int i = 0; i < n; ++i) {
            if (!selectie[static_cast<size_t>(i)])
                continue;
            if (legeRegels && i > 0 && i % 5 == 0)
                kpg_PrintSkipLine(ctx, 1);
            void* arg = reinterpret_cast<void*>(static_cast<intptr_t>(tabel));
            if (eerste)
                kpg_PrintVrij(ctx, ruimte.eerste, 2, 0.0f, DrukBelastingGevallenKop, arg, 1);
            else
                kpg_PrintVrij(ctx, ruimte.volgende, 1, 0.0f, DrukBelastingGevallenKop, arg, 0);
            eerste = false;
            const LoadCase& r = BelGev(i);
            const std::string oms = KpTekst(r.Description);
            if (tabel == 0) {
                const std::string onbTekst = onb[static_cast<size_t>(BelGevOnbTypeIndex(norm, r.LoadUnloadType))];
                if (BelGevRekenType(i) == 1)
                    kpg_Printf(ctx, Res("AFD_BELGEV_INVOER", 18).c_str(), i + 1, oms.c_str(), onbTekst.c_str(), "",
                               r.SelfWeightZ);
                else
                    kpg_Printf(ctx, Res("AFD_BELGEV_INVOER", 19).c_str(), i + 1, oms.c_str(), onbTekst.c_str(), r.Psi0,
                               r.Psi1, r.Psi2, r.SelfWeightZ);
            } else {
                std::string type = GetResTekst(nullptr, 8003, r.LoadCaseType);
                if (type.size() > 35)
                    type.resize(35);
                if (GelijkZonderHoofdletters(type, oms))
                    type.clear();
                const std::string regel = Res("AFD_BELGEV_INVOER", 7);
                kpg_Printf(ctx, regel.size() > 5 ? regel.c_str() + 5 : "%3d %-37.37s %2d %s", i + 1, oms.c_str(),
                           r.LoadCaseType, type.c_str());
            }
        }
        ctx->doc->kop = nullptr;
        ctx->doc->kopRegelsOver = 0;
    }
}

void DrukBelastingDuurKlassen(tagTHDC* ctx, const std::vector<int32_t>& selectie, int woordenlijst)
{
    const int n = std::min<int>(AantalBelGevallen(), static_cast<int>(selectie.size()));
    KpgTabel t;
    if (!kpg_TableDefine(AantalBelGevallen() + 1, 3, 1, &t, 1))
        return;  // no header row: the table is skipped
    const char* T = "AFDRUK_BELASTINGGEVALLEN_VERVOLG";
    kpg_TableDefineCol(&t, 0, 6, 1, 0);
    kpg_TableDefineCol(&t, 1, 30, -1, 0);
    kpg_TableDefineCol(&t, 2, 25, -1, 0);
    kpg_TableDefineCells(&t);
    kpg_TableDefineHeader(&t, 0, Res(T, 0).c_str(), "", "", 3);
    kpg_TableCell_Text(&t, 0, 0, "%s", "", Res(T, 1).c_str());
    kpg_TableCell_Text(&t, 0, 1, "%s", "", Res(T, 3).c_str());
    kpg_TableCell_Text(&t, 0, 2, "%s", "", Res(T, 5).c_str());
    int rij = 1;
    for (int i = 0; i < n; ++i) {
        if (!selectie[static_cast<size_t>(i)])
            continue;
        const LoadCase& r = BelGev(i);
        kpg_TableCell_Int(&t, rij, 0, Res(T, 2).c_str(), "", i + 1);
        std::string oms = KpTekst(r.Description);
        if (oms.size() > 30)
            oms.resize(30);
        kpg_TableCell_Text(&t, rij, 1, Res(T, 4).c_str(), "", oms.c_str());
        const std::string klasse =
            r.LoadDurationClass >= 0 && r.LoadDurationClass <= 4 ? Res("BELASTINGDUURKLASSES_EC5", r.LoadDurationClass) : "";
        kpg_TableCell_Text(&t, rij, 2, Res(T, 6).c_str(), "", klasse.c_str());
        ++rij;
    }
    kpg_TableZetAantalRijen(&t, rij);
    kpg_SetTabelGeg1(ctx, Res(T, 0).c_str(), 5232);
    if (AantalBelGevallen() > 0)
        VoegWoordenlijstItemToe(5232, woordenlijst);
    kpg_PrintSkipLine(ctx, 1);
    kpg_TablePrint(&t, ctx, 5, nullptr, 0);
    kpg_TableFree(&t);
}

// ---- combinations --------------------------------------------------------------------------

bool IsCombinatieInUitvoer(const KpCombinatieUitvoer& sel, int combinatie, int type)
{
    if (type < 1 || type > 10 || sel.typeVlag[type] == 0)
        return false;
    if (combinatie == -1)
        return true;
    if (!sel.schakelaarA && !sel.schakelaarB)
        return false;
    if (sel.soort == 3 || sel.soort == 4)
        return true;
    return sel.soort == 1 && combinatie >= 0 && combinatie < static_cast<int>(sel.vlaggen.size()) &&
           sel.vlaggen[static_cast<size_t>(combinatie)] != 0;
}

namespace {

// Splits at ';' and ','.
std::vector<std::string> Tokens(const std::string& s)
{
    std::vector<std::string> uit;
    std::string t;
    for (char c : s) {
        if (c == ';' || c == ',') {
            uit.push_back(t);
            t.clear();
        } else {
            t += c;
        }
    }
    uit.push_back(t);
    return uit;
}

}  // namespace

void KpBelComSymbool(int loadCaseId, int aantalBelGevallen, std::string& tekst, std::string& attr)
{
    const char* T = "AFD_BELCOM_NORMATIEF";
    const int bgIndex = loadCaseId - 1;
    const int lct = bgIndex >= 0 && bgIndex < AantalBelGevallen() ? BelGev(bgIndex).LoadCaseType : -1;
    const int groep = KPBEL_GetBGTGroep(lct);
    int sym = -1;
    if (groep == 101) sym = 6;
    else if (groep >= 102 && groep <= 106) sym = 7;
    else if (groep == 107) sym = lct == 32 ? 9 : 8;
    else if (groep == 108) sym = 10;
    else if (groep == -1 || groep == 100) sym = 11;
    tekst = " ";
    attr = " ";
    if (sym >= 0) {
        tekst += Res(T, sym);
        attr += Res(T, sym + 6);
    }
    if (groep != 108)
        tekst += ",";
    attr += "F";
    tekst += std::to_string(loadCaseId);
    attr += aantalBelGevallen < 10 ? "F" : aantalBelGevallen < 100 ? "FF" : "FFF";
}

void DrukBelastingCombinaties(tagTHDC* ctx, bool legeRegels)
{
    const int nComb = AantalCombinaties();
    if (nComb == 0)
        return;
    const char* T = "AFD_BELCOM_NORMATIEF";
    std::vector<std::string> r(18);
    for (int i = 0; i < 18; ++i)
        r[static_cast<size_t>(i)] = Res(T, i);
    if (r[0].empty())
        return;
    const std::vector<std::string> afk = Tokens(Res("BELCOM_TYPE_AFKORTINGEN", 1));
    const int nBg = AantalBelGevallen();

    kpg_SetTabelGeg1(ctx, r[0].c_str(), 1056);
    int totaal = 0;
    for (int c = 0; c < nComb; ++c) {
        int n = 0;
        for (int s = 0; s < kMaxCombinatieTermen; ++s)
            n += Comb(c).Sets[s].LoadCaseID > 0;
        totaal += (n - 1) / 3 + 1;
    }
    totaal = legeRegels ? totaal + totaal / 5 + 2 : totaal + 1;
    KpgTabel t;
    if (!kpg_TableDefine(1 + totaal, 19, 1, &t, 1))
        return;
    kpg_TableDefineCol(&t, 0, 3, 1, 0);
    kpg_TableDefineCol(&t, 1, 6, -1, 0);
    for (int g = 0; g < 4; ++g) {
        kpg_TableDefineCol(&t, 2 + 4 * g, g == 0 ? 0 : 1, 1, 0);
        kpg_TableDefineCol(&t, 3 + 4 * g, 5, 1, 0);
        kpg_TableDefineCol(&t, 4 + 4 * g, 2, 1, 0);
        kpg_TableDefineCol(&t, 5 + 4 * g, 6, -1, 0);
    }
    kpg_TableDefineCells(&t);
    kpg_TableCell_Text(&t, 0, 0, "%s", "", r[4].c_str());
    kpg_TableCell_Text(&t, 0, 1, " %s", "", r[5].c_str());
    kpg_TableDefineHeader(&t, 0, r[0].c_str(), "", "", 3);
    int rij = 1;
    for (int c = 0; c < nComb; ++c) {
        const LoadCombination& comb = Comb(c);
        kpg_TableCell_Int(&t, rij, 0, "%d", "", c + 1);
        const std::string a = comb.Type >= 1 && comb.Type <= static_cast<int>(afk.size()) ? afk[static_cast<size_t>(comb.Type - 1)] : "";
        kpg_TableCell_Text(&t, rij, 1, " %s", "", a.c_str());
        int g = 0;
        for (int s = 0; s < kMaxCombinatieTermen; ++s) {
            const CombinatieTerm& term = comb.Sets[s];
            if (term.LoadCaseID <= 0)
                continue;
            if (g == 4) {  // a continuation row: groups 1..3
                ++rij;
                g = 1;
            }
            if (g > 0)
                kpg_TableCell_Text(&t, rij, 2 + 4 * g, "%s", "", "+");
            kpg_TableCell_Double(&t, rij, 3 + 4 * g, r[3].c_str(), "", term.Factor);
            const char* psi = "";
            switch (term.IntensityType) {
            case 3: psi = "M "; break;
            case 4: psi = "y0"; break;
            case 5: psi = "y1"; break;
            case 6: psi = "y2"; break;
            default: break;
            }
            kpg_TableCell_Text(&t, rij, 4 + 4 * g, "%s", term.IntensityType == 3 ? " F" : "HF", psi);
            std::string tekst, attr;
            KpBelComSymbool(term.LoadCaseID, nBg, tekst, attr);
            kpg_TableCell_Text(&t, rij, 5 + 4 * g, "%s", attr.c_str(), tekst.c_str());
            ++g;
        }
        ++rij;
        if (legeRegels && (c + 1) % 5 == 0 && c + 1 < nComb)
            ++rij;  // an empty row after every fifth combination
    }
    for (int k = 1; k < 19; ++k)
        if (kpg_TableMaxColPrintWidth(&t, k) == 0)
            kpg_TableFillCol(&t, k, "");
    kpg_TableZetAantalRijen(&t, rij);
    kpg_PrintSkipLine(ctx, 1);
    kpg_TablePrint(&t, ctx, 0, nullptr, 0);
    kpg_TableFree(&t);
    kpg_SetAttrib(ctx, "");
}

void DrukBelComNormBeperkingen(tagTHDC* ctx, const KpCombinatieUitvoer& sel, int m)
{
    int markering[11] = {};
    bool gebruikt[11] = {};
    bool iets = false;
    for (int c = 0; c < AantalCombinaties(); ++c) {
        const int t = Comb(c).Type;
        bool telt = false;
        if (t == 6) {
            if (m & (1 | 2 | 4 | 16)) {
                markering[t] = m & ~1;
                telt = markering[t] != 0;
            }
        } else if (t == 5) {
            if (!(m & 8)) {
                markering[t] = m;
                telt = true;
            }
        } else if (t == 9 || t == 10) {
            markering[t] = m;
            telt = true;
        }
        if (telt && IsCombinatieInUitvoer(sel, c, t)) {
            gebruikt[t] = true;
            iets = true;
        }
    }
    if (!iets)
        return;
    bool regel = false;
    for (int t = 0; t <= 10; ++t)
        regel |= gebruikt[t] && markering[t] != 0;
    if (!regel)
        return;
    kpg_PrintSkipLine(ctx, 1);
    for (int i = 0; i < 3; ++i)
        kpg_Printf(ctx, "%s", Res("AFD_BELCOM_NORM_BEPERKINGEN", i).c_str());
    kpg_SetAttrib(ctx, std::string(80, 'I').c_str());
    for (int t = 0; t <= 10; ++t) {
        if (!gebruikt[t] || markering[t] == 0)
            continue;
        std::string namen;
        for (int b = 1; b <= 7; ++b) {
            if (markering[t] & (1 << (b - 1))) {
                if (!namen.empty())
                    namen += ", ";
                namen += Res("TXT_BERTYPE_TEKSTEN", b);
            }
        }
        kpg_Printf(ctx, " - %s (%s)", GetCombTypeTekst(t, false, 1).c_str(), namen.c_str());
    }
    kpg_SetAttrib(ctx, "");
}
