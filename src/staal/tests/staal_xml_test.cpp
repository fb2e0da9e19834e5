// The steel input through the XML project file: the steel groups written and read, the values they refuse, and a
// project saved as XML that gives the unattended program the steel output of its binary file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "KpBalkVelden.h"
#include "KpDocument.h"
#include "KpModel.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpXmlProject.h"
#include "StaalDiensten.h"
#include "StaalGeg.h"
#include "StaalRecords.h"
#include "StaalUitvoer.h"
#include "StaalXml.h"

namespace {

namespace fs = std::filesystem;

std::string Lees(const fs::path& pad) {
    std::ifstream f(pad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

fs::path Map(const std::string& naam) {
    const char* home = std::getenv("KPLMT_HOME");
    const fs::path d = (home ? fs::path(home) : fs::temp_directory_path()) / "staal-xml-tests" / naam;
    fs::create_directories(d);
    return d;
}

class StaalXml : public ::testing::Test {
protected:
    void SetUp() override {
        StaalDienstenInstalleren();
        KpInstalleerBalkGeometrie();
        InitNieuwProject(nullptr, false, false, true);
    }
    void TearDown() override { StaalDienstenVerwijderen(); }
};

// Every steel list with a value in each field the XML record carries (the element list of two elements of one
// beam; the run's buffer places of the per-section record are not in the file).
void VulStaal(KpModel& m) {
    KpProjectData& p = m.proj;
    m.g_AlgGeg.CalculationType = 2;
    StaalAlgGegRec alg = InitStaalGegevens(2);
    alg.FrameType = 1, alg.SwayBucklingLoadCaseID = 2, alg.CLimitationForHingedBarConnections = 1;
    alg.BeamMaximumAngle = 4.5f, alg.SecondOrderEffectsIncreasingFactor = 1.15f, alg.McrForInteractionVerification = 2;
    alg.NumberOfFloors = 3, alg.ConstructionType = 1, alg.RelativeLimitForOverallHorizontalDisplacement = 500.0f;
    alg.SmallestFloorHeight = 3250.5f, alg.CHS_MNVerificationAccordingToNA = 1, alg.InitBgVlag = 1;
    StaalAlgGeg_Schrijf(p, alg);
    StlInitGeg init;
    init.Bevestigd = 1, init.PlaatsAangrijpen = 0.5f, init.TypeBalkAansl = 2, init.TypeOpleg = 3, init.TypeKipsteun = 1;
    init.KipSteunAfstand = 1.25f, init.DrbConstrSoort = 4, init.SteunBreedte = 120.0f, init.EindMaat = 40.0f;
    StlInitGeg_Naar(p, init);
    m.g_AlgGeg.Status[3] = 4;
    StaalDoorsnedeGeg d;
    d.fy = 355.0f, d.Productie = 2, d.ProductieMethode = 2, d.KlasseKeuze = 3, d.IsStaal = 1;
    p.stlMat = {StaalImage(d)};
    p.stlVelden.clear(), p.stlKnik.clear(), p.stlKip.clear(), p.stlDrb.clear(), p.stl3dKracht.clear();
    p.stlTorsie.clear(), p.stlOnderflens.clear(), p.stlIntLig.clear();
    for (int i = 0; i < 2; ++i) {
        const int16_t n = static_cast<int16_t>(i + 1);
        StaalElement e;
        e.Balk = 1, e.Nummer = n, e.EersteStaaf = static_cast<int16_t>(2 * i), e.AantalStaven = 2;
        e.Lengte = 3.125f, e.BeginKnoop = static_cast<int16_t>(2 * i + 1), e.EindKnoop = static_cast<int16_t>(2 * i + 3);
        e.Volgorde = static_cast<int16_t>(i), e.XmlId = n;
        StaalZetTekst(e.Naam, i == 0 ? "1-2" : "3-4");
        p.stlVelden.push_back(StaalImage(e));
        KnikGeg k;
        StaalVeld_Init(k);
        k.BalkNr = 0, k.VeldNr = 0;  // these two follow the element when a project is read: not in the file
        StaalZetTekst(k.Staaf, i == 0 ? "1-2" : "3-4");
        k.VeldLengte = 3125.0f, k.Classificatie = {1, 2}, k.KnikLengte = {4500.5f, 3125.0f}, k.AanpBel = {1e4f, 0};
        k.Moment = {1, 2, 3, 4}, k.Phi = {0.5f, 0.25f, 0.125f, 1}, k.Rho = {2, 3, 4, 5}, k.KnikResKeuze = {2, 1};
        k.HerInitCodeKnikLengte = 2, k.KnikLengteBijBrand = {4500.5f, 3000.0f}, k.KeuzeKnikLengteBijBrand = 1;
        k.KeuzeHerInitKnikLengte = {2, 1}, k.ReInitCode = 1, k.SteelElementID = n;
        p.stlKnik.push_back(StaalImage(k));
        KipGeg kip;
        kip.Lengte = 3125.0f, kip.LoadApplicationPoint = -0.1f, kip.LengthBetweenForkSupports = 6.25f;
        StaalZetTekst(kip.Boven, "0.000;1.500;3.125");
        StaalZetTekst(kip.Onder, "LST=1.250");
        kip.ReInitCode = 4, kip.SteelElementID = n, kip.SteelBucklingCalculationModel = i == 0 ? 0 : 2;
        p.stlKip.push_back(StaalImage(kip));
        DoorbEis db;
        db.ElementType = i == 0 ? 4 : 7, db.CantileverStart = 1, db.Wbij = 0.003f, db.Wmax = 0.004f, db.Camber = 12.5f;
        db.HorTranslatie = 150.0f, db.ReInitCode = 2, db.HorDoorbuiging = 300.0f, db.ElementID = n;
        db.CombinationTypeWbij = 1, db.CombinationTypeWmax = 2;
        p.stlDrb.push_back(StaalImage(db));
        StaalKrachtSet f;
        f.CombinationID = 2, f.StartBendingMoment = 1.5e6f, f.MaximumBendingMoment = 2.5e6f, f.MiddleBendingMoment = 2e6f;
        f.EndBendingMoment = -1e6f, f.StartShearForce = 4000, f.ShearForceAtMaximumBendingMoment = 10;
        f.EndShearForce = -4000, f.TorsionalMoment = 5e5f, f.SteelElementID = n;
        p.stl3dKracht.push_back(StaalImage(f));
        StaalTorsieSet t;
        t.CriticalTorsionalBucklingForce = 7.5e5f, t.CriticalTorsionalFlexuralBucklingForce = 6e5f, t.ReInitCode = 3;
        t.SteelElementID = n;
        p.stlTorsie.push_back(StaalImage(t));
        StaalOplegSet o;
        o.StartType = 2, o.EindType = 3, o.StartReactie = 1e5f, o.EindReactie = 2e5f, o.StartBreedte = 100;
        o.EindBreedte = 150, o.StartRandAfstand = 50, o.EindRandAfstand = 0, o.SteelElementID = n;
        p.stlOnderflens.push_back(StaalImage(o));
        StaalIntLig il;
        il.Waarde = 35.0f, il.Geintegreerd = 1, il.RandSoort = 2, il.Vlag12 = 2, il.Handmatig = 1, il.SteelElementID = n;
        p.stlIntLig.push_back(StaalImage(il));
    }
    SigmabeamSchot s;
    s.Knoop = 3, s.Dikte = 15.0f, s.Aantal = 4.0f;
    p.stlSchotten = {StaalImage(s)};
}

// The steel groups written and read give every list back as it was (the element takes the ID it has in the file;
// the second fork length is merged into the first when a file is read, so it is not in the file).
TEST_F(StaalXml, EveryListComesBackAsItWasWritten) {
    KpModel& m = g_Model;
    VulStaal(m);
    CVrArchive uit;
    const fs::path pad = Map("lijsten") / "staal.xml";
    ASSERT_TRUE(uit.Open(pad.string(), CVrArchive::ModeXml, true));
    ASSERT_TRUE(uit.InitRoot(true));
    ASSERT_TRUE(StaalXmlGroepen(uit, m));
    ASSERT_TRUE(uit.Close());
    const std::string tekst = Lees(pad);
    // keywords and units of the file
    for (const char* s : {"FrameType=\"Sway\"", "SmallestFloorHeight=\"3.2505\"", "BucklingLengthY=\"4.5005\"",
                          "BucklingModeZ=\"NonSway\"", "ElementType=\"Roof\"", "ElementType=\"7\"",
                          "StartSupportType=\"SingleBottomFlangeRestraint\"", "LateralSupportsLowerFlange=\"LST=1.250\"",
                          "SteelBucklingCalculationModel=\"CantileverQload\"", "ReInitialisation=\"4\"", "BarIDs=\"3-4\""})
        EXPECT_NE(tekst.find(s), std::string::npos) << s;

    KpModel gelezen;
    NieuwProjectModel(gelezen, true);
    CVrArchive in;
    ASSERT_TRUE(in.OpenXmlText(tekst));
    ASSERT_TRUE(in.InitRoot(false));
    ASSERT_TRUE(StaalXmlGroepen(in, gelezen));
    for (const VrArchiveMelding& x : in.GetMeldingen()) ADD_FAILURE() << x.tekst;
    const KpProjectData &a = m.proj, &b = gelezen.proj;
    EXPECT_EQ(a.stlAlg, b.stlAlg);
    EXPECT_EQ(a.stlInit, b.stlInit);
    EXPECT_EQ(gelezen.g_AlgGeg.Status[3], 4);
    EXPECT_EQ(a.stlVelden, b.stlVelden);
    EXPECT_EQ(a.stlKnik, b.stlKnik);
    EXPECT_EQ(a.stlKip, b.stlKip);
    EXPECT_EQ(a.stlDrb, b.stlDrb);
    EXPECT_EQ(a.stl3dKracht, b.stl3dKracht);
    EXPECT_EQ(a.stlTorsie, b.stlTorsie);
    EXPECT_EQ(a.stlOnderflens, b.stlOnderflens);
    EXPECT_EQ(a.stlIntLig, b.stlIntLig);
    EXPECT_EQ(a.stlSchotten, b.stlSchotten);
    ASSERT_EQ(b.stlMat.size(), 1u);
    const StaalDoorsnedeGeg d = StaalLees<StaalDoorsnedeGeg>(b.stlMat[0]);
    EXPECT_EQ(d.fy, 355.0f);
    EXPECT_EQ(d.KlasseKeuze, 3);
    EXPECT_EQ(d.Productie, 2);
    EXPECT_EQ(d.EersteBuffer, -1);
}

// A value that is not one of its field is refused with message 159 naming the record and the key; the project
// does not open.
TEST_F(StaalXml, AValueOutsideItsFieldIsRefused) {
    struct Geval {
        const char* groep;
        const char* record;
        const char* attribuut;
    };
    const Geval gevallen[] = {
        {"SteelLateralTorsionalBucklingDataSets", "SteelLateralTorsionalBucklingDataSet", "ReInitCode=\"5\""},
        {"SteelDisplacementLimits", "SteelDisplacementLimit", "ElementType=\"9\""},
        {"SteelDisplacementLimits", "SteelDisplacementLimit", "CombinationTypeWmax=\"Sometimes\""},
        {"SteelSupportSets", "SteelSupportSet", "StartSupportType=\"70000\""},
        {"SteelElements", "SteelElement", "Length=\"1e39\""},
        {"SteelFlexuralBucklingParameters", "SteelFlexuralBucklingParameter", "BucklingLengthY=\"nan\""},
        {"SteelGeneralData", "Steel", "CLimitationForSupports=\"256\""},
        {"SteelGeneralData", "Steel", "ReInitialisation=\"-1\""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.attribuut);
        const bool lijst = std::string(g.groep) != "SteelGeneralData";
        const std::string xml = std::string("<?xml version=\"1.0\"?>\n<Korvane_Structural_Analysis>\n<") + g.groep +
                                "><" + g.record + (lijst ? " ID=\"1\" " : " ") + g.attribuut + "/><" + g.record +
                                "/></" + g.groep + ">\n</Korvane_Structural_Analysis>\n";
        InitNieuwProject(nullptr, false, false, true);
        KpZetTekst(g_Model.g_AlgGeg.Project, "open");
        std::vector<VrArchiveMelding> m;
        EXPECT_FALSE(LaadProjectXmlTekst(xml, &m));
        bool gevonden = false;
        const std::string sleutel(g.attribuut, std::string(g.attribuut).find('='));
        for (const VrArchiveMelding& x : m)
            gevonden = gevonden || (x.nummer == 159 && x.tekst.find(g.groep) != std::string::npos &&
                                    x.tekst.find(sleutel) != std::string::npos);
        EXPECT_TRUE(gevonden) << (m.empty() ? std::string("no message") : m[0].tekst);
        EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "open");
    }
}

// kplmt_analyse --steel on a project file, in a home of its own: the steel output without its line naming the file.
std::string StaalUitvoer(const fs::path& project, const fs::path& map) {
    const fs::path uit = map / (project.filename().string() + ".steel.txt"), fout = map / "fouten.txt";
    const std::string opdracht = "KPLMT_HOME='" + (map / "home").string() + "' '" KPLMT_ANALYSE "' --text='" +
                                 (map / "resultaten.txt").string() + "' --steel='" + uit.string() + "' '" +
                                 project.string() + "' 2>'" + fout.string() + "'";
    EXPECT_EQ(std::system(opdracht.c_str()), 0) << Lees(fout);
    std::istringstream in(Lees(uit));
    std::string regel, zonderNaam;
    while (std::getline(in, regel))
        if (regel.rfind("project ", 0) != 0) zonderNaam += regel + "\n";
    return zonderNaam;
}

// The bundled beam (IPE 300, 6 m, 10 kN/m; its hand case in staal_handgeval_run.cmake) with the engineer's
// member data: the load at the shear centre and a lateral support of the top flange at mid-span, a bottom-flange
// restraint at the start, a roof's deflection limit and a buckling length of its own. Saved in both forms by
// the window's save, the unattended program gives the same steel output for each; the XML file without its
// steel groups (as earlier releases wrote it) does not.
TEST_F(StaalXml, AProjectSavedAsXmlGivesTheSteelOutputOfItsBinaryFile) {
    ASSERT_TRUE(LaadProjectXml(KP_STAAL_SAMPLE, nullptr));
    std::ostringstream fout;
    ASSERT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
    KpProjectData& p = g_Model.proj;
    ASSERT_EQ(p.stlVelden.size(), 1u);
    KipGeg kip = StaalLees<KipGeg>(p.stlKip[0]);
    kip.LoadApplicationPoint = 0.5f;
    ASSERT_TRUE(StaalZetTekst(kip.Boven, "0.000;3.000;6.000"));
    StaalSchrijf(p.stlKip[0], kip);
    StaalOplegSet o = StaalLees<StaalOplegSet>(p.stlOnderflens[0]);
    o.StartType = 2, o.StartBreedte = 100.0f, o.StartRandAfstand = 50.0f;
    StaalSchrijf(p.stlOnderflens[0], o);
    DoorbEis d = StaalLees<DoorbEis>(p.stlDrb[0]);
    d.ElementType = 4;
    d.Wmax = 1.0f / 300.0f;
    StaalSchrijf(p.stlDrb[0], d);
    KnikGeg k = StaalLees<KnikGeg>(p.stlKnik[0]);
    k.KeuzeHerInitKnikLengte[0] = 2;
    k.KnikLengte[0] = 3000.0f;
    StaalSchrijf(p.stlKnik[0], k);

    const fs::path map = Map("uitvoer");
    const fs::path lmw = map / "ligger.lmw", xml = map / "ligger.xml", oud = map / "ligger_zonder_staal.xml";
    ASSERT_EQ(KpDocOpslaan(lmw.string()), 1);
    ASSERT_EQ(KpDocOpslaan(xml.string()), 1);
    // the same file without its steel groups
    std::string tekst = Lees(xml);
    const std::size_t van = tekst.find("<SteelGeneralData"), laatste = tekst.find("<SigmabeamBulkheads");
    ASSERT_NE(van, std::string::npos);
    ASSERT_NE(laatste, std::string::npos);
    std::size_t tot = tekst.find('>', laatste) + 1;
    if (tekst[tot - 2] != '/') tot = tekst.find("</SigmabeamBulkheads>") + std::string("</SigmabeamBulkheads>").size();
    tekst.erase(van, tot - van);
    std::ofstream(oud, std::ios::binary) << tekst;

    // Opened again, the project has the steel data and the re-initialisation flags it was saved with (the open's
    // change notification does not ask the steel data anew).
    const KpProjectData bewaard = g_Model.proj;
    const int16_t vlaggen = g_Model.g_AlgGeg.Status[3];
    std::vector<VrArchiveMelding> meldingen;
    ASSERT_TRUE(LaadProjectXml(xml.string(), &meldingen));
    EXPECT_EQ(g_Model.g_AlgGeg.Status[3], vlaggen);
    for (auto lijst : {&KpProjectData::stlKnik, &KpProjectData::stlKip, &KpProjectData::stlDrb, &KpProjectData::stlOnderflens})
        EXPECT_EQ(g_Model.proj.*lijst, bewaard.*lijst);
    // the element now knows its ID in the file it came from
    ASSERT_EQ(g_Model.proj.stlVelden.size(), 1u);
    StaalElement element = StaalLees<StaalElement>(g_Model.proj.stlVelden[0]);
    EXPECT_EQ(element.XmlId, 1);
    element.XmlId = StaalLees<StaalElement>(bewaard.stlVelden[0]).XmlId;
    EXPECT_EQ(StaalImage(element), bewaard.stlVelden[0]);

    const std::string binair = StaalUitvoer(lmw, map);
    ASSERT_NE(binair.find("governing 1 "), std::string::npos) << binair;
    EXPECT_EQ(StaalUitvoer(xml, map), binair);
    EXPECT_NE(StaalUitvoer(oud, map), binair);
}

}  // namespace
