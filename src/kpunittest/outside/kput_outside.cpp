// Stand-in entries of the libraries the program does not carry; see kput_outside.h.
#include "kput_outside.h"

#include <string>
#include <vector>

#include "VrTrace.h"

#define KPUT_WEAK __attribute__((weak))

namespace {
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}
std::vector<const char*>& LogPtrs()
{
    static std::vector<const char*> p;
    return p;
}
int Sign(const char* app, const char* lib, int bInit)
{
    KPAPP_Init_of_Exit_SigningOn(app, lib, bInit);
    return 1;
}
}  // namespace

namespace kpunittest {
const char* const* SignOnLog(int* count)
{
    LogPtrs().clear();
    for (const std::string& s : Log()) LogPtrs().push_back(s.c_str());
    *count = static_cast<int>(LogPtrs().size());
    return LogPtrs().data();
}
void ClearSignOnLog() { Log().clear(); }
void RecordSignOn(const char* lib, int bInit) { Log().push_back(std::string(lib) + (bInit ? " 1" : " 0")); }
}  // namespace kpunittest

void KPAPP_Init_of_Exit_SigningOn(const char* szApp, const char* szLib, int bInit)
{
    if (bInit) VrTrace("KPAPP_Init_of_Exit signing ON  : %s %s\n", szApp != nullptr ? szApp : "", szLib);
}

KPUT_WEAK float Rel_Info_KPINVIEW() { return 3.10f; }
KPUT_WEAK float Rel_Info_DAZAR() { return 7.20f; }
KPUT_WEAK float Rel_Info_VORAR() { return 2.40f; }
KPUT_WEAK float Rel_Info_KPGEW() { return 1.12f; }
KPUT_WEAK float Rel_Info_KPHRVDLL() { return 1.05f; }
KPUT_WEAK float Rel_Info_KPLIB() { return 6.80f; }
KPUT_WEAK float Rel_Info_KPREK() { return 6.80f; }
KPUT_WEAK float Rel_Info_UTL() { return 1.0f + 102.0f / 100.0f; }
KPUT_WEAK float Rel_Info_KPZEBLIB() { return 5.0f + 92.0f / 100.0f; }
KPUT_WEAK int KPGEW_MSVS_CheckVersie() { return 17; }
KPUT_WEAK int KPHRVDLL_MSVS_CheckVersie() { return 17; }
// The drawing library's output context as this program declares it: the size it was built with.
KPUT_WEAK long kpg_thDCsize() { return 1276; }

KPUT_WEAK int Init_of_Exit_KPREK(const char* a, int b) { return Sign(a, "KPREK", b); }
KPUT_WEAK int Init_of_Exit_KPINV(const char* a, int b) { return Sign(a, "KPINV", b); }
KPUT_WEAK int Init_of_Exit_KPZEBLIB(const char* a, int b) { return Sign(a, "KPZEBLIB", b); }
KPUT_WEAK int Init_of_Exit_KPLIB(const char* a, int b) { return Sign(a, "KPLIB", b); }
KPUT_WEAK int Init_of_Exit_KPIO(const char* a, int b) { return Sign(a, "KPIO", b); }
KPUT_WEAK int Init_of_Exit_DAZAR(const char* a, int b) { return Sign(a, "DAZAR", b); }
KPUT_WEAK int Init_of_Exit_KPUTL(const char* a, int b) { return Sign(a, "KPUTL", b); }
KPUT_WEAK int Init_of_Exit_VRMFC(const char* a, int b) { return Sign(a, "VRMFC", b); }
KPUT_WEAK int Init_of_Exit_KPGEW(const char* a, int b) { return Sign(a, "KPGEW", b); }
KPUT_WEAK int Init_of_Exit_KPBEL(const char* a, int b) { return Sign(a, "KPBEL", b); }
KPUT_WEAK int Init_of_Exit_KPBET_UI(const char* a, int b) { return Sign(a, "KPBET_UI", b); }
KPUT_WEAK int Init_of_Exit_KPKPV(const char* a, int b) { return Sign(a, "KPKPV", b); }
KPUT_WEAK int Init_of_Exit_KPHRVDLL(const char* a, int b) { return Sign(a, "KPHRVDLL", b); }
KPUT_WEAK int Init_of_Exit_ZEVUZODO(const char* a, int b) { return Sign(a, "ZEVUZODO", b); }
