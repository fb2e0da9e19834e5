// The IO library's suite: release, sign-on and compiler answers, path and command-line splitting, the
// settings-file checks, the symbolic-path handler, bit strings and path kinds.
#include <cstring>
#include <string>
#include <vector>

#include "KpUnitTestRunner.h"
#include "VrTrace.h"
#include "kpio_file.h"
#include "kpio_str.h"
#include "kplib_folders.h"
#include "kplib_settings.h"
#include "kput_outside.h"
#include "kput_wrappers.h"
#include "own_suites.h"

namespace {

// A share of a file server as a UNC root.
const char* const kShare = "\\\\fileserver\\vol1";

// The parts of one split, traced as the debugger output of the split path test.
struct Parts {
    char root[260];
    char folder[256];
    char title[256];
    char ext[256];
};

Parts Split(const std::string& path)
{
    Parts p{};
    VR_SplitPath(path.c_str(), nullptr, p.root, sizeof p.root, p.folder, sizeof p.folder, p.title, sizeof p.title, p.ext,
                 sizeof p.ext);
    VrTrace("%s\n%s\n%s\n%s\n%s\n----------\n", path.c_str(), p.root, p.folder, p.title, p.ext);
    return p;
}

// The expected text first, the computed one second: the log shows what should have come out.
bool Same(STR_VRLIB_UNITTEST_CONTEXT* ctx, const char* expected, const char* computed)
{
    return VrLib_UnitTest_strcmp(ctx, expected, computed) == 0;
}

bool SameNoCase(STR_VRLIB_UNITTEST_CONTEXT* ctx, const std::string& start, const std::string& result)
{
    return VrLib_UnitTest_stricmp(ctx, start.c_str(), result.c_str()) == 0;
}

void TraceItems(const char* title, const std::string& line)
{
    VrTrace("%s", title);
    std::vector<std::string> items;
    VR_SplitCommandLine(line, items);
    for (std::size_t i = 0; i < items.size(); ++i) VrTrace("strItem %d = %s\n", static_cast<int>(i), items[i].c_str());
}

}  // namespace

BOOL MANUAL_TESTPROC_KPIO_SplitPath(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    bool ok = true;
    const std::string share = kShare;
    const struct {
        std::string path;
        std::string root, folder, title, ext;
    } splits[] = {
        {"g:\\vexotest\\tools\\file.txt", "g:", "\\vexotest\\tools", "file", "txt"},
        {"g:\\vexotest\\tools\\file.txt", "g:", "\\vexotest\\tools", "file", "txt"},
        {share + "\\vexotest\\tools\\file.txt", share, "\\vexotest\\tools", "file", "txt"},
        {share + "\\vexotest\\tools\\file.txt", share, "\\vexotest\\tools", "file", "txt"},
        {share, share, "", "", ""},
    };
    for (const auto& s : splits) {
        const Parts p = Split(s.path);
        ok &= Same(ctx, s.root.c_str(), p.root);
        ok &= Same(ctx, s.folder.c_str(), p.folder);
        ok &= Same(ctx, s.title.c_str(), p.title);
        ok &= Same(ctx, s.ext.c_str(), p.ext);
    }

    // Absolute paths: unexpanded and expanded again they are the same path.
    const std::string absolute[] = {std::string(VR_GetAppDataDir()) + "Korvane Structural Analysis\\vrwin.xml",
                                    std::string(VR_GetProgramFilesDir()) + "Korvane Structural Analysis\\vrwin_master.xml"};
    for (const std::string& a : absolute) ok &= SameNoCase(ctx, a, VR_ExpandPathString(VR_UnexpandPathString(a)));
    // Macro paths: expanded and unexpanded again they are the same text.
    const std::string macros[] = {"%APPDATA%\\Korvane Structural Analysis\\vrwin.xml",
                                  "%SystemProfile%\\Korvane Structural Analysis\\vrwin.xml",
                                  "%PROGRAMFILES%\\Korvane Structural Analysis\\vrwin_master.xml", "%SRC_DIR%\\kplmt"};
    for (const std::string& m : macros) ok &= SameNoCase(ctx, m, VR_UnexpandPathString(VR_ExpandPathString(m)));

    char folder[260];
    char name[260];
    const bool split = VR_SplitFileName("c:\\vrwerk\\test.txt", folder, sizeof folder, name, sizeof name);
    ok &= split && std::strcmp(folder, "c:\\vrwerk\\") == 0 && std::strcmp(name, "test.txt") == 0;
    return ok ? TRUE : FALSE;
}

BOOL MANUAL_TESTPROC_KPIO_SplitCommandLine(STR_VRLIB_UNITTEST_CONTEXT*)
{
    const std::string program = "\"C:\\Program Files\\Korvane Structural Analysis\\kplmt.exe\"";
    const std::string project = "\"D:\\Projecten\\Vloer 12\\vloer12.lmw\"";
    const std::string out = std::string("\"") + kShare + "\\uitvoer\\Project #12\\Vloer 12\\";
    TraceItems("Test1\n", program + " " + project + " /rtf " + out + "vloer12.rtf\" /xml_model " + out +
                              "vloer12_model.xml\" /xml_concrete " + out + "vloer12_beton.xml\" /txt " + out +
                              "vloer12.txt\" /csv " + out + "vloer12.csv\" /saveas " + out + "vloer12_kopie.lmw\"");
    TraceItems("Test2\n", program + " " + project + " /rtf /xml_model /xml_concrete /txt /saveas");
    return TRUE;
}

void UnitTest_KPIO_Suite(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    int flag = 0;
    kpunittest::BeginSuiteLog(ctx, "kpio-unittest.log.htm", &flag, true);
    TESTPROC_Rel_Info_KPIO(ctx, Rel_Info_KPIO(), 0.001);
    TESTPROC_Init_of_Exit_KPIO(ctx, "VRTEST", TRUE);
    TESTPROC_KPIO_MSVS_CheckVersie(ctx, 17);
    MANUAL_TESTPROC_KPIO_SplitPath(ctx);
    MANUAL_TESTPROC_KPIO_SplitCommandLine(ctx);
    TESTPROC_VR_IsVrWinXmlWritable(ctx, TRUE);

    // The program's settings file with the user's name and source folder written as their macros.
    const char* user = KPLIB_GetComputerUserName();
    const char* src = KPLIB_GetVRUserSourceBaseDir(KPLIB_GetVRUserNameShort());
    std::string xml = GetProgramXmlFile() != nullptr ? GetProgramXmlFile() : "";
    if (user != nullptr && *user != '\0') xml = VR_ReplaceNoCase(xml, user, "%USER%");
    if (src != nullptr && *src != '\0') xml = VR_ReplaceNoCase(xml, src, "%SRC_DIR%\\");
    TESTPROC_VR_IsPakketXmlWritable(ctx, xml.c_str(), TRUE);
    TESTPROC_VR_IsLimitedSizeRoamingProfile(ctx, FALSE);
    for (const char* macro : {"%APPDATA%\\", "%PROGRAMFILES%\\", "%SRC_DIR%\\", "%USER%"})
        TESTPROC_VR_GetSymbolicPath_Handler(ctx, macro, macro, macro, 260);

    // Bit strings and path kinds: checked, neither logged nor counted.
    static const struct {
        int value;
        bool grouped;
        const char* text;
    } bits[] = {{15, true, "1111"}, {10, true, "1010"},   {18, true, "0001 0010"}, {27, true, "0001 1011"},
                {15, false, "1111"}, {10, false, "1010"}, {18, false, "10010"},    {27, false, "11011"}};
    bool ok = true;
    for (const auto& b : bits) ok &= VR_IntToBitString(b.value, b.grouped) == b.text;
    ok &= VR_IsDirectoryPath("c:\\vrwerk\\item.dir\\") && VR_IsDirectoryPath("c:\\vrwerk\\item\\");
    ok &= !VR_IsDirectoryPath("c:\\vrwerk\\item\\fout") && !VR_IsDirectoryPath("c:\\vrwerk\\item\\fout.txt");
    ok &= !VR_HasFileName("c:\\vrwerk\\item.fout\\") && VR_HasFileName("c:\\vrwerk\\item.goed\\test.txt");
    if (!ok) VrTrace("KPIO: a bit-string or path-kind check failed\n");
    VrLib_UnitTest_EndLog(ctx, &flag);
}

int UnitTest_KPIO_Main(STR_VRLIB_UNITTEST_CONTEXT* ctx)
{
    UnitTest_KPIO_Suite(ctx);
    return ctx->failCount;
}
