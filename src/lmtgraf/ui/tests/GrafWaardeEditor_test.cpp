// The in-place value editor of the view window: over three elements (the areas 100, 200 and 300 of bar ranges)
// it opens with the element's value, passes only the characters of whole numbers (at most 10), takes the value on
// Enter, leaves it on Escape, and Tab takes it as an intermediate step and moves on: the steps are completed with
// a final application when the editor closes, also by Escape; Tab on the last element closes it finally. An
// element outside the drawing area opens no editor.
#include "CGrafVensterWidget.h"
#include "GrafUiTestHulp.h"
#include "GrafWaardeEditor.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <memory>
#include <tuple>
#include <vector>

namespace {

using grafuitest::App;
using grafuitest::Bewaar;

constexpr int kSoort = 72;

class GrafWaardeEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        record_ = GrafVenster{};
        record_.soort = kGrafAanzicht;
        w_ = std::make_unique<CGrafVensterWidget>(record_, [this](GrafVenster& g) {
            // Three ranges side by side: a box each with its value in the middle.
            kpg_Clr_Rgn(&g.regios);
            kpg_Init_Page(&g.ctx, g.clientBreedte, g.clientHoogte);
            kpg_Init_Fig(&g.ctx, 0, 0, g.clientBreedte, g.clientHoogte, 0, 0, 0, 30, 10, 0, 0);
            for (int i = 0; i < 3; ++i) {
                kpg_Line(&g.ctx, 10.0 * i + 1, 5, 10.0 * i + 9, 5);
                char t[16];
                std::snprintf(t, sizeof t, "%.0f", waarden_[static_cast<size_t>(i)]);
                kpg_TextOut(&g.ctx, 10.0 * i + 5, 5.5, t, 3);
                kpg_Add_Rect_Rgn(&g.ctx, &g.regios, 10.0 * i + 1, 4, 10.0 * i + 9, 6, nullptr, kSoort, i, 0, 1, 0);
            }
            g.painted = 1;
        });
        w_->resize(600, 300);
        w_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
        QApplication::processEvents();
        ASSERT_EQ(record_.regios.regios.size(), 3u);
    }
    void TearDown() override
    {
        SluitWaardeEditor(true);
        QApplication::processEvents();
        w_.reset();
    }
    WaardeEditorRoute Route()
    {
        WaardeEditorRoute r;
        r.tekst = [this](const KpgRegio& g) {
            char t[16];
            std::snprintf(t, sizeof t, "%.0f", waarden_[static_cast<size_t>(g.element)]);
            return std::string(t);
        };
        r.zet = [this](const KpgRegio& g, double v, bool definitief) {
            waarden_[static_cast<size_t>(g.element)] = v;
            gezet_.emplace_back(g.element, v, definitief);
            return true;
        };
        return r;
    }
    GrafVenster record_;
    std::unique_ptr<CGrafVensterWidget> w_;
    std::vector<double> waarden_{100, 200, 300};
    std::vector<std::tuple<int, double, bool>> gezet_;
};

}  // namespace

TEST_F(GrafWaardeEditorTest, EnterTakesTheTypedWholeNumber)
{
    ASSERT_TRUE(OpenWaardeEditor(w_.get(), 0, Route()));
    QLineEdit* e = WaardeEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), "100");
    EXPECT_EQ(e->selectedText(), "100");
    QTest::keyClicks(e, "2x5.0a");  // letters and the point do not pass
    EXPECT_EQ(e->text(), "250");
    Bewaar(w_->grab().toImage(), "waarde_editor.png");
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(WaardeEditor(), nullptr);
    ASSERT_EQ(gezet_.size(), 1u);
    EXPECT_EQ(gezet_[0], std::make_tuple(0, 250.0, true));
    // At most 10 characters.
    ASSERT_TRUE(OpenWaardeEditor(w_.get(), 1, Route()));
    QTest::keyClicks(WaardeEditor(), "12345678901");
    EXPECT_EQ(WaardeEditor()->text(), "1234567890");
    // Escape leaves the value.
    QTest::keyClick(WaardeEditor(), Qt::Key_Escape);
    EXPECT_EQ(gezet_.size(), 1u);
    EXPECT_DOUBLE_EQ(waarden_[1], 200.0);
}

TEST_F(GrafWaardeEditorTest, TabStepsAreCompletedWhenTheEditorCloses)
{
    ASSERT_TRUE(OpenWaardeEditor(w_.get(), 0, Route()));
    QTest::keyClicks(WaardeEditor(), "150");
    QTest::keyClick(WaardeEditor(), Qt::Key_Tab);
    // The value as an intermediate step; the editor on the next range with its value.
    ASSERT_EQ(gezet_.size(), 1u);
    EXPECT_EQ(gezet_[0], std::make_tuple(0, 150.0, false));
    ASSERT_NE(WaardeEditor(), nullptr);
    ASSERT_NE(WaardeEditorRegio(), nullptr);
    EXPECT_EQ(WaardeEditorRegio()->element, 1);
    EXPECT_EQ(WaardeEditor()->text(), "200");
    // Shift+Tab back without a change, then Escape: the pending step is applied finally.
    QTest::keyClick(WaardeEditor(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(WaardeEditorRegio()->element, 0);
    QTest::keyClick(WaardeEditor(), Qt::Key_Escape);
    ASSERT_EQ(gezet_.size(), 2u);
    EXPECT_EQ(gezet_[1], std::make_tuple(0, 150.0, true));
    // Tab on the last range: the value taken finally and the editor closed.
    ASSERT_TRUE(OpenWaardeEditor(w_.get(), 2, Route()));
    QTest::keyClicks(WaardeEditor(), "350");
    QTest::keyClick(WaardeEditor(), Qt::Key_Tab);
    EXPECT_EQ(WaardeEditor(), nullptr);
    ASSERT_EQ(gezet_.size(), 3u);
    EXPECT_EQ(gezet_[2], std::make_tuple(2, 350.0, true));
}

TEST_F(GrafWaardeEditorTest, NoEditorOutsideTheDrawingArea)
{
    WaardeEditorRoute r = Route();
    r.punt = [](const KpgRegio&) { return KpgPunt{-500, 20}; };
    EXPECT_FALSE(OpenWaardeEditor(w_.get(), 0, r));
    EXPECT_EQ(WaardeEditor(), nullptr);
    EXPECT_FALSE(OpenWaardeEditor(w_.get(), 7, Route()));
}
