// The two dialogs behind the ".." buttons of the concrete input page "Dekkingen": the exposure classes of a face
// per family (dialog 12146 "Milieuklassen EN1992") and the conditions of its nominal cover with the covers of its
// bar groups (dialog 12147 "Nominale dekking", EN 1992-1-1 4.4.1). Both are modal and change nothing on
// "Annuleren".
#pragma once

#include <array>
#include <cstdint>

#include "KpBetonGeg.h"

class QWidget;

// The exposure structure of a face (ruzer1::BetonZijdeGeg::milieu: per family the class, [6] the class that
// governs the cover); on OK the structure is taken over with [6] the governing class. False on "Annuleren".
bool BetonMilieuklassenDialoog(QWidget* ouder, std::array<int32_t, 7>& structuur);

// The nominal-cover input of a face: its environment class, the conditions of 4.4.1 and the covers of its bar
// groups, recomputed on every change with the concrete library (the caller sets the norm it follows); `korrel`
// the largest grain, `fck` the face's concrete (0 unknown), `buitenste` which reinforcement lies outside
// (ruzer1::kBuitensteHoofdstaven or kBuitensteBeugels). On OK the input is taken over; false on "Annuleren".
bool BetonNominaleDekkingDialoog(QWidget* ouder, ruzer1::MinDekkingInvoer& invoer, double korrel, double fck,
                                 int buitenste);
