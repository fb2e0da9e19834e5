// The project replay of the self-test: the run over a test set, the report files and the guard of
// one project test.
#include "VexoTest.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "CVrProjectFile.h"
#include "VrAppFiles.h"
#include "VrFpGuard.h"
#include "VrTestSwitches.h"
#include "VrTrace.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"

namespace {

const char* const kExtensions[CVexoTest::kReports] = {"out", "tim", "res", "omh", "alg"};
const char* const kHeaders[CVexoTest::kReports] = {
    "Filesize   x  versie hex/dec Project\r\n",
    "Project                                     sec \r\n",
    "Project                                    Soort      MTG    BC 1    BC 2    BC 3     ...\r\n",
    "Project                                    Omhullendes\r\n",
    "Project                                    nrm typ bgn blk vld knp svp mat prf str stt stp stg  bg  bc  mul norm   "
    "mech bet  stl  jxq  kpv  hout brpl ribc bvsp brnd stbt intg raat bgen hwiz watr trdr brpoud vspnew\r\n"};
const std::string kRule67 = std::string(67, '-') + "\r\n";

struct CodeName {
    uint32_t code;
    const char* name;
};
const CodeName kCodes[] = {
    {0x000000C0u, "WAIT_IO_COMPLETION"},           {0x00000103u, "STILL_ACTIVE"},
    {0x80000001u, "EXCEPTION_GUARD_PAGE"},         {0x80000002u, "EXCEPTION_DATATYPE_MISALIGNMENT"},
    {0x80000003u, "EXCEPTION_BREAKPOINT"},         {0x80000004u, "EXCEPTION_SINGLE_STEP"},
    {0xC0000005u, "EXCEPTION_ACCESS_VIOLATION"},   {0xC0000006u, "EXCEPTION_IN_PAGE_ERROR"},
    {0xC0000008u, "EXCEPTION_INVALID_HANDLE"},     {0xC000001Du, "EXCEPTION_ILLEGAL_INSTRUCTION"},
    {0xC0000025u, "EXCEPTION_NONCONTINUABLE_EXCEPTION"}, {0xC0000026u, "EXCEPTION_INVALID_DISPOSITION"},
    {0xC000008Cu, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"}, {0xC000008Du, "EXCEPTION_FLT_DENORMAL_OPERAND"},
    {0xC000008Eu, "EXCEPTION_FLT_DIVIDE_BY_ZERO"}, {0xC000008Fu, "EXCEPTION_FLT_INEXACT_RESULT"},
    {0xC0000090u, "EXCEPTION_FLT_INVALID_OPERATION"}, {0xC0000091u, "EXCEPTION_FLT_OVERFLOW"},
    {0xC0000092u, "EXCEPTION_FLT_STACK_CHECK"},    {0xC0000093u, "EXCEPTION_FLT_UNDERFLOW"},
    {0xC0000094u, "EXCEPTION_INT_DIVIDE_BY_ZERO"}, {0xC0000095u, "EXCEPTION_INT_OVERFLOW"},
    {0xC0000096u, "EXCEPTION_PRIV_INSTRUCTION"},   {0xC00000FDu, "EXCEPTION_STACK_OVERFLOW"},
    {0xC000013Au, "CONTROL_C_EXIT"},               {0xC00002B4u, "STATUS_FLOAT_MULTIPLE_FAULTS"},
    {0xC00002B5u, "STATUS_FLOAT_MULTIPLE_TRAPS"},
};

std::string LowerFileName(const std::string& path)
{
    const std::size_t sep = path.find_last_of("\\/");
    std::string n = sep == std::string::npos ? path : path.substr(sep + 1);
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return n;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t sep = path.find_last_of("\\/");
    return sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
}

std::string FileNameOf(const std::string& path)
{
    const std::size_t sep = path.find_last_of("\\/");
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

// The file name without its last extension.
std::string TitleOf(const std::string& path)
{
    const std::string n = FileNameOf(path);
    const std::size_t dot = n.find_last_of('.');
    return dot == std::string::npos ? n : n.substr(0, dot);
}

// A path keyword with either separator ("specials\exception_handling" matches ".../specials/...").
bool HasKeyword(const std::string& path, std::string keyword)
{
    if (path.find(keyword) != std::string::npos) return true;
    std::replace(keyword.begin(), keyword.end(), '\\', '/');
    return path.find(keyword) != std::string::npos;
}

bool Write(VR_HANDLE h, const std::string& text)
{
    if (h == VR_INVALID_HANDLE || h == 0) return false;
    return VR_WriteFile(h, text.data(), static_cast<uint32_t>(text.size())) == text.size();
}

// Whether the run may write `pad`: once made absolute with its links followed (the part that exists) it lies in
// `map`, the results folder, and it is a regular file or does not exist yet. The replay's paths come from the
// command line, the settings and the names of the files it finds; none of them writes outside the results folder
// or into a device, a pipe or a folder.
bool MagSchrijven(const std::string& pad, const std::string& map)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path m = fs::weakly_canonical(fs::absolute(map, ec), ec).lexically_normal();
    if (m.has_filename() == false && m.has_parent_path()) m = m.parent_path();
    const fs::path p = fs::weakly_canonical(fs::absolute(pad, ec), ec).lexically_normal();
    if (ec || m.empty() || p.empty()) return false;
    const fs::path rel = p.lexically_relative(m);
    if (rel.empty() || rel == "." || *rel.begin() == "..") return false;
    const fs::file_status st = fs::status(p, ec);
    return !fs::exists(st) || fs::is_regular_file(st);
}

// A fault after which the process is not safe to go on with.
bool EndsTheRun(uint32_t code)
{
    return code == 0xC0000005u || code == 0xC000001Du || code == 0x80000002u || code == 0xC0000006u ||
           code == 0xC00000FDu;
}

}  // namespace

CVexoTest::CVexoTest()
{
    for (VR_HANDLE& h : reports_) h = VR_INVALID_HANDLE;
}

CVexoTest::~CVexoTest() { CloseReportFiles(); }

const char* CVexoTest::TimeClass(long s)
{
    if (s <= 3) return " 0- 3";
    if (s <= 15) return " 3-15";
    if (s <= 60) return "15-60";
    return ">  60";
}

std::string CVexoTest::GetExceptionCodeName(uint32_t code)
{
    for (const CodeName& c : kCodes) {
        if (c.code == code) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%-34s", c.name);
            return buffer;
        }
    }
    return "";
}

std::string CVexoTest::FatalLine(const std::string& project, const std::string& type, const std::string& description)
{
    char buffer[1200];
    std::snprintf(buffer, sizeof buffer, "%-40.40s  Er is een 'fatal' exception geconstateerd, (type '%s', omschrijving '%s').\r\n",
                  LowerFileName(project).c_str(), type.c_str(), description.c_str());
    return buffer;
}

std::string CVexoTest::ReportFileName(const std::string& program, int kind)
{
    return program + "_vextest." + kExtensions[kind];
}

const char* CVexoTest::ReportHeader(int kind) { return kind >= 0 && kind < kReports ? kHeaders[kind] : ""; }

VR_HANDLE CVexoTest::CreateReportFile(const std::string& path, int kind)
{
    VR_OFSTRUCT ofs{};
    const VR_HANDLE h = MagSchrijven(path, FolderOf(path))
                            ? VR_OpenFile(path.c_str(), &ofs, VR_OPEN_CREATE | VR_OPEN_READWRITE | VR_SHARE_DENYNONE)
                            : VR_INVALID_HANDLE;
    if (h == VR_INVALID_HANDLE || h == 0) {
        VrMessageBoxRegular(nullptr, ("Unable to create testoutputfile:" + path).c_str(), "Error", MB_OK);
        return VR_INVALID_HANDLE;
    }
    const VRTEST_PARAMETERS* p = KPLIB_GetVexoTestPars();
    char line1[300], line2[300];
    std::snprintf(line1, sizeof line1, "%s v%d.%2.2d.%2.2d.%4.4d %s build - %s\r\n", "Korvane Vededode", 6, 80, 2, 0,
                  "RELEASE", "gcc, Qt 6");
    std::snprintf(line2, sizeof line2, "VrTest: Auto=%d OverwriteMode=%d Extra=%d Reinit=%d GUI=%d ListOnly=%d IO=%d\r\n\r\n",
                  KPLIB_GetVexoTestAuto() ? 1 : 0, p->overwrite, KPLIB_GetVexoTestExtra() ? 1 : 0, p->reinit ? 1 : 0,
                  p->gui ? 1 : 0, p->listOnly ? 1 : 0, KPLIB_GetVexoTestIO() ? 1 : 0);
    if (!Write(h, line1) || !Write(h, line2) || !Write(h, ReportHeader(kind)) || !Write(h, kRule67)) {
        VR_CloseFile(h);
        return VR_INVALID_HANDLE;
    }
    return h;
}

bool CVexoTest::OpenReportFiles(const std::string& folder)
{
    for (int k = 0; k < kReports; ++k) {
        reports_[k] = CreateReportFile(folder + ReportFileName(program_, k), k);
        if (reports_[k] == VR_INVALID_HANDLE) return false;
    }
    return true;
}

void CVexoTest::CloseReportFiles()
{
    for (VR_HANDLE& h : reports_) {
        if (h != VR_INVALID_HANDLE && h != 0) VR_CloseFile(h);
        h = VR_INVALID_HANDLE;
    }
}

bool CVexoTest::WriteAll(const std::string& text)
{
    for (VR_HANDLE h : reports_) {
        if (h == VR_INVALID_HANDLE) continue;
        if (!Write(h, text)) return false;
    }
    return true;
}

bool CVexoTest::ReportInvalidFileType(const std::string& name)
{
    char line[200];
    std::snprintf(line, sizeof line, "%-40.40s  ongeldig bestandstype \r\n", name.c_str());
    return WriteAll(line);
}

bool CVexoTest::ReportOutsideResults(const std::string& name, const std::string& path)
{
    char line[1200];
    std::snprintf(line, sizeof line, "%-40.40s  niet getest: %s ligt niet in de resultatenmap of is geen gewoon bestand \r\n",
                  name.c_str(), path.c_str());
    return WriteAll(line);
}

void CVexoTest::AppendToRefFile(const std::string& refFile, const std::string& text)
{
    const VR_HANDLE out = KPLIB_GetVexoTestRefOutputHandle();
    if (out != VR_INVALID_HANDLE && out != 0) {
        VR_CloseFile(out);
        KPLIB_SetVexoTestRefOutputHandle(VR_INVALID_HANDLE);
    }
    if (FILE* f = std::fopen(refFile.c_str(), "ab")) {
        std::fputs("\r\n", f);
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
}

void CVexoTest::ReportFatalException(const std::string& project, const std::string& refFile, const std::string& type,
                                     const std::string& description)
{
    fatal_ = true;
    const std::string line = FatalLine(project, type, description);
    if (!WriteAll(line)) return;
    AppendToRefFile(refFile, line);
    lastFatal_ = line;
    VrTrace("%s", line.c_str());
}

void CVexoTest::CheckExceptionHandling(const std::string& project)
{
    if (!KPLIB_GetVexoTestAuto() || !HasKeyword(project, "specials\\exception_handling")) return;
    if (project.find("vrtest_fileexception") != std::string::npos) throw new CFileException(CFileException::genericException, project);
    if (project.find("vrtest_memoryexception") != std::string::npos) throw new CMemoryException();
    if (project.find("vrtest_floatdividebyzero") != std::string::npos) {
        volatile double zero = 0.0;
        volatile double r = 6.0 / zero;
        (void)r;
        VrMessageBoxRegular(nullptr, "Net na de deling, deze melding mag NIET komen, want anders werkt de exception handling niet goed!!",
                            "TEST", MB_OK);
    }
}

int CVexoTest::TestFile(VexoTestApp& app, const std::string& project, const std::string& refFile)
{
    KPLIB_SetVexoTestRefFile(refFile.c_str());
    if (project.find("\\vrtestextra\\") != std::string::npos || project.find("/vrtestextra/") != std::string::npos)
        KPLIB_SetVexoTestExtra(1);
    if (HasKeyword(project, "\\csv_testing\\")) KPLIB_SetVexoTestCSV(1);
    lastFatal_.clear();
    int result = 0;
    auto fatal = [&](const char* type, const std::string& description) { ReportFatalException(project, refFile, type, description); };
    const std::string name = LowerFileName(project);  // out of the guarded run: a trapped fault skips its locals
    try {
        result = VrGuardedRun(true, [&]() -> int {
            kplib::ClearSelfTestTekstMeldingen();
            if (!app.OpenProjectForTest(project, refFile)) {
                writeLines_ = false;
                ReportInvalidFileType(name);
                return 0;
            }
            writeLines_ = true;
            KPLIB_SetVexoTestCSV(HasKeyword(project, "\\csv_testing\\") ? 1 : 0);
            const int r = app.RunCurrentTest();
            CheckExceptionHandling(project);
            return r;
        });
    } catch (const Math::structured_exception& e) {
        const uint32_t code = (e.pointers() != nullptr && e.pointers()->ExceptionRecord != nullptr)
                                  ? e.pointers()->ExceptionRecord->ExceptionCode : 0;
        if (!GetExceptionCodeName(code).empty()) {
            VrTrace("caught exception as expected. code:%x %s", code, GetExceptionCodeName(code).c_str());
            char d[400];
            std::snprintf(d, sizeof d, "except code=%ld (%x) file=%s line=%ld", static_cast<long>(code), code, "vexotest.cpp",
                          static_cast<long>(__LINE__));
            fatal("MATH exception", d);
            if (!lastFatal_.empty()) AppendToRefFile(refFile, lastFatal_);
            if (EndsTheRun(code)) endRun_ = true;
        } else {
            VrTrace("didn't catch exception, unexpected. code:%x", code);
            fatal("std::exception", e.what());
        }
        result = 0;
    } catch (CMemoryException* e) {
        fatal("CMemoryException", "Onvoldoende geheugen.");
        e->Delete();
    } catch (CFileException* e) {
        fatal("CFileException", "Fout bij bestand " + LowerFileName(e->m_strFileName));
        e->Delete();
    } catch (CUserException* e) {
        fatal("CUserException", "");
        e->Delete();
    } catch (CVrException* e) {
        fatal("CVrException", e->GetMessage());
        e->Delete();
    } catch (CException* e) {
        fatal("CException", e->GetRuntimeClassName());
        e->Delete();
    } catch (const std::exception& e) {
        fatal("std::exception", e.what());
    } catch (...) {
        fatal("unknown exception type", "");
    }
    KPLIB_SetVexoTestRefFile("");
    return result;
}

int CVexoTest::RunTestSet(VexoTestApp& app, const std::string& test, const std::string& result, const std::string& masks, int answer)
{
    const bool single = !test.empty() && test.back() != '/' && test.back() != '\\' && !std::filesystem::is_directory(test);
    app.BeginTestSet();
    KPLIB_VexoTest_Status(result.c_str(), 1);
    std::vector<std::string> files;
    if (!single) {
        std::vector<std::string> maskList;
        std::size_t start = 0;
        while (start <= masks.size()) {
            const std::size_t semi = masks.find(';', start);
            const std::string m = masks.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
            if (!m.empty()) maskList.push_back(m);
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
        for (const std::string& m : maskList) {
            std::vector<std::string> found;
            std::error_code ec;
            for (const auto& e : std::filesystem::directory_iterator(test, ec)) {
                if (!e.is_regular_file(ec)) continue;
                const std::string name = e.path().filename().string();
                if (fnmatch(m.c_str(), name.c_str(), FNM_CASEFOLD) == 0) found.push_back(e.path().string());
            }
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        }
    }
    const std::string reportFolder = single ? FolderOf(result) : result;
    VR_CreateDirectories(reportFolder.c_str());
    if (!KPLIB_GetVexoTestIO() && HasKeyword(result, "\\io_testing\\")) {
        KPLIB_SetVexoTestIO(1);
        KPLIB_GetVexoTestPars()->io = true;
    }
    bool aborted = !OpenReportFiles(reportFolder);
    total_ = single ? 1 : static_cast<int>(files.size());
    tested_ = 0;
    endRun_ = false;
    int last = 0;
    const bool progress = !aborted && total_ > 0;
    if (progress) app.ProgressStart(total_);
    for (int i = 0; !aborted && i < total_ && last != -1 && !endRun_; ++i) {
        const std::string p = single ? test : files[static_cast<std::size_t>(i)];
        app.ProgressPosition(i);
        const bool io = KPLIB_GetVexoTestPars()->io || KPLIB_GetVexoTestIO();
        // The reference file of the project in the results folder; in IO-test mode the project's saved copy lies
        // beside it and is tested instead, with a reference file of its own name.
        const std::string ref0 = single ? result : VRTEST_GetRefFileName(p, test, result);
        std::string f = p, ref = ref0;
        if (io) {
            const std::string kopie = FolderOf(ref0) + FileNameOf(p) + "_IO_Test.lmw";
            if (!MagSchrijven(kopie, reportFolder)) {
                ReportOutsideResults(LowerFileName(p), kopie);
                continue;
            }
            VR_CreateDirectories(FolderOf(kopie).c_str());
            f = app.TestProjectFile(p, kopie);
            if (f.empty()) continue;
            if (f != p) ref = FolderOf(ref0) + TitleOf(f) + ".ref";
        }
        if (!MagSchrijven(ref, reportFolder)) {
            ReportOutsideResults(LowerFileName(p), ref);
            if (io && f != p) std::remove(f.c_str());
            continue;
        }
        if (answer == 6 || !VR_FileExists(ref.c_str())) {
            const std::time_t t0 = std::time(nullptr);
            KPLIB_GetVexoTestPars()->path2 = ref;
            if (!single && !VR_CreateDirectories(FolderOf(ref).c_str())) {
                VrMessageBoxRegular(nullptr, ("Unable to create testoutputfile:" + ref).c_str(), "CreateDirectory Error", MB_OK | MB_ICONINFORMATION);
                aborted = true;
                break;
            }
            if (FILE* r = std::fopen(ref.c_str(), "wb")) {
                std::fclose(r);
            } else {
                VrMessageBoxRegular(nullptr, ("Unable to create testoutputfile:" + ref).c_str(), "Error", MB_OK);
                aborted = true;
                break;
            }
            fatal_ = false;
            app.ProgressText(std::to_string(i + 1) + " van " + std::to_string(total_));
            last = TestFile(app, f, ref);
            if (!fatal_ && writeLines_) {
                const std::string name = LowerFileName(f);
                int version = 0, norm = 0;
                const bool doc = app.DocumentInfo(&version, &norm);
                char vtext[40] = "??";
                if (doc) std::snprintf(vtext, sizeof vtext, "0x%4x (%5d)", version, version);
                char line[400];
                if (doc) {
                    std::snprintf(line, sizeof line, " %8ld %2d  %12s %s\r\n", static_cast<long>(VR_GetFileSize(ref.c_str())), norm, vtext, name.c_str());
                    Write(reports_[0], line);
                } else {
                    Write(reports_[0], "??");
                }
                app.WriteCounts(reports_[4], name);
                std::snprintf(line, sizeof line, "%-40.40s %12s %5s %s\r\n", name.c_str(), vtext,
                              TimeClass(static_cast<long>(std::time(nullptr) - t0)), "");
                Write(reports_[1], line);
                app.WriteResults(reports_[2], reports_[3], name);
            }
            ++tested_;
        }
        if (io && VR_FileExists(f.c_str()) && f != p) std::remove(f.c_str());
        if (app.CancelRequested()) break;
    }
    if (progress) app.ProgressEnd();
    if (!aborted && !endRun_) WriteAll(kRule67);
    CloseReportFiles();
    app.EndTestSet();
    KPLIB_VexoTest_Count(result.c_str(), total_, tested_);
    const int status = (aborted || endRun_) ? 2 : 9;
    KPLIB_VexoTest_Status(result.c_str(), status);
    if (KPLIB_GetVexoTestPars()->overwrite == -1 && !KPLIB_GetVexoTestAuto())
        VrMessageBoxRegular(nullptr, "VexoTest is gereed", "VexoTest", MB_OK);
    return status;
}

bool CVexoTest::Start(VexoTestApp& app)
{
    VRTEST_PARAMETERS* pars = KPLIB_GetVexoTestPars();
    std::string tests, results;
    VRTEST_GetTestAndResultDirs(pars, tests, results);
    // A single project on the command line: its reference file is the result.
    if (!pars->testPath.empty() && !std::filesystem::is_directory(pars->testPath)) {
        tests = pars->testPath;
        results = pars->resultPath;
    }
    if (tests.empty() || results.empty()) return false;
    int answer = 7;
    switch (pars->overwrite) {
    case -1:
        if (KPLIB_GetVexoTestAuto()) {
            answer = 6;
        } else {
            const int a = VrMessageBoxAfx("VexoTest wordt nu gestart.\nWilt u bestaande .REF-bestanden overschrijven?\n",
                                          MB_YESNOCANCEL | MB_ICONQUESTION, 0);
            if (a == IDCANCEL) return false;
            answer = a == IDYES ? 6 : 7;
        }
        break;
    case 1: answer = 6; break;
    case 2: answer = 2; break;
    default: answer = 7; break;
    }
    status_ = RunTestSet(app, tests, results, "*.lmw;*.hrw", answer);
    return true;
}

void KPLIB_VexoTest_Status(const char* resultPath, int status)
{
    VR_SettingSetInt("VexoTestStatus", resultPath != nullptr ? resultPath : "", status, VR_GetVexoTestIniFile());
}

void KPLIB_VexoTest_Count(const char* resultPath, int total, int tested)
{
    const std::string key = resultPath != nullptr ? resultPath : "";
    VR_SettingSetInt("VexoTestTotal", key.c_str(), total, VR_GetVexoTestIniFile());
    VR_SettingSetInt("VexoTestTested", key.c_str(), tested, VR_GetVexoTestIniFile());
}

int KPLIB_VexoTest_GetStatus(const char* resultPath)
{
    return VR_SettingGetInt("VexoTestStatus", resultPath != nullptr ? resultPath : "", 0, VR_GetVexoTestIniFile());
}
