// The flat accessors of the windows and the application state (see LmtVensterToegang.h).
#include "LmtVensterToegang.h"

#include "CLmtApp.h"
#include "CMainFrame.h"
#include "GrafInvoer.h"
#include "GrafVenster.h"
#include "GrafVensters.h"
#include "HistogramStaalDlg.h"
#include "LmtInvoerTabellen.h"
#include "LmtToegang.h"
#include "LmtSteunpuntOptimalisatie.h"
#include "Maatlijnen.h"
#include "RekSpionDlg.h"
#include "StaalReviewDlg.h"
#include "VeldLastenVenster.h"
#include "VrGrid.h"
#include "ruzer1_vwap.h"

CLmtApp* GetApplicatieObject() { return CLmtApp::Get(); }

CMainFrame* GetHoofdVenster() {
    CLmtApp* app = CLmtApp::Get();
    return app ? app->Frame() : nullptr;
}

KpgRegioTabel* GrafRegios_GetTabel() {
    GrafVenster* v = GetHuidigGrafVenster();
    return v ? &v->regios : nullptr;
}

bool GetGrafischeInvoerModus27() { return GetGrafischeInvoerModus() == kModusPan; }
void ZetGrafischeInvoerModusNul() { ZetGrafischeInvoerModus(0); }

bool Is3dOrientatie() { return Get3dOrientatie() != 0; }
bool IsHistogramVenster() { return HistStl_IsOpen(); }
bool IsMaatvoeringTekening() { return GetMaatvoeringTekening() != 0; }
bool IsVwapModus() { return ruzer1::GetVwapModus() != 0; }

bool IsSteunpuntOptimalisatieModus() { return StpOptIsActief(); }

KpgRgb Uitvoer_GetKleur(const tagTHDC* ctx, int i) { return VrThdcGetColor(ctx, i); }

void SluitStaalInitVenster() {
    if (GetProgrammaNummer() == 4) StaalInitDlg_SluitVenster();
}

void HertekenInvoer() {
    HertekenGrafischeVensters();
    InvoerTabelVernieuw(kTabelSectoren);
    if (VeldLastenDlgVenster()) VeldLastenDlgVernieuwen();
}

void VerversTabelVensters() { InvoerTabellenVernieuwAlles(); }

void Grafvenster_ZetWeergave(int pagina) {
    if (CAanzichtVenster* a = AanzichtVenster()) a->ZetResultaatPagina(pagina);
}

void Grafvenster_BouwResultaatTabs() {
    if (CAanzichtVenster* a = AanzichtVenster()) a->BouwResultaatTabs();
}

void Grafvenster_VulResultaatKeuzelijst(int soort) {
    if (CAanzichtVenster* a = AanzichtVenster()) a->VulResultaatKeuzelijst(soort);
}

CRekspyDlg* RekSpy_GetVenster() { return RekSpyIsOpen() ? RekSpyDialoog() : nullptr; }
void RekSpy_Sluit() { RekSpyClose(); }

void VrTabel_ZetWerking(QWidget* tabel, int werking) { VORAR_TableSetWerking(tabel, werking); }

bool StaalToets_Uitvoeren(QWidget* venster) { return StaalToets_AlleCombinatiesUitvoeren(venster); }
