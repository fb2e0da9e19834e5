// Release number, release texts and the version text of the binary project file.
#include "KpRelease.h"

#include <sys/utsname.h>

#include <cmath>

#include "KpRecords.h"
#include "kpio_strfmt.h"
#include "kputl_num.h"

float computeReleaseNumber(int major, int minor, int build, int kind) {
    const float ma = static_cast<float>(KPUTL_IntToDouble(major));
    const float mi = static_cast<float>(KPUTL_IntToDouble(minor));
    const float bu = static_cast<float>(KPUTL_IntToDouble(build));
    switch (kind) {
    case 0: return ma + mi / 100.0f;
    case 1: return build < 100 ? ma + mi / 100.0f + bu / 10000.0f : ma + mi / 100.0f + bu / 1000000.0f;
    case 4: return build < 10 ? ma + mi / 100.0f : ma + (mi + 1.0f) / 100.0f;
    default: return 0.0f;
    }
}

namespace {

std::string Fmt2(double v) {
    char buf[64];
    VR_SnprintfC(buf, sizeof buf, "%.2lf", v);
    return buf;
}

}  // namespace

std::string VersieTekst(int major, int minor, int build, int buildNummer, bool beta, bool debug, int kind) {
    const std::string basis = Fmt2(major + minor / 100.0);
    if (kind == 0) return basis;
    if (kind == 4) return Fmt2(build < 10 ? major + minor / 100.0 : major + (minor + 1) / 100.0);
    if (kind < 0 || kind > 3) return {};
    std::string t = basis;
    if (build >= 1 && build <= 26) {
        t += static_cast<char>('a' + build - 1);
    } else if (build >= 27) {
        char buf[32];
        VR_SnprintfC(buf, sizeof buf, ".%4d", build);
        t += buf;
    }
    if (kind == 1) return t;
    if (kind == 3) {
        char buf[32];
        VR_SnprintfC(buf, sizeof buf, " (build %4.4d)", buildNummer);
        t += buf;
    }
    if (beta) t += " BETA";
    if (debug) t += " (debug)";
    return t.substr(0, 59);
}

std::string KpOsVersieTekst() {
    if (KpIsAutomatischeTest()) return "Linux";
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    std::string t = std::string(u.sysname) + " " + u.release + " " + u.machine;
    return t.substr(0, 200);
}

std::string ProjectVersieTekst(int major, int minor, int build) {
    char buf[32];
    VR_SnprintfC(buf, sizeof buf, "V%d.%d.%d ", major, minor, build);
    return (std::string(buf) + KpOsVersieTekst()).substr(0, 127);
}

int VersieNaarGetal(double x) {
    const double n = std::round(x);
    return static_cast<int>(100.0 * n + std::round(100.0 * x - 100.0 * n));
}
