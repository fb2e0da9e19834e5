// The self-test's command-line switches and folders.
#include "VrTestSwitches.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "VrTrace.h"
#include "kpio_file.h"
#include "kpio_str.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace {

std::string g_commandLine;

std::string Lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Lower case with one kind of separator: for comparing folders only.
std::string Folded(std::string s)
{
    s = Lower(s);
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

std::string Unquote(std::string s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '"')) s.erase(s.begin());
    while (!s.empty() && (s.back() == ' ' || s.back() == '"')) s.pop_back();
    return s;
}

std::string WithSeparator(std::string s)
{
    if (!s.empty() && s.back() != '/' && s.back() != '\\') s += (s.find('\\') != std::string::npos && s.find('/') == std::string::npos) ? '\\' : '/';
    return s;
}

// The value after a switch name and one separator character ("=" or ":"); empty without one.
std::string SwitchValue(const std::string& arg, const char* name)
{
    const std::size_t at = Lower(arg).find(name);
    const std::size_t start = at + std::strlen(name) + 1;
    if (at == std::string::npos || start > arg.size()) return std::string();
    return Unquote(arg.substr(start));
}

// Arguments separated by blanks; a quoted part may hold blanks; quotes around a whole argument go.
std::vector<std::string> SplitArguments(const std::string& text)
{
    std::vector<std::string> items;
    std::string token;
    bool inQuotes = false;
    bool any = false;
    for (const char c : text) {
        if (c == '"') {
            inQuotes = !inQuotes;
            token += c;
            any = true;
        } else if (c == ' ' && !inQuotes) {
            if (any) items.push_back(Unquote(token));
            token.clear();
            any = false;
        } else {
            token += c;
            any = true;
        }
    }
    if (any) items.push_back(Unquote(token));
    return items;
}

std::string Setting(const char* key)
{
    return VR_SettingGetString("KPLMT", key, "", VR_GetVexoTestIniFile());
}

}  // namespace

const char* KPLIB_GetCommandLineAsText() { return g_commandLine.c_str(); }

void KPLIB_SetCommandLineAsText(int argc, const char* const* argv)
{
    g_commandLine.clear();
    for (int i = 0; i < argc && argv != nullptr; ++i) {
        if (i > 0) g_commandLine += ' ';
        const std::string a = argv[i] != nullptr ? argv[i] : "";
        g_commandLine += a.find(' ') != std::string::npos ? "\"" + a + "\"" : a;
    }
    if (g_commandLine.size() > 1999) g_commandLine.resize(1999);
}

void VRTEST_ResetSwitches(VRTEST_PARAMETERS* pars)
{
    const std::string tests = pars->testPath;
    const std::string results = pars->resultPath;
    *pars = VRTEST_PARAMETERS{};
    pars->testPath = tests;
    pars->resultPath = results;
    KPLIB_SetVexoTestAuto(0);
}

bool VRTEST_CheckCorrecteDirectoryBijPakket(const char* testsFolder, const char* packageFolder)
{
    std::string mark;
    if (const char* env = std::getenv("KPLMT_TESTS_MARK"); env != nullptr && *env != '\0') {
        mark = env;
    } else {
        // The package name without its two-letter prefix: "KPLMT" gives "/vr-lmt/".
        std::string title = packageFolder != nullptr ? packageFolder : "";
        const std::size_t sep = title.find_last_of("\\/");
        if (sep != std::string::npos) title = title.substr(sep + 1);
        const std::size_t dot = title.find('.');
        if (dot != std::string::npos) title = title.substr(0, dot);
        mark = "/vr-" + (title.size() > 2 ? title.substr(2) : title) + "/";
    }
    return Folded(testsFolder != nullptr ? testsFolder : "").find(Folded(mark)) != std::string::npos;
}

std::string VRTEST_GetTestsDir(const VRTEST_PARAMETERS* pars, int)
{
    if (pars != nullptr && !pars->testPath.empty()) return pars->testPath;
    std::string t = Setting("Tests");
    if (t.empty()) {
        const char* env = std::getenv("KPLMT_TESTS_DIR");
        if (env != nullptr) t = env;
    }
    return WithSeparator(t);
}

std::string VRTEST_GetResultsDir(const VRTEST_PARAMETERS* pars)
{
    if (pars != nullptr && !pars->resultPath.empty()) return pars->resultPath;
    std::string r = Setting("Results");
    if (r.empty()) {
        const char* env = std::getenv("KPLMT_RESULTS_DIR");
        if (env != nullptr) r = env;
    }
    return WithSeparator(r);
}

void VRTEST_GetTestAndResultDirs(const VRTEST_PARAMETERS* pars, std::string& tests, std::string& results)
{
    tests = WithSeparator(VRTEST_GetTestsDir(pars, 4));
    results = WithSeparator(VRTEST_GetResultsDir(pars));
    if (tests.size() < 4 || results.size() < 4) {
        tests.clear();
        results.clear();
    }
}

bool VRTEST_DetectVexoTestRun(const char* commandLine, const char* packageFolder, int family, const char*,
                              VRTEST_PARAMETERS* pars)
{
    VrTrace("VRTEST_DetectVexoTestRun ()\n");
    const std::vector<std::string> args = SplitArguments(commandLine != nullptr ? commandLine : "");
    VRTEST_ResetSwitches(pars);
    bool wMark = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::string low = Lower(arg);
        VrTrace("VRTEST_DetectVexoTestRun () %d = %s\n", static_cast<int>(i), arg.c_str());
        if (low == "/vrtest" || low == "/vrtestauto") pars->on = true;
        if (pars->on) {
            if (low == "/vrtestreinit") {
                pars->reinit = true;
            } else if (low == "/vrtestextra") {
                pars->extra = true;
            } else if (low == "/vrtestlistonly") {
                pars->listOnly = true;
                pars->overwrite = 2;
            } else if (low == "/vrtestgui") {
                pars->gui = true;
            } else if (low == "/vrtestio") {
                pars->io = true;
            } else if (low == "/w") {
                wMark = true;
            }
            if (low == "/overwrite=yes") pars->overwrite = 1;
            if (low == "/overwrite=no") pars->overwrite = 0;
            if (low.find("/testpath") != std::string::npos) {
                const std::string v = SwitchValue(arg, "/testpath");
                if (!v.empty()) VRTEST_SetPath(pars->testPath, v);
            } else if (low.find("/resultpath") != std::string::npos) {
                const std::string v = SwitchValue(arg, "/resultpath");
                if (!v.empty()) VRTEST_SetPath(pars->resultPath, v);
            }
        }
        if (low == "/batch") pars->batch = true;
    }
    bool ok = true;
    if (pars->on && KPLIB_GetVRUserLevel() >= 4) {
        KPLIB_SetVexoTestAuto(1);
        const std::string tests = VRTEST_GetTestsDir(pars, family);
        if (!wMark && !VRTEST_CheckCorrecteDirectoryBijPakket(tests.c_str(), packageFolder)) {
            VRTEST_ResetSwitches(pars);
            VrTrace("VRTEST_CheckCorrecteDirectoryBijPakket () bRet = false!?\n");
            ok = false;
        }
    } else {
        // Below user level 4 the switches have no effect.
        VRTEST_ResetSwitches(pars);
    }
    return ok;
}

bool VRTEST_ParseCommandLine(int argc, const char* const* argv, const char* packageFolder, int family,
                             const char* packageSubDir, VRTEST_PARAMETERS* pars)
{
    if (argc >= 0) {
        for (int i = 0; i < argc; ++i) VrTrace("strArg[%d] = %s\n", i, argv[i]);
        KPLIB_SetCommandLineAsText(argc, argv);
    }
    VrTrace("szCmdLine = %s\n", KPLIB_GetCommandLineAsText());
    return VRTEST_DetectVexoTestRun(KPLIB_GetCommandLineAsText(), packageFolder, family, packageSubDir, pars);
}
