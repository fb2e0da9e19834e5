// The project document without its windows: open, save, the save question, the timed backup and the standard project.
#pragma once

#include <string>

// Save question before the project is closed: 1 when unmodified or "No", 0
// on "Cancel"; "Yes" saves to the general data's File (0 when it has none
// and the save dialog is not available headless).
int VraagOpslaan(void* frame);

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
