// Fuzz target: the self-test switches of a command line and the named values of a wrapper call.
#include <cstddef>
#include <cstdint>
#include <string>

#include "KpUnitTestCall.h"
#include "VrAppFiles.h"
#include "VrTestSwitches.h"
#include "kplib_selftest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    KPLIB_SetVRUserLevel(4);
    VRTEST_PARAMETERS pars;
    VRTEST_DetectVexoTestRun(text.c_str(), "kplmt", 4, "", &pars);
    kpunittest::CallArgs args(text);
    (void)args.Double("var_x");
    (void)args.Text("test_rcode");
    return 0;
}
