// The size and visibility popups of the graphic windows: a slider sets its size (structure range from the model's
// extent), the visibility check boxes set the drawing flags (the section panel's among them), the mouse leaving
// calls the close callback, a popup the mouse never entered disappears after 2.5 s without it, opening one closes
// the other.
#include "GrafSchaalPopup.h"
#include "GrafUiTestHulp.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCursor>
#include <QEnterEvent>
#include <QPointer>
#include <QSlider>
#include <QTest>

#include "KpModel.h"
#include "LmtInstellingen.h"

namespace {

using grafuitest::App;
using grafuitest::Bewaar;

class GrafSchaalPopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        GetTekenInstellingen() = TekenInstellingen{};
        g_Model.VrijAlles();
        anker_.resize(200, 24);
        anker_.move(400, 400);
        anker_.show();
    }
    void TearDown() override
    {
        GrafSchaalPopupSluit();
        QApplication::processEvents();
    }
    static void Binnen(QWidget* w)
    {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(w, &e);
    }
    QWidget anker_;
};

}  // namespace

TEST_F(GrafSchaalPopupTest, SliderSetsTheSizeAndLeavingStores)
{
    // Without beams the extent is 10: the support size 0.3 has the range max(0.6, 1) .. min(0.15, 0.1).
    int gesloten = -1;
    TekenInstellingen& t = GetTekenInstellingen();
    auto* p = new CSchaalPopup(&anker_, t.wereld.w, true, SchaalModelMaat(g_Model, -1), false,
                               [&](int papier) { gesloten = papier; });
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    double hoog = 0, laag = 0;
    p->Bereik(2, &hoog, &laag);
    EXPECT_DOUBLE_EQ(hoog, 1.0);
    EXPECT_DOUBLE_EQ(laag, 0.1);
    QSlider* s = p->Slider(2);
    EXPECT_EQ(s->objectName(), "1337");
    EXPECT_EQ(s->value(), 10 + static_cast<int>((0.3 - 0.1) * 40 / 0.9));
    s->setValue(50);
    EXPECT_FLOAT_EQ(t.wereld.w[2], 1.0f);
    s->setValue(10);
    EXPECT_FLOAT_EQ(t.wereld.w[2], 0.1f);
    // "Normaalkracht" is hidden; "Kader boven" shown for the view window.
    EXPECT_FALSE(p->Slider(9)->isVisibleTo(p));
    EXPECT_TRUE(p->Slider(12)->isVisibleTo(p));
    Bewaar(p->grab().toImage(), "afmetingen_popup.png");
    // The mouse came in and left: the callback with 0 (structure sizes) and the popup closes.
    QPointer<CSchaalPopup> wacht(p);
    Binnen(p);
    EXPECT_TRUE(p->MuisBinnen());
    p->MuisWeg(p->frameGeometry().bottomRight() + QPoint(50, 50));
    EXPECT_EQ(gesloten, 0);
    QApplication::processEvents();
    QTest::qWait(10);
    EXPECT_TRUE(wacht.isNull() || !wacht->isVisible());
}

TEST_F(GrafSchaalPopupTest, UntouchedPopupGoesAfterTwoAndAHalfSeconds)
{
    bool gesloten = false;
    QCursor::setPos(5, 5);  // far from the popup
    QPointer<CZichtbaarheidPopup> p = new CZichtbaarheidPopup(&anker_, [&] { gesloten = true; });
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    EXPECT_FALSE(p->MuisBinnen());
    QTest::qWait(2700);
    EXPECT_TRUE(p.isNull() || !p->isVisible());
    EXPECT_FALSE(gesloten);
}

TEST_F(GrafSchaalPopupTest, VisibilitySetsTheFlagsAndOnePopupAtATime)
{
    TekenInstellingen& t = GetTekenInstellingen();
    CZichtbaarheidPopup* z = ZichtbaarheidPopup_Open(nullptr, &anker_);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(z));
    QCheckBox* doorsnede = z->Keuze(1608);
    ASSERT_NE(doorsnede, nullptr);
    EXPECT_EQ(doorsnede->text(), "Doorsnede:");
    EXPECT_TRUE(doorsnede->isChecked());
    doorsnede->setChecked(false);
    EXPECT_EQ(t.vlag[17].teken, 0);
    z->Keuze(1123)->setChecked(false);  // "Maatvoering:" the value flag of pair 0
    EXPECT_EQ(t.vlag[0].waarde, 0);
    EXPECT_EQ(t.vlag[0].teken, 1);
    for (int verborgen : {1126, 1607, 1130, 1125})
        EXPECT_FALSE(z->Keuze(verborgen)->isVisibleTo(z)) << verborgen;
    Bewaar(z->grab().toImage(), "zichtbaarheid_popup.png");
    QPointer<CZichtbaarheidPopup> oud(z);
    CSchaalPopup* s = SchaalPopup_Open(nullptr, &anker_, true);
    QApplication::processEvents();
    EXPECT_TRUE(oud.isNull() || !oud->isVisible());
    EXPECT_EQ(GrafSchaalPopupOpen(), s);
    // The overview's sizes without "Kader boven".
    EXPECT_FALSE(s->Slider(12)->isVisibleTo(s));
}
