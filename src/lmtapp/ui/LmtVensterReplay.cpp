// The automatic self-test inside the window.
#include "LmtVensterReplay.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <cstdio>
#include <memory>

#include "CVrProgressWnd.h"
#include "KpUnitTestReplay.h"
#include "KpUnitTestSelfTestRun.h"
#include "Tekening.h"
#include "VexoTest.h"
#include "CVrProjectFile.h"

namespace {

class VensterReplayApp final : public kpunittest::ReplayApp {
public:
    VensterReplayApp(QWidget* owner, std::function<bool(const std::string&)> open) : owner_(owner), open_(std::move(open)) {}

    bool OpenProjectForTest(const std::string& project, const std::string& refFile) override
    {
        // The window shows the project first; its reference output comes from the unattended run after it, so
        // that a replay in the window and one without it keep the same reference files and summary lines.
        if (open_) {
            const std::string ref = KPLIB_GetVexoTestRefFile();
            KPLIB_SetVexoTestRefFile("");  // what the window's open road says is no part of the reference
            if (!open_(project)) std::fprintf(stderr, "kplmt: %s could not be shown in the window\n", project.c_str());
            KPLIB_SetVexoTestRefFile(ref.c_str());
            QApplication::processEvents();
        }
        const bool ok = kpunittest::ReplayApp::OpenProjectForTest(project, refFile);
        QApplication::processEvents();
        return ok;
    }
    void ProgressStart(int total) override
    {
        venster_ = std::make_unique<CVrProgressWnd>(owner_, "Vexotest", false, 0, total, 1);
        venster_->Show();
        venster_->EnsureVisible();
        QApplication::processEvents();
    }
    void ProgressPosition(int position) override
    {
        if (venster_) venster_->SetPos(position);
        QApplication::processEvents();
    }
    void ProgressText(const std::string& text) override
    {
        if (venster_) venster_->SetMessage(text);
        QApplication::processEvents();
    }
    bool CancelRequested() override
    {
        QApplication::processEvents();
        return venster_ && venster_->TakeCancelFlag();
    }
    void ProgressEnd() override
    {
        if (venster_) venster_->Close(1);
        venster_.reset();
    }

private:
    QWidget* owner_;
    std::function<bool(const std::string&)> open_;
    std::unique_ptr<CVrProgressWnd> venster_;
};

}  // namespace

int LmtStartZelftest(QWidget* hoofdvenster, std::function<bool(const std::string&)> openInVenster)
{
    // User level 4, automatic mode, every message box answered by its default and written to stderr.
    kpunittest::SelfTestRun run("");
    VensterReplayApp app(hoofdvenster, std::move(openInVenster));
    // The extra test: the project's drawings beside its reference file.
    kpunittest::ZetExtraTekeningen(
        [](const std::string& project, const std::string& ref) { return VexoTest_ExtraTekeningen(project, ref); });
    CVexoTest vt;
    if (!vt.Start(app)) return 0;
    std::printf("kplmt: self-test replay: %d of %d projects tested\n", vt.Tested(), vt.Total());
    return vt.Status();
}
