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
    // the L with its flange on top beside a web on the left is an outline the design does not take: the beam is
    // in the output, not designed, with its reason (it was left out without a word)
    const std::size_t balk2 = binair.find("beam 2 ");
    ASSERT_NE(balk2, std::string::npos) << binair;
    EXPECT_NE(binair.find("reason 2 115 ", balk2), std::string::npos) << binair.substr(balk2);
    EXPECT_EQ(BetonUitvoer(xml, map), binair);
    std::string meldingen;
    EXPECT_NE(BetonUitvoer(oud, map, &meldingen), binair);
    EXPECT_NE(meldingen.find("Doorsnede 1 (B*H 1000*500) wordt gelezen als Rechthoek"), std::string::npos) << meldingen;
    EXPECT_NE(meldingen.find("Doorsnede 2 (B*H 600*500) wordt gelezen als Rechthoek"), std::string::npos) << meldingen;
}

}  // namespace
