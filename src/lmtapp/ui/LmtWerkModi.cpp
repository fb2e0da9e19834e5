#include "LmtWerkModi.h"

#include "HistogramStaalDlg.h"
#include "LmtMaatlijnen.h"
#include "LmtSteunpuntOptimalisatie.h"
#include "LmtVwapCommandos.h"
#include "Maatlijnen.h"
#include "StaalInvoer.h"
#include "ruzer1_vwap.h"

void SluitStaalInvoer(QWidget* frame)
{
    if (HistStl_IsOpen()) HistStl_Sluit();
    if (StaalInvoer_GetPagina() != 0) StaalInvoer_Sluit(frame);
}

void BeeindigAndereWerkModi(QWidget* frame, int eigen)
{
    SluitStaalInvoer(frame);
    if (eigen != 14 && GetMaatvoeringTekening() != 0) MaatlijnWerkModusVerlaten();
    if (eigen != 7 && StpOptIsActief()) StpOptWerkModusVerlaten();
    if (eigen != 13 && ruzer1::GetVwapModus() != 0) VwapWerkModusVerlaten();
}
