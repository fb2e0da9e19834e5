// The sample project: a floor of 3 x 4 bays on columns (grid lines A-D and 1-5), beams between grid-line
// crossings, a permanent and an imposed load case and the generated combinations.  The test builds it, writes
// it as an XML project, reads it back and runs the unattended analysis on it; with KPLMT_SAMPLE_OUT set it also
// writes the file there (how resources/samples/vloer_3x4.xml was made).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "KpBalkVelden.h"
#include "KpBelGenerator.h"
#include "KpBelasting.h"
#include "KpRekUitvoer.h"
#include "KpRecords.h"
#include "KpReferentie.h"
#include "KpRoosterBouwer.h"
#include "KpXmlProject.h"
#include "kpio_atomic.h"
#include "kplib_taal.h"

using namespace kprekdrvtest;

namespace {

const double kX[] = {0, 6, 12, 18};      // grid lines A-D
const double kY[] = {0, 5, 10, 15, 20};  // grid lines 1-5

void Stramien(KpModel& m, const std::string& naam, double x1, double y1, double x2, double y2) {
    ::Stramien s{};
    KpZetTekst(s.Description, naam);
    s.Xstart = x1; s.Ystart = y1; s.Xend = x2; s.Yend = y2;
    KpTabelVoegToe(KpModel_Stramienen(m), &s);
}

int BalkTussen(Rooster& r, const std::string& a, const std::string& b) {
    const int i = KpModel_VoegBalkToe(r.m);
    BalkRecord& rec = GetBalk(r.m, i)->rec;
    KpZetTekst(rec.PositionStart, a);
    KpZetTekst(rec.PositionEnd, b);
    KpZetTekst(rec.Description, a + "-" + b);
    KpZetTekst(rec.ConnectionCodeStart, "NDM");
    KpZetTekst(rec.ConnectionCodeEnd, "NDM");
    rec.DefaultSectionID = 1;
    KpBalkCoordinatenBepalen(r.m, i);
    BepaalVeldenVanBalk(r.m, i, 0);
    return i;
}

// Builds the sample in g_Model.
void BouwVoorbeeld() {
    Rooster r{g_Model};
    g_Model.projectVersion = 3.0f;
    KpZetTekst(g_Model.g_AlgGeg.Project, "Voorbeeld");
    KpZetTekst(g_Model.g_AlgGeg.Description, "Vloer van 3 x 4 velden op kolommen");
    g_Model.g_AlgGeg.Standard = 2;
    BelVolgLastNorm();
    const char* letters[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) Stramien(g_Model, letters[i], kX[i], -1, kX[i], 21);
    for (int j = 0; j < 5; ++j) Stramien(g_Model, std::to_string(j + 1), -1, kY[j], 19, kY[j]);
    // Beams along x (one per line 1-5, supported by the columns) and along y (one per line A-D).
    std::vector<int> xBalken, yBalken;
    for (int j = 0; j < 5; ++j) {
        const std::string n = std::to_string(j + 1);
        xBalken.push_back(BalkTussen(r, "A;" + n, "D;" + n));
    }
    for (int i = 0; i < 4; ++i) yBalken.push_back(BalkTussen(r, std::string(letters[i]) + ";1", std::string(letters[i]) + ";5"));
    // Columns along the edges: every crossing of lines 1 and 5, and lines A and D.
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 4; ++i)
            if (j == 0 || j == 4 || i == 0 || i == 3) r.Steunpunt(xBalken[static_cast<std::size_t>(j)], kX[i]);
    KpRecord<Materiaal>(g_Model.g_pMaterialen, 0)->SpecificWeight = 78.5;
    // The beams are an HE 800 B: A, Iy, It, h, b.
    g_Model.proj.doorsneden.clear();
    r.Doorsnede(3.34e-2, 3.591e-3, 9.48e-6, 0.8, 0.3);
    std::memcpy(g_Model.proj.doorsneden[0].img.data() + kDoorsnedeOmschrijving, "HE 800 B", 9);
    for (int i = 0; i < GetAantalBalken(g_Model); ++i) BepaalVeldenVanBalk(g_Model, i, 0);
    // Load cases: permanent (self weight and finishes), imposed floor load (category B).
    VrDynArray* t = BelGevTabelDescriptor();
    LoadCase& g = *t->At<LoadCase>(t->count++);
    BelGevRecordInit(g, 4, 1);
    KpZetTekst(g.Description, "Permanent");
    g.SelfWeightZ = -1.0;
    g.AnyLoadsPresent = 1;
    LoadCase& q = *t->At<LoadCase>(t->count++);
    BelGevRecordInit(q, 0, 2);
    KpZetTekst(q.Description, "Vloer");
    q.AnyLoadsPresent = 1;
    for (int b : xBalken) r.Last(b, 0, 1, -7.5, 0, 18);
    for (int b : yBalken) r.Last(b, 0, 1, -2.0, 0, 20);
    for (int b : xBalken) r.Last(b, 1, 1, -12.5, 0, 18);
    r.Last(yBalken[1], 1, 8, -25.0, 7.5);
    BelGenInstellingenInit(g_Model.g_BelGenAlgGeg, 2);
    const AlgGeg& a = g_Model.g_AlgGeg;
    GenereerBelastingCombinaties(nullptr, g_Model.g_BelGenAlgGeg, a.ExistingBuilding, a.PriorTo2003,
                                 a.AlterationRejection, BelGevTabelDescriptor(), BelComTabelDescriptor());
}

class KpVoorbeeld : public ::testing::Test {
protected:
    void SetUp() override {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        m_lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                  major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        ASSERT_NE(m_lib, nullptr) << KPLIB_GetTaalDllError();
        KpInstalleerBalkGeometrie();
    }
    void TearDown() override {
        g_Model.VrijAlles();
        if (m_lib) KPLIB_CloseTaalDll(m_lib);
    }
    KpModule m_lib = nullptr;
};

std::string Tijdelijk(const std::string& naam) {
    const char* home = std::getenv("KPLMT_HOME");
    std::filesystem::path d = home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(d);
    return (d / naam).string();
}

}  // namespace

TEST_F(KpVoorbeeld, TheSampleFloorAnalysesUnattended) {
    BouwVoorbeeld();
    ASSERT_GT(g_Model.g_pCombinaties->count, 1);
    const std::string xml = Tijdelijk("vloer_3x4.xml");
    ASSERT_TRUE(LaadProjectXml(xml, nullptr, true));
    if (const char* uit = std::getenv("KPLMT_SAMPLE_OUT")) std::filesystem::copy_file(xml, uit, std::filesystem::copy_options::overwrite_existing);
    const int nComb = g_Model.g_pCombinaties->count;
    g_Model.VrijAlles();

    std::ostringstream fouten;
    const std::string res = Tijdelijk("vloer_3x4.results.txt");
    ASSERT_EQ(kprekdrv::KpOnbemandeRun(xml, res, fouten), 0) << fouten.str();
    std::ifstream in(res);
    std::stringstream s;
    s << in.rdbuf();
    const std::string t = s.str();
    EXPECT_NE(t.find("model nodes 20 bars 31 beams 9 load_cases 2 combinations " + std::to_string(nComb)), std::string::npos) << t.substr(0, 400);
    EXPECT_NE(t.find("status ok"), std::string::npos);
    EXPECT_NE(t.find("extreme 9 deflection"), std::string::npos);

    // The text is written into the file as it is made: the same bytes as the whole text written at once gave
    // (data/vloer_3x4.results.txt, whose project line names the file as "vloer_3x4.xml").
    std::ifstream g(std::string(KP_TEST_DATA_DIR) + "/vloer_3x4.results.txt", std::ios::binary);
    std::stringstream gs;
    gs << g.rdbuf();
    std::string verwacht = gs.str();
    ASSERT_FALSE(verwacht.empty());
    const std::string regel = "project \"vloer_3x4.xml\"\n";
    ASSERT_EQ(verwacht.find(regel), 16u);
    verwacht.replace(16, regel.size(), "project \"" + xml + "\"\n");
    EXPECT_TRUE(t == verwacht) << t.substr(0, 600);

    // A write that fails (a full disk): exit code 4, the file that was there stays.
    std::ofstream(res, std::ios::trunc) << "oud\n";
    VR_SetAtomicWriteFailureHook([](std::size_t) { return true; });
    std::ostringstream f2;
    const int code = kprekdrv::KpOnbemandeRun(xml, res, f2);
    VR_SetAtomicWriteFailureHook(nullptr);
    EXPECT_EQ(code, 4);
    EXPECT_NE(f2.str().find("cannot write the results file"), std::string::npos);
    std::ifstream oud(res);
    std::string eerste;
    std::getline(oud, eerste);
    EXPECT_EQ(eerste, "oud");
}

// The concrete example saved as XML does not carry the concrete quality: the material library that every entry
// point installs gives it, so the unattended run analyses the project as "kplmt /batch" does, and it prints the
// warning of the template the file names.
TEST_F(KpVoorbeeld, TheConcreteExampleSavedAsXmlAnalysesUnattended) {
    KpZetMateriaalBibliotheek(nullptr);  // a fresh run: nothing installed before the project is read
    std::ostringstream fouten;
    const std::string res = Tijdelijk("beton.results.txt");
    ASSERT_EQ(kprekdrv::KpOnbemandeRun(std::string(KP_TEST_DATA_DIR) + "/concrete-project-saved-as-xml.xml", res, fouten), 0)
        << fouten.str();
    EXPECT_NE(fouten.str().find("kplmt: warning: Het sjabloon voorbeeld_saved.xml is niet gelezen"), std::string::npos)
        << fouten.str();
    ASSERT_EQ(KpModel_Materialen(g_Model)->count, 1);
    EXPECT_GT(KpRecord<Materiaal>(g_Model.g_pMaterialen, 0)->Quality, 0.0);
    std::ifstream in(res);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_NE(s.str().find("status ok"), std::string::npos) << s.str().substr(0, 400);
    KpZetMateriaalBibliotheek(nullptr);
}

TEST_F(KpVoorbeeld, MissingOrDamagedProjectsGiveAMessageAndAnExitCode) {
    std::ostringstream f1, f2;
    EXPECT_EQ(kprekdrv::KpOnbemandeRun(Tijdelijk("bestaat-niet.xml"), "-", f1), 2);
    EXPECT_NE(f1.str().find("cannot open"), std::string::npos);
    const std::string kapot = Tijdelijk("kapot.xml");
    std::ofstream(kapot) << "<KPLMT><Beams><Beam ID=\"1\"";
    EXPECT_EQ(kprekdrv::KpOnbemandeRun(kapot, Tijdelijk("kapot.txt"), f2), 2);
    EXPECT_NE(f2.str().find("could not be read"), std::string::npos);
}
