// The flat accessors of the application state and the output settings.
#include "LmtToegang.h"

#include "CVrApplicationInfo.h"
#include "KpModel.h"
#include "LmtInstellingen.h"
#include "VrAppFiles.h"
#include "kplib_selftest.h"
#include "kplib_taal.h"

int GetProgrammaNummer() { return 4; }

std::string GetTaalLetter() {
    const int taal = KPLIB_GetTaal();
    return taal == 0 ? "N" : taal == 4 ? "D" : "E";
}

bool IsAutomatischeRun() { return kplib::IsUnattendedRun(); }
bool IsZelftestGui() { return KPLIB_GetVexoTestPars()->gui; }
std::string GetProgrammaSectie() { return g_pApplicationInfo ? g_pApplicationInfo->GetConfigSection() : std::string("init"); }
std::string GetExtraProfielNaam(int) { return {}; }
void ProfielDialoog_Standaarden(int* a, int* b) {
    if (a) *a = 0;
    if (b) *b = 1;
}
bool IsGewichtsberekeningActiefVia() { return g_Model.g_AlgGeg.WeightCalculation != 0; }

int Uitvoer_GetBcNieuwePagina() { return GetUitvoerInstellingen().BcNewPag; }
int Uitvoer_GetWitregelPer5() { return GetUitvoerInstellingen().LegeRegelsPr; }
float Uitvoer_GetPenDikte() { return GetUitvoerInstellingen().PenDikte; }
int Uitvoer_GetProfielSchaalGelijk() { return GetUitvoerInstellingen().PrfSchaalGelijk; }
float Uitvoer_GetProfielMaxHoogte() {
    const float h = GetUitvoerInstellingen().PrfMaxHoogte;
    return h > 0.001f ? h : 10.0f;
}
int Uitvoer_GetKleurAfdrukken() { return GetUitvoerInstellingen().Kleur; }
