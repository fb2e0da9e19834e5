// The one road from a project file to the open model, taken by every entry point (the window, the shell verbs, the unattended run).
//
// The window and `kplmt /batch` open a project through the document
// (KpDocOpenen), the unattended run `kplmt_analyse` directly; both come here,
// so that one file gives one model wherever it is opened.
#pragma once

#include <string>
#include <vector>

#include "CVrArchive.h"
#include "KpProjectBestand.h"

// What reading a project file gave.
struct KpLaadUitslag {
    bool ok = false;                            // g_Model now holds the file's project
    std::vector<VrArchiveMelding> meldingen;    // the XML reader's errors (kind 6 and above) and warnings
    std::string fout;                           // why a binary file was refused (its box was shown already)
    std::vector<std::string> vragen;            // boxes the binary loader showed or answered while reading
    float versie = 0.0f;                        // the file version the project was stored with
};

// The file version of the project read last through KpLaadProjectBestand (0 before any): the version the open
// document holds. An XML project holds the version of this program's project file.
float KpDocumentVersie();

// Reads the project file at `path` into g_Model. An XML text (the first
// character after blanks and a byte-order mark is '<') goes to the XML project
// reader, anything else to the binary loader (mode "open"). For the read it
// installs what a read depends on (the beam geometry and the material library,
// put back as they were after it: the entry points install them at their start)
// and it removes the temporaries that killed saves of the file left behind. The
// file is read into a new model that replaces g_Model only when the read
// succeeded: a refused or damaged file leaves the open project as it was. The
// XML reader's messages are returned, not shown.
KpLaadUitslag KpLaadProjectBestand(const std::string& path);

// Shows the XML reader's messages under "XML-Import/export" (the window), and
// in a run without the user also writes them, and the boxes of the binary
// loader, to stderr as "kplmt: <text>".
void KpToonLaadMeldingen(const KpLaadUitslag& u);

// The text of a refusal of the binary loader (its message named in
// KpLeesUitslag::melding) for the file `naam`, from the resource texts when
// they are bound, else the message's name.
std::string KpLeesMeldingTekst(const KpLeesUitslag& u, const std::string& naam);
