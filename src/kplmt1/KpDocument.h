// The project document without its windows: open, save, the save question, the timed backup and the standard project.
#pragma once

#include <functional>
#include <string>

// Save question before the project is closed ("CHK_SAVE"): 1 when unmodified
// or "No", 0 on "Cancel" or any other answer; "Yes" saves through the
// document's save route (its own file in that file's format, or the save-as
// dialog for an untitled project) and gives its result. Never the path stored
// inside the project: that may name another file than the one open. Without
// a route (headless) nothing can be saved and the answer is 0.
int VraagOpslaan(void* frame);
// The document's save for the save question: true when the project was written.
void KpZetDocumentOpslaan(std::function<bool(void* frame)> opslaan);

// Opens a project file into g_Model: a file of size 0 is refused with
// "Kan bestand '%s' niet vinden!" (returned in `fout`, nothing changes); any
// other goes the road of every entry point (KpLaadProjectBestand: XML text to
// the XML project reader, anything else to the binary loader) and its
// messages are shown. 1 when loaded; 0 leaves the open project as it was.
int KpDocOpenen(const std::string& path, std::string* fout = nullptr);
// Saves g_Model: File := path, then the project writer. An empty path needs
// the save dialog (0 here).
int KpDocOpslaan(const std::string& path);
// True for a path whose extension is ".xml" in any case (the XML project file).
bool KpIsXmlPad(const std::string& path);

// Document queries.
int KpDocNorm();
// ProjectNr + " - " + Project, or Project alone when there is no number.
std::string KpDocProjectTitel();
std::string KpDocOnderdeel();

// The timed backup into the application's temporary file: only the save time
// is set when the project is unmodified or the automatic self-test runs.
int SchrijfTijdelijkeKopie(void* frame);
// The timer routine: a backup when the interval (minutes) is above 0.
void KpDocAutoBackup(int intervalMinuten);

// A new project from the standard project file ("Default.lmw" in the library
// folder, or `pad` when given): read as a library, keeping the Date of the
// general data. 0 when the file does not exist or cannot be read.
int LaadStandaardProject(void* frame, const std::string& pad = {});
