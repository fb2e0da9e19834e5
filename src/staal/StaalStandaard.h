// Default check data of steel elements: the flexural buckling, lateral-torsional buckling and displacement-limit
// records filled from the element, the model, the general record and the initial data; the cantilever
// calculation model of lateral-torsional buckling; the bottom-flange restraints and lateral supports of a beam
// from its connections.
//
// Every single-element fill takes the element list as the caller read it (lijst) and writes record i of its
// list, growing the list when needed. Mode 1 is the steel family's (the flags word of steel); the defaults of
// another mode read the timber word.
#pragma once

#include <vector>

#include "StaalGeg.h"

// ---- Flexural buckling ------------------------------------------------------------------------------------------

// Element i: reset, beam index, element number and name, the frame type in the direction the profile bends
// about (non-sway in the other), both buckling lengths the element length, result choices 2. With mode 1 and bit
// 2 of the old record's buckling-length code the integrated-beam record is refreshed.
void KnikGeg_VulStandaard(StaalContext& c, const std::vector<StaalElement>& lijst, int i, int mode);
// Every record (nothing when mode 1, the count equals the elements and flag bit 4 is clear).
void KnikGeg_VulAlles(StaalContext& c, int mode);
// The buckling-length code `waarde` on every record of beam a whose element lies within [x, y] of the beam
// (0.01 m), and the beam's own code.
void KnikGeg_ZetHerinitCode(StaalContext& c, int a, int code, double x, double y, int waarde);

// ---- Lateral-torsional buckling -------------------------------------------------------------------------------

// Element i of length L: length, fork length L (2 L at a cantilever end that is no edge), support texts (the
// length, or "0.000;L" with mode 3 at a beam start), the cantilever model, the load point of the initial data
// and the lateral supports of TypeKipsteun (0: "0.000", 1: "LST=<spacing>" on top when L >= 2 x spacing).
void KipGeg_VulStandaard(StaalContext& c, const std::vector<StaalElement>& lijst, int i, int mode);
void KipGeg_VulAlles(StaalContext& c, int mode);
// The cantilever calculation model of element i (first or last of its beam, whose end there is free: no
// support and not hinged): 2 with a
// distributed load on the cantilever, 3 with a point load, 1 with a moment, 2 without loads; 0 elsewhere.
// 1 when the model was decided. The answer to the question "IDT_STL_REKENMODELLEN_KIPSTABILITEIT_WIJZIGEN" is
// remembered until KipGeg_VergeetAntwoord; without `vraag` the first answer is Yes.
int KipGeg_BepaalRekenmodel(StaalContext& c, const std::vector<StaalElement>& lijst, int i, int mode, bool vraag);
// Runs it and, when it decided, sets the fork length and the support texts from the model.
void KipGeg_HerbepaalRekenmodel(StaalContext& c, const std::vector<StaalElement>& lijst, int i, int mode, bool vraag);
void KipGeg_VergeetAntwoord();
// The fork length of a calculation model: 2.0, 0.82, 1.13 times L for the models 1, 2, 3; L otherwise.
double KipGeg_VorkLengte(int model, double L);

// ---- Displacement limits ----------------------------------------------------------------------------------------

// Element i: the class and construction type of the initial data, the cantilever flags, the limits of the
// libraries and the combination choices of its element type.
void DoorbEis_VulStandaard(StaalContext& c, const std::vector<StaalElement>& lijst, int i, int mode, bool controle);
void DoorbEis_VulAlles(StaalContext& c, int mode, bool controle);

// ---- Supports from the connections ----------------------------------------------------------------------------------

// The support sets and (TypeKipsteun 2) the lateral-support texts of the elements of beam a (0-based) from the
// supports and connected beams along it. Only the elements whose KipGeg has code 4 when `alleenNieuw`.
void Balk_BepaalKipsteunen(StaalContext& c, const std::vector<StaalElement>& lijst, int a, bool alleenNieuw = false);
// The same for every beam of the model.
void Balken_BepaalKipsteunen(StaalContext& c, const std::vector<StaalElement>& lijst, bool alleenNieuw = false);
// The position along beam a of the first restraining node at or after x: a fork point, or a lateral support;
// 1e10 when none follows.
double Balk_VolgendeVorkpunt(StaalContext& c, const std::vector<StaalElement>& lijst, int a, double x);
double Balk_VolgendeKipsteun(StaalContext& c, const std::vector<StaalElement>& lijst, int a, double x);
