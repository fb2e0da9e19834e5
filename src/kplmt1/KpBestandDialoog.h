// The open and save dialogs of project, library and XML project files: which folder, proposal, title and
// filter, and which reader or writer the chosen name goes to. The dialog itself is asked through a chooser
// that the user interface installs; headless, nothing is chosen.
#pragma once

#include <functional>
#include <string>

struct AlgGeg;

// Dialog types.
enum KpBestandDialoogType : int { kDlgProject = 0, kDlgBibliotheek = 1, kDlgXml = 2 };

// The file-dialog flags passed on to the chooser (the values of the common dialog's flags).
inline constexpr unsigned kOfnOverwritePrompt = 0x2, kOfnHideReadOnly = 0x4, kOfnNoChangeDir = 0x8,
                          kOfnPathMustExist = 0x800, kOfnFileMustExist = 0x1000, kOfnExplorer = 0x80000,
                          kOfnLongNames = 0x200000;
// The chooser's error code for a name the file system does not allow.
inline constexpr int kFnErrInvalidFileName = 0x3002;

struct KpBestandVraag {
    bool openen = true;  // open dialog (else save)
    int type = kDlgProject;
    std::string map;       // start folder
    std::string voorstel;  // proposed name
    std::string titel;
    std::string filter;  // "description (*.ext)|*.ext|...|"
    std::string extensie;
    unsigned vlaggen = 0;
};
struct KpBestandAntwoord {
    std::string pad;  // the chosen name; empty with fout 0: cancelled
    int fout = 0;     // kFnErrInvalidFileName (pad: the refused name) or another dialog error
};
using KpBestandKiezer = std::function<KpBestandAntwoord(const KpBestandVraag&)>;
// Installs the chooser; an empty one restores the headless default (nothing chosen).
void KpZetBestandKiezer(KpBestandKiezer kiezer);
// After a project or library file was opened by name: the user interface adds it to the recent files.
void KpZetRecenteBestandenHaak(std::function<void(const std::string&)> haak);

// "%s (*.%s)|*.%s|", or empty without an extension.
std::string FilterRegel(const std::string& omschrijving, const std::string& extensie);
// The filter of a dialog type: XML files for type 2, else this program's and the continuous-beam program's
// project files.
std::string FilterTekst(int dialoogType);
// "lmw" for project and library files, "xml" for the XML project file.
std::string StandaardExtensie(int dialoogType);
// The proposed name of an XML export: XmlExportFile, else File, else the project folder, with the XML extension.
std::string XmlExportVoorstel();
// True when `map` exists and may be written to; else the library-folder message and false.
bool BibliotheekMapControle(void* frame, const std::string& map);

// The save-as dialog: 1 when the file was written.
int OpslaanAlsDialoog(void* frame, int dialoogType);
// The open dialog (after the save question): the read result, 0 when nothing was chosen.
int OpenProjectDialoog(void* frame, int dialoogType);

// The user's defaults of a new project (user info, "init" settings) read again into the general data,
// through the settings hook the application installs (nothing without one).
void LeesProjectStandaarden(AlgGeg& alg);
