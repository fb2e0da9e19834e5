// The commands of the "&Staal" menu on the main frame (see StaalCommandos.h).
#include "StaalCommandos.h"

#include "CVrMainFrame.h"
#include "HistogramStaalDlg.h"
#include "KpModel.h"
#include "StaalGeg.h"
#include "OptimDialogen.h"
#include "StaalGrafKoppeling.h"
#include "StaalInitDlg.h"
#include "StaalReviewDlg.h"
#include "StaalPaginaUi.h"
#include "StaalPaginas.h"
#include "StaalToetsRun.h"
#include "VrDialogs.h"
#include "kplib_msgbox.h"

void StaalCommandos_Registreer(CVrMainFrame* frame,
                               const std::function<void(uint32_t id, std::function<void()> handler)>& zetOp,
                               std::function<bool()> staalToets) {
    StaalPaginas_Installeer(frame);
    StaalGraf_Installeer(frame);
    for (int p : StaalPagina_Lijst()) {
        const StaalPaginaDef* d = StaalPagina_Def(p);
        zetOp(static_cast<uint32_t>(d->commando), [frame, p] { StaalPagina_Open(frame, p); });
    }
    zetOp(20616, [frame] { StaalInitGegevens_Commando(frame); });
    // the initial data asked before the first initialisation of a project
    StaalGegHaken().initDialoog = [](void* venster, StlInitGeg& geg) {
        // nobody can answer a window (offscreen): the defaults of the settings, as an unattended run takes them
        if (VrIsHeadlessDisplay()) {
            StlInitGeg_Lees(geg);
            return 1;
        }
        return StaalInitGegevens_Dialoog(static_cast<QWidget*>(venster), geg);
    };
    // the review of a carry-over, posted by the initialisation
    zetOp(20690, [frame] {
        if (!StaalInitDlg_IsOpen()) ToonStaalInitDlg(frame, true);
    });
    StaalGegHaken().postCommando = [frame](int commando) {
        if (commando == 20690)
            QMetaObject::invokeMethod(frame, [frame] {
                if (!StaalInitDlg_IsOpen()) ToonStaalInitDlg(frame, true);
            }, Qt::QueuedConnection);
    };
    StaalInitDlg_OpenTabel() = [frame](int soort, int e) {
        const int pagina = soort == 23 ? 4 : soort == 24 ? 5 : soort == 26 ? 6 : soort == 28 ? 8 : 10;
        StaalPagina_Open(frame, pagina, e, 0);
    };
    // the unity-check window: closed when open, else the large one after the steel check of all combinations
    // (run first, so that the window opens on current results and not empty until "Herreken")
    zetOp(20645, [frame, staalToets] {
        if (HistStl_IsOpen()) {
            HistStl_Sluit();
            return;
        }
        if (!GetStaalAlgGeg(g_Model, 0)) {
            StaalMelding(frame, "STL_GEEN_STAALGEGEVENS", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        if (staalToets && staalToets()) HistStl_BlokkeerHerreken(true);
        HistStl_Open(frame, true);
    });
    HistStlHaken& h = HistStlHakenVan();
    h.lijsten = []() -> const StaalUCLijsten* {
        // nothing of a run whose model has changed since
        const StaalToetsRun* run = StaalGraf_ActueleRun();
        return run ? &run->UcLijsten() : nullptr;
    };
    h.herreken = [staalToets](QWidget*) { return staalToets && staalToets(); };
    h.optimalisatie = [frame](QWidget*) { Optim_OptiesDialoog(frame); };
    // the optimisation: the profile and material page first, then the procedure
    zetOp(20643, [frame] {
        if (StaalPagina_Open(frame, 2)) Optim_OptiesDialoog(frame);
    });
}
