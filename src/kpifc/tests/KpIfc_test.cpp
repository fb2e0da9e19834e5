// Tests of the IFC link against the reference plug-in: the record images, the save synchronisation
// (first save inserts, an unchanged save writes nothing, a removed beam's records are deleted, a moved
// support is written), an unlinked project never loads the plug-in, a missing plug-in or operation.
#include "KpIfc.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "KpInvoerSteunpunten.h"
#include "KpModelRecords.h"
#include "kplib_msgbox.h"

namespace fs = std::filesystem;

namespace {

int Telling(const std::string& db, const char* sql)
{
    sqlite3* h = nullptr;
    int n = -1;
    if (sqlite3_open(db.c_str(), &h) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return n;
}

// Two beams along x (8 m with two sectors, 6 m with one) and two supports on the first beam.
void Model(KpModel& m)
{
    m.VrijAlles();
    m.g_AlgGeg.IfcProjID = 7;
    m.g_AlgGeg.IfcCalcID = 3;
    const float lengtes[2][2] = {{5, 3}, {6, 0}};
    for (int b = 0; b < 2; ++b) {
        const int i = KpModel_VoegBalkToe(m);
        ASSERT_EQ(i, b);
        BalkRecord& r = GetBalk(m, i)->rec;
        r.Xstart = 0;
        r.Ystart = static_cast<float>(4 * b);
        r.Xend = lengtes[b][0] + lengtes[b][1];
        r.Yend = r.Ystart;
        r.Length = r.Xend;
        for (float l : lengtes[b]) {
            if (l <= 0)
                continue;
            Sector s{};
            s.Length = l;
            s.SectionStartID = s.SectionEndID = 1;
            ASSERT_GE(KpTabelVoegToe(GetBalk(m, i)->sectoren, &s), 0);
        }
    }
    for (const char* positie : {"0.000", "8.000"}) {
        Steunpunt s{};
        s.BeamID = 1;
        s.SupportTypeID = 1;
        std::snprintf(s.Position, sizeof s.Position, "%s", positie);
        ASSERT_GE(KpTabelVoegToe(KpModel_Steunpunten(m), &s), 0);
    }
}

class Ifc : public ::testing::Test {
protected:
    void SetUp() override
    {
        map_ = fs::temp_directory_path() / ("kpifc_" + std::to_string(::getpid()));
        fs::remove_all(map_);
        fs::create_directories(map_);
        db_ = (map_ / "db.sqlite").string();
        ::setenv("KPIFC_DB", db_.c_str(), 1);
        ::unsetenv("KPLMT_IFC_LIB");
        GetIfcOpslag() = {};
        kplib::ClearMessageBoxLog();
    }
    void TearDown() override
    {
        IfcDll_SluitDatabase(nullptr);
        ::unsetenv("KPLMT_IFC_LIB");
        fs::remove_all(map_);
    }
    int Schrijfacties() { return Telling(db_, "SELECT n FROM schrijf"); }
    fs::path map_;
    std::string db_;
};

TEST_F(Ifc, RecordImagesKeepTheirFieldsAndRefuseAWrongSize)
{
    IfcStaafRecord s;
    s.elementId = 12;
    s.balkNr = 3;
    s.materiaalType = 2;
    s.profiel = "HEA 200";
    s.materiaalNaam = "S235";
    s.materiaalOmschr = "Staal Ø";
    s.x1 = 1.5;
    s.y2 = -2.25;
    s.vrij8[3] = 9;
    uint8_t b[kIfcStaafLengte];
    IfcStaaf_NaarBytes(s, b);
    EXPECT_EQ(b[0], 220);
    EXPECT_EQ(b[16], 3);
    EXPECT_EQ(b[36], 'H');
    EXPECT_EQ(b[84 + 6], 0xD8);  // cp1252
    IfcStaafRecord t;
    ASSERT_TRUE(IfcStaaf_UitBytes(b, t));
    EXPECT_EQ(t, s);
    b[0] = 221;
    EXPECT_FALSE(IfcStaaf_UitBytes(b, t));

    IfcSteunpuntRecord p;
    p.elementId = 4;
    p.balkNr = 2;
    p.omschrijving = ".V.";
    p.x = 3;
    p.y = 4;
    p.gemerkt = 1;
    uint8_t c[kIfcSteunpuntLengte];
    IfcSteunpunt_NaarBytes(p, c);
    EXPECT_EQ(c[0], 116);
    EXPECT_EQ(c[24], '.');
    EXPECT_EQ(c[112], 1);
    IfcSteunpuntRecord q;
    ASSERT_TRUE(IfcSteunpunt_UitBytes(c, q));
    EXPECT_EQ(q, p);
}

TEST_F(Ifc, SavesInsertOnceWriteNothingUnchangedAndDeleteWhatLeftTheModel)
{
    KpModel m;
    Model(m);
    ASSERT_EQ(IfcSync_Opslaan(nullptr, m), 1);
    // Three sectors and two supports inserted; their ids stored in the model.
    EXPECT_EQ(Schrijfacties(), 5);
    EXPECT_EQ(Telling(db_, "SELECT COUNT(*) FROM staaf WHERE calc = 3"), 3);
    EXPECT_EQ(Telling(db_, "SELECT COUNT(*) FROM steunp"), 2);
    const Sector* tweede = GetBalk(m, 0)->sectoren->At<Sector>(1);
    EXPECT_GT(tweede->IfcIDFirstBar, 0);
    EXPECT_EQ(tweede->IfcIDLastBar, tweede->IfcIDFirstBar);
    EXPECT_GT(m.g_pSteunpunten->At<Steunpunt>(1)->IfcID, 0);
    // The second sector of beam 1 runs from x = 5 to 8 m.
    const auto& staaf = GetIfcOpslag().staven[1];
    EXPECT_EQ(staaf.balkNr, 1);
    EXPECT_DOUBLE_EQ(staaf.x1, 5.0);
    EXPECT_DOUBLE_EQ(staaf.x2, 8.0);

    // Unchanged: nothing written.
    ASSERT_EQ(IfcSync_Opslaan(nullptr, m), 1);
    EXPECT_EQ(Schrijfacties(), 5);

    // A support moved: one write. Beam 2 removed: its record deleted.
    std::snprintf(m.g_pSteunpunten->At<Steunpunt>(1)->Position, 12, "%s", "7.000");
    BalkLijstenVrij(*GetBalk(m, 1));
    m.g_pBalken->count = 1;
    ASSERT_EQ(IfcSync_Opslaan(nullptr, m), 1);
    EXPECT_EQ(Schrijfacties(), 7);
    EXPECT_EQ(Telling(db_, "SELECT COUNT(*) FROM staaf"), 2);
    EXPECT_EQ(GetIfcOpslag().staven.size(), 2u);

    // A linked project reads the stored lists back from the database.
    GetIfcOpslag() = {};
    ASSERT_TRUE(IfcDll_LeesStavenEnSteunpunten(nullptr, m));
    EXPECT_EQ(GetIfcOpslag().staven.size(), 2u);
    ASSERT_EQ(GetIfcOpslag().steunpunten.size(), 2u);
    EXPECT_EQ(GetIfcOpslag().steunpunten[0].omschrijving, ".V.");
    ASSERT_EQ(IfcSync_Opslaan(nullptr, m), 1);
    EXPECT_EQ(Schrijfacties(), 7);
}

TEST_F(Ifc, UnlinkedMissingPluginAndMissingOperations)
{
    KpModel m;
    Model(m);
    ::setenv("KPLMT_IFC_LIB", (map_ / "geen.so").c_str(), 1);
    // Not linked: the plug-in is never asked for.
    m.g_AlgGeg.IfcCalcID = 0;
    EXPECT_EQ(IfcSync_Opslaan(nullptr, m), 1);
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
    // Linked, no plug-in: one message, result 0.
    m.g_AlgGeg.IfcCalcID = 3;
    EXPECT_EQ(IfcSync_Opslaan(nullptr, m), 0);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text,
              "Can't load IfcDll:" + (map_ / "geen.so").string() + ", check installation");
    // A library without the operations: result 0, nothing written.
    ::setenv("KPLMT_IFC_LIB", "libsqlite3.so.0", 1);
    EXPECT_EQ(IfcSync_Opslaan(nullptr, m), 0);
    EXPECT_EQ(GetBalk(m, 0)->sectoren->At<Sector>(0)->IfcIDFirstBar, 0);
}

}  // namespace
