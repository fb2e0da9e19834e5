// The calculation driver: every analysis request of the program goes through RekenenFn.  It takes the
// calculation lock, runs the input check and the conversion when the grillage changed, runs the load-case
// loop of the kernel (KpRekKern.h) for a case number or an analysis mode and turns its result code into a
// message.  Case numbers: 1..nBG a load case, nBG+1..nBG+nBC a combination; negative numbers are modes (-1
// everything, -3 the envelope types, -99 only the overall envelopes, ...); 0 runs as -1.
#pragma once

#include <memory>
#include <string>

#include "KpModel.h"
#include "KpRekBelSituaties.h"
#include "KpRekConversie.h"
#include "KpRekKern.h"

namespace kprekdrv {

// The process-wide state of the driver: the analysis model of the open project and its kernel state.
struct KpRekenStaat {
    std::unique_ptr<KpConversieUitslag> conversie;  // owns the analysis model (g_Model.g_pRekenModel)
    std::unique_ptr<kprek::RekContext> ctx;
    std::unique_ptr<kprek::RekAnalyse> analyse;
    std::unique_ptr<KpRekBelSituaties> situaties;  // the load situations of the project on the analysis model
    KpRekSituaties situatieFuncties;               // handed to the load-case loop
    int variant = 0;           // result variant of the stored results
    int gewensteVariant = 0;   // the variant wanted
    int laatsteCode = 0;       // code of the last run
    bool aanHetRekenen = false;
    std::vector<std::string> meldingen;  // messages of the last run (conversion and kernel)
    // The load cases kept for summing the combinations, while a run of every combination type lasts (set by
    // RekAlleOmhullendeTypen; null otherwise).
    KpRekGevalSom* gevalSom = nullptr;
    // The model whose input check has just passed, unchanged since: the unattended run sets it for the runs it
    // starts after its analysis, and the next conversion of that model takes it instead of checking again (once).
    const KpModel* invoerGecontroleerd = nullptr;
};
KpRekenStaat& KpRekenToestand();
// The analysis model of the open project, or null.
kprek::RekenModel* KpHuidigRekenModel();

// The driver with the caller's callbacks (each may be empty).  True when the results are available.
bool RekenenFn(void* venster, KpModel& m, int geval, const KpRekCallbacks& cb);
// The driver without callbacks.
bool RekenenFnBasic(void* venster, KpModel& m, int geval);
// Makes sure the results of a case or mode are held: replayed from the work file when it holds them, else
// calculated (-3 and variant 1 through the all-combination runs).  1 when the results are available.
int rek_ChkBerekend(void* venster, KpModel& m, int geval, int variant = 0);
// Input check and conversion only; 1 when the analysis model is current.
int RekConvertModel(void* venster, KpModel& m);
// The model changed: the work file is emptied and the analysis model holds no case any more.  0, or the
// lock's answer when the lock could not be had.
int RekInvalidate();
// Whether an analysis is running.
bool RekIsBusy();
// Drops the analysis model and its results (after a failed run, at project close).
void KpRekVrij(KpModel& m);

// The message of a kernel result code: the line of "REK_ALG_ERRORS" that begins with the code, else the bare
// number (nothing in the automatic self-test).  Returns the text shown ("" when nothing was shown).
std::string RekShowAlgError(void* venster, int code);

}  // namespace kprekdrv
