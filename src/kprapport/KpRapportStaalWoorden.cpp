// KpRapportStaalWoorden.cpp - the steel entries of the report's glossary and applied-article list, and the small
// conversions of the steel output selection (see KpRapportStaal.h).
#include "KpRapport.h"
#include "KpRapportStaal.h"
#include "StaalBuffers.h"
#include "KpRapportJob.h"
#include "VrWarning.h"
#include "dazar.h"
#include "kplib_texts.h"
#include "kpstl_norm.h"

#include <algorithm>
#include <optional>
#include <sstream>


std::vector<int> UitvoerStaal_WoordenlijstIds(const StaalUitvoerSelectie& s, bool geintegreerd, bool raat)
{
    std::vector<int> r;
    auto voeg = [&](bool aan, int id) {
        if (aan)
            r.push_back(id);
    };
    if (s.kind == 1) {
        voeg(s.general, 20536);
        voeg(s.profiles || s.materials || s.forces || s.buckling || s.ltb || s.verification, 20501);
        voeg(s.profiles, 20502);
        voeg(s.materials, 20518);
        voeg(s.forces, 20504);
        voeg(s.profiles && geintegreerd, 20515);
        voeg(s.buckling, 20641);
        voeg(s.ltb, 20642);
        voeg(s.torsion, 20519);
        voeg(s.verification, 20508);
        if (s.displacements) {
            r.push_back(20510);
            voeg(raat, 20517);
            r.push_back(20511);
            r.push_back(20512);
        }
        return r;
    }
    voeg(s.tabGeneral, 20536);
    voeg(s.tabProfiles, 20522);
    voeg(s.tabProfiles && geintegreerd, 20532);
    voeg(s.tabBuckling, 20527);
    if (s.tabLtb) {
        r.push_back(20528);
        r.push_back(20531);
    }
    if (s.tabBuckling) {
        r.push_back(20529);
        r.push_back(20530);
    }
    voeg(s.tabStresses, 20524);
    voeg(s.tabDeflection, 20525);
    if (s.tabHorizontal) {
        r.push_back(20526);
        r.push_back(20512);
    }
    return r;
}

std::vector<int> UitvoerStaal_ToegepasteArtikelenIds(int norm, bool geintegreerd, bool kenmerk33)
{
    if (norm < 2 || norm > 4)
        return {};
    std::vector<int> r = {20601, 20600 + norm};
    if (geintegreerd)
        r.push_back(20637);
    if (kenmerk33) {
        r.push_back(20621);
        r.push_back(20620 + norm);
    }
    return r;
}

void UitvoerStaal_Woordenlijst(const StaalUitvoerSelectie& sel, const KpModel& m)
{
    if (!sel.glossary)
        return;
    for (int id : UitvoerStaal_WoordenlijstIds(sel, Model_HeeftGeintegreerdeProfielen(m), Model_HeeftRaatProfielen(m)))
        VoegWoordenlijstItemToe(id, 1);
}

void UitvoerStaal_ToegepasteArtikelen(const StaalUitvoerSelectie& sel, const KpModel& m)
{
    if (!sel.articles)
        return;
    const int norm = KPLIB_GetNormStaal();
    if (norm != 1 && (norm < 2 || norm > 4)) {
        // a steel norm the program does not know: said once, nothing added
        VrWarning("FALSE", "Steel.UI/src/UitvoerStaalGedetailleerd", 5939, "Unknown Eurocode NA");
        return;
    }
    for (int id : UitvoerStaal_ToegepasteArtikelenIds(norm, Model_HeeftGeintegreerdeProfielen(m),
                                                      Model_HeeftProfielKenmerk9(m)))
        VoegWoordenlijstItemToe(id, 1);
}

int StaalUitvoer_OverzichtSoort(int code)
{
    switch (code) {
    case 1: return 3;
    case 3: return 2;
    case 4: return 1;
    default: return 0;
    }
}

int StaalUitvoer_OverzichtKeuze(int code)
{
    switch (code) {
    case 1: return 1;
    case 2: return 0;
    case 4: return 2;
    default: return -1;
    }
}

bool UitvSelStaal_IsGrafischeUitvoer(int printVlag, int uitvoerSoort, int selectie, int figuurSoort)
{
    return printVlag != 0 && (uitvoerSoort == 1 || uitvoerSoort == 3 || uitvoerSoort == 4) && selectie >= 1 &&
           selectie <= 3 && (figuurSoort == 1 || figuurSoort == 2);
}

std::vector<std::string> KpRapport_WoordenlijstRegels(int id)
{
    // a glossary table starts with its version line ("#V6"); any other table is no entry of the glossary
    const std::optional<std::string> t = LoadResTekst(nullptr, id);
    if (!t || t->rfind("#V", 0) != 0)
        return {};
    std::vector<std::string> regels;
    std::istringstream in(*t);
    std::string r;
    std::getline(in, r);  // the version
    while (std::getline(in, r)) {
        while (!r.empty() && (r.back() == '\r' || r.back() == ' '))
            r.pop_back();
        if (!r.empty())
            regels.push_back(r);
    }
    return regels;
}

void KpRapport_DrukWoordenlijst(tagTHDC* ctx)
{
    if (!ctx || UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    std::vector<int> gedaan;
    bool kop = false;
    for (const auto& [id, waarde] : GetWoordenlijst()) {
        if (waarde == 0 || std::find(gedaan.begin(), gedaan.end(), id) != gedaan.end())
            continue;
        gedaan.push_back(id);
        const std::vector<std::string> regels = KpRapport_WoordenlijstRegels(id);
        if (regels.empty())
            continue;
        // the heading of the list with its first entry, every entry's heading with its first lines
        const int32_t blok[2] = {static_cast<int32_t>(std::min<size_t>(regels.size(), 4)) + (kop ? 1 : 4), 0};
        kpg_PrintVrij(ctx, blok, 2, 0.0f, nullptr, nullptr, kop ? 0 : 1);
        if (!kop) {
            kpg_SetTabelGeg1(ctx, "Verklarende woordenlijst", 20520);
            kpg_PrintSkipLine(ctx, 1);
            kpg_SetAttrib(ctx, nullptr);
            kpg_Sel_font(ctx, 3);
            kpg_Printf(ctx, "%s", "VERKLARENDE WOORDENLIJST");
            kpg_Sel_font(ctx, 2);
            kpg_PrintUnderLine(ctx);
            kop = true;
        }
        kpg_PrintSkipLine(ctx, 1);
        kpg_Sel_font(ctx, 3);
        kpg_Printf(ctx, "%s", regels[0].c_str());
        kpg_Sel_font(ctx, 2);
        for (size_t i = 1; i < regels.size(); ++i)
            kpg_Printf(ctx, "%s", regels[i].c_str());
        if (UitvIsAfgebroken(ctx))
            break;
    }
}
