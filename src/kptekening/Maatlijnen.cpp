// Maatlijnen.cpp - the dimension lines of the drawings and the dimension mode (see Maatlijnen.h).
#include "Maatlijnen.h"

#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpUndo.h"

#include <algorithm>

namespace {

struct Modus {
    int tekening = 0;  // in dimension mode, 0 off
    int laatste = 1;   // the drawing the next start returns to
};
Modus& M()
{
    static Modus m;
    return m;
}

bool Geldig(int tekening) { return tekening >= 1 && tekening <= kTekenSoorten; }

}  // namespace

int GetMaatvoeringTekening() { return M().tekening; }

bool ZetMaatvoeringTekening(int tekening)
{
    if (!Geldig(tekening))
        return false;
    M().tekening = tekening;
    return true;
}

bool StartStopMaatvoeringModus()
{
    if (M().tekening != 0)
        return StopMaatvoeringModus();
    return ZetMaatvoeringTekening(M().laatste);
}

bool StopMaatvoeringModus()
{
    if (M().tekening != 0) {
        M().laatste = M().tekening;
        M().tekening = 0;
    }
    return true;
}

std::vector<std::array<uint8_t, 12>>& MaatlijnenVan(KpModel& m, int tekening)
{
    if (!m.proj.heeftTekenInstellingen || m.proj.tekenInstellingen.tekeningen.size() < kTekenSoorten)
        BewaarDxfTekenInstellingen(m, LaadDxfTekenInstellingen(m));
    const int i = std::clamp(tekening, 1, kTekenSoorten) - 1;
    return m.proj.tekenInstellingen.tekeningen[static_cast<size_t>(i)].maatlijnen;
}

int MaatlijnAantal(KpModel& m, int tekening) { return static_cast<int>(MaatlijnenVan(m, tekening).size()); }

DxfMaatlijn MaatlijnLees(KpModel& m, int tekening, int index)
{
    const auto& l = MaatlijnenVan(m, tekening);
    if (index < 0 || index >= static_cast<int>(l.size()))
        return {};
    return MaatlijnUitImage(l[static_cast<size_t>(index)].data());
}

std::vector<MaatlijnSnijpunt> MaatlijnKruisingen(KpModel& m, int stramien)
{
    const Stramien* s = stramien >= 0 && stramien < StramienAantal(m) ? StramienRecord(m, stramien) : nullptr;
    if (!s)
        return {};
    return ZoekStramienSnijpuntenLangsLijn(m, s->Xstart, s->Ystart, s->Xend, s->Yend, true, true, true);
}

DxfMaatlijn NieuweMaatlijn(KpModel& m, int tekening)
{
    const auto& l = MaatlijnenVan(m, tekening);
    DxfMaatlijn n;
    bool grenzen = true;
    if (l.empty()) {
        n.stramien = 0;
        n.offset = -50;
    } else {
        const DxfMaatlijn v = MaatlijnUitImage(l.back().data());
        n = v;
        if (v.vlaggen & kMaatTotaal) {
            // The next grid line, at 50 mm on the same side.
            n.stramien = static_cast<int16_t>(v.stramien + 1);
            n.vlaggen = static_cast<int16_t>(v.vlaggen & ~kMaatTotaal);
            n.offset = v.offset >= 0 ? 50.0f : -50.0f;
        } else {
            // The overall dimension 5 mm further out on the same grid line.
            n.vlaggen = static_cast<int16_t>(v.vlaggen | kMaatTotaal);
            n.offset = v.offset >= 0 ? v.offset + 5.0f : v.offset - 5.0f;
            grenzen = false;
        }
    }
    if (grenzen) {
        n.grens1 = n.grens2 = 0;
        const std::vector<MaatlijnSnijpunt> k = MaatlijnKruisingen(m, n.stramien);
        if (!k.empty()) {
            n.grens1 = static_cast<int16_t>(k.front().lijn);
            n.grens2 = static_cast<int16_t>(k.back().lijn);
        }
    }
    return n;
}

bool MaatlijnBewaar(KpModel& m, int tekening, int index, const DxfMaatlijn& lijn)
{
    if (!Geldig(tekening))
        return false;
    auto& l = MaatlijnenVan(m, tekening);
    const int n = static_cast<int>(l.size());
    if (index < 0 || index > n || index >= kMaatlijnMaximum)
        return false;
    const std::array<uint8_t, 12> img = MaatlijnNaarImage(lijn);
    if (index < n && l[static_cast<size_t>(index)] == img)
        return true;
    // Undo: a change keeps the line as it was, a new line its place.
    if (index < n)
        UndoRegistreerGlobaal(2, kUndoMaatlijn, tekening - 1, index, 0, 12, l[static_cast<size_t>(index)].data());
    else
        UndoRegistreerGlobaal(1, kUndoMaatlijn, tekening - 1, index, 0, 12, nullptr);
    if (index < n)
        l[static_cast<size_t>(index)] = img;
    else
        l.push_back(img);
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(0, 1);
    return true;
}

bool MaatlijnVerwijder(KpModel& m, int tekening, int index)
{
    if (!Geldig(tekening))
        return false;
    auto& l = MaatlijnenVan(m, tekening);
    if (index < 0 || index >= static_cast<int>(l.size()))
        return false;
    UndoRegistreerGlobaal(3, kUndoMaatlijn, tekening - 1, index, 0, 12, l[static_cast<size_t>(index)].data());
    l.erase(l.begin() + index);
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(3, 1);
    return true;
}
