// Standard data and series of the concrete input: the older 562-byte standard record (the template with which
// the project reader upgrades old concrete blocks), standard series of values ("300;150;100;75;60;50"), the
// checks of the stirrup-spacing list and of an additional-bar diameter, the stirrup leg count, the reset of the
// reinforcement texts, the number of bars for a largest spacing, and the footnotes and row choices of the
// crack-width tables. Lengths in mm.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "KpBetonGeg.h"

namespace ruzer1 {

// ---- The older standard record (562 bytes) ----

// One block of an element kind and a face (110 bytes; offsets relative to the block).
struct BetonStandaardBlok {
    double hoofdDiameter = 12;         // +0
    int16_t staven1 = 2, staven2 = 0;  // +8, +10
    double diameter1 = 12, diameter2 = 0;  // +12, +20
    std::array<double, 4> bijleg{};    // +28 .. +52
    int16_t aantal = 2;                // +60
    double minAfstand = 50;            // +62
    int16_t milieu = 1, afwijking = 1; // +70, +72
    double dekking = 35, zijDekking = 35, minDekking = 30;  // +74, +82, +90
    int16_t schakelaar = 0;            // +98
    int16_t lagen = 0;                 // +100
    double verdeelDiameter = 0;        // +102
    bool operator==(const BetonStandaardBlok&) const = default;
};

inline constexpr int kBetonStandaardGegLengte = 562;

struct BetonStandaardGeg {
    int16_t elementSoort = 0;         // 0   0 beam, 1 floor
    int16_t rekenType = 1;            // 2   0 area, 1 diameters
    int16_t beugelAlternatief = 1;    // 4
    double waarde6 = 25.0, waarde14 = 2.7;  // 6, 14 carried over
    double fsrep = 500;               // 22
    double beugelSterkte = 500;       // 30
    double beugelDiameter = 8;        // 38
    double minBeugelAfstand = 50;     // 46
    int16_t bundelen = 0;             // 54
    double korrel = 31.5;             // 56
    double stortsleuf = 50;           // 64
    BetonStandaardBlok blok[2][2];    // 72 + 220 e + 110 s: [element kind][face 0 top, 1 bottom]
    double waarde512 = 0;             // 512 carried over
    std::string beugelAfstanden = "300;150;100;75;60;50";  // 520 char[40]
    int16_t waarde560 = 0;            // 560 carried over
    BetonStandaardGeg();
    bool operator==(const BetonStandaardGeg&) const = default;
};
// The record's 562-byte little-endian image and back (texts in Windows-1252; the image is 562 bytes).
std::array<uint8_t, kBetonStandaardGegLengte> BetonStandaardGeg_NaarImage(const BetonStandaardGeg& g);
BetonStandaardGeg BetonStandaardGeg_UitImage(const std::array<uint8_t, kBetonStandaardGegLengte>& b);
// Reads the keys of the settings section "beton" over a record (fields that do not parse stay as they are).
void BetonStandaardGeg_LeesInstellingen(BetonStandaardGeg& g);
// The start-up: the process-wide record from its initial values and the settings; keeps the element kind and
// the calculation type in two process-wide values.
void BetonStandaardGeg_Init();
const BetonStandaardGeg& BetonStandaardGeg_Get();
int BetonStandaard_ElementSoort();
int BetonStandaard_RekenType();

// ---- Standard series ----

// Reads a series: ',' and the user's separator as '.', at most 39 characters, split on blanks and ';', each
// piece read as a number; values above 0 kept (at most n), sorted from large to small.
std::vector<double> LeesStandaardReeks(std::string_view tekst, int n);
// The first value of the series (large to small) with x >= v - 0.001; 0 when there is none.
double RondAfNaarStandaardWaarde(double x, const std::vector<double>& reeks);
// The smallest value, at most 10000.
double KleinsteWaarde(const std::vector<double>& reeks);

// ---- Checks of typed texts (messages through the program's message boxes) ----

// The list of stirrup spacings; the text's ',' become '.' in place. 0 valid; 1 after "BET_BGL_AFS_CHR"; 2 after
// "BET_BGL_AFS_SEP", "BET_BGL_AFS_AANTAL" or "BET_BGL_AFS" (each value 30 .. 1000 mm, 300.01 under norm 1).
int ControleerBeugelafstanden(void* parent, std::string& tekst, int norm);
// An additional-bar diameter: 0 for an empty text or one diameter ending in .0 or .5 (within 0.01); 1 after
// "BYLDIAM_CHR"; 2 after "BYLDIAM_SEP".
int ControleerBijlegDiameter(void* parent, std::string tekst);

// ---- Record services ----

// The stirrup legs: per cross-section or per stirrup as the legs input says.
int BetonGeg_GetBeugelSneden(const BetonGeg& g);
// The same, raised to n when the legs are designed (detailing 0) and fewer than n.
int BetonGeg_GetBeugelSnedenMin(const BetonGeg& g, int n);
// The reinforcement text and its area and diameter copies of both faces become "0".
void BetonGeg_ZetWapeningTekstenNul(BetonGeg& g);

// The number of bars over a width a with edge distance b and bar diameter c whose spacing stays within d:
// from the count passed in the count grows by the step e (at least 1) until the spacing (a for one bar, else
// (a - 2 b - c) / (count - 1)) is not above d. False (count and spacing 0) when no count can meet d: d or a not
// above 0, or more than 100000 bars needed.
bool BepaalAantalStavenBijMaxHoh(double a, double b, double c, double d, int e, int& aantal, double& hoh);

// ---- Crack-width tables ----

inline constexpr int32_t kScheurTussenresultatenMarker = 0x0C93B76C;

// What the crack-width tables read of one crack-width item and its intermediate results.
struct ScheurItem {
    int32_t status = 0;
    double unity = 0;            // crack width against its limit
    int32_t marker = 0;          // kScheurTussenresultatenMarker when intermediate results exist
    int32_t soort = 0;           // kind of the intermediate results
    int32_t buitenHcEff = 0;     // 1: the reinforcement does not lie within h_c,eff
    double uitgebreid = 0;       // above 0 when extended results are present
    bool geprint = false;        // set by the report for every item it prints
    bool HeeftTussenresultaten() const { return marker == kScheurTussenresultatenMarker; }
};
// The footnote of a crack-width row ("BET_OPM_EN2006"): -1 when none; nietVoldaan for status 0 above unity 1;
// overschreden whenever the unity value is above 1.
struct ScheurMelding {
    int voetnoot = -1;
    bool nietVoldaan = false;
    bool overschreden = false;
};
ScheurMelding Beton_ScheurwijdteMeldingNr(int32_t status, double unity);
// Footnote 101 of "BET_OPM_EN2006" for the row of an item whose intermediate results say the reinforcement lies
// outside h_c,eff; -1 when the row gets none.
int VoegHcEffOpmerkingToe(const ScheurItem& item);
// A printed item with intermediate results of kind 0; of a kind other than 0; of a kind other than 0 with an
// extended value above 0.
bool TabelHeeftScheurTussenresultaten(const std::vector<ScheurItem>& items);
bool TabelHeeftScheurTussenresultatenSoort1(const std::vector<ScheurItem>& items);
bool TabelHeeftScheurTussenresultatenMetWaarde(const std::vector<ScheurItem>& items);
// Per item the row decision of an extra table: 1 show (printed, intermediate results of the wanted kind), 0 hide
// (printed, other or none), -1 leave alone (not printed).
std::vector<int> TabelToonRijenPerSoort(const std::vector<ScheurItem>& items, int32_t soort);
// The heading buffers of the crack-width report (127 characters and the terminator each).
inline constexpr std::size_t kKopBufferLengte = 128;
void KopBuffer_Kopieer(std::string& buffer, std::string_view tekst);
void KopBuffer_VoegToe(std::string& buffer, std::string_view tekst);

}  // namespace ruzer1
