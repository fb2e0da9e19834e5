// Speed of the profile dialog offscreen: opening it on a project of 100 sections with the whole library in its
// tree, and taking a library entry (sub-page, values and figure).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>

#include <cstring>

#include "KpModel.h"
#include "KpModelRecords.h"
#include "KpRecords.h"
#include "ProfDlgToestand.h"
#include "ProfielenDialoog.h"
#include "kplib_taal.h"
#include "kpprf.h"

namespace {

void Opzetten()
{
    static bool klaar = false;
    if (klaar) return;
    klaar = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char naam[] = "kpzeblib_ui_bench";
    static char* argv[] = {naam, nullptr};
    // Never destroyed: a static one is torn down after Qt's own clean-up at exit and crashes there.
    new QApplication(argc, argv);
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", major + minor / 100.0f + build / 10000.0f,
                      1, nullptr);
    KPPRF_Opendb(KPPRF_STORE_DIR, "", 4);
    g_Model.VrijAlles();
    ::Materiaal staal{};
    staal.MaterialType = 1;
    std::strcpy(staal.Description, "S235");
    staal.EmodulusX = 210000;
    KpTabelVoegToe(KpModel_Materialen(g_Model), &staal);
    for (int i = 0; i < 100; ++i) {
        DoorsnedeWerk w;
        std::snprintf(w.d.Description, sizeof w.d.Description, "HEA%d", 100 + 20 * (i % 10));
        w.d.Type = 6, w.d.MaterialID = 1, w.d.Height = 0.2, w.d.Width = 0.2;
        g_Model.proj.doorsneden.push_back(w.NaarImage());
    }
}

void BM_DialoogOpenen(benchmark::State& state)
{
    Opzetten();
    for (auto _ : state) {
        ProfDlg_Open(nullptr, g_Model, 0, 0);
        QApplication::processEvents();
        state.PauseTiming();
        ProfDlg_Sluit();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DialoogOpenen)->Unit(benchmark::kMillisecond);

void BM_BibliotheekEntryKiezen(benchmark::State& state)
{
    Opzetten();
    ProfDlg_Open(nullptr, g_Model, 0, 0);
    auto* dlg = static_cast<CProfielenDlg*>(ProfDlg_IsOpen());
    std::vector<QTreeWidgetItem*> items;
    const auto& entries = ProfDlg_Toestand().boom.items;
    {
        QTreeWidgetItemIterator it(dlg->Boom());  // gone before the tree is
        while (*it) {
            const int e = (*it)->data(0, Qt::UserRole).toInt();
            if (entries[static_cast<std::size_t>(e)].lijst == kBoomBibliotheek && entries[static_cast<std::size_t>(e)].sjabloon != 0)
                items.push_back(*it);
            ++it;
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        dlg->Boom()->setCurrentItem(items[i++ % items.size()]);
        dlg->repaint();
    }
    ProfDlg_Sluit();
}
BENCHMARK(BM_BibliotheekEntryKiezen)->Unit(benchmark::kMillisecond);

}  // namespace
