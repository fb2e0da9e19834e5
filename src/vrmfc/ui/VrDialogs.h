// File and folder dialogs, the framework's file-dialog function and the Qt message boxes.
#pragma once

#include <string>

#include "kplib_msgbox.h"

class QWidget;

// The file name the dialog proposes: only the part after the last "\" or "/",
// with the characters a file name may not hold replaced by "_".
std::string VrCleanDialogFileName(const std::string& initial);

class CFileDialogEx {
public:
    CFileDialogEx(bool open, const char* defaultExt, const char* fileName, unsigned flags, const char* filter,
                  QWidget* owner);
    virtual ~CFileDialogEx() = default;
    // 1 (OK) when the user accepted, 2 (Cancel) otherwise.
    virtual int DoModal();
    void SetInitialDir(const std::string& folder) { m_initialDir = folder; }
    void SetTitle(const std::string& title) { m_title = title; }
    std::string GetPathName() const { return m_path; }
    const std::string& InitialFileName() const { return m_fileName; }
    // "name|*.ext|name2|*.e2||" to Qt's "name (*.ext);;name2 (*.e2)".
    static std::string QtFilter(const std::string& filter);

    // A test replaces the dialog by an answer: the path chosen, or empty for Cancel.
    static void SetTestAnswer(const std::string* path);

protected:
    bool m_open;
    std::string m_defaultExt;
    std::string m_fileName;
    unsigned m_flags;
    std::string m_filter;
    QWidget* m_owner;
    std::string m_initialDir;
    std::string m_title;
    std::string m_path;
};

class CVrSelectFolderDialog : public CFileDialogEx {
public:
    CVrSelectFolderDialog(bool showTypes, const char* initialFolder, unsigned flags, const char* filter, QWidget* owner);
    int DoModal() override;
    const std::string& GetFolder() const { return m_folder; }
    void SetFolder(const std::string& folder) { m_folder = folder; }
    // The OK rules of the folder dialog for a typed folder: refuses a doubled
    // separator after the start ("Foutieve map"), offers to create a missing
    // folder. True when the dialog may end with `folder` (which gets its trailing separator).
    bool AcceptFolder(std::string& folder);

private:
    std::string m_folder;
};

// Shows an open (mode 0) or save dialog and returns the chosen path; empty on Cancel.
std::string VrFileDialog(int mode, const std::string& path, const std::string& initialDir, const std::string& defaultExt,
                         const std::string& filter, const std::string& title, unsigned flags);

// Message boxes as Qt dialogs. Without a display (the offscreen platform) a box
// cannot be answered: the text goes to standard error and the box type's
// default answer is taken, as in an unattended run.
class VrQtMessageBoxUi final : public kplib::MessageBoxUi {
public:
    int Show(const kplib::MessageBoxRequest& request) override;
};
// Installs the Qt message boxes (once the Qt application object exists).
void VrInstallQtMessageBoxes();
// True when no user can answer a window (the offscreen platform).
bool VrIsHeadlessDisplay();
// Qt's own texts (the file and print dialogs, the Yes/No/Cancel buttons) in the program's language, Dutch:
// the Qt translations "qtbase_nl" of the Qt installation, installed once per Qt application object. False
// when they are not there (the dialogs then stay in English).
bool VrInstallQtTranslations();
