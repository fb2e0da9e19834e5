// The profile outline import from the profile dialog's "DXF Import" button, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "KpModel.h"
#include "KpProjectLaden.h"
#include "KpUndo.h"
#include "ProfDlgToestand.h"
#include "ProfielDxfDialoog.h"
#include "ProfielFiguur.h"
#include "ProfielenDialoog.h"
#include "VrDialogTemplate.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kpprf.h"

namespace {

namespace fs = std::filesystem;

QApplication* App()
{
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char naam[] = "kpzeblib_ui_tests";
        static char* argv[] = {naam, nullptr};
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QApplication::instance());
}

std::string G(int code, const std::string& waarde) { return std::to_string(code) + "\n" + waarde + "\n"; }
std::string Lw(const std::string& laag, std::initializer_list<std::pair<double, double>> p)
{
    std::string s = G(0, "LWPOLYLINE") + G(8, laag) + G(90, std::to_string(p.size())) + G(70, "1");
    for (const auto& [x, y] : p) s += G(10, kpg_DxfGetalTekst(x)) + G(20, kpg_DxfGetalTekst(y));
    return s;
}

void Schermafdruk(QWidget* w, const std::string& naam)
{
    if (const char* dir = std::getenv("VR_SCREENSHOT_DIR")) w->grab().save(QString::fromStdString(std::string(dir) + "/" + naam + ".png"));
}

std::string g_bestand;

TEST(ProfielDxfDialoog, TheButtonImportsAnOutlineAsTheCurrentProfile)
{
    App();
    const fs::path map = fs::temp_directory_path() / ("kpdxfui_" + std::to_string(::getpid()));
    fs::remove_all(map);
    fs::create_directories(map);
    ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, map.c_str(), 4), KPPRF_OK);
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    KpModule lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                     major + minor / 100.0f + build / 10000.0f, 1, nullptr);
    g_Model.VrijAlles();
    UndoLijstenLegen();
    ASSERT_TRUE(KpLaadProjectBestand(std::string(KP_SAMPLE_DIR) + "/vloer_3x4.xml").ok);
    ProfDlg_Toestand() = ProfDlgToestand{};
    // A hollow-core slab 1200 x 265 mm with two cores of 400 x 165 mm, drawn on layer "DOORSNEDE":
    // A = 318000 - 2 x 66000 = 186000 mm2.
    g_bestand = (map / "kanaalplaat.dxf").string();
    std::ofstream(g_bestand, std::ios::binary)
        << G(0, "SECTION") + G(2, "ENTITIES") + Lw("DOORSNEDE", {{0, 0}, {1200, 0}, {1200, 265}, {0, 265}}) +
               Lw("DOORSNEDE", {{100, 50}, {500, 50}, {500, 215}, {100, 215}}) +
               Lw("DOORSNEDE", {{700, 50}, {1100, 50}, {1100, 215}, {700, 215}}) + Lw("MAATVOERING", {{0, 0}, {1, 0}, {1, 1}}) +
               G(0, "ENDSEC") + G(0, "EOF");
    ProfDlg_Open(nullptr, g_Model, 0, g_Model.g_AlgGeg.CalculationType);
    auto* dlg = static_cast<CProfielenDlg*>(ProfDlg_IsOpen());
    ASSERT_NE(dlg, nullptr);
    auto* knop = qobject_cast<QPushButton*>(VrDlgItem(dlg, 13935));
    ASSERT_NE(knop, nullptr);
    EXPECT_EQ(knop->text(), "DXF Import");
    ProfDlg_ZetDxfDialoogHaak([](CProfielDxfDlg& d) {
        d.Bestand()->setText(QString::fromStdString(g_bestand));
        d.LeesLagen();
        ASSERT_EQ(d.Laag()->count(), 2);
        d.Laag()->setCurrentText("DOORSNEDE");
        d.Naam()->setText("KP265 eigen");
        d.Type()->setCurrentIndex(d.Type()->findData(98));
        d.resize(420, d.sizeHint().height());
        Schermafdruk(&d, "profiel_dxf_dialoog");
        d.accept();
    });
    knop->click();
    ProfDlg_ZetDxfDialoogHaak(nullptr);
    const DoorsnedeGeg& d = ProfDlg_Toestand().werkkopie.d;
    EXPECT_STREQ(d.Description, "KP265 EIGEN");
    EXPECT_EQ(d.Type, 98);
    EXPECT_NEAR(d.HeightWithoutTopLayer, 0.265, 1e-9);
    // The figure fills the slab and leaves the two cores open.
    dlg->resize(900, 620);
    dlg->Figuur()->repaint();
    EXPECT_EQ(ProfielOmtrek(d).elementCount() > 0, true);
    Schermafdruk(dlg, "profiel_dxf_kanaalplaat");
    ProfDlg_Sluit();
    ProfDlg_Toestand() = ProfDlgToestand{};
    g_Model.VrijAlles();
    UndoLijstenLegen();
    if (lib) KPLIB_CloseTaalDll(lib);
    KPPRF_Closedb();
    fs::remove_all(map);
}

}  // namespace
