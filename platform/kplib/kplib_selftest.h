// Self-test and unattended-run switches of the common library that the message functions consult.
#pragma once

#include "kpio_file.h"

#include <cstdint>
#include <string>
#include <vector>

// The automatic self-test: no questions, nothing stored.
int KPLIB_GetVexoTestAuto();
void KPLIB_SetVexoTestAuto(int on);
// The shell-verb flag bytes (index 2 no save question, 4 RTF, 5 text, 6 CSV,
// 7..10 model/mechanics/concrete/steel XML, 11 XML, 12 DXF, 15 unattended run).
// Returns a block of 32 bytes, all 0 unless set.
const unsigned char* KPLIB_GetShellVerbs();
void KPLIB_SetShellVerb(int index, unsigned char value);
// The profile optimisation's steel run is busy: the steel check command hands its results to the optimisation
// instead of ending with the report.
int KPLIB_GetOptimalisatieBezig();
void KPLIB_SetOptimalisatieBezig(int busy);
// The operating-system version queries of the shared libraries (a one-byte boolean each). Nothing in this
// program branches on them; they answer TRUE, as the libraries' own self-tests expect.
uint8_t bIsVista();
uint8_t bIsWindows7();
uint8_t bIsWindows8();
// Keep the input-check messages for the caller (MeldingenLijst_Vrij frees nothing).
int KPLIB_GetKeepStatus_InvKontrMeldingen();
void KPLIB_SetKeepStatus_InvKontrMeldingen(int keep);
// The self-test's reference output file, or VR_INVALID_HANDLE when there is
// none (outside the self-test). The self-test driver sets it; warnings go
// there instead of a message box.
VR_HANDLE KPLIB_GetVexoTestRefOutputHandle();
void KPLIB_SetVexoTestRefOutputHandle(VR_HANDLE handle);
// Hands a message text to the self-test log.
void KPLIB_VrTest_AddTekstMelding(const char* text);

// The user level of the common library (1 by default; the self-test acts only at 4 and above).
int KPLIB_GetVRUserLevel();
void KPLIB_SetVRUserLevel(int level);
// The unit-test mode (on while the unit tests run) and the extra, IO and CSV test flags.
int KPLIB_GetVexoTestUnit();
void KPLIB_SetVexoTestUnit(int on);
int KPLIB_GetVexoTestExtra();
void KPLIB_SetVexoTestExtra(int on);
int KPLIB_GetVexoTestIO();
void KPLIB_SetVexoTestIO(int on);
int KPLIB_GetVexoTestCSV();
void KPLIB_SetVexoTestCSV(int on);

namespace kplib {
// The texts handed to the self-test log, in order.
const std::vector<std::string>& SelfTestTekstMeldingen();
void ClearSelfTestTekstMeldingen();
// True in the automatic self-test or an unattended run (shell verb 15).
bool IsUnattendedRun();
}  // namespace kplib
