// The profile optimisation's engine, headless: the catalogue of library profiles of the optimisable types,
// one group per model cross-section with its candidates, the recording of the governing result of every
// current profile after one steel run, the estimation of every other candidate from it by the ratio of the
// section values, and the write-back of the chosen profiles. The dialogs reach it through the functions below.
//
// Everything lives while the program runs (OptimToestand, one per program): nothing is stored in the project.
// The groups are sized to the model's cross-sections (no fixed maximum).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "KpModel.h"

class StaalToetsRun;
struct KpstlWerkRecord;

// One catalogue entry and, as a copy, one candidate of a group. Section values in mm; all seven -1 when the
// library has no data for the profile.
struct OptimProfiel {
    std::string naam;
    int16_t type = 0;
    bool geladen = false;
    float h = -1, b = -1, A = -1, Iy = -1, Iz = -1, Wely = -1, Welz = -1;
};

// The result of a candidate; cleared: all zero with severity -1.
struct OptimResultaat {
    int16_t materiaal = 0, profiel = 0;          // 0-based; profiel = the model cross-section (the group)
    int16_t eersteStaaf = 0, laatsteStaaf = 0;
    int32_t soort = 0;                           // 1 strength and stability, 2 deflection, 3 horizontal displacement
    float unity = 0, spanning = 0;
    int32_t ernst = -1;                          // -1 none, 0 clean, 2 warnings, 6 errors, 10 not computed
    float eigenschap = 0;                        // the A or W the strength check depends on
    int32_t schaal = 0;                          // 0 mixed, 2 area, 3 section modulus, 4 displacement
    float aandeelN = 0;                          // axial share (scaling code 0), else 1
    int32_t geldig = 0;                          // 1 in the record of a real check (the current profile)
    int16_t combinatie = 0;
    int32_t combinatieType = 0;
};

struct OptimGroep {
    std::string naam;
    char letter = 'Y';                           // 'Z' for a profile turned about its axis
    int16_t type = 0;
    uint64_t masker = 0;                         // bit t for every selected profile type; 0 not optimisable
    int32_t criterium = 0;                       // 0 all, 1 area, 2 height, 3 width
    std::array<float, 4> minimum{}, maximum{};
    std::vector<OptimProfiel> kandidaten;
    std::vector<OptimResultaat> resultaten;      // one per candidate
    int32_t gekozen = -1;
};

struct OptimToestand {
    std::vector<OptimProfiel> catalogus;
    std::vector<OptimGroep> groepen;
    bool groepenGezet = false;
    int maxAantal = 5, sorteer = 1;
};
OptimToestand& Optim();

// Types 3..12, 14..20, 22..39, 42..45 and 50..52.
bool Optim_IsOptimaliseerbaarType(int type);
// Bit t for an optimisable type t, else 1.
uint64_t Optim_TypeMasker(int type);

// The catalogue: every library profile of a type 1..52 (once; kept while it holds more than 100 entries).
int OptimCatalogus_Laad(OptimToestand& o);
// 0 added, 1 already present (alleenNieuw), 3 out of memory.
int OptimCatalogus_VoegToe(OptimToestand& o, const std::string& naam, int type, bool alleenNieuw);
// The entry of a name (case and direction decorations ignored), -1 when none.
int OptimCatalogus_Zoek(OptimToestand& o, const std::string& naam);
// The section values of an entry from the profile library; 1 found, 0 not (all seven -1).
int OptimProfiel_LaadGegevens(OptimProfiel& p);
// Every entry not loaded yet (type 0), or only those of a type.
void OptimCatalogus_LaadGegevensSet(std::vector<OptimProfiel>& lijst, int type);
// Whether a catalogue entry belongs to a group (type mask and the range of its criterion).
bool OptimGroep_Past(OptimToestand& o, const OptimGroep& g, OptimProfiel& p);

// One group per model cross-section: a group whose cross-section kept its name keeps its settings; any other
// is reset (criterion 0, ranges 0.5..2 A and 0.75..1.5 h and b, every catalogue profile of its type).
void OptimGroepen_Init(OptimToestand& o, const KpModel& m);
// The current profile of every group among its candidates, the candidates' data loaded and sorted by area,
// a cleared result per candidate, no choice.
void OptimGroepen_Voorbereiden(OptimToestand& o);
void Optim_WisResultaten(OptimToestand& o);

// The strength detail of entry `rij` (0-based, -1 none) of a work record: severity from its messages, the
// section property and the scaling code with its axial share.
void Optim_BepSterkteResultaat(const KpstlWerkRecord& w, int rij, OptimResultaat& r);
// Whether a new result replaces the stored one of a current profile.
bool Optim_Vervangt(const OptimResultaat& oud, const OptimResultaat& nieuw);
// The factor that carries a result of candidate n onto candidate q.
double Optim_SchatFactor(const OptimResultaat& r, const OptimProfiel& n, const OptimProfiel& q, char letter);
// After a steel run: the worst result of every current profile (recording), then the estimates of every
// candidate of its group. sterkte and verplaatsing tell whether fundamental and serviceability combinations
// were part of the run; alle 1 takes the unselected elements too.
void Optim_Lus(OptimToestand& o, const StaalToetsRun& run, bool sterkte, bool verplaatsing, bool alle);
// The end of the steel check run while the optimisation is busy (instead of the run's summary): unless the run
// failed, the recording and estimation pass (Optim_Lus); then the run's buffers are released (Afronden).
void Optim_Start(bool mislukt, StaalToetsRun& run, bool sterkte, bool verplaatsing, bool alle);
// The optimisation's steel run: the busy flag set, every result cleared, the check command over all
// combinations with a private selection (every element, the governing situation per element kept), the flag
// reset. The options and results dialogs call it between them. True when the run went to its end (not failed,
// not aborted).
bool Optim_VoerStaalToetsingUit(void* venster, KpModel& m);
// The estimation pass alone.
void Optim_Schatten(OptimToestand& o);
// Writes the chosen candidate of every group into its model cross-section (one undo step, action 18). The
// number of cross-sections changed.
int Optim_SchrijfTerug(OptimToestand& o, KpModel& m);
