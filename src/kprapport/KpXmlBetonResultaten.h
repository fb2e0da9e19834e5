// KpXmlBetonResultaten.h - the concrete results of the XML results file: "ReinforcementRemarks",
// "MainReinforcements", "TransverseReinforcements", "RequiredLongitudinalTorsionReinforcements" and
// "Verifications" from the concrete design of every beam. Written only; positions in mm from the beam's start,
// global coordinates in mm, areas per metre in mm2/m.
#pragma once

#include <string>
#include <vector>

class KpModel;
class VrXmlStroom;

// One unity-check entry of a span.
struct BetonUcRegel {
    std::string type;       // "MainReinforcement", ..., "Deflection", "Decisive"
    int balk = 0;           // 0-based
    int veld = 0;           // span index within the beam
    double start = 0, eind = 0;
    int zijde = -1;         // 1 top, 0 bottom, -1 none
    double waarde = 0;
};
// Keeps the largest value: a value replaces the entry's (with its start and end) only when strictly larger.
void BetonUcNeem(BetonUcRegel& r, double waarde, double start, double eind);
// The entry with the largest value (the first of equal ones) as "Decisive"; side -1, 0, 0, 0 when none is
// above 0.
BetonUcRegel BetonUcMaatgevend(const std::vector<BetonUcRegel>& regels, int balk, int veld);
// The unity check of crack control without calculation from its two ratios: the smaller when either is at most
// 1, else the larger.
double BetonScheurUc733(double a, double b);
// The ratio of a value over its limit; without a limit 0 for no value and infinite for a value (the check fails
// and has no unity check: the record then carries no "UC_Value", its reasons are in the remarks).
double BetonUcDeling(double waarde, double grens);

// The unity-check entries of the beams' spans, "Decisive" last per span.
std::vector<BetonUcRegel> BetonVerificaties(KpModel& m);

// Writes the five groups into the results stream (every beam with a concrete design).
void SchrijfBetonResultaten(VrXmlStroom& x, KpModel& m);
