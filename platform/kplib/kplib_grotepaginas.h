// kplib_grotepaginas.h - the program's heap in 2 MB pages.
//
// A run at the program's limits touches some 90 MB of fresh memory (the beams' lists while the project is read,
// the analysis, the results); on a virtual machine every 4 KB page first touched costs a trap of 10-30 us, a
// fifth of the run.  The C library takes its heap in 2 MB pages when the process starts with its setting
// glibc.malloc.hugetlb=1, so a program calls this first thing in main: it starts itself again once with the
// setting (nothing else changes; with the setting already there, or when the start fails, it simply runs on).
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

inline void KPLIB_StartMetGroteGeheugenpaginas(char** argv)
{
    const char* t = std::getenv("GLIBC_TUNABLES");
    if (t && std::strstr(t, "glibc.malloc.hugetlb")) return;
    const std::string waarde = t && *t ? std::string(t) + ":glibc.malloc.hugetlb=1" : "glibc.malloc.hugetlb=1";
    if (::setenv("GLIBC_TUNABLES", waarde.c_str(), 1) != 0) return;
    ::execv("/proc/self/exe", argv);
}
