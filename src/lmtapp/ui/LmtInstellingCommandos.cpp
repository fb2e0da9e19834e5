#include "LmtInstellingCommandos.h"

#include <QDesktopServices>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "CMainFrame.h"
#include "GrafVensters.h"
#include "InstellingenDialoog.h"
#include "kplib_folders.h"

void RegistreerInstellingCommandos(CMainFrame* frame, const LmtZetCommando& zet)
{
    // Settings: the input mode first, the pane layout kept across the dialog.
    auto instellingen = [frame](int pagina) {
        frame->ZetWerkModus(24);
        ModusBewaarder b(frame);
        InstellingenHaken h;
        h.herteken = [] { HertekenGrafischeVensters(); };
        InstellingenDialoog(frame, pagina, h);
    };
    zet(14021, [instellingen] { instellingen(0); });
    for (int pagina = 0; pagina < 5; ++pagina)
        zet(static_cast<uint32_t>(21003 + pagina), [instellingen, pagina] { instellingen(pagina); });
    // "Open Werkmap": the work folder of this run in the desktop's file manager.
    zet(21013, [] { QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromUtf8(VR_GetWerkDir()))); });
    // Beeld > Werkbalk and Statusbalk: shown or hidden, the item checked while shown.
    frame->BaseCommands().On(59392, [frame] {
        if (QToolBar* t = frame->GetToolBar()) t->setVisible(!t->isVisible());
    }, [frame](CCmdUI& ui) {
        ui.Enable(frame->GetToolBar() != nullptr);
        ui.SetCheck(frame->GetToolBar() && frame->GetToolBar()->isVisible());
    });
    frame->BaseCommands().On(59393, [frame] { frame->statusBar()->setVisible(!frame->statusBar()->isVisible()); },
                             [frame](CCmdUI& ui) {
                                 ui.Enable(true);
                                 ui.SetCheck(frame->statusBar()->isVisible());
                             });
}
