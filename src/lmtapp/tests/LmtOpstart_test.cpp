// Tests of the start-up pieces, the settings groups and the shell's small operations.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "CVrApplicationInfo.h"
#include "KpModel.h"
#include "KpRecords.h"
#include "LmtInstellingen.h"
#include "LmtOpstart.h"
#include "LmtToegang.h"
#include "kplib_folders.h"
#include "kplib_locks.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"
#include "kplib_taal.h"

namespace {

float ProgramRelease()
{
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    return major + minor / 100.0f + build / 10000.0f;
}

// An empty folder of this name (emptied again when a test runs twice in one process).
std::string NieuweMap(const char* naam)
{
    const std::string m = kplib::CacheHome() + naam;
    std::filesystem::remove_all(m);
    std::filesystem::create_directories(m);
    return m;
}

TEST(LmtOpstart, StappenInVolgordeEnEersteFoutStopt)
{
    std::vector<int> gedaan;
    LmtOpstartStappen s;
    s.Voeg("een", [&] { gedaan.push_back(1); return true; });
    s.Voeg("data", [&] { gedaan.push_back(2); return false; }, kLmtExitDataBestand);
    s.Voeg("drie", [&] { gedaan.push_back(3); return true; });
    EXPECT_FALSE(s.Voer());
    EXPECT_EQ(gedaan, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.exitCode(), kLmtExitDataBestand);
    EXPECT_EQ(s.log(), (std::vector<std::string>{"start 1 een", "start 2 data", "start 2 data fails"}));
}

TEST(LmtOpstart, DataBestandenEenMeldingVoorVrpaal)
{
    KpModule lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", ProgramRelease(), 1, nullptr);
    ASSERT_NE(lib, nullptr) << KPLIB_GetTaalDllError();
    const std::string map = NieuweMap("datacheck");
    kplib::ClearMessageBoxLog();
    EXPECT_FALSE(ControleerDataBestanden(map));
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find(map + "/VRPAAL.DXF"), std::string::npos);
    EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find("is niet aanwezig"), std::string::npos);
    // The names are found without regard to case.
    std::ofstream(map + "/vrpaal.dxf") << "0\nEOF\n";
    kplib::ClearMessageBoxLog();
    EXPECT_FALSE(ControleerDataBestanden(map));
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find("VRWAP.DAT"), std::string::npos);
    std::ofstream(map + "/VRWAP.DAT");
    EXPECT_TRUE(ControleerDataBestanden(map));
    KPLIB_CloseTaalDll(lib);
}

TEST(LmtOpstart, TaalBibliotheekHeeftDeTabellenVanHetProgramma)
{
    EXPECT_EQ(LmtOntbrekendeTaalTabellen(nullptr).size(), 3u);  // no library: all three are missing
    KpModule lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", ProgramRelease(), 1, nullptr);
    ASSERT_NE(lib, nullptr) << KPLIB_GetTaalDllError();
    EXPECT_TRUE(LmtOntbrekendeTaalTabellen(lib).empty());
    EXPECT_EQ(LmtOntbrekendeTaalTabellen(lib, {"VR_TABEL", "GEEN_TABEL", "ALG_KPVERSIE_RCT"}),
              std::vector<std::string>{"GEEN_TABEL"});
    KPLIB_CloseTaalDll(lib);
}

TEST(LmtOpstart, StartSlotTweedeStartGaatDoor)
{
    auto a = LmtNeemStartSlot("Korvane Vededode test");
    auto b = LmtNeemStartSlot("Korvane Vededode test");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    // Held by a running program: an exclusive probe fails.
    kplib::NamedLock probe("Korvane Vededode test");
    EXPECT_FALSE(probe.TryLock());
}

TEST(LmtOpstart, AnalyseInstellingen)
{
    KpModel m;
    m.g_AlgGeg.CalculationType = 3;
    m.g_AlgGeg.Standard = 1;
    BewaarAnalyseInstellingen(m, false);  // a failed start writes nothing
    EXPECT_FALSE(VR_SettingHasKey("init", "Bertype", GetProgramXmlFile()));
    EXPECT_EQ(m.g_AlgGeg.Standard, 2);
    m.g_AlgGeg.Standard = 1;
    GetAnalyseInstellingen().deelLenDrb = 0.25f;
    BewaarAnalyseInstellingen(m, true);
    EXPECT_EQ(VR_SettingGetInt("init", "Bertype", 0, GetProgramXmlFile()), 3);
    EXPECT_EQ(VR_SettingGetInt("init", "Norm", 0, GetProgramXmlFile()), 1);
    EXPECT_EQ(VR_SettingGetString("init", "DeelLenDrb", "", GetProgramXmlFile()), "0.250");
    EXPECT_EQ(m.g_AlgGeg.Standard, 2);
    KpModel n;
    LeesAnalyseInstellingen(n);
    EXPECT_EQ(n.g_AlgGeg.CalculationType, 3);
    for (const char* k : {"Bertype", "Norm", "Herverd", "DeelLenDrb"}) VR_SettingDeleteKey("init", k, GetProgramXmlFile());
}

// The user's defaults of a new project: user info, the "init" settings and the general section of the user
// settings; the automatic self-test keeps the user info out.
TEST(LmtOpstart, ProjectStandaardenUitDeInstellingen)
{
    // The settings store keeps files it has read, so a second round in one process takes a new name.
    static int ronde = 0;
    const std::string gebruiker = std::filesystem::temp_directory_path().string() + "/kp_projstd_" +
                                  std::to_string(::getpid()) + "_" + std::to_string(++ronde) + ".xml";
    g_pApplicationInfo->SetUserSettingsFile(gebruiker);
    VR_SettingSetString("UserInfo", "ProjectNo", "P-17", gebruiker.c_str());
    VR_SettingSetString("UserInfo", "ProjectName", "Parkeerdek", gebruiker.c_str());
    VR_SettingSetString("UserInfo", "StructEng", "Ir. de Vries", gebruiker.c_str());
    VR_SettingSetString("UserInfo", "Principal", "Gemeente", gebruiker.c_str());
    VR_SettingSetInt("init", "Norm", 4, GetProgramXmlFile());
    AlgGeg a{};
    a.Standard = 2;
    LmtLeesProjectStandaarden(a);
    EXPECT_EQ(KpTekst(a.ProjectNr), "P-17");
    EXPECT_EQ(KpTekst(a.Project), "Parkeerdek");
    EXPECT_EQ(KpTekst(a.Engineer), "Ir. de Vries");
    EXPECT_EQ(KpTekst(a.Principal), "Gemeente");
    EXPECT_EQ(a.Standard, 4);
    // "Algemeen" of the user settings names the project last.
    VR_SettingSetString("Algemeen", "Project", "Kelder", gebruiker.c_str());
    VR_SettingSetString("Algemeen", "Onderdeel", "Vloer", gebruiker.c_str());
    LmtLeesProjectStandaarden(a);
    EXPECT_EQ(KpTekst(a.Project), "Kelder");
    EXPECT_EQ(KpTekst(a.Description), "Vloer");
    AlgGeg b{};
    KpZetAutomatischeTest(true);
    LmtLeesProjectStandaarden(b);
    KpZetAutomatischeTest(false);
    EXPECT_EQ(KpTekst(b.ProjectNr), "");
    EXPECT_EQ(KpTekst(b.Engineer), "");
    VR_SettingDeleteKey("init", "Norm", GetProgramXmlFile());
    g_pApplicationInfo->SetUserSettingsFile("");
    std::filesystem::remove(gebruiker);
}

TEST(LmtOpstart, DrieWijzigingenEenInvalidatie)
{
    LmtVerversing v;
    int keer = 0;
    v.Post();
    v.Post();
    v.Post();
    for (int i = 0; i < 3; ++i) v.Verwerk(false, [&] { ++keer; });
    EXPECT_EQ(keer, 1);
    v.Post();
    EXPECT_FALSE(v.Verwerk(true, [&] { ++keer; }));  // dropped while a calculation runs
    EXPECT_EQ(keer, 1);
}

TEST(LmtOpstart, TekstenEnHelp)
{
    EXPECT_EQ(HelpId_Zoek("ProfielBrandBeton"), 204000u);
    EXPECT_EQ(HelpId_Zoek("profielbrandalgemeen"), 204000u);
    EXPECT_EQ(HelpId_Zoek("InstellingenAfmetingen"), 204300u);
    EXPECT_EQ(HelpId_Zoek("StlKnik"), 0u);
    const HelpIdTabel t = HelpId_GetTabel();
    ASSERT_EQ(t.aantal, 35);
    EXPECT_STREQ(t.tabel[0].sleutel, "DxfImport");
    EXPECT_EQ(t.tabel[34].nummer, 204000u);
    for (int i = 0; i < t.aantal; ++i) EXPECT_EQ(HelpId_Zoek(t.tabel[i].sleutel), t.tabel[i].nummer) << t.tabel[i].sleutel;
    EXPECT_EQ(NormaliseerAansluitCode("lqfx"), "NDVX");
    EXPECT_EQ(NormaliseerAansluitCode("VVM"), "VVM");
    EXPECT_EQ(ProjectTitel("", "Hal"), "Hal");
    EXPECT_EQ(ProjectTitel("12", "Hal"), "12 - Hal");
    EXPECT_TRUE(IsBasisCombinatieType(133));
    EXPECT_FALSE(IsBasisCombinatieType(134));
    const std::string map = NieuweMap("help");
    std::ofstream(map + "/204300.html") << "<html/>";
    EXPECT_EQ(LmtHelpPagina(map, 204300), map + "/204300.html");
    EXPECT_EQ(LmtHelpPagina(map, 204400), "");
    EXPECT_TRUE(IsTaalBeschikbaar(4, 278));
    EXPECT_FALSE(IsTaalBeschikbaar(4, 279));
    EXPECT_FALSE(IsTaalBeschikbaar(4, 280));
    EXPECT_FALSE(IsTaalBeschikbaar(4, 281));
    EXPECT_FALSE(IsTaalBeschikbaar(3, 278));
    EXPECT_EQ(GetLmtIdentiteit().productTitel, std::string("Vededode voor Windows V6"));
}

TEST(LmtOpstart, ProjectWandelingF3)
{
    const std::string map = NieuweMap("wandel");
    ::mkdir((map + "/sub").c_str(), 0700);
    std::ofstream(map + "/a.lmw");
    std::ofstream(map + "/b.txt");
    std::ofstream(map + "/sub/c.LMW");
    LmtProjectWandeling w;
    w.Bouw(map);
    EXPECT_EQ(w.Volgende(), map + "/a.lmw");
    EXPECT_EQ(w.Volgende(), map + "/sub/c.LMW");
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(w.Volgende(), "");
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, "Er zijn geen projecten meer in huidige map");
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.caption, "Waarschuwing");
}

// F3 of the graphic windows: the walk starts after the open project; at the end, or with a lone project,
// the message and nothing is opened; Shift builds the list again.
TEST(LmtOpstart, VolgendProjectInMap)
{
    const std::string map = NieuweMap("f3");
    std::ofstream(map + "/a.lmw");
    std::ofstream(map + "/b.lmw");
    std::vector<std::string> geopend;
    const auto open = [&](const std::string& p) {
        geopend.push_back(p);
        return true;
    };
    LmtProjectWandeling w;
    kplib::ClearMessageBoxLog();
    EXPECT_TRUE(VolgendProjectInMap(w, map, map + "/a.lmw", false, open));
    EXPECT_EQ(geopend, (std::vector<std::string>{map + "/b.lmw"}));
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
    // The list is kept: at its end the message, nothing opened.
    EXPECT_FALSE(VolgendProjectInMap(w, map, map + "/b.lmw", false, open));
    EXPECT_EQ(geopend.size(), 1u);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, "Er zijn geen projecten meer in huidige map");
    // Shift: the list again, from the open project on (a project not in the folder starts at the top).
    EXPECT_TRUE(VolgendProjectInMap(w, map, "/elders/x.lmw", true, open));
    EXPECT_EQ(geopend.back(), map + "/a.lmw");

    // A lone project: the message at once.
    const std::string alleen = NieuweMap("f3alleen");
    std::ofstream(alleen + "/enig.lmw");
    LmtProjectWandeling w2;
    kplib::ClearMessageBoxLog();
    geopend.clear();
    EXPECT_FALSE(VolgendProjectInMap(w2, alleen, alleen + "/enig.lmw", false, open));
    EXPECT_TRUE(geopend.empty());
    EXPECT_EQ(kplib::MessageBoxLog().size(), 1u);
}

struct NieuwProef {
    std::vector<std::string> stappen;
    bool kopieLukt = true, annuleer = false;
    std::string pad;
    bool gewijzigd = false;
    LmtNieuwProjectStappen s;
    NieuwProef()
    {
        s.bewaarTijdelijk = [this](const std::string&) { stappen.push_back("kopie"); return kopieLukt; };
        s.initNieuwProject = [this] { stappen.push_back("reset"); return true; };
        s.laadStandaard = [this] { stappen.push_back("standaard"); };
        s.algemeneGegevens = [this] { stappen.push_back("alggeg"); return !annuleer; };
        s.leesTijdelijk = [this](const std::string&) { stappen.push_back("terug"); return true; };
        s.zetProjectPad = [this](const std::string& p) { pad = p; };
        s.zetGewijzigd = [this](bool g) { gewijzigd = g; };
        s.meld = [this](const std::string&) { stappen.push_back("melding"); };
    }
};

TEST(LmtOpstart, NieuwProjectEnAnnuleren)
{
    NieuwProef a;
    EXPECT_EQ(NieuwProjectCommando(14001, "/p/x.lmw", true, "/tmp/kpdl1", false, a.s), LmtNieuwUitslag::Nieuw);
    EXPECT_EQ(a.stappen, (std::vector<std::string>{"kopie", "reset", "standaard", "alggeg"}));
    NieuwProef b;
    b.annuleer = true;
    EXPECT_EQ(NieuwProjectCommando(14001, "/p/x.lmw", true, "/tmp/kpdl2", false, b.s), LmtNieuwUitslag::Teruggezet);
    EXPECT_EQ(b.pad, "/p/x.lmw");
    EXPECT_TRUE(b.gewijzigd);
    // The copy cannot be written: nothing is reset, the project stays.
    NieuwProef c;
    c.kopieLukt = false;
    EXPECT_EQ(NieuwProjectCommando(14001, "/p/x.lmw", false, "/tmp/kpdl3", false, c.s), LmtNieuwUitslag::NietGestart);
    EXPECT_EQ(c.stappen, (std::vector<std::string>{"kopie", "melding"}));
}

TEST(LmtOpstart, BestandsTypeRegistratie)
{
    const std::string map = NieuweMap("xdgdata");
    ASSERT_TRUE(LmtRegistreerBestandsType(map, "/opt/vededode/bin/kplmt"));
    std::ifstream d(map + "/applications/kplmt.desktop");
    std::string alles((std::istreambuf_iterator<char>(d)), {});
    EXPECT_NE(alles.find("MimeType=application/x-vededode-project;"), std::string::npos);
    std::ifstream m(map + "/mime/packages/x-vededode-project.xml");
    std::string mime((std::istreambuf_iterator<char>(m)), {});
    EXPECT_NE(mime.find("*.lmw"), std::string::npos);
}

TEST(LmtInstellingen, VersieRegelEnMinima)
{
    EXPECT_TRUE(FontsTerugNaarArial("6.68"));
    EXPECT_TRUE(FontsTerugNaarArial("6.69 h"));
    EXPECT_FALSE(FontsTerugNaarArial("6.69 k"));
    EXPECT_FALSE(FontsTerugNaarArial("6.70"));
    EXPECT_TRUE(FontsTerugNaarArial("0.00"));

    const char* f = GetProgramXmlFile();
    SetAlgInstStr("VenInstAlg", "FontFig", "Courier");
    SetAlgInstStr("VenInstAlg", "FontTabel", "Tahoma");
    fSetAlgInstStr("TekInstTsel", "GridDx", 0.05f, "%5.2f");
    VR_SettingSetDouble("TekInstAfr", "Stram", 0.0, f);
    fSetAlgInstStr("VenInstAlg", "pFonthFig", 12.0f, "%6.1f");
    SetAlgInstStr("JxqInst", "DoorgProf", "5 5 5 5 5 5 5 5 5 5");

    VR_SettingSetString("Settings", "LaatstGebruikteVersie", "6.68", f);
    TekenInstellingen& t = GetTekenInstellingen();
    t = TekenInstellingen{};
    LaadProgrammaInstellingen(false, false);
    EXPECT_STREQ(t.FontFig, "Arial");
    EXPECT_STREQ(t.FontTabel, "Arial");
    EXPECT_FLOAT_EQ(t.GridDx, 0.1f);
    EXPECT_FLOAT_EQ(t.Stram, 0.001f);
    EXPECT_FLOAT_EQ(t.pFonthFigDlg, 10.0f);  // default of the dialog height: pFonthFig capped at 10
    EXPECT_EQ(GetDoorgProfKeuzes()[6], 5);
    EXPECT_EQ(GetDoorgProfKeuzes()[7], 0);   // only seven are read

    SetAlgInstStr("VenInstAlg", "FontFig", "Courier");
    SetAlgInstStr("VenInstAlg", "FontTabel", "Tahoma");
    VR_SettingDeleteKey("VenInstAlg", "FontFigDlg", f);  // written back by the first read
    VR_SettingSetString("Settings", "LaatstGebruikteVersie", "6.70", f);
    t = TekenInstellingen{};
    LaadProgrammaInstellingen(false, true);
    EXPECT_STREQ(t.FontFig, "Courier");
    EXPECT_STREQ(t.FontTabel, "Tahoma");
    EXPECT_STREQ(t.FontFigDlg, "Tahoma");    // default of the dialog font: the table font just read
    EXPECT_EQ(GetUitvoerInstellingen().ReaktieVolgorde, 1);  // unattended run
    BewaarProgrammaInstellingen(false);
    EXPECT_EQ(GetAlgInstStr("JxqInst", "DoorgProf", ""), "5 5 5 5 5 5 5 0 0 0");
    EXPECT_EQ(GetAlgInstStr("TekInstTsel", "GridDx", ""), " 0.10");
}

}  // namespace

TEST(LmtToegang, ProfielMaxHoogteNulGeeftTienEnDeProgrammaGegevens)
{
    UitvoerInstellingen& u = GetUitvoerInstellingen();
    const UitvoerInstellingen bewaard = u;
    u.PrfMaxHoogte = 0.0f;
    EXPECT_EQ(Uitvoer_GetProfielMaxHoogte(), 10.0f);
    u.PrfMaxHoogte = 0.25f;
    EXPECT_EQ(Uitvoer_GetProfielMaxHoogte(), 0.25f);
    u.LegeRegelsPr = 0;
    EXPECT_EQ(Uitvoer_GetWitregelPer5(), 0);
    u = bewaard;
    EXPECT_EQ(GetProgrammaNummer(), 4);
    EXPECT_EQ(GetTaalLetter().size(), 1u);
    KPLIB_SetVexoTestAuto(1);
    EXPECT_TRUE(IsAutomatischeRun());
    KPLIB_SetVexoTestAuto(0);
    EXPECT_FALSE(IsAutomatischeRun());
}

// The application-state members without windows: the program's section, the self-test GUI flag, the weight
// calculation switch and the constant answers of the shared libraries' hooks.
TEST(LmtToegang, ProgrammaSectieZelftestGuiGewichtEnDeVasteAntwoorden)
{
    CVrApplicationInfo* oud = g_pApplicationInfo;
    g_pApplicationInfo = nullptr;
    EXPECT_EQ(GetProgrammaSectie(), "init");
    CVrApplicationInfo info;
    info.SetProgramSection("Kplmt");
    g_pApplicationInfo = &info;
    EXPECT_EQ(GetProgrammaSectie(), "Kplmt");
    info.SetVexoTestGUI(1);
    EXPECT_TRUE(IsZelftestGui());
    info.SetVexoTestGUI(0);
    EXPECT_FALSE(IsZelftestGui());
    g_pApplicationInfo = oud;

    const int16_t gewicht = g_Model.g_AlgGeg.WeightCalculation;
    g_Model.g_AlgGeg.WeightCalculation = 1;
    EXPECT_TRUE(IsGewichtsberekeningActiefVia());
    g_Model.g_AlgGeg.WeightCalculation = 0;
    EXPECT_FALSE(IsGewichtsberekeningActiefVia());
    g_Model.g_AlgGeg.WeightCalculation = gewicht;

    int a = 7, b = 7;
    ProfielDialoog_Standaarden(&a, &b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(GetExtraProfielNaam(3), "");
}
