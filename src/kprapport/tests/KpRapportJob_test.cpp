// The report job: output kinds and their files, the abort poll, Cancel leaving no file,
// settings read again before every report.
#include "KpRapportVoorbeeld.h"

#include "dazar.h"
#include "dazar_bestand.h"
#include "kplib_folders.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Lees(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Cancel pressed once, before the n-th poll; counts the polls.
class Annuleer : public KpRapportVoortgang {
public:
    explicit Annuleer(int n) : n_(n) {}
    bool NeemAfbreken() override { return ++polls == n_; }
    void Melding(const std::string& t) override { delen.push_back(t); }
    int polls = 0;
    std::vector<std::string> delen;

private:
    int n_;
};

class KpRapportJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(taal_.Gebonden());
        MaakVoorbeeldProject();
        inst_ = TestInstellingen();
        KpRapportZetInstellingenLezer([this] {
            ++gelezen_;
            return inst_;
        });
        map_ = fs::path(VR_GetWerkDir()) / "job";
        fs::create_directories(map_);
    }
    void TearDown() override
    {
        KpRapportZetInstellingenLezer({});
        g_Model.VrijAlles();
    }
    KpRapportUitslag Maak(int soort, const fs::path& pad, KpRapportVoortgang* v = nullptr)
    {
        KpRapportOpdracht o;
        o.soort = soort;
        o.bestand = pad.string();
        o.selectie.rekenMeldingen = VoorbeeldMeldingen();
        return UitvAfdrukken(o, v);
    }
    KpTaalBinding taal_;
    UitvoerInstellingen inst_;
    int gelezen_ = 0;
    fs::path map_;
};

TEST_F(KpRapportJobTest, EveryKindWritesItsFileFromTheSamePages)
{
    const KpRapportUitslag tekst = Maak(kRapportTekst, map_ / "r.txt");
    ASSERT_TRUE(tekst.ok) << tekst.melding;
    EXPECT_EQ(Lees(map_ / "r.txt"), kpg_TekstUitvoer(tekst.document));
    EXPECT_NE(Lees(map_ / "r.txt").find("\r\n\f"), std::string::npos);

    const KpRapportUitslag csv = Maak(kRapportCsv, map_ / "r.csv");
    ASSERT_TRUE(csv.ok);
    const std::string c = Lees(map_ / "r.csv");
    EXPECT_NE(c.find("1,Permanente belasting,2:Permanent EN1991,,1.00\r\n"), std::string::npos) << c;
    // The Symbol-font letters of the report are their Unicode letters in the text and the CSV, as in the PDF:
    // the psi of the load-case heading and of the combination terms.
    for (const std::string& uit : {Lees(map_ / "r.txt"), c}) {
        for (const char* psi : {"ψ0", "ψ1", "ψ2"}) EXPECT_NE(uit.find(psi), std::string::npos) << psi;
        for (const char* symbool : {" y0 ", " y1 ", " y2 ", ",y0,", ",y1,", ",y2,"})
            EXPECT_EQ(uit.find(symbool), std::string::npos) << symbool;
    }
    EXPECT_NE(c.find(",ψ0,"), std::string::npos) << "a combination term's psi is a field of its own";

    const KpRapportUitslag rtf = Maak(kRapportRtf, map_ / "r.rtf");
    ASSERT_TRUE(rtf.ok);
    EXPECT_EQ(Lees(map_ / "r.rtf").rfind("{\\rtf1", 0), 0u);

    EXPECT_TRUE(Maak(kRapportReferentie, map_ / "ref.txt").ok);
    EXPECT_EQ(Lees(map_ / "ref.txt"), Lees(map_ / "r.txt"));

    // The preview's report file lies in the work folder and reads back to the same pages.
    const KpRapportUitslag voorbeeld = Maak(kRapportVoorbeeld, {});
    ASSERT_TRUE(voorbeeld.ok);
    EXPECT_EQ(fs::path(voorbeeld.bestand).lexically_normal(),
              (fs::path(VR_GetWerkDir()) / "afdrukvoorbeeld.kpg").lexically_normal());
    KpgDocument terug;
    ASSERT_TRUE(kpg_LeesPaginaBestand(voorbeeld.bestand, terug));
    EXPECT_EQ(kpg_TekstUitvoer(terug), kpg_TekstUitvoer(tekst.document));
    EXPECT_EQ(gelezen_, 5) << "the settings are read again before every report";
}

TEST_F(KpRapportJobTest, SettingsReadAgainBeforeEachReport)
{
    ASSERT_TRUE(Maak(kRapportCsv, map_ / "a.csv").ok);
    inst_.CsvDecType = 1;
    ASSERT_TRUE(Maak(kRapportCsv, map_ / "b.csv").ok);
    EXPECT_NE(Lees(map_ / "a.csv").find("1,Permanente belasting,2:Permanent EN1991,,1.00"), std::string::npos);
    EXPECT_NE(Lees(map_ / "b.csv").find("1;Permanente belasting;2:Permanent EN1991;;1,00"), std::string::npos);
    // The page layout follows the margins.
    inst_.KantlBov = inst_.KantlOnd = 60;
    const KpRapportUitslag kort = Maak(kRapportTekst, map_ / "kort.txt");
    EXPECT_EQ(kort.document.inst.regelsPerPagina, 41);
    EXPECT_GT(kort.document.paginas.size(), 2u);
}

TEST_F(KpRapportJobTest, CancelStopsTheReportAndLeavesNoFile)
{
    const fs::path pad = map_ / "afgebroken.txt";
    {
        std::ofstream(pad) << "vorig rapport";
    }
    Annuleer annuleer(2);  // Cancel while the combinations print
    const KpRapportUitslag u = Maak(kRapportTekst, pad, &annuleer);
    EXPECT_FALSE(u.ok);
    EXPECT_TRUE(u.afgebroken);
    EXPECT_EQ(Lees(pad), "vorig rapport");
    EXPECT_EQ(annuleer.polls, 2) << "the job stops at the poll that took the pending abort";
    EXPECT_EQ(annuleer.delen, (std::vector<std::string>{"belastinggevallen", "belastingcombinaties"}));
    for (const auto& e : fs::directory_iterator(map_))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    // A new file name is not created at all.
    Annuleer meteen(1);
    EXPECT_FALSE(Maak(kRapportRtf, map_ / "nieuw.rtf", &meteen).ok);
    EXPECT_FALSE(fs::exists(map_ / "nieuw.rtf"));
}

TEST_F(KpRapportJobTest, AbortPollTakesThePendingAbortOnceAndKeepsItSticky)
{
    tagTHDC ctx;
    EXPECT_FALSE(UitvIsAfgebroken(&ctx));
    ctx.fout = true;
    EXPECT_TRUE(UitvIsAfgebroken(&ctx)) << "the error flag counts";
    EXPECT_FALSE(ctx.afgebroken);
    ctx.fout = false;
    // Through a job: Cancel is taken at the first poll; the context stays aborted, so every
    // later part returns at once (the materials printer checks the flag first).
    Annuleer annuleer(1);
    KpRapportOpdracht o;
    o.soort = kRapportTekst;
    o.bestand = (map_ / "x.txt").string();
    const KpRapportUitslag u = UitvAfdrukken(o, &annuleer);
    EXPECT_TRUE(u.afgebroken);
    EXPECT_EQ(annuleer.polls, 1);
    EXPECT_EQ(GetUitvoerSelectie(), nullptr) << "no selection outside a job";
}

TEST_F(KpRapportJobTest, BadRequestsFailWithAMessage)
{
    KpRapportOpdracht o;
    o.soort = 3;
    EXPECT_EQ(UitvAfdrukken(o, nullptr).melding, "onbekende uitvoersoort 3");
    o.soort = kRapportCsv;
    EXPECT_EQ(UitvAfdrukken(o, nullptr).melding, "geen uitvoerbestand opgegeven");
    o.bestand = (map_ / "geen_map" / "r.csv").string();
    const KpRapportUitslag u = UitvAfdrukken(o, nullptr);
    EXPECT_FALSE(u.ok);
    EXPECT_NE(u.melding.find("kan bestand niet schrijven"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(KpRapportJobTest, NeverReplacesAFolderOrDevice)
{
    fs::create_directories(map_ / "map.txt");
    const KpRapportUitslag u = Maak(kRapportTekst, map_ / "map.txt");
    EXPECT_FALSE(u.ok);
    EXPECT_TRUE(fs::is_directory(map_ / "map.txt"));
}

}  // namespace

#include <unistd.h>

namespace {

// The sample report as RTF converted by LibreOffice headless (one conversion): titles and rows
// in order, and the psi of the header.
TEST_F(KpRapportJobTest, LibreOfficeReadsTheRtfReport)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "soffice (Debian libreoffice-writer-nogui) is not installed; the RTF "
                        "conversion check needs it";
    const fs::path map = map_ / ("lo_" + std::to_string(getpid()));
    fs::create_directories(map / "profiel");
    ASSERT_TRUE(Maak(kRapportRtf, map / "rapport.rtf").ok);
    const std::string cmd = "cd '" + map.string() + "' && HOME='" + map.string() +
                            "' soffice -env:UserInstallation=file://" + (map / "profiel").string() +
                            " --headless --convert-to 'txt:Text (encoded):UTF8' rapport.rtf >soffice.log 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << Lees(map / "soffice.log");
    const std::string t = Lees(map / "rapport.txt");
    ASSERT_FALSE(t.empty()) << "no text written by soffice";
    EXPECT_NE(t.find("ψ0"), std::string::npos);
    size_t pos = 0;
    for (const char* w : {"BELASTINGGEVALLEN", "1 Permanente belasting", "12 Extra geval 12", "BELASTINGCOMBINATIES",
                          "1  Fund.", "2  Kar.", "3  Brand", "MATERIALEN", "1 S235", "PROFIELEN [mm]",
                          "3 Rechthoek 300x500 met", "sparing", "FOUTEN/MELDINGEN", "4,7,9",
                          "Toegepaste normen volgens Eurocode met Nederlandse NB", "NEN-EN 1991-1-1:2002"}) {
        const size_t p = t.find(w, pos);
        ASSERT_NE(p, std::string::npos) << "missing or out of order: " << w;
        pos = p;
    }
    EXPECT_NE(t.find("Blad: 2"), std::string::npos);
}

}  // namespace
