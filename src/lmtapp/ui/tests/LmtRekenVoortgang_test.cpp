// The abort and progress window of an analysis on Qt: title and texts, the bar, Cancel as a lasting abort.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>

#include "CVrProgressWnd.h"
#include "LmtRekenVoortgang.h"
#include "VrDialogTemplate.h"
#include "kplib_taal.h"

TEST(LmtRekenVoortgang, ShowsTheRunAndCancelAbortsIt)
{
    if (!QApplication::instance()) {
        static int argc = 1;
        static char naam[] = "t";
        static char* argv[] = {naam, nullptr};
        new QApplication(argc, argv);
    }
    if (!KPLIB_GetTxtLib()) {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        ASSERT_NE(KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                    major + minor / 100.0f + build / 10000.0f, 1, nullptr), nullptr);
    }
    LmtRekenVoortgang v;
    EXPECT_FALSE(v.Afgebroken()) << "no window: nothing to abort";
    v.Start("Berekening.", "Berekening wordt doorlopen.");
    ASSERT_NE(v.Venster(), nullptr);
    ASSERT_TRUE(v.Venster()->Exists());
    EXPECT_EQ(v.Venster()->Window()->windowTitle().toStdString(), "Berekening.");
    EXPECT_EQ(v.Venster()->Message(), "Berekening wordt doorlopen.");
    v.Melding("Belastinggeval 2, situatie:3 iteratie:1");
    EXPECT_EQ(qobject_cast<QLabel*>(VrDlgItem(v.Venster()->Window(), 17117))->text().toStdString(),
              "Belastinggeval 2, situatie:3 iteratie:1");
    v.Stap(1, 4);
    EXPECT_EQ(qobject_cast<QProgressBar*>(VrDlgItem(v.Venster()->Window(), 17118))->value(), 25);
    EXPECT_FALSE(v.Afgebroken());
    qobject_cast<QAbstractButton*>(VrDlgItem(v.Venster()->Window(), 2))->click();
    EXPECT_TRUE(v.Afgebroken());
    EXPECT_TRUE(v.Afgebroken()) << "the abort holds for the rest of the run";
    v.Einde();
    EXPECT_EQ(v.Venster(), nullptr);
    v.Start("Berekening.", "");
    EXPECT_FALSE(v.Afgebroken()) << "a new run starts without the abort";
    v.Einde();
}
