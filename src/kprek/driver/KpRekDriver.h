// The analysis run of a project: conversion, every load case and combination through the kernel (one shared
// factorisation for the cases whose system matrix is the same), the results of every result set and the
// extremes along the beams with their governing set.  Units m, kN, kNm, rad; signs as rek_kernel.h (moments
// sagging negative, deflection upward positive).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KpBlokOpslag.h"
#include "KpRekConversie.h"
#include "KpRekVoortgang.h"
#include "rek_model.h"

namespace kprekdrv {

// A point of the diagrams along a beam: position along the beam [m] and moment, shear, torque and
// deflection there (model signs, as the extremes). Both sides of a stretch joint are sampled, so a jump
// (a point load, a support) shows as two points at one position.
struct KpDiagramPunt {
    int balk = 0;  // 0-based
    double positie = 0;
    double M = 0, V = 0, T = 0, w = 0;
    // The slope dw/dx along the beam (from the rotation of the chain), so that a deflection between two points
    // follows the curve (cubic Hermite) rather than its chord; the moment's slope is the shear (KpMomentHelling).
    double dw = 0;
};

// dM/dx along the beam of a diagram point: its shear force in the moment's sign.
double KpMomentHelling(const KpDiagramPunt& p);

using KpKnoopTabel = KpCompacteTabel<kprek::RekKnoopResultaat, &kprek::RekKnoopResultaat::knoop>;
using KpStaafTabel = KpCompacteTabel<kprek::RekStaafResultaat, &kprek::RekStaafResultaat::staaf>;

// The result tables of one solved set, kept compactly in the run's block store (which every set holds).
struct KpSetTabellen {
    KpKnoopTabel knopen;    // displacements (columns 2 w, 3 rx, 4 ry)
    KpKnoopTabel reacties;  // support reactions (2 Rz, 3 Mx, 4 My)
    KpStaafTabel staven;    // bar end forces (local)
    // The concentrated span loads on the bar ends (kprek::RekEindPuntLasten), one row per bar that has them.
    std::vector<kprek::RekStaafResultaat> eindPuntLasten;
    std::shared_ptr<const KpBlokOpslag> opslag;
};

// Results of one load case or combination.  A solved set holds its tables; a combination of a linear model
// holds its terms (the load cases' tables and factors) and its tables are their factored sums, made when asked
// (no copy per set: 999 combinations of a model at the limits would take some 100 MB).  knopen(), reacties() and
// staven() give the rows exactly as the kernel left them.
struct KpResultaatSet {
    std::string label;   // "Belastinggeval:1" or "Combinatie:1"
    std::string naam;    // description
    kprek::RekGevalKop kop;
    int geval = 0;       // 1-based over load cases, then combinations (the rows' case number)
    std::shared_ptr<const KpSetTabellen> tabellen;
    std::vector<std::pair<std::shared_ptr<const KpSetTabellen>, double>> termen;
    std::vector<kprek::RekKnoopResultaat> knopen() const;
    std::vector<kprek::RekKnoopResultaat> reacties() const;
    std::vector<kprek::RekStaafResultaat> staven() const;
    // The internal forces just inside the bar ends, in the columns and signs of staven(): a moment or force that a
    // span load puts on a bar end (a node moment is entered as a span moment at 0 or L) acts outside that value,
    // as in the extremes and diagrams along the bars.  Every output of bar end forces shows these.
    std::vector<kprek::RekStaafResultaat> eindKrachten() const;
    bool gesuperponeerd() const { return !tabellen; }
    std::vector<KpDiagramPunt> diagram;              // with KpAnalyseOpties::diagrammen, beam order
    // With the diagram: the index of the first point of beam b at [b], the diagram's size last (a query at a point
    // reads a beam's points here instead of searching the whole diagram). Empty for a diagram filled otherwise.
    std::vector<uint32_t> diagramBalken;
    // A load case analysed in more than one situation (a checkerboard case, field by field in its patterns): its
    // second and later situations, each with its diagram and its support reactions only (reacties(); knopen() and
    // staven() are empty; the first situation is the set itself); with KpAnalyseOpties::diagrammen.
    std::vector<KpResultaatSet> situaties;
};

// An extreme along a beam: value, position along the beam [m] and the set (0-based) that governs it.
struct KpExtreem {
    double waarde = 0;
    double positie = 0;
    int set = -1;
};
// Per beam: maximum and minimum of moment, shear, torsion and deflection.
enum KpGrootheid : int { KP_MOMENT = 0, KP_DWARSKRACHT = 1, KP_WRINGING = 2, KP_DOORBUIGING = 3 };
struct KpBalkExtremen {
    std::array<KpExtreem, 4> max, min;
};

struct KpAnalyseOpties {
    bool gedeeldeFactorisatie = true;  // share one factorisation where the system matrix is the same
    bool extremen = true;              // extremes along the beams
    bool overslaan = true;             // extremes: bars whose bounds cannot change them are passed over
    bool diagrammen = false;           // sampled diagrams along the beams for the result pictures
    // The abort and progress window of the run (null: none, as in the unattended run): it comes up for the
    // run, shows the progress of every set and its abort stops the run with REK_AFGEBROKEN.
    KpRekVoortgangUi* voortgang = nullptr;
};

struct KpAnalyse {
    int code = 0;  // 0 success, else the conversion's or kernel's code
    std::vector<std::string> meldingen;        // messages of conversion and kernel (caption: text)
    KpConversieUitslag conversie;
    std::vector<KpResultaatSet> sets;          // load cases, then combinations
    std::vector<KpBalkExtremen> balken;        // per beam
    bool gedeeldGebruikt = false;              // the shared factorisation served the linear cases
    int factorisaties = 0;                     // factorisations done
};

// Converts the model and analyses every load case and combination. An abort through the options' window gives
// code REK_AFGEBROKEN and the message "Berekening afgebroken.".
KpAnalyse KpAnaliseerProject(KpModel& m, const KpAnalyseOpties& opties = {});

// Whether every case of the model has the same system matrix: no spring curves, prescribed displacements,
// per-case or turned support rows, and no non-linear bars.
bool KpZelfdeSysteemMatrix(const kprek::RekenModel& m);

// What the term factors of a combination may do to a load case's loads: a bar load whose factor falls to 1e-4 or
// below is left out of the load vector, self weight below 1e-6 x the density too.
struct KpLastFactoren {
    double minLast = 1e300;   // smallest |factor| of a bar load taken in
    double maxVervallen = 0;  // largest |factor| of a bar load left out (at most 1e-4)
    bool knoopLasten = false, temperatuur = false;
    double eigenFactor = 1, eigenGewicht[2] = {0, 0};  // self weight: case factor, X and Z factors
};
KpLastFactoren KpGevalLastFactoren(const kprek::RekenModel& m, int g);
// The terms of combination k (0-based) as the load vector takes them: every term of a known load case (0-based),
// each with the factor of the first term of its case.  False when the combination is not the factored sum of its
// cases' results: a case that geval(case) does not offer (null: not solved, or its messages must be repeated),
// a load that a factor would leave out or take in differently.
bool KpSuperpositieTermen(const kprek::RekenModel& m, int k, std::vector<std::pair<int, double>>& termen,
                          const std::function<const KpLastFactoren*(int)>& geval);

}  // namespace kprekdrv
