// Spans of beams and support positions: span lists, EdgeCode, Length, fit sizes, the analysis point list of a
// beam (BalkPuntenLijst, kept in the beam's subdivision list) and the positional support queries.
#pragma once

#include <vector>

#include "KpModel.h"

// Entry of a beam's position list: position along the beam [m] and support number (index + 1, 0 a beam end).
struct BalkPositie {
    float positie = 0;
    int16_t steunpunt = 0;
};
// Entry of a beam's crossing list.
struct BalkKruising {
    int32_t balk = 0;
    int32_t vrij = 0;
    double positie = 0;        // along this beam [m]
    double positieAnder = 0;   // along the crossing beam [m]
};
inline constexpr int kMaxBalkPosities = 252;

// Section (0-based) of beam i at a position: the sector that holds it, else the beam's default section.
int GetBalkDoorsnede(KpModel& m, int beam, double positie);
// Width of the section of beam i at a position [m] (0 without sections).
double GetBalkBreedte(KpModel& m, int beam, double positie);
// EccentricityCalculationAxis of the section of beam i at a position [m].
double GetDoorsnedeExcentriciteit(KpModel& m, int beam, double positie);

// Position of support k along its own beam; 0 when out of range or not a number.
double GetSteunpuntPositie(const KpModel& m, int k);
double GetSteunpuntExcentriciteit(KpModel& m, int k);
// Plan point at distance a along beam b, offset o to the left; (0, 0) for a beam past the table.
void GetPuntLangsBalk(KpModel& m, int b, double a, double o, double& x, double& y);
// Plan point of support k (with its eccentricities when the flag is set); outputs untouched out of range.
void GetSteunpuntCoordinaten(KpModel& m, int k, double& x, double& y, int excentriciteit);
double GetSteunpuntPositieOpBalk(KpModel& m, int k, int beam);
int IsSteunpuntOpBalk(KpModel& m, int k, int beam);

// 1, or 0 when the list is full.
int VoegBalkPositieToe(std::vector<BalkPositie>& lijst, BalkPositie p);
void BepaalPositiesOpBalk(KpModel& m, int beam, std::vector<BalkPositie>& lijst, int16_t& code, double& L,
                          double tol);
int BepaalKruisendeBalken(KpModel& m, int beam, std::vector<BalkKruising>& lijst);
// Restraint code ("..." free; position 1 vertical translation, 2 rotation about the axis across the beam) and
// the signs of prescribed values.
void BepaalSteunpuntCode(KpModel& m, int beam, int k, char code[3], int16_t tekens[3]);
void BepaalBalkPunten(KpModel& m, int beam, const std::vector<BalkPositie>& lijst);

// Span list, EdgeCode, Length, calculated fit sizes and analysis points of beam i; with the flag, then of the
// beams that cross it.
void BepaalVeldenVanBalk(KpModel& m, int beam, int recursie);
void BepaalVeldenAlleBalken(KpModel& m);

// Installs the beam-geometry hooks of the model (coordinates from references, spans).
void KpInstalleerBalkGeometrie();
