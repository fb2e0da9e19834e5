// Tests of the road from a project file to the open model: damaged files refused or opened with a warning, a failed open that changes nothing, templates, the check record, read-only files, links and modes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "KpBalkHulp.h"
#include "KpBalkVelden.h"
#include "KpMateriaalLijst.h"
#include "KpBetonAlgGeg.h"
#include "KpBelastingTestModel.h"
#include "KpDocument.h"
#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpProjectLaden.h"
#include "KpProjectTestData.h"
#include "KpRecords.h"
#include "KpTestModel.h"
#include "KpUndo.h"
#include "KpInvoerSectoren.h"
#include "KpVwapBereik.h"
#include "KpXmlGroepen.h"
#include "KpXmlProject.h"
#include "kplib_msgbox.h"

namespace fs = std::filesystem;

namespace {

std::string LeesTekst(const std::string& pad) {
    std::ifstream f(pad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void SchrijfTekst(const std::string& pad, const std::string& tekst) { std::ofstream(pad, std::ios::binary) << tekst; }

std::string Data(const std::string& naam) { return std::string(KP_TEST_DATA_DIR) + "/" + naam; }

// The text with `zoek` (which must occur once) replaced.
std::string Vervang(const std::string& tekst, const std::string& zoek, const std::string& door) {
    const std::size_t p = tekst.find(zoek);
    EXPECT_NE(p, std::string::npos) << zoek;
    EXPECT_EQ(tekst.find(zoek, p + 1), std::string::npos) << zoek;
    if (p == std::string::npos) return tekst;
    return tekst.substr(0, p) + door + tekst.substr(p + zoek.size());
}

const VrArchiveMelding* Zoek(const std::vector<VrArchiveMelding>& m, int nummer) {
    for (const VrArchiveMelding& x : m)
        if (x.nummer == nummer) return &x;
    return nullptr;
}

std::string Alle(const std::vector<VrArchiveMelding>& m) {
    std::string t;
    for (const VrArchiveMelding& x : m) t += std::to_string(x.nummer) + " " + x.tekst + "\n";
    return t;
}

// An open project before each read; its bytes tell whether a refused file changed anything.
class ProjectLaden : public ::testing::Test {
protected:
    void SetUp() override {
        InitNieuwProject(nullptr, false, false, true);
        BouwTestModel(g_Model);
        KpZetTekst(g_Model.g_AlgGeg.File, "/open/project.lmw");
        ZetGewijzigd(1);
        voor_ = SchrijfProjectBytes(g_Model);
        kplib::ClearMessageBoxLog();
    }
    void TearDown() override { InitNieuwProject(nullptr, false, false, true); }
    bool Onveranderd() const {
        return SchrijfProjectBytes(g_Model) == voor_ && KpTekst(g_Model.g_AlgGeg.File) == "/open/project.lmw" &&
               IsProjectGewijzigd();
    }
    std::vector<uint8_t> voor_;
    KpTaalBinding taal_;  // the messages of the readers in their texts
};

// ------------------------------------------------------------------ the fixtures of damaged files

struct Fixture {
    const char* bestand;
    bool geopend;       // opens with the warning; else refused with the message
    int melding;
    const char* tekst;  // part of the message
};

class Fixtures : public ProjectLaden, public ::testing::WithParamInterface<Fixture> {};

// None opens silently as another model: each is refused with a message naming the record and the field (and
// the open project stays as it was), or opens with a warning that the run prints.
TEST_P(Fixtures, AreRefusedWithTheirMessageOrOpenWithAWarning) {
    const Fixture& f = GetParam();
    KpZetAutomatischeTest(true);  // a run without the user: the warnings go to stderr
    testing::internal::CaptureStderr();
    const KpLaadUitslag u = KpLaadProjectBestand(Data(f.bestand));
    KpToonLaadMeldingen(u);
    const std::string fouten = testing::internal::GetCapturedStderr();
    KpZetAutomatischeTest(false);
    const VrArchiveMelding* m = Zoek(u.meldingen, f.melding);
    ASSERT_NE(m, nullptr) << Alle(u.meldingen);
    EXPECT_NE(m->tekst.find(f.tekst), std::string::npos) << m->tekst;
    EXPECT_NE(fouten.find("kplmt: " + m->tekst), std::string::npos) << fouten;
    EXPECT_EQ(u.ok, f.geopend) << Alle(u.meldingen);
    if (f.geopend) {
        EXPECT_LT(m->soort, 6);
        EXPECT_NE(SchrijfProjectBytes(g_Model), voor_);
    } else {
        EXPECT_GE(m->soort, 6);
        EXPECT_TRUE(Onveranderd());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, Fixtures,
    ::testing::Values(
        Fixture{"bedding-negative.xml", false, 159, "Sectors regel: 1 item: Bedding heeft een foute waarde -1000"},
        Fixture{"combination-factor-unreadable.xml", false, 166, "Combinatie 1 term 2: Factor heeft een foute waarde 1.5x"},
        Fixture{"combination-term-case-0.xml", false, 166, "Combinatie 1 term 2: LoadCaseID heeft een foute waarde 0"},
        Fixture{"record-error-for-swap.xml", false, 159, "FieldLoads regel: 1 item: LoadStart heeft een foute waarde abc"},
        Fixture{"support-beam-65538.xml", false, 159, "Supports regel: 12 item: BeamID heeft een foute waarde 65538"},
        Fixture{"support-position-nan.xml", false, 159, "Supports regel: 1 item: Position heeft een foute waarde nan"},
        Fixture{"concrete-load-1e11.xml", false, 159, "FieldLoads regel: 1 item: LoadStart heeft een foute waarde -1e11"},
        Fixture{"combination-sets-missing.xml", false, 146, "Combinatie 1 heeft geen CombinatieSet."},
        Fixture{"concrete-project-saved-as-xml.xml", true, 167, "Het sjabloon voorbeeld_saved.xml is niet gelezen"},
        Fixture{"template-dev-urandom.xml", true, 167, "Het sjabloon /dev/urandom is niet gelezen"}),
    [](const ::testing::TestParamInfo<Fixture>& i) {
        std::string n = fs::path(i.param.bestand).stem().string();
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

// A file whose combinations have no terms (its group of term sets missing) is refused: every combination is named,
// and none is analysed with a made-up term (once 1.2 x load case 1 for each).
TEST_F(ProjectLaden, CombinationsWithoutTermsAreRefusedEachNamed) {
    const KpLaadUitslag u = KpLaadProjectBestand(Data("combination-sets-missing.xml"));
    EXPECT_FALSE(u.ok);
    int fouten = 0;
    for (const VrArchiveMelding& m : u.meldingen) fouten += m.nummer == 146 && m.soort >= 6;
    EXPECT_EQ(fouten, 7) << Alle(u.meldingen);
    EXPECT_TRUE(Onveranderd());
}

// A binary project without its check record (of an earlier release, or its last 15 bytes cut off, which once
// switched the check off unseen) opens with one warning that says so, printed by a run without the user; the
// same project saved by this release carries the record and opens without it.
TEST_F(ProjectLaden, AFileWithoutItsCheckRecordOpensWithOneWarning) {
    KpZetAutomatischeTest(true);
    testing::internal::CaptureStderr();
    const KpLaadUitslag u = KpLaadProjectBestand(Data("check-record-removed.lmw"));
    KpToonLaadMeldingen(u);
    const std::string fouten = testing::internal::GetCapturedStderr();
    KpZetAutomatischeTest(false);
    ASSERT_TRUE(u.ok);
    int waarschuwingen = 0;
    for (const std::string& t : u.vragen) waarschuwingen += t.find("zonder controle van de inhoud") != std::string::npos;
    EXPECT_EQ(waarschuwingen, 1);
    EXPECT_NE(fouten.find("kplmt: Het projectbestand " + Data("check-record-removed.lmw") + " is geschreven zonder"),
              std::string::npos)
        << fouten;
    const fs::path pad = fs::temp_directory_path() / ("kp_controle_" + std::to_string(::getpid()) + ".lmw");
    ASSERT_EQ(SchrijfProject(nullptr, pad.string(), kSchrijfProject), 1);
    const KpLaadUitslag weer = KpLaadProjectBestand(pad.string());
    fs::remove(pad);
    fs::remove(fs::path(pad).replace_extension("bak"));
    ASSERT_TRUE(weer.ok);
    EXPECT_TRUE(weer.vragen.empty()) << weer.vragen.front();
}

// A combination without terms is written with the empty term, so that it opens again as it was (and is not
// taken for a combination whose terms went missing).
TEST_F(ProjectLaden, ACombinationWithoutTermsRoundTripsThroughXml) {
    const fs::path pad = fs::temp_directory_path() / ("kp_lege_comb_" + std::to_string(::getpid()) + ".xml");
    VulProjectTestData(g_Model);
    LoadCombination leeg = *g_Model.g_pCombinaties->At<LoadCombination>(0);
    for (CombinatieTerm& t : leeg.Sets) t = CombinatieTerm{};
    // No term counts: a factor without a load case, a load case without a factor.
    leeg.Sets[0] = CombinatieTerm{0, 1, 0.5};
    leeg.Sets[1] = CombinatieTerm{1, 1, 0.0};
    leeg.NumberOfSets = 2;
    ASSERT_GE(KpTabelVoegToe(g_Model.g_pCombinaties, &leeg), 0);
    // A stray factor in an empty slot before a real term: written as the empty term, the real term kept.
    LoadCombination gat = leeg;
    gat.Sets[1] = CombinatieTerm{1, 1, 1.5};
    ASSERT_GE(KpTabelVoegToe(g_Model.g_pCombinaties, &gat), 0);
    const int n = g_Model.g_pCombinaties->count;
    ASSERT_TRUE(LaadProjectXml(pad.string(), nullptr, true));
    const KpLaadUitslag u = KpLaadProjectBestand(pad.string());
    fs::remove(pad);
    ASSERT_TRUE(u.ok) << Alle(u.meldingen);
    ASSERT_EQ(g_Model.g_pCombinaties->count, n);
    EXPECT_EQ(CombinatieAantalTermen(*g_Model.g_pCombinaties->At<LoadCombination>(n - 2)), 0);
    const LoadCombination& terug = *g_Model.g_pCombinaties->At<LoadCombination>(n - 1);
    ASSERT_EQ(CombinatieAantalTermen(terug), 2);
    EXPECT_EQ(terug.Sets[0].LoadCaseID, 0);
    EXPECT_EQ(terug.Sets[0].Factor, 0.0);
    EXPECT_EQ(terug.Sets[1].LoadCaseID, 1);
    EXPECT_EQ(terug.Sets[1].Factor, 1.5);
    EXPECT_GT(CombinatieAantalTermen(*g_Model.g_pCombinaties->At<LoadCombination>(0)), 0);
}

// ------------------------------------------------------------------ damaged values, one attribute at a time

struct Bewerking {
    const char* naam;
    const char* zoek;
    const char* door;
    int melding;  // 0: opens without an error
    const char* sleutel;
};

class Bewerkingen : public ProjectLaden, public ::testing::WithParamInterface<Bewerking> {};

// A value out of its field's range or not a number is refused with a message naming the record and the field;
// a missing required attribute is an error; a missing optional one takes its default.
TEST_P(Bewerkingen, OfTheSampleAreRefusedOrTakeTheirDefault) {
    const Bewerking& b = GetParam();
    const std::string pad = KpTestPad(std::string("bewerking-") + b.naam + ".xml");
    SchrijfTekst(pad, Vervang(LeesTekst(KPLMT_VOORBEELD_XML), b.zoek, b.door));
    const KpLaadUitslag u = KpLaadProjectBestand(pad);
    if (b.melding == 0) {
        EXPECT_TRUE(u.ok) << Alle(u.meldingen);
        return;
    }
    EXPECT_FALSE(u.ok);
    EXPECT_TRUE(Onveranderd());
    const VrArchiveMelding* m = Zoek(u.meldingen, b.melding);
    ASSERT_NE(m, nullptr) << Alle(u.meldingen);
    EXPECT_GE(m->soort, 6);
    EXPECT_NE(m->tekst.find(std::string("item: ") + b.sleutel), std::string::npos) << m->tekst;
}

const char kSteunpunt12[] = "<Support ID=\"12\" Description=\"\" SupportTypeID=\"1\" BeamID=\"5\" Position=\"6.000\" "
                            "Eccentricity=\"0\" SupportAngle=\"0\" />";
const char kLast15[] = "<FieldLoad ID=\"15\" BeamID=\"7\" LoadCaseID=\"2\" LoadID=\"1\" Description=\"\" Type=\"Pzl\" "
                       "LoadStart=\"-25\" LoadEnd=\"-25\" Distance=\"7.5\" Length=\"0\" EccentricityY=\"0\" />";

INSTANTIATE_TEST_SUITE_P(
    Sample, Bewerkingen,
    ::testing::Values(
        Bewerking{"short_65537", "BeamID=\"5\" Position=\"6.000\"", "BeamID=\"65537\" Position=\"6.000\"", 159, "BeamID"},
        Bewerking{"short_fraction", "BeamID=\"5\" Position=\"6.000\"", "BeamID=\"4.5\" Position=\"6.000\"", 159, "BeamID"},
        Bewerking{"int_99999999999", "BeamID=\"7\" LoadCaseID=\"2\"", "BeamID=\"7\" LoadCaseID=\"99999999999\"", 159,
                  "LoadCaseID"},
        Bewerking{"double_1e999", "<GridLine ID=\"1\" Description=\"A\" Xstart=\"0\"",
                  "<GridLine ID=\"1\" Description=\"A\" Xstart=\"1e999\"", 159, "Xstart"},
        Bewerking{"float_beyond", "Distance=\"7.5\"", "Distance=\"1e39\"", 159, "Distance"},
        Bewerking{"position_text", "BeamID=\"5\" Position=\"6.000\"", "BeamID=\"5\" Position=\"6.000x\"", 159, "Position"},
        Bewerking{"position_empty", "BeamID=\"5\" Position=\"6.000\"", "BeamID=\"5\" Position=\"\"", 159, "Position"},
        Bewerking{"eccentricity_nan", "BeamID=\"5\" Position=\"6.000\" Eccentricity=\"0\"",
                  "BeamID=\"5\" Position=\"6.000\" Eccentricity=\"nan\"", 159, "Eccentricity"},
        Bewerking{"angle_inf", "Eccentricity=\"0\" SupportAngle=\"0\" />\n    <Support ID=\"13\"",
                  "Eccentricity=\"0\" SupportAngle=\"inf\" />\n    <Support ID=\"13\"", 159, "SupportAngle"},
        Bewerking{"torsion_nan", "TorsionPerc=\"100\"", "TorsionPerc=\"nan\"", 159, "TorsionPerc"},
        Bewerking{"torsion_150", "TorsionPerc=\"100\"", "TorsionPerc=\"150\"", 159, "TorsionPerc"},
        Bewerking{"distance_negative", "Distance=\"7.5\"", "Distance=\"-7.5\"", 159, "Distance"},
        Bewerking{"keyword", "Type=\"Pzl\"", "Type=\"Pzx\"", 159, "Type"},
        Bewerking{"without_position", kSteunpunt12,
                  "<Support ID=\"12\" Description=\"\" SupportTypeID=\"1\" BeamID=\"5\" Eccentricity=\"0\" SupportAngle=\"0\" />",
                  165, "Position"},
        Bewerking{"without_beam", kSteunpunt12,
                  "<Support ID=\"12\" Description=\"\" SupportTypeID=\"1\" Position=\"6.000\" Eccentricity=\"0\" SupportAngle=\"0\" />",
                  165, "BeamID"},
        Bewerking{"without_xend", "Xstart=\"0\" Ystart=\"-1\" Xend=\"0\" Yend=\"21\"", "Xstart=\"0\" Ystart=\"-1\" Yend=\"21\"",
                  165, "Xend"},
        Bewerking{"without_load", kLast15,
                  "<FieldLoad ID=\"15\" BeamID=\"7\" LoadCaseID=\"2\" LoadID=\"1\" Description=\"\" Type=\"Pzl\" "
                  "LoadEnd=\"-25\" Distance=\"7.5\" Length=\"0\" EccentricityY=\"0\" />",
                  165, "LoadStart"},
        Bewerking{"without_factor", "LoadCaseID=\"2\" IntensityType=\"Extreme\" Factor=\"1.5\" />\n    <LoadCombinationSet ID=\"5\"",
                  "LoadCaseID=\"2\" IntensityType=\"Extreme\" />\n    <LoadCombinationSet ID=\"5\"", 165, "Factor"},
        Bewerking{"without_position_start", "PositionStart=\"A;1\" PositionEnd=\"D;1\"", "PositionEnd=\"D;1\"", 165,
                  "PositionStart"},
        // Optional: the Part's default applies.
        Bewerking{"without_eccentricity", "BeamID=\"5\" Position=\"6.000\" Eccentricity=\"0\"", "BeamID=\"5\" Position=\"6.000\"", 0,
                  ""},
        Bewerking{"without_torsion", "TorsionPerc=\"100\" ", "", 0, ""},
        Bewerking{"decimal_comma", "BeamID=\"5\" Position=\"6.000\"", "BeamID=\"5\" Position=\"6,000\"", 0, ""}),
    [](const ::testing::TestParamInfo<Bewerking>& i) { return std::string(i.param.naam); });

// ------------------------------------------------------------------ one model whichever form

// An XML project opens as the model the binary loader would give it, so that it saves and opens again as the
// same bytes: the binary loader's checks of every file run on it too.
TEST_F(ProjectLaden, AnXmlProjectSavesAndOpensAgainAsTheSameModel) {
    struct Geval {
        const char* naam;
        std::string tekst;
    };
    // One beam whose concrete settings claim a partial fixity its factors do not have.
    InitNieuwProject(nullptr, false, false, false);
    KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetPartialFixityAtBegin, 1);
    const std::string eenBalk = KpTestPad("een-balk.xml");
    ASSERT_TRUE(LaadProjectXml(eenBalk, nullptr, true));
    const std::string voorbeeld = LeesTekst(KPLMT_VOORBEELD_XML);
    // As in the program: what the entry points install at their start stays for the save and the reopening.
    KpInstalleerBalkGeometrie();
    KpInstalleerMateriaalBibliotheek();
    const Geval gevallen[] = {{"sample", voorbeeld},
                              {"old calculation bit", Vervang(voorbeeld, "CalculationType=\"Mechanics\"", "CalculationType=\"32\"")},
                              {"one beam", LeesTekst(eenBalk)},
                              {"concrete example", LeesTekst(Data("concrete-project-saved-as-xml.xml"))}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::string pad = KpTestPad("heen-en-terug.xml");
        SchrijfTekst(pad, g.tekst);
        const KpLaadUitslag u = KpLaadProjectBestand(pad);
        ASSERT_TRUE(u.ok) << Alle(u.meldingen);
        const std::vector<uint8_t> b = SchrijfProjectBytes(g_Model);
        ASSERT_EQ(LeesProjectBytes(b, "heen-en-terug.lmw", kLeesUndo, false), 1);
        const std::vector<uint8_t> c = SchrijfProjectBytes(g_Model);
        std::size_t i = 0;
        while (i < b.size() && i < c.size() && b[i] == c[i]) ++i;
        std::size_t f = 0, id = 0;
        while (f + 3 <= b.size()) {
            const std::size_t n = b[f + 1] | (b[f + 2] << 8);
            if (i < f + 3 + n) { id = b[f]; break; }
            f += 3 + n;
        }
        EXPECT_TRUE(c == b) << "first difference at byte " << i << " record " << id << " at " << i - f - 3;
    }
    KpZetMateriaalBibliotheek(nullptr);
    KpZetBalkGeometrie(KpBalkGeometrie{});
}

// A beam's lists start small and grow as they fill: a beam with more sectors, subdivision points and prescribed
// reinforcement ranges than a list holds at first writes, opens and writes again the same bytes; its sectors
// come back through an XML file too (the XML form derives the subdivision points and holds no ranges).
TEST_F(ProjectLaden, ABeamWithLongListsSavesAndOpensAsTheSameModel) {
    KpInstalleerBalkGeometrie();
    Balk& balk = *GetBalk(g_Model, 0);
    VrDynArray_Leeg(balk.sectoren);
    for (int k = 0; k < 40; ++k) {
        Sector s{};
        s.Length = 0.25f;
        s.SectionStartID = s.SectionEndID = static_cast<int16_t>(1 + k % 2);
        s.HingeEnd = static_cast<int16_t>(k % 2);
        s.Width = 0.3f;
        ASSERT_TRUE(SectorZet(g_Model, 0, k, 0.25, s)) << k;
    }
    VwapBereikTabel t;
    for (int k = 0; k < 30; ++k) {
        VwapBereik r;
        r.Nummer = r.LabelNummer = static_cast<int16_t>(k);
        r.Diameter = 12;
        r.Begin = 0.1 * k;
        r.Eind = 0.1 * k + 1.0;
        r.Aantal = 2;
        r.Laag = k % 4;
        t.r.push_back(r);
    }
    ASSERT_TRUE(VwapTabel_Schrijf(balk, t));
    balk.rec.PrescribedReinforcementPresent = 1;
    BepaalBalkPunten(g_Model, 0, {});
    const int punten = GetBalk(g_Model, 0)->onderverdeling->count;
    ASSERT_GT(punten, 40);  // the sector ends at least
    const std::vector<uint8_t> vol = SchrijfProjectBytes(g_Model);

    CVrArchive ar;
    ASSERT_TRUE(ar.OpenMemory(vol, false));
    KpModel terug;
    ASSERT_TRUE(LeesProjectStroom(ar, terug, kLeesOpenen, "lang.lmw").ok);
    const Balk& b = *GetBalk(terug, 0);
    EXPECT_EQ(b.sectoren->count, 40);
    EXPECT_EQ(b.onderverdeling->count, punten);
    EXPECT_EQ(b.voorgWapening->count, 30);
    EXPECT_EQ(std::memcmp(b.sectoren->data, balk.sectoren->data, 40 * sizeof(Sector)), 0);
    EXPECT_TRUE(SchrijfProjectBytes(terug) == vol);

    const std::string pad = KpTestPad("lange-lijsten.xml");
    ASSERT_TRUE(LaadProjectXml(pad, nullptr, true));
    const KpLaadUitslag u = KpLaadProjectBestand(pad);
    ASSERT_TRUE(u.ok) << Alle(u.meldingen);
    EXPECT_EQ(GetBalk(g_Model, 0)->sectoren->count, 40);
    const std::vector<uint8_t> weer = SchrijfProjectBytes(g_Model);
    ASSERT_EQ(LeesProjectBytes(weer, "lang.lmw", kLeesUndo, false), 1);
    EXPECT_TRUE(SchrijfProjectBytes(g_Model) == weer);
    KpZetBalkGeometrie(KpBalkGeometrie{});
}

// ------------------------------------------------------------------ the failed open

// A failed open leaves the open project, its name, its modified flag and its undo steps as they were.
TEST_F(ProjectLaden, AFailedOpenThroughTheDocumentChangesNothing) {
    Knoop k{};
    UndoRegistreerWijzigingGlobaal(2, kUndoKnoop, 0, 0, 0, sizeof k, &k);
    const int stappen = UndoLijst_AantalStappen(GetUndoLijst());
    ASSERT_GT(stappen, 0);
    for (const char* naam : {"record-error-for-swap.xml", "support-position-nan.xml"}) {
        EXPECT_EQ(KpDocOpenen(Data(naam)), 0) << naam;
        EXPECT_TRUE(Onveranderd()) << naam;
        EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), stappen);
    }
    // A damaged binary file alike.
    std::vector<uint8_t> kapot = voor_;
    kapot.resize(kapot.size() / 2);
    const std::string lmw = KpTestPad("half.lmw");
    std::ofstream(lmw, std::ios::binary).write(reinterpret_cast<const char*>(kapot.data()), static_cast<std::streamsize>(kapot.size()));
    EXPECT_EQ(KpDocOpenen(lmw), 0);
    EXPECT_TRUE(Onveranderd());
}

// ------------------------------------------------------------------ templates

// An XML file the program writes names no template and opens as the model it holds, whatever becomes of the
// project's binary file.
TEST_F(ProjectLaden, AnExportedXmlOpensAsItsModelAfterItsBinaryFileChangedOrWent) {
    const std::string lmw = KpTestPad("export.lmw"), xml = KpTestPad("export.xml");
    ASSERT_EQ(KpDocOpslaan(lmw), 1);
    ASSERT_TRUE(LaadProjectXml(xml, nullptr, true));
    EXPECT_NE(LeesTekst(xml).find("TemplateFileName=\"\""), std::string::npos);
    const int balken = GetAantalBalken(g_Model);
    ASSERT_TRUE(KpLaadProjectBestand(xml).ok);
    const std::vector<uint8_t> model = SchrijfProjectBytes(g_Model);
    // The binary file is saved again with one beam and one load case more.
    ASSERT_GE(KpModel_VoegBalkToe(g_Model), 0);
    ++g_Model.g_pBelGevallen->count;
    ASSERT_EQ(KpDocOpslaan(lmw), 1);
    KpLaadUitslag u = KpLaadProjectBestand(xml);
    ASSERT_TRUE(u.ok) << Alle(u.meldingen);
    EXPECT_TRUE(u.meldingen.empty()) << Alle(u.meldingen);
    EXPECT_EQ(GetAantalBalken(g_Model), balken);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), model);
    fs::remove(lmw);
    ASSERT_TRUE(KpLaadProjectBestand(xml).ok);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), model);
    // An export of an earlier release names its binary file: that file is not read, and the reader says so.
    ASSERT_EQ(KpDocOpslaan(lmw), 1);
    const std::string oud = KpTestPad("export-oud.xml");
    SchrijfTekst(oud, Vervang(LeesTekst(xml), "TemplateFileName=\"\"", "TemplateFileName=\"" + lmw + "\""));
    u = KpLaadProjectBestand(oud);
    ASSERT_TRUE(u.ok) << Alle(u.meldingen);
    ASSERT_NE(Zoek(u.meldingen, 167), nullptr) << Alle(u.meldingen);
    EXPECT_EQ(GetAantalBalken(g_Model), balken);
}

// A file written elsewhere may start from a template: only a regular project file of bounded size is read,
// the reader says which, and the file's groups replace the template's rows.
TEST_F(ProjectLaden, AForeignTemplateIsReadOnlyWhenItIsARegularProjectFile) {
    const std::string lmw = KpTestPad("sjabloon.lmw");
    ASSERT_EQ(KpDocOpslaan(lmw), 1);  // two beams, two grid lines, three supports
    const std::string pijp = KpTestPad("sjabloon.fifo"), groot = KpTestPad("sjabloon-groot.lmw");
    fs::remove(pijp);
    ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
    {
        std::ofstream g(groot, std::ios::binary);
    }
    fs::resize_file(groot, (std::uintmax_t{64} << 20) + 1);  // sparse
    const std::string tekst = "<?xml version=\"1.0\"?>\n<Korvane_Structural_Analysis>\n"
                              "<BasicData><Basic Program=\"Ander\" TemplateFileName=\"@\" /></BasicData>\n"
                              "<GridLines><GridLine ID=\"1\" Description=\"Z\" Xstart=\"0\" Ystart=\"0\" Xend=\"9\" Yend=\"0\" />"
                              "<GridLine /></GridLines>\n</Korvane_Structural_Analysis>\n";
    struct Geval {
        std::string sjabloon;
        int melding;
        const char* reden;
    };
    const Geval gevallen[] = {{lmw, 169, ""},
                              {pijp, 168, "geen gewoon bestand"},
                              {"/dev/urandom", 168, "geen gewoon bestand"},
                              {groot, 168, "groter dan 64 MB"},
                              {KpTestPad("bestaat-niet.lmw"), 168, "niet worden geopend"},
                              {Data("template-dev-urandom.xml"), 168, "geen leesbaar projectbestand"}};
    const std::string xml = KpTestPad("vreemd.xml");
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.sjabloon);
        SchrijfTekst(xml, Vervang(tekst, "@", g.sjabloon));
        const KpLaadUitslag u = KpLaadProjectBestand(xml);
        ASSERT_TRUE(u.ok) << Alle(u.meldingen);
        const VrArchiveMelding* m = Zoek(u.meldingen, g.melding);
        ASSERT_NE(m, nullptr) << Alle(u.meldingen);
        EXPECT_EQ(m->soort, 2);
        EXPECT_NE(m->tekst.find(g.reden), std::string::npos) << m->tekst;
        // The file's one grid line replaces the template's two; the rest comes from the template or is new.
        ASSERT_EQ(g_Model.g_pStramienen->count, 1);
        EXPECT_EQ(KpTekst(g_Model.g_pStramienen->At<Stramien>(0)->Description), "Z");
        EXPECT_EQ(GetAantalBalken(g_Model), g.melding == 169 ? 2 : 0);
    }
    fs::remove(pijp);
    fs::remove(groot);
}

// ------------------------------------------------------------------ the check record of the binary file

// The check record follows the end record; a reader that stops at the end record (every older release) sees
// the project as before, and a file without one (from an older release) opens as before.
TEST_F(ProjectLaden, TheCheckRecordFollowsTheEndRecordAndOlderFilesOpenWithoutIt) {
    VulProjectTestData(g_Model);
    const std::vector<uint8_t> b = SchrijfProjectBytes(g_Model);
    ASSERT_GT(b.size(), 19u);
    const std::size_t einde = b.size() - 15;
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + static_cast<long>(einde) - 4, b.begin() + static_cast<long>(einde)),
              (std::vector<uint8_t>{255, 1, 0, ' '}));
    EXPECT_EQ(b[einde], 248);
    EXPECT_EQ(b[einde + 1], 12);
    EXPECT_EQ(b[einde + 2], 0);
    EXPECT_EQ(std::string(b.begin() + static_cast<long>(einde) + 3, b.begin() + static_cast<long>(einde) + 7), "CRC1");
    EXPECT_EQ(VrGetU32(b.data() + einde + 7), einde);
    EXPECT_EQ(KpControleerBestand(b, einde), kControleGoed);
    const std::vector<uint8_t> ouder(b.begin(), b.begin() + static_cast<long>(einde));
    EXPECT_EQ(KpControleerBestand(ouder, einde), kControleAfwezig);
    KpLeesUitslag u;
    ASSERT_EQ(LeesProjectBytes(ouder, "ouder.lmw", kLeesUndo, false, &u), 1);
    EXPECT_EQ(u.controle, kControleAfwezig);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), b);
    ASSERT_EQ(LeesProjectBytes(b, "nieuw.lmw", kLeesUndo, false, &u), 1);
    EXPECT_EQ(u.controle, kControleGoed);
}

// A single flipped bit anywhere in the file never opens silently as another model: the file is refused and
// the open project stays as it was.
TEST_F(ProjectLaden, AFlippedBitIsNeverOpenedSilently) {
    VulProjectTestData(g_Model);
    const std::vector<uint8_t> b = SchrijfProjectBytes(g_Model);
    const std::vector<uint8_t> open = SchrijfProjectBytes(g_Model);
    const std::size_t stap = std::max<std::size_t>(1, b.size() / 400);
    int geweigerd = 0, getest = 0;
    for (std::size_t i = 0; i < b.size(); i += stap, ++getest) {
        std::vector<uint8_t> f = b;
        f[i] ^= static_cast<uint8_t>(1u << (i % 8));
        KpLeesUitslag u;
        if (LeesProjectBytes(f, "flip.lmw", kLeesOpenen, true, &u) == 0) ++geweigerd;
        else ADD_FAILURE() << "byte " << i << " bit " << i % 8 << " opened silently";
        ASSERT_EQ(SchrijfProjectBytes(g_Model), open) << "byte " << i;
    }
    EXPECT_EQ(geweigerd, getest);
}

// A file whose check fails opens only after the question, answered yes; without a user to ask it is refused
// with a message.
TEST_F(ProjectLaden, AFileWhoseCheckFailsOpensOnlyAfterTheQuestion) {
    KpTaalBinding taal;
    ASSERT_TRUE(taal.Gebonden());
    KpZetTekst(g_Model.g_AlgGeg.Project, "Project-A");
    std::vector<uint8_t> b = SchrijfProjectBytes(g_Model);
    // The same project with another name, changed after the save: the frames still read.
    const std::string t(b.begin(), b.end());
    const std::size_t p = t.find("Project-A");
    ASSERT_NE(p, std::string::npos);
    b[p + 8] = 'B';
    struct Antwoord final : kplib::MessageBoxUi {
        int antwoord = IDNO;
        int gevraagd = 0;
        int Show(const kplib::MessageBoxRequest& r) override {
            if ((r.type & MB_TYPEMASK) != MB_YESNO) return IDOK;
            ++gevraagd;
            return antwoord;
        }
    } ui;
    // Headless: refused, with a message.
    kplib::ClearMessageBoxLog();
    KpLeesUitslag u;
    EXPECT_EQ(LeesProjectBytes(b, "gewijzigd.lmw", kLeesOpenen, true, &u), 0);
    EXPECT_EQ(u.melding, "BEST_CONTROLE_GEWEIGERD");
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_NE(kplib::MessageBoxLog().back().request.text.find("gewijzigd.lmw is niet geopend"), std::string::npos);
    EXPECT_NE(KpLeesMeldingTekst(u, "gewijzigd.lmw").find("niet geopend"), std::string::npos);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "Project-A");
    // Asked: no refuses, yes opens.
    kplib::MessageBoxUi* vorige = kplib::SetMessageBoxUi(&ui);
    EXPECT_EQ(LeesProjectBytes(b, "gewijzigd.lmw", kLeesOpenen, true, &u), 0);
    EXPECT_EQ(ui.gevraagd, 1);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "Project-A");
    ui.antwoord = IDYES;
    EXPECT_EQ(LeesProjectBytes(b, "gewijzigd.lmw", kLeesOpenen, true, &u), 1);
    EXPECT_EQ(ui.gevraagd, 2);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "Project-B");
    // Undo snapshots are never asked about.
    EXPECT_EQ(LeesProjectBytes(b, "undo.lmw", kLeesUndo, false, &u), 0);
    EXPECT_EQ(ui.gevraagd, 2);
    kplib::SetMessageBoxUi(vorige);
}

// ------------------------------------------------------------------ read-only files, modes and links

// Both forms refuse a read-only file alike and leave it as it was.
TEST_F(ProjectLaden, BothFormsRefuseAReadOnlyFileAlike) {
    KpTaalBinding taal;
    for (const char* naam : {"alleen-lezen.lmw", "alleen-lezen.xml"}) {
        SCOPED_TRACE(naam);
        const std::string pad = KpTestPad(naam);
        fs::remove(pad);
        SchrijfTekst(pad, "oud");
        ::chmod(pad.c_str(), 0444);
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(KpDocOpslaan(pad), 0);
        EXPECT_EQ(LeesTekst(pad), "oud");
        ASSERT_FALSE(kplib::MessageBoxLog().empty());
        EXPECT_NE(kplib::MessageBoxLog().back().request.text.find("alleen lezen"), std::string::npos);
        ::chmod(pad.c_str(), 0644);
    }
}

// A save keeps the file's mode and never replaces a link by a file: the link's target is written, whole.
TEST_F(ProjectLaden, ASaveKeepsTheModeAndWritesThroughALink) {
    for (const char* ext : {".lmw", ".xml"}) {
        SCOPED_TRACE(ext);
        const std::string echt = KpTestPad(std::string("echt") + ext), link = KpTestPad(std::string("link") + ext);
        fs::remove(echt);
        fs::remove(link);
        KpZetTekst(g_Model.g_AlgGeg.Project, "eerst");
        ASSERT_EQ(KpDocOpslaan(echt), 1);
        ::chmod(echt.c_str(), 0600);
        fs::create_symlink(fs::path(echt).filename(), link);
        KpZetTekst(g_Model.g_AlgGeg.Project, "via-link");
        ASSERT_EQ(KpDocOpslaan(link), 1);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_NE(LeesTekst(echt).find("via-link"), std::string::npos);
        struct stat st {};
        ASSERT_EQ(::stat(echt.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        ASSERT_EQ(KpDocOpenen(link), 1);
        EXPECT_EQ(GetAantalBalken(g_Model), 2);
    }
}

}  // namespace
