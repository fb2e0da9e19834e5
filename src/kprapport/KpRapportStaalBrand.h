// KpRapportStaalBrand.h - the fire sections of the steel report: the block "BRANDGEGEVENS" of an element (its
// fire data, section factor, protection, required and reached fire resistance, critical and steel temperature,
// reduction factors), the figure area of the fire overview, and the fire list of the bars in the tabular
// report. No run reaches them yet: the program makes no fire verification and the fire data sets have no input;
// they print the records that the steel library's fire functions fill (StaalBrandResultaat_Bereken).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kpstl_brand.h"

struct tagTHDC;

// A fire data set (one per fire group).
struct StaalBrandGeg {
    float eisBrandwerendheid = 0;  // required fire resistance [min]
    int32_t verhitting = 4;        // heating: the sides heated, 1 to 4 (line verhitting - 1 of "STLBRAND_ALG")
    int32_t bekleed = 0;           // protected
    int32_t isoMateriaal = -1;     // the insulation material (index of the loaded insulation data)
    float bekledingDikte = 0;      // d [mm]
    int32_t bekledingVorm = 0;     // non-zero: follows the contour ("STLBRAND_ALG" line 5), else a box (line 6)
    int32_t profielFactorHand = 0;  // the section factor is given by hand
    float profielFactor = 0;       // that section factor [1/m]
    int32_t methode = 0;           // 0 checked by the steel library, 1 by an outside thermal program
    int32_t brandkromme = 1;       // 1 standard (ISO 834), 2 external, 3 hydrocarbon, 4 tunnel
};

// The fire result of one element.
struct StaalBrandResultaat {
    int32_t status = 0;           // below 1: no fire result
    int32_t soort = 3;            // 0 tension member, 1 compression member, 2 compression and bending, 3 beam
    int32_t statischBepaald = 1;  // beams: statically determinate
    int32_t sigmabeam = 0;        // the section is a Sigmabeam (temperatures per point instead of one)
    float Am = 0;                 // heated perimeter A_m (or A_p) [m2/m]
    float V = 0;                  // volume [m3/m]
    float AmV = 0;                // section factor [1/m]
    float AmVBox = 0;             // box section factor [Am/V]b [1/m]
    float ksh = 0;                // shadow factor
    float k1 = 1, k2 = 1;         // adaptation factors of the section and of the length
    float dt = 0;                 // time step [s]
    float rhoP = 0, cP = 0, lambdaP = 0;  // insulation density, specific heat, conductivity
    float thetaBMax = 0;          // highest temperature of the insulation [0C]
    float dmin = 0;               // the least protection thickness [mm]
    double thetaA = 0;            // steel temperature at the required fire resistance [0C]
    int32_t thetaABepaald = 0;    // the steel temperature was determined
    float thetaCr = 0;            // critical temperature [0C]
    float tijd = 0;               // the fire resistance reached [min]
    int32_t voldaan = 1;          // the check is satisfied
    std::vector<int32_t> meldingen;  // remark codes of the check
};

// Fills a fire result by the steel library: the section factor and its box value of an unprotected (or the
// contour of a protected) member, heated by the set's curve in the largest time step; the critical temperature
// (4.22) of the degree of utilisation mu0 (class 4: 350), the steel temperature at the required fire
// resistance and the fire resistance reached. The check is satisfied when the time reached is not below the
// requirement.
void StaalBrandResultaat_Bereken(const StaalBrandGeg& geg, bool ivormig, float Am, float V, float AmBox, float mu0,
                                 DRSN_KLASSE klasse, int32_t soort, int32_t statischBepaald, StaalBrandResultaat* res);

// The block "BRANDGEGEVENS" of an element (nothing for status below 1, the heading only without details).
void UitvoerStaal_BrandGegevens(tagTHDC* ctx, const StaalBrandGeg& geg, const StaalBrandResultaat& res, bool detail);
// The height of the figure area of the fire overview on a page of that width and margins [mm]: 0.55 times the
// figure width, which is the usable width (width - margins - 0.1) but at most 100.
float UitvoerStaal_BrandFiguurHoogte(float paginaBreedte, float margeLinks, float margeRechts);
// Reserves that area and opens and closes it (nothing is drawn in it).
void UitvoerStaal_BrandFiguur(tagTHDC* ctx, float paginaBreedte, float margeLinks, float margeRechts);

// A bar of the fire list.
struct StaalBrandLijstStaaf {
    int brandgroep = 0;  // the bar's fire group, 1-based; 0 = no fire group
    bool overslaan = false;  // left out of the steel lists
    const StaalBrandResultaat* res = nullptr;
};
// The fire list ("BRANDGEGEVENS" of the tabular report): one row per bar with a fire group whose set is checked
// by the steel library; nothing when no such bar exists. Am/V is rounded half up to a whole number; a
// Sigmabeam prints "T1-3" for its critical temperature.
void UitvoerStaal_BrandLijst(tagTHDC* ctx, const std::vector<StaalBrandLijstStaaf>& staven,
                             const std::vector<StaalBrandGeg>& groepen);
