// Tests of the warnings window: opening with the first message, placement, lines, explanations, closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "CWarningDlg.h"
#include "VrDialogTemplate.h"
#include "VrMeldingen.h"
#include "VrUiTestSupport.h"

namespace {

class VrUiWarnings : public ::testing::Test {
protected:
    void SetUp() override
    {
        VrEnsureQtApplication();
        ASSERT_TRUE(VrBindResourceLibrary());
        VrInstallWarningsWindow();
        VrMeldingenClear();
        main = std::make_unique<QWidget>();
        main->setGeometry(100, 80, 900, 700);
        main->show();
    }
    void TearDown() override
    {
        VrMeldingenClear();
        QApplication::processEvents();
        VrMeldingenSetView(nullptr);
    }
    static QListWidget* List() { return qobject_cast<QListWidget*>(VrDlgItem(VrWarningsWindow(), 13201)); }
    static std::string Explanation()
    {
        return qobject_cast<QPlainTextEdit*>(VrDlgItem(VrWarningsWindow(), 13202))->toPlainText().toStdString();
    }
    std::unique_ptr<QWidget> main;
};

TEST_F(VrUiWarnings, TheFirstMessageOpensTheWindowAtTheMainWindowsRightEdge)
{
    EXPECT_EQ(VrMeldingenGetHwnd(), nullptr);
    VrMeldingAddText(main.get(), "Profiel te klein", "Balk 3: de doorsnede voldoet niet.\nKies een groter profiel.");
    CWarningDlg* w = VrWarningsWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(VrMeldingenGetHwnd(), w);
    EXPECT_EQ(w->windowTitle().toStdString(), "Waarschuwingen / fouten");
    const QRect m = main->frameGeometry(), f = w->frameGeometry();
    EXPECT_EQ(f.right(), m.right());
    EXPECT_LE(std::abs(f.center().y() - m.center().y()), 1);
    ASSERT_EQ(List()->count(), 1);
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(Explanation(), "Balk 3: de doorsnede voldoet niet.\nKies een groter profiel.");
}

TEST_F(VrUiWarnings, ARepeatedMessageKeepsOneLineAndSelectingShowsItsExplanation)
{
    VrMeldingAddText(main.get(), "Eerste", "Uitleg een");
    VrMeldingAddText(main.get(), "Eerste", "Uitleg een");
    VrMeldingAddText(main.get(), "Tweede", "");
    ASSERT_EQ(List()->count(), 2);
    List()->setCurrentRow(1);  // the user's selection
    EXPECT_EQ(Explanation(), "Tweede") << "an empty detail is the subject";
    List()->setCurrentRow(0);
    EXPECT_EQ(Explanation(), "Uitleg een");
}

TEST_F(VrUiWarnings, EnterClosesAndToonWithZeroEmptiesAndCloses)
{
    VrMeldingAddText(main.get(), "Eerste", "Uitleg een");
    QTest::keyClick(VrWarningsWindow(), Qt::Key_Return);
    EXPECT_EQ(VrMeldingenGetHwnd(), nullptr);
    EXPECT_TRUE(VrMeldingenAanwezig()) << "closing the window keeps the list";
    QApplication::processEvents();  // the closed window deletes itself
    VrMeldingenToon(main.get(), 1);
    ASSERT_NE(VrMeldingenGetHwnd(), nullptr);
    EXPECT_EQ(List()->count(), 1);
    VrMeldingenToon(main.get(), 0);
    EXPECT_EQ(VrMeldingenGetHwnd(), nullptr);
    EXPECT_FALSE(VrMeldingenAanwezig());
}

TEST_F(VrUiWarnings, TheInventoryNamesItsDialogs)
{
    struct Row {
        int id;
        const char* name;
        const char* caption;
    };
    for (const Row& r : {Row{13200, nullptr, "Waarschuwingen / fouten"}, Row{999, nullptr, "Programmainformatie"},
                         Row{1001, nullptr, "Programmainformatie"}, Row{147, nullptr, "Uitvoer spion"},
                         Row{0, "rek_spy", "Uitvoer spion"}, Row{0, "REK_SPY_VWAP", "Uitvoer spion"},
                         Row{0, "NORM_HERINIT", "Mechanica invoer gewijzigd."},
                         Row{0, "stl_mat_init", "Mechanica invoer gewijzigd"},
                         Row{141, nullptr, "Kopiëren gegevens van balk:"}, Row{14101, nullptr, ""}}) {
        VrDlgTemplate t;
        ASSERT_TRUE(VrLoadDialogTemplate(nullptr, r.id, r.name, t)) << r.id << (r.name ? r.name : "");
        EXPECT_EQ(t.caption, r.caption) << r.id;
    }
    VrDlgTemplate t;
    EXPECT_FALSE(VrLoadDialogTemplate(nullptr, 1000, nullptr, t)) << "not a dialog of the program";
}

}  // namespace
