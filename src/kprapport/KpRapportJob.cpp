// KpRapportJob.cpp - the report job (see KpRapportJob.h).
#include "KpRapportJob.h"

#include "KpModel.h"
#include "KpRapportStaal.h"
#include "KpProjectData.h"
#include "KpRapportDoorbuiging.h"
#include "KpRapportProfielvormen.h"
#include "KpRapportResultaten.h"
#include "KpRapportFiguur.h"
#include "KpRapportZelftest.h"
#include "LmtInstellingen.h"
#include "dazar_bestand.h"
#include "dazar_rtf.h"
#include "kpio_atomic.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

KpRapportVoortgang* gVoortgang = nullptr;
const KpRapportSelectie* gSelectie = nullptr;
std::function<UitvoerInstellingen()> gLezer;

UitvoerInstellingen LeesInstellingen()
{
    if (gLezer)
        return gLezer();
    UitvoerInstellingen& u = GetUitvoerInstellingen();
    Instel_UitvInstAlg(0, u);
    Instel_UitvInstPrn(0, u);
    u.CsvDecType = VR_SettingGetInt("UitvInstCsv", "CsvDecType", u.CsvDecType, GetProgramXmlFile());
    return u;
}

// The job's own state, set for the time of the job.
struct JobScope {
    JobScope(KpRapportVoortgang* v, const KpRapportSelectie* s)
    {
        gVoortgang = v;
        gSelectie = s;
    }
    ~JobScope()
    {
        gVoortgang = nullptr;
        gSelectie = nullptr;
    }
};

bool Stop(tagTHDC* ctx, const char* deel)
{
    if (gVoortgang)
        gVoortgang->Melding(deel);
    return UitvIsAfgebroken(ctx);
}

}  // namespace

int KpRapportApparaat(int soort)
{
    switch (soort) {
    case kRapportVoorbeeld: return 1;
    case kRapportPrinter: return 2;
    case kRapportTekst: return 4;
    case kRapportCsv: return 5;
    case kRapportRtf: return 7;
    case kRapportReferentie: return 9;
    default: return -1;
    }
}

bool KpRapportMetFiguren(int apparaat) { return apparaat == 1 || apparaat == 2 || apparaat == 7; }

void KpRapportZetInstellingenLezer(std::function<UitvoerInstellingen()> lezer) { gLezer = std::move(lezer); }

KpgInstellingen KpRapportPaginaInstellingen(const UitvoerInstellingen& u)
{
    KpgInstellingen inst;
    // A4 less the margins; lines at six to the inch times the line-spacing factor, characters
    // of a fixed-pitch font of the table size (0.6 em wide).
    const double hoogte = 297.0 - std::clamp(u.KantlBov, 0, 100) - std::clamp(u.KantlOnd, 0, 100);
    const double breedte = 210.0 - std::clamp(u.KantlLi, 0, 100) - std::clamp(u.KantlRe, 0, 100);
    const double regel = 25.4 / 6.0 * std::clamp(static_cast<double>(u.FacRegelAfst), 0.5, 3.0);
    const double teken = 0.6 * std::clamp(static_cast<double>(u.pFonthTab), 4.0, 30.0) * 25.4 / 72.0;
    inst.regelsPerPagina = std::max(10, static_cast<int>(hoogte / regel));
    inst.tekensPerRegel = std::max(40, static_cast<int>(breedte / teken));
    inst.paginaNummering = std::clamp(u.paginaNummering, 0, 2);
    inst.csvDecType = u.CsvDecType == 1 ? 1 : 0;
    inst.margeLinksMm = std::clamp(u.KantlLi, 0, 100);
    inst.margeRechtsMm = std::clamp(u.KantlRe, 0, 100);
    inst.margeBovenMm = std::clamp(u.KantlBov, 0, 100);
    inst.margeOnderMm = std::clamp(u.KantlOnd, 0, 100);
    return inst;
}

const KpRapportSelectie* GetUitvoerSelectie() { return gSelectie; }

bool UitvIsAfgebroken(tagTHDC* ctx)
{
    if (!ctx)
        return false;
    if (gVoortgang && gVoortgang->NeemAfbreken())
        ctx->afgebroken = true;
    return ctx->afgebroken || ctx->fout;
}

bool UitvSelBepaalKeuzes(const KpRapportSelectie& sel, int type, int /*norm*/, bool* item, bool* extra)
{
    const bool ja = (type == 2 || type == 3 || type == 7 || type == 8) &&
                    IsCombinatieInUitvoer(sel.combinatieUitvoer, -1, type);
    if (item)
        *item = ja;
    if (extra)
        *extra = false;
    return ja;
}

namespace {

// Places in the output block (the print-job block starts it).
constexpr int kAlfaInvoer = 4;          // alphanumeric "Input"
constexpr int kGrafInvoer = 2;          // graphic "Input"
constexpr int kGrafSchakelaars[] = {560, 562, 564, 566, 590};
constexpr int kBelastingBerekening = 580;  // "LoadCalculations"
constexpr int kBetonAan = 466;          // the concrete report on
constexpr int kItemLengte = 48;
constexpr int kIsoResultaten = 566;     // graphic "IsometricResults"

bool MechanicaItemGekozen(const uint8_t* blok, int lijst, int type)
{
    return KpImgI32(blok, lijst + type * kItemLengte) != 0;
}

// Whether the block asks for any output of combination type t (mechanics of either result type, or a
// deflection of the serviceability types).
bool TypeGevraagd(const uint8_t* blok, int t)
{
    if (MechanicaItemGekozen(blok, kUitvMechanicaLijst1, t) || MechanicaItemGekozen(blok, kUitvMechanicaLijst2, t))
        return true;
    const int d = kUitvDoorbuiging;
    switch (t) {
    case 2: return KpImgI16(blok, d + 16) != 0;
    case 3: return KpImgI16(blok, d + 6) != 0;
    case 7: return KpImgI16(blok, d + 0) != 0;
    case 8: return KpImgI16(blok, d + 26) != 0;
    default: return false;
    }
}

}  // namespace

KpRapportSelectie KpRapportSelectieUitBlok(const uint8_t* blok, int nBg, int nComb, bool* gekozen)
{
    KpRapportSelectie sel;
    nBg = std::clamp(nBg, 0, 80);
    nComb = std::clamp(nComb, 0, 999);
    bool mechanica = false;
    for (int t = 0; t <= 10; ++t)
        mechanica |= TypeGevraagd(blok, t);
    bool iets = mechanica || KpImgI16(blok, kAlfaInvoer) != 0 || KpImgI16(blok, kGrafInvoer) != 0 ||
                KpImgI16(blok, kBelastingBerekening) != 0 || KpImgI16(blok, kBetonAan) != 0;
    for (int off : kGrafSchakelaars)
        iets |= KpImgI16(blok, off) != 0;
    if (gekozen)
        *gekozen = iets;
    sel.veldenPerFiguur = KpVeldenPerFiguur(blok);
    if (!iets)
        return sel;  // nothing chosen yet: the whole input report
    // The figure of all beams: the graphic switches of the items (moment, shear force, torsion, deflection) and
    // the heights of the iso figures.
    sel.isoResultaten = KpImgI16(blok, kIsoResultaten) != 0;
    constexpr int kItemGrafisch[5] = {4, 8, 20, 12, 24};
    constexpr int kIsoHoogte[4] = {194, 202, 210, 218};
    for (int q = 0; q < 5; ++q) {
        for (int t = 0; t <= 10; ++t)
            for (int r = 0; r < 2; ++r) {
                const int item = (r == 0 ? kUitvMechanicaLijst1 : kUitvMechanicaLijst2) + t * kItemLengte;
                if (KpImgI32(blok, item + kItemGrafisch[q]) != 0)
                    sel.isoGrootheden[static_cast<size_t>(r)][static_cast<size_t>(t)] |= static_cast<uint8_t>(1u << q);
            }
        if (q < 4)
            sel.isoHoogte[static_cast<size_t>(q)] = KpImgI32(blok, kUitvInstelling + kIsoHoogte[q]);
    }

    const bool invoer = KpImgI16(blok, kAlfaInvoer) != 0;
    sel.resultaten = mechanica;
    sel.belastingGevallen = sel.combinaties = sel.materialen = sel.doorsneden = invoer;
    // The load cases whose flag is set; none set means no list was made: all of them.
    auto vlaggen = [&](int off, int n) {
        std::vector<int32_t> v(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            v[static_cast<size_t>(i)] = KpImgI16(blok, off + 2 * i) != 0;
        if (std::find(v.begin(), v.end(), 1) == v.end())
            v.clear();
        return v;
    };
    sel.belGevVlaggen = vlaggen(kUitvBelGevVlaggen, nBg);
    sel.beton = BetonUitvoerSelectieUitBlok(blok);
    for (size_t i = 0; i < sel.doorbuiging.size(); ++i)
        sel.doorbuiging[i] = KpImgI16(blok, kUitvDoorbuiging + 2 * static_cast<int>(i));
    // Combinations: the types asked for, per combination (switch a; deflections count here) and as
    // envelopes (switch b), the list when one was made, else all.
    KpCombinatieUitvoer& c = sel.combinatieUitvoer;
    bool perCombinatie = false, omhullende = false;
    for (int t = 0; t <= 10; ++t) {
        c.typeVlag[t] = static_cast<int16_t>(t >= 1 && TypeGevraagd(blok, t));
        omhullende |= MechanicaItemGekozen(blok, kUitvMechanicaLijst2, t);
        perCombinatie |= c.typeVlag[t] && !MechanicaItemGekozen(blok, kUitvMechanicaLijst2, t);
        perCombinatie |= MechanicaItemGekozen(blok, kUitvMechanicaLijst1, t);
    }
    c.schakelaarA = perCombinatie;
    c.schakelaarB = omhullende;
    c.vlaggen = vlaggen(kUitvCombVlaggen, nComb);
    c.soort = c.vlaggen.empty() ? 4 : 1;
    return sel;
}

KpRapportUitslag UitvAfdrukken(const KpRapportOpdracht& opdracht, KpRapportVoortgang* voortgang)
{
    KpRapportUitslag uit;
    const int apparaat = KpRapportApparaat(opdracht.soort);
    if (apparaat < 0) {
        uit.melding = "onbekende uitvoersoort " + std::to_string(opdracht.soort);
        return uit;
    }
    const bool naarBestand = opdracht.soort == kRapportTekst || opdracht.soort == kRapportRtf ||
                             opdracht.soort == kRapportCsv || opdracht.soort == kRapportReferentie;
    if (naarBestand && opdracht.bestand.empty()) {
        uit.melding = "geen uitvoerbestand opgegeven";
        return uit;
    }
    JobScope scope(voortgang, &opdracht.selectie);
    const KpRapportSelectie& sel = opdracht.selectie;
    const UitvoerInstellingen u = LeesInstellingen();  // read again before every report
    KpgInstellingen inst = KpRapportPaginaInstellingen(u);
    inst.projectBladNummer = 1;

    tagTHDC ctx;
    ctx.iOutputMode = apparaat;
    kpg_InitPrintJob(&ctx, inst);
    WisWoordenlijst();
    const bool legeRegels = u.LegeRegelsPr != 0;
    const int woordenlijst = 1;
    std::vector<ToegepasteNorm> normen;
    const int norm = g_Model.g_AlgGeg.Standard;

    const int nBg = g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0;
    std::vector<int32_t> bg = sel.belGevVlaggen;
    if (bg.empty())
        bg.assign(static_cast<size_t>(std::max(0, nBg)), 1);

    KpRuimte ruimte;
    bool stop = false;
    if (!stop && sel.belastingGevallen && nBg > 0) {
        DrukBelastingGevallenInvoer(&ctx, bg, legeRegels, woordenlijst, ruimte);
        VoegToegepasteNormToe(norm, 1, 1, 200, normen);
        VoegToegepasteNormToe(norm, 1, 2, 200, normen);
        VoegToegepasteNormToe(norm, 1, 3, 200, normen);
        stop = Stop(&ctx, "belastinggevallen");
    }
    if (!stop && sel.combinaties) {
        DrukBelastingCombinaties(&ctx, legeRegels);
        DrukBelComNormBeperkingen(&ctx, sel.combinatieUitvoer, g_Model.g_AlgGeg.CalculationType);
        stop = Stop(&ctx, "belastingcombinaties");
    }
    if (!stop && sel.materialen) {
        Uitvoer_Materialen(&ctx, legeRegels, woordenlijst);
        stop = Stop(&ctx, "materialen");
    }
    if (!stop && sel.doorsneden) {
        // The section moduli belong to a report in stresses: a project without a standard.
        Uitvoer_Doorsneden(&ctx, legeRegels, woordenlijst, norm == 0);
        Uitvoer_Profielvormen(&ctx, g_Model);
        stop = Stop(&ctx, "profielen");
    }
    if (!stop && sel.resultaten && sel.analyse) {
        // A spans-per-figure setting below 1 is taken as 3 and kept so in the project.
        if (KpRapportMetFiguren(apparaat))
            KpVeldenPerFiguurBewaard(g_Model.proj.uitvoerBlok.data());
        DrukMechanicaResultaten(&ctx, g_Model, *sel.analyse, sel, legeRegels);
        stop = Stop(&ctx, "resultaten");
    }
    if (!stop && sel.analyse && IsDoorbuigingsUitvoerGewenst(sel)) {
        DrukDoorbuigingen(&ctx, g_Model, KpBouwDoorbuigingModel(g_Model, *sel.analyse), sel);
        stop = Stop(&ctx, "doorbuigingen");
    }
    if (!stop && sel.beton.Aan(kBetonUitvoer)) {
        Uitvoer_BetonHoofdstuk(&ctx, g_Model, sel.beton);
        stop = Stop(&ctx, "beton");
    }
    if (!stop && sel.staal && KpRapportStaal_Gevraagd(g_Model, GetStaalUitvoerSelectie())) {
        // The steel check runs with the report's context: its chapter is printed while it goes.
        const std::string fout = KpRapportStaalHoofdstuk(&ctx, g_Model, GetStaalUitvoerSelectie());
        if (!fout.empty() && !ctx.afgebroken && !ctx.fout)
            uit.opmerking = "Het staalhoofdstuk is niet gemaakt: " + fout + (fout.back() == '.' ? "" : ".");
        stop = Stop(&ctx, "staal");
    }
    if (!stop && sel.meldingen) {
        KpRekenMeldingen m = sel.rekenMeldingen;
        m.aantalBelGevallen = nBg;
        DrukRekenMeldingen(&ctx, m, apparaat);
        stop = Stop(&ctx, "meldingen");
    }
    if (!stop) VRTEST_PrintInvoerControleMeldingen(&ctx);  // in a self-test or batch run only
    if (!stop && sel.normen) {
        // The list is printed unless switched off (the automatic self-test always prints it).
        const int aan = KPLIB_GetVexoTestAuto()
                            ? 1
                            : VR_SettingGetInt("Korvane-konfiguratie", "LijstToegepasteNormenAfdrukken", 1,
                                               VR_GetVrWinXmlFile());
        LijstToegepasteNormenAfdrukken(&ctx, norm, normen, aan);
        stop = Stop(&ctx, "normen");
    }
    if (!stop) {
        KpRapport_DrukWoordenlijst(&ctx);  // the glossary entries the parts added
        stop = Stop(&ctx, "woordenlijst");
    }
    if (!stop && !opdracht.project.empty()) VRTEST_CheckExceptionHandling(opdracht.project);
    if (stop) {
        uit.afgebroken = ctx.afgebroken;
        uit.melding = ctx.afgebroken ? "afgebroken" : "fout bij het afdrukken";
        return uit;  // nothing written under the output name
    }
    uit.volgendBladNummer = kpg_EndPrintJob(&ctx);

    std::string inhoud;
    std::string pad = opdracht.bestand;
    switch (opdracht.soort) {
    case kRapportVoorbeeld:
        inhoud = kpg_PaginaBestandTekst(*ctx.doc);
        if (pad.empty())
            pad = (std::filesystem::path(VR_GetWerkDir()) / "afdrukvoorbeeld.kpg").string();
        break;
    case kRapportTekst:
    case kRapportReferentie:
        inhoud = kpg_TekstUitvoer(*ctx.doc);
        break;
    case kRapportRtf: {
        KpgRtfPagina pg;
        const double zijmarge = std::max(5.0, (210.0 - std::clamp(u.RtfPagBr, 50, 200)) / 2.0);
        const double hoogmarge = std::max(5.0, (297.0 - std::clamp(u.RtfPagHo, 50, 287)) / 2.0);
        pg.margeLinksMm = pg.margeRechtsMm = zijmarge;
        pg.margeBovenMm = pg.margeOnderMm = hoogmarge;
        inhoud = kpg_RtfUitvoer(*ctx.doc, pg);
        break;
    }
    case kRapportCsv:
        inhoud = kpg_CsvUitvoer(*ctx.doc);
        break;
    default:
        break;
    }
    if (!pad.empty()) {
        if (!kpg_SchrijfUitvoerBestand(pad, inhoud)) {
            uit.melding = "kan bestand niet schrijven: " + pad;
            return uit;
        }
        uit.bestand = pad;
    }
    uit.document = std::move(*ctx.doc);
    uit.ok = true;
    return uit;
}
