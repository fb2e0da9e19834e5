// The check sections of a steel element: where along the element the library checks the cross-section and
// reads the forces. The standard sections (ends, mid-span, quarter points, tenths, both sides of every bar
// joint), the lateral-torsional support positions, and the characteristic positions of the analysis results
// (torsion, shear and moment extremes and jumps, load positions); then cleaned (within the element, sorted,
// neighbours closer than 1.5 mm merged) and assigned to the element's bars.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kpstl_werkrecord.h"

// Adds a section at x [mm] with its flags; a bar joint (PUNT_STAAFOVERGANG) gets two, 2 mm before and after.
void Doorsnede_Toevoegen(std::vector<KpstlDg>& d, double x, int32_t vlag);

// The standard sections of an element of length L = the system length of axis 0: 0, L, L/2, L/4, 3L/4, the
// tenths and both sides of the end of every bar but the last; then, for every flange whose lateral-torsional
// support kind in set m is 4 (parts) or 5, a section at 0 and at the end of each of its first 50 parts that lies
// within the element (flagged as a support of that flange, and as not fully supported when its text says so).
void StaalElement_StandaardDoorsneden(const KpstlIg& ig, const KpstlKr& kr, int m, std::vector<KpstlDg>& d);

// Sections at result points p [m]: k records per point (1: at p; 2: 2 mm before and after; 3: before, at and
// after). With k > 1 the records lie 2 mm apart only where `sprong` says the result jumps at p; otherwise one
// record lies at p (the k records there would merge into it when cleaned).
void Doorsneden_VanResultaatPunten(const std::vector<double>& punten, int32_t vlag, int k,
                                   const std::function<bool(double p)>& sprong, std::vector<KpstlDg>& d);

// Flag of the sections at a Sigmabeam bulkhead.
inline constexpr int32_t kPuntSchot = 0x8000;
// The sections of the Sigmabeam bulkheads at the element's end nodes (`schotKnopen`: the analysis nodes, 1-based, of
// the bulkhead entries): one at the start node adds 0 and 2 mm, one at the end node L - 2 and L mm (L [mm]); at most
// four positions, in m. An end with a bulkhead gets 0 in `zonderSchot`.
std::vector<double> Sigmabeam_SchotPosities(const std::vector<int>& schotKnopen, int beginKnoop, int eindKnoop, float L,
                                            std::array<int32_t, 2>& zonderSchot);
// A Sigmabeam name with its short form: a name that starts with "SB " (any case) has every "SB " replaced by
// "SIGMABEAM ".
std::string Sigmabeam_NormaliseerNaam(const std::string& naam);
// 0 when two names denote the same Sigmabeam (compared without case after normalising; unless `simpel`, also
// without the strip value "d=..." and with the dimensions up to the first "+"), nonzero otherwise.
int Sigmabeam_VergelijkNamen(const std::string& a, const std::string& b, bool simpel);
// The first name of `namen` (a profile buffer's entries) that is the same Sigmabeam as `naam`, -1 when none is.
int Sigmabeam_ZoekProfielInBuffer(const std::vector<std::string>& namen, const std::string& naam);

// Cleans the sections of an element of length L [mm]: positions between L and 1.001 L become L, those below
// -1 mm or above L + 1 mm go; sorted by position, and two neighbours closer than 1.5 mm merge into the later
// with the flags of both. Then every section gets its bar (StaalElement_KoppelDoorsnedenAanStaven). Returns the
// number of sections.
int Doorsneden_Opschonen(KpstlIg& ig, float L, std::vector<KpstlDg>& d);

// The standard sections of an element (StaalElement_StandaardDoorsneden) cleaned once for all its combinations:
// within the element and in the order Doorsneden_Opschonen sorts them (position [mm], flags), with what they
// were made from (the bars, the length, the lateral-torsional set and its texts).
struct StaalVasteDoorsneden {
    std::vector<float> sleutel;
    std::string boven, onder;
    std::vector<std::pair<float, int32_t>> punten;
    bool geordend = true;  // false: a position is not a number, the sections are kept as they came
};
// Makes v hold the standard sections of the element, unless it holds them already for the same input.
void StaalElement_VasteDoorsneden(const KpstlIg& ig, const KpstlKr& kr, int m, StaalVasteDoorsneden& v);
// Doorsneden_Opschonen of the standard sections `vast` (made for the same ig, L and set) followed by the sections
// d: the same sections in the same order, without sorting the standard ones again.
int Doorsneden_Opschonen(KpstlIg& ig, float L, const StaalVasteDoorsneden& vast, std::vector<KpstlDg>& d);

// Each section gets the 1-based index of the first bar record whose end (plus 2.2 mm for the last) is at or
// beyond its position.
void StaalElement_KoppelDoorsnedenAanStaven(const KpstlIg& ig, std::vector<KpstlDg>& d);

// Every bar record gets the index range (1-based) of its sections in ig.punten.
void StaalElement_ZetDoorsnedeBereik(KpstlIg& ig);

// The largest moment of an element: among the interior sections flagged as moment points the one with the
// largest |moment| (the first on ties); its position [mm], or 0 when that moment lies below the limit [Nmm].
float StaalElement_GrootsteMomentPositie(const std::vector<KpstlDg>& d, const std::vector<float>& moment,
                                         float mGrens);

// The equivalent load of the lateral-torsional check in the current result set: the uniform load q and the
// point load F (and for a cantilever the load kind) that explain the element's moment line about axis `as`
// through its end, quarter, three-quarter and largest moments. The largest moment is that of the largest-moment
// section, else of mid-span (at L/2); one within 0.005 mm of an end gives q = F = 0. When no section holds a
// distributed load, every section whose load is smaller in magnitude than a q above 0.001 gets q.
void StaalElement_EquivalenteBelasting(KpstlWerkRecord& w, int as, float mGrens, float nGrens, int32_t rekenModel);

// The out-of-plane forces the engineer entered for an element (moments in Nmm, shears in N), spread over its
// sections: the moments about the axis across the grillage's bending axis `as` (moment component 1 - as) along
// the parabola through start, middle and end (piecewise straight when the parabola does not reproduce them
// within 2 %), the shears (shear component as) straight from start to end, or through the shear at the largest
// out-of-plane moment (at xm [mm]) when that is above the shear limit. The sign follows the profile's
// orientation (turned over: negative). Returns the equivalent uniform load of that moment line.
float StaalToets_UitVlakKrachtlijnen(KpstlWerkRecord& w, int as, int orientatie, float M1, float Mm, float M2, float V1,
                                     float Vm, float V2, float xm, float mGrens, float nGrens, float vGrens,
                                     int32_t rekenModel);
// The position [mm] of the largest out-of-plane moment of the start, middle and end moments along L: the vertex
// of their parabola when the middle moment is above the limit, else where the straight line between the end
// moments crosses zero; 0 when it lies outside the element.
float StaalToets_UitVlakMomentPositie(float Ms, float Mm, float Me, float L, float mGrens);

// The support forces at the element ends for a bottom-flange restraint, rebuilt per situation: per element its
// beam, end bars (0-based analysis bars), end nodes (1-based) and the force at both ends [N].
struct StaalOplegKracht {
    int balk = 0;
    int eersteStaaf = -1, laatsteStaaf = -1;
    int beginKnoop = 0, eindKnoop = 0;
    std::array<float, 2> kracht{0, 0};
};
// The force at the end of the first record whose bar and node at that end are the given ones (start tested
// before end); 0 when none.
float StaalToets_ZoekOplegKracht(const std::vector<StaalOplegKracht>& t, int staaf, int knoop);
// The force at end `eind` (0 start, 1 end) of the element of the same beam that meets the given element end
// at `knoop` (the record with that node at an end and the bar at neither end); 0 when there is none.
float StaalToets_ZoekOplegKrachtBuur(const std::vector<StaalOplegKracht>& t, int eind, int staaf, int knoop);
