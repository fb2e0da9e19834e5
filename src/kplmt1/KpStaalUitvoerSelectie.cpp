#include "KpStaalUitvoerSelectie.h"

namespace {

// The switches in their stored order.
using Lid = int16_t StaalUitvoerSelectie::*;
constexpr Lid kLeden[] = {
    &StaalUitvoerSelectie::combinationMode, &StaalUitvoerSelectie::kind,          &StaalUitvoerSelectie::graphicChecks,
    &StaalUitvoerSelectie::general,         &StaalUitvoerSelectie::materials,     &StaalUitvoerSelectie::profiles,
    &StaalUitvoerSelectie::forces,          &StaalUitvoerSelectie::buckling,      &StaalUitvoerSelectie::ltb,
    &StaalUitvoerSelectie::torsion,         &StaalUitvoerSelectie::verification,  &StaalUitvoerSelectie::detailExtra,
    &StaalUitvoerSelectie::displacements,   &StaalUitvoerSelectie::tabGeneral,    &StaalUitvoerSelectie::tabProfiles,
    &StaalUitvoerSelectie::tabExtra,        &StaalUitvoerSelectie::tabStresses,   &StaalUitvoerSelectie::tabDeflection,
    &StaalUitvoerSelectie::tabHorizontal,   &StaalUitvoerSelectie::glossary,      &StaalUitvoerSelectie::articles,
    &StaalUitvoerSelectie::overviewSelection, &StaalUitvoerSelectie::remarkLevel, &StaalUitvoerSelectie::tabRemarksAll,
    &StaalUitvoerSelectie::tabBuckling,     &StaalUitvoerSelectie::tabLtb,        &StaalUitvoerSelectie::fire,
    &StaalUitvoerSelectie::tabFire,         &StaalUitvoerSelectie::fireDetails,   &StaalUitvoerSelectie::allPoints,
    &StaalUitvoerSelectie::sigmabeamDetails,
};
static_assert(sizeof kLeden / sizeof kLeden[0] * 2 == kStaalUitvoerSelectieLengte);

}  // namespace

void StaalUitvoerSelectie_Init(StaalUitvoerSelectie& s, int kind)
{
    s = StaalUitvoerSelectie{};
    s.kind = static_cast<int16_t>(kind);
    s.general = s.materials = s.profiles = s.forces = s.buckling = s.ltb = s.torsion = s.verification = 2;
    s.detailExtra = s.displacements = 2;
    s.tabGeneral = s.tabProfiles = s.tabExtra = s.tabStresses = s.tabDeflection = s.tabHorizontal = 1;
    s.overviewSelection = 2;
    s.remarkLevel = 2;
    s.tabRemarksAll = 1;
    s.tabBuckling = s.tabLtb = 1;
}

StaalUitvoerSelectie StaalUitvoerSelectie_Project()
{
    StaalUitvoerSelectie s;
    StaalUitvoerSelectie_Init(s, 2);
    s.combinationMode = 2;
    return s;
}

std::vector<uint8_t> StaalUitvoerSelectie_NaarBytes(const StaalUitvoerSelectie& s)
{
    std::vector<uint8_t> b;
    b.reserve(kStaalUitvoerSelectieLengte);
    for (Lid l : kLeden) {
        const auto v = static_cast<uint16_t>(s.*l);
        b.push_back(static_cast<uint8_t>(v & 0xff));
        b.push_back(static_cast<uint8_t>(v >> 8));
    }
    return b;
}

void StaalUitvoerSelectie_UitBytes(const uint8_t* data, std::size_t n, StaalUitvoerSelectie& s)
{
    std::size_t i = 0;
    for (Lid l : kLeden) {
        if (i + 2 > n)
            break;
        s.*l = static_cast<int16_t>(static_cast<uint16_t>(data[i] | (data[i + 1] << 8)));
        i += 2;
    }
}

void StaalUitvoerSelectie_Bevestig(StaalUitvoerSelectie& s)
{
    s.tabExtra = s.tabBuckling;
    s.fireDetails = 0;
}
