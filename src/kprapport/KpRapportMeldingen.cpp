// KpRapportMeldingen.cpp - the calculation messages of the report: messages of code 130
// merged per load case or combination, each followed by the working types of the members.
#include "KpRapport.h"

#include "CVrRct.h"
#include "dazar.h"
#include "dazar_extra.h"
#include "kplib_texts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace {

bool DruktMeldingen(int apparaat)
{
    return apparaat == 1 || apparaat == 2 || apparaat == 4 || apparaat == 5 || apparaat == 7 || apparaat == 9;
}

std::string Var(const KpMechMelding& m, const char* naam)
{
    const auto it = m.var.find(naam);
    return it == m.var.end() ? std::string() : it->second;
}

void DrukRekenMelding(tagTHDC* ctx, const KpRekenMeldingen& lijst, const KpMechMelding& m, int apparaat,
                      const std::string& naam, const std::string& vervanging)
{
    if (!ctx || !DruktMeldingen(apparaat))
        return;
    kpg_PrintfAutoWrap(ctx, "", " ", 7, 74, "%s", KpMechMeldingTekst(m, naam, vervanging).c_str());
    if (m.code == 130)
        DrukStaafTypeTabel(ctx, lijst, apparaat);
}

}  // namespace

std::string KpMechMeldingTekst(const KpMechMelding& m, const std::string& naam, const std::string& vervanging)
{
    std::string uit;
    const std::string& t = m.tekst;
    for (size_t i = 0; i < t.size();) {
        if (t[i] == '$') {
            size_t j = i + 1;
            while (j < t.size() && (std::isalnum(static_cast<unsigned char>(t[j])) || t[j] == '_'))
                ++j;
            const std::string var = t.substr(i, j - i);
            if (!naam.empty() && var == naam) {
                uit += vervanging;
                i = j;
                continue;
            }
            const auto it = m.var.find(var);
            if (it != m.var.end()) {
                uit += it->second;
                i = j;
                continue;
            }
        }
        uit += t[i++];
    }
    return uit;
}

KpRekenMeldingen KpRekenMeldingenUitAnalyse(const std::vector<std::string>& meldingen,
                                            const std::vector<std::pair<int, int>>& vervallen, int nBg)
{
    KpRekenMeldingen uit;
    uit.aantalBelGevallen = nBg;
    // The analysis' text of code 130 (the table line, "[m130] ...").
    const std::string m130 = GetResTekst(nullptr, "KPDGR_MELDINGEN", 130);
    const std::string kenmerk = m130.substr(0, m130.find(' '));
    for (const std::string& t : meldingen) {
        if (!vervallen.empty() && !kenmerk.empty() && t.find(kenmerk) != std::string::npos)
            continue;  // replaced by the messages per bar below
        KpMechMelding m;
        m.tekst = t;
        uit.meldingen.push_back(std::move(m));
    }
    // Per case, its bars in ascending order.
    std::vector<std::pair<int, int>> paren = vervallen;
    std::stable_sort(paren.begin(), paren.end());
    for (const auto& [geval, staaf] : paren) {
        if (geval < 1 || staaf < 1)
            continue;
        KpMechMelding m;
        m.code = 130;
        m.tekst = m130 + " ($BGBCOMH: $STF)";
        m.var["$BGBCOMH"] = geval <= nBg ? "BG " + std::to_string(geval) : "BC " + std::to_string(geval - nBg);
        m.var["$STF"] = std::to_string(staaf);
        uit.meldingen.push_back(std::move(m));
        // The member-type table: one entry per case, its bars in order without repeats.
        const int gevalIndex = geval - 1;
        auto it = std::find_if(uit.staafTypen.begin(), uit.staafTypen.end(),
                               [gevalIndex](const KpStaafTypeItem& e) { return e.geval == gevalIndex; });
        if (it == uit.staafTypen.end()) {
            uit.staafTypen.push_back({geval - 1, 1, {}});
            it = uit.staafTypen.end() - 1;
        }
        if (std::find(it->staven.begin(), it->staven.end(), staaf) == it->staven.end())
            it->staven.push_back(staaf);
    }
    for (KpStaafTypeItem& e : uit.staafTypen)
        std::sort(e.staven.begin(), e.staven.end());
    return uit;
}

void DrukRekenMeldingen(tagTHDC* ctx, const KpRekenMeldingen& lijst, int apparaat)
{
    if (lijst.meldingen.empty())
        return;
    if (ctx) {
        kpg_Sel_font(ctx, 3);
        kpg_PrintSkipLine(ctx, 2);
        kpg_Printf(ctx, "%s", GetResTekst(nullptr, "KPDGR_MELDINGEN", 0).c_str());
        kpg_PrintUnderLine(ctx);
        kpg_Sel_font(ctx, 2);
        kpg_SetAttrib(ctx, "");
    }
    std::vector<bool> klaar(lijst.meldingen.size(), false);
    // Pass 1: code 130, merged while "$BGBCOMH" stays the same as the group's opener.
    int opener = -1;
    std::string staven;
    auto drukGroep = [&] {
        if (opener >= 0 && !staven.empty())
            DrukRekenMelding(ctx, lijst, lijst.meldingen[static_cast<size_t>(opener)], apparaat, "$STF", staven);
    };
    for (size_t i = 0; i < lijst.meldingen.size(); ++i) {
        const KpMechMelding& m = lijst.meldingen[i];
        if (m.code != 130)
            continue;
        const std::string geval = Var(m, "$BGBCOMH");
        const std::string staaf = Var(m, "$STF");
        if (opener >= 0 && geval == Var(lijst.meldingen[static_cast<size_t>(opener)], "$BGBCOMH")) {
            staven += "," + staaf;
        } else {
            drukGroep();
            opener = static_cast<int>(i);
            staven = staaf;
        }
        klaar[i] = true;
    }
    drukGroep();
    // Pass 2: every other message as it is.
    for (size_t i = 0; i < lijst.meldingen.size(); ++i)
        if (!klaar[i])
            DrukRekenMelding(ctx, lijst, lijst.meldingen[i], apparaat, {}, {});
}

void DrukStaafTypeTabel(tagTHDC* ctx, const KpRekenMeldingen& lijst, int apparaat)
{
    if (!ctx || !DruktMeldingen(apparaat) || lijst.staafTypen.empty())
        return;
    const std::string bg = VrConvertPictureString(GetResTekst(nullptr, "KPDGR_MELDINGEN_M130", 0));
    const std::string bc = VrConvertPictureString(GetResTekst(nullptr, "KPDGR_MELDINGEN_M130", 1));
    for (const KpStaafTypeItem& e : lijst.staafTypen) {
        kpg_NumberOfRegularLinesToKeepTogether(ctx, 1);
        const std::string type = GetResTekst(nullptr, "STAAF_TYPE_MECH_TYPES", e.type + 1);
        std::string staven;
        for (size_t k = 0; k < e.staven.size(); ++k) {
            char b[16];
            std::snprintf(b, sizeof b, k == 0 ? "%3d" : ",%3d", e.staven[k]);
            staven += b;
        }
        // A list longer than its field is cut with "..." at its end.
        if (staven.size() > 20)
            staven = staven.substr(0, 17) + "...";
        const bool comb = e.geval >= lijst.aantalBelGevallen;
        const int nummer = comb ? e.geval - lijst.aantalBelGevallen + 1 : e.geval + 1;
        kpg_Printf(ctx, (comb ? bc : bg).c_str(), nummer, type.c_str(), staven.c_str());
    }
}
