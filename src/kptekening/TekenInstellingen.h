// TekenInstellingen.h - the drawing settings: seven layer/font entries, one block of switches, scale, file
// name and positions per drawing (pile plan, beam plan, reinforcement drawing) with its dimension lines,
// four switches for the display of stirrups and the steel-grade symbols. The same record lives in the
// project file (byte images, one field table for both directions) and in the settings store (section
// "ACTEKGEG"), whose values are the standard of a new project.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "KpProjectData.h"

class KpModel;

inline constexpr int kTekenLagen = 7;
inline constexpr int kTekenSoorten = 3;  // 0 pile plan, 1 beam plan, 2 reinforcement drawing
enum TekenLaagIndex { kLaagStram, kLaagPalen, kLaagBalken, kLaagHoofdwap, kLaagBeugels, kLaagMaatv, kLaagHeirenvooi };

// A layer entry (100 stored bytes: three texts of 32 and the text size as a 32-bit float).
struct DxfTekenLaag {
    std::string lijnLaag, tekstLaag, font;
    float tekstAfm = 0;
    bool operator==(const DxfTekenLaag&) const = default;
};

// A dimension line (12 stored bytes: grid line, offset, two bounding grid lines, flags).
// Flags: 1 grid lines, 2 piles, 4 beam edges, 8 section changes, 16 beam ends, 32 only the overall length.
struct DxfMaatlijn {
    int16_t stramien = 0;
    float offset = 0;  // mm on paper, positive to the left of the line's direction
    int16_t grens1 = 0, grens2 = 0;
    int16_t vlaggen = 0;
    bool operator==(const DxfMaatlijn&) const = default;
};

// The settings of one drawing (332 stored bytes) and its dimension lines.
struct DxfTekenBlok {
    int16_t Stram = 0, Palen = 0, PaalNr = 0, Afhaknivo = 0, Balken = 0, Balknamen = 0, Wapening = 0, Maatv = 0,
            HeiRenv = 0;
    float Schaal = 0;
    std::string Bestand;
    float Xpos = 0, Ypos = 0, XposHeir = 0, YposHeir = 0, KnipMaat = 0;
    int16_t Waarde302 = 0;
    float MargeVoor = 0, MargeNa = 0, OplegWaarde = 0, Waarde316 = 0, Waarde320 = 0;
    int16_t RekenAs = 0, Reactie = 0, ReactieInHeirenvooi = 0, Paalnamen = 0;
    std::vector<DxfMaatlijn> maatlijnen;
    bool operator==(const DxfTekenBlok&) const = default;
};

struct DxfTekenInstellingen {
    std::string Directory;
    std::array<DxfTekenLaag, kTekenLagen> lagen;
    std::array<DxfTekenBlok, kTekenSoorten> blokken;
    // Stirrup display: double stirrups, an own section per number of stirrups, remarks, long texts.
    int16_t AlgWeergaveDubBgls = 0, AlgIedereAantalBglsEigenDrsn = 0, AlgWeergaveOpm = 0, AlgWeergaveLangeTeksten = 0;
    // The steel-grade symbols of the three grade sets (4 texts of at most 15 characters each).
    std::array<std::array<std::string, 4>, 3> symbolen;
    // Drawing blocks of the project file beyond the three kinds and its stored symbol images: carried
    // unchanged.
    std::vector<KpTekening> extraBlokken;
    std::vector<std::array<uint8_t, 64>> symboolImages;
    bool operator==(const DxfTekenInstellingen&) const = default;
};

// The key prefixes of the layer entries and of the drawings ("Stram" .. "Heirenvooi"; "PalenPlan" ..).
const char* TekenLaagSleutel(int laag);
const char* TekenSoortSleutel(int soort);

// The built-in values (Directory = the work folder of the common library).
DxfTekenInstellingen DxfTekenStandaard();
// The program-wide steel-grade symbol texts (FeB 220, 400, 500 and a fourth): "%%c" (the diameter sign of
// every DXF font) unless a user stored other ones in section "AutoCad".
std::array<std::string, 4>& DxfSymbolen();
void DxfSymbolen_Lees();
void DxfSymbolen_Schrijf();

// Reads the settings store over t: every missing key keeps the value t holds.
void TekenInstellingen_Lees(DxfTekenInstellingen& t);
// The standard parts written back to the settings store ("Opslaan std.").
void TekenInstellingen_SchrijfLagen(const DxfTekenInstellingen& t);
void TekenInstellingen_SchrijfTekening(const DxfTekenInstellingen& t, int soort);
void TekenInstellingen_SchrijfDirectory(const DxfTekenInstellingen& t);
void TekenInstellingen_SchrijfAlgemeen(const DxfTekenInstellingen& t);

// The stored images of the project file.
std::array<uint8_t, 100> TekenLaagNaarImage(const DxfTekenLaag& l);
DxfTekenLaag TekenLaagUitImage(const uint8_t* img);
std::array<uint8_t, 332> TekenBlokNaarImage(const DxfTekenBlok& b);
void TekenBlokUitImage(const uint8_t* img, DxfTekenBlok* b);  // the dimension lines are not touched
std::array<uint8_t, 12> MaatlijnNaarImage(const DxfMaatlijn& m);
DxfMaatlijn MaatlijnUitImage(const uint8_t* img);
void TekenInstellingenNaarProject(const DxfTekenInstellingen& t, KpTekenInstellingen* p);
// The project's images over the defaults; the blocks the project lacks keep the values t holds.
void TekenInstellingenUitProject(const KpTekenInstellingen& p, DxfTekenInstellingen* t);

// The record of a project: its own stored settings when it has them, else the standard (built-in values
// read over by the settings store).
DxfTekenInstellingen LaadDxfTekenInstellingen(const KpModel& m);
// Keeps the record in the project (marked as carrying drawing settings).
void BewaarDxfTekenInstellingen(KpModel& m, const DxfTekenInstellingen& t);

// The checks of the dialog's fields; an empty text when the value is allowed, else the reason.
std::string ControleerTekstAfmeting(double v);  // 0.1 to 99
std::string ControleerSchaal(double v);         // 1 to 1000
std::string ControleerKnipMaat(double v);       // 0 to 1000
std::string ControleerPositie(double v);        // -1e8 to 1e8
