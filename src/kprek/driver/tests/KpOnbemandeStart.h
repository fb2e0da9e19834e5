// Starts the unattended program kplmt_analyse (built beside the test executables) as an engineer does, and
// collects its exit code and everything it writes.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "kplib_taal.h"

namespace kprekdrvtest {

struct OnbemandeUitkomst {
    int code = -1;    // exit code; -1 when it did not end normally
    std::string uit;  // standard output and error together
};

// `argumenten` as on a command line (paths without blanks or quotes).
inline OnbemandeUitkomst StartOnbemand(const std::string& argumenten) {
    OnbemandeUitkomst u;
    const std::string opdracht = kplib::ExecutableFolder() + "kplmt_analyse " + argumenten + " 2>&1";
    FILE* p = ::popen(opdracht.c_str(), "r");
    if (!p) return u;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) u.uit.append(buf, n);
    const int status = ::pclose(p);
    if (status != -1 && WIFEXITED(status)) u.code = WEXITSTATUS(status);
    return u;
}

}  // namespace kprekdrvtest
