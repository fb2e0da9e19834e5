// Opening the settings dialog: laid out from its templates, the five pages' records filled, the first page
// shown; the dialog is closed again at once (Cancel rereads the settings). Aim: at most 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>

#include "InstellingenDialoog.h"
#include "LmtInstellingen.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"
#include "kplib_taal.h"

namespace {

QApplication& App()
{
    static int argc = 1;
    static char naam[] = "instellingen_bench";
    static char* argv[] = {naam, nullptr};
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    static QApplication app(argc, argv);
    return app;
}

void Bind()
{
    static bool gedaan = false;
    if (gedaan) return;
    gedaan = true;
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                      major + minor / 100.0f + build / 10000.0f, 1, nullptr);
    LaadProgrammaInstellingen(false, false);
}

void BM_InstellingenOpenen(benchmark::State& state)
{
    App();
    Bind();
    const int pagina = static_cast<int>(state.range(0));
    for (auto _ : state) {
        int r = InstellingenDialoog(nullptr, pagina, {}, [](CInstelMainDlg& d) { static_cast<QDialog&>(d).reject(); });
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_InstellingenOpenen)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
