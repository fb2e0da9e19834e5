// Tests of the undo and redo drop-downs: the hover count, the click that sends the command that many times.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "VrStdDlg.h"
#include "VrUiTestSupport.h"
#include "VrUndoDropDown.h"

namespace {

class Steps : public VrUndoLijstUi {
public:
    std::vector<std::string> names;
    int AantalStappen() const override { return static_cast<int>(names.size()); }
    void VoerLaatsteUit() override {}
    std::vector<std::string> Omschrijvingen() const override { return names; }
};

class VrUiUndoDropDown : public ::testing::Test {
protected:
    void SetUp() override
    {
        VrEnsureQtApplication();
        undo.names = {"Balk verwijderd", "Knoop verplaatst", "Last toegevoegd", "Profiel gewijzigd", "Balk toegevoegd"};
        redo.names = undo.names;
        VrSetUndoLijsten(&undo, &redo);
        sent.clear();
        VrSetUndoCommandTarget([this](uint32_t c) { sent.push_back(c); });
    }
    void TearDown() override
    {
        VrSetUndoLijsten(nullptr, nullptr);
        VrSetUndoCommandTarget(nullptr);
    }
    static void Mouse(CUndoListBox* list, QEvent::Type type, int row)
    {
        const QPoint at = row >= 0 ? list->visualItemRect(list->item(row)).center()
                                   : QPoint(5, list->viewport()->height() - 2);
        QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &e);
    }
    Steps undo, redo;
    std::vector<uint32_t> sent;
};

TEST_F(VrUiUndoDropDown, HoveringCountsTheStepsFromTheTop)
{
    CUndoButton button(kVrCmdUndo, nullptr);
    CUndoMenu* menu = button.CreatePopupMenu();
    ASSERT_NE(menu, nullptr);
    CUndoBar* bar = menu->GetMenuBar();
    bar->resize(300, 200);
    CUndoListBox* list = bar->List();
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(0)->text().toStdString(), "Balk verwijderd");
    Mouse(list, QEvent::MouseMove, 0);
    EXPECT_EQ(bar->Label().toStdString(), "1 actie ongedaan maken");
    EXPECT_EQ(list->selectedItems().size(), 1);
    Mouse(list, QEvent::MouseMove, 3);
    EXPECT_EQ(bar->Label().toStdString(), "4 acties ongedaan maken");
    EXPECT_EQ(list->selectedItems().size(), 4);
    Mouse(list, QEvent::MouseMove, 1);
    EXPECT_EQ(list->selectedItems().size(), 2) << "moving back up deselects the items below";
    EXPECT_TRUE(sent.empty());
}

TEST_F(VrUiUndoDropDown, ClickingTheFourthRedoItemSendsTheCommandFourTimes)
{
    CUndoButton button(kVrCmdRedo, nullptr);
    CUndoBar* bar = button.CreatePopupMenu()->GetMenuBar();
    bar->resize(300, 200);
    Mouse(bar->List(), QEvent::MouseMove, 3);
    EXPECT_EQ(bar->Label().toStdString(), "4 acties opnieuw uitvoeren");
    Mouse(bar->List(), QEvent::MouseButtonRelease, 3);
    EXPECT_EQ(sent, std::vector<uint32_t>(4, kVrCmdRedo));
}

TEST_F(VrUiUndoDropDown, EmptyAreaAndEmptyListsDoNothing)
{
    CUndoButton button(kVrCmdUndo, nullptr);
    CUndoBar* bar = button.CreatePopupMenu()->GetMenuBar();
    bar->resize(300, 400);
    Mouse(bar->List(), QEvent::MouseButtonRelease, -1);
    EXPECT_TRUE(sent.empty());
    undo.names.clear();
    bar = button.CreatePopupMenu()->GetMenuBar();
    EXPECT_EQ(bar->List()->count(), 0);
    EXPECT_TRUE(bar->Label().isEmpty());
    button.setEnabled(false);
    EXPECT_EQ(button.CreatePopupMenu(), nullptr);
}

}  // namespace
