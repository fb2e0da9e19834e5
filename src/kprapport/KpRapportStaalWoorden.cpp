// KpRapportStaalWoorden.cpp - the steel entries of the report's glossary and applied-article list, and the small
// conversions of the steel output selection (see KpRapportStaal.h).
#include "KpRapport.h"
#include "KpRapportStaal.h"
#include "StaalBuffers.h"
#include "VrWarning.h"
#include "kpstl_norm.h"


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
