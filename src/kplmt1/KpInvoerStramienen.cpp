// Grid-line input: names, references, parallel lines, the series generator, moving and rotating.
#include "KpInvoerStramienen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "KpBelasting.h"
#include "KpInvoerBalken.h"
#include "KpModelGewijzigd.h"
#include "KpRecords.h"
#include "KpReferentie.h"
#include "KpUndo.h"
#include "kpio_strfmt.h"
#include "kplib_msgbox.h"
#include "kputl_geom.h"
#include "kpzeblib_nummerlijst.h"

namespace {

bool GelijkZonderHoofdletters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string ZonderBlanco(std::string_view s) {
    std::string t;
    for (char c : s)
        if (c != ' ') t.push_back(c);
    return t;
}

void RegistreerStramien(KpModel& m, int i) {
    VrDynArray* t = KpModel_Stramienen(m);
    if (i >= t->count) {
        Stramien leeg{};
        UndoRegistreerGlobaal(1, kUndoStramien, 0, i, 0, t->elementSize, &leeg);
    } else {
        UndoRegistreerGlobaal(2, kUndoStramien, 0, i, 0, t->elementSize, t->Bytes(i));
    }
}

// Nodes within d of line {x1,y1,x2,y2} whose foot lies on the line extended by d at both ends.
std::vector<int> KnopenBijLijn(KpModel& m, const double l[4], double d) {
    std::vector<int> uit;
    if (d <= 0) return uit;
    VrDynArray* kt = KpModel_Knopen(m);
    const double L = std::hypot(l[2] - l[0], l[3] - l[1]);
    if (L < 0.001) return uit;
    for (int k = 0; k < kt->count; ++k) {
        const Knoop* n = kt->At<Knoop>(k);
        const double a = ((n->X - l[0]) * (l[2] - l[0]) + (n->Y - l[1]) * (l[3] - l[1])) / L;
        if (std::fabs(BepaalLoodrechteAfstand(l[0], l[1], l[2], l[3], n->X, n->Y)) < d && a > -d && a < L + d)
            uit.push_back(k);
    }
    return uit;
}

void Lijn(const Stramien* s, double l[4]) {
    l[0] = s->Xstart;
    l[1] = s->Ystart;
    l[2] = s->Xend;
    l[3] = s->Yend;
}

// The beam references that resolve now: (beam, 0 start or 1 end).
std::vector<std::pair<int, int>> GeldigeReferenties(KpModel& m) {
    std::vector<std::pair<int, int>> v;
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        const BalkRecord& r = GetBalk(m, b)->rec;
        if (IsGeldigeReferentie(m, KpTekst(r.PositionStart))) v.emplace_back(b, 0);
        if (IsGeldigeReferentie(m, KpTekst(r.PositionEnd))) v.emplace_back(b, 1);
    }
    return v;
}

// Whether every reference of the list still resolves; otherwise the first that no longer does is reported
// (STRAM_REF_VERLOREN) and false is returned.
bool ReferentiesBlijven(KpModel& m, const std::vector<std::pair<int, int>>& waren) {
    for (auto [b, kant] : waren) {
        const BalkRecord& r = GetBalk(m, b)->rec;
        const std::string ref = KpTekst(kant == 0 ? r.PositionStart : r.PositionEnd);
        if (IsGeldigeReferentie(m, ref)) continue;
        KpBelMelding(nullptr, "STRAM_REF_VERLOREN", MB_OK | MB_ICONERROR, {ref, b + 1});
        return false;
    }
    return true;
}

// Applies f to line i, the listed lines and the nodes near any of them (found before moving).
template <class F> bool TransformeerLijnen(KpModel& m, int i, const std::vector<int>& mee, double knoopAfstand, F f) {
    const int n = StramienAantal(m);
    if (i < 0 || i >= n) return false;
    std::vector<int> lijnen{i};
    for (int j : mee)
        if (j >= 0 && j < n && j != i) lijnen.push_back(j);
    std::vector<char> knoopMee(static_cast<std::size_t>(KpModel_Knopen(m)->count), 0);
    for (int j : lijnen) {
        double l[4];
        Lijn(StramienRecord(m, j), l);
        for (int k : KnopenBijLijn(m, l, knoopAfstand)) knoopMee[static_cast<std::size_t>(k)] = 1;
    }
    // Tried first: a change that leaves a beam reference without its crossing is refused.
    const std::vector<std::pair<int, int>> waren = GeldigeReferenties(m);
    std::vector<Stramien> oudL;
    std::vector<Knoop> oudK;
    for (int j : lijnen) oudL.push_back(*StramienRecord(m, j));
    for (std::size_t k = 0; k < knoopMee.size(); ++k)
        if (knoopMee[k]) oudK.push_back(*KpModel_Knopen(m)->At<Knoop>(static_cast<int>(k)));
    for (int j : lijnen) {
        Stramien* s = StramienRecord(m, j);
        f(s->Xstart, s->Ystart);
        f(s->Xend, s->Yend);
    }
    for (std::size_t k = 0; k < knoopMee.size(); ++k)
        if (knoopMee[k]) {
            Knoop* kn = KpModel_Knopen(m)->At<Knoop>(static_cast<int>(k));
            f(kn->X, kn->Y);
        }
    auto zetTerug = [&] {
        std::size_t a = 0, b = 0;
        for (int j : lijnen) *StramienRecord(m, j) = oudL[a++];
        for (std::size_t k = 0; k < knoopMee.size(); ++k)
            if (knoopMee[k]) *KpModel_Knopen(m)->At<Knoop>(static_cast<int>(k)) = oudK[b++];
    };
    if (!ReferentiesBlijven(m, waren)) {
        zetTerug();
        return false;
    }
    // Accepted: the undo step holds the records as they were.
    std::vector<Stramien> nieuwL;
    std::vector<Knoop> nieuwK;
    for (int j : lijnen) nieuwL.push_back(*StramienRecord(m, j));
    for (std::size_t k = 0; k < knoopMee.size(); ++k)
        if (knoopMee[k]) nieuwK.push_back(*KpModel_Knopen(m)->At<Knoop>(static_cast<int>(k)));
    zetTerug();
    UndoRegistreerOmschrijvingGlobaal(2, kUndoStramien, 0, i, 0);
    std::size_t a = 0, b = 0;
    for (int j : lijnen) {
        Stramien* s = StramienRecord(m, j);
        UndoPushGlobaal(2, kUndoStramien, 0, j, 0, KpModel_Stramienen(m)->elementSize, s);
        *s = nieuwL[a++];
    }
    for (std::size_t k = 0; k < knoopMee.size(); ++k) {
        if (!knoopMee[k]) continue;
        Knoop* kn = KpModel_Knopen(m)->At<Knoop>(static_cast<int>(k));
        UndoPushGlobaal(2, kUndoKnoop, 0, static_cast<int>(k), 0, KpModel_Knopen(m)->elementSize, kn);
        *kn = nieuwK[b++];
    }
    UndoSluitLaatsteStapGlobaal();
    HerberekenBalkCoordinaten(m);
    ModelGewijzigd(3, 1);
    return true;
}

}  // namespace

int StramienAantal(KpModel& m) { return m.g_pStramienen ? m.g_pStramienen->count : 0; }

Stramien* StramienRecord(KpModel& m, int i) {
    if (!m.g_pStramienen || i < 0 || i >= m.g_pStramienen->count) return nullptr;
    return m.g_pStramienen->At<Stramien>(i);
}

bool StramienZetRecord(KpModel& m, int i, std::string_view naam, double xs, double ys, double xe, double ye,
                       int acad, bool undo) {
    VrDynArray* t = KpModel_Stramienen(m);
    if (!t || i < 0 || i > t->count || i >= kInvoerMaxStramienen) return false;
    if (i == t->count && !VrDynArray_Reserve(t, i + 1)) return false;
    if (undo) RegistreerStramien(m, i);
    Stramien* s = t->At<Stramien>(i);
    if (i == t->count) std::memset(static_cast<void*>(s), 0, static_cast<std::size_t>(t->elementSize));
    KpZetTekst(s->Description, naam.substr(0, std::min<std::size_t>(naam.size(), 3)));
    s->Xstart = xs;
    s->Ystart = ys;
    s->Zstart = 0;
    s->Xend = xe;
    s->Yend = ye;
    s->Zend = 0;
    s->AcadGridLine = acad;
    s->ExtendedGridLine = 0;
    t->count = std::max(t->count, i + 1);
    t->current = i;
    SetProjectGewijzigd();
    return true;
}

bool StramienParallel(KpModel& m, int j, double d, int i) {
    const Stramien* bron = StramienRecord(m, j);
    if (!bron || i < 0 || i > StramienAantal(m)) return false;
    const double L = std::hypot(bron->Xend - bron->Xstart, bron->Yend - bron->Ystart);
    if (L < 0.001) return false;
    // Left of the direction u = (ux, uy) is (-uy, ux).
    const double ox = -(bron->Yend - bron->Ystart) / L * d, oy = (bron->Xend - bron->Xstart) / L * d;
    const Stramien b = *bron;
    const std::string naam = i < StramienAantal(m) ? KpTekst(StramienRecord(m, i)->Description) : std::string();
    if (!StramienZetRecord(m, i, naam, b.Xstart + ox, b.Ystart + oy, b.Xend + ox, b.Yend + oy, b.AcadGridLine, false))
        return false;
    StramienRecord(m, i)->ExtendedGridLine = b.ExtendedGridLine;
    return true;
}

bool StramienHerhaal(KpModel& m, int a, int j, int i) {
    const Stramien* sa = StramienRecord(m, a);
    const Stramien* sj = StramienRecord(m, j);
    if (!sa || !sj || i < 0 || i > StramienAantal(m)) return false;
    const double dx = sj->Xstart - sa->Xstart, dy = sj->Ystart - sa->Ystart;
    const Stramien b = *sj;
    const std::string naam = i < StramienAantal(m) ? KpTekst(StramienRecord(m, i)->Description) : std::string();
    if (!StramienZetRecord(m, i, naam, b.Xstart + dx, b.Ystart + dy, b.Xend + dx, b.Yend + dy, b.AcadGridLine, false))
        return false;
    StramienRecord(m, i)->ExtendedGridLine = b.ExtendedGridLine;
    return true;
}

bool StramiensEvenwijdig(KpModel& m, int a, int b) {
    const Stramien* sa = StramienRecord(m, a);
    const Stramien* sb = StramienRecord(m, b);
    if (!sa || !sb) return false;
    if (std::hypot(sa->Xend - sa->Xstart, sa->Yend - sa->Ystart) < 0.001) return false;
    const double d1 = BepaalLoodrechteAfstand(sa->Xstart, sa->Ystart, sa->Xend, sa->Yend, sb->Xstart, sb->Ystart);
    const double d2 = BepaalLoodrechteAfstand(sa->Xstart, sa->Ystart, sa->Xend, sa->Yend, sb->Xend, sb->Yend);
    return std::fabs(d1 - d2) < 0.001;
}

bool StramienInGebruik(KpModel& m, int i) {
    if (!StramienRecord(m, i)) return false;
    const std::string naam = GetStramienNaam(m, i);
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        const BalkRecord& r = GetBalk(m, b)->rec;
        for (const std::string& ref : {KpTekst(r.PositionStart), KpTekst(r.PositionEnd)}) {
            std::string a, c;
            if (!SplitsReferentie(ref, a, c) || c.empty()) continue;
            if (GelijkZonderHoofdletters(a, naam) || GelijkZonderHoofdletters(c, naam)) return true;
        }
    }
    // A dimension line (12 bytes) names grid lines by index at bytes 0 (section), 6 (from) and 8 (to).
    for (const KpTekening& t : m.proj.tekenInstellingen.tekeningen)
        for (const auto& ml : t.maatlijnen)
            for (int off : {0, 6, 8}) {
                const int16_t v = static_cast<int16_t>(ml[static_cast<std::size_t>(off)] |
                                                       (ml[static_cast<std::size_t>(off) + 1] << 8));
                if (v == i) return true;
            }
    return false;
}

bool StramienNaamUniek(KpModel& m, std::string_view naam) {
    const std::string z = ZonderBlanco(naam);
    for (int i = 0; i < StramienAantal(m); ++i)
        if (GelijkZonderHoofdletters(ZonderBlanco(KpTekst(StramienRecord(m, i)->Description)), z)) return false;
    return true;
}

int StramienHernoemReferenties(KpModel& m, std::string_view oud, std::string_view nieuw) {
    int n = 0;
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        BalkRecord& r = GetBalk(m, b)->rec;
        for (char* veld : {r.PositionStart, r.PositionEnd}) {
            std::string a, c;
            if (!SplitsReferentie(KpTekstUtf8(veld, 12), a, c) || c.empty()) continue;
            bool gewijzigd = false;
            if (GelijkZonderHoofdletters(a, oud)) a = nieuw, gewijzigd = true;
            if (GelijkZonderHoofdletters(c, oud)) c = nieuw, gewijzigd = true;
            if (!gewijzigd) continue;
            KpZetTekstUtf8(veld, 12, a + ";" + c);
            ++n;
        }
    }
    return n;
}

StramienNaamUitslag StramienNaamControle(KpModel& m, int r, std::string_view invoer) {
    std::string naam = ZonderBlanco(invoer).substr(0, 3);
    const Stramien* s = StramienRecord(m, r);
    const std::string huidig = s ? ZonderBlanco(KpTekst(s->Description)) : std::string();
    if (s && !naam.empty() && GelijkZonderHoofdletters(naam, huidig)) return StramienNaamUitslag::Ongewijzigd;
    if (naam.empty()) {
        KpBelMelding(nullptr, "STRAM_NAAM_LEEG", MB_OK | MB_ICONERROR);
        return StramienNaamUitslag::Geweigerd;
    }
    if (!StramienNaamUniek(m, naam)) {
        KpBelMelding(nullptr, "STRAM_NAAM_DUBBEL", MB_OK | MB_ICONERROR);
        return StramienNaamUitslag::Geweigerd;
    }
    for (char c : naam)
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            KpBelMelding(nullptr, "STRAM_NAAM_FOUT", MB_OK | MB_ICONERROR);
            return StramienNaamUitslag::Geweigerd;
        }
    if (s) RegistreerStramien(m, r);
    if (s && !huidig.empty()) {
        // References follow the rename; each changed beam is one entry of the open step.
        for (int b = 0; b < GetAantalBalken(m); ++b) {
            BalkRecord& br = GetBalk(m, b)->rec;
            const BalkRecord voor = br;
            bool raakt = false;
            for (const std::string& ref : {KpTekst(voor.PositionStart), KpTekst(voor.PositionEnd)}) {
                std::string a, c;
                if (SplitsReferentie(ref, a, c) && !c.empty() &&
                    (GelijkZonderHoofdletters(a, huidig) || GelijkZonderHoofdletters(c, huidig)))
                    raakt = true;
            }
            if (raakt) {
                const std::vector<uint8_t> img = BalkRecord_Image(voor);
                UndoPushGlobaal(2, kUndoBalk, 0, b, b, static_cast<int>(img.size()), img.data());
            }
        }
        StramienHernoemReferenties(m, huidig, naam);
    }
    return StramienNaamUitslag::Nieuw;
}

std::string StramienStandaardNaam(KpModel& m, int i) { return StramienNaamVoorstel(m, i); }

bool StramienNieuweRij(KpModel& m, std::string_view invoer, bool verticaal) {
    const int n = StramienAantal(m);
    if (n >= kInvoerMaxStramienen) return false;
    std::string naam = ZonderBlanco(invoer).substr(0, 3);
    if (naam.empty()) naam = StramienStandaardNaam(m, n);
    if (StramienNaamControle(m, -1, naam) == StramienNaamUitslag::Geweigerd) return false;
    RegistreerStramien(m, n);
    bool ok = false;
    if (n >= 2 && StramiensEvenwijdig(m, n - 2, n - 1)) ok = StramienHerhaal(m, n - 2, n - 1, n);
    if (!ok && n >= 1) ok = StramienParallel(m, n - 1, 6.0, n);
    if (!ok) {
        ok = verticaal ? StramienZetRecord(m, n, naam, 0, 6, 0, 0, 1, false)
                       : StramienZetRecord(m, n, naam, 0, 0, 6, 0, 1, false);
    }
    if (!ok) {
        UndoVerwijderLegeStap(GetUndoLijst());
        return false;
    }
    KpZetTekst(StramienRecord(m, n)->Description, naam);
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(0, 1);
    return true;
}

bool StramienZetCel(KpModel& m, int r, int kolom, std::string_view tekst) {
    Stramien* s = StramienRecord(m, r);
    if (!s) return false;
    if (kolom == 0) {
        const StramienNaamUitslag u = StramienNaamControle(m, r, tekst);
        if (u == StramienNaamUitslag::Geweigerd) return false;
        if (u == StramienNaamUitslag::Ongewijzigd) RegistreerStramien(m, r);
        KpZetTekst(StramienRecord(m, r)->Description, ZonderBlanco(tekst).substr(0, 3));
    } else if (kolom >= 1 && kolom <= 4) {
        double v = 0;
        if (!KpLeesGetal(tekst, v) || v < -1e10 || v > 1e10) return false;
        double* veld[] = {&s->Xstart, &s->Ystart, &s->Xend, &s->Yend};
        // A coordinate that leaves a beam reference without its crossing is refused; the old value stays.
        const std::vector<std::pair<int, int>> waren = GeldigeReferenties(m);
        const double oud = *veld[kolom - 1];
        *veld[kolom - 1] = v;
        const bool blijven = ReferentiesBlijven(m, waren);
        *veld[kolom - 1] = oud;
        if (!blijven) return false;
        RegistreerStramien(m, r);
        *veld[kolom - 1] = v;
        HerberekenBalkCoordinaten(m);
    } else if (kolom == 5) {
        RegistreerStramien(m, r);
        s->AcadGridLine = s->AcadGridLine ? 0 : 1;
    } else {
        return false;
    }
    m.g_pStramienen->current = r;
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(0, 1);
    return true;
}

bool StramienVerwijder(KpModel& m, int i) {
    Stramien* s = StramienRecord(m, i);
    if (!s) return false;
    if (StramienInGebruik(m, i)) {
        KpBelMelding(nullptr, "STRAM_NOG_IN_GEBRUIK", MB_OK | MB_ICONERROR, {i + 1});
        return false;
    }
    VrDynArray* t = m.g_pStramienen;
    UndoRegistreerWijzigingGlobaal(3, kUndoStramien, 0, i, 0, t->elementSize, s);
    std::memmove(t->Bytes(i), t->Bytes(i + 1), static_cast<std::size_t>(t->elementSize) * (t->count - i - 1));
    --t->count;
    std::memset(t->Bytes(t->count), 0, static_cast<std::size_t>(t->elementSize));
    if (t->current >= t->count) t->current = std::max(0, t->count - 1);
    UndoSluitLaatsteStapGlobaal();
    HerberekenBalkCoordinaten(m);
    SetProjectGewijzigd();
    return true;
}

bool StramienLeesMaten(const char* tekst, std::vector<double>& waarden) {
    waarden.clear();
    if (!tekst) return false;
    if (std::strlen(tekst) > 1500) return false;
    float w[kInvoerMaxStramienen];
    int32_t n = 0, err = 0;
    if (LeesGetallenLijst(tekst, w, kInvoerMaxStramienen, &n, &err) != 1 || n <= 0) return false;
    for (int32_t k = 0; k < n; ++k) {
        if (!std::isfinite(w[k])) return false;
        waarden.push_back(w[k]);
    }
    return true;
}

StramienGeneratorInstelling& StramienGenerator() {
    static StramienGeneratorInstelling s;
    return s;
}

int StramienGenereer(KpModel& m, const StramienGeneratorInstelling& s) {
    if (StramienAantal(m) == 0) {
        VrMessageBoxRegular(nullptr, "Er zijn nog geen stramienlijnen", "Fout", MB_OK | MB_ICONERROR);
        return -1;
    }
    std::vector<double> maten;
    if (!StramienLeesMaten(s.maten.c_str(), maten)) return -1;
    UndoRegistreerSnapshotGlobaal(11);
    ModelGewijzigd(0, 1);
    int vorige = std::clamp(s.startLijn, 0, StramienAantal(m) - 1);
    int gemaakt = 0;
    for (double v : maten) {
        const int n = StramienAantal(m);
        if (n >= kInvoerMaxStramienen) break;
        const std::string vorigeNaam = GetStramienNaam(m, vorige);
        const std::string naam = s.naamPlus ? StramienNaamOphogen(m, 1, vorigeNaam) : StramienNaamVerlagen(m, vorigeNaam);
        if (!StramienParallel(m, vorige, s.richtingPlus ? v : -v, n)) break;
        KpZetTekst(StramienRecord(m, n)->Description, naam.substr(0, std::min<std::size_t>(naam.size(), 3)));
        vorige = n;
        ++gemaakt;
    }
    HerberekenBalkCoordinaten(m);
    return gemaakt;
}

double StramienVerschuivingUitPunt(KpModel& m, int i, double x, double y) {
    const Stramien* s = StramienRecord(m, i);
    if (!s) return 0;
    return -BepaalLoodrechteAfstand(s->Xstart, s->Ystart, s->Xend, s->Yend, x, y);
}

void StramienPuntUitVerschuiving(KpModel& m, int i, double verschuiving, double& x, double& y) {
    const Stramien* s = StramienRecord(m, i);
    if (!s) return;
    GetPuntOpAfstTotLijn(s->Xstart, s->Ystart, s->Xend, s->Yend, verschuiving, 0.0, &x, &y);
}

std::vector<int> StramienenEvenwijdigAan(KpModel& m, int i) {
    std::vector<int> uit;
    for (int j = 0; j < StramienAantal(m); ++j)
        if (j != i && StramiensEvenwijdig(m, i, j)) uit.push_back(j);
    return uit;
}

bool StramienVerplaats(KpModel& m, int i, double x, double y, const std::vector<int>& mee, double knoopAfstand) {
    const Stramien* s = StramienRecord(m, i);
    if (!s || !std::isfinite(x) || !std::isfinite(y)) return false;
    const double dx = x - s->Xstart, dy = y - s->Ystart;
    return TransformeerLijnen(m, i, mee, knoopAfstand, [dx, dy](double& px, double& py) {
        px += dx;
        py += dy;
    });
}

bool StramienRoteer(KpModel& m, int i, double cx, double cy, double dHoek, const std::vector<int>& mee,
                    double knoopAfstand) {
    if (!StramienRecord(m, i) || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(dHoek)) return false;
    const double a = dHoek * M_PI / 180.0, c = std::cos(a), sn = std::sin(a);
    return TransformeerLijnen(m, i, mee, knoopAfstand, [=](double& px, double& py) {
        const double rx = px - cx, ry = py - cy;
        px = cx + c * rx - sn * ry;
        py = cy + sn * rx + c * ry;
    });
}

double StramienHoek(KpModel& m, int i) {
    const Stramien* s = StramienRecord(m, i);
    if (!s) return 0;
    return std::atan2(s->Yend - s->Ystart, s->Xend - s->Xstart) * 180.0 / M_PI;
}

void StramienWisselBeginEind(KpModel& m, int i) {
    Stramien* s = StramienRecord(m, i);
    if (!s) return;
    RegistreerStramien(m, i);
    std::swap(s->Xstart, s->Xend);
    std::swap(s->Ystart, s->Yend);
    std::swap(s->Zstart, s->Zend);
    UndoSluitLaatsteStapGlobaal();
    HerberekenBalkCoordinaten(m);
    SetProjectGewijzigd();
}

std::vector<MaatlijnSnijpunt> ZoekStramienSnijpuntenLangsLijn(KpModel& m, double x1, double y1, double x2, double y2,
                                                              bool begrensd, bool steil, bool alleenTekening) {
    std::vector<MaatlijnSnijpunt> uit;
    const double dx = x2 - x1, dy = y2 - y1;
    const double L = std::hypot(dx, dy);
    if (!(L > 0) || !std::isfinite(L)) return uit;
    const double ux = dx / L, uy = dy / L;
    for (int i = 0; i < StramienAantal(m); ++i) {
        const Stramien* s = StramienRecord(m, i);
        if (alleenTekening && !s->AcadGridLine) continue;
        const double ex = s->Xend - s->Xstart, ey = s->Yend - s->Ystart;
        const double noemer = dx * ey - dy * ex;
        if (std::fabs(noemer) < 1e-12) continue;  // parallel
        const double wx = s->Xstart - x1, wy = s->Ystart - y1;
        const double t = (wx * ey - wy * ex) / noemer;   // along the searched line
        const double sp = (wx * dy - wy * dx) / noemer;  // along the grid line, 0 at its start
        if (sp < -10 || sp > 10) continue;
        if (begrensd && (sp < -0.1 || sp > 1.1)) continue;
        // The grid line must cross steeply enough: its ends apart across the line by at least 0.1.
        const double d1 = -wx * uy + wy * ux, d2 = -(s->Xend - x1) * uy + (s->Yend - y1) * ux;
        const double a1 = wx * ux + wy * uy, a2 = (s->Xend - x1) * ux + (s->Yend - y1) * uy;
        const double dd = std::fabs(d1 - d2);
        if (dd < 0.1 || std::fabs(a1 - a2) / dd > (steil ? 0.25 : 1.0)) continue;
        const MaatlijnSnijpunt p{i, static_cast<float>(L * t)};
        auto plek = std::find_if(uit.begin(), uit.end(), [&](const MaatlijnSnijpunt& q) { return q.afstand >= p.afstand; });
        uit.insert(plek, p);
    }
    return uit;
}

bool StramienUitlijnen(KpModel& m, int i) {
    Stramien* s = StramienRecord(m, i);
    if (!s) return false;
    const double dx = s->Xend - s->Xstart, dy = s->Yend - s->Ystart;
    const double L = std::hypot(dx, dy);
    if (!(L >= 0.001)) return false;
    const std::vector<MaatlijnSnijpunt> p = ZoekStramienSnijpuntenLangsLijn(m, s->Xstart, s->Ystart, s->Xend, s->Yend, false, true, false);
    if (p.size() < 2) return false;
    const double ux = dx / L, uy = dy / L;
    const double xs = s->Xstart, ys = s->Ystart;
    RegistreerStramien(m, i);
    s->Xstart = xs + ux * p.front().afstand;
    s->Ystart = ys + uy * p.front().afstand;
    s->Xend = xs + ux * p.back().afstand;
    s->Yend = ys + uy * p.back().afstand;
    s->ExtendedGridLine = 0;
    m.g_pStramienen->current = i;
    UndoSluitLaatsteStapGlobaal();
    HerberekenBalkCoordinaten(m);
    ModelGewijzigd(0, 1);
    return true;
}

namespace {

// The beam whose axis passes within 0.1 of a plan point (the nearest); -1 when none.
int BalkBijPunt(KpModel& m, double x, double y) {
    int beste = -1;
    double min = 0.1;
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        const BalkRecord& r = GetBalk(m, b)->rec;
        const double ex = r.Xend - r.Xstart, ey = r.Yend - r.Ystart, l2 = ex * ex + ey * ey;
        if (!(l2 > 1e-12)) continue;
        const double t = std::clamp(((x - r.Xstart) * ex + (y - r.Ystart) * ey) / l2, 0.0, 1.0);
        const double d = std::hypot(x - (r.Xstart + t * ex), y - (r.Ystart + t * ey));
        if (d <= min) {
            min = d;
            beste = b;
        }
    }
    return beste;
}

bool StramienToevoegenRecht(KpModel& m, double x, double y, bool horizontaal) {
    const int n = StramienAantal(m);
    if (n >= kInvoerMaxStramienen || !std::isfinite(x) || !std::isfinite(y)) return false;
    // Along the nearest line of the same direction.
    int beste = -1;
    double verschil = 0;
    for (int i = 0; i < n; ++i) {
        const Stramien* s = StramienRecord(m, i);
        const double dl = horizontaal ? s->Xend - s->Xstart : s->Yend - s->Ystart;
        const double dq = horizontaal ? s->Yend - s->Ystart : s->Xend - s->Xstart;
        if (std::fabs(dq) >= 0.001 || std::fabs(dl) <= 0.001) continue;
        const double v = std::fabs(horizontaal ? y - s->Ystart : x - s->Xstart);
        if (beste < 0 || v < verschil) {
            beste = i;
            verschil = v;
        }
    }
    double a = 0, b = 6.0;
    int acad = 1;
    if (beste >= 0) {
        const Stramien* s = StramienRecord(m, beste);
        a = horizontaal ? s->Xstart : s->Ystart;
        b = horizontaal ? s->Xend : s->Yend;
        acad = s->AcadGridLine;
    } else if (const int balk = BalkBijPunt(m, x, y); balk >= 0) {
        const BalkRecord& r = GetBalk(m, balk)->rec;
        a = horizontaal ? r.Xstart : r.Ystart;
        b = horizontaal ? r.Xend : r.Yend;
    }
    const std::string naam = StramienStandaardNaam(m, n);
    const bool ok = horizontaal ? StramienZetRecord(m, n, naam, a, y, b, y, acad, true)
                                : StramienZetRecord(m, n, naam, x, a, x, b, acad, true);
    UndoSluitLaatsteStapGlobaal();
    if (ok) ModelGewijzigd(0, 1);
    return ok;
}

}  // namespace

bool StramienToevoegenHorizontaal(KpModel& m, double x, double y) { return StramienToevoegenRecht(m, x, y, true); }
bool StramienToevoegenVerticaal(KpModel& m, double x, double y) { return StramienToevoegenRecht(m, x, y, false); }

void StramienTekenStart(StramienTekening& t, double x, double y) {
    t.actief = std::isfinite(x) && std::isfinite(y);
    t.x0 = t.x1 = x;
    t.y0 = t.y1 = y;
}

void StramienTekenVolg(StramienTekening& t, double x, double y) {
    if (!t.actief || !std::isfinite(x) || !std::isfinite(y)) return;
    t.x1 = x;
    t.y1 = y;
}

int StramienTekenEind(KpModel& m, StramienTekening& t, bool annuleer) {
    const bool actief = t.actief;
    t.actief = false;
    if (!actief || annuleer || std::hypot(t.x1 - t.x0, t.y1 - t.y0) < 0.001) return -1;
    const int n = StramienAantal(m);
    if (n >= kInvoerMaxStramienen) return -1;
    const bool ok = StramienZetRecord(m, n, StramienStandaardNaam(m, n), t.x0, t.y0, t.x1, t.y1, 1, true);
    UndoSluitLaatsteStapGlobaal();
    if (!ok) return -1;
    ModelGewijzigd(0, 1);
    return n;
}
