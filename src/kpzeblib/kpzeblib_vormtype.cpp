// The shape options per product family: one row per shape type and material (0: any material), the first
// matching row giving the family's column.
#include "kpzeblib_vormtype.h"

namespace {

constexpr int kFamilies[12] = {2, 1, 4, 5, 22, 23, 21, 6, 7, 19, 16, 3};

struct VormRij {
    int16_t vorm, materiaal;
    int8_t status[12];
};

// Shape types 1 to 25 share their rows. Family 6 (column 8) allows concrete on the plain rectangle only
// with a possible status of 1 and no concrete on the shapes with recesses.
constexpr VormRij kRecht[] = {
    {0, 2, {2, 2, 2, 2, 2, 2, 2, 1, 1, 0, 0, 0}},
    {0, 3, {2, 2, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0}},
    {0, 1, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, 0, {1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
};
constexpr VormRij kMetSparing[] = {
    {1, 2, {2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0}},
    {1, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};
constexpr VormRij kOverig[] = {
    {26, 2, {2, 2, 1, 0, 2, 0, 0, 1, 0, 0, 0, 0}}, {26, 3, {2, 2, 1, 0, 2, 0, 0, 1, 0, 0, 0, 0}},
    {26, 1, {2, 2, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0}}, {26, 0, {1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {27, 2, {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {27, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {28, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {28, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {29, 2, {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}}, {29, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

template <int N>
const VormRij* Zoek(const VormRij (&rijen)[N], int16_t vorm, int16_t materiaal)
{
    for (const VormRij& r : rijen) {
        if (r.vorm == vorm && (r.materiaal == materiaal || r.materiaal == 0)) return &r;
    }
    return nullptr;
}

}  // namespace

bool IsKindToetsingActief(int materiaal, int berType)
{
    switch (materiaal) {
    case 1: return (berType & 0x02) != 0;
    case 2: return (berType & (0x01 | 0x20 | 0x40 | 0x80)) != 0;
    case 3: return (berType & 0x10) != 0;
    default: return false;
    }
}

int VormKolom(int vrf_Familie)
{
    for (int i = 0; i < 12; ++i)
        if (kFamilies[i] == vrf_Familie) return i;
    return -1;
}

int KPZEBLIB_BepaalVormTypeMogelijkheden(int vrf_Familie, int16_t eVorm, int16_t eMat, int eBerType)
{
    const int kolom = VormKolom(vrf_Familie);
    if (kolom < 0 || eVorm < 0 || eVorm > 29) return 0;
    const VormRij* rij = nullptr;
    if (eVorm == 0) {
        rij = Zoek(kRecht, eVorm, eMat);
    } else if (eVorm <= 25) {
        rij = Zoek(kMetSparing, 1, eMat);
    } else {
        rij = Zoek(kOverig, eVorm, eMat);
    }
    if (rij == nullptr) return 0;
    const int status = rij->status[kolom];
    return status == 2 && !IsKindToetsingActief(eMat, eBerType) ? 1 : status;
}
