// File and folder dialogs on QFileDialog, and the Qt implementation of the message boxes.
#include "VrDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "VrResMessage.h"
#include "kpio_file.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kplib_texts.h"

namespace {

const std::string* g_testAnswer = nullptr;

QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }

}  // namespace

std::string VrCleanDialogFileName(const std::string& initial)
{
    std::string name = initial;
    std::size_t sep = name.find_last_of("\\/");
    if (sep != std::string::npos) name = name.substr(sep + 1);
    if (name == "*.*") return "_._";
    for (char& c : name)
        if (std::string("/:<>\"?*|").find(c) != std::string::npos) c = '_';
    return name;
}

CFileDialogEx::CFileDialogEx(bool open, const char* defaultExt, const char* fileName, unsigned flags,
                             const char* filter, QWidget* owner)
    : m_open(open), m_defaultExt(defaultExt ? defaultExt : ""), m_fileName(fileName ? fileName : ""), m_flags(flags),
      m_filter(filter ? filter : ""), m_owner(owner)
{
}

void CFileDialogEx::SetTestAnswer(const std::string* path) { g_testAnswer = path; }

std::string CFileDialogEx::QtFilter(const std::string& filter)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= filter.size()) {
        std::size_t bar = filter.find('|', start);
        if (bar == std::string::npos) bar = filter.size();
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::string out;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() && parts[i + 1].empty()) break;
        std::string patterns = parts[i + 1];
        for (char& c : patterns)
            if (c == ';') c = ' ';
        if (!out.empty()) out += ";;";
        out += parts[i] + " (" + patterns + ")";
    }
    return out;
}

// The save dialog's question before an existing file is replaced (the overwrite-prompt flag): true to
// replace it.
static bool MagOverschrijven(QWidget* owner, const std::string& path, unsigned flags)
{
    std::error_code ec;
    if ((flags & 0x2) == 0 || path.empty() || !std::filesystem::exists(VR_NativePath(path), ec)) return true;
    return VrResMessageBox(owner, KPLIB_GetTxtLib(), "VR_OVERSCHRIJVEN", MB_YESNO | MB_ICONEXCLAMATION, path.c_str()) ==
           IDYES;
}

int CFileDialogEx::DoModal()
{
    const std::string name = VrCleanDialogFileName(m_fileName);
    m_path.clear();
    if (g_testAnswer) {
        if (!m_open && !MagOverschrijven(m_owner, *g_testAnswer, m_flags)) return 2;
        m_path = *g_testAnswer;
        return m_path.empty() ? 2 : 1;
    }
    if (!qApp || VrIsHeadlessDisplay()) return 2;
    QFileDialog dialog(m_owner, Q(m_title));
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The program asks itself before a file is replaced, in its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!m_initialDir.empty()) dialog.setDirectory(Q(m_initialDir));
    if (!m_defaultExt.empty()) dialog.setDefaultSuffix(Q(m_defaultExt));
    std::string filter = QtFilter(m_filter);
    if (!filter.empty()) dialog.setNameFilter(Q(filter));
    if (!name.empty() && name != "_._") dialog.selectFile(Q(name));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 2;
        m_path = dialog.selectedFiles().front().toStdString();
        if (m_open || MagOverschrijven(m_owner, m_path, m_flags)) return 1;
        m_path.clear();  // "No": the dialog again, as the common dialog does
    }
}

CVrSelectFolderDialog::CVrSelectFolderDialog(bool showTypes, const char* initialFolder, unsigned flags,
                                             const char* filter, QWidget* owner)
    : CFileDialogEx(true, "", (showTypes && filter) ? "" : "*.*", flags, filter, owner)
{
    if (initialFolder) m_initialDir = initialFolder;
    m_title = "Select folder";
}

bool CVrSelectFolderDialog::AcceptFolder(std::string& folder)
{
    if (folder.size() > 2) {
        for (std::size_t i = 2; i + 1 < folder.size(); ++i) {
            bool a = folder[i] == '\\' || folder[i] == '/';
            bool b = folder[i + 1] == '\\' || folder[i + 1] == '/';
            if (a && b) {
                std::string text = GetResTekst(nullptr, "IDTXT_BESTANDAFHANDELING", 3);
                VrMessageBoxAfx(text.empty() ? "Foutieve map" : text.c_str(), MB_OK | MB_ICONHAND, 0);
                return false;
            }
        }
    }
    if (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::string question = folder + "\n\nThis path does not exist. Do you want to create it?";
        if (VrMessageBoxAfx(question.c_str(), MB_YESNO | MB_ICONQUESTION, 0) == IDYES) {
            std::filesystem::create_directories(folder, ec);
            if (!std::filesystem::is_directory(folder, ec)) {
                std::string text = "Could not create folder:\n" + folder;
                VrMessageBoxAfx(text.c_str(), MB_OK | MB_ICONHAND, 0);
                return false;
            }
        }
    }
    folder += folder.find('\\') != std::string::npos && folder.find('/') == std::string::npos ? "\\" : "/";
    return true;
}

int CVrSelectFolderDialog::DoModal()
{
    std::string folder;
    if (g_testAnswer) {
        folder = *g_testAnswer;
        if (folder.empty()) return 2;
    } else {
        if (!qApp || VrIsHeadlessDisplay()) return 2;
        QString chosen = QFileDialog::getExistingDirectory(m_owner, Q(m_title), Q(m_initialDir));
        if (chosen.isEmpty()) return 2;
        folder = chosen.toStdString();
    }
    if (!AcceptFolder(folder)) return 2;
    m_folder = folder;
    m_path = folder;
    return 1;
}

std::string VrFileDialog(int mode, const std::string& path, const std::string& initialDir, const std::string& defaultExt,
                         const std::string& filter, const std::string& title, unsigned flags)
{
    std::string folder = initialDir;
    std::string name;
    if (folder.empty()) {
        std::size_t sep = path.find_last_of("\\/");
        if (sep != std::string::npos) folder = path.substr(0, sep + 1);
    }
    if (mode == 1) name = VR_GetFileNamePart(path.c_str());
    CFileDialogEx dialog(mode == 0, defaultExt.c_str(), name.c_str(), flags, filter.c_str(), nullptr);
    dialog.SetTitle(title);
    dialog.SetInitialDir(folder);
    if (dialog.DoModal() != 1) return {};
    return dialog.GetPathName();
}

bool VrIsHeadlessDisplay()
{
    return !qGuiApp || QGuiApplication::platformName() == QLatin1String("offscreen") ||
           QGuiApplication::platformName() == QLatin1String("minimal");
}

int VrQtMessageBoxUi::Show(const kplib::MessageBoxRequest& request)
{
    if (VrIsHeadlessDisplay() || !qApp) {
        std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
        return kplib::DefaultMessageBoxAnswer(request.type);
    }
    QMessageBox box;
    box.setWindowTitle(Q(request.caption));
    box.setText(Q(request.text));
    switch (request.type & MB_ICONMASK) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct B { QMessageBox::StandardButton qt; int answer; };
    std::vector<B> buttons;
    switch (request.type & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE: buttons = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}}; break;
    case MB_YESNOCANCEL: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL: buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: buttons = {{QMessageBox::Ok, IDOK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const B& b : buttons) set |= b.qt;
    box.setStandardButtons(set);
    box.setDefaultButton(buttons.front().qt);
    int result = box.exec();
    for (const B& b : buttons)
        if (result == b.qt) return b.answer;
    // Closed without a button: Cancel where there is one, else the first button.
    for (const B& b : buttons)
        if (b.answer == IDCANCEL) return IDCANCEL;
    return buttons.front().answer;
}

void VrInstallQtMessageBoxes()
{
    static VrQtMessageBoxUi ui;
    kplib::SetMessageBoxUi(&ui);
}

bool VrInstallQtTranslations()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    if (app->property("vrQtVertaling").toBool()) return true;
    auto* vertaling = new QTranslator(app);
    if (!vertaling->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete vertaling;
        return false;
    }
    QCoreApplication::installTranslator(vertaling);
    app->setProperty("vrQtVertaling", true);
    return true;
}
