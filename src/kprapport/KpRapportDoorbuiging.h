// KpRapportDoorbuiging.h - the deflection section of the calculation report: the deflection lines per beam of
// w1 (permanent combination), w2 (creep), wc (camber) and, per serviceability kind (characteristic, frequent,
// quasi-permanent), wbij, wtot and wmax; the table of the span deflections with their ratios to the reference
// length; a notice when combination types that the deflections need are missing. Chosen by the deflection part
// of the stored output selection (24 switches), computed by KpDoorbuigingVelden.h.
#pragma once

#include <string>

#include "KpDoorbuigingVelden.h"

struct tagTHDC;
struct KpRapportSelectie;
class KpModel;

// The switches of the deflection selection.
enum KpDoorbSchakelaar : int {
    kDbW1 = 0, kDbW2 = 1, kDbWc = 2,
    kDbQuasi = 3, kDbQuasiBij = 5, kDbQuasiTot = 6, kDbQuasiMax = 7,
    kDbKar = 8, kDbKarBij = 10, kDbKarTot = 11, kDbKarMax = 12,
    kDbFreq = 13, kDbFreqBij = 15, kDbFreqTot = 16, kDbFreqMax = 17,
    kDbQuasiTabel = 18, kDbKarTabel = 19, kDbFreqTabel = 20,
    kDbQuasiHor = 21, kDbKarHor = 22, kDbFreqHor = 23,
};

// Whether the selection asks for anything the deflection section can print for the current model.
bool IsDoorbuigingsUitvoerGewenst(const KpRapportSelectie& sel);

// Prints the section (the missing-types notice when the deflections could not be computed).
void DrukDoorbuigingen(tagTHDC* ctx, const KpModel& m, const KpDoorbuigingModel& d, const KpRapportSelectie& sel);

// A deflection in metres as millimetres: empty when |mm| <= 0.005, "%5.1f" below 99.5, "%5.0f" below 1e10,
// "+INF" / "-INF" beyond.
std::string FormatDoorbuiging(double w);
// lrep / |w| as "%7.0f" (">99999" from 100000); empty when |w| in mm is at most 0.005.
std::string FormatDoorbuigingVerhouding(double w, double lrep);
// |b / a|; 1e10 when |a| <= 1e-10.
double AbsVerhouding(double a, double b);
