// The unity-check histogram without its window: the state the window keeps across openings, the elements of a
// selection text, the unity value of a check kind and the scale of the bars.
//
// Check kinds k: 0 M-D-N (cross-section), 1 Knik, 2 Kip, 3 Kip+Knik, 4 Doorbuiging, 5 Brand. Selection modes: 0
// the model's cross-sections, 3 the steel elements.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "KpModel.h"
#include "StaalUC.h"

inline constexpr int kHistStlSoorten = 6;
inline constexpr int kHistStlMaxElementen = 2000;
// Result types: one combination, the envelope of a combination type (1 to 10), all combinations.
inline constexpr int kHistStlEenCombinatie = -1;
inline constexpr int kHistStlAlles = 23;

struct HistStlToestand {
    bool groot = false;                 // which size opens
    std::array<bool, kHistStlSoorten> toets{true, true, true, true, true, true};
    // which kinds the model's combination types allow; a kind not allowed keeps its tick for a later model
    std::array<bool, kHistStlSoorten> beschikbaar{true, true, true, true, true, true};
    bool alleenMaatgevend = false;      // one bar per element: the governing kind
    int modus = 0;                      // 0 profiles, 3 elements
    std::array<std::string, 2> tekst;   // the selection texts of mode 0 and mode 3
    bool actueel = false;               // the histogram's own check is current: "Herreken" off
    int resultaatType = kHistStlEenCombinatie;
    int geval = 0;                      // 1-based index in the load cases followed by the combinations
    int combTypeActief = -1;            // the combination type that decides which kinds are available
    bool menuGeopend = false;
    int labelModus = 0;                 // steel label mode of the graphic windows (0 none, 1 profiles, 3 elements)
};
HistStlToestand& HistStl();

// Whether kind k is drawn: ticked and allowed.
bool HistStl_Getoond(int k);
// The selection text of a mode.
std::string& HistStl_Tekst(int modus);
// The number of elements of a mode: the cross-sections (0) or the steel elements (3), at most 2000.
int HistStl_AantalElementen(KpModel& m, int modus);
// Reads a selection text into flags (one per element of the mode). An empty text selects all; numbers, ranges a-b
// and stepped ranges a-b-s separated by ",", ";". Returns the number chosen, 0 for a bad text (`fout` set).
int HistStl_LeesSelectie(KpModel& m, int modus, const std::string& tekst, std::vector<int>& vlaggen,
                         bool* fout = nullptr);
// Shows "STL_FOUT_IN_SELECTIE" once per text: a text already reported stays silent until it changes.
void HistStl_MeldFouteSelectie(void* venster, int modus, const std::string& tekst);

// The unity summary of element i of a mode for the result type and case shown (c: the 0-based combination): a
// copy that the next call replaces; null when there is none.
const StaalUcSamenvatting* HistStl_GetUCRecord(const StaalUCLijsten& l, int modus, int i, int resultaatType, int c);
// The value of check kind k of a summary: raised to 0 when not positive and limited to 999. With `alles` (the
// envelope of all combinations) the fire record's categories count as well.
float HistStl_UCWaarde(const StaalUcSamenvatting* r, int k, bool alles);

struct HistStlSchaal {
    double m = 0, M = 1.2;  // the axis
    int q = 6;              // steps of 0.2
    int k = 1;              // bars per element
};
// q = ceil((M - m)/0.2 - 0.5) + 1 with M the largest value within [1, 5]; the axis top is q * 0.2 + m.
HistStlSchaal HistStl_BepaalSchaal(float grootste, int aantalSoorten, bool maatgevend);
// The highest value shown over the chosen elements and ticked kinds.
float HistStl_Grootste(const StaalUCLijsten& l, KpModel& m, const std::vector<int>& vlaggen, int resultaatType, int c);

// One bar: element i (0-based), its position among the drawn elements, the kind and the value.
struct HistStlStaaf {
    int element = 0, positie = 0, soort = 0;
    float waarde = 0;
};
// The bars of the chosen elements in drawing order (governing mode: one per element, none when all are 0).
std::vector<HistStlStaaf> HistStl_Staven(const StaalUCLijsten& l, KpModel& m, const std::vector<int>& vlaggen,
                                         int resultaatType, int c);
// The label of element i: its number, for mode 0 also its profile name (cut to 19 characters).
std::string HistStl_Label(KpModel& m, int modus, int i, bool maatgevend);
