// Prescribed bar ranges of a concrete beam (`VwapBereik`): one range is a set of equal bars of one layer of a
// side (0 bottom, 1 top) from `Begin` to `Eind` along the beam (mm, anchorage included). The beam keeps its
// ranges as a sub-list of 220-byte stored images (Balk::voorgWapening); this file gives the typed record, its
// explicit little-endian serialiser, the letter labels of the ranges and the table operations (insert, remove,
// sort, links, repair of damaged stored ranges).
//
// Ranges joined end to start form a chain (a continuous bar made of lapped pieces): `VerbindingEind` of one
// range names the next by its 1-based number, `VerbindingBegin` of the next names the previous; the 0-based
// `PartnerBegin`/`PartnerEind` are kept in step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "KpModelRecords.h"

inline constexpr int kVwapBereikLengte = 220;   // stored image
inline constexpr int kVwapMaxBereiken = 10000;  // ranges per beam in a stored project
inline constexpr int kVwapGroei = 25;           // the table grows by this many records

struct VwapBereik {
    int16_t vrij0 = 0;                   // +0 (copied, not interpreted)
    int16_t Nummer = 0;                  // +2 own index in the table
    int16_t LabelNummer = 0;             // +4 index shown as the letter label
    int16_t Zijde = 0;                   // +6 0 bottom, 1 top
    int16_t vrij8 = 0, vrij10 = 0;       // +8, +10
    int16_t IsBasis = 0;                 // +12 1 basic reinforcement, 0 additional
    int16_t vrij14 = 0;                  // +14
    double Diameter = 0;                 // +16
    double Begin = 0, Eind = 0;          // +24, +32 ends of the bars, anchorage included
    double VerlengingBegin = 0;          // +40 continuation into the joined bar at the start (0: free start)
    double VerlengingEind = 0;           // +48
    double Mm2 = 0;                      // +56 area of the range
    double Verankeringslengte = 0;       // +64
    double vrij72 = 0;                   // +72
    double LaagHoogte = 0;               // +80 height of the layer in the section
    double NodigBegin = 0, NodigEind = 0;  // +88, +96 stretch where the bars are needed
    double Aantal = 0;                   // +104 number of bars; 0 marks an empty slot
    double PerBundel = 0;                // +112 number of bundles
    int32_t Laag = 0;                    // +120 layer 0..3 (side = layer mod 2)
    double BenodigdeVerankeringBegin = 0, BenodigdeVerankeringEind = 0;  // +124, +132
    int32_t BreedteAfhankelijk = 0;      // +140 0 undetermined, 1 counted bars, 2 count follows the width
    int32_t vrij144 = 0;                 // +144
    int32_t StaafSoort = 0;              // +148 kinds 1 and 2 count in the mass
    int32_t vrij152 = 0;                 // +152
    std::array<uint8_t, 8> vrij156{};    // +156
    double HoogteBegin = 0, HoogteEind = 0;  // +164, +172 layer height at NodigBegin / NodigEind
    int32_t BundelSoort = 0;             // +180
    int32_t VerbindingBegin = 0, VerbindingEind = 0;  // +184, +188 1-based joined range, 0 free
    double OverlapFactorBegin = 0, OverlapFactorEind = 0;  // +192, +200
    int32_t PartnerBegin = 0, PartnerEind = 0;  // +208, +212 0-based joined range
    int32_t ZoneNummer = 0;              // +216 wide-slab zone (0 none); not copied when records move

    bool operator==(const VwapBereik&) const = default;
};

// The 220-byte stored image, field by field.
void VwapBereik_NaarImage(const VwapBereik& r, uint8_t* img);
VwapBereik VwapBereik_UitImage(const uint8_t* img);

// Letter label of a range index: " " for a negative index, 0xFFFF or beyond "zzz"; 0..25 "a".."z"; 26..701
// two letters ("aa" .. "zz"); from 702 on three letters ("aaa" ...).
std::string GetLetterLabel(int index);
// The inverse (upper case read as lower case); -1 for a text that is no label.
int GetLetterIndex(const std::string& tekst);

// The range table of a beam: the records in use and the slots it holds (it grows by 25, at most 10000).
struct VwapBereikTabel {
    std::vector<VwapBereik> r;
    int32_t capaciteit = 0;
    int Aantal() const { return static_cast<int>(r.size()); }
    // Room for one more record: grows the slots by 25 when full; false at the maximum.
    bool RuimteVoorEen();
};

// Copies every field except ZoneNummer.
void VwapBereikKopieer(VwapBereik& naar, const VwapBereik& van);
// Makes room at index `at`: every record from the end down to `at` moves one place up (renumbered, its links
// to moved records raised with it); the record at `at` keeps its contents. 0 when the table cannot grow.
int VwapBereikInvoegen(VwapBereikTabel& t, int at);
// Removes record b: later records move down and are renumbered; links to later records drop by one, links to
// b itself are dissolved. Nothing when b is not in the table.
void VwapBereikVerwijderen(VwapBereikTabel& t, int b);
// Length of the bars for drawing and export: Eind - Begin plus the extension of each free end.
double BepaalVeldLengteInclUitsteek(const VwapBereik& r);
// Sort order: ranges with bars first, basic before additional, top before bottom, Begin ascending, Eind
// descending.
bool VergelijkVwapBereiken(const VwapBereik& a, const VwapBereik& b);
// Tidies an edited table before the bar layout: sorted, links carried along to the new places, empty ranges
// removed, every record numbered by its place.
void VwapBereikenOpruimen(VwapBereikTabel& t);
// Follows VerbindingBegin back to the first range of r's chain (at most as many steps as records).
int VwapKetenBegin(const VwapBereikTabel& t, int r);
// Dissolves every link of r's chain.
void VwapKetenWissen(VwapBereikTabel& t, int r);

// A stored range that cannot be used as given (Begin above Eind, a negative or non-finite count, a layer
// outside 0..3, a non-finite position or area) becomes an empty range; true when it was repaired.
bool VwapBereik_Herstel(VwapBereik& r);

// The beam's stored ranges and back.
VwapBereikTabel VwapTabel_Lees(const Balk& b);
bool VwapTabel_Schrijf(Balk& b, const VwapBereikTabel& t);
// Repairs the stored ranges of every beam of a model; the 1-based numbers of the beams that had a damaged
// range (each once).
class KpModel;
std::vector<int> VwapBereiken_Herstel(KpModel& m);
