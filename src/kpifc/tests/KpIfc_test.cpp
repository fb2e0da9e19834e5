// Tests of the IFC link against the reference plug-in: the record images, the save synchronisation
// (first save inserts, an unchanged save writes nothing, a removed beam's records are deleted, a moved
// support is written), an unlinked project never loads the plug-in, a missing plug-in or operation.
#include "KpIfc.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <poll.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <tuple>
#include <unistd.h>

#include "KpBalkVelden.h"
#include "KpDoorsnedeProfiel.h"
#include "KpInvoerSteunpunten.h"
#include "KpModelRecords.h"
#include "KpProjectBestand.h"
#include "KpProjectHaken.h"
#include "KpUndo.h"
#include "LmtIpc.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kpprf.h"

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
    static void SetUpTestSuite()
    {
        ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout();
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        taal_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                  major + minor / 100.0f + build / 10000.0f, 1, nullptr);
    }
    static void TearDownTestSuite()
    {
        KPPRF_Closedb();
        if (taal_)
            KPLIB_CloseTaalDll(taal_);
    }
    inline static KpModule taal_ = nullptr;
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
        g_Model.VrijAlles();
        GetIfcOpslag() = {};
        kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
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
    // Opening the linked project without the plug-in: the message once, the model as it was.
    kplib::ClearMessageBoxLog();
    IfcSync_Controleer(nullptr, m);
    EXPECT_EQ(kplib::MessageBoxLog().size(), 1u);
    // A library without the operations: result 0, nothing written.
    ::setenv("KPLMT_IFC_LIB", "libsqlite3.so.0", 1);
    EXPECT_EQ(IfcSync_Opslaan(nullptr, m), 0);
    EXPECT_EQ(GetBalk(m, 0)->sectoren->At<Sector>(0)->IfcIDFirstBar, 0);
}

}  // namespace

// ---- the change processing, the requests of the manager ---------------------------------------------

namespace {

// Material S235 (steel) and section HEA200 of it as section 1 of model m.
void MetStaalprofiel(KpModel& m)
{
    Materiaal mat{};
    std::snprintf(mat.Description, sizeof mat.Description, "S235");
    mat.MaterialType = 1;
    mat.EmodulusX = 210e6;
    ASSERT_EQ(KpTabelVoegToe(KpModel_Materialen(m), &mat), 0);
    KpDoorsnede d;
    ASSERT_TRUE(Doorsnede_ZetProfielNaam(d.img.data(), "HEA200"));
    KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, 1);
    m.proj.doorsneden = {d};
}

// Changes the stored image of one database record.
template <class Record, class Wijzig>
void WijzigRecord(const std::string& db, const char* tabel, int32_t id, Wijzig wijzig)
{
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    std::string sql = std::string("SELECT rec FROM ") + tabel + " WHERE id = ?1";
    ASSERT_EQ(sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr), SQLITE_OK);
    sqlite3_bind_int(st, 1, id);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    std::vector<uint8_t> b(static_cast<const uint8_t*>(sqlite3_column_blob(st, 0)),
                           static_cast<const uint8_t*>(sqlite3_column_blob(st, 0)) + sqlite3_column_bytes(st, 0));
    sqlite3_finalize(st);
    Record r;
    if constexpr (std::is_same_v<Record, IfcStaafRecord>) {
        ASSERT_TRUE(IfcStaaf_UitBytes(b.data(), r));
        wijzig(r);
        IfcStaaf_NaarBytes(r, b.data());
    } else {
        ASSERT_TRUE(IfcSteunpunt_UitBytes(b.data(), r));
        wijzig(r);
        IfcSteunpunt_NaarBytes(r, b.data());
    }
    sql = std::string("UPDATE ") + tabel + " SET rec = ?2 WHERE id = ?1";
    ASSERT_EQ(sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr), SQLITE_OK);
    sqlite3_bind_int(st, 1, id);
    sqlite3_bind_blob(st, 2, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(h);
}

std::vector<std::string> Regels(const std::string& pad)
{
    std::ifstream f(pad);
    std::vector<std::string> r;
    for (std::string l; std::getline(f, l);)
        r.push_back(l);
    return r;
}

std::string Positie(int k) { return KpTekst(g_Model.g_pSteunpunten->At<Steunpunt>(k)->Position); }

}  // namespace

TEST_F(Ifc, ASectionChangedInTheDatabaseIsAppliedOnOpenWithItsReport)
{
    Model(g_Model);
    MetStaalprofiel(g_Model);
    KpZetTekst(g_Model.g_AlgGeg.File, "/projecten/vloer.lmw");
    ASSERT_EQ(IfcSync_Opslaan(nullptr, g_Model), 1);
    const int32_t id = GetBalk(g_Model, 0)->sectoren->At<Sector>(1)->IfcIDFirstBar;
    WijzigRecord<IfcStaafRecord>(db_, "staaf", id, [](IfcStaafRecord& r) {
        r.profiel = "HEB300";
        r.materiaalNaam = "S355";
        r.materiaalOmschr = "S355";
    });
    std::filesystem::remove(IfcSync_RapportPad());
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    UndoLijstenLegen();
    IfcSync_Controleer(nullptr, g_Model);

    // S355 and HEB300 of it are added; only the changed sector takes them; HEA200 stays in use.
    ASSERT_EQ(KpModel_Materialen(g_Model)->count, 2);
    EXPECT_EQ(KpTekst(KpModel_Materialen(g_Model)->At<Materiaal>(1)->Description), "S355");
    EXPECT_EQ(KpModel_Materialen(g_Model)->At<Materiaal>(1)->MaterialType, 1);
    ASSERT_EQ(g_Model.proj.doorsneden.size(), 2u);
    const uint8_t* nieuw = g_Model.proj.doorsneden[1].img.data();
    EXPECT_EQ(KpTekstUtf8(reinterpret_cast<const char*>(nieuw + kDoorsnedeOmschrijving), 48), "HEB300");
    EXPECT_EQ(KpImgI16(nieuw, kDoorsnedeMateriaal), 2);
    EXPECT_EQ(GetBalk(g_Model, 0)->sectoren->At<Sector>(1)->SectionStartID, 2);
    EXPECT_EQ(GetBalk(g_Model, 0)->sectoren->At<Sector>(1)->SectionEndID, 2);
    EXPECT_EQ(GetBalk(g_Model, 0)->sectoren->At<Sector>(0)->SectionStartID, 1);
    EXPECT_EQ(GetBalk(g_Model, 1)->sectoren->At<Sector>(0)->SectionStartID, 1);

    // The report: title, project, one date line, the two header lines and the row aligned under them.
    const std::vector<std::string> r = Regels(IfcSync_RapportPad());
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[1], "Projectbestand:/projecten/vloer.lmw");
    EXPECT_EQ(r[2].rfind("Datum....... : ", 0), 0u);
    EXPECT_EQ(r[2].size(), 15u + 24u);
    EXPECT_EQ(r[3], "          Oude gegevens:                                 Nieuwe gegevens:");
    EXPECT_EQ(r[4], "Balk Sect Mat omschrijving       Prof Omschrijving       Mat omschrijving       Prof Omschrijving      ");
    EXPECT_EQ(r[5], "   1    2   1 S235                  1 HEA200               2 S355                  2 HEB300            ");
    // The question was asked once.
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_EQ(kplib::MessageBoxLog().back().request.type & MB_TYPEMASK, MB_YESNO);

    // One undo step gives the sector its section back.
    ASSERT_EQ(UndoLijst_VoerLaatsteUit(g_Model, 0), 1);
    EXPECT_EQ(GetBalk(g_Model, 0)->sectoren->At<Sector>(1)->SectionStartID, 1);
    EXPECT_EQ(g_Model.proj.doorsneden.size(), 1u);
}

TEST_F(Ifc, SupportsFollowTheDatabaseUnlessTheRecordLiesOffEveryBeam)
{
    Model(g_Model);
    MetStaalprofiel(g_Model);
    ASSERT_EQ(IfcSync_Opslaan(nullptr, g_Model), 1);
    const int32_t tweede = g_Model.g_pSteunpunten->At<Steunpunt>(1)->IfcID;
    // Unchanged database: nothing happens, no question.
    kplib::ClearMessageBoxLog();
    IfcSync_Controleer(nullptr, g_Model);
    EXPECT_TRUE(kplib::MessageBoxLog().empty());

    // Moved off every beam (beyond the end of its beam): the model keeps its support.
    WijzigRecord<IfcSteunpuntRecord>(db_, "steunp", tweede, [](IfcSteunpuntRecord& r) { r.x = 20; });
    IfcSync_Controleer(nullptr, g_Model);
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
    EXPECT_EQ(Positie(1), "8.000");

    // Moved along its beam and 0.25 m to the right: the support follows, with its eccentricity.
    WijzigRecord<IfcSteunpuntRecord>(db_, "steunp", tweede, [](IfcSteunpuntRecord& r) {
        r.x = 6.5;
        r.y = -0.25;
    });
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    IfcSync_Controleer(nullptr, g_Model);
    ASSERT_EQ(SteunpuntAantal(g_Model), 2);
    EXPECT_EQ(Positie(1), "6.500");
    EXPECT_FLOAT_EQ(g_Model.g_pSteunpunten->At<Steunpunt>(1)->Eccentricity, -0.25f);
    EXPECT_EQ(Positie(0), "0.000");
    double x = 0, y = 0;
    GetSteunpuntCoordinaten(g_Model, 1, x, y, 1);
    EXPECT_NEAR(x, 6.5, 1e-6);
    EXPECT_NEAR(y, -0.25, 1e-6);

    // A new record in the database on beam 2 adds a support; one off every beam adds nothing.
    for (double px : {3.0, 30.0}) {
        IfcSteunpuntRecord r;
        r.balkNr = 2;
        r.x = px;
        r.y = 4;
        uint8_t b[kIfcSteunpuntLengte];
        IfcSteunpunt_NaarBytes(r, b);
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(db_.c_str(), &h), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(h, "INSERT INTO steunp(calc, rec) VALUES(3, ?1)", -1, &st, nullptr), SQLITE_OK);
        sqlite3_bind_blob(st, 1, b, kIfcSteunpuntLengte, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
        sqlite3_close(h);
    }
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    IfcSync_Controleer(nullptr, g_Model);
    ASSERT_EQ(SteunpuntAantal(g_Model), 3);
    EXPECT_EQ(g_Model.g_pSteunpunten->At<Steunpunt>(2)->BeamID, 2);
    EXPECT_EQ(Positie(2), "3.000");
    EXPECT_GT(g_Model.g_pSteunpunten->At<Steunpunt>(2)->IfcID, 0);

    // Removed in the database: the support leaves the model.
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db_.c_str(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, ("DELETE FROM steunp WHERE id = " + std::to_string(tweede)).c_str(), nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(h);
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    IfcSync_Controleer(nullptr, g_Model);
    ASSERT_EQ(SteunpuntAantal(g_Model), 2);
    EXPECT_EQ(Positie(1), "3.000");
}

TEST_F(Ifc, TheProjectFileSavesAndChecksTheLinkThroughItsHooks)
{
    IfcInstalleer();
    Model(g_Model);
    MetStaalprofiel(g_Model);
    const std::string pad = (map_ / "vloer.lmw").string();
    KpZetTekst(g_Model.g_AlgGeg.File, pad);
    // A save under another name writes nothing to the database; the plain save writes every record.
    ASSERT_EQ(SchrijfProjectOpslaanAls(nullptr, (map_ / "kopie.lmw").string()), 1);
    EXPECT_LE(Schrijfacties(), 0);
    ASSERT_EQ(SchrijfProject(nullptr, pad, kSchrijfProject), 1);
    EXPECT_EQ(Schrijfacties(), 5);
    // A timed backup does not either.
    ASSERT_EQ(SchrijfProject(nullptr, (map_ / "backup.lmw").string(), kSchrijfBackup), 1);
    EXPECT_EQ(Schrijfacties(), 5);
    // Opening the project reads the stored lists from the database.
    GetIfcOpslag() = {};
    kplib::ClearMessageBoxLog();
    ASSERT_EQ(LeesProject(nullptr, pad, kLeesOpenen, false), 1);
    // The ids the save got from the database are in the file: nothing to apply, no question.
    EXPECT_GT(GetBalk(g_Model, 1)->sectoren->At<Sector>(0)->IfcIDFirstBar, 0);
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
    EXPECT_EQ(GetIfcOpslag().staven.size(), 3u);
    EXPECT_EQ(GetIfcOpslag().steunpunten.size(), 2u);
    ASSERT_EQ(SchrijfProject(nullptr, pad, kSchrijfProject), 1);
    EXPECT_EQ(Schrijfacties(), 5);
    KpZetNaOpslaan(nullptr);
    KpZetNaOpenen(nullptr);
}

TEST_F(Ifc, RequestBuildsAModelFromTheDatabaseThroughTheSocket)
{
    // The database: beam 1 in two records (the second lengthens it), beam 2, a support at the end of beam 1.
    struct Staaf {
        int nr;
        double x1, y1, x2, y2;
        const char* profiel;
    } staven[] = {{1, 0, 0, 5, 0, "HEA200"}, {1, 5, 0, 8, 0, "HEA200"}, {2, 0, 4, 6, 4, "HEB300"}};
    {
        KpModel leeg;
        leeg.g_AlgGeg.IfcProjID = 7;
        leeg.g_AlgGeg.IfcCalcID = 3;
        ASSERT_TRUE(IfcDll_Laad(nullptr, true));
        for (const Staaf& s : staven) {
            IfcStaafRecord r;
            r.balkNr = s.nr;
            r.materiaalType = 1;
            r.materiaalNaam = r.materiaalOmschr = "S235";
            r.profiel = s.profiel;
            r.x1 = s.x1;
            r.y1 = s.y1;
            r.x2 = s.x2;
            r.y2 = s.y2;
            ASSERT_TRUE(IfcDll_SchrijfStaaf(nullptr, leeg, r, 0));
        }
        IfcSteunpuntRecord p;
        p.balkNr = 1;
        p.x = 8;
        p.omschrijving = "P1";
        ASSERT_TRUE(IfcDll_SchrijfSteunpunt(nullptr, leeg, p, 0));
    }
    g_Model.g_AlgGeg.Standard = 1;

    const std::string sock = (map_ / "kplmt.sock").string();
    LmtIpcServer server;
    ASSERT_TRUE(server.Open(sock));
    LmtIpcDiensten diensten;
    diensten.ifc = [](int32_t c, const std::string& p) { return IfcSync_Antwoord(nullptr, c, p, IfcDiensten{}); };
    auto vraag = [&](int32_t code, const std::string& payload) {
        int32_t a = -1;
        std::thread t([&] { EXPECT_TRUE(LmtIpcZend(sock, code, payload, a)); });
        pollfd pf{server.fd(), POLLIN, 0};
        ::poll(&pf, 1, 5000);
        server.VerwerkVerbinding([&](int32_t c, const std::string& p) { return LmtIpcAntwoord(c, p, diensten); });
        t.join();
        return a;
    };
    IfcCopyData d;
    d.pad = (map_ / "ifc.lmw").string();
    d.projId = 7;
    d.calcId = 3;
    d.guid = "{00000000-0000-4000-8000-00000000000A}";
    const std::string frame = IfcCopyData_Maak(d);
    // Short frames, a path without terminator and a project that is no file are answered 0.
    EXPECT_EQ(vraag(kIpcIfcLaden, frame.substr(0, 471)), 0);
    std::string zonderEinde = frame;
    std::fill(zonderEinde.begin() + 4, zonderEinde.begin() + 264, 'a');
    EXPECT_EQ(vraag(kIpcIfcLaden, zonderEinde), 0);
    EXPECT_EQ(vraag(kIpcIfcProject, frame), 0);
    EXPECT_EQ(g_Model.g_AlgGeg.Standard, 1);

    ASSERT_EQ(vraag(kIpcIfcLaden, frame), 1);
    EXPECT_EQ(g_Model.g_AlgGeg.Standard, 2);
    EXPECT_EQ(g_Model.g_AlgGeg.IfcProjID, 7);
    EXPECT_EQ(g_Model.g_AlgGeg.IfcCalcID, 3);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.IfcDBguid), d.guid);
    ASSERT_EQ(GetAantalBalken(g_Model), 2);
    const BalkRecord& b1 = GetBalk(g_Model, 0)->rec;
    EXPECT_FLOAT_EQ(b1.Xend, 8.0f);
    EXPECT_FLOAT_EQ(b1.Length, 8.0f);
    EXPECT_EQ(KpTekst(b1.ConnectionCodeStart), "WDM");
    ASSERT_EQ(GetBalk(g_Model, 0)->sectoren->count, 2);
    EXPECT_FLOAT_EQ(GetBalk(g_Model, 0)->sectoren->At<Sector>(0)->Length, 5.0f);
    EXPECT_FLOAT_EQ(GetBalk(g_Model, 0)->sectoren->At<Sector>(1)->Length, 3.0f);
    EXPECT_GT(GetBalk(g_Model, 0)->sectoren->At<Sector>(1)->IfcIDFirstBar, 0);
    // The node at x = 5 served one beam end only: it moved to x = 8.
    ASSERT_EQ(KpModel_Knopen(g_Model)->count, 4);
    EXPECT_DOUBLE_EQ(KpModel_Knopen(g_Model)->At<Knoop>(1)->X, 8.0);
    EXPECT_EQ(GetBalk(g_Model, 1)->rec.DefaultSectionID, 2);
    EXPECT_EQ(g_Model.proj.doorsneden.size(), 2u);
    ASSERT_EQ(SteunpuntAantal(g_Model), 1);
    EXPECT_EQ(Positie(0), "8.000");
    EXPECT_EQ(g_Model.g_pSteunpunten->At<Steunpunt>(0)->BeamID, 1);
    // The project file was made at the manager's path, and 1211 for it now refreshes the open project.
    EXPECT_TRUE(fs::exists(d.pad));
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(vraag(kIpcIfcProject, frame), 1);
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
}

TEST_F(Ifc, TheManagerIsToldOfASaveOnItsSocket)
{
    const char* oud = std::getenv("XDG_RUNTIME_DIR");
    const std::string vorige = oud ? oud : "";
    ::setenv("XDG_RUNTIME_DIR", map_.c_str(), 1);
    kplib::ResetFolderCache();
    const std::string sock = kplib::RuntimeDir() + "kpifc_beheer_test.sock";
    LmtIpcServer beheer;
    ASSERT_TRUE(beheer.Open(sock));
    std::atomic<int32_t> ontvangen{0};
    ASSERT_TRUE(beheer.Start([&](int32_t c, const std::string&, const std::atomic<bool>&) {
        ontvangen = c;
        return 1;
    }));
    Model(g_Model);
    ASSERT_EQ(IfcSync_Opslaan(nullptr, g_Model), 1);
    beheer.Sluit();
    EXPECT_EQ(ontvangen.load(), kIfcMelding);
    if (oud)
        ::setenv("XDG_RUNTIME_DIR", vorige.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
    kplib::ResetFolderCache();
}

TEST_F(Ifc, TheStandInManagerChangesTheDatabaseAndTheOpenApplies)
{
    Model(g_Model);
    MetStaalprofiel(g_Model);
    ASSERT_EQ(IfcSync_Opslaan(nullptr, g_Model), 1);
    const std::string beheer = KPIFC_BEHEER;
    const int32_t staaf = GetBalk(g_Model, 1)->sectoren->At<Sector>(0)->IfcIDFirstBar;
    const int32_t steunpunt = g_Model.g_pSteunpunten->At<Steunpunt>(0)->IfcID;
    EXPECT_EQ(std::system((beheer + " profiel " + std::to_string(staaf) + " HEB300 S355 1").c_str()), 0);
    EXPECT_EQ(std::system((beheer + " verplaats " + std::to_string(steunpunt) + " 1.5 0").c_str()), 0);
    EXPECT_NE(std::system((beheer + " verwijder 99999 2>/dev/null").c_str()), 0);
    EXPECT_NE(std::system((beheer + " onzin 2>/dev/null").c_str()), 0);
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    IfcSync_Controleer(nullptr, g_Model);
    EXPECT_EQ(GetBalk(g_Model, 1)->sectoren->At<Sector>(0)->SectionStartID, 2);
    EXPECT_EQ(GetBalk(g_Model, 0)->sectoren->At<Sector>(0)->SectionStartID, 1);
    EXPECT_EQ(Positie(0), "1.500");
}

// Records the model cannot take are left out and said: a calculation of 600 beams in a row along x (601 points,
// the node table holds 500) gives the 499 beams whose ends fit and one message counting the 101 left out; a support
// at y = 1e300 (once a support of infinite eccentricity) or 1000 m beside its beam (the grillage is 499 m long) is
// not made, and said. On opening the linked project the same support records are said again and change nothing.
TEST_F(Ifc, RecordsOutsideTheModelOrBeyondItsTablesAreLeftOutAndSaid)
{
    {
        KpModel leeg;
        leeg.g_AlgGeg.IfcProjID = 7;
        leeg.g_AlgGeg.IfcCalcID = 3;
        ASSERT_TRUE(IfcDll_Laad(nullptr, true));
        IfcStaafRecord r;
        r.materiaalType = 1;
        r.materiaalNaam = r.materiaalOmschr = "S235";
        r.profiel = "HEA200";
        r.balkNr = 1;
        r.x2 = 1;
        ASSERT_TRUE(IfcDll_SchrijfStaaf(nullptr, leeg, r, 0));  // the plug-in makes its tables
        IfcDll_SluitDatabase(nullptr);
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(db_.c_str(), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
        const auto voegToe = [&](const char* tabel, const uint8_t* b, int n) {
            sqlite3_stmt* st = nullptr;
            const std::string sql = std::string("INSERT INTO ") + tabel + "(calc, rec) VALUES(3, ?1)";
            ASSERT_EQ(sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr), SQLITE_OK);
            sqlite3_bind_blob(st, 1, b, n, SQLITE_TRANSIENT);
            ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
        };
        for (int k = 2; k <= 600; ++k) {
            r.balkNr = k;
            r.x1 = k - 1;
            r.x2 = k;
            uint8_t b[kIfcStaafLengte];
            IfcStaaf_NaarBytes(r, b);
            voegToe("staaf", b, kIfcStaafLengte);
        }
        // Beam 1: its start, a point 1000 m beside its middle, and one at y = 1e300.
        for (const auto& [x, y] : {std::pair<double, double>{0, 0}, {0.5, 1000}, {0, 1e300}}) {
            IfcSteunpuntRecord sp;
            sp.balkNr = 1;
            sp.x = x;
            sp.y = y;
            uint8_t b[kIfcSteunpuntLengte];
            IfcSteunpunt_NaarBytes(sp, b);
            voegToe("steunp", b, kIfcSteunpuntLengte);
        }
        ASSERT_EQ(sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
    }
    IfcCopyData d;
    d.projId = 7;
    d.calcId = 3;
    kplib::ClearMessageBoxLog();
    ASSERT_EQ(IfcSync_Laden(nullptr, d, IfcDiensten{}), 1);
    EXPECT_EQ(GetAantalBalken(g_Model), 499);
    ASSERT_EQ(SteunpuntAantal(g_Model), 1);
    EXPECT_EQ(Positie(0), "0.000");
    EXPECT_FLOAT_EQ(g_Model.g_pSteunpunten->At<Steunpunt>(0)->Eccentricity, 0.0f);
    const auto melding = [](const std::string& stuk) {
        int n = 0;
        for (const auto& m : kplib::MessageBoxLog())
            n += m.request.text.find(stuk) != std::string::npos;
        return n;
    };
    EXPECT_EQ(melding("101 van de 600 staafrecords en 2 van de 3 steunpuntrecords niet in het model overgenomen"), 1);
    EXPECT_EQ(melding("de staafrecords vanaf nummer 500 zijn weggelaten"), 1);
    EXPECT_EQ(melding("Steunpuntrecord 2 (balk 1): het punt (0.5, 1000)"), 1);
    EXPECT_EQ(melding("Steunpuntrecord 3 (balk 1): het punt (0, 1e+300)"), 1);

    // The linked project opened again: the two records are said once more, the model keeps its one support.
    kplib::ClearMessageBoxLog();
    IfcSync_Controleer(nullptr, g_Model);
    EXPECT_EQ(SteunpuntAantal(g_Model), 1);
    EXPECT_EQ(melding("0 van de 600 staafrecords en 2 van de 3 steunpuntrecords"), 1);
}
