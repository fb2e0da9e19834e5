// The import-method choice of an XML import (dialog 12106): the offered method is checked, the chosen one comes
// back, "Annuleren" keeps the offered one, and the XML reader asks it when the window imports a file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTimer>

#include <functional>

#include "KpModel.h"
#include "KpNieuwProject.h"
#include "KpXmlProject.h"
#include "LmtXmlImportDialoog.h"
#include "VrDialogTemplate.h"
#include "VrVarEngine.h"
#include "kplib_taal.h"

namespace {

QApplication* App()
{
    if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance())) return a;
    static int argc = 1;
    static char naam[] = "lmtapp_ui_tests";
    static char* argv[] = {naam, nullptr};
    return new QApplication(argc, argv);
}

bool Bind()
{
    if (KPLIB_GetTxtLib()) return true;
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    const float release = major + minor / 100.0f + build / 10000.0f;
    return KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", release, 1, nullptr) != nullptr;
}

QRadioButton* Knop(QWidget* d, int id) { return qobject_cast<QRadioButton*>(VrDlgItem(d, id)); }

// Works the dialog once it shows: which button was checked, then the button to check and the command to end with.
void OpDialoog(int* getoond, int kies, int commando)
{
    QTimer::singleShot(0, [=] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        ASSERT_NE(Knop(d, 1161), nullptr);
        *getoond = Knop(d, 1161)->isChecked() ? 1161 : Knop(d, 1162)->isChecked() ? 1162 : 0;
        if (const char* map = std::getenv("LMT_INVOER_SCREENSHOT_DIR"))
            d->grab().save(QString::fromUtf8(std::string(map) + "/dialoog12106.png"));
        if (kies) Knop(d, kies)->setChecked(true);
        VrVarSendCommand(d, commando);
    });
}

TEST(LmtXmlImportDialoog, TheOfferedMethodIsCheckedAndTheChoiceComesBack)
{
    App();
    ASSERT_TRUE(Bind());
    const struct {
        int voorstel, kies, commando, getoond, uitkomst;
    } gevallen[] = {
        {1, 1161, 1, 1162, 0},  // OK with "Nieuw project"
        {0, 1162, 1, 1161, 1},  // OK with "Vervangen in huidig project"
        {0, 1162, 2, 1161, 0},  // "Annuleren" keeps the offered method
        {1, 1161, 2, 1162, 1},
    };
    QWidget ouder;
    for (const auto& g : gevallen) {
        int getoond = -1;
        OpDialoog(&getoond, g.kies, g.commando);
        EXPECT_EQ(VraagXmlImportMethode(&ouder, g.voorstel), g.uitkomst) << g.voorstel << " " << g.kies;
        EXPECT_EQ(getoond, g.getoond);
        EXPECT_EQ(GetXmlImportMethode(), g.uitkomst);
    }
}

TEST(LmtXmlImportDialoog, AnImportThatMayAskOffersTheChoice)
{
    App();
    ASSERT_TRUE(Bind());
    InitNieuwProject(nullptr, false, false, true);
    LmtXmlImportVraagInstalleren(true);
    int getoond = -1;
    OpDialoog(&getoond, 1161, 1);
    EXPECT_TRUE(LaadProjectXml(LMT_SAMPLE_XML, nullptr, false, false));
    EXPECT_NE(getoond, -1);  // the dialog was shown
    EXPECT_EQ(GetXmlImportMethode(), 0);
    EXPECT_GT(g_Model.g_pBalken->count, 0);
    // An open without asking does not show it.
    getoond = -1;
    EXPECT_TRUE(LaadProjectXml(LMT_SAMPLE_XML, nullptr, false, true));
    EXPECT_EQ(getoond, -1);
    LmtXmlImportVraagInstalleren(false);
    QApplication::processEvents();
}

}  // namespace
