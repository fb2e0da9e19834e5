// The framework's document: path name rules, title, save question, saving through a temporary file, messages.
#pragma once

#include <string>
#include <vector>

class CArchive;

class CVrDocument {
public:
    CVrDocument();
    virtual ~CVrDocument();

    // The document's contents; the program's document replaces it.
    virtual void Serialize(CArchive& ar);

    virtual void SetTitle(const std::string& title);
    virtual void SetPathName(const std::string& path, bool addToRecent = true);
    virtual void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const std::string& path);
    virtual void OnCloseDocument() {}
    virtual void ReportSaveLoadException(const std::string& path, const std::string& reason, bool saving);
    virtual bool SaveModified();
    virtual bool DoSave(const char* path, bool replace = true);
    // The Save command: into the document's own file, in that file's format; an untitled document (no
    // file, or the untitled name the framework gives it) asks for a name first. True when written.
    bool Save();

    virtual std::string GetNormCode() { return {}; }
    virtual std::string GetProjectText() { return "Dit is een dummy project"; }
    virtual std::string GetPartText() { return "Dit is een dummy project onderdeel"; }
    // Writes the document to `fileName` through a temporary file in the same
    // folder that replaces the old file only when it is complete.
    virtual bool SaveToFile(const char* requestedPath, const std::string& fileName);
    virtual void OnDocumentOpened() {}
    virtual void CommitViews();
    virtual void OnDocumentShown() {}

    bool IsModified() const { return m_bModified; }
    const std::string& GetPathName() const { return m_strPathName; }
    // The class library's own title (the file name), used by the save dialog.
    const std::string& GetTitle() const { return m_strTitle; }

    void ClearMessages();
    void AddError(const std::string& message) { m_errors.push_back(message); }
    void AddWarning(const std::string& message) { m_warnings.push_back(message); }
    void ShowMessages(std::string& text);
    std::string ResolveOpenedPath(const std::string& path);

    // The default filter of the save dialog ("name|*.ext|"): the application sets it from its template.
    std::string m_strFilterName = "Vededode";
    std::string m_strFilterExt = ".xml";

protected:
    // The class library's own save and load of the document (no questions, no dialog).
    bool WriteDocument(const std::string& fileName, std::string& reason);
    bool ReadDocument(const std::string& fileName, std::string& reason);

    std::string m_strPathName;
    std::string m_strTitle;
    bool m_bModified = false;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
};
