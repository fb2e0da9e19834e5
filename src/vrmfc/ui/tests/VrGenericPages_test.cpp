// Tests of the generic dialog pages: stacking, collapsing, the single page without header and the wheel over unfocused fields.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "VrDialogTemplate.h"
#include "VrGenericPages.h"
#include "VrUiTestSupport.h"

namespace {

QWidget* Content(int w, int h)
{
    auto* c = new QWidget;
    c->setFixedSize(w, h);
    return c;
}

class VrUiGenericPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        VrEnsureQtApplication();
        ASSERT_TRUE(VrBindResourceLibrary());
        dialog = std::make_unique<QWidget>();
        dialog->resize(400, 300);
        container = new GenericDialogPageContainer(dialog.get());
        container->setGeometry(0, 0, 400, 300);
        dialog->show();
    }
    std::unique_ptr<QWidget> dialog;
    GenericDialogPageContainer* container = nullptr;
};

TEST_F(VrUiGenericPages, CollapsingTheMiddlePageMovesTheThirdUpByExpandedMinusHeader)
{
    for (const char* title : {"XML-export", "Uitvoerselecties t.b.v Mechanikaresultaten", "Staal"})
        container->AddPage(Content(300, 120), 0, title, container, 0);
    GenericDialogPage* middle = container->GetPage(1);
    GenericDialogPage* third = container->GetPage(2);
    ASSERT_GT(middle->HeaderHeight(), 0);
    EXPECT_EQ(middle->ExpandedHeight(), middle->HeaderHeight() + 120);
    EXPECT_EQ(middle->Top(), container->GetPage(0)->ExpandedHeight());
    const int before = third->Top();
    auto* button = qobject_cast<QAbstractButton*>(VrDlgItem(middle, 14110));
    ASSERT_NE(button, nullptr);
    button->click();  // the user's collapse
    EXPECT_TRUE(middle->IsCollapsed());
    EXPECT_EQ(third->Top(), before - (middle->ExpandedHeight() - middle->HeaderHeight()));
    EXPECT_EQ(middle->height(), middle->HeaderHeight());
    EXPECT_FALSE(middle->Content()->isEnabled());
    container->SetPageCollapsed(1, true);  // the state it has: nothing changes
    EXPECT_EQ(third->Top(), before - (middle->ExpandedHeight() - middle->HeaderHeight()));
    container->SetPageCollapsed(1, false);
    EXPECT_EQ(third->Top(), before);
    EXPECT_TRUE(middle->Content()->isEnabled());
    EXPECT_EQ(container->ContentHeight(), third->Top() + third->height());
}

TEST_F(VrUiGenericPages, ASinglePageWithoutHeaderSitsAtTheOrigin)
{
    GenericDialogPage* page = container->AddPage(Content(200, 80), 0, "", container, kGenericPageNoHeader);
    EXPECT_EQ(page->pos(), QPoint(0, 0));
    EXPECT_EQ(page->Content()->pos(), QPoint(0, 0));
    EXPECT_EQ(page->height(), 80);
    EXPECT_FALSE(VrDlgItem(page, 14114)->isVisible());
    EXPECT_EQ(container->verticalScrollBar()->maximum(), 0) << "the page fits: nothing to scroll";
}

TEST_F(VrUiGenericPages, TheWheelOverAnUnfocusedComboChangesNothing)
{
    QWidget* content = Content(300, 500);
    auto* combo = new QComboBox(content);
    combo->addItems({"a", "b", "c"});
    combo->move(10, 10);
    container->AddPage(content, 0, "Lang", container, 0);
    container->AddPage(Content(300, 400), 0, "Nog een", container, 0);
    QApplication::processEvents();
    ASSERT_GT(container->verticalScrollBar()->maximum(), 0);
    const int scrolled = container->verticalScrollBar()->value();
    QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(container->verticalScrollBar()->value(), scrolled);
}

TEST_F(VrUiGenericPages, TheContainerLiesOverItsPlaceholder)
{
    auto* holder = new QWidget(dialog.get());
    VrSetDlgCtrlId(holder, 777);
    holder->setGeometry(10, 20, 200, 100);
    auto* other = new GenericDialogPageContainer(dialog.get());
    EXPECT_TRUE(other->Create(777, dialog.get()));
    EXPECT_EQ(other->geometry(), QRect(10, 20, 200, 100));
    EXPECT_FALSE(holder->isVisible());
}

}  // namespace
