// The walk over the main menu: every command either runs its handler or is greyed with a reason in the status
// bar; the settings commands open the settings dialog on their own page.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTimer>

#include <functional>
#include <iostream>

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "InstellingenDialoog.h"
#include "LmtMenuRedenen.h"
#include "VrCommandResources.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

struct Menu : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    void SetUp() override
    {
        kplib::ClearMessageBoxLog();
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        app->SetArguments({"kplmt", kplib::ProgramDir() + "Voorbeeld.lmw"});
        ASSERT_TRUE(app->Start(0, nullptr));
        ASSERT_NE(app->Frame(), nullptr);
    }
    void TearDown() override
    {
        if (app) {
            app->ExitInstance();
            app.reset();
        }
    }
};

TEST_F(Menu, EveryCommandRunsOrIsGreyedWithAReason)
{
    CMainFrame* f = app->Frame();
    f->UpdateCommandUI();
    const std::string algemeen = GetResTekst(nullptr, "LMT_NIET_BESCHIKBAAR", 0);
    ASSERT_FALSE(algemeen.empty());
    int handlers = 0, zonder = 0;
    std::function<void(const std::vector<VrMenuItem>&)> loop = [&](const std::vector<VrMenuItem>& items) {
        for (const VrMenuItem& item : items) {
            if (item.kind == VrMenuItem::Kind::Popup) loop(item.children);
            if (item.kind != VrMenuItem::Kind::Command) continue;
            QAction* a = f->FindAction(item.id);
            ASSERT_NE(a, nullptr) << item.id;
            if (f->HasHandler(item.id)) {
                ++handlers;
                std::cout << "handler " << item.id << " " << item.text << "\n";
                continue;
            }
            ++zonder;
            // A placeholder ("{ThemaMenu}") becomes its submenu when the menu opens; it keeps its reason.
            if (!item.text.empty() && item.text.front() == '{' && a->isEnabled()) continue;
            // No handler: greyed, and the prompt is this command's own reason.
            EXPECT_FALSE(a->isEnabled()) << item.id;
            const std::string reden = a->statusTip().toStdString();
            std::cout << "greyed  " << item.id << " " << item.text << ": " << reden << "\n";
            EXPECT_EQ(reden, CommandoNietBeschikbaarReden(item.id)) << item.id;
            EXPECT_NE(reden, algemeen) << item.id << " " << item.text << " has no reason of its own";
        }
    };
    ASSERT_EQ(f->MenuResource().id, 14000u);
    loop(f->MenuResource().items);
    EXPECT_GT(handlers, 30);
    // Hovering a greyed item puts its reason in the status bar.
    if (zonder > 0) {
        QMenu* menu = f->FindMenuOf(21144);
        QAction* a = f->FindAction(21144);
        if (menu && a && !f->HasHandler(21144)) {
            f->SetStatusText("");
            emit menu->hovered(a);
            QLabel* pane = f->GetStatusPane(kVrStatusPaneMessage);
            ASSERT_NE(pane, nullptr);
            EXPECT_EQ(pane->text(), a->statusTip());
        }
    }
    // The settings commands are among the handled ones.
    for (uint32_t id = 21003; id <= 21007; ++id) EXPECT_TRUE(f->HasHandler(id)) << id;
    EXPECT_TRUE(f->HasHandler(14021));
}

TEST_F(Menu, SettingsCommandsOpenTheirPage)
{
    CMainFrame* f = app->Frame();
    for (int pagina = 0; pagina < 5; ++pagina) {
        int gezien = -1;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dlg = dynamic_cast<CInstelMainDlg*>(w); dlg && dlg->isVisible()) {
                    gezien = dlg->GetDescription()->currentPage;
                    static_cast<QDialog*>(dlg)->reject();
                }
        });
        t.start(20);
        f->Action(static_cast<uint32_t>(21003 + pagina))->trigger();
        t.stop();
        EXPECT_EQ(gezien, pagina);
        EXPECT_EQ(f->GetWerkModus(), 24);
    }
}

}  // namespace
