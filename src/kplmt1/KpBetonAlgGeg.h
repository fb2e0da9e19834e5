// The concrete general data (record 20, XML "ConcreteGeneralData"/"Concrete") and the older general-data record of files before 3.1599.
#pragma once

#include <array>
#include <cstdint>

#include "CVrArchive.h"
#include "KpModelRecords.h"
#include "KpProjectData.h"

using BetonAlgGeg = std::array<uint8_t, kBetonAlgGegLengte>;

// Offsets of the fields in the 122-byte record (int and float 4 bytes, the age 2).
enum : int {
    kBetPartialFixityAtBegin = 0,
    kBetPartialFixityAtEnd = 4,
    kBetPartialFixityFactorAtBegin = 8,
    kBetPartialFixityFactorAtEnd = 12,
    kBetPartialFixityAtOtherSupport = 16,
    kBetPartialFixityFactorAtOtherSupport = 20,
    kBetMaxHingeDistanceToSupport = 24,
    kBetRedistributionOfMoments = 28,
    kBetDesignReinforcementStrength = 32,
    kBetFireResistanceReinforcementDesign = 36,
    kBetDeflectionReinforcementDesign = 40,
    kBetCrackControl = 44,
    kBetUseStirrupsAboveSupports = 48,
    kBetFireResistanceInMinutes = 52,
    kBetFireExposureSide = 56,
    kBetDeflectionCalculationArt743 = 60,
    kBetLongTermCrackingMomentLimitation = 64,
    kBetMaxSectionLengthForDeflection = 68,
    kBetTensileStrengthForDeformation = 72,
    kBetTypeStressStrainConcrete = 76,
    kBetTypeStressStrainReinforcementSteel = 80,
    kBetAgeAtLoading = 84,
    kBetRelativeHumidity = 86,
    kBetCamber = 90,
    kBetLoadCombinationForDeflectionWbij = 94,
    kBetRelativeLimitForDeflectionWbij = 98,
    kBetAbsoluteLimitForDeflectionWbij = 102,
    kBetLoadCombinationForDeflectionWmax = 106,
    kBetRelativeLimitForDeflectionWmax = 110,
    kBetAbsoluteLimitForDeflectionWmax = 114,
    kBetGenerationErectionPhase = 118,
};

// The accidental-fixity factor of the current concrete norm: an installed
// source, else the concrete library's factor of its current norm.
using KpToevalligeInklemming = float (*)();
void KpZetToevalligeInklemming(KpToevalligeInklemming fn);
float BetonToevalligeInklemming();

// Every field at its default (`BetonInstellingen_Default`).
void BetonInstellingen_Default(BetonAlgGeg& r);
// Adapts the defaults to this program's settings family: tensile strength
// for deformation f_ctm,fl, deflection by 7.4.3 and the long-term limit on.
void BetonInstellingen_PasAanProductSoort(BetonAlgGeg& r);

// The record "Concrete" (XML) or record 20 (binary; the identifier byte is
// written when storing, the reader has consumed it when loading). A binary
// record of stored length 116, 120 or 122 takes the fields in order as far
// as the stored length carries them, the rest their defaults; the hinge
// distance only in files of 3.129 and newer. Any other length is read as
// raw bytes over the cleared record.
bool XmlBeton_ConcreteGeneralData(CVrArchive& ar, BetonAlgGeg& r, float fileVersion);
// The group "ConcreteGeneralData" around the record (XML).
bool XmlBeton_ConcreteGeneralDataGroep(CVrArchive& ar, BetonAlgGeg& r, float fileVersion);

// The older general-data record (1518 bytes, files before 3.1599): read
// with its own field list and converted into the general data and the
// concrete general data.
inline constexpr int kAlgGegOudLengte = 1518;
bool XmlGeneralOud(CVrArchive& ar, AlgGeg& alg, BetonAlgGeg& beton, float fileVersion);
void AlgGegOudOmzetten(const uint8_t* oud, AlgGeg& alg, BetonAlgGeg& beton);
