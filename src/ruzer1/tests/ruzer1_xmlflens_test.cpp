// Flanged concrete sections through the XML project file: a project with a T and an L beam saved as XML gives the
// unattended program the concrete output of its binary file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KpDocument.h"
#include "KpDoorsnedeGeg.h"
#include "KpDoorsnedeProfiel.h"
#include "kputl_contour.h"
#include "kpprf.h"
#include "ruzer1_testmodel.h"

namespace {

namespace fs = std::filesystem;

std::string Lees(const fs::path& pad) {
    std::ifstream f(pad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// kplmt_analyse --concrete on a project file, in a home of its own: the concrete output and the messages.
std::string BetonUitvoer(const fs::path& project, const fs::path& map, std::string* meldingen = nullptr) {
    const fs::path uit = map / (project.filename().string() + ".concrete.txt"), fout = map / "fouten.txt";
    const std::string opdracht = "KPLMT_HOME='" + (map / "home").string() + "' '" KPLMT_ANALYSE "' --text='" +
                                 (map / "resultaten.txt").string() + "' --concrete='" + uit.string() + "' '" +
                                 project.string() + "' 2>'" + fout.string() + "'";
    EXPECT_EQ(std::system(opdracht.c_str()), 0) << Lees(fout);
    if (meldingen) *meldingen = Lees(fout);
    return Lees(uit);
}

// A parametric section of the profile dialog on the first section's image: name, shape and recesses b1, h1, b2,
// h2 (mm).
void ZetVorm(KpDoorsnede& s, const char* naam, int16_t vorm, double b, double h, double b1, double h1, double b2,
             double h2) {
    DoorsnedeGeg d{};
    ASSERT_TRUE(DoorsnedeGeg_UitImage(s, &d));
    d.Type = 2;
    d.ShapeType = vorm;
    d.Width = b / 1000, d.Height = h / 1000;
    d.GapWidthLowerLeft = b1 / 1000, d.GapHeightLowerLeft = h1 / 1000;
    d.GapWidthUpperLeft = b2 / 1000, d.GapHeightUpperLeft = h2 / 1000;
    std::memset(d.Description, 0, sizeof d.Description);
    std::strncpy(d.Description, naam, sizeof d.Description - 1);
    DoorsnedeGeg_NaarImage(d, &s);
    DoorsnedeGeg_VrijDelen(&d);
}

// Two beams of one span of 6 m under 30 kN/m: beam 1 a T of 1000 x 500 (flange 150, web 300), beam 2 an L of
// 600 x 500 (flange 150 on top, web 300 on the left), each with its own concrete data. Saved by the window's
// save in both forms, the unattended program designs them alike from either file. The XML file without the
// sections' shapes (as earlier releases wrote it) reads both as rectangles of the flange width and names them.
TEST(XmlFlens, TAndLBeamsSavedAsXmlGiveTheConcreteOutputOfTheBinaryFile) {
    ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout();
    KpInstalleerBalkGeometrie();
    g_Model.VrijAlles();
    KpModel& m = g_Model;
    ruzer1test::BouwBetonBalken(m, 2, 1, 6.0, 30.0, 1, false, 0.5);
    m.proj.doorsneden.push_back(m.proj.doorsneden[0]);
    ZetVorm(m.proj.doorsneden[0], "B*H 1000*500", 5, 1000, 500, 350, 350, 350, 350);
    ZetVorm(m.proj.doorsneden[1], "B*H 600*500", 3, 600, 500, 300, 350, 0, 0);
    KpImgZetI32(m.proj.doorsneden[1].img.data(), 370, 1);  // its own concrete data
    m.proj.wapDoorsneden.push_back(m.proj.wapDoorsneden[0]);
    GetBalk(m, 1)->rec.DefaultSectionID = 2;
    DoorsnedenHerbepalen(m, false);
    // A = 1000 x 150 + 300 x 350 = 0.255 m2 and 600 x 150 + 300 x 350 = 0.195 m2
    ASSERT_NEAR(KpImgF64(m.proj.doorsneden[0].img.data(), 42), 0.255, 1e-7);
    ASSERT_NEAR(KpImgF64(m.proj.doorsneden[1].img.data(), 42), 0.195, 1e-7);

    const fs::path map = fs::path(std::getenv("KPLMT_HOME") ? std::getenv("KPLMT_HOME") : fs::temp_directory_path().c_str()) /
                         "ruzer1-xmlflens";
    fs::create_directories(map);
    const fs::path lmw = map / "flens.lmw", xml = map / "flens.xml", oud = map / "flens_zonder_vorm.xml";
    ASSERT_EQ(KpDocOpslaan(lmw.string()), 1);
    ASSERT_EQ(KpDocOpslaan(xml.string()), 1);
    KPPRF_Closedb();
    // the same file without the shapes
    std::string tekst = Lees(xml);
    for (const char* sleutel : {"ShapeType", "GapWidthLowerLeft", "GapHeightLowerLeft", "GapWidthUpperLeft",
                                "GapHeightUpperLeft", "GapWidthUpperRight", "GapHeightUpperRight", "GapWidthLowerRight",
                                "GapHeightLowerRight"})
        for (std::size_t k; (k = tekst.find(std::string(" ") + sleutel + "=\"")) != std::string::npos;)
            tekst.erase(k, tekst.find('"', tekst.find('"', k) + 1) + 1 - k);
    std::ofstream(oud, std::ios::binary) << tekst;

    const std::string binair = BetonUitvoer(lmw, map);
    ASSERT_NE(binair.find("beam 1 "), std::string::npos) << binair;
    // the L with its flange on top over a web on the left is designed as its mirror image is (it was said to be
    // an outline the design does not take)
    const std::size_t balk2 = binair.find("beam 2 ");
    ASSERT_NE(balk2, std::string::npos) << binair;
    EXPECT_NE(binair.find("verdict 2 passes", balk2), std::string::npos) << binair.substr(balk2);
    EXPECT_EQ(binair.find("reason 2 115 ", balk2), std::string::npos) << binair.substr(balk2);
    EXPECT_EQ(BetonUitvoer(xml, map), binair);
    std::string meldingen;
    EXPECT_NE(BetonUitvoer(oud, map, &meldingen), binair);
    EXPECT_NE(meldingen.find("Doorsnede 1 (B*H 1000*500) wordt gelezen als Rechthoek"), std::string::npos) << meldingen;
    EXPECT_NE(meldingen.find("Doorsnede 2 (B*H 600*500) wordt gelezen als Rechthoek"), std::string::npos) << meldingen;
}

// The T and L outlines of the profile dialog with their flange on the top or bottom face are all designed, each L
// as its mirror image: one span of 6 m under q = 30 kN/m (M_Ed = 135 kNm), C30/37, B500B, d = 500 - 30 - 8 - 10 =
// 452 mm. An L of 600 x 500 with a flange of 150 and a web of 300: flange on top (L3 web left, L4 web right) the
// whole flange is effective (b_eff,i = min(0.2 x 300 + 0.1 x 6000, 0.2 x 6000, 300) = 300), x = 31.67 mm in the
// flange, A_s = 707.57 mm2; flange at the bottom (L1 web left, L2 web right) the web of 300 takes the compression:
// x = 65.43 mm, A_s = 730.96 mm2. The T upside down (T2, 1000 x 500, overhangs 350, flange 150 at the bottom) has the
// web's 730.96 mm2, above A_s,min of its flange in tension: the uncracked centroid 177.94 mm above the bottom, the
// mean width of the tension zone (150000 + 27.94 x 300) / 177.94 = 890.08 mm, 0.0015062 x 890.08 x 452 = 605.96 mm2.
// These outlines were said to be not designed (reason 115) while their mirror images were designed.
TEST(XmlFlens, TAndLOutlinesAreDesignedLikeTheirMirrorImages) {
    const struct {
        int16_t vorm;
        double b, b1, h1, b2, h2, As;
    } gevallen[] = {{CONTOUR_L3, 600, 300, 350, 0, 0, 707.57}, {CONTOUR_L4, 600, 300, 350, 0, 0, 707.57},
                    {CONTOUR_L1, 600, 300, 350, 0, 0, 730.96}, {CONTOUR_L2, 600, 300, 350, 0, 0, 730.96},
                    {CONTOUR_T2, 1000, 350, 350, 350, 350, 730.96}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.vorm);
        KpInstalleerBalkGeometrie();
        g_Model.VrijAlles();
        ruzer1test::BouwBetonBalken(g_Model, 1, 1, 6.0, 30.0, 1, false, 0.5);
        ZetVorm(g_Model.proj.doorsneden[0], "L of T", g.vorm, g.b, 500, g.b1, g.h1, g.b2, g.h2);
        DoorsnedenHerbepalen(g_Model, false);
        ASSERT_TRUE(ruzer1::BalkHeeftBetonDoorsnede(g_Model, 0));
        ruzer1::BetonGeg geg = ruzer1test::TestBetonGeg(500);
        geg.dwkBreedte = 300;
        const ruzer1::BetonBalkData* d = ruzer1test::OntwerpEersteBalk(g_Model, geg);
        ASSERT_NE(d, nullptr);
        const auto& items = d->resultaat[0].items;
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].Zijde(), 0);
        EXPECT_NEAR(items[0].As[0], g.As, 0.0005 * g.As);
        const ruzer1::BetonBalkUitslag* u = ruzer1::BetonRun(g_Model)->uitslag.Balk(0);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->uitslag.oordeel, ruzer1::BetonOordeel::Voldoet);
    }
}

}  // namespace
