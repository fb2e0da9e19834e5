// Pictures of the dialog engine's windows: a test dialog, the progress window and the warnings window
// (saved as PNG files in $VR_SCREENSHOT_DIR when it is set, to be looked at).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTest>

#include <cstdlib>

#include "CVrProgressWnd.h"
#include "CVrvarDialog.h"
#include "CWarningDlg.h"
#include "VrDialogTemplate.h"
#include "VrGenericPages.h"
#include "VrMeldingen.h"
#include "VrUiTestSupport.h"
#include "kplib_resmodule.h"

namespace {

void Save(QWidget* w, const char* name)
{
    QApplication::processEvents();
    const QPixmap picture = w->grab();
    EXPECT_FALSE(picture.isNull()) << name;
    EXPECT_GT(picture.width(), 50) << name;
    if (const char* dir = std::getenv("VR_SCREENSHOT_DIR"))
        EXPECT_TRUE(picture.save(QString::fromUtf8(dir) + "/" + name + ".png")) << name;
}

class VrUiScreenshots : public ::testing::Test {
protected:
    void SetUp() override
    {
        VrEnsureQtApplication();
        ASSERT_TRUE(VrBindResourceLibrary());
        SetDecimaalTeken(',');
    }
    void TearDown() override { SetDecimaalTeken('.'); }
};

TEST_F(VrUiScreenshots, TestDialogWithPages)
{
    VrAddMemoryDialogTemplate(90201, nullptr,
                              "caption\tBalkgegevens\nsize\t420\t0\nrowstretch\t0\t1\ncolstretch\t0\t1\n"
                              "tabs\t1000\t0\t0\t1\t3\t\n"
                              "button+default\t1\t1\t1\t1\t1\tOK\nbutton\t2\t1\t2\t1\t1\tAnnuleren\n");
    VrAddMemoryDialogTemplate(90211, nullptr,
                              "caption\t\nstyle\tchild\ncolstretch\t1\t1\nrowstretch\t5\t1\n"
                              "static\t-2\t0\t0\t1\t1\tBreedte [mm]\nedit+right\t2001\t0\t1\t1\t1\t\n"
                              "static\t-2\t1\t0\t1\t1\tAantal\nedit+right\t2002\t1\t1\t1\t1\t\n"
                              "static\t-2\t2\t0\t1\t1\tProfiel\ncombo\t2003\t2\t1\t1\t1\t\n"
                              "check\t2004\t3\t0\t1\t2\tEigen gewicht meenemen\n"
                              "group+checkable\t2010\t4\t0\t1\t2\tKipsteunen\n"
                              "static\t14113\t6\t0\t1\t2\t\n");
    VrAddMemoryDialogTemplate(90212, nullptr, "caption\t\nstyle\tchild\nlist\t3001\t0\t0\t1\t1\t\n");
    KpResModule module;
    module.named["SHOT_TITLES"] = "Algemeen\nBelastingen\nOverig\n";
    double breedte = 250.0;
    int32_t aantal = 3, bits = 1, group = 0;
    VrVarRecord recs[6];
    auto set = [](VrVarRecord& r, int32_t type, int32_t kind, const char* fmt, float lo, float hi, int id, void* var,
                  int param, const char* label) {
        r.type = type;
        r.kind = kind;
        r.format = fmt;
        r.minimum = lo;
        r.maximum = hi;
        r.controlId = id;
        r.flags = VRF_LABEL;
        VrVarSetLabel(r, label);
        r.variable = var;
        r.param = param;
    };
    set(recs[0], VRV_DOUBLE, VRC_EDIT, "%.1f", 1.0f, 5000.0f, 2001, &breedte, 0, "Breedte");
    set(recs[1], VRV_INT, VRC_EDIT, "%d", 1.0f, 99.0f, 2002, &aantal, 0, "Aantal");
    set(recs[2], VRV_INT, VRC_CHECK, "%d", 0, 0, 2004, &bits, 1, "");
    set(recs[3], VRV_INT, VRC_GROUP_CHECK, "%d", 0, 0, 2010, &group, 1, "");
    set(recs[4], VRV_INT, VRC_COMBO_INDEX, "%d", 0, 0, 2003, &aantal, 0, "");
    recs[5].controlId = -1;
    VrVarPage pages[3];
    pages[0].templateId = 90211;
    pages[0].messageLineId = VR_PAGE_MESSAGE_LINE;
    pages[0].onInit = [](VrWnd page, int32_t, int32_t) {
        qobject_cast<QComboBox*>(VrDlgItem(page, 2003))->addItems({"HE 200 A", "HE 220 A", "IPE 300", "IPE 330"});
    };
    pages[1].templateId = 90212;
    pages[2].templateId = 90212;
    VrVarDialogDesc desc;
    desc.tabId = 1000;
    desc.module = &module;
    desc.pageCount = 3;
    desc.titleMax = 3;
    desc.titleList = "SHOT_TITLES";
    desc.pages = pages;
    desc.records = recs;
    CVrvarDialog dlg(&desc, 90201, nullptr);
    ASSERT_TRUE(dlg.Open());
    dlg.resize(460, 340);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    VrVarPageValidateFocus(desc.pageWindow, 2001, VrDlgItem(desc.pageWindow, 2001), VRN_SETFOCUS);
    QLineEdit* edit = qobject_cast<QLineEdit*>(VrDlgItem(desc.pageWindow, 2001));
    edit->setText("9000");
    edit->setModified(true);
    VrVarPageCommand(desc.pageWindow, 2001, edit, VRN_KILLFOCUS);  // the red message line
    Save(&dlg, "vr_testdialog");
}

TEST_F(VrUiScreenshots, ProgressWindow)
{
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    CVrProgressWnd progress(&owner, "", true, 0, 40, 1);
    progress.Show();
    ASSERT_TRUE(progress.Exists());
    progress.SetPos(13);
    progress.SetMessageF("%s", "Project hal-3%.lmw");
    progress.SetMessage2("Project 14 van 40");
    progress.Window()->adjustSize();
    Save(progress.Window(), "vr_progress");
}

TEST_F(VrUiScreenshots, WarningsWindow)
{
    VrInstallWarningsWindow();
    VrMeldingenClear();
    QWidget main;
    main.setGeometry(0, 0, 1000, 700);
    main.show();
    VrMeldingAddText(&main, "Balk 12: profiel HE 200 A voldoet niet (u.c. 1,12)",
                     "De toetsing volgens EN 1993-1-1 6.3.3 geeft een unity check van 1,12.\nKies een zwaarder profiel.");
    VrMeldingAddText(&main, "Knoop 7: steunpunt zonder verende inklemming", "");
    VrMeldingAddText(&main, "Belastinggeval 3 heeft geen belastingen", "");
    ASSERT_NE(VrWarningsWindow(), nullptr);
    Save(VrWarningsWindow(), "vr_warnings");
    VrMeldingenClear();
    QApplication::processEvents();
    VrMeldingenSetView(nullptr);
}

TEST_F(VrUiScreenshots, GenericPages)
{
    QWidget dialog;
    dialog.resize(380, 320);
    auto* container = new GenericDialogPageContainer(&dialog);
    container->setGeometry(0, 0, 380, 320);
    dialog.show();
    for (const char* title : {"XML-export", "Uitvoerselecties t.b.v Mechanikaresultaten", "Uitvoerselecties t.b.v Staalresultaten"}) {
        auto* content = new QListWidget;
        content->addItems({"Knopen", "Balken", "Reacties"});
        content->setFixedSize(330, 80);
        container->AddPage(content, 0, title, container, 0);
    }
    container->SetPageCollapsed(1, true);
    Save(&dialog, "vr_generic_pages");
}

}  // namespace
