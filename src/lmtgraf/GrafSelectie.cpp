// GrafSelectie.cpp - beams in a rubber-band rectangle, the beam selection list and the assignment of the
// current section.
#include "GrafSelectie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "GrafInvoer.h"
#include "GrafVenster.h"
#include "KpBalkVelden.h"
#include "KpInvoerSectoren.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpProjectData.h"
#include "KpRecords.h"
#include "KpUndo.h"
#include "VrTabel.h"
#include "kpzeblib_nummerlijst.h"

namespace {
bool gProfielDialoogOpen = false;
ProfDlgSelectieRoute gProfDlgSelectie;
std::function<void()> gHerteken;

constexpr int kMaxBalkenInLijst = 999;
constexpr int kUndoTekstProfiel = 10;  // the action text of a section assignment

void Herteken()
{
    if (gHerteken)
        gHerteken();
}

// The tables follow the model: every table of the given undo kinds is rewritten (the same refill as after an
// undo).
void VernieuwTabellen(std::initializer_list<int> soorten)
{
    std::array<int, kUndoSoorten> rij;
    rij.fill(kUndoGeenRij);
    for (int s : soorten)
        rij[static_cast<size_t>(s)] = 0;
    VrTabelAfterUndo(rij.data(), kUndoSoorten, kUndoGeenRij);
}

int HuidigeBalk(KpModel& m)
{
    const VrDynArray* b = m.g_pBalken;
    if (!b || b->current < 0 || b->current >= GetAantalBalken(m))
        return -1;
    return b->current;
}

void RegistreerBalk(KpModel& m, int b)
{
    const std::vector<uint8_t> img = BalkRecord_Image(GetBalk(m, b)->rec);
    UndoPushGlobaal(2, kUndoBalk, 0, b, b, static_cast<int>(img.size()), img.data());
}

void RegistreerSector(KpModel& m, int b, int i)
{
    VrDynArray* l = GetBalk(m, b)->sectoren;
    UndoPushGlobaal(2, kUndoSector, 0, i, b, l->elementSize, l->Bytes(i));
}

// The beam's default section becomes s; false when it had it already.
bool ZetBalkProfiel(KpModel& m, int b, int s)
{
    BalkRecord& r = GetBalk(m, b)->rec;
    if (r.DefaultSectionID == s)
        return false;
    RegistreerBalk(m, b);
    r.DefaultSectionID = static_cast<int16_t>(s);
    return true;
}

// Sector i of beam b gets s at both ends; false when it had it already.
bool ZetSectorProfiel(KpModel& m, int b, int i, int s)
{
    Sector* se = SectorRecord(m, b, i);
    if (!se || (se->SectionStartID == s && se->SectionEndID == s))
        return false;
    RegistreerSector(m, b, i);
    se->SectionStartID = se->SectionEndID = static_cast<int16_t>(s);
    return true;
}

// Start and end along the beam of span `veld`; false when the beam has no such span.
bool VeldBereik(const Balk& b, int veld, double& van, double& tot)
{
    const int n = b.velden ? b.velden->count : 0;
    if (veld < 0 || veld >= n)
        return false;
    van = 0;
    for (int k = 0; k < veld; ++k)
        van += *b.velden->At<float>(k);
    tot = van + *b.velden->At<float>(veld);
    return std::isfinite(van) && std::isfinite(tot) && tot > van;
}

}  // namespace

void WisBalkSelectie()
{
    WisBalkSelectieLijst();
    ProfDlg_ZetSelectie("");
}

void ZetProfielDialoogOpen(bool open) { gProfielDialoogOpen = open; }
bool IsProfielDialoogOpen() { return gProfielDialoogOpen; }
void StartProfielToewijzing()
{
    WisBalkSelectieLijst();
    ZetGrafischeInvoerModus(15);
    gProfielDialoogOpen = true;
    Herteken();
}

void StopProfielToewijzing()
{
    ZetGrafischeInvoerModus(0);
    gProfielDialoogOpen = false;
    Herteken();
}

void ZetProfDlgSelectieRoute(ProfDlgSelectieRoute route) { gProfDlgSelectie = std::move(route); }
void ProfDlg_ZetSelectie(const std::string& lijst)
{
    if (gProfDlgSelectie)
        gProfDlgSelectie(lijst);
}
void ZetGrafHertekenRoute(std::function<void()> route) { gHerteken = std::move(route); }

// ---- rectangles ----------------------------------------------------------------------------------

bool SegmentInRechthoek(double x1, double y1, double x2, double y2, double rx1, double ry1, double rx2, double ry2,
                        bool kruisend)
{
    if (rx2 < rx1)
        std::swap(rx1, rx2);
    if (ry2 < ry1)
        std::swap(ry1, ry2);
    auto binnen = [&](double x, double y) { return x >= rx1 && x <= rx2 && y >= ry1 && y <= ry2; };
    if (!kruisend)
        return binnen(x1, y1) && binnen(x2, y2);
    // Liang-Barsky clipping.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - rx1, rx2 - x1, y1 - ry1, ry2 - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    return true;
}

int SelecteerAssenInRechthoek(const std::vector<BalkAs>& assen, double vanX, double vanY, double totX, double totY,
                              bool omschakelen)
{
    const bool kruisend = totX < vanX;  // drawn from right to left
    const int n = std::min(static_cast<int>(assen.size()), kMaxBalkenInLijst);
    BalkSelectie& sel = GetBalkSelectie();
    int veranderd = 0;
    for (int i = 0; i < n; ++i) {
        const BalkAs& a = assen[static_cast<size_t>(i)];
        if (!SegmentInRechthoek(a.x1, a.y1, a.x2, a.y2, vanX, vanY, totX, totY, kruisend))
            continue;
        if (omschakelen)
            sel.vlag.flip(static_cast<size_t>(i));
        else if (!sel.vlag[static_cast<size_t>(i)])
            sel.vlag.set(static_cast<size_t>(i));
        else
            continue;
        ++veranderd;
    }
    ProfDlg_ZetSelectie(sel.Tekst());
    return veranderd;
}

int SelecteerBalkenInRechthoek(KpModel& m, double vanX, double vanY, double totX, double totY, bool omschakelen)
{
    std::vector<BalkAs> assen;
    for (int i = 0; i < std::min(GetAantalBalken(m), kMaxBalkenInLijst); ++i) {
        const BalkRecord& b = GetBalk(m, i)->rec;
        assen.push_back({b.Xstart, b.Ystart, b.Xend, b.Yend});
    }
    return SelecteerAssenInRechthoek(assen, vanX, vanY, totX, totY, omschakelen);
}

int SelecteerBalkenInRechthoekProjectie(KpModel& m, const tagTHDC* ctx, double vanX, double vanY, double totX,
                                        double totY, bool omschakelen)
{
    std::vector<BalkAs> assen;
    for (int i = 0; i < std::min(GetAantalBalken(m), kMaxBalkenInLijst); ++i) {
        const BalkRecord& b = GetBalk(m, i)->rec;
        const KpgPunt a = kpg_Punt3d(ctx, b.Xstart, b.Ystart, 0), e = kpg_Punt3d(ctx, b.Xend, b.Yend, 0);
        assen.push_back({a.x, a.y, e.x, e.y});
    }
    return SelecteerAssenInRechthoek(assen, vanX, vanY, totX, totY, omschakelen);
}

// ---- assigning the current section -----------------------------------------------------------------

int GeldigeHuidigeDoorsnede(KpModel& m)
{
    const int s = GrafHuidigeDoorsnede();
    return s >= 1 && s <= static_cast<int>(m.proj.doorsneden.size()) ? s : 0;
}

int KenProfielToeAanSelectie(KpModel& m, const std::string& lijst)
{
    const int s = GeldigeHuidigeDoorsnede(m);
    if (s == 0)
        return 0;
    std::vector<int32_t> vlaggen(kMaxBalkenInLijst, 0);
    int32_t fout = 0;
    if (!LeesNummerLijst(lijst.c_str(), vlaggen.data(), kMaxBalkenInLijst, &fout, 0, 0))
        return -1;
    const int n = std::min(GetAantalBalken(m), kMaxBalkenInLijst);
    int gewijzigd = 0;
    {
        const UndoGroep stap(UndoActieTekst(kUndoTekstProfiel));
        for (int b = 0; b < n; ++b) {
            if (!vlaggen[static_cast<size_t>(b)])
                continue;
            bool ja = ZetBalkProfiel(m, b, s);
            // A sector that starts or ends in another section gets the section at both ends: a beam given one
            // section keeps no taper towards another.
            for (int i = 0; i < SectorAantal(m, b); ++i)
                ja = ZetSectorProfiel(m, b, i, s) || ja;
            gewijzigd += ja ? 1 : 0;
        }
    }
    if (gewijzigd > 0) {
        VernieuwTabellen({kUndoBalk, kUndoSector});
        ModelGewijzigd(2, 1);
    }
    WisBalkSelectie();
    Herteken();
    return gewijzigd;
}

ProfielKlik KenProfielToeBijKlik(GrafVenster& v, KpModel& m, double px, double py)
{
    const int s = GeldigeHuidigeDoorsnede(m);
    int balk = HuidigeBalk(m);
    if (s == 0)
        return ProfielKlik::niets;
    auto regio = [&](int i) -> const KpgRegio& { return v.regios.regios[static_cast<size_t>(i)]; };
    ProfielKlik uitslag = ProfielKlik::niets;
    bool gewijzigd = false;
    std::optional<UndoGroep> stap;
    stap.emplace(UndoActieTekst(kUndoTekstProfiel));
    if (const int r = ZoekRegioOpPunt(v, 18, px, py, -1, -1); r >= 0 && balk >= 0) {
        // A span: the whole beam when it is the beam and has no sectors, else a sector for the span.
        double van = 0, tot = 0;
        const double L = GetBalkLengte(m, balk);
        if (VeldBereik(*GetBalk(m, balk), regio(r).sub, van, tot)) {
            if (van < 0.01 && tot > L - 0.01 && SectorAantal(m, balk) == 0) {
                gewijzigd = ZetBalkProfiel(m, balk, s);
                uitslag = ProfielKlik::balk;
            } else {
                gewijzigd = SectorZetProfiel(m, balk, van, std::min(tot, L), s - 1);
                uitslag = ProfielKlik::nieuweSector;
            }
        }
    } else if (int q = ZoekRegioOpPunt(v, 17, px, py, 0, 0); (q >= 0 || (q = ZoekRegioOpPunt(v, 17, px, py, 1, 0)) >= 0) &&
                                                             balk >= 0) {
        const int i = regio(q).element;
        if (SectorAantal(m, balk) > 0 && i >= 0) {
            double eind = 0;
            for (int k = 0; k < SectorAantal(m, balk); ++k)
                eind += SectorRecord(m, balk, k)->Length;
            if (i >= SectorAantal(m, balk) && eind < GetBalkLengte(m, balk) - 0.001)
                SectorSplits(m, balk, GetBalkLengte(m, balk), 1);  // the rest beyond the last sector becomes one
            gewijzigd = ZetSectorProfiel(m, balk, i, s);
            uitslag = ProfielKlik::sector;
        } else if (SectorAantal(m, balk) == 0) {
            gewijzigd = ZetBalkProfiel(m, balk, s);
            uitslag = ProfielKlik::balk;
        }
    } else if (const int b = ZoekRegioOpPunt(v, 32, px, py, 0, 0); b >= 0) {
        // The beam under the point (the click made it the current one).
        balk = regio(b).element;
        if (balk >= 0 && balk < GetAantalBalken(m)) {
            gewijzigd = ZetBalkProfiel(m, balk, s);
            for (int i = 0; i < SectorAantal(m, balk); ++i)
                gewijzigd = ZetSectorProfiel(m, balk, i, s) || gewijzigd;
            uitslag = ProfielKlik::balkEnSectoren;
        }
    }
    stap.reset();  // the step is closed before the tables and windows follow
    if (!gewijzigd)
        return ProfielKlik::niets;  // the part had the section already
    VernieuwTabellen({kUndoBalk, kUndoSector});
    BepaalVeldenVanBalk(m, balk, 0);
    ModelGewijzigd(3, 1);
    Herteken();
    return uitslag;
}

// ---- regions under a point -------------------------------------------------------------------------

int ZoekVolgendeRegioOpPunt(const GrafVenster& v, int vanaf, int soort, double px, double py, int sub, int subSoort)
{
    const auto& t = v.regios.regios;
    for (size_t i = static_cast<size_t>(std::max(vanaf + 1, 0)); i < t.size(); ++i) {
        const KpgRegio& r = t[i];
        if (r.soort == soort && (sub == -1 || r.sub == sub) && (subSoort == -1 || r.subSoort == subSoort) &&
            kpg_PtInRgn(r, std::ceil(px - 0.5), std::ceil(py - 0.5)))
            return static_cast<int>(i);
    }
    return -1;
}
