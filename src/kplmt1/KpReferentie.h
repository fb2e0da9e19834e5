// Reference geometry of beam ends (node numbers and grid-line crossings) and the names of new grid lines.
#pragma once

#include <string>
#include <string_view>

#include "KpModel.h"

// The first two tokens of a reference text (at most 11 characters, tokens split at blanks and ';'); each
// empty when absent.  Returns whether a first token exists.
bool SplitsReferentie(std::string_view tekst, std::string& eerste, std::string& tweede);

// The name of grid line index, or its number index + 1 when the name is empty or blank.
std::string GetStramienNaam(const KpModel& m, int index);
// 1 when a grid line's name (as GetStramienNaam gives it) equals naam ignoring case; lijn gets
// {x1, y1, x2, y2}.  0 when none matches.
int ZoekStramienOpNaam(const KpModel& m, std::string_view naam, double lijn[4]);

// The plan point of a reference given as its two tokens: the crossing of two grid lines, or node n.
bool KPDGR_BepRefCoord(const KpModel& m, std::string_view eerste, std::string_view tweede, double punt[3]);
// Whether a reference text resolves (a bare node reference must be digits and within the node table).
bool IsGeldigeReferentie(const KpModel& m, std::string_view tekst);
// End coordinates {x1, y1, x2, y2} of a beam between two references, both ends moved by offset to the left
// of the beam direction.  0 success, 1 start invalid, 2 end invalid, 3 no output (on failure all zero).
int BepBalkCoord(const KpModel& m, std::string_view begin, std::string_view eind, double offset, float* coord);
// The beam-geometry hook: Xstart .. Yend of beam i from its references and EccentricityY (unchanged when a
// reference does not resolve).
void KpBalkCoordinatenBepalen(KpModel& m, int beam);

// Names of new grid lines.
bool IsStramienNaamVrij(const KpModel& m, std::string& naam);
std::string StramienNaamOphogen(const KpModel& m, int vlag, std::string_view naam);
std::string StramienNaamVerlagen(const KpModel& m, std::string_view naam);
std::string StramienNaamVoorstel(const KpModel& m, int positie);
