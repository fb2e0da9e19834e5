// The framework's document: path names, title, save question, atomic saving with its backup, messages.
#include "CVrDocument.h"

#include <QApplication>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "CCPPath.h"
#include "CVrApplicationInfo.h"
#include "CVrArchive.h"
#include "CVrMainFrame.h"
#include "CVrWinApp.h"
#include "VrDialogs.h"
#include "VrException.h"
#include "VrResMessage.h"
#include "VrTrace.h"
#include "kpio_file.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"
#include "kplib_texts.h"

namespace fs = std::filesystem;

namespace {

CVrMainFrame* MainFrame()
{
    CVrWinApp* app = AfxGetApp();
    return app ? app->GetMainFrame() : nullptr;
}

std::string Format1(const std::string& pattern, const std::string& arg)
{
    std::string out;
    std::size_t at = pattern.find("%s");
    if (at == std::string::npos) return pattern;
    return pattern.substr(0, at) + arg + pattern.substr(at + 2);
}

std::string FileNameOf(const std::string& path) { return VR_GetFileNamePart(path.c_str()); }

}  // namespace

CVrDocument::CVrDocument() = default;
CVrDocument::~CVrDocument() = default;

void CVrDocument::Serialize(CArchive&) {}

void CVrDocument::SetTitle(const std::string&)
{
    CVrMainFrame* frame = MainFrame();
    if (!frame) return;
    if (g_pApplicationInfo) g_pApplicationInfo->SetDocumentTitle(m_strPathName);
    frame->UpdateFrameTitle(true);
}

void CVrDocument::SetPathName(const std::string& path, bool addToRecent)
{
    CVrApplicationInfo* info = g_pApplicationInfo;
    std::string chosen;
    const std::string name = FileNameOf(path);
    if (info && info->IsBibliotheekModus()) {
        chosen = info->GetBibliotheekDir() + name;
        addToRecent = false;
    } else if (info && (info->IsZeb() || info->IsZebKlein())) {
        chosen = path;
    } else if (info && info->GetOptieW()) {
        chosen = info->GetOptieInputFile();
    } else if (info && !path.empty() && info->IsDefaultFile(path)) {
        chosen = info->GetProjektDir() + info->GetNaamloosNaam();
        addToRecent = false;
    } else if (!path.empty()) {
        chosen = path;
    } else {
        chosen = (info ? info->GetProjektDir() + info->GetNaamloosNaam() : std::string());
    }
    if (chosen.empty() || !VR_MakeAbsolutePath(chosen) || chosen.empty()) return;
    m_strPathName = chosen;
    m_strTitle = FileNameOf(chosen);
    if (addToRecent && AfxGetApp()) AfxGetApp()->AddToRecentFileList(chosen);
    SetTitle(m_strTitle);
    if (CVrMainFrame* frame = MainFrame()) frame->SetProjectFileName(chosen);
}

bool CVrDocument::OnNewDocument()
{
    m_strPathName.clear();
    m_strTitle.clear();
    m_bModified = false;
    if (CVrWinApp* app = AfxGetApp()) app->UnlockProjectFile();
    SetTitle(g_pApplicationInfo ? g_pApplicationInfo->GetNaamloosTekst() : std::string());
    ClearMessages();
    if (CVrMainFrame* frame = MainFrame()) {
        frame->UpdateStatusTexts(this);
        frame->SetProjectFileName("");
    }
    return true;
}

bool CVrDocument::OnOpenDocument(const std::string& path)
{
    ClearMessages();
    if (VR_GetFileSize(path.c_str()) <= 0) {
        std::string pattern = GetResTekst(nullptr, "VRMFC_FOUTMELDINGEN_APPLICATIE", 6);
        if (pattern.empty()) pattern = "Kan bestand '%s' niet vinden!";
        AfxThrowVrException(0, Format1(pattern, path).c_str(), 0);
    }
    if (g_pApplicationInfo) g_pApplicationInfo->SetProjektDirFromFile(path);
    std::string reason;
    if (!ReadDocument(path, reason)) {
        ReportSaveLoadException(path, reason, false);
        return false;
    }
    m_bModified = false;
    if (g_pApplicationInfo && g_pApplicationInfo->IsTempFile(path)) std::remove(path.c_str());
    OnDocumentOpened();
    if (CVrMainFrame* frame = MainFrame()) {
        frame->SetProjectFileName(path);
        OnDocumentShown();
    }
    return true;
}

void CVrDocument::ReportSaveLoadException(const std::string& path, const std::string& reason, bool saving)
{
    if (KPLIB_GetVexoTestAuto()) {
        VrTrace("CVrDocument::ReportSaveLoadException: Reporting file I/O exception on Save/Load on file %s, error=%ld\n",
                path.c_str(), static_cast<long>(errno));
        return;
    }
    std::string text = (saving ? "Het bestand '" + path + "' kan niet worden opgeslagen"
                               : "Het bestand '" + path + "' kan niet worden gelezen");
    if (!reason.empty()) text += ":\n" + reason;
    if (saving) text += "\nHet bestaande bestand is niet gewijzigd.";
    VrMessageBox(nullptr, text.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION);
}

bool CVrDocument::SaveModified()
{
    CVrApplicationInfo* info = g_pApplicationInfo;
    if (!info) return false;
    if (info->GetOptieW()) {
        // The save's own result: a failed save must not let the document close as if saved.
        return DoSave(info->GetOptieInputFile().c_str(), true);
    }
    if (!KPLIB_GetVexoTestAuto() && !KPLIB_GetShellVerbs()[2] && m_bModified) {
        std::string name = m_strPathName.empty() ? GetResTekst(nullptr, "IDTXT_BESTANDAFHANDELING", 0) : m_strPathName;
        std::string pattern = GetResTekst(nullptr, "IDTXT_BESTANDAFHANDELING", 1);
        if (pattern.empty()) pattern = "Wijzigingen in %s opslaan?";
        int answer = VrMessageBox(MainFrame(), Format1(pattern, name).c_str(), info->GetProgramNameRef().c_str(),
                                  MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        if (answer == IDYES) return Save();
        // Only "No" drops the changes; Cancel or any other answer keeps the document open.
        if (answer != IDNO) return false;
        m_bModified = false;
    }
    return true;
}

bool CVrDocument::Save()
{
    const bool naamloos = m_strPathName.empty() || (g_pApplicationInfo && g_pApplicationInfo->IsNaamloos(m_strPathName));
    return DoSave(naamloos ? nullptr : m_strPathName.c_str(), true);
}

bool CVrDocument::DoSave(const char* path, bool replace)
{
    std::string fileName = path ? path : "";
    CVrApplicationInfo* info = g_pApplicationInfo;
    if (!info) return false;
    const bool library = info->IsBibliotheekModus();
    if (info->GetOptieW()) {
        fileName = info->GetOptieInputFile();
    } else if (library) {
        m_strPathName = info->GetBibliotheekDir();
    }
    if (fileName.empty()) {
        std::string defaultName = m_strPathName;
        const std::string& title = info->GetDocumentTitle();
        if (!title.empty()) {
            std::size_t at = m_strPathName.find(title);
            if (at != std::string::npos) defaultName = m_strPathName.substr(at);
        }
        if (defaultName.empty() && replace) defaultName = m_strTitle;
        std::string filter = m_strFilterName + "|*" + m_strFilterExt + "||";
        std::string ext = m_strFilterExt.size() > 1 ? m_strFilterExt.substr(1) : std::string();
        CFileDialogEx dialog(false, ext.c_str(), defaultName.c_str(), 0x28180E, filter.c_str(), MainFrame());
        dialog.SetInitialDir(library ? info->GetBibliotheekDir() : info->GetProjektDir());
        if (dialog.DoModal() != 1) return false;
        fileName = dialog.GetPathName();
        if (!library) {
            CVrWinApp* app = AfxGetApp();
            if (app && !app->LockProjectFileMain(fileName.c_str(), true)) {
                app->LockProjectFileMain(m_strPathName.c_str(), false);
                return false;
            }
            info->SetProjektDirFromFile(fileName);
        }
    }
    CommitViews();
    if (!SaveToFile(path, fileName)) return false;
    m_bModified = false;
    if (replace) SetPathName(fileName, !library);
    return true;
}

bool CVrDocument::WriteDocument(const std::string& fileName, std::string& reason)
{
    // The new contents go to a temporary file beside the project; only a
    // complete file replaces the old one (keeping its ".bak" copy first).
    const std::string temp = fileName + ".~" + std::to_string(::getpid()) + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        reason = std::strerror(errno);
        return false;
    }
    bool ok = true;
    try {
        CArchive ar(f, CArchive::store);
        Serialize(ar);
        ar.Close();
    } catch (const std::exception& e) {
        reason = e.what();
        ok = false;
    }
    if (ok && (std::fflush(f) != 0 || ::fsync(::fileno(f)) != 0)) {
        reason = std::strerror(errno);
        ok = false;
    }
    if (std::fclose(f) != 0 && ok) {
        reason = std::strerror(errno);
        ok = false;
    }
    if (ok && g_pApplicationInfo && g_pApplicationInfo->GetViewFlag()) VR_MakeBackup(fileName.c_str(), 2);
    if (ok && std::rename(temp.c_str(), fileName.c_str()) != 0) {
        reason = std::strerror(errno);
        ok = false;
    }
    if (!ok) std::remove(temp.c_str());
    return ok;
}

bool CVrDocument::ReadDocument(const std::string& fileName, std::string& reason)
{
    std::FILE* f = std::fopen(fileName.c_str(), "rb");
    if (!f) {
        reason = std::strerror(errno);
        return false;
    }
    bool ok = true;
    try {
        CArchive ar(f, CArchive::load);
        Serialize(ar);
    } catch (const std::exception& e) {
        reason = e.what();
        ok = false;
    }
    std::fclose(f);
    return ok;
}

bool CVrDocument::SaveToFile(const char* requestedPath, const std::string& fileName)
{
    (void)requestedPath;   // the temporary file is removed whatever the path; the old file is never touched
    std::string reason;
    if (WriteDocument(fileName, reason)) return true;
    ReportSaveLoadException(fileName, reason, true);
    return false;
}

void CVrDocument::CommitViews()
{
    CVrMainFrame* frame = MainFrame();
    if (!frame) return;
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    frame->setFocus();
}

void CVrDocument::ClearMessages()
{
    m_errors.clear();
    m_warnings.clear();
}

void CVrDocument::ShowMessages(std::string& text)
{
    text.clear();
    for (const std::string& m : m_errors) text += "Fout: " + m + "\r\n";
    for (const std::string& m : m_warnings) text += "Waarschuwing: " + m + "\r\n";
    if (!text.empty()) VrMessageBox(MainFrame(), text.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION);
    if (!KPLIB_GetVexoTestAuto() && !KPLIB_GetShellVerbs()[15]) {
        text.clear();
        ClearMessages();
    }
}

std::string CVrDocument::ResolveOpenedPath(const std::string& path)
{
    std::string result = path;
    CVrApplicationInfo* info = g_pApplicationInfo;
    if (!info || kplib::IsUnattendedRun() || !info->IsTempFile(path)) return result;
    result = VR_SettingGetString("TimedBackup", "OrigineleLocatie", "", GetProgramXmlFile());
    if (result.empty()) result = info->GetNaamloosNaam();
    info->SetProjektDirFromFile(result);
    SetPathName(result, false);
    SetTitle(result);
    return result;
}
