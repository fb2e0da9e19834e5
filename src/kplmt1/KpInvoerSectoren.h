// Cross-section sector input of a beam: splitting at a position, giving a range one section, moving a
// boundary, storing and deleting a sector. Each change records its undo step (kind 17) and recomputes the
// spans of the beam.
#pragma once

#include <string>
#include <string_view>

#include "KpModel.h"

int SectorAantal(KpModel& m, int b);
Sector* SectorRecord(KpModel& m, int b, int i);
// 0-based section of the sector that holds a position (first sector whose cumulative end is at least
// position - 1e-5); the beam's default section without sectors or beyond them; never below 0.
int Balk_GetProfielNrOpPositie(KpModel& m, int b, double positie);
// Splits the sector list of beam b at position x with end code e. False for a position below 0.1 m or a full
// list. Within 0.1 m of an existing boundary only that boundary's end code is set.
bool SectorSplits(KpModel& m, int b, double x, int eindCode);
// Gives the sectors between a and b one section (0-based).
bool SectorZetProfiel(KpModel& m, int b, double van, double tot, int sectie);
// Moves the end of sector i to position x; each neighbour keeps at least 0.2 m. False when refused.
bool SectorVerschuifGrens(KpModel& m, int b, int i, double x);
// Stores sector i (appends when i is the count) with the given length; false below 0.001 or when full.
bool SectorZet(KpModel& m, int b, int i, double lengte, const Sector& rec);
// Deletes sector i; the next sector takes over its length.
bool SectorVerwijder(KpModel& m, int b, int i);
// The end code of the sector whose end lies within 0.1 m of a position; 1 when none.
int SectorGrensEindkode(KpModel& m, int b, double positie);

// The sectors table of a beam: columns 0 length [m], 1 section (begin, and end while they were equal),
// 2 shift at begin [mm], 3 end section, 4 shift at end [mm], 5 end code (0 hinge, 1 fixed), 6 bedding,
// 7 width [mm], 8 and 9 anchorage (toggled), 10 slab number.
inline constexpr int kSectorKolommen = 11;
// Whether beam b uses a wide-slab floor section (group 6): one of its sectors' sections, or its default section
// when it has no sectors. Only such beams show the slab column (10) of the sectors table.
bool BalkHeeftVloerProfiel(KpModel& m, int b);
std::string SectorCelTekst(KpModel& m, int b, int r, int kolom);
// The cell edit of row r (the count appends a new sector: a length of 0 or less takes what the beam has left,
// sections at least 1, end code fixed). Results as the beams table: 0 accepted, 3 refused.
int SectorZetCel(KpModel& m, int b, int r, int kolom, std::string_view tekst);

// The row header of the sectors table: begin and end of sector i along the beam. Each position is given
// against the nearest support on the beam ("S<n>" with the signed offset), or as the position itself when
// no support stands on the beam.
std::string SectorPositieTekst(KpModel& m, int b, double positie);
std::string SectorRijKop(KpModel& m, int b, int i);

// The check of a tapered sector i (begin and end section differ): 0 acceptable; 2 in a timber calculation
// or for another shape or profile type, 1 for other materials, 3 for concrete sections with other concrete
// data, 4 for a profile type that cannot taper. With meldingen the message is shown.
int SectorControleerVerloop(KpModel& m, int b, int i, bool meldingen);
// A bedded sector at an end of the beam with a spring connection there: false, message 118 of the input
// check shown with meldingen.
bool SectorControleerBedding(KpModel& m, int b, bool meldingen);
