// Release, compiler-check and sign-on entries of the libraries the program does not carry (viewer,
// drawing and text libraries, weights, shared dialogs and others), and of our own libraries where
// they had none. The registry, the version check and the version-only suites call them. Each is a
// weak definition: a library that brings its own entry replaces the stand-in.
#pragma once

float Rel_Info_KPINVIEW();
float Rel_Info_DAZAR();
float Rel_Info_VORAR();
float Rel_Info_KPGEW();
float Rel_Info_KPHRVDLL();
float Rel_Info_KPLIB();
float Rel_Info_KPREK();
// 2.02 and 5.92: the utility and the shared cross-section library.
float Rel_Info_UTL();
float Rel_Info_KPZEBLIB();
// The compiler check of the weights and shared-dialogs libraries: 17.
int KPGEW_MSVS_CheckVersie();
int KPHRVDLL_MSVS_CheckVersie();
// The size of the drawing library's output context as that library reports it.
long kpg_thDCsize();

// Sign-on (bInit non-zero) and sign-off of an application. Returns 1.
int Init_of_Exit_KPREK(const char* szApp, int bInit);
int Init_of_Exit_KPINV(const char* szApp, int bInit);
int Init_of_Exit_KPZEBLIB(const char* szApp, int bInit);
int Init_of_Exit_KPLIB(const char* szApp, int bInit);
int Init_of_Exit_KPIO(const char* szApp, int bInit);
int Init_of_Exit_DAZAR(const char* szApp, int bInit);
int Init_of_Exit_KPUTL(const char* szApp, int bInit);
int Init_of_Exit_VRMFC(const char* szApp, int bInit);
int Init_of_Exit_KPGEW(const char* szApp, int bInit);
int Init_of_Exit_KPBEL(const char* szApp, int bInit);
int Init_of_Exit_KPBET_UI(const char* szApp, int bInit);
int Init_of_Exit_KPKPV(const char* szApp, int bInit);
int Init_of_Exit_KPHRVDLL(const char* szApp, int bInit);
int Init_of_Exit_ZEVUZODO(const char* szApp, int bInit);
// Traces "KPAPP_Init_of_Exit signing ON  : <application> <library>" when bInit is set.
void KPAPP_Init_of_Exit_SigningOn(const char* szApp, const char* szLib, int bInit);

namespace kpunittest {
// The sign-on and sign-off calls made, "<library> <0|1>", in order (for the checks of the order).
const char* const* SignOnLog(int* count);
void ClearSignOnLog();
void RecordSignOn(const char* lib, int bInit);
}  // namespace kpunittest
