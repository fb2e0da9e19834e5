// dxf_hulp.h - helpers of the DXF tests: the data folders, scratch files and the outside readers
// (python3-ezdxf and LibreCAD) that check our files independently.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace dxftest {

inline std::string ProgrammaData(const char* naam) { return std::string(KP_PROGRAMMA_DATA) + "/" + naam; }
inline std::string TestData(const char* naam) { return std::string(KP_DXF_TESTDATA) + "/" + naam; }

inline std::string Lees(const std::string& pad)
{
    std::ifstream f(pad, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

inline void Schrijf(const std::string& pad, const std::string& inhoud)
{
    std::ofstream f(pad, std::ios::binary);
    f << inhoud;
}

// A fresh scratch folder per test.
inline std::filesystem::path Kladmap(const std::string& naam)
{
    auto p = std::filesystem::temp_directory_path() / ("kpdxf_" + std::to_string(::getpid()) + "_" + naam);
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

// The Debian python with ezdxf (the PATH may lead to another python without it); empty when none.
inline std::string PythonMetEzdxf()
{
    for (const char* py : {"/usr/bin/python3", "python3"}) {
        const std::string cmd = std::string(py) + " -c \"import ezdxf\" >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0)
            return py;
    }
    return {};
}

// Runs a command and returns its exit status and standard output.
inline int Draai(const std::string& cmd, std::string* uit)
{
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p)
        return -1;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        uit->append(buf, n);
    const int rc = ::pclose(p);
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace dxftest
