// The range of a beam that the large page of the output spy shows: a span range ("2" or "2-3") or a start and a
// length along the beam, the position of the marker inside it, and the steps of its spin buttons. Span lengths
// are the beam's spans in order [m].
#pragma once

#include <string>
#include <vector>

struct LmtSpionBereik {
    std::string velden;  // "%d" or "%d-%d"
    double vanaf = 0;    // start of the range along the beam [m]
    double lengte = 0;   // length of the range [m]
    double positie = 0;  // the marker [m], inside [vanaf, vanaf + lengte]
};

// Reads a span text (numbers and ranges, at most 250 spans): the range runs from the first to the last span
// named; start, length and text are set and the position moved into the range. False when the text cannot be
// read or names no span of the beam (the range is then unchanged).
bool SpionLeesVelden(const std::string& tekst, const std::vector<double>& velden, LmtSpionBereik& b);
// The span text of a start and length: the first span whose end lies beyond the start, extended while the
// span's end (plus 0.001 m) stays below the end of the range.
std::string SpionVeldenVanBereik(double vanaf, double lengte, const std::vector<double>& velden);
// The span text of the whole beam: "1" for one span, else "1-n".
std::string SpionHeleBalkVelden(int aantalVelden);
// A beam number (1-based) clamped to 1..number of beams.
int SpionKlemBalk(int nummer, int aantalBalken);
// The span range shifted by its own width times the step, kept inside the beam with the same width.
void SpionVerschuifVelden(LmtSpionBereik& b, int stap, const std::vector<double>& velden);
// The start moved by the length times the step, kept inside 0..beam length - length.
void SpionVerschuifVanaf(LmtSpionBereik& b, int stap, double balkLengte);
// A position kept inside the range.
double SpionKlemPositie(const LmtSpionBereik& b, double positie);
