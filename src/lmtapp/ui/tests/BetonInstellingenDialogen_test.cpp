// The concrete settings dialogs in the running program, opened by their menu commands: the bundling switches
// stored on OK (and the results invalidated), the rounding of floor-mesh spacings with its enabling and range,
// the standard diameters sorted, refused outside 4..40 and written only on OK. Each dialog is photographed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>

#include <functional>

#include "BetonInstellingenDialogen.h"
#include "CLmtApp.h"
#include "CMainFrame.h"
#include "DialoogFoto.h"
#include "KpBetonStandaard.h"
#include "KpBetonUi.h"
#include "KpModelGewijzigd.h"
#include "VrDialogTemplate.h"
#include "VrVarEngine.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"

namespace {

struct BetonInstellingen : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    void SetUp() override
    {
        kplib::ClearMessageBoxLog();
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        // A project with concrete sections: without any the concrete settings commands are greyed.
        const std::string project = kplib::CacheHome() + "twee_velden.lmw";
        std::filesystem::create_directories(kplib::CacheHome());
        std::filesystem::copy_file(LMT_BETON_LMW, project, std::filesystem::copy_options::overwrite_existing);
        app->SetArguments({"kplmt", project});
        ASSERT_TRUE(app->Start(0, nullptr));
        ASSERT_NE(app->Frame(), nullptr);
    }
    void TearDown() override
    {
        // the settings as a first start has them
        ruzer1::Beton_SetBundelenHoofdwapening(1);
        ruzer1::Beton_SetBundelen_8_9_1(1);
        BetonDiameterLijsten{}.Schrijf();
        ruzer1::AfrondingHohInstellingen standaard;
        ruzer1::Beton_AfrondingHohInstellingen(1, standaard);
        if (app) {
            app->ExitInstance();
            app.reset();
        }
    }
    // Triggers the menu command and lets `doe` act on its dialog (recognised by control `kenmerk`) once up.
    void Commando(uint32_t id, int kenmerk, const std::function<void(QDialog&)>& doe)
    {
        bool gezien = false;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && VrDlgItem(d, kenmerk) && !gezien) {
                    gezien = true;
                    doe(*d);
                }
        });
        t.start(20);
        ASSERT_TRUE(app->Frame()->HasHandler(id)) << id;
        app->Frame()->Action(id)->trigger();
        t.stop();
        EXPECT_TRUE(gezien) << id;
    }
};

QAbstractButton* Knop(QDialog& d, int id) { return qobject_cast<QAbstractButton*>(VrDlgItem(&d, id)); }
QLineEdit* Veld(QDialog& d, int id) { return qobject_cast<QLineEdit*>(VrDlgItem(&d, id)); }

TEST_F(BetonInstellingen, BundelenOpgeslagenEnResultatenVervallen)
{
    ruzer1::Beton_SetBundelenHoofdwapening(1);
    ruzer1::Beton_SetBundelen_8_9_1(1);
    ruzer1::Beton_SetDubBgl_9_11_4_4(1);
    ZetGewijzigd(0);
    Commando(21000, 1402, [](QDialog& d) {
        for (int id : {1402, 1403}) {
            ASSERT_NE(Knop(d, id), nullptr) << id;
            EXPECT_TRUE(Knop(d, id)->isEnabled()) << id;
            EXPECT_TRUE(Knop(d, id)->isChecked()) << id;
        }
        EXPECT_EQ(d.windowTitle().toStdString(), "Instellingen beton algemeen");
        lmtuitest::Bewaar(&d, "beton_algemeen");
        lmtuitest::GeenAfgesnedenControls(&d, "beton_algemeen");
        Knop(d, 1402)->click();
        Knop(d, 1403)->click();
        Knop(d, 1)->click();
    });
    EXPECT_EQ(ruzer1::Beton_GetBundelenHoofdwapening(), 0);
    EXPECT_EQ(ruzer1::Beton_GetBundelen_8_9_1(), 0);
    EXPECT_EQ(ruzer1::Beton_GetDubBgl_9_11_4_4(), 0);
    EXPECT_TRUE(IsProjectGewijzigd()) << "the results are invalidated";
    // shown as stored; Cancel stores nothing
    ZetGewijzigd(0);
    Commando(21000, 1402, [](QDialog& d) {
        EXPECT_FALSE(Knop(d, 1402)->isChecked());
        Knop(d, 1402)->click();
        Knop(d, 2)->click();
    });
    EXPECT_EQ(ruzer1::Beton_GetBundelenHoofdwapening(), 0);
    EXPECT_FALSE(IsProjectGewijzigd());
}

TEST_F(BetonInstellingen, AfrondingVloerwapening)
{
    ruzer1::AfrondingHohInstellingen standaard;
    ruzer1::Beton_AfrondingHohInstellingen(1, standaard);
    Commando(21002, 1004, [](QDialog& d) {
        EXPECT_TRUE(Knop(d, 1002)->isChecked());
        EXPECT_EQ(Veld(d, 1004)->text().toStdString(), "5");
        EXPECT_EQ(Veld(d, 1005)->text().toStdString(), "50;75;100;150;200;250;300");
        EXPECT_TRUE(Veld(d, 1004)->isEnabled());
        EXPECT_FALSE(Veld(d, 1005)->isEnabled());
        lmtuitest::Bewaar(&d, "beton_vloerwapening");
        lmtuitest::GeenAfgesnedenControls(&d, "beton_vloerwapening");
        // a constant outside 0.1 .. 100 is refused: the dialog stays with the text
        Veld(d, 1004)->setText("150");
        Knop(d, 1)->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(kplib::MessageBoxLog().empty());
        Knop(d, 1003)->click();
        EXPECT_FALSE(Veld(d, 1004)->isEnabled());
        EXPECT_TRUE(Veld(d, 1005)->isEnabled());
        Veld(d, 1005)->setText("100;100;150");
        Knop(d, 1)->click();
    });
    ruzer1::AfrondingHohInstellingen r;
    ruzer1::Beton_AfrondingHohInstellingen(0, r);
    EXPECT_EQ(r.keuze, 2);
    EXPECT_DOUBLE_EQ(r.constante, 5.0) << "not in use: kept";
    EXPECT_EQ(r.reeks[0], 100.0);
    EXPECT_EQ(r.reeks[1], 100.0);
    EXPECT_EQ(r.reeks[2], 150.0);
    EXPECT_EQ(r.reeks[3], 0.0);
    // shown in its short form; back to a constant of 7.5; Cancel on the record leaves it
    Commando(21002, 1004, [](QDialog& d) {
        EXPECT_TRUE(Knop(d, 1003)->isChecked());
        EXPECT_EQ(Veld(d, 1005)->text().toStdString(), "2*100;150");
        Knop(d, 1002)->click();
        Veld(d, 1004)->setText("7.5");
        Knop(d, 1)->click();
    });
    ruzer1::Beton_AfrondingHohInstellingen(0, r);
    EXPECT_EQ(r.keuze, 1);
    EXPECT_DOUBLE_EQ(r.constante, 7.5);
    Commando(21002, 1004, [](QDialog& d) {
        Veld(d, 1004)->setText("9");
        Knop(d, 2)->click();
    });
    ruzer1::Beton_AfrondingHohInstellingen(0, r);
    EXPECT_DOUBLE_EQ(r.constante, 7.5);
}

TEST_F(BetonInstellingen, StandaardDiameters)
{
    BetonDiameterLijsten{}.Schrijf();
    Commando(21001, 1036, [](QDialog& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Standaard diameters");
        const char* balken[] = {"6", "8", "10", "12", "16", "20", "25", "32", ""};
        for (int i = 0; i < 9; ++i) EXPECT_EQ(Veld(d, 1036 + i)->text().toStdString(), balken[i]) << i;
        EXPECT_EQ(Veld(d, 1052)->text().toStdString(), "4.5");
        EXPECT_EQ(Veld(d, 1060)->text().toStdString(), "12");
        EXPECT_EQ(Veld(d, 1061)->text().toStdString(), "");
        EXPECT_EQ(Veld(d, 1070)->text().toStdString(), "12");
        lmtuitest::Bewaar(&d, "beton_diameters");
        lmtuitest::GeenAfgesnedenControls(&d, "beton_diameters");
        // 16, 8, (blank), 12, 8 sorted into 8, 12, 16
        const char* invoer[] = {"16", "8", "", "12", "8", "", "", ""};
        for (int i = 0; i < 8; ++i) Veld(d, 1036 + i)->setText(invoer[i]);
        Knop(d, 167)->click();
        const char* gesorteerd[] = {"8", "12", "16", ""};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Veld(d, 1036 + i)->text().toStdString(), gesorteerd[i]) << i;
        // 3 in the floors and 41 in the stirrups are refused; the dialog stays
        for (int id : {1051, 1066}) {
            const std::string oud = Veld(d, id)->text().toStdString();
            Veld(d, id)->setText(id == 1051 ? "3" : "41");
            kplib::ClearMessageBoxLog();
            Knop(d, 1)->click();
            EXPECT_TRUE(d.isVisible()) << id;
            EXPECT_EQ(kplib::MessageBoxLog().size(), 1u) << id;
            Veld(d, id)->setText(QString::fromStdString(oud));
        }
        Veld(d, 1066)->setText("12.5");
        Knop(d, 1)->click();
    });
    BetonDiameterLijsten l;
    l.lijst = {};
    l.Lees();
    EXPECT_EQ(l.lijst[0][0], 8.0);
    EXPECT_EQ(l.lijst[0][1], 12.0);
    EXPECT_EQ(l.lijst[0][2], 16.0);
    EXPECT_EQ(l.lijst[0][3], 0.0);
    EXPECT_EQ(l.lijst[1][1], 4.5);
    EXPECT_EQ(l.lijst[2][4], 12.5) << "12.5 sorted after 10";
    // Cancel after a refused OK writes nothing
    Commando(21001, 1036, [](QDialog& d) {
        EXPECT_EQ(Veld(d, 1070)->text().toStdString(), "12.5") << "shown with its decimal";
        Veld(d, 1036)->setText("20");
        Veld(d, 1037)->setText("41");
        Knop(d, 1)->click();
        EXPECT_TRUE(d.isVisible());
        Knop(d, 2)->click();
    });
    l.lijst = {};
    l.Lees();
    EXPECT_EQ(l.lijst[0][0], 8.0);
    EXPECT_EQ(l.lijst[0][2], 16.0);
}

TEST(BetonDiameterTekst, HeleEnHalveMaten)
{
    const struct {
        double d;
        const char* tekst;
    } gevallen[] = {{12.0, "12"}, {12.05, "12"}, {12.5, "12.5"}, {4.5, "4.5"}, {32, "32"}};
    for (const auto& g : gevallen) EXPECT_EQ(BetonDiameterTekst(g.d), g.tekst) << g.d;
}

}  // namespace
