// The unit-test log engine: logs, test blocks, value lines and the compares.
#include "VrLibUnitTest.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "KpUnitTestFolders.h"
#include "kpio_path.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kputl_num.h"

namespace {

STR_VRLIB_UNITTEST_CONTEXT g_context{};
// The caller's flag word saved by BeginLog: logs do not nest, one slot serves.
int g_savedFlag = 0;
kpunittest::LogErrorFn g_logError = nullptr;

// Lines of the open log are gathered and written a test block at a time.
std::string g_pending;
VR_HANDLE g_pendingHandle = 0;

const std::string kRule61(61, '-');

void WriteDirect(VR_HANDLE handle, const std::string& text)
{
    if (handle == 0 || handle == VR_INVALID_HANDLE || text.empty()) return;
    VR_WriteFile(handle, text.data(), static_cast<uint32_t>(text.size()));
}

void FlushPending()
{
    if (!g_pending.empty()) WriteDirect(g_pendingHandle, g_pending);
    g_pending.clear();
}

void Queue(VR_HANDLE handle, const std::string& text)
{
    if (handle == 0 || handle == VR_INVALID_HANDLE) return;
    if (handle != g_pendingHandle) {
        FlushPending();
        g_pendingHandle = handle;
    }
    g_pending += text;
    if (g_pending.size() > (1u << 16)) FlushPending();
}

VR_HANDLE CreateLog(const char* path)
{
    VR_OFSTRUCT ofs{};
    const VR_HANDLE h = VR_OpenFile(path, &ofs, VR_OPEN_CREATE | VR_OPEN_READWRITE | VR_SHARE_DENYNONE);
    if (h == 0 || h == VR_INVALID_HANDLE) {
        if (g_logError != nullptr) g_logError(path);
        return VR_INVALID_HANDLE;
    }
    return h;
}

void CopyCut(char* dst, std::size_t size, const char* src)
{
    std::snprintf(dst, size, "%s", src != nullptr ? src : "");
}

// printf into a buffer of a fixed size, cut to fit (banner and summary lines).
template <typename... A>
std::string Cut200(const char* fmt, A... args)
{
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, fmt, args...);
    return buffer;
}

bool SameChar(char a, char b, bool noCase)
{
    if ((a == '\\' || a == '/') && (b == '\\' || b == '/')) return true;
    if (noCase) return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    return a == b;
}

bool EqualText(const std::string& a, const std::string& b, bool noCase, bool sepAlike)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (sepAlike ? !SameChar(a[i], b[i], noCase)
                     : (noCase ? std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))
                               : a[i] != b[i]))
            return false;
    }
    return true;
}

// Replaces every occurrence of folder in text by macro; '\' and '/' count as one separator.
void ReplaceFolder(std::string& text, std::string folder, const std::string& macro, bool noCase)
{
    if (folder.empty()) return;
    if (folder.back() != '/' && folder.back() != '\\') folder += '/';
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (i + folder.size() <= text.size() && EqualText(text.substr(i, folder.size()), folder, noCase, true)) {
            out += macro;
            i += folder.size();
        } else {
            out += text[i++];
        }
    }
    text = out;
}

std::string ValueLine(const char* type, const char* name, const std::string& value, const char* descr)
{
    return kpunittest::Line(type, name, value.c_str(), descr != nullptr ? descr : "");
}

}  // namespace

STR_VRLIB_UNITTEST_CONTEXT* VrLib_UnitTest_GetContext() { return &g_context; }

namespace kpunittest {

std::string LogDisplayName(const char* path)
{
    const std::string p = path != nullptr ? path : "";
    if (!KPLIB_GetVexoTestAuto()) return p;
    const std::size_t sep = p.find_last_of("\\/");
    return sep == std::string::npos ? p : p.substr(sep + 1);
}

std::string IntText(int value)
{
    char buffer[300];
    std::snprintf(buffer, sizeof buffer, "%18d", value);
    return buffer;
}

std::string DoubleText(double value)
{
    char buffer[300];
    std::snprintf(buffer, sizeof buffer, "%18.6f", value);
    return buffer;
}

std::string Line(const char* type, const char* name, const char* value, const char* fourth)
{
    char buffer[1000];
    std::snprintf(buffer, sizeof buffer, "%30s %30s %18s %s", type, name, value, fourth);
    return buffer;
}

void SetLogErrorHandler(LogErrorFn fn) { g_logError = fn; }

}  // namespace kpunittest

void VrLib_UnitTest_GetLogFileName(const char* fmt, int16_t norm, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0) return;
    char folder[260];
    KPAPP_GetUnitTestDir(folder, sizeof folder);
    char name[260];
    if (norm != 0) {
        std::snprintf(name, sizeof name, fmt, static_cast<int>(norm));
    } else {
        CopyCut(name, sizeof name, fmt);
    }
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s%s", folder, name);
}

void VrLib_UnitTest_WriteHtmlHeader(VR_HANDLE handle)
{
    Queue(handle, "<html>\r\n<head>\r\n<title>\r\n</title>\r\n</head>\r\n<body>\r\n<pre>\r\n");
}

void VrLib_UnitTest_WriteHtmlFooter(VR_HANDLE handle)
{
    Queue(handle, "</pre>\r\n</body>\r\n</html>\r\n");
}

void VrLib_UnitTest_WriteRaw(VR_HANDLE handle, const std::string& text) { Queue(handle, text); }

void VrLib_UnitTest_Flush(STR_VRLIB_UNITTEST_CONTEXT*) { FlushPending(); }

void VrLib_UnitTest_BeginLog(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* logPath, int* flagWord)
{
    if (flagWord != nullptr) {
        g_savedFlag = *flagWord;
        *flagWord = 1;
    }
    CopyCut(ctx->logPath, sizeof ctx->logPath, logPath);
    FlushPending();
    if (ctx->handle != 0 && ctx->handle != VR_INVALID_HANDLE) VR_CloseFile(ctx->handle);
    const CCPPath path(ctx->logPath);
    const std::string folder = path.GetDriveDirectory();
    if (!folder.empty()) VR_CreateDirectories(folder.c_str());
    ctx->handle = CreateLog(ctx->logPath);
    // The counts belong to this log also when its file cannot be made: the suite's checks still run
    // and their counts reach the run.
    ctx->okCount = 0;
    ctx->failCount = 0;
    if (ctx->handle == VR_INVALID_HANDLE) return;
    VrLib_UnitTest_WriteHtmlHeader(ctx->handle);
    const std::string name = kpunittest::LogDisplayName(ctx->logPath);
    Queue(ctx->handle, kRule61 + "\r\n" + Cut200("Logfile unit-testing: %s\r\n", name.c_str()) + kRule61 + "\r\n");
    ctx->okCount = 0;
    ctx->failCount = 0;
}

STR_VRLIB_UNITTEST_CONTEXT* VrLib_UnitTest_EndLog(STR_VRLIB_UNITTEST_CONTEXT* ctx, int* flagWord)
{
    const VR_HANDLE h = ctx->handle;
    const std::string name = kpunittest::LogDisplayName(ctx->logPath);
    std::string text = kRule61 + "\r\n" + Cut200("Samenvatting van : %s\r\n", name.c_str());
    text += Cut200("     Aantal GOED doorlopen testen:%5d\r\n", ctx->okCount);
    text += Cut200("     Aantal FOUT doorlopen testen:%5d\r\n", ctx->failCount);
    text += Cut200("   Totaal aantal doorlopen testen:%5d\r\n", ctx->okCount + ctx->failCount);
    text += kRule61 + "\r\n";
    text += ctx->failCount != 0 ? "\r\n****** Conclusie: FOUT ******\r\n" : "\r\nConclusie: GOED \r\n";
    Queue(h, text);
    VrLib_UnitTest_WriteHtmlFooter(h);
    FlushPending();
    ctx->cumOk += VrLib_UnitTest_OkCount(ctx->okCount);
    ctx->cumFail += VrLib_UnitTest_FailCount(ctx->failCount);
    if (flagWord != nullptr) *flagWord = g_savedFlag;
    if (h != 0 && h != VR_INVALID_HANDLE) VR_CloseFile(h);
    ctx->handle = 0;
    return ctx;
}

BOOL VrLib_UnitTest_BeginTest(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* name, int16_t norm)
{
    const char* n = name != nullptr ? name : "";
    if (std::strncmp(n, ctx->testName, sizeof ctx->testName) != 0) {
        CopyCut(ctx->testName, sizeof ctx->testName, n);
        ctx->runningIndex = 1;
    } else {
        ++ctx->runningIndex;
    }
    VrLib_UnitTest_WriteLine(ctx, " ");
    VrLib_UnitTest_WriteLine(ctx, kRule61.c_str());
    char suffix[40] = "";
    if (norm > 0) std::snprintf(suffix, sizeof suffix, " (Norm=%d)", static_cast<int>(norm));
    char header[300];
    std::snprintf(header, sizeof header, "[TESTPROC_%s-test-%d%s]", ctx->testName, ctx->runningIndex, suffix);
    return VrLib_UnitTest_WriteLine(ctx, header);
}

void VrLib_UnitTest_EndTest(STR_VRLIB_UNITTEST_CONTEXT* ctx, BOOL passed, STR_VRLIB_UNITTEST_COUNTER* pair)
{
    if (passed) {
        ++ctx->okCount;
    } else {
        ++ctx->failCount;
        if (pair != nullptr) ++pair->fails;
    }
    FlushPending();
}

BOOL VrLib_UnitTest_WriteLine(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* text)
{
    if (ctx->handle == 0) ctx->handle = CreateLog(ctx->logPath);
    if (ctx->handle == VR_INVALID_HANDLE) return FALSE;
    std::string line = text != nullptr ? text : "";
    line += "\r\n";
    Queue(ctx->handle, line);
    return TRUE;
}

void VrLib_UnitTest_PrintInt(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int value, const char* descr)
{
    VrLib_UnitTest_WriteLine(ctx, ValueLine(type, name, kpunittest::IntText(value), descr).c_str());
}

void VrLib_UnitTest_PrintBool(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int value, const char* descr)
{
    VrLib_UnitTest_PrintInt(ctx, type, name, value, descr);
}

void VrLib_UnitTest_PrintEnum(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int value, const char* descr)
{
    VrLib_UnitTest_PrintInt(ctx, type, name, value, descr);
}

void VrLib_UnitTest_PrintShort(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int16_t value, const char* descr)
{
    VrLib_UnitTest_PrintInt(ctx, type, name, static_cast<int>(value), descr);
}

void VrLib_UnitTest_PrintDouble(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, double value, const char* descr)
{
    VrLib_UnitTest_WriteLine(ctx, ValueLine(type, name, kpunittest::DoubleText(value), descr).c_str());
}

void VrLib_UnitTest_PrintFloat(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, float value, const char* descr)
{
    VrLib_UnitTest_PrintDouble(ctx, type, name, static_cast<double>(value), descr);
}

void VrLib_UnitTest_PrintString(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, const char* value, const char* descr)
{
    VrLib_UnitTest_WriteLine(ctx, ValueLine(type, name, value != nullptr ? value : "", descr).c_str());
}

void VrLib_UnitTest_PrintDoubleArray(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, const double* values, int count, const char* descr)
{
    for (int i = 0; values != nullptr && i < count; ++i) {
        char d[40];
        std::snprintf(d, sizeof d, "[%3d] %s", i, descr != nullptr ? descr : "");
        VrLib_UnitTest_PrintDouble(ctx, type, name, values[i], d);
    }
}

void VrLib_UnitTest_PrintCompareResult(STR_VRLIB_UNITTEST_CONTEXT* ctx, BOOL equal, const char* type, const char* name, const char* expected, const char* actual)
{
    char verdict[300];
    if (equal) {
        std::snprintf(verdict, sizeof verdict, "(result=OK)");
    } else {
        std::snprintf(verdict, sizeof verdict, "(result=FAIL, should be=%s)", expected != nullptr ? expected : "");
    }
    VrLib_UnitTest_WriteLine(ctx, kpunittest::Line(type, name, actual != nullptr ? actual : "", verdict).c_str());
}

BOOL VrLib_UnitTest_CompareInt(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int expected, int actual, const char*)
{
    const BOOL eq = expected == actual ? 1 : 0;
    VrLib_UnitTest_PrintCompareResult(ctx, eq, type, name, kpunittest::IntText(expected).c_str(), kpunittest::IntText(actual).c_str());
    return eq;
}

BOOL VrLib_UnitTest_CompareBool(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int expected, int actual, const char* d)
{
    return VrLib_UnitTest_CompareInt(ctx, type, name, expected, actual, d);
}

BOOL VrLib_UnitTest_CompareEnum(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int expected, int actual, const char* d)
{
    return VrLib_UnitTest_CompareInt(ctx, type, name, expected, actual, d);
}

BOOL VrLib_UnitTest_CompareShort(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, int16_t expected, int16_t actual, const char* d)
{
    return VrLib_UnitTest_CompareInt(ctx, type, name, expected, actual, d);
}

BOOL VrLib_UnitTest_CompareDouble(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, double expected, double actual, double tol, const char*)
{
    const BOOL eq = (!std::isnan(expected) && !std::isnan(actual) && KPUTL_dTestEqualRel(expected, actual, tol)) ? 1 : 0;
    VrLib_UnitTest_PrintCompareResult(ctx, eq, type, name, kpunittest::DoubleText(expected).c_str(), kpunittest::DoubleText(actual).c_str());
    return eq;
}

BOOL VrLib_UnitTest_CompareFloat(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, float expected, float actual, double tol, const char*)
{
    const BOOL eq = (!std::isnan(expected) && !std::isnan(actual) && KPUTL_fTestEqualRel(expected, actual, static_cast<float>(tol))) ? 1 : 0;
    VrLib_UnitTest_PrintCompareResult(ctx, eq, type, name, kpunittest::DoubleText(expected).c_str(), kpunittest::DoubleText(actual).c_str());
    return eq;
}

BOOL VrLib_UnitTest_StrCmp(const std::string& expected, std::string& actual, BOOL exact)
{
    struct Rule {
        const char* macro;
        std::string folder;
        bool noCase;
    };
    const char* src = KPLIB_GetVRUserSourceBaseDir(KPLIB_GetVRUserNameShort());
    const Rule rules[] = {
        {"%APPDATA%\\", VR_GetAppDataDir(), false},
        {"%PROGRAMFILES%\\", VR_GetProgramFilesDir(), false},
        {"%SRC_DIR%\\", src != nullptr ? src : "", true},
    };
    for (const Rule& r : rules) {
        if (expected.find(r.macro) != std::string::npos) {
            ReplaceFolder(actual, r.folder, r.macro, r.noCase);
            return EqualText(expected, actual, true, true) ? TRUE : FALSE;
        }
    }
    if (expected.find("%USER%") != std::string::npos) {
        const char* user = KPLIB_GetComputerUserName();
        if (user != nullptr && *user != '\0') {
            // The login name is a name, not a folder: replace it wherever it stands.
            std::string out;
            const std::string u = user;
            std::size_t i = 0;
            while (i < actual.size()) {
                if (i + u.size() <= actual.size() && EqualText(actual.substr(i, u.size()), u, true, false)) {
                    out += "%USER%";
                    i += u.size();
                } else {
                    out += actual[i++];
                }
            }
            actual = out;
        }
        return EqualText(expected, actual, true, true) ? TRUE : FALSE;
    }
    // A path with a drive (here: an absolute path) and a file title compares without regard to case.
    const CCPPath path(actual);
    const bool absolute = !actual.empty() && (actual[0] == '/' || actual[0] == '\\');
    const bool isPath = (path.HasDrive() || absolute) && path.HasFileTitle();
    const bool noCase = isPath || !exact;
    return EqualText(expected, actual, noCase, false) ? TRUE : FALSE;
}

BOOL VrLib_UnitTest_CompareString(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* type, const char* name, const char* expected, const char* actual, const char*)
{
    const std::string e = expected != nullptr ? expected : "";
    std::string a = actual != nullptr ? actual : "";
    const BOOL eq = VrLib_UnitTest_StrCmp(e, a, TRUE);
    VrLib_UnitTest_PrintCompareResult(ctx, eq, type, name, e.c_str(), a.c_str());
    return eq;
}

namespace {
int LoggedStrCmp(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* expected, const char* actual, bool exact)
{
    STR_VRLIB_UNITTEST_COUNTER* pair = &ctx->lib[UTLIB_KPIO].pair[0];
    ++pair->calls;
    VrLib_UnitTest_BeginTest(ctx, exact ? "VrLib_UnitTest_strcmp" : "VrLib_UnitTest_stricmp", 0);
    const std::string e = expected != nullptr ? expected : "";
    std::string a = actual != nullptr ? actual : "";
    const BOOL eq = VrLib_UnitTest_StrCmp(e, a, exact ? TRUE : FALSE);
    const std::string shown = exact ? a : std::string(actual != nullptr ? actual : "");
    VrLib_UnitTest_PrintCompareResult(ctx, eq, "char *", exact ? "strcmp test" : "stricmp test", e.c_str(), shown.c_str());
    VrLib_UnitTest_EndTest(ctx, eq, pair);
    return eq ? 0 : -1;
}
}  // namespace

int VrLib_UnitTest_strcmp(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* expected, const char* actual)
{
    return LoggedStrCmp(ctx, expected, actual, true);
}

int VrLib_UnitTest_stricmp(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* expected, const char* actual)
{
    return LoggedStrCmp(ctx, expected, actual, false);
}
