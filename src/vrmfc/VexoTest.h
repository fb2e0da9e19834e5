// The project replay of the self-test: a test set of projects run one by one through the program's
// open, calculate and report road, each project's output kept in its reference file, one line per
// project in five summary reports ("out" file information, "tim" timing, "res" steel unity checks,
// "omh" message numbers, "alg" model counts). A failure inside a project test becomes a fatal line
// in every report and in the reference file, and the run goes on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "VrException.h"
#include "kpio_file.h"

// A memory exception and a user exception of the class library.
class CMemoryException : public CException {
public:
    const char* GetRuntimeClassName() const override { return "CMemoryException"; }
};
class CUserException : public CException {
public:
    const char* GetRuntimeClassName() const override { return "CUserException"; }
};

// What the application does for the replay (the program implements it; tests use their own).
class VexoTestApp {
public:
    virtual ~VexoTestApp() = default;
    // Opens the project for its test; false when it is not a project the program reads.
    virtual bool OpenProjectForTest(const std::string& project, const std::string& refFile) = 0;
    // Runs the test output of the open project into its reference output; -1 when aborted.
    virtual int RunCurrentTest() = 0;
    // The file to test in IO test mode ("" skips the project): a copy of the project saved at `copy` (in the
    // results folder), or the project itself.
    virtual std::string TestProjectFile(const std::string& project, const std::string& copy)
    {
        (void)copy;
        return project;
    }
    // The open document's file version and norm; false without a document.
    virtual bool DocumentInfo(int* version, int* norm) { (void)version; (void)norm; return false; }
    // The results and messages lines ("res", "omh") and the counts line ("alg"); true when written.
    virtual bool WriteResults(VR_HANDLE res, VR_HANDLE omh, const std::string& name) { (void)res; (void)omh; (void)name; return false; }
    virtual bool WriteCounts(VR_HANDLE alg, const std::string& name) { (void)alg; (void)name; return false; }
    virtual void BeginTestSet() {}
    virtual void EndTestSet() {}
    // A cancel request of the progress display (read once per tested project).
    virtual bool CancelRequested() { return false; }
    // The progress display of the run: made before the first project when there is one (range 0 to the
    // total), the position of each project ("%d van %d" when it is tested), closed after the last.
    virtual void ProgressStart(int total) { (void)total; }
    virtual void ProgressPosition(int position) { (void)position; }
    virtual void ProgressText(const std::string& text) { (void)text; }
    virtual void ProgressEnd() {}
};

class CVexoTest {
public:
    static constexpr int kReports = 5;

    CVexoTest();
    ~CVexoTest();
    CVexoTest(const CVexoTest&) = delete;
    CVexoTest& operator=(const CVexoTest&) = delete;

    // Runs the test set of the parameter record's folders. False when the folders are unknown or the
    // overwrite question was cancelled. In the automatic self-test nothing is asked: overwrite mode
    // -1 counts as overwrite, and no closing box is shown.
    bool Start(VexoTestApp& app);
    // test: a tests folder or one project; result: the results folder or that project's reference
    // file; masks "*.lmw;*.hrw"; answer 6 overwrite, 7 keep, 2 list only. Returns the status: 9
    // completed, 2 aborted.
    int RunTestSet(VexoTestApp& app, const std::string& test, const std::string& result, const std::string& masks, int answer);

    // One project under the guard; 0 after a caught failure, -1 ends the run.
    int TestFile(VexoTestApp& app, const std::string& project, const std::string& refFile);

    // " 0- 3", " 3-15", "15-60" or ">  60".
    static const char* TimeClass(long seconds);
    // The padded name of a structured-exception code, or "".
    static std::string GetExceptionCodeName(uint32_t code);
    // "%-40.40s  Er is een 'fatal' exception geconstateerd, (type '%s', omschrijving '%s').\r\n"
    static std::string FatalLine(const std::string& project, const std::string& type, const std::string& description);
    // The report file name: <program>_vextest.<ext>.
    static std::string ReportFileName(const std::string& program, int kind);
    static const char* ReportHeader(int kind);

    bool OpenReportFiles(const std::string& folder);
    void CloseReportFiles();
    bool ReportInvalidFileType(const std::string& name);
    // A project whose reference file (or IO-test copy) `path` would lie outside the results folder, or is no
    // regular file: not tested, one line in every report.
    bool ReportOutsideResults(const std::string& name, const std::string& path);
    void ReportFatalException(const std::string& project, const std::string& refFile, const std::string& type,
                              const std::string& description);
    static void AppendToRefFile(const std::string& refFile, const std::string& text);
    // Raises the failure an exception self-test project asks for by its path (automatic mode only).
    static void CheckExceptionHandling(const std::string& project);

    bool IsFatal() const { return fatal_; }
    const std::string& LastFatalLine() const { return lastFatal_; }
    VR_HANDLE Report(int kind) const { return reports_[kind]; }
    // The program name of the report files ("kplmt").
    void SetProgramName(const std::string& name) { program_ = name; }
    int Total() const { return total_; }
    int Tested() const { return tested_; }
    // The status of the last run that Start ran: 9 completed, 2 aborted, 0 none.
    int Status() const { return status_; }

private:
    bool WriteAll(const std::string& text);
    VR_HANDLE CreateReportFile(const std::string& path, int kind);

    std::string program_ = "kplmt";
    VR_HANDLE reports_[kReports];
    bool fatal_ = false;
    bool writeLines_ = true;
    bool endRun_ = false;  // a fault that leaves the process unsafe (access, instruction, bus)
    std::string lastFatal_;
    int total_ = 0;
    int tested_ = 0;
    int status_ = 0;
};

// The status and counts of a replay run as the common library keeps them (section "VexoTest" of
// the self-test settings file, keyed by the result path).
void KPLIB_VexoTest_Status(const char* resultPath, int status);
void KPLIB_VexoTest_Count(const char* resultPath, int total, int tested);
int KPLIB_VexoTest_GetStatus(const char* resultPath);
