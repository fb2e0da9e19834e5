// Tests of the dialog engine and the data-driven dialogs: transfer, range checks, pages, modal and modeless rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <ostream>

#include "CVrvarDialog.h"
#include "VrDialogTemplate.h"
#include "VrUiTestSupport.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"
#include "kplib_resmodule.h"

namespace {

constexpr int kDialog = 90001;

// Three pages and every control kind; the dialog has its own edit 1001.
void AddTestTemplates()
{
    VrAddMemoryDialogTemplate(kDialog, nullptr,
                              "caption\tTestdialoog\n"
                              "tabs\t1000\t0\t0\t1\t3\t\n"
                              "edit\t1001\t1\t0\t1\t1\t\n"
                              "button+default\t1\t2\t1\t1\t1\tOK\n"
                              "button\t2\t2\t2\t1\t1\tAnnuleren\n");
    VrAddMemoryDialogTemplate(90011, nullptr,
                              "caption\t\nstyle\tchild\n"
                              "edit\t2001\t0\t0\t1\t1\t\n"
                              "edit\t2002\t1\t0\t1\t1\t\n"
                              "check\t2003\t2\t0\t1\t1\tBit 1\n"
                              "edit\t2004\t3\t0\t1\t1\t\n");
    VrAddMemoryDialogTemplate(90012, nullptr,
                              "caption\t\nstyle\tchild\n"
                              "combo\t3001\t0\t0\t1\t1\t\n"
                              "list\t3002\t1\t0\t1\t1\t\n"
                              "combo\t3003\t2\t0\t1\t1\t\n"
                              "list\t3004\t3\t0\t1\t1\t\n"
                              "radio\t3005\t4\t0\t1\t1\tA\n"
                              "radio\t3006\t4\t1\t1\t1\tB\n"
                              "combo+edit\t3007\t5\t0\t1\t1\t\n"
                              "static\t3008\t6\t0\t1\t1\t\n");
    VrAddMemoryDialogTemplate(90013, nullptr,
                              "caption\t\nstyle\tchild\n"
                              "group\t4001\t0\t0\t2\t2\tGroep\n"
                              "edit\t4002\t1\t0\t1\t1\t\n"
                              "spin\t4003\t2\t0\t1\t1\t\n"
                              "tree\t4004\t3\t0\t1\t1\t\n"
                              "edit\t4005\t4\t0\t1\t1\t\n"
                              "edit\t4006\t5\t0\t1\t1\t\n"
                              "static\t14113\t6\t0\t1\t2\t\n");
}

struct Vars {
    double breedte = 50.0;
    int32_t aantal = 5;
    int16_t bits = 6;
    float vrij = 2.0f;
    int32_t data = 99, listData = 99, index = 1, listIndex = 2, radio = 2;
    double comboText = 12.5;
    double display = 3.25;
    int32_t group = 0;
    int32_t spin = 0;
    char text[11] = "abc";
    double lengte = 4.0;
    int32_t own = 7;
};

VrVarRecord Rec(int32_t type, int32_t kind, const char* format, float lo, float hi, int id, void* var, int param = 0,
                const char* label = "")
{
    VrVarRecord r;
    r.type = type;
    r.kind = kind;
    r.format = format;
    r.minimum = lo;
    r.maximum = hi;
    r.controlId = id;
    r.flags = VRF_LABEL;
    VrVarSetLabel(r, label);
    r.variable = var;
    r.param = param;
    return r;
}

int32_t g_commandOkCalls = 0;
int32_t g_stopOk = 0;
int32_t StopOk(VrWnd, int32_t id, VrWnd, int32_t, int32_t* goOn)
{
    if (id == VRCMD_OK) {
        ++g_commandOkCalls;
        if (g_stopOk) *goOn = 0;
    }
    return 1;
}

class VrUiDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        VrEnsureQtApplication();
        ASSERT_TRUE(VrBindResourceLibrary());
        AddTestTemplates();
        SetDecimaalTeken(',');
        VrSetInvoerMeldingen(1);
        kplib::ClearMessageBoxLog();
        module.named["TEST_TITLES"] = "Maten\nKeuzes\nOverig\n";
        module.named["TWO_TITLES"] = "Maten\nKeuzes\n";
        records = {
            Rec(VRV_DOUBLE, VRC_EDIT, "%.1f", 0.0f, 100.0f, 2001, &v.breedte, 0, "Breedte"),
            Rec(VRV_INT, VRC_EDIT, "%d", 1.9f, 10.7f, 2002, &v.aantal, 0, "Aantal"),
            Rec(VRV_SHORT, VRC_CHECK, "%d", 0, 0, 2003, &v.bits, 1),
            Rec(VRV_FLOAT, VRC_EDIT, "%.2f", 1.0f, 0.0f, 2004, &v.vrij, 0, "Vrij"),
            Rec(VRV_INT, VRC_COMBO_DATA, "%d", 0, 0, 3001, &v.data),
            Rec(VRV_INT, VRC_LIST_DATA, "%d", 0, 0, 3002, &v.listData),
            Rec(VRV_INT, VRC_COMBO_INDEX, "%d", 0, 0, 3003, &v.index, 0),
            Rec(VRV_INT, VRC_LIST_INDEX, "%d", 0, 0, 3004, &v.listIndex, 1),
            Rec(VRV_INT, VRC_RADIO, "%d", 0, 0, 3005, &v.radio, 1),
            Rec(VRV_INT, VRC_RADIO, "%d", 0, 0, 3006, &v.radio, 2),
            Rec(VRV_DOUBLE, VRC_COMBO_TEXT, "%.1f", 0, 0, 3007, &v.comboText),
            Rec(VRV_DOUBLE, VRC_DISPLAY, "%.2f", 0, 0, 3008, &v.display),
            Rec(VRV_INT, VRC_GROUP_CHECK, "%d", 0, 0, 4001, &v.group, 2),
            Rec(VRV_INT, VRC_SPIN, "%d", 0.0f, 20.0f, 4003, &v.spin),
            Rec(VRV_INT, VRC_TREE, "%d", 0, 0, 4004, &v.spin),
            Rec(VRV_TEXT, VRC_EDIT, "%s", 0, 0, 4005, v.text, 10),
            Rec(VRV_DOUBLE, VRC_EDIT, "%.2f", 0.0f, 10.0f, 4006, &v.lengte, 0, "Lengte"),
            Rec(VRV_INT, VRC_EDIT, "%d", 0.0f, 100.0f, 1001, &v.own, 0, "Eigen"),
        };
        VrVarRecord end;
        end.controlId = -1;
        records.push_back(end);
        pages[0].templateId = 90011;
        pages[1].templateId = 90012;
        pages[2].templateId = 90013;
        pages[2].messageLineId = VR_PAGE_MESSAGE_LINE;
        pages[1].onInit = [](VrWnd page, int32_t, int32_t) {
            auto* combo = qobject_cast<QComboBox*>(VrDlgItem(page, 3001));
            for (int i = 0; i < 3; ++i) combo->addItem(QString::number(i), 10 + i);
            auto* list = qobject_cast<QListWidget*>(VrDlgItem(page, 3002));
            for (int i = 0; i < 3; ++i) {
                auto* it = new QListWidgetItem(QString::number(i), list);
                it->setData(Qt::UserRole, 20 + i);
            }
            qobject_cast<QComboBox*>(VrDlgItem(page, 3003))->addItems({"x", "y", "z"});
            qobject_cast<QListWidget*>(VrDlgItem(page, 3004))->addItems({"p", "q", "r"});
            qobject_cast<QComboBox*>(VrDlgItem(page, 3007))->addItems({"10,0", "12,5"});
        };
        desc.dialogId = kDialog;
        desc.tabId = 1000;
        desc.module = &module;
        desc.pageCount = 3;
        desc.titleMax = 3;
        desc.titleList = "TEST_TITLES";
        desc.pages = pages;
        desc.records = records.data();
        desc.onCommand = StopOk;
        g_commandOkCalls = 0;
        g_stopOk = 0;
    }
    void TearDown() override
    {
        dlg.reset();
        VrSetInvoerMeldingen(1);
        SetDecimaalTeken('.');
    }

    CVrvarDialog& Open(bool modeless = false)
    {
        desc.modeless = modeless ? 1 : 0;
        dlg = std::make_unique<CVrvarDialog>(&desc, kDialog, nullptr);
        EXPECT_TRUE(dlg->Open());
        dlg->show();
        dlg->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        return *dlg;
    }
    QWidget* Page() const { return desc.pageWindow; }
    template <typename T = QWidget>
    T* Item(int id) const
    {
        return qobject_cast<T*>(VrDlgItem(id < 2000 ? static_cast<QWidget*>(dlg.get()) : Page(), id));
    }
    // The user types `text` into edit `id` and leaves it for the OK button.
    int TypeAndLeave(int id, const char* text)
    {
        auto* e = Item<QLineEdit>(id);
        e->setFocus();
        e->setText(QString::fromUtf8(text));
        e->setModified(true);
        Item(1)->setFocus();
        return desc.valid;
    }
    int Boxes() const { return static_cast<int>(kplib::MessageBoxLog().size()); }

    KpResModule module;
    Vars v;
    std::vector<VrVarRecord> records;
    VrVarPage pages[3];
    VrVarDialogDesc desc;
    std::unique_ptr<CVrvarDialog> dlg;
};

struct EditCase {
    int id;
    const char* typed;
    bool valid;
    const char* shown;    // the text after leaving the field
    const char* message;  // the range message (empty: none)
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.id << " \"" << c.typed << '"'; }

class VrUiDialogEdits : public VrUiDialog, public ::testing::WithParamInterface<EditCase> {};

TEST_P(VrUiDialogEdits, TheRangeDecidesWhatReachesTheVariable)
{
    const EditCase& c = GetParam();
    Open();
    const Vars before = v;
    EXPECT_EQ(TypeAndLeave(c.id, c.typed), c.valid ? 1 : 0);
    EXPECT_EQ(Item<QLineEdit>(c.id)->text().toStdString(), c.shown);
    if (c.message[0]) {
        ASSERT_EQ(Boxes(), 1);
        EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, c.message);
        EXPECT_EQ(kplib::MessageBoxLog()[0].request.caption, "Invoer fout");
        EXPECT_EQ(QApplication::focusWidget(), Item(c.id)) << "the field keeps the focus";
        EXPECT_EQ(v.breedte, before.breedte);
        EXPECT_EQ(v.aantal, before.aantal);
    } else {
        EXPECT_EQ(Boxes(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VrUiDialogEdits,
    ::testing::Values(EditCase{2001, "99,96", true, "100,0", ""},
                      EditCase{2001, "100,06", false, "100,06", "Breedte: Invoer van 0,0 t/m 100,0."},
                      EditCase{2001, "0,04", true, "0,0", ""},
                      EditCase{2001, "-0,04", false, "-0,04", "Breedte: Invoer van 0,0 t/m 100,0."},
                      EditCase{2004, "12345", true, "12345,00", ""},  // bounds 1 and 0 check nothing
                      EditCase{2002, "1", true, "1", ""}, EditCase{2002, "10", true, "10", ""},
                      EditCase{2002, "11", false, "11", "Aantal: Invoer van 1 t/m 10."},
                      EditCase{2002, "0", false, "0", "Aantal: Invoer van 1 t/m 10."},
                      EditCase{2002, "12,5", false, "12,5", "Aantal: Invoer van 1 t/m 10."}));

TEST_F(VrUiDialog, ValidTextsReachTheirVariablesWhenTheFieldIsLeft)
{
    Open();
    EXPECT_EQ(Item<QLineEdit>(2001)->text().toStdString(), "50,0");
    TypeAndLeave(2001, "99,96");
    EXPECT_DOUBLE_EQ(v.breedte, 100.0);
    TypeAndLeave(2002, "12,5");
    EXPECT_EQ(v.aantal, 5) << "an unreadable integer never reaches its variable";
    TypeAndLeave(2002, "3");
    EXPECT_EQ(v.aantal, 3);
}

TEST_F(VrUiDialog, CheckBoxesRadiosListsAndCombosTransferBothWays)
{
    v.data = 42;      // no item has it: the combo box selects item 0
    v.listData = 42;  // the list selects nothing
    Open();
    auto* check = Item<QCheckBox>(2003);
    EXPECT_FALSE(check->isChecked()) << "6 AND 1 is 0";
    check->click();
    EXPECT_EQ(v.bits, 7);
    dlg->SelectPage(1);
    EXPECT_EQ(Item<QComboBox>(3001)->currentIndex(), 0);
    EXPECT_EQ(Item<QListWidget>(3002)->currentRow(), -1);
    EXPECT_EQ(Item<QComboBox>(3003)->currentIndex(), 1);
    EXPECT_EQ(Item<QListWidget>(3004)->currentRow(), 1) << "value 2 minus offset 1";
    EXPECT_TRUE(Item<QAbstractButton>(3006)->isChecked());
    EXPECT_FALSE(Item<QAbstractButton>(3005)->isChecked());
    EXPECT_EQ(Item<QComboBox>(3007)->currentIndex(), 1);
    EXPECT_EQ(Item<QLabel>(3008)->text().toStdString(), "3,25");
    Item<QComboBox>(3001)->setCurrentIndex(2);
    Item<QListWidget>(3002)->setCurrentRow(1);
    Item<QComboBox>(3003)->setCurrentIndex(2);
    Item<QAbstractButton>(3005)->setChecked(true);
    Item<QComboBox>(3007)->setEditText("7,5");
    EXPECT_EQ(dlg->ReadActivePage(), 1);
    EXPECT_EQ(v.data, 12);
    EXPECT_EQ(v.listData, 21);
    EXPECT_EQ(v.index, 2);
    EXPECT_EQ(v.radio, 1);
    EXPECT_DOUBLE_EQ(v.comboText, 7.5);
}

TEST_F(VrUiDialog, AGroupCheckSpinAndTextFollowTheirRecords)
{
    v.group = 2;
    Open();
    dlg->SelectPage(2);
    auto* group = Item<QGroupBox>(4001);
    EXPECT_TRUE(group->isCheckable());
    EXPECT_TRUE(group->isChecked());
    group->setChecked(false);
    EXPECT_EQ(VrVarReadPage(Page(), 0), 1);
    EXPECT_EQ(v.group, 0);
    EXPECT_EQ(Item<QLineEdit>(4005)->maxLength(), 10);
    EXPECT_EQ(Item<QLineEdit>(4005)->text().toStdString(), "abc");
}

TEST_F(VrUiDialog, ADisabledControlIsNeitherReadNorChecked)
{
    Open();
    ASSERT_EQ(VrVarEnableItem(Page(), 2002, VRE_DISABLED), 1);
    EXPECT_FALSE(Item(2002)->isEnabled());
    Item<QLineEdit>(2002)->setText("99");
    EXPECT_EQ(VrVarReadPage(Page(), 1), 1);
    EXPECT_EQ(v.aantal, 5);
    EXPECT_EQ(Boxes(), 0);
}

TEST_F(VrUiDialog, WithTheMessageSwitchOffTheMessageGoesOnlyToTheLines)
{
    Open();
    dlg->SelectPage(2);  // the page with a message line turns the switch off
    EXPECT_EQ(VrGetInvoerMeldingen(), 0);
    EXPECT_EQ(TypeAndLeave(4006, "12"), 0);
    EXPECT_EQ(Boxes(), 0);
    EXPECT_EQ(Item<QLabel>(VR_PAGE_MESSAGE_LINE)->text().toStdString(), "Lengte: Invoer van 0,00 t/m 10,00.");
    dlg->SelectPage(0);
    EXPECT_EQ(VrGetInvoerMeldingen(), 1) << "the page put the switch back when it went";
}

TEST_F(VrUiDialog, AnInvalidPageRefusesTheTabChangeButSelectPageDoesNotValidate)
{
    Open();
    Item<QLineEdit>(2001)->setText("150");
    QTabBar* bar = dlg->GetTabBar();
    bar->setCurrentIndex(1);  // as the user's click
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_EQ(desc.currentPage, 0);
    EXPECT_EQ(Boxes(), 1);
    dlg->SelectPage(1);
    EXPECT_EQ(bar->currentIndex(), 1);
    EXPECT_EQ(desc.currentPage, 1);
    EXPECT_EQ(Boxes(), 1);
    ASSERT_NE(Item<QComboBox>(3001), nullptr) << "the new page exists, the old one is gone";
    EXPECT_EQ(VrDlgItem(dlg.get(), 2001), nullptr);
}

TEST_F(VrUiDialog, TooFewTitlesGiveNoTabsAndOkStillReads)
{
    desc.titleList = "TWO_TITLES";
    Open();
    EXPECT_EQ(dlg->GetTabBar()->count(), 0);
    EXPECT_EQ(Page(), nullptr);
    Item<QLineEdit>(1001)->setText("8");
    dlg->OnControlCommand(VRCMD_OK, Item(1), VRN_CLICKED);
    EXPECT_EQ(dlg->result(), 1);
    EXPECT_EQ(v.own, 8);
}

TEST_F(VrUiDialog, ModalOkValidatesCancelReturnsTwoAndPutsTheValuesBack)
{
    Open();
    Item<QLineEdit>(2001)->setText("150");
    dlg->OnControlCommand(VRCMD_OK, Item(1), VRN_CLICKED);
    EXPECT_EQ(desc.ended, 0) << "an invalid value keeps the dialog open";
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Item(2001)) << "the invalid field has the focus";
    TypeAndLeave(2001, "15");
    TypeAndLeave(2002, "3");
    EXPECT_EQ(v.aantal, 3);
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_EQ(desc.ended, 1);
    EXPECT_EQ(dlg->result(), 2);
    EXPECT_EQ(v.aantal, 5) << "Cancel puts back what the variable held at opening";
    EXPECT_DOUBLE_EQ(v.breedte, 50.0);
    EXPECT_EQ(VrVarReadControls(dlg.get(), desc.records, nullptr, 0), 1) << "an ended dialog reads nothing";
}

TEST_F(VrUiDialog, ModalOkEndsWithOneAndKeepsTheValues)
{
    Open();
    Item<QLineEdit>(2001)->setText("12,5");
    dlg->OnControlCommand(VRCMD_OK, Item(1), VRN_CLICKED);
    EXPECT_EQ(dlg->result(), 1);
    EXPECT_DOUBLE_EQ(v.breedte, 12.5);
    EXPECT_EQ(g_commandOkCalls, 1);
}

TEST_F(VrUiDialog, OnCommandClearingGoOnStopsOk)
{
    g_stopOk = 1;
    Open();
    Item<QLineEdit>(2001)->setText("12,5");
    dlg->OnControlCommand(VRCMD_OK, Item(1), VRN_CLICKED);
    EXPECT_EQ(desc.ended, 0);
    EXPECT_DOUBLE_EQ(v.breedte, 50.0);
}

TEST_F(VrUiDialog, AModelessDialogIgnoresOkCancelEnterEscapeAndClosesOnlyWhenValid)
{
    Open(true);
    Item<QLineEdit>(2001)->setText("150");
    dlg->OnControlCommand(VRCMD_OK, Item(1), VRN_CLICKED);
    dlg->OnControlCommand(VRCMD_CANCEL, Item(2), VRN_CLICKED);
    QTest::keyClick(dlg.get(), Qt::Key_Return);
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_TRUE(dlg->IsWindow());
    EXPECT_EQ(Boxes(), 0);
    dlg->close();
    EXPECT_TRUE(dlg->IsWindow()) << "a close that finds an invalid value leaves it open";
    EXPECT_EQ(Boxes(), 1);
    Item<QLineEdit>(2001)->setText("15");
    dlg->close();
    EXPECT_FALSE(dlg->IsWindow());
    EXPECT_DOUBLE_EQ(v.breedte, 15.0);
}

int g_nestedRead = -1;
TEST_F(VrUiDialog, ANestedReadReturnsTheFirstReadsResultAndAppDataReachesThePage)
{
    QWidget owner;
    int data = 3;
    VrSetAppData(&owner, &data);
    pages[0].onValidate = [](VrWnd page) {
        g_nestedRead = VrVarReadPage(page, 0);  // reads nothing: the first read is running
        return 1;
    };
    desc.modeless = 0;
    dlg = std::make_unique<CVrvarDialog>(&desc, kDialog, &owner);
    ASSERT_TRUE(dlg->Open());
    EXPECT_EQ(Boxes(), 0) << "the owner carries APPDATA";
    EXPECT_EQ(VrGetAppData(dlg.get()), &data);
    EXPECT_EQ(VrGetAppData(dlg->GetTabWindow()), &data);
    EXPECT_EQ(VrGetAppData(Page()), &data);
    desc.valid = 1;
    Item<QLineEdit>(2002)->setText("4");
    EXPECT_EQ(dlg->ReadActivePage(), 1);
    EXPECT_EQ(g_nestedRead, 1);
    EXPECT_EQ(v.aantal, 4);
    dlg.reset();  // before its owner goes
}

TEST_F(VrUiDialog, DoModalRunsTheEventLoopAndAMissingTemplateGivesMinusOne)
{
    desc.onInit = [](VrWnd dialog) {
        QTimer::singleShot(0, dialog, [dialog] { VrVarDoDialogCommand(dialog, VRCMD_OK); });
    };
    CVrvarDialog modal(&desc, kDialog, nullptr);
    EXPECT_EQ(modal.DoModal(), 1);
    CVrvarDialog missing(&desc, 1609, nullptr);  // in the inventory, no controls yet
    EXPECT_EQ(missing.DoModal(), -1);
    ASSERT_GE(Boxes(), 1);
    EXPECT_EQ(kplib::MessageBoxLog().back().request.text, "Dialog can not be shown. The resource is probably missing!");
    EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "ERROR");
}

}  // namespace
