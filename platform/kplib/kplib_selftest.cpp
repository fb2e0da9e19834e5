// Self-test and unattended-run switches of the common library.
#include "kplib_selftest.h"

#include <array>

namespace {

struct SelfTestState {
  int vexoTestAuto = 0;
  std::array<unsigned char, 32> shellVerbs{};
  int keepInvKontrMeldingen = 0;
  int optimalisatieBezig = 0;
  VR_HANDLE refOutput = VR_INVALID_HANDLE;
  std::vector<std::string> tekstMeldingen;
  int userLevel = 1;
  int unitTest = 0;
  int extra = 0;
  int io = 0;
  int csv = 0;
};

SelfTestState& State() {
  static SelfTestState state;
  return state;
}

}  // namespace

int KPLIB_GetVexoTestAuto() { return State().vexoTestAuto; }
void KPLIB_SetVexoTestAuto(int on) { State().vexoTestAuto = on ? 1 : 0; }

int KPLIB_GetOptimalisatieBezig() { return State().optimalisatieBezig; }
void KPLIB_SetOptimalisatieBezig(int busy) { State().optimalisatieBezig = busy ? 1 : 0; }

uint8_t bIsVista() { return 1; }
uint8_t bIsWindows7() { return 1; }
uint8_t bIsWindows8() { return 1; }

const unsigned char* KPLIB_GetShellVerbs() { return State().shellVerbs.data(); }
void KPLIB_SetShellVerb(int index, unsigned char value) {
  if (index >= 0 && index < static_cast<int>(State().shellVerbs.size())) State().shellVerbs[index] = value;
}

int KPLIB_GetKeepStatus_InvKontrMeldingen() { return State().keepInvKontrMeldingen; }
void KPLIB_SetKeepStatus_InvKontrMeldingen(int keep) { State().keepInvKontrMeldingen = keep ? 1 : 0; }

VR_HANDLE KPLIB_GetVexoTestRefOutputHandle() { return State().refOutput; }
void KPLIB_SetVexoTestRefOutputHandle(VR_HANDLE handle) { State().refOutput = handle; }

void KPLIB_VrTest_AddTekstMelding(const char* text) { State().tekstMeldingen.emplace_back(text ? text : ""); }

int KPLIB_GetVRUserLevel() { return State().userLevel; }
void KPLIB_SetVRUserLevel(int level) { State().userLevel = level; }
int KPLIB_GetVexoTestUnit() { return State().unitTest; }
void KPLIB_SetVexoTestUnit(int on) { State().unitTest = on ? 1 : 0; }
int KPLIB_GetVexoTestExtra() { return State().extra; }
void KPLIB_SetVexoTestExtra(int on) { State().extra = on ? 1 : 0; }
int KPLIB_GetVexoTestIO() { return State().io; }
void KPLIB_SetVexoTestIO(int on) { State().io = on ? 1 : 0; }
int KPLIB_GetVexoTestCSV() { return State().csv; }
void KPLIB_SetVexoTestCSV(int on) { State().csv = on ? 1 : 0; }

namespace kplib {

const std::vector<std::string>& SelfTestTekstMeldingen() { return State().tekstMeldingen; }
void ClearSelfTestTekstMeldingen() { State().tekstMeldingen.clear(); }
bool IsUnattendedRun() { return KPLIB_GetVexoTestAuto() != 0 || KPLIB_GetShellVerbs()[15] != 0; }

}  // namespace kplib
