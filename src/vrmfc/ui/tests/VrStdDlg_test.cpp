// Tests of the callback dialogs: StdDlgEx and its callback stack, "APPDATA", CVrWin32Dialog and the undo lists' last step.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include <memory>

#include "VrDialogTemplate.h"
#include "VrStdDlg.h"
#include "VrUiTestSupport.h"
#include "kplib_msgbox.h"

namespace {

constexpr int kStd = 90100;

int g_inits = 0, g_commands = 0, g_validations = 0, g_maxDepth = 0;
int g_validResult = 0;

void Post(VrWnd dialog, int id)
{
    QTimer::singleShot(0, dialog, [dialog, id] { VrVarSendCommand(dialog, id); });
}

class VrUiStdDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        VrEnsureQtApplication();
        ASSERT_TRUE(VrBindResourceLibrary());
        VrAddMemoryDialogTemplate(kStd, nullptr,
                                  "caption\tStandaard\nedit\t100\t0\t0\t1\t2\t\n"
                                  "button+default\t1\t1\t0\t1\t1\tOK\nbutton\t2\t1\t1\t1\t1\tAnnuleren\n");
        kplib::ClearMessageBoxLog();
        g_inits = g_commands = g_validations = g_maxDepth = 0;
        g_validResult = 0;
        parentWidget = std::make_unique<QWidget>();
        parent = parentWidget.get();
        VrSetAppData(parent, &appData);
    }
    void TearDown() override { KPLIB_SetQuestionsAllowed(1); }
    std::unique_ptr<QWidget> parentWidget;
    QWidget* parent = nullptr;
    int appData = 5;
};

TEST_F(VrUiStdDlg, WithoutQuestionsItReturnsOneAndCallsNoCallback)
{
    KPLIB_SetQuestionsAllowed(0);
    EXPECT_EQ(StdDlg(parent, nullptr, kStd, [](VrWnd) { ++g_inits; }, nullptr, nullptr), 1);
    EXPECT_EQ(g_inits, 0);
    EXPECT_EQ(StdDlgDepth(), 0);
}

TEST_F(VrUiStdDlg, ValidationZeroKeepsOkOpenButNotCancel)
{
    const int result = StdDlg(
        parent, nullptr, kStd,
        [](VrWnd d) {
            ++g_inits;
            EXPECT_EQ(VrGetAppData(d), VrGetAppData(d->parentWidget())) << "the dialog carries the parent's data";
            Post(d, 1);
            Post(d, 2);
        },
        [](VrWnd, int32_t, VrWnd, int32_t code) { g_commands += code == VRN_CLICKED; },  // not the focus
        [](VrWnd) {
            ++g_validations;
            return g_validResult;
        });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(g_inits, 1);
    EXPECT_EQ(g_commands, 2);
    EXPECT_EQ(g_validations, 1) << "Cancel needs no validation";
}

void NestInit(VrWnd d)
{
    g_maxDepth = std::max(g_maxDepth, StdDlgDepth());
    if (StdDlgDepth() < 12) {
        const int inner = StdDlg(d, nullptr, kStd, NestInit, nullptr, nullptr);
        EXPECT_EQ(inner, 1);
    }
    Post(d, 1);
}

TEST_F(VrUiStdDlg, StandardDialogsNestDeeperThanTen)
{
    EXPECT_EQ(StdDlg(parent, nullptr, kStd, NestInit, nullptr, nullptr), 1);
    EXPECT_EQ(g_maxDepth, 12);
    EXPECT_EQ(StdDlgDepth(), 0);
}

TEST_F(VrUiStdDlg, AMissingTemplateOrPropertyGivesItsMessage)
{
    EXPECT_EQ(StdDlg(parent, nullptr, 1609, [](VrWnd) { ++g_inits; }, nullptr, nullptr), -1);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, "Dialog can not be shown. The resource is probably missing!");
    EXPECT_EQ(g_inits, 0);
    kplib::ClearMessageBoxLog();
    QWidget bare;
    bare.setWindowTitle("Kaal");
    EXPECT_EQ(StdDlg(&bare, nullptr, kStd, [](VrWnd d) { Post(d, 2); }, nullptr, nullptr), 2);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, "QWidget:Kaal");
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.caption, "Unable to load Window prop(APPDATA)");
}

TEST_F(VrUiStdDlg, Win32DialogCallsItsCallbacks)
{
    CVrWin32Dialog dialog(
        kStd, parent, [](VrWnd d) { ++g_inits; Post(d, 1); },
        [](VrWnd, int32_t id, VrWnd, int32_t code, int32_t* goOn) {
            if (code != VRN_CLICKED) return 0;
            ++g_commands;
            if (id == 1 && g_commands == 1) {
                *goOn = 0;  // the first OK is taken by the callback
                g_validResult = 1;
            }
            return 1;
        },
        nullptr, [](VrWnd) { ++g_validations; });
    QTimer::singleShot(5, &dialog, [&dialog] { VrVarSendCommand(&dialog, 1); });
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(g_inits, 1);
    EXPECT_EQ(g_commands, 2);
    EXPECT_EQ(g_validations, 1) << "the destruction callback";
}

class FakeList : public VrUndoLijstUi {
public:
    int steps = 0, done = 0;
    int AantalStappen() const override { return steps; }
    void VoerLaatsteUit() override { ++done; }
    std::vector<std::string> Omschrijvingen() const override { return {}; }
};

TEST_F(VrUiStdDlg, UndoRedoLastCarriesOutTheLastStepOfTheChosenList)
{
    FakeList undo, redo;
    undo.steps = 3;
    VrUndoLijstUi* const lists[2] = {&undo, &redo};
    EXPECT_EQ(VrUndoRedoLast(nullptr, 0, lists, 0), 3);
    EXPECT_EQ(undo.done, 1);
    EXPECT_EQ(VrUndoRedoLast(nullptr, 0, lists, 1), 0);
    EXPECT_EQ(redo.done, 0);
}

}  // namespace
