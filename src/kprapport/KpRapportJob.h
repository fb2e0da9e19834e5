// KpRapportJob.h - the report job: one layout pass of the selected report parts into pages,
// then the output of its kind; the abort poll of the report parts.
#pragma once

#include "KpRapport.h"
#include "KpRapportBeton.h"
#include "dazar.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

struct UitvoerInstellingen;
namespace kprekdrv {
struct KpAnalyse;
}

// Report command kinds.
enum KpRapportSoort {
    kRapportVoorbeeld = 0,   // preview: the page file in the work folder, shown in the viewer
    kRapportPrinter = 1,     // printer (PDF through the printer's PDF output)
    kRapportTekst = 5,       // text file
    kRapportRtf = 6,         // RTF file
    kRapportCsv = 8,         // CSV file
    kRapportReferentie = 9,  // reference output: a text file of the same pages
};
// The output-device kind of the context for a command kind (preview 1, printer 2, text 4,
// CSV 5, RTF 7, reference 9); -1 for an unknown kind.
int KpRapportApparaat(int soort);
// Whether an output device carries figures: preview, printer (and its PDF) and RTF (as metafiles).
bool KpRapportMetFiguren(int apparaat);

// The progress window of a job: Cancel sets a pending abort that the report takes.
class KpRapportVoortgang {
public:
    virtual ~KpRapportVoortgang() = default;
    virtual bool NeemAfbreken() = 0;  // true once per Cancel (taken and cleared)
    virtual void Melding(const std::string& /*tekst*/) {}
};

// What the body prints.
struct KpRapportSelectie {
    bool belastingGevallen = true;
    bool combinaties = true;
    bool materialen = true;
    bool doorsneden = true;
    bool meldingen = true;
    bool normen = true;
    bool staal = true;                   // the steel chapter (when the project has the steel check)
    std::vector<int32_t> belGevVlaggen;  // per load case; empty: all
    KpCombinatieUitvoer combinatieUitvoer;
    KpRekenMeldingen rekenMeldingen;     // the messages of the last analysis
    // The results (KpRapportResultaten.h): printed when chosen and an analysis of the model as it is now is
    // given (with sampled diagrams); the caller keeps it alive for the job.
    bool resultaten = true;
    const kprekdrv::KpAnalyse* analyse = nullptr;
    // The concrete chapter (the designed concrete beams) when its first switch is on.
    BetonUitvoerSelectie beton;
    // The deflection section (KpRapportDoorbuiging.h): the 24 switches of the stored deflection selection.
    std::array<int16_t, 24> doorbuiging{};
    // The result figures of the beams: the spans a printed figure takes on average (the strips of a beam).
    int veldenPerFiguur = 3;
    // The figure of all beams in one picture per quantity (the graphic "IsometricResults" switch): per
    // combination type the quantities (bit KP_MOMENT .. KP_DOORBUIGING, bit 4 the plan of the reactions)
    // chosen for the sets (0) and for the envelopes (1), none chosen meaning all; the figure heights [mm] per
    // quantity (0: the default; the plan of the reactions takes the shear force's).
    bool isoResultaten = false;
    std::array<std::array<uint8_t, 11>, 2> isoGrootheden{};
    std::array<int32_t, 4> isoHoogte{};
};

// The report selection from the project's stored output block (the print-job block, the flags per load
// case and combination and the mechanics and deflection selections). A block in which no part of the
// report is chosen at all (a new project, or one read from an XML file without output groups) gives
// the whole input report; `gekozen` tells which of the two it was. The analysis messages are not in
// the block: the caller adds them.
KpRapportSelectie KpRapportSelectieUitBlok(const uint8_t* blok, int aantalBelGevallen, int aantalCombinaties,
                                           bool* gekozen = nullptr);

struct KpRapportOpdracht {
    int soort = kRapportVoorbeeld;
    std::string bestand;  // output file of kinds 5, 6, 8, 9; preview: empty gives the work folder
    KpRapportSelectie selectie;
    std::string project;  // the project's file; the self-test's exception projects raise at the body's end
};

struct KpRapportUitslag {
    bool ok = false;
    bool afgebroken = false;
    std::string melding;     // why it failed
    std::string bestand;     // the file written (the page file of a preview)
    KpgDocument document;    // the laid-out pages (printer and PDF replay them)
    int volgendBladNummer = 1;
    std::string opmerking;   // a part that could not be made (the steel chapter), the rest was written
};

// The job. The settings groups "UitvInst*" are read again before the report (the hook
// replaces that in tests); `voortgang` may be null.
KpRapportUitslag UitvAfdrukken(const KpRapportOpdracht& opdracht, KpRapportVoortgang* voortgang);
// Installs the reader of the output settings (default: the program settings groups).
void KpRapportZetInstellingenLezer(std::function<UitvoerInstellingen()> lezer);
// The page layout of a job from the output settings.
KpgInstellingen KpRapportPaginaInstellingen(const UitvoerInstellingen& u);

// During a job: its selection, else null.
const KpRapportSelectie* GetUitvoerSelectie();
// Takes and clears the pending abort of the progress block, ORs it into the context's sticky
// abort flag; true when aborted or the context's error flag is set.
bool UitvIsAfgebroken(tagTHDC* ctx);
// Whether the report selection asks for any output of combination type 2, 3, 7 or 8.
bool UitvSelBepaalKeuzes(const KpRapportSelectie& sel, int type, int norm, bool* item, bool* extra);
