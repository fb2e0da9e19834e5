#include "LmtInstellingen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>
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

std::vector<std::string> g_Problemen;

// A stored value as text, or none when the key is absent.
std::optional<std::string> Ruw(const char* groep, const char* sleutel)
{
    if (!VR_SettingHasKey(groep, sleutel, GetProgramXmlFile())) return std::nullopt;
    return VR_SettingGetString(groep, sleutel, "", GetProgramXmlFile());
}

// Reads a number as the settings store does (blanks around it allowed, C locale); false for any other text
// and for a value that is not finite.
bool LeesGetal(const std::string& tekst, double& uit)
{
    const std::size_t a = tekst.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return false;
    const std::size_t b = tekst.find_last_not_of(" \t\r\n");
    const char* begin = tekst.data() + a;
    const char* eind = tekst.data() + b + 1;
    if (*begin == '+') ++begin;
    double d = 0;
    const auto [p, ec] = std::from_chars(begin, eind, d);
    if (ec != std::errc() || p != eind || !std::isfinite(d)) return false;
    uit = d;
    return true;
}

std::string Getal(double v)
{
    char b[48];
    VR_SnprintfC(b, sizeof b, "%g", v);
    return b;
}

// A stored value that is no number, or lies outside the range the program accepts, keeps the field's
// current value (the start value on the first read) and is reported.
template <class T>
void LeesGecontroleerd(const char* groep, const char* sleutel, T& v, double min, double max, bool geheel)
{
    const std::optional<std::string> ruw = Ruw(groep, sleutel);
    if (!ruw) return;
    double d = 0;
    const bool getal = LeesGetal(*ruw, d) && (!geheel || (d == std::floor(d) && std::fabs(d) < 2147483648.0));
    if (getal && d >= min && d <= max) {
        v = static_cast<T>(d);
        return;
    }
    char tekst[320];
    VR_SnprintfC(tekst, sizeof tekst, "[%s] %s = \"%.60s\": %s; %s wordt gebruikt.", groep, sleutel, ruw->c_str(),
                 !getal ? (geheel ? "geen geheel getal" : "geen getal")
                        : ("buiten " + Getal(min) + " .. " + Getal(max)).c_str(),
                 Getal(static_cast<double>(v)).c_str());
    g_Problemen.emplace_back(tekst);
}

constexpr double kGeenGrens = 1e30;

// Program settings file: io 0 reads (current value as default), 1 writes.
void SetInt(int io, const char* groep, const char* sleutel, int32_t& v, double min = -2147483648.0,
            double max = 2147483647.0)
{
    if (io == 0)
        LeesGecontroleerd(groep, sleutel, v, min, max, true);
    else
        VR_SettingSetInt(groep, sleutel, v, GetProgramXmlFile());
}
void SetFloat(int io, const char* groep, const char* sleutel, float& v, double min = -kGeenGrens,
              double max = kGeenGrens)
{
    if (io == 0)
        LeesGecontroleerd(groep, sleutel, v, min, max, false);
    else
        VR_SettingSetDouble(groep, sleutel, v, GetProgramXmlFile());
}
// General settings (the same file; floats written with their printf format).
void AlgInt(int io, const char* groep, const char* sleutel, int32_t& v, double min = -2147483648.0,
            double max = 2147483647.0)
{
    if (io == 0)
        LeesGecontroleerd(groep, sleutel, v, min, max, true);
    else
        iSetAlgInstStr(groep, sleutel, v);
}
void AlgFloat(int io, const char* groep, const char* sleutel, float& v, const char* fmt, double min = -kGeenGrens,
              double max = kGeenGrens)
{
    if (io == 0)
        LeesGecontroleerd(groep, sleutel, v, min, max, false);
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
        SetFloat(io, groep, kAfmSleutels[i], a.w[i], 0, 99999.99);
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
    SetInt(io, g, "BackFile", t.BackFile, 0, 1);
    SetInt(io, g, "AutoSortBG", t.AutoSortBG, 0, 1);
    SetInt(io, g, "AutoSortBC", t.AutoSortBC, 0, 1);
    SetInt(io, g, "BelBibType", t.BelBibType, 0, 1);
    SetInt(io, g, "WerkingTabellen", t.WerkingTabellen, 0, 1);
    if (io == 0) {
        t.ToolboxIcoonAfmeting = 1;
        t.ToolbarIcoonAfmeting = 1;
        LeesGecontroleerd(g, "ToolboxIcoonAfmeting", t.ToolboxIcoonAfmeting, 0, 1, true);
        LeesGecontroleerd(g, "ToolbarIcoonAfmeting", t.ToolbarIcoonAfmeting, 0, 1, true);
    } else {
        SetInt(io, g, "ToolboxIcoonAfmeting", t.ToolboxIcoonAfmeting, 0, 1);
        SetInt(io, g, "ToolbarIcoonAfmeting", t.ToolbarIcoonAfmeting, 0, 1);
    }
}

void Instel_TekInstAfr(int io, TekenInstellingen& t)
{
    const char* g = "TekInstAfr";
    SetFloat(io, g, "Stram", t.Stram, 0, 99999.99);
    SetFloat(io, g, "Knoop", t.Knoop, 0, 99999.99);
    SetFloat(io, g, "Maat", t.Maat, 0, 99999.99);
    SetInt(io, g, "AutoAfrSN", t.AutoAfrSN, -1, 1);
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
        if (r.teken) AlgInt(io, g, r.teken, t.vlag[r.index].teken, 0, 1);
        if (r.waarde) AlgInt(io, g, r.waarde, t.vlag[r.index].waarde, 0, 1);
    }
    AlgTekst(io, g, "MaatvKnopen", t.MaatvKnopen, sizeof t.MaatvKnopen, t.MaatvKnopen);
    AlgFloat(io, g, "GridDx", t.GridDx, "%5.2f", 0, 99999.99);
    AlgFloat(io, g, "GridDz", t.GridDz, "%5.2f", 0, 99999.99);
    AlgInt(io, g, "BelastingOmschrijving", t.BelastingOmschrijving, 0, 1);
    if (io == 0) {
        t.GridDx = std::max(t.GridDx, 0.1f);
        t.GridDz = std::max(t.GridDz, 0.1f);
    }
}

void Instel_TekInstOsel(int io, TekenInstellingen& t)
{
    for (int i = 0; i < 6; ++i) AlgInt(io, "TekInstOsel", kOsel[i], t.Osel[i], 0, 1);
}

void Instel_VenInstAlg(int io, TekenInstellingen& t)
{
    const char* g = "VenInstAlg";
    AlgFloat(io, g, "pFonthFig", t.pFonthFig, "%6.1f", 0, 99.9);
    AlgFloat(io, g, "pFonthTab", t.pFonthTab, "%6.1f", 0, 99.9);
    AlgFloat(io, g, "pFonthTitel", t.pFonthTitel, "%6.1f", 0, 99.9);
    if (io == 0) {
        t.pFonthFigDlg = std::min(t.pFonthFig, 10.0f);
        LeesGecontroleerd(g, "pFonthFigDlg", t.pFonthFigDlg, 0, 99.9, false);
    }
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
    AlgInt(io, g, "GridAan", t.vlag[13].teken, 0, 1);
    AlgInt(io, g, "GridSnap", t.vlag[14].teken, 0, 1);
    AlgInt(io, g, "GrafischeInstellingen", t.vlag[15].teken, 0, 1);
    if (io == 0) {
        Instel_VenInstAlg(1, t);
        FlushProgramXmlFile();
    }
}

void Instel_UitvInstAlg(int io, UitvoerInstellingen& u)
{
    const char* g = "UitvInstAlg";
    SetInt(io, g, "BgNewPag", u.BgNewPag, 0, 1);
    SetInt(io, g, "BcNewPag", u.BcNewPag, 0, 1);
    SetInt(io, g, "GrondSpan", u.GrondSpan, 0, 1);
    SetInt(io, g, "BcInvBeperkt", u.BcInvBeperkt, 0, 2);
    SetInt(io, g, "AlleBgPr", u.AlleBgPr, 0, 1);
    SetInt(io, g, "AlgInvAltijd", u.AlgInvAltijd, 0, 1);
    SetInt(io, g, "LegeRegelsPr", u.LegeRegelsPr, 0, 1);
    SetInt(io, g, "NumeriekUitvoerGeom", u.NumeriekUitvoerGeom, 0, 1);
    SetInt(io, g, "PrfSchaalGelijk", u.PrfSchaalGelijk, 0, 1);
    SetInt(io, g, "ReaktieVolgorde", u.ReaktieVolgorde, 0, 1);
    SetFloat(io, g, "PenDikte", u.PenDikte, 0, 99.9);
    SetFloat(io, g, "pFonthFig", u.pFonthFig, 0, 99.9);
    SetFloat(io, g, "pFonthTab", u.pFonthTab, 0, 99.9);
    SetFloat(io, g, "pFonthTitel", u.pFonthTitel, 0, 99.9);
    SetFloat(io, g, "FacRegelAfst", u.FacRegelAfst, 0, 99.9);
    SetFloat(io, g, "PrfMaxHoogte", u.PrfMaxHoogte, 0, 99.9);
}

void Instel_UitvInstPrn(int io, UitvoerInstellingen& u)
{
    const char* g = "UitvInstPrn";
    SetInt(io, g, "KantlLi", u.KantlLi, 0, 999);
    SetInt(io, g, "KantlRe", u.KantlRe, 0, 999);
    SetInt(io, g, "KantlBov", u.KantlBov, 0, 999);
    SetInt(io, g, "KantlOnd", u.KantlOnd, 0, 999);
    SetInt(io, g, "Kleur", u.Kleur, 0, 1);
}

namespace {

void UitvoerOverig(int io, UitvoerInstellingen& u)
{
    SetInt(io, "UitvInstTdesk", "PagBr", u.TdeskPagBr, 0, 99999);
    SetInt(io, "UitvInstTdesk", "PagHo", u.TdeskPagHo, 0, 99999);
    SetInt(io, "UitvInstTdesk", "BerKopHo", u.BerKopHo, 0, 99999);
    SetInt(io, "UitvInstRtf", "PagBr", u.RtfPagBr, 0, 999);
    SetInt(io, "UitvInstRtf", "PagHo", u.RtfPagHo, 0, 99999);
    SetInt(io, "UitvInstRtf", "LineInTxt", u.LineInTxt, 0, 1);
    SetInt(io, "UitvInstRtf", "PagTitle ", u.PagTitle, 0, 1);
    SetInt(io, "UitvInstCsv", "CsvDecType", u.CsvDecType, 0, 1);
    AlgInt(io, "UitvInstBalk", "WeergaveNaam", u.WeergaveNaam, 0, 3);
    AlgInt(io, "UitvInstBalk", "WeergaveNaamTabel", u.WeergaveNaamTabel, 0, 3);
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

const std::vector<std::string>& InstellingenProblemen() { return g_Problemen; }

void LaadProgrammaInstellingen(bool zelftest, bool onbeheerd)
{
    g_Problemen.clear();
    TekenInstellingen& t = g_Teken;
    if (zelftest) t.vlag[1].waarde = 0;
    Instel_TekInstAlg(0, t);
    Instel_TekInstAfr(0, t);
    SetInt(0, "TekInstAlg", "WereldMaten", t.WereldMaten, 0, 1);
    SetFloat(0, "TekInstAlg", "ScreenFac", t.ScreenFac, 0, 9.99);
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
    SetInt(1, "TekInstAlg", "WereldMaten", t.WereldMaten, 0, 1);
    SetFloat(1, "TekInstAlg", "ScreenFac", t.ScreenFac, 0, 9.99);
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
    FlushProgramXmlFile();
}

namespace {
InstellingenWerk g_Werk;
// What the records and the drawing layers held when the dialog opened: Cancel starts from it, so that a value
// that Preview or a colour button changed goes back also where the store has no key for it.
struct VoorDeDialoog {
    TekenInstellingen teken;
    UitvoerInstellingen uitvoer;
    int16_t doorgProf[25] = {};
    struct Laag {
        int stijl, breedte;
        LmtKleur kleur;
    };
    std::vector<Laag> lagen;
    int transparant = 1;
} g_Voor;
}

InstellingenWerk& GetInstellingenWerk() { return g_Werk; }

void InstellingenWerk_Open()
{
    g_Voor.teken = g_Teken;
    g_Voor.uitvoer = g_Uitvoer;
    std::copy(g_DoorgProf, g_DoorgProf + 25, g_Voor.doorgProf);
    g_Voor.lagen.clear();
    for (int i = 0; i < GetAantalTekenLagen(); ++i) {
        const TekenLaag& l = GetTekenLagenTabel()[i];
        g_Voor.lagen.push_back({l.stijl, l.breedte, l.kleur});
    }
    g_Voor.transparant = GetTekstAchtergrondTransparant();
    g_Werk.teken = g_Teken;
    g_Werk.uitvoer = g_Uitvoer;
    std::copy(g_DoorgProf, g_DoorgProf + 25, g_Werk.doorgProf);
    g_Teken.WereldMaten = 1;
    g_Werk.wereld = g_Werk.teken.wereld;
    g_Werk.overzicht = g_Werk.teken.overzicht;
}

void InstellingenWerk_ZetTerug()
{
    g_Werk.teken.wereld = g_Werk.wereld;
    g_Werk.teken.overzicht = g_Werk.overzicht;
    g_Teken = g_Werk.teken;
    g_Uitvoer = g_Werk.uitvoer;
    std::copy(g_Werk.doorgProf, g_Werk.doorgProf + 25, g_DoorgProf);
    VerwijderTekenPennen();
    MaakTekenPennen(g_Uitvoer.PenDikte, g_Uitvoer.Kleur != 0);
}

void InstellingenWerk_Ok()
{
    InstellingenWerk_ZetTerug();
    BewaarProgrammaInstellingen(false);
}

void InstellingenWerk_Annuleer(bool zelftest, bool onbeheerd)
{
    g_Teken = g_Voor.teken;
    g_Uitvoer = g_Voor.uitvoer;
    std::copy(g_Voor.doorgProf, g_Voor.doorgProf + 25, g_DoorgProf);
    for (std::size_t i = 0; i < g_Voor.lagen.size() && i < static_cast<std::size_t>(GetAantalTekenLagen()); ++i) {
        TekenLaag& l = GetTekenLagenTabel()[i];
        l.stijl = g_Voor.lagen[i].stijl;
        l.breedte = g_Voor.lagen[i].breedte;
        l.kleur = g_Voor.lagen[i].kleur;
    }
    ZetTekstAchtergrondTransparant(g_Voor.transparant);
    LaadProgrammaInstellingen(zelftest, onbeheerd);
    MaakTekenPennen(g_Uitvoer.PenDikte, g_Uitvoer.Kleur != 0);
}
