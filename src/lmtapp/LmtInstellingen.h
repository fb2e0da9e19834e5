// The program's settings groups: the graphic settings and output settings records and the groups of the
// program settings file and of the general settings that fill them. Read once at start-up, written at exit
// and by the settings dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TekenAfmetingen {
    float w[17];
};

struct TekenVlag {
    int32_t teken;
    int32_t waarde;
};

struct TekenInstellingen {
    int32_t WereldMaten = 1;
    // TekInstAlg
    int32_t BackTime = 2, BackFile = 0, reserve = 0, BelBibType = 1, AutoSortBG = 1, AutoSortBC = 1,
            WerkingTabellen = 1, ToolbarIcoonAfmeting = 1, ToolboxIcoonAfmeting = 0;
    // TekInstAfr
    float Stram = 0.3f, Knoop = 0.3f, Maat = 0.1f;
    int32_t AutoAfrSN = -1;
    TekenAfmetingen wereld{{0.15f, 0.1f, 0.3f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.2f, 0.2f, 2.5f, 0.5f, 0.2f}};
    TekenVlag vlag[19] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 1},
                          {0, 1}, {0, 1}, {0, 1}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 0}};
    char MaatvKnopen[80] = " ";
    int32_t BelastingOmschrijving = 0;
    // VenInstAlg
    float pFonthFig = 10, pFonthTab = 10, pFonthTitel = 12;
    char FontFig[64] = "Arial", FontTabel[64] = "Arial";
    float pFonthFigDlg = 9;
    char FontFigDlg[64] = "Arial";
    int32_t Osel[6] = {1, 1, 1, 1, 1, 1};
    float ScreenFac = 1.0f;
    float GridDx = 1.0f, GridDz = 1.0f;
    TekenAfmetingen overzicht{{0.15f, 0.1f, 0.3f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.2f, 0.2f, 2.5f, 0.5f, 0}};
};

struct UitvoerInstellingen {
    int32_t BgNewPag = 0, BcNewPag = 0, GrondSpan = 1, BcInvBeperkt = 1, AlleBgPr = 0;
    float PenDikte = 0.1f, pFonthFig = 10, pFonthTab = 10, pFonthTitel = 14, FacRegelAfst = 1.0f;
    int32_t LegeRegelsPr = 1, NumeriekUitvoerGeom = 1, AlgInvAltijd = 1, PrfSchaalGelijk = 0;
    float PrfMaxHoogte = 0.0f;
    int32_t bladPrefixBron = 0, paginaNummering = 0, ReaktieVolgorde = 0;
    int32_t KantlLi = 20, KantlRe = 20, KantlBov = 10, KantlOnd = 10, Kleur = 0;
    int32_t TdeskPagBr = 170, TdeskPagHo = 230, BerKopHo = 50;
    int32_t WeergaveNaam = 0, WeergaveNaamTabel = 2;
    int32_t RtfPagBr = 170, RtfPagHo = 220, LineInTxt = 1, PagTitle = 1;
    int32_t CsvDecType = 0;
};

TekenInstellingen& GetTekenInstellingen();
UitvoerInstellingen& GetUitvoerInstellingen();
int16_t* GetDoorgProfKeuzes();  // 25 entries

// The font version rule: true when the stored fonts are ignored and "Arial" used (version < 6.689, or
// version < 6.699 with a letter up to "j").
bool FontsTerugNaarArial(const char* laatstGebruikteVersie);

// Reads every group (automatic self-test and unattended run as the flags say); an absent key leaves its
// field as it is.
void LaadProgrammaInstellingen(bool zelftest, bool onbeheerd);
// Writes every group (nothing when `overslaan`) and flushes the program settings file (written whole,
// atomically).
void BewaarProgrammaInstellingen(bool overslaan);
// What the last LaadProgrammaInstellingen found wrong: one line per stored value that is no number of its
// kind or lies outside the range its control accepts; such a value kept the field's value.
const std::vector<std::string>& InstellingenProblemen();

// ---- The settings dialog's working copies ----
struct InstellingenWerk {
    TekenInstellingen teken;
    UitvoerInstellingen uitvoer;
    int16_t doorgProf[25] = {};
    TekenAfmetingen wereld{};     // the edited size set (always the world set)
    TekenAfmetingen overzicht{};  // the edited overview set
};
InstellingenWerk& GetInstellingenWerk();
// Opening: the live records copied; the live "WereldMaten" becomes 1 (the copy keeps its value, which OK and
// Preview put back); the edited sets copied from the copy's world and overview sets.
void InstellingenWerk_Open();
// OK and Preview: the edited sets into the copy, the copies into the live records, the layer pens rebuilt.
void InstellingenWerk_ZetTerug();
// OK: InstellingenWerk_ZetTerug, then every group written (BewaarProgrammaInstellingen).
void InstellingenWerk_Ok();
// Cancel: the records and the drawing layers as they were when the dialog opened, then every group read again
// from the store (which also undoes a Preview).
void InstellingenWerk_Annuleer(bool zelftest, bool onbeheerd);

// The single groups.
void Instel_TekInstAlg(int io, TekenInstellingen& t);
void Instel_TekInstAfr(int io, TekenInstellingen& t);
void Instel_TekInstTsel(int io, TekenInstellingen& t);
void Instel_TekInstOsel(int io, TekenInstellingen& t);
void Instel_VenInstAlg(int io, TekenInstellingen& t);
void Instel_UitvInstAlg(int io, UitvoerInstellingen& u);
void Instel_UitvInstPrn(int io, UitvoerInstellingen& u);
