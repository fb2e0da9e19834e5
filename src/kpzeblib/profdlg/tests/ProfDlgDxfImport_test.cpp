// The outline of an own profile read from a DXF file: outlines and holes, the own profile store, the current
// profile taking it over, and what is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "KpModelRecords.h"
#include "KpRecords.h"
#include "KpUndo.h"
#include "ProfDlgDxfImport.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kpprf.h"

namespace {

namespace fs = std::filesystem;

std::string G(int code, const std::string& waarde) { return std::to_string(code) + "\n" + waarde + "\n"; }
// An R12 POLYLINE through the corners (x0, y0) .. (x1, y1), closed by its flag.
std::string Rechthoek(const std::string& laag, double x0, double y0, double x1, double y1)
{
    std::string s = G(0, "POLYLINE") + G(8, laag) + G(66, "1") + G(70, "1");
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
        s += G(0, "VERTEX") + G(8, laag) + G(10, kpg_DxfGetalTekst(x)) + G(20, kpg_DxfGetalTekst(y));
    return s + G(0, "SEQEND");
}
std::string Bestand(const std::string& entiteiten)
{
    return G(0, "SECTION") + G(2, "HEADER") + G(9, "$ACADVER") + G(1, "AC1009") + G(0, "ENDSEC") + G(0, "SECTION") +
           G(2, "ENTITIES") + entiteiten + G(0, "ENDSEC") + G(0, "EOF");
}

class ProfDlgDxf : public ::testing::Test {
protected:
    void SetUp() override
    {
        map_ = fs::temp_directory_path() / ("kpprf_eigen_" + std::to_string(::getpid()));
        fs::remove_all(map_);
        fs::create_directories(map_);
        ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, map_.c_str(), 4), KPPRF_OK) << KPPRF_LaatsteFout();
        g_Model.VrijAlles();
        UndoLijstenLegen();
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                 major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        kplib::ClearMessageBoxLog();
        ProfDlg_Toestand() = ProfDlgToestand{};
        ::Materiaal beton{};
        beton.MaterialType = 2;
        std::strcpy(beton.Description, "C30/37");
        beton.EmodulusX = 30000;
        KpTabelVoegToe(KpModel_Materialen(g_Model), &beton);
        ProfDlg_Voorbereiden(ProfDlg_Toestand(), g_Model, 0, 1);
    }
    void TearDown() override
    {
        ProfDlg_Toestand() = ProfDlgToestand{};
        g_Model.VrijAlles();
        UndoLijstenLegen();
        if (lib_) KPLIB_CloseTaalDll(lib_);
        KPPRF_Closedb();
        fs::remove_all(map_);
    }
    std::string Dxf(const std::string& naam, const std::string& entiteiten)
    {
        const std::string pad = (map_ / naam).string();
        std::ofstream(pad, std::ios::binary) << Bestand(entiteiten);
        return pad;
    }
    fs::path map_;
    KpModule lib_ = nullptr;
};

TEST_F(ProfDlgDxf, OutlineWithAHoleBecomesAnOwnProfileFoundAgainAfterARestart)
{
    // A slab 1200 x 200 mm with a hole 200 x 100 mm: A = 240000 - 20000 = 220000 mm2, drawn anywhere in the
    // drawing (its values do not depend on where). A line on another layer is no part of it.
    const std::string pad = Dxf("plaat.dxf", Rechthoek("PROFIEL", 5000, 3000, 6200, 3200) +
                                                 Rechthoek("profiel", 5500, 3050, 5700, 3150) + Rechthoek("ANDERS", 0, 0, 10, 10));
    const std::vector<std::string> lagen = ProfDlg_DxfLagen(pad);
    ASSERT_EQ(lagen.size(), 2u);
    EXPECT_EQ(lagen[0], "PROFIEL");
    ProfDlgToestand& t = ProfDlg_Toestand();
    std::string fout;
    ASSERT_EQ(ProfDlg_DxfImporteer(t, {pad, "Profiel", "Plaat met sparing", 99}, &fout), 1) << fout;
    const DoorsnedeGeg& d = t.werkkopie.d;
    EXPECT_EQ(d.Type, 99);
    EXPECT_NEAR(d.Area, 0.22, 1e-7);
    EXPECT_NEAR(d.Height, 0.2, 1e-7);
    EXPECT_NEAR(d.Width, 1.2, 1e-7);
    EXPECT_EQ(d.MaterialID, 1);
    // The tree lists it among the library profiles.
    bool gevonden = false;
    for (const ProfBoomItem& it : t.boom.items) gevonden = gevonden || it.tekst.find("PLAAT MET SPARING") != std::string::npos ||
                                                           it.tekst.find("Plaat met sparing") != std::string::npos;
    EXPECT_TRUE(gevonden);

    // The program starts again: the own store still holds the profile with its outline.
    KPPRF_Closedb();
    ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, map_.c_str(), 4), KPPRF_OK);
    ProfielWaarden w;
    ASSERT_EQ(KPPRF_GetProfWaarden("plaat met sparing", &w, nullptr, 1, 0, 1), 0);
    EXPECT_NEAR(w.a, 220000, 1e-2);
    EXPECT_EQ(static_cast<int>(w.type), 99);
    ProfielRecord rec;
    ProfielRecord_Init(&rec);
    VProfielVorm v;
    ASSERT_EQ(KPPRF_GetVProfielVormVanProfiel("Plaat met sparing", &rec, &v), 0);
    EXPECT_EQ(v.aantalDelen, 2);
    double r[25];
    ASSERT_EQ(KPPRF_BepaalDrsnGrootheden(&v, 2, r), 0);
    EXPECT_NEAR(r[0], 220000, 1e-6);
    EXPECT_NEAR(r[2], 100, 1e-9);  // centroid at half the height: the hole lies in the middle
    KPPRF_FreeVProfielVorm(&v);
}

TEST_F(ProfDlgDxf, FloorSlabGetsItsTopLayer)
{
    const std::string pad = Dxf("vloer.dxf", Rechthoek("V", 0, 0, 1200, 200));
    std::string fout;
    ProfDlgToestand& t = ProfDlg_Toestand();
    ASSERT_EQ(ProfDlg_DxfImporteer(t, {pad, "V", "Vloerdeel", 97}, &fout), 1) << fout;
    EXPECT_EQ(t.werkkopie.d.Type, 97);
    EXPECT_NEAR(t.werkkopie.d.TopLayerHeight, 0.15, 1e-12);
    EXPECT_NEAR(t.werkkopie.d.HeightWithoutTopLayer, 0.2, 1e-7);
    EXPECT_NEAR(t.werkkopie.d.Height, 0.35, 1e-7);
}

TEST_F(ProfDlgDxf, WhatIsRefusedChangesNothing)
{
    struct Geval {
        const char* wat;
        std::string entiteiten;
        std::string laag, naam;
        int16_t type;
    };
    const std::vector<Geval> gevallen = {
        {"no outline on the layer", Rechthoek("A", 0, 0, 10, 10), "B", "Eigen 1", 99},
        {"outlines that cross", Rechthoek("A", 0, 0, 100, 100) + Rechthoek("A", 50, 50, 150, 150), "A", "Eigen 2", 99},
        {"a name of the library", Rechthoek("A", 0, 0, 100, 100), "A", "HEA200", 99},
        {"a name of a series", Rechthoek("A", 0, 0, 100, 100), "A", "B*H 300*400", 99},
        {"a name too long", Rechthoek("A", 0, 0, 100, 100), "A", std::string(30, 'N'), 99},
        {"a type of no own profile", Rechthoek("A", 0, 0, 100, 100), "A", "Eigen 3", 4},
    };
    ProfDlgToestand& t = ProfDlg_Toestand();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const DoorsnedeWerk voor = t.werkkopie;
        const int32_t aantal = KPPRF_AantalProfielen();
        std::string fout;
        EXPECT_EQ(ProfDlg_DxfImporteer(t, {Dxf("x.dxf", g.entiteiten), g.laag, g.naam, g.type}, &fout), 0);
        EXPECT_FALSE(fout.empty());
        EXPECT_TRUE(DoorsnedeGeg_IsGelijk(t.werkkopie.d, voor.d));
        EXPECT_EQ(KPPRF_AantalProfielen(), aantal);
    }
    std::string fout;
    EXPECT_EQ(ProfDlg_DxfImporteer(t, {(map_ / "bestaat_niet.dxf").string(), "A", "Eigen 4", 99}, &fout), 0);
    EXPECT_NE(fout.find("bestaat_niet.dxf"), std::string::npos);
}

}  // namespace
