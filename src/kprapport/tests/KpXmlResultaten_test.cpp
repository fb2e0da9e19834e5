// The XML result export of the solved sample floor reads back to the same numbers.
#include "KpXmlResultaten.h"

#include "KpBalkVelden.h"
#include "KpModel.h"
#include "KpRekDriver.h"
#include "KpXmlProject.h"
#include "kplib_folders.h"
#include "kplib_taal.h"
#include "kpio_atomic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

class KpXmlExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                 major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        ASSERT_NE(lib_, nullptr);
        KpInstalleerBalkGeometrie();
        g_Model.VrijAlles();
        ASSERT_TRUE(LaadProjectXml(KPRAPPORT_SAMPLE, nullptr));
        analyse_ = kprekdrv::KpAnaliseerProject(g_Model);
        ASSERT_EQ(analyse_.code, 0);
        map_ = fs::path(VR_GetWerkDir()) / "xml";
        fs::create_directories(map_);
    }
    void TearDown() override
    {
        g_Model.VrijAlles();
        if (lib_)
            KPLIB_CloseTaalDll(lib_);
    }
    KpModule lib_ = nullptr;
    kprekdrv::KpAnalyse analyse_;
    fs::path map_;
};

void VerwachtGelijk(const std::vector<KpXmlResultaatSet>& a, const std::vector<KpXmlResultaatSet>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t s = 0; s < a.size(); ++s) {
        EXPECT_EQ(a[s].soort, b[s].soort);
        EXPECT_EQ(a[s].nummer, b[s].nummer);
        EXPECT_EQ(a[s].omschrijving, b[s].omschrijving);
        ASSERT_EQ(a[s].verplaatsingen.size(), b[s].verplaatsingen.size());
        for (size_t k = 0; k < a[s].verplaatsingen.size(); ++k) {
            const auto &x = a[s].verplaatsingen[k], &y = b[s].verplaatsingen[k];
            EXPECT_EQ(x.knoop, y.knoop);
            EXPECT_EQ(x.w, y.w);  // exactly: shortest round-trip text
            EXPECT_EQ(x.rx, y.rx);
            EXPECT_EQ(x.ry, y.ry);
        }
        ASSERT_EQ(a[s].reacties.size(), b[s].reacties.size());
        for (size_t k = 0; k < a[s].reacties.size(); ++k) {
            EXPECT_EQ(a[s].reacties[k].knoop, b[s].reacties[k].knoop);
            EXPECT_EQ(a[s].reacties[k].rz, b[s].reacties[k].rz);
            EXPECT_EQ(a[s].reacties[k].mx, b[s].reacties[k].mx);
            EXPECT_EQ(a[s].reacties[k].my, b[s].reacties[k].my);
        }
        ASSERT_EQ(a[s].staven.size(), b[s].staven.size());
        for (size_t k = 0; k < a[s].staven.size(); ++k) {
            EXPECT_EQ(a[s].staven[k].staaf, b[s].staven[k].staaf);
            for (int c = 0; c < 6; ++c) {
                EXPECT_EQ(a[s].staven[k].begin[c], b[s].staven[k].begin[c]);
                EXPECT_EQ(a[s].staven[k].eind[c], b[s].staven[k].eind[c]);
            }
        }
    }
}

TEST_F(KpXmlExport, TheSolvedSampleReadsBackToTheSameNumbers)
{
    const fs::path pad = map_ / "resultaten.xml";
    std::string fout;
    ASSERT_TRUE(XmlResultatenExporteren(pad.string(), g_Model, analyse_, {}, &fout)) << fout;
    EXPECT_EQ(GetXmlExportBestandsnaam(), pad.string());
    std::vector<KpXmlResultaatSet> terug;
    ASSERT_TRUE(XmlResultatenLezen(pad.string(), terug, &fout)) << fout;
    const int nBg = g_Model.g_pBelGevallen->count;
    const auto verwacht = KpXmlResultaatSets(analyse_, nBg, {});
    ASSERT_EQ(verwacht.size(), analyse_.sets.size());
    VerwachtGelijk(verwacht, terug);
    // Sanity: loads act, so something moves and the reactions carry the load.
    double somRz = 0;
    for (const auto& r : terug[0].reacties)
        somRz += r.rz;
    EXPECT_GT(std::abs(somRz), 1.0);
    EXPECT_FALSE(terug[0].staven.empty());
    EXPECT_EQ(terug[0].verplaatsingen[0].knoop, 1);
    EXPECT_LT(terug[0].reacties.size(), terug[0].verplaatsingen.size()) << "supported nodes only";

    // The document: root, header, groups with IDs.
    std::ifstream f(pad);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string xml = ss.str();
    EXPECT_NE(xml.find("<Korvane_Structural_Analysis"), std::string::npos);
    EXPECT_NE(xml.find("<BasicData>"), std::string::npos);
    EXPECT_NE(xml.find("<ResultSet ID=\"1\""), std::string::npos);
    EXPECT_NE(xml.find("<NodeDisplacement ID=\"1\" ResultSet=\"1\""), std::string::npos);
    EXPECT_NE(xml.find("<BarEndForce ID=\"1\""), std::string::npos);
}

// The bar end forces of the export are the internal forces just inside the bar ends: on a simply supported 6 m
// beam of two bars with a node moment (mx 8, my 12 kNm) entered at the start of the second beam, the second bar
// carries no torque and starts with a sagging 6 kNm (model signs: sagging negative, start values reversed), the
// first ends with the hogging 6 and carries the torque 8 to its support, as the results file and the extremes.
TEST_F(KpXmlExport, ANodeMomentActsOutsideTheBarEndForces)
{
    g_Model.VrijAlles();
    ASSERT_TRUE(LaadProjectXml(KPRAPPORT_EINDMOMENT, nullptr));
    const kprekdrv::KpAnalyse a = kprekdrv::KpAnaliseerProject(g_Model);
    ASSERT_EQ(a.code, 0);
    const fs::path pad = map_ / "eindmoment.xml";
    ASSERT_TRUE(XmlResultatenExporteren(pad.string(), g_Model, a, {}));
    std::vector<KpXmlResultaatSet> terug;
    ASSERT_TRUE(XmlResultatenLezen(pad.string(), terug));
    ASSERT_EQ(terug.size(), 1u);
    ASSERT_EQ(terug[0].staven.size(), 2u);
    const KpXmlResultaatSet::Staaf &s1 = terug[0].staven[0], &s2 = terug[0].staven[1];
    // Columns: force x, y, z, moment x, y, z.
    const double begin1[6] = {0, 0, 2, 8, 0, 0}, eind1[6] = {0, 0, 2, 8, 6, 0};
    const double begin2[6] = {0, 0, 2, 0, -6, 0}, eind2[6] = {0, 0, 2, 0, 0, 0};
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        EXPECT_NEAR(s1.begin[c], begin1[c], 1e-9);
        EXPECT_NEAR(s1.eind[c], eind1[c], 1e-9);
        EXPECT_NEAR(s2.begin[c], begin2[c], 1e-9);
        EXPECT_NEAR(s2.eind[c], eind2[c], 1e-9);
    }
}

TEST_F(KpXmlExport, OnlyTheSelectedCasesAndCombinations)
{
    KpXmlExportSelectie sel;
    sel.belGevallen = {0, 1};
    sel.combinaties = {1};
    const fs::path pad = map_ / "selectie.xml";
    ASSERT_TRUE(XmlResultatenExporteren(pad.string(), g_Model, analyse_, sel));
    std::vector<KpXmlResultaatSet> terug;
    ASSERT_TRUE(XmlResultatenLezen(pad.string(), terug));
    ASSERT_EQ(terug.size(), 2u);
    EXPECT_EQ(terug[0].soort, "LoadCase");
    EXPECT_EQ(terug[0].nummer, 2);
    EXPECT_EQ(terug[1].soort, "LoadCombination");
    EXPECT_EQ(terug[1].nummer, 1);
}

TEST_F(KpXmlExport, FailuresLeaveNoFile)
{
    kprekdrv::KpAnalyse mislukt;
    mislukt.code = 3;
    std::string fout;
    EXPECT_FALSE(XmlResultatenExporteren((map_ / "x.xml").string(), g_Model, mislukt, {}, &fout));
    EXPECT_FALSE(fs::exists(map_ / "x.xml"));
    EXPECT_NE(fout.find("niet geslaagd"), std::string::npos);
    std::vector<KpXmlResultaatSet> sets;
    EXPECT_FALSE(XmlResultatenLezen((map_ / "bestaat-niet.xml").string(), sets));
}

// The export file of the command: the model records and the results in one file; it opens as a
// project again (the same model) and its results read back; without the mechanics no results.
TEST_F(KpXmlExport, ModelAndResultsInOneFile)
{
    KpXmlExportSelectie sel;
    sel.invoer = true;
    sel.mechanica = true;
    sel.wapening = true;
    const fs::path pad = map_ / "export.xml";
    const int nBalken = g_Model.g_pBalken->count;
    std::string fout, opmerking;
    ASSERT_TRUE(XmlExportBestandSchrijven(pad.string(), g_Model, &analyse_, sel, &fout, &opmerking)) << fout;
    // the concrete results follow when the project has concrete beams, else the remark says there are none
    {
        std::ifstream f(pad);
        std::stringstream ss;
        ss << f.rdbuf();
        const bool beton = ss.str().find("<ReinforcementRemarks") != std::string::npos;
        EXPECT_NE(beton, !opmerking.empty()) << opmerking;
    }
    EXPECT_EQ(GetXmlExportBestandsnaam(), pad.string());
    std::vector<KpXmlResultaatSet> terug;
    ASSERT_TRUE(XmlResultatenLezen(pad.string(), terug));
    VerwachtGelijk(terug, KpXmlResultaatSets(analyse_, g_Model.g_pBelGevallen->count, sel));
    g_Model.VrijAlles();
    ASSERT_TRUE(LaadProjectXml(pad.string(), nullptr));
    EXPECT_EQ(g_Model.g_pBalken->count, nBalken);

    // Only the model: no result groups; mechanics without a successful analysis: refused, no file.
    sel.mechanica = false;
    const fs::path invoer = map_ / "invoer.xml";
    ASSERT_TRUE(XmlExportBestandSchrijven(invoer.string(), g_Model, nullptr, sel, &fout));
    ASSERT_TRUE(XmlResultatenLezen(invoer.string(), terug));
    EXPECT_TRUE(terug.empty());
    sel.mechanica = true;
    EXPECT_FALSE(XmlExportBestandSchrijven((map_ / "geen.xml").string(), g_Model, nullptr, sel, &fout));
    EXPECT_FALSE(fs::exists(map_ / "geen.xml"));
}

// The results are written into the file as they are made; the files have the bytes the archive's document gave
// them (golden files written that way): the model records with a selection, one set (a group of one record gets
// an empty one after it) with a description full of characters to escape, no set at all.  The header's date and
// time are those of the moment.
TEST_F(KpXmlExport, StreamedFilesHaveTheBytesOfTheDocument)
{
    auto lees = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    };
    auto zonderTijd = [](std::string t) {
        for (const char* veld : {" Date=\"", " Time=\""}) {
            const size_t a = t.find(veld);
            if (a != std::string::npos)
                t.erase(a, t.find('"', a + std::strlen(veld)) + 1 - a);
        }
        return t;
    };
    KpXmlExportSelectie metInvoer;
    metInvoer.invoer = true;
    metInvoer.belGevallen = {0, 1};
    metInvoer.combinaties = {1, 0, 0, 1};
    KpXmlExportSelectie een;
    een.belGevallen = {1, 0};
    een.combinaties = {0};
    KpXmlExportSelectie geen;
    geen.belGevallen = {0, 0};
    geen.combinaties = {0};
    const struct {
        const char* golden;
        const KpXmlExportSelectie* sel;
        bool exportCommando;
    } gevallen[] = {{"vloer_3x4_export.xml", &metInvoer, true},
                    {"vloer_3x4_een_set.xml", &een, false},
                    {"vloer_3x4_geen_set.xml", &geen, false}};
    analyse_.sets[0].naam = std::string("a\"b&c<d>e'f\tg\nh\r\x01\x1f\x7f \xc3\xa9") + '\0' + "na";
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.golden);
        const fs::path pad = map_ / g.golden;
        std::string fout;
        ASSERT_TRUE(g.exportCommando ? XmlExportBestandSchrijven(pad.string(), g_Model, &analyse_, *g.sel, &fout)
                                     : XmlResultatenExporteren(pad.string(), g_Model, analyse_, *g.sel, &fout))
            << fout;
        const std::string gemaakt = lees(pad), verwacht = lees(fs::path(KPRAPPORT_GOLDEN_DIR) / g.golden);
        ASSERT_FALSE(verwacht.empty());
        EXPECT_TRUE(zonderTijd(gemaakt) == zonderTijd(verwacht)) << gemaakt.substr(0, 2000);
    }
}

// A write that fails on the way (a full disk) leaves the file that was there.
TEST_F(KpXmlExport, AFailedWriteLeavesTheOldFile)
{
    const fs::path pad = map_ / "oud.xml";
    const std::string oud = "<?xml version=\"1.0\"?>\n<Korvane_Structural_Analysis />\n";
    std::ofstream(pad) << oud;
    VR_SetAtomicWriteFailureHook([](std::size_t geschreven) { return geschreven >= 4096; });
    std::string fout;
    const bool ok = XmlResultatenExporteren(pad.string(), g_Model, analyse_, {}, &fout);
    VR_SetAtomicWriteFailureHook(nullptr);
    EXPECT_FALSE(ok);
    EXPECT_NE(fout.find("niet schrijven"), std::string::npos) << fout;
    std::ifstream f(pad);
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_EQ(ss.str(), oud);
}

// The program-wide selection: reset chooses every load case and combination.
TEST(KpXmlExportSelectie, ResetChoosesEverything)
{
    KpXmlExportSelectie& s = GetXmlExportUitvoerSelectie();
    s.belGevallen.assign(3, 0);
    s.combinaties.clear();
    XmlExportSelectie();
    EXPECT_EQ(s.belGevallen, std::vector<int32_t>(80, 1));
    EXPECT_EQ(s.combinaties, std::vector<int32_t>(999, 1));
}

}  // namespace
