// The flat accessors of the analysis model of the open project (g_Model.g_pRekenModel) that the rest of the
// program and the shared libraries call, and the transfer of the model's materials and sections into the
// analysis model's tables. Bar indices are 0-based; every accessor answers with its "no model" value when the
// conversion has not run (or the index lies outside the model).
#pragma once

#include <cstdint>
#include <span>

#include "KpModel.h"
#include "KpToegang.h"
#include "rek_model.h"

// The analysis model, null before the conversion.
kprek::RekenModel* RekenModel_Get();
// Bar count, 0 without a model.
int RekenModel_GetAantalStaven();
// Length of bar i in metres, 0 without a model.
double RekenModel_GetStaafLengte(int i);
// The bar order (one 0-based bar per position, bars by beam and field); empty without a model.
std::span<const int32_t> RekenModel_GetStaafVolgorde();
// The bar at position p of the bar order; 0 without a model, -1 for a position outside the order.
int RekenModel_GetStaafOpPositie(int p);
// 0-based section of bar i (its first segment's), -1 without a model.
int RekenModel_GetStaafDoorsnede(int i);
// Property k of bar i's node pair: 0 its start node, 1 its end node (1-based); 0 without a model or for
// another k.
int RekenModel_GetStaafEigenschap(int i, int k);
// The bar kind of bar i (0 ordinary, 1 tension-only, 2 compression-only) that the concrete code reads; 0
// without a model.
int RekenModel_GetStaafVlag(int i);
// The first integer of bar i's record: the number of its beam (1-based); 0 without a model.
int RekenModel_GetStaafNummer(int i);
// Runs the conversion of the open project into the analysis model (input check included; messages go to
// `venster`). True when the analysis model is current.
bool RekenModel_Converteer(void* venster = nullptr);
// With `rekenModel` and an analysis model: its node count; otherwise the project's node table's.
int Knopen_GetAantal(bool rekenModel);
// The sub-length of bar i for deflections [m]: under an active concrete check the concrete data's
// "DeelLenDrb" when at least 0.001 (then at least 0.1), else 0.25; when there is no analysis model or the
// bar has at most one segment, and the bar (1000 m without a model) is at least 15 m long, at least a
// fiftieth of it; under an active timber check at most a tenth of it (a bar outside the model: no limit).
double Balk_GetDeelLengte(int i);

// The materials of model m into r's material table (at least one record), in order: description, Poisson's
// ratio, both moduli (N/mm2 to kN/m2), thermal coefficient, weight density (timber: x (1 + 1.4) / 2, the
// self-weight increase without a timber library), both strengths (steel with a quality above 0.01: the
// quality; a steel or unset material described "staal": 235; else 0) and the timber flag. Returns the
// project's material count.
int RekenModel_KopieerMaterialen(const KpModel& m, kprek::RekenModel& r);
// The sections of model m into r's section table (at least one record), with w the section's width factor
// (UtilBet_BreedteFactor) and x the torsion factor: type, description, height and width rounded to 4
// decimals, A w, It w x (at least Iy w / 10000), Iy w, Iz w, the shear factors, the corner recesses (shapes
// from 1 on), plate thicknesses, root radius, neutral axis, library record and the weight area x w (with a
// concrete top layer A0 + At gt / g, see the source). With `metStaalLijst`, entry i of the steel profile list
// gets its first buffer entry i, one entry and the section's 0-based material. Returns the section count.
int RekenModel_KopieerDoorsneden(KpModel& m, double torsieFactor, bool metStaalLijst, kprek::RekenModel& r);
