// The section record of the profile code (DoorsnedeGeg) to and from the model's 870-byte section image.
#pragma once

#include "KpProjectData.h"
#include "kpzeblib_doorsnede.h"

// Fills `d` from the image and its stacked parts (a part list that `d` held
// before is not freed; the new one is owned by `d`: free it with
// DoorsnedeGeg_VrijDelen). False when no memory could be had for the parts.
bool DoorsnedeGeg_UitImage(const KpDoorsnede& s, DoorsnedeGeg* d);
// Writes every field of `d` into the image (the part-list reference as zero
// bytes) and replaces the stacked parts.
void DoorsnedeGeg_NaarImage(const DoorsnedeGeg& d, KpDoorsnede* s);

// The stacked part to and from its 56-byte image.
GestapeldDeel GestapeldDeel_UitImage(const std::array<uint8_t, kGestProfLengte>& b);
std::array<uint8_t, kGestProfLengte> GestapeldDeel_NaarImage(const GestapeldDeel& g);
