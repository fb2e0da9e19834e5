// Tests of the progress window: caption, position before showing, messages, Cancel and the owner's state.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include "CVrProgressWnd.h"
#include "VrDialogTemplate.h"
#include "VrUiTestSupport.h"

namespace {

class VrUiProgress : public ::testing::Test {
protected:
    void SetUp() override
    {
        VrEnsureQtApplication();
        ASSERT_TRUE(VrBindResourceLibrary());
        owner = std::make_unique<QWidget>();
        owner->resize(300, 200);
        owner->show();
        owner->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(owner.get()));
    }
    std::unique_ptr<QWidget> owner;
};

TEST_F(VrUiProgress, ShowsCaptionMessagesAndPositionWhileTheOwnerWaits)
{
    CVrProgressWnd progress(owner.get(), "", false, 0, 10, 1);
    EXPECT_EQ(progress.Caption(), "Voortgang");
    EXPECT_EQ(progress.SetPos(4), 0) << "before Show: the remembered position";
    EXPECT_EQ(progress.SetPos(6), 0);
    EXPECT_FALSE(progress.Exists());
    progress.Show();
    ASSERT_TRUE(progress.Exists());
    EXPECT_EQ(progress.Window()->windowTitle().toStdString(), "Voortgang");
    EXPECT_FALSE(owner->isEnabled());
    EXPECT_TRUE(progress.Window()->isEnabled());
    EXPECT_EQ(progress.SetPos(5), 0);
    EXPECT_EQ(qobject_cast<QProgressBar*>(VrDlgItem(progress.Window(), 17118))->value(), 5);
    EXPECT_EQ(qobject_cast<QLabel*>(VrDlgItem(progress.Window(), 17119))->text().toStdString(), "50%");
    progress.SetMessageF("Project 100%zeker.lmw");
    EXPECT_EQ(progress.Message(), "Project 100%zeker.lmw") << "a text without arguments is shown as it is";
    progress.SetMessageF("%s (%d)", "Hal", 3);
    EXPECT_EQ(qobject_cast<QLabel*>(VrDlgItem(progress.Window(), 17117))->text().toStdString(), "Hal (3)");
    progress.SetMessage2("Tweede");
    EXPECT_EQ(qobject_cast<QLabel*>(VrDlgItem(progress.Window(), 17120))->text().toStdString(), "Tweede");
    EXPECT_FALSE(progress.TakeCancelFlag());
    qobject_cast<QAbstractButton*>(VrDlgItem(progress.Window(), 2))->click();
    EXPECT_TRUE(progress.TakeCancelFlag());
    EXPECT_FALSE(progress.TakeCancelFlag());
}

TEST_F(VrUiProgress, CloseWithZeroEnablesTheOwnerWithoutActivatingIt)
{
    CVrProgressWnd progress(owner.get(), "Vexotest", false, 0, 3, 1);
    progress.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(progress.Window()));
    progress.Close(0);
    QApplication::processEvents();
    EXPECT_TRUE(owner->isEnabled());
    EXPECT_FALSE(owner->isActiveWindow());
    EXPECT_FALSE(progress.Exists());
    progress.Show();  // shown again after a close
    ASSERT_TRUE(progress.Exists());
    progress.Close(1);
    EXPECT_TRUE(owner->isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(owner.get()));
}

TEST_F(VrUiProgress, ADestroyedOwnerIsNotTouched)
{
    CVrProgressWnd progress(owner.get(), "Vexotest", true, 0, 3, 1);
    progress.Show();
    owner.reset();
    progress.Close(1);
    EXPECT_FALSE(progress.Exists());
}

}  // namespace
