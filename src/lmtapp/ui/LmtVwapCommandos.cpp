#include "LmtVwapCommandos.h"
#include "RekSpionDlg.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "GrafInvoer.h"
#include "GrafVenster.h"
#include "GrafVensters.h"
#include "KpBetonHulp.h"
#include "KpModel.h"
#include "VwapAanzicht.h"
#include "VwapDialoog.h"
#include "LmtWerkModi.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapmodus.h"

namespace {

int g_positie = 1;
int g_positieBalk = -1;

int HuidigeBalk() {
    const int n = g_Model.g_pBalken ? g_Model.g_pBalken->count : 0;
    return n == 0 ? -1 : std::clamp(g_Model.g_pBalken->current, 0, n - 1);
}

// The dialog of the current beam: its concrete results made current first (the analysis of all combinations and
// the concrete check when needed); a beam without them gets "BET_GEEN_BETON" from the dialog.
void OpenDialoog(QWidget* frame) {
    const int balk = HuidigeBalk();
    if (balk < 0) return;
    // in the mode the beam was prepared when it became current (its cut ranges stay as they are); outside it the
    // check runs when the results are not current
    const bool voorbereid = ruzer1::GetVwapModus() != 0 && ruzer1::GetBalkBetonResultaat(balk) != nullptr;
    if (!voorbereid && ruzer1::BalkHeeftBetonDoorsnede(g_Model, balk)) ruzer1::BetonControleActueel(g_Model, frame);
    const int positie = VwapHuidigePositie();
    if (ruzer1::GetBalkBetonResultaat(balk) == nullptr) {
        VwapPositieDialoog(frame, g_Model, balk, positie);
        return;
    }
    CVwapDialoog dlg(g_Model, balk, positie, frame);
    const int uitslag = dlg.exec();
    g_positie = dlg.Positie();
    // The ranges kept by OK: the beam prepared again, so that the view's markers, volume and weight follow them
    // (they showed the check of the old ranges until the project was opened again).
    if (uitslag == QDialog::Accepted && ruzer1::GetVwapModus() != 0) ruzer1::VwapKiesBalk(g_Model, frame, balk);
    HertekenGrafischeVensters();
}

}  // namespace

int VwapHuidigePositie() {
    if (HuidigeBalk() != g_positieBalk) {
        g_positie = 1;
        g_positieBalk = HuidigeBalk();
    }
    return g_positie;
}

void VwapCommandos_Registreer(QWidget* frame, const LmtZetCommando& zetOp, const LmtZetCommando& zetGereedschap,
                              std::function<int()> huidigeWerkModus, std::function<void(int)> werkModus) {
    // the view window takes the mode's tabs and option panel while the mode is on
    // the output spy opened in the other form closes when the mode goes on or off
    ruzer1::VwapZetModusHaken({[] { HertekenGrafischeVensters(); }, [] {
                                   RekSpyClose();
                                   VwapAanzicht_ModusGewijzigd();
                               }});
    VwapAanzicht_Installeer();
    // a beam chosen in the graphic windows or in the output spy while the mode is on becomes the mode's beam
    // (prepared after the event that chose it)
    ZetHuidigeBalkVolger([venster = QPointer<QWidget>(frame)](KpModel& m, int balk) {
        if (&m != &g_Model || ruzer1::GetVwapModus() == 0 || venster.isNull()) return;
        QTimer::singleShot(0, venster.data(), [venster, balk] {
            if (!venster.isNull() && ruzer1::GetVwapModus() != 0 && HuidigeBalk() == balk)
                ruzer1::VwapKiesBalk(g_Model, venster.data(), balk);
        });
    });
    zetOp(21143, [huidigeWerkModus, werkModus] { werkModus(huidigeWerkModus() == 13 ? 24 : 13); });
    zetGereedschap(20810, [frame] { OpenDialoog(frame); });
    // "Knippen doorlopende staven": a click on a range in the view window cuts it there
    zetGereedschap(20811, [] { ZetGrafischeInvoerModus(26); });
    zetGereedschap(20813, [frame] { ruzer1::VwapAllesOpnieuwOntwerpen(g_Model, frame); });
}

bool VwapWerkModusStarten(QWidget* frame) {
    if (ruzer1::GetVwapModus() != 0) return true;
    ruzer1::VwapAanUit(g_Model, frame);
    if (ruzer1::GetVwapModus() == 0) return false;
    // the mode is on: the steel input, the dimension lines and the support optimisation end
    BeeindigAndereWerkModi(frame, 13);
    return true;
}

void VwapWerkModusVerlaten() {
    if (GetGrafischeInvoerModus() == 26) ZetGrafischeInvoerModus(0);
    ruzer1::VwapAfsluiten();
}

void VwapNaProjectGeladen() {
    ruzer1::VwapReset();
    ruzer1::BetonResultaten_Wis();
    g_positie = 1;
    g_positieBalk = -1;
}

void VwapVulToestand(LmtCommandoToestand& t) {
    t.voorgeschrevenWapening = ruzer1::GetVwapModus() != 0;
    int n = 0;
    for (const KpDoorsnede& d : g_Model.proj.doorsneden)
        if (ruzer1::BetonIsBetonSectie(g_Model, d)) ++n;
    t.gewapendeDoorsneden = n;
}
