// Steel elements of the beams: runs of consecutive analysis bars of one beam, derived from the analysis fields
// of a conversion, kept in step when the model is converted again, matched to the elements before a change,
// and the lookups of elements along a beam.
//
// The analysis model gives the fields (beam, first position in the bar order, bar count, length, end nodes),
// the bars (beam, field, nodes, length) and the bar order (bar index per position); an element counts its
// bars by their positions in that order. Elements of one beam are consecutive and the beams ascend.
#pragma once

#include <string>
#include <vector>

#include "StaalGeg.h"

namespace kprek {
struct RekVeld;
}

// Per model beam the 1-based index of its first and last element (0, 0 when it has none).
struct StaalBalkIndex {
    int eerste = 0, laatste = 0;
};

// The element list of the family as typed records, and back (one record per element).
std::vector<StaalElement> Staalvelden_Lees(const StaalContext& c);
void Staalvelden_Schrijf(StaalContext& c, const std::vector<StaalElement>& lijst);

// The element name of its first and last bar (1-based): "%d" or "%d-%d".
std::string StaalVeld_Naam(int eersteStaaf, int laatsteStaaf);
// The name of an element from its bars in the analysis model (empty without one).
std::string StaalVeld_NaamVan(const StaalContext& c, const StaalElement& e);

// Derives the element list from the analysis fields: every field one element (volledig), or keeping the
// engineer's layout where it still fits. Does nothing unless the list is empty or the re-initialisation flags
// hold bit 2 or 4. Then the beam index is rebuilt and change kind 8 reported. False without analysis model.
bool Staalvelden_Opbouwen(StaalContext& c, bool volledig, std::vector<StaalBalkIndex>* index = nullptr);
// The derivation itself, whatever the flags say.
bool Staalvelden_Afleiden(StaalContext& c, bool volledig, std::vector<StaalBalkIndex>* index = nullptr);
// Appends analysis field v as one element with the given number.
void Staalveld_VoegToe(const StaalContext& c, std::vector<StaalElement>& lijst, const kprek::RekVeld& v, int nummer);
// The bars of element e from order position `start` for the wanted length: the bar there, then further bars of
// the same beam while the length so far plus half the next bar stays below the wanted length.
void Staalveld_ZetStaven(const StaalContext& c, StaalElement& e, int start, double lengte);
// Consistency of the element list with the analysis model: 0 inconsistent; otherwise the list is cut at the
// first element out of order or beyond the bars and 1 is returned when elements remain (or it was empty).
int Staalvelden_Controleer(StaalContext& c);
// Re-assigns the analysis bars to the elements after a new conversion, beam by beam (index: the beam index of
// the list before).
void Staalvelden_WijsStavenToe(StaalContext& c, const std::vector<StaalBalkIndex>& index);
// The old element that new element i corresponds to (its one-third point lies in it, same beam), or -1.
int Staalveld_ZoekOud(int i, const std::vector<StaalElement>& nieuw, const std::vector<StaalElement>& oud);
// The beam index of the element list (per model beam), appending analysis fields that lie beyond the last
// element; a list whose last element starts beyond the analysis bars is emptied after message 1407.
std::vector<StaalBalkIndex> Staalvelden_MaakBalkIndex(StaalContext& c);
// The beam index of an element list as it stands (nBalken model beams).
std::vector<StaalBalkIndex> Staalvelden_BalkIndex(const std::vector<StaalElement>& lijst, int nBalken);
bool Balkindex_HeeftLegeBalk(const std::vector<StaalBalkIndex>& index);
// The order table: entry i = i for every analysis bar; returns the number of bars.
int ResetStaalVeldVolgorde(StaalContext& c, std::vector<int16_t>& volgorde);

// The first element of beam b (0-based) in `eerste` and the number of its elements; 0 when it has none.
int ZoekStaalVeldenVanBalk(const std::vector<StaalElement>& lijst, int b, int* eerste);
int ZoekStaalVeldenVanBalk(const StaalContext& c, int b, int* eerste);
// Distance from the start of beam b along its elements 0 .. n - 1 (plus element n when eind is 1); 0 for n < 0.
double Staalveld_AfstandLangsBalk(const std::vector<StaalElement>& lijst, int b, int n, int eind);
// The 0-based profile number at position x [m] of beam `balk` (0-based): the first sector whose running sum
// reaches x; past the sectors, or without sectors, the beam's own profile.
int StaalBalk_ProfielOpPositie(KpModel& m, int balk, double x);

// The analysis bar (0-based) at order position p; -1 outside the model.
int StaalStaafOpPositie(const StaalContext& c, int p);
// The number of bar positions of the analysis model (0 without one).
int StaalAantalPosities(const StaalContext& c);
// The check field (0-based element of the list) of material kind `soort` (1 steel) that holds analysis bar
// `staaf` (0-based); -1 when none does or the kind keeps no check fields here.
int Toets_ZoekVeldVanStaaf(const StaalContext& c, const std::vector<StaalElement>& lijst, int staaf, int soort);
