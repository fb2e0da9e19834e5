// The dimension-line dialog "Maatlijn" of the beam plan: the first line of an empty list (grid line A at -50,
// from and to the first and last crossing), "Toevoegen" with the next line's rule, a position outside -999 .. 999
// refused with a message (the dialog stays), a number past the list asks before adding, "Verwijderen" asks and
// deleting the last line closes the dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QPointer>
#include <QTest>

#include "KpModel.h"
#include "KpUndo.h"
#include "LmtMaatlijnen.h"
#include "LmtUiTestHulp.h"
#include "kplib_msgbox.h"

using lmtuitest::App;

namespace {

class MaatlijnDialoog : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        g_Model.VrijAlles();
        UndoLijstenLegen();
        // The questions go to the headless interface, whose queued answers the test gives.
        vorige_ = kplib::SetMessageBoxUi(nullptr);
        kplib::ClearMessageBoxLog();
        kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
        int i = 0;
        for (auto [naam, x] : {std::pair{"A", 0.0}, std::pair{"B", 5.0}})
            ASSERT_TRUE(StramienZetRecord(g_Model, i++, naam, x, -1, x, 9, 1, false));
        for (auto [naam, y] : {std::pair{"1", 0.0}, std::pair{"2", 8.0}})
            ASSERT_TRUE(StramienZetRecord(g_Model, i++, naam, -1, y, 6, y, 1, false));
        ASSERT_TRUE(ZetMaatvoeringTekening(2));
    }
    void TearDown() override
    {
        StopMaatvoeringModus();
        kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
        kplib::SetMessageBoxUi(vorige_);
        g_Model.VrijAlles();
        UndoLijstenLegen();
    }
    kplib::MessageBoxUi* vorige_ = nullptr;
};

}  // namespace

TEST_F(MaatlijnDialoog, AddChangeAndDeleteLines)
{
    auto* d = new CMaatlijnDlg(nullptr, 2);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    // The first line, stored at once.
    ASSERT_EQ(MaatlijnAantal(g_Model, 2), 1);
    EXPECT_EQ(d->Snede()->currentText(), "A");
    EXPECT_EQ(d->Positie()->text(), "-50.000");
    EXPECT_EQ(d->Vanaf()->currentText(), "1");
    EXPECT_EQ(d->Tot()->currentText(), "2");
    lmtuitest::Plaatje(d, "maatlijn_dialoog.png");
    // Grid lines and 12.5 mm: stored when going to the next line ("Toevoegen": the overall dimension 5 further).
    d->Vlag(kMaatStramienen)->setChecked(true);
    d->Positie()->setText("12.5");
    emit d->Positie()->textEdited("12.5");
    d->findChild<QPushButton*>("171")->click();
    ASSERT_EQ(MaatlijnAantal(g_Model, 2), 2);
    EXPECT_FLOAT_EQ(MaatlijnLees(g_Model, 2, 0).offset, 12.5f);
    EXPECT_EQ(MaatlijnLees(g_Model, 2, 0).vlaggen, kMaatStramienen);
    EXPECT_EQ(d->Huidig(), 1);
    EXPECT_EQ(d->Positie()->text(), "17.500");
    EXPECT_TRUE(d->Vlag(kMaatTotaal)->isChecked());
    // A position out of range: a message, nothing stored, the dialog stays.
    d->Positie()->setText("1200");
    emit d->Positie()->textEdited("1200");
    d->Ok();
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_TRUE(d->isVisible());
    EXPECT_FLOAT_EQ(MaatlijnLees(g_Model, 2, 1).offset, 17.5f);
    d->Positie()->setText("17.5");
    emit d->Positie()->textEdited("17.5");
    // Number 3 asks before adding: No keeps line 2.
    kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
    EXPECT_FALSE(d->GaNaar(3, false));
    EXPECT_EQ(d->Huidig(), 1);
    EXPECT_EQ(MaatlijnAantal(g_Model, 2), 2);
    // "Verwijderen" of both lines: the dialog closes after the last.
    d->Verwijder();
    EXPECT_EQ(MaatlijnAantal(g_Model, 2), 1);
    EXPECT_FLOAT_EQ(MaatlijnLees(g_Model, 2, 0).offset, 12.5f);
    QPointer<CMaatlijnDlg> p(d);
    d->Verwijder();
    EXPECT_EQ(MaatlijnAantal(g_Model, 2), 0);
    QApplication::processEvents();
    EXPECT_TRUE(p.isNull() || !p->isVisible());
}

TEST_F(MaatlijnDialoog, WithoutTheModeTheDialogDoesNotOpen)
{
    StopMaatvoeringModus();
    EXPECT_EQ(MaatlijnenDialoog(nullptr), 2);
    EXPECT_EQ(MaatlijnAantal(g_Model, 1), 0);
}
