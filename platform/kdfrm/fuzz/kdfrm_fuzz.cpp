// Fuzz target of the formula evaluator: any bytes give a status and either a finite value (status 0
// or the percentage mark) or 0 with exactly one error code; filling in values never overruns its text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "kdfrm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    VR_FORMUL_VARIABELE vars[3] = {};
    std::memcpy(vars[0].szNaam, "q1", 2);
    vars[0].dWaarde = 123.0;
    std::memcpy(vars[1].szNaam, "abcdefghijklmnop", 16);  // a name that fills its field
    vars[1].dWaarde = -2.5;
    std::memcpy(vars[2].szNaam, "e", 1);
    vars[2].dWaarde = 1e300;
    int status = -1;
    const double v = kdfrm::Evaluate(text, &status, vars, 3);
    if (!std::isfinite(v)) std::abort();
    const int fout = status & ~KDFRM_PROCENT;
    if (fout != 0 && (v != 0.0 || (status & KDFRM_PROCENT) != 0 || (fout & (fout - 1)) != 0)) std::abort();

    const std::string z(text);  // up to the first NUL byte for the C entries
    char buf[24];
    std::memset(buf, 'x', sizeof buf);
    VR_FormulInvullen(z.c_str(), &status, vars, 3, buf, 16);
    if (std::memchr(buf, '\0', 16) == nullptr || buf[16] != 'x') std::abort();
    char code[8];
    const double w = VR_FormulEvaluator(z.c_str(), code, sizeof code);
    if (!std::isfinite(w)) std::abort();
    return 0;
}
