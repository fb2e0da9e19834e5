// The DXF import dialog: the enabling rules of its controls, the beams' extended data left unbound, and an
// import through the dialog that fills the model and keeps the settings in the project.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "KpInvoerBalken.h"
#include "KpInvoerStramienen.h"
#include "KpModel.h"
#include "KpNieuwProject.h"
#include "KpUndo.h"
#include "LmtDxfImportDialoog.h"
#include "VrDialogTemplate.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

namespace fs = std::filesystem;

namespace {

QApplication* DxfApp()
{
    if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return a;
    static int argc = 1;
    static char naam[] = "lmtapp_ui_tests";
    static char* argv[] = {naam, nullptr};
    return new QApplication(argc, argv);
}

bool DxfBind()
{
    if (KPLIB_GetTxtLib())
        return true;
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    const float release = major + minor / 100.0f + build / 10000.0f;
    return KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", release, 1, nullptr) != nullptr;
}

std::string G(int code, const std::string& v) { return std::to_string(code) + "\n" + v + "\n"; }

std::string Lijn(const std::string& laag, int x1, int y1, int x2, int y2)
{
    return G(0, "LINE") + G(8, laag) + G(10, std::to_string(x1)) + G(20, std::to_string(y1)) +
           G(11, std::to_string(x2)) + G(21, std::to_string(y2));
}
std::string Tekst(const std::string& laag, int x, int y, const std::string& t)
{
    return G(0, "TEXT") + G(8, laag) + G(10, std::to_string(x)) + G(20, std::to_string(y)) + G(40, "200") + G(1, t);
}

bool Aan(QWidget* d, int id) { return VrDlgItem(d, id) && VrDlgItem(d, id)->isEnabled(); }
void Klik(QWidget* d, int id)
{
    if (auto* c = qobject_cast<QCheckBox*>(VrDlgItem(d, id)))
        c->click();
    else if (auto* r = qobject_cast<QRadioButton*>(VrDlgItem(d, id)))
        r->click();
}
void Typ(QWidget* d, int id, const char* t) { qobject_cast<QLineEdit*>(VrDlgItem(d, id))->setText(QString::fromUtf8(t)); }

TEST(LmtDxfImportDialoog, EnablingRulesAndAnImportThroughTheDialog)
{
    DxfApp();
    ASSERT_TRUE(DxfBind());
    UndoLijstenLegen();
    InitNieuwProject(nullptr, false, false, true);
    kplib::ClearMessageBoxLog();
    const fs::path map = fs::temp_directory_path() / ("lmtdxfdlg_" + std::to_string(::getpid()));
    fs::create_directories(map);
    const std::string pad = (map / "plan.dxf").string();
    std::ofstream(pad) << G(0, "SECTION") << G(2, "ENTITIES") << Lijn("STR", 0, 0, 12000, 0) << Tekst("STRT", 6000, 300, "A")
                       << Lijn("STR", 0, 6000, 12000, 6000) << Tekst("STRT", 6000, 6300, "B")
                       << Lijn("STR", 0, 0, 0, 6000) << Tekst("STRT", 300, 3000, "1")
                       << Lijn("STR", 12000, 0, 12000, 6000) << Tekst("STRT", 11700, 3000, "2")
                       << Lijn("BLK", 0, 0, 12000, 0) << Tekst("BLKT", 6000, -300, "L1")
                       << G(0, "ENDSEC") << G(0, "EOF");
    // The project's copy names the file, so the file choice does not open by itself.
    DxfInInstellingen project;
    project.Bestand = pad;
    project.Mode = 1;
    DxfIn_NaarBytes(project, g_Model.proj.dxfAlg, g_Model.proj.dxfZs);

    QWidget ouder;
    QTimer::singleShot(0, [] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        // A file: the modes and the element switches; nothing of a block before its switch.
        EXPECT_TRUE(Aan(d, 53011));
        EXPECT_TRUE(Aan(d, 53014));
        EXPECT_FALSE(Aan(d, 53041));
        Klik(d, 53014);
        EXPECT_TRUE(Aan(d, 53041));
        EXPECT_FALSE(Aan(d, 53019));
        EXPECT_FALSE(Aan(d, 53029));
        Klik(d, 53016);
        EXPECT_TRUE(Aan(d, 53019));
        EXPECT_TRUE(Aan(d, 53029));
        EXPECT_FALSE(Aan(d, 53031));
        Klik(d, 53043);
        EXPECT_TRUE(Aan(d, 53042));
        EXPECT_FALSE(Aan(d, 53034));  // the beams' extended data stay disabled
        EXPECT_FALSE(Aan(d, 53035));
        Klik(d, 53032);
        EXPECT_TRUE(Aan(d, 53033));
        EXPECT_EQ(qobject_cast<QCheckBox*>(VrDlgItem(d, 53043))->text(), QStringLiteral("Balken"));
        Typ(d, 53041, "STR");
        Typ(d, 53019, "STRT");
        Typ(d, 53042, "BLK");
        Typ(d, 53033, "BLKT");
        if (const char* m = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
            d->grab().save(QString::fromUtf8(std::string(m) + "/dialoog53001.png"));
        // Without a file everything but the file choice goes grey.
        Typ(d, 53005, "   ");
        Klik(d, 53014);
        Klik(d, 53014);
        EXPECT_FALSE(Aan(d, 53009));
        EXPECT_FALSE(Aan(d, 53041));
        EXPECT_FALSE(Aan(d, 53042));
        VrVarSendCommand(d, 2);
    });
    EXPECT_EQ(DxfImportDialoog(&ouder, g_Model), 0);  // cancelled
    EXPECT_EQ(GetAantalBalken(g_Model), 0);

    QTimer::singleShot(0, [pad] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        Klik(d, 53014);
        Klik(d, 53016);
        Klik(d, 53043);
        Klik(d, 53032);
        Typ(d, 53041, "STR");
        Typ(d, 53019, "STRT");
        Typ(d, 53042, "BLK");
        Typ(d, 53033, "BLKT");
        VrVarSendCommand(d, 1);
    });
    EXPECT_EQ(DxfImportDialoog(&ouder, g_Model), 1);
    EXPECT_EQ(StramienAantal(g_Model), 4);
    ASSERT_EQ(GetAantalBalken(g_Model), 1);
    EXPECT_EQ(KpTekst(GetBalk(g_Model, 0)->rec.Description), "L1");
    // The project keeps what the import used.
    const DxfInInstellingen na = DxfIn_UitBytes(g_Model.proj.dxfAlg, g_Model.proj.dxfZs);
    EXPECT_EQ(na.stram.Laag, "STR");
    EXPECT_EQ(na.balk.TekstLaag, "BLKT");
    EXPECT_EQ(na.Stram, 1);
    UndoLijstenLegen();
    fs::remove_all(map);
}

}  // namespace
