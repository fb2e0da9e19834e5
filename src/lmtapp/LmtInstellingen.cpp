#include "LmtInstellingen.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "LmtTekenLagen.h"
#include "VrInvoerReeks.h"
#include "kpio_strfmt.h"
#include "kplib_settings.h"

namespace {

TekenInstellingen g_Teken;
UitvoerInstellingen g_Uitvoer;
int16_t g_DoorgProf[25] = {0, 1, 1, 1, 1, 1, 1, 0, 0, 0};

// Program settings file: io 0 reads (current value as default), 1 writes.
void SetInt(int io, const char* groep, const char* sleutel, int32_t& v)
{
    if (io == 0)
        v = VR_SettingGetInt(groep, sleutel, v, GetProgramXmlFile());
    else
        VR_SettingSetInt(groep, sleutel, v, GetProgramXmlFile());
}
void SetFloat(int io, const char* groep, const char* sleutel, float& v)
{
    if (io == 0)
        v = static_cast<float>(VR_SettingGetDouble(groep, sleutel, v, GetProgramXmlFile()));
    else
        VR_SettingSetDouble(groep, sleutel, v, GetProgramXmlFile());
}
// General settings.
void AlgInt(int io, const char* groep, const char* sleutel, int32_t& v)
{
    if (io == 0)
        v = iGetAlgInstStr(groep, sleutel, v);
    else
        iSetAlgInstStr(groep, sleutel, v);
}
void AlgFloat(int io, const char* groep, const char* sleutel, float& v, const char* fmt)
{
    if (io == 0)
        v = fGetAlgInstStr(groep, sleutel, v);
    else
        fSetAlgInstStr(groep, sleutel, v, fmt);
}
void AlgTekst(int io, const char* groep, const char* sleutel, char* veld, std::size_t grootte, const char* standaard)
{
    if (io == 0) {
        const std::string s = GetAlgInstStr(groep, sleutel, standaard);
        std::snprintf(veld, grootte, "%s", s.c_str());
    } else {
        SetAlgInstStr(groep, sleutel, veld);
    }
}

const char* const kAfmSleutels[] = {"Knoop", "Scharn", "Steunp", "Qlast", "Plast", "Mlast", nullptr, "Moment",
                                    nullptr, "Dwarskr", "Normkr", "Verpl", "KaderLinks", "KaderRechts",
                                    "KaderBoven", "KaderOnder"};

void Afmetingen(int io, const char* groep, TekenAfmetingen& a, bool kader)
{
    for (int i = 0; i < 16; ++i) {
        if (!kAfmSleutels[i] || (!kader && i >= 12)) continue;
        SetFloat(io, groep, kAfmSleutels[i], a.w[i]);
    }
}

struct TselRij {
    int index;
    const char* teken;
    const char* waarde;
};
const TselRij kTsel[] = {
    {0, "TekStram", "Maatv"},  {3, "TekKnoop", "KnoopNr"},  {4, "TekStaaf", "StaafNr"},
    {18, "ProfVorm", nullptr}, {2, nullptr, "ProfNaam"},    {1, nullptr, "MateriaalNaam"},
    {5, "TekSteunp", nullptr}, {6, "TekBelast", "BelWaardes"}, {8, nullptr, "MomWaardes"},
    {9, nullptr, "DwarskrWaardes"}, {10, nullptr, "NormkrWaardes"}, {11, nullptr, "VerplWaardes"},
    {12, nullptr, "ReactWaardes"}, {13, "Grid", nullptr}, {14, "Gridsnap", nullptr},
    {16, "TekStijveStaven", nullptr}, {17, "TekDoorsnede", nullptr},
};

const char* const kOsel[6] = {"OselStram", "OselKnopen", "OselStaven", "OselProfgeg", "OselOpleg", "OselBelast"};

}  // namespace

TekenInstellingen& GetTekenInstellingen() { return g_Teken; }
UitvoerInstellingen& GetUitvoerInstellingen() { return g_Uitvoer; }
int16_t* GetDoorgProfKeuzes() { return g_DoorgProf; }

bool FontsTerugNaarArial(const char* versieTekst)
{
    VrInvoerReeks r(versieTekst ? versieTekst : "0.00");
    double versie = 0;
    char letter[2] = {};
    if (r.GetAantal() >= 1 && r.GetKind(0) != 0) versie = r.GetDouble(0);
    if (r.GetAantal() >= 2 && r.GetKind(1) == 0 && r.GetText(1)) letter[0] = r.GetText(1)[0];
    return versie < 6.689 || (versie < 6.699 && std::strcmp(letter, "j") <= 0);
}

void Instel_TekInstAlg(int io, TekenInstellingen& t)
{
    const char* g = "TekInstAlg";
    SetInt(io, g, "BackTime", t.BackTime);
    SetInt(io, g, "BackFile", t.BackFile);
    SetInt(io, g, "AutoSortBG", t.AutoSortBG);
    SetInt(io, g, "AutoSortBC", t.AutoSortBC);
    SetInt(io, g, "BelBibType", t.BelBibType);
    SetInt(io, g, "WerkingTabellen", t.WerkingTabellen);
    if (io == 0) {
        t.ToolboxIcoonAfmeting = VR_SettingGetInt(g, "ToolboxIcoonAfmeting", 1, GetProgramXmlFile());
        t.ToolbarIcoonAfmeting = VR_SettingGetInt(g, "ToolbarIcoonAfmeting", 1, GetProgramXmlFile());
    } else {
        SetInt(io, g, "ToolboxIcoonAfmeting", t.ToolboxIcoonAfmeting);
        SetInt(io, g, "ToolbarIcoonAfmeting", t.ToolbarIcoonAfmeting);
    }
}

void Instel_TekInstAfr(int io, TekenInstellingen& t)
{
    const char* g = "TekInstAfr";
    SetFloat(io, g, "Stram", t.Stram);
    SetFloat(io, g, "Knoop", t.Knoop);
    SetFloat(io, g, "Maat", t.Maat);
    SetInt(io, g, "AutoAfrSN", t.AutoAfrSN);
    if (io == 0) {
        t.Stram = std::max(t.Stram, 0.001f);
        t.Knoop = std::max(t.Knoop, 0.001f);
        t.Maat = std::max(t.Maat, 0.001f);
    }
}

void Instel_TekInstTsel(int io, TekenInstellingen& t)
{
    const char* g = "TekInstTsel";
    for (const TselRij& r : kTsel) {
        if (r.teken) AlgInt(io, g, r.teken, t.vlag[r.index].teken);
        if (r.waarde) AlgInt(io, g, r.waarde, t.vlag[r.index].waarde);
    }
    AlgTekst(io, g, "MaatvKnopen", t.MaatvKnopen, sizeof t.MaatvKnopen, t.MaatvKnopen);
    AlgFloat(io, g, "GridDx", t.GridDx, "%5.2f");
    AlgFloat(io, g, "GridDz", t.GridDz, "%5.2f");
    AlgInt(io, g, "BelastingOmschrijving", t.BelastingOmschrijving);
    if (io == 0) {
        t.GridDx = std::max(t.GridDx, 0.1f);
        t.GridDz = std::max(t.GridDz, 0.1f);
    }
}

void Instel_TekInstOsel(int io, TekenInstellingen& t)
{
    for (int i = 0; i < 6; ++i) AlgInt(io, "TekInstOsel", kOsel[i], t.Osel[i]);
}

void Instel_VenInstAlg(int io, TekenInstellingen& t)
{
    const char* g = "VenInstAlg";
    AlgFloat(io, g, "pFonthFig", t.pFonthFig, "%6.1f");
    AlgFloat(io, g, "pFonthTab", t.pFonthTab, "%6.1f");
    AlgFloat(io, g, "pFonthTitel", t.pFonthTitel, "%6.1f");
    if (io == 0)
        t.pFonthFigDlg = fGetAlgInstStr(g, "pFonthFigDlg", std::min(t.pFonthFig, 10.0f));
    else
        fSetAlgInstStr(g, "pFonthFigDlg", t.pFonthFigDlg, "%6.1f");
    if (io == 0) {
        const std::string versie = VR_SettingGetString("Settings", "LaatstGebruikteVersie", "0.00", GetProgramXmlFile());
        if (FontsTerugNaarArial(versie.c_str())) {
            std::strcpy(t.FontFig, "Arial");
            std::strcpy(t.FontTabel, "Arial");
            std::strcpy(t.FontFigDlg, "Arial");
        } else {
            AlgTekst(0, g, "FontFig", t.FontFig, sizeof t.FontFig, t.FontFig);
            AlgTekst(0, g, "FontTabel", t.FontTabel, sizeof t.FontTabel, t.FontTabel);
            AlgTekst(0, g, "FontFigDlg", t.FontFigDlg, sizeof t.FontFigDlg, t.FontTabel);
        }
    } else {
        AlgTekst(1, g, "FontFig", t.FontFig, sizeof t.FontFig, "");
        AlgTekst(1, g, "FontTabel", t.FontTabel, sizeof t.FontTabel, "");
        AlgTekst(1, g, "FontFigDlg", t.FontFigDlg, sizeof t.FontFigDlg, "");
    }
    AlgInt(io, g, "GridAan", t.vlag[13].teken);
    AlgInt(io, g, "GridSnap", t.vlag[14].teken);
    AlgInt(io, g, "GrafischeInstellingen", t.vlag[15].teken);
    if (io == 0) {
        Instel_VenInstAlg(1, t);
        FlushProgramXmlFile();
    }
}

void Instel_UitvInstAlg(int io, UitvoerInstellingen& u)
{
    const char* g = "UitvInstAlg";
    SetInt(io, g, "BgNewPag", u.BgNewPag);
    SetInt(io, g, "BcNewPag", u.BcNewPag);
    SetInt(io, g, "GrondSpan", u.GrondSpan);
    SetInt(io, g, "BcInvBeperkt", u.BcInvBeperkt);
    SetInt(io, g, "AlleBgPr", u.AlleBgPr);
    SetInt(io, g, "AlgInvAltijd", u.AlgInvAltijd);
    SetInt(io, g, "LegeRegelsPr", u.LegeRegelsPr);
    SetInt(io, g, "NumeriekUitvoerGeom", u.NumeriekUitvoerGeom);
    SetInt(io, g, "PrfSchaalGelijk", u.PrfSchaalGelijk);
    SetInt(io, g, "ReaktieVolgorde", u.ReaktieVolgorde);
    SetFloat(io, g, "PenDikte", u.PenDikte);
    SetFloat(io, g, "pFonthFig", u.pFonthFig);
    SetFloat(io, g, "pFonthTab", u.pFonthTab);
    SetFloat(io, g, "pFonthTitel", u.pFonthTitel);
    SetFloat(io, g, "FacRegelAfst", u.FacRegelAfst);
    SetFloat(io, g, "PrfMaxHoogte", u.PrfMaxHoogte);
}

void Instel_UitvInstPrn(int io, UitvoerInstellingen& u)
{
    const char* g = "UitvInstPrn";
    SetInt(io, g, "KantlLi", u.KantlLi);
    SetInt(io, g, "KantlRe", u.KantlRe);
    SetInt(io, g, "KantlBov", u.KantlBov);
    SetInt(io, g, "KantlOnd", u.KantlOnd);
    SetInt(io, g, "Kleur", u.Kleur);
}

namespace {

void UitvoerOverig(int io, UitvoerInstellingen& u)
{
    SetInt(io, "UitvInstTdesk", "PagBr", u.TdeskPagBr);
    SetInt(io, "UitvInstTdesk", "PagHo", u.TdeskPagHo);
    SetInt(io, "UitvInstTdesk", "BerKopHo", u.BerKopHo);
    SetInt(io, "UitvInstRtf", "PagBr", u.RtfPagBr);
    SetInt(io, "UitvInstRtf", "PagHo", u.RtfPagHo);
    SetInt(io, "UitvInstRtf", "LineInTxt", u.LineInTxt);
    SetInt(io, "UitvInstRtf", "PagTitle ", u.PagTitle);
    SetInt(io, "UitvInstCsv", "CsvDecType", u.CsvDecType);
    AlgInt(io, "UitvInstBalk", "WeergaveNaam", u.WeergaveNaam);
    AlgInt(io, "UitvInstBalk", "WeergaveNaamTabel", u.WeergaveNaamTabel);
}

void DoorgProf(int io)
{
    if (io == 0) {
        const std::string s = GetAlgInstStr("JxqInst", "DoorgProf", "0 1 1 1 1 1 1 0 0 0 0");
        int v[7];
        const int n = VR_SscanfC(s.c_str(), "%d %d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]);
        for (int i = 0; i < n && i < 7; ++i) g_DoorgProf[i] = static_cast<int16_t>(v[i]);
    } else {
        char buf[128];
        const int16_t* d = g_DoorgProf;
        VR_SnprintfC(buf, sizeof buf, "%d %d %d %d %d %d %d %d %d %d", d[0], d[1], d[2], d[3], d[4], d[5], d[6],
                     d[7], d[8], d[9]);
        SetAlgInstStr("JxqInst", "DoorgProf", buf);
    }
}

}  // namespace

void LaadProgrammaInstellingen(bool zelftest, bool onbeheerd)
{
    TekenInstellingen& t = g_Teken;
    if (zelftest) t.vlag[1].waarde = 0;
    Instel_TekInstAlg(0, t);
    Instel_TekInstAfr(0, t);
    SetInt(0, "TekInstAlg", "WereldMaten", t.WereldMaten);
    SetFloat(0, "TekInstAlg", "ScreenFac", t.ScreenFac);
    Afmetingen(0, "TekInstAfmWereld", t.wereld, true);
    Afmetingen(0, "TekInstAfmOvz", t.overzicht, false);
    Instel_TekInstTsel(0, t);
    Instel_TekInstOsel(0, t);
    VerwijderTekenPennen();
    LeesTekenKleuren();
    Instel_VenInstAlg(0, t);
    if (onbeheerd) {
        g_Uitvoer.AlgInvAltijd = 0;
        g_Uitvoer.ReaktieVolgorde = 1;
    }
    Instel_UitvInstAlg(0, g_Uitvoer);
    Instel_UitvInstPrn(0, g_Uitvoer);
    UitvoerOverig(0, g_Uitvoer);
    DoorgProf(0);
}

void BewaarProgrammaInstellingen(bool overslaan)
{
    if (overslaan) return;
    TekenInstellingen& t = g_Teken;
    Instel_TekInstAlg(1, t);
    Instel_TekInstAfr(1, t);
    SetInt(1, "TekInstAlg", "WereldMaten", t.WereldMaten);
    SetFloat(1, "TekInstAlg", "ScreenFac", t.ScreenFac);
    Afmetingen(1, "TekInstAfmWereld", t.wereld, true);
    Afmetingen(1, "TekInstAfmOvz", t.overzicht, false);
    Instel_TekInstTsel(1, t);
    Instel_TekInstOsel(1, t);
    SchrijfTekenKleuren();
    MaakTekenPennen(g_Uitvoer.PenDikte, g_Uitvoer.Kleur != 0);
    Instel_VenInstAlg(1, t);
    Instel_UitvInstAlg(1, g_Uitvoer);
    Instel_UitvInstPrn(1, g_Uitvoer);
    UitvoerOverig(1, g_Uitvoer);
    DoorgProf(1);
}
