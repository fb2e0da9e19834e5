// Standard data and series of the concrete input: the older standard record, series, the checks of the stirrup
// spacings and of an additional-bar diameter, legs, bar counts and the crack-width table services.
#include <gtest/gtest.h>

#include <limits>

#include "KpBelastingTestModel.h"
#include "CVrArchive.h"
#include "KpBetonReeksen.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"

using namespace ruzer1;

namespace {

class BetonReeksen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError();
        kplib::ClearMessageBoxLog();
    }
    // The caption and text of the last message box, or empty texts.
    static kplib::MessageBoxRequest Laatste() {
        const auto& log = kplib::MessageBoxLog();
        return log.empty() ? kplib::MessageBoxRequest{} : log.back().request;
    }
    KpTaalBinding taal_;
};

TEST(BetonStandaardGeg, BeeldVanDe562Bytes) {
    BetonStandaardGeg g;
    g.blok[1][1].verdeelDiameter = 10;
    g.blok[0][0].bijleg[3] = 25;
    g.beugelAfstanden = "200;100";
    const auto b = BetonStandaardGeg_NaarImage(g);
    EXPECT_EQ(VrGetI16(b.data() + 2), 1);                      // calculation type
    EXPECT_EQ(VrGetF64(b.data() + 14), 2.7);                   // carried over
    EXPECT_EQ(VrGetF64(b.data() + 72 + 52), 25.0);             // beam, top, fourth additional diameter
    EXPECT_EQ(VrGetF64(b.data() + 72 + 220 + 110 + 102), 10.0);  // floor, bottom, distribution bars
    EXPECT_EQ(VrGetI16(b.data() + 72 + 220 + 100), 1);         // floor: one main layer
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 520)), "200;100");
    EXPECT_EQ(BetonStandaardGeg_UitImage(b), g);
}

TEST(BetonStandaardGeg, InstellingenNaarGelangHunGetallen) {
    SetAlgInstStr("beton", "alg1", "1 0 3 9 9 450");
    SetAlgInstStr("beton", "alg2", "1 abc");
    SetAlgInstStr("beton", "Vloer_OnderDekking", "3 2 40 41 42");  // five of six: no 16-bit field
    SetAlgInstStr("beton", "Balk_BovenBasisWap", "4 16");          // two of four: the counts stay
    BetonStandaardGeg g;
    BetonStandaardGeg_LeesInstellingen(g);
    EXPECT_EQ(g.elementSoort, 1);
    EXPECT_EQ(g.beugelAlternatief, 3);
    EXPECT_EQ(g.fsrep, 450.0);
    EXPECT_EQ(g.bundelen, 1);
    EXPECT_EQ(g.korrel, 31.5);
    const BetonStandaardBlok& v = g.blok[1][1];
    EXPECT_EQ(v.dekking, 40.0);
    EXPECT_EQ(v.minDekking, 42.0);
    EXPECT_EQ(v.milieu, 1);
    EXPECT_EQ(v.afwijking, 1);
    EXPECT_EQ(g.blok[0][0].diameter1, 16.0);
    EXPECT_EQ(g.blok[0][0].staven1, 2);
    for (const char* k : {"alg1", "alg2", "Vloer_OnderDekking", "Balk_BovenBasisWap"})
        VR_SettingDeleteKey("beton", k, GetProgramXmlFile());
}

TEST(StandaardReeks, LezenAfrondenKleinste) {
    const std::vector<double> r = LeesStandaardReeks("50;300 150,5;abc;0;-5;100", 20);
    EXPECT_EQ(r, (std::vector<double>{300, 150.5, 100, 50}));
    EXPECT_EQ(LeesStandaardReeks("300;150;100", 2), (std::vector<double>{300, 150}));
    const std::vector<double> s = LeesStandaardReeks("300;150;100;75;60;50", 20);
    EXPECT_EQ(RondAfNaarStandaardWaarde(120, s), 100.0);
    EXPECT_EQ(RondAfNaarStandaardWaarde(149.9995, s), 150.0);
    EXPECT_EQ(RondAfNaarStandaardWaarde(40, s), 0.0);
    EXPECT_EQ(KleinsteWaarde(s), 50.0);
    EXPECT_EQ(KleinsteWaarde({}), 10000.0);
}

TEST_F(BetonReeksen, Beugelafstanden) {
    const struct {
        std::string tekst;
        int norm, uitslag;
        const char* melding;  // the expected text of the box, or nullptr for none
    } rijen[] = {
        {"300;150;100;75;60;50", 2, 0, nullptr},
        {"300 150", 2, 1, "Het teken:  is bij de beugelafstanden niet toegestaan!"},
        {"300;1.5.0", 2, 2, "Er is een fout in de beugelafstanden! (vanaf:1.5.0)"},
        {"25;300", 2, 2, "De beugelafstand 25 is niet toegestaan!"},
        {"1;2;3;4;5;6;7;8;9;1;2;3;4;5;6;7;8;9;1;2", 2, 2, "U moet minimaal 1 beugelafstand opgeven en maximaal 20"},
        {";", 2, 2, "U moet minimaal 1 beugelafstand opgeven en maximaal 20"},
        {"350;100", 1, 2, "De beugelafstand 350 is niet toegestaan!"},
        {"350;100", 4, 0, nullptr},
        {"100,5;50", 2, 0, nullptr},
    };
    for (const auto& r : rijen) {
        kplib::ClearMessageBoxLog();
        std::string t = r.tekst;
        EXPECT_EQ(ControleerBeugelafstanden(nullptr, t, r.norm), r.uitslag) << r.tekst;
        if (r.melding)
            EXPECT_EQ(Laatste().text.substr(0, std::string(r.melding).size()), r.melding) << r.tekst;
        else
            EXPECT_TRUE(kplib::MessageBoxLog().empty()) << r.tekst;
    }
    std::string komma = "100,5;50";
    ControleerBeugelafstanden(nullptr, komma, 2);
    EXPECT_EQ(komma, "100.5;50");
}

TEST_F(BetonReeksen, BijlegDiameter) {
    const struct {
        const char* tekst;
        int uitslag;
    } rijen[] = {{"", 0}, {"   ", 0}, {"12,5", 0}, {"16", 0}, {"12.3", 2}, {"12;16", 2}, {"12x", 1}, {"1.2.5", 2}};
    for (const auto& r : rijen) {
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(ControleerBijlegDiameter(nullptr, r.tekst), r.uitslag) << r.tekst;
        EXPECT_EQ(kplib::MessageBoxLog().empty(), r.uitslag == 0) << r.tekst;
    }
    ControleerBijlegDiameter(nullptr, "12;16");
    EXPECT_EQ(Laatste().text.rfind("Er is een fout in de wapeningsdiameters! (vanaf:12;16)", 0), 0u) << Laatste().text;
}

TEST(BetonGegDiensten, BeugelSnedenEnTeksten) {
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    g.potenPerBeugel = 2;
    g.potenPerDoorsnede = 4;
    EXPECT_EQ(BetonGeg_GetBeugelSneden(g), 2);
    g.potenInvoer = 1;
    EXPECT_EQ(BetonGeg_GetBeugelSneden(g), 4);
    EXPECT_EQ(BetonGeg_GetBeugelSnedenMin(g, 6), 6);
    g.potenDetaillering = 1;  // check: the given count stands
    EXPECT_EQ(BetonGeg_GetBeugelSnedenMin(g, 6), 4);
    g.boven.wapening = "3x16";
    g.onder.basisTekstPerModus[1] = "2x12";
    BetonGeg_ZetWapeningTekstenNul(g);
    for (int z = 0; z < 2; ++z) {
        EXPECT_EQ(g.Zijde(z).wapening, "0");
        EXPECT_EQ(g.Zijde(z).basisTekstPerModus[0], "0");
        EXPECT_EQ(g.Zijde(z).basisTekstPerModus[1], "0");
    }
}

TEST(BetonGegDiensten, AantalStavenBijMaxHoh) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double a, b, c, d;
        int e, start;
        bool ok;
        int aantal;
        double hoh;
    } rijen[] = {
        {1000, 40, 10, 300, 1, 0, true, 5, 227.5},  // 1000, 910, 455, 303.3, then 227.5
        {1000, 40, 10, 300, 2, 0, true, 6, 182.0},  // counts 2, 4, 6
        {1000, 40, 10, 300, 0, 0, true, 5, 227.5},  // a step below 1 takes 1
        {200, 40, 10, 300, 1, 0, true, 1, 200.0},
        {1000, 40, 10, 300, 1, 5, true, 6, 182.0},  // from the count passed in, at least one step
        {1000, 40, 10, 0.02, 1, 0, true, 45501, 0.02},
        {1000, 40, 10, 1e-3, 1, 0, false, 0, 0},    // 910001 bars: more than the largest count
        {1000, 40, 10, 0, 1, 0, false, 0, 0},       // no spacing can meet 0
        {1000, 40, 10, -5, 1, 0, false, 0, 0},
        {0, 40, 10, 300, 1, 0, false, 0, 0},
        {1000, 40, 10, inf, 1, 0, false, 0, 0},
    };
    for (const auto& r : rijen) {
        int n = r.start;
        double h = -1;
        EXPECT_EQ(BepaalAantalStavenBijMaxHoh(r.a, r.b, r.c, r.d, r.e, n, h), r.ok) << r.a << " " << r.d;
        EXPECT_EQ(n, r.aantal) << r.a << " " << r.d << " " << r.e;
        EXPECT_NEAR(h, r.hoh, 1e-9) << r.a << " " << r.d;
    }
}

TEST(ScheurTabellen, Voetnoten) {
    const struct {
        int status;
        double unity;
        int voetnoot;
        bool nietVoldaan, overschreden;
    } rijen[] = {{0, 1.0, -1, false, false}, {0, 1.01, 62, true, true}, {1019, 1.2, 80, false, true},
                 {22, 0.5, 94, false, false}, {1008, 0, 63, false, false}, {1020, 0, 81, false, false},
                 {1024, 0, 103, false, false}, {1025, 2, 102, false, true}, {7, 3, -1, false, true}};
    for (const auto& r : rijen) {
        const ScheurMelding m = Beton_ScheurwijdteMeldingNr(r.status, r.unity);
        EXPECT_EQ(m.voetnoot, r.voetnoot) << r.status << " " << r.unity;
        EXPECT_EQ(m.nietVoldaan, r.nietVoldaan) << r.status << " " << r.unity;
        EXPECT_EQ(m.overschreden, r.overschreden) << r.status << " " << r.unity;
    }
}

TEST(ScheurTabellen, TussenresultatenEnRijen) {
    auto item = [](bool geprint, bool tussen, int soort, int buiten, double uitgebreid) {
        ScheurItem i;
        i.geprint = geprint;
        i.marker = tussen ? kScheurTussenresultatenMarker : 0;
        i.soort = soort;
        i.buitenHcEff = buiten;
        i.uitgebreid = uitgebreid;
        return i;
    };
    const std::vector<ScheurItem> items = {item(true, true, 0, 1, 0), item(true, false, 1, 1, 5),
                                           item(false, true, 1, 0, 5), item(true, true, 1, 0, 0)};
    EXPECT_EQ(VoegHcEffOpmerkingToe(items[0]), 101);
    EXPECT_EQ(VoegHcEffOpmerkingToe(items[1]), -1);  // no intermediate results: never the footnote
    EXPECT_TRUE(TabelHeeftScheurTussenresultaten(items));
    EXPECT_TRUE(TabelHeeftScheurTussenresultatenSoort1(items));
    EXPECT_FALSE(TabelHeeftScheurTussenresultatenMetWaarde(items));  // the item with a value is not printed
    EXPECT_EQ(TabelToonRijenPerSoort(items, 1), (std::vector<int>{0, 0, -1, 1}));
    EXPECT_EQ(TabelToonRijenPerSoort(items, 0), (std::vector<int>{1, 0, -1, 0}));
    std::string kop;
    KopBuffer_Kopieer(kop, std::string(200, 'a'));
    EXPECT_EQ(kop.size(), 127u);
    KopBuffer_Kopieer(kop, std::string(126, 'a'));
    KopBuffer_VoegToe(kop, "ØØ");  // a two-byte character does not fit whole after 126 bytes
    EXPECT_EQ(kop.size(), 126u);
}

}  // namespace
