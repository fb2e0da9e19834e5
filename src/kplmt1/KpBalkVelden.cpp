// Spans of beams and support positions: span lists, EdgeCode, Length, fit sizes, the analysis point list of a
// beam and the positional support queries.
#include "KpBalkVelden.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "KpReferentie.h"
#include "KpXmlGroepen.h"
#include "kpio_strfmt.h"
#include "kputl_geom.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

int AantalSteunpunten(const KpModel& m) { return m.g_pSteunpunten ? m.g_pSteunpunten->count : 0; }

const uint8_t* DoorsnedeImg(KpModel& m, int d) {
    if (d < 0 || d >= static_cast<int>(m.proj.doorsneden.size())) return nullptr;
    return m.proj.doorsneden[static_cast<std::size_t>(d)].img.data();
}

double GeometrischeLengte(const BalkRecord& r) {
    return std::sqrt((double(r.Xend) - r.Xstart) * (double(r.Xend) - r.Xstart) +
                     (double(r.Yend) - r.Ystart) * (double(r.Yend) - r.Ystart));
}

}  // namespace

int GetBalkDoorsnede(KpModel& m, int beam, double positie) {
    Balk& b = *GetBalk(m, beam);
    double s = 0;
    if (b.sectoren)
        for (int32_t k = 0; k < b.sectoren->count; ++k) {
            const Sector& sec = *b.sectoren->At<Sector>(k);
            s += sec.Length;
            if (positie < s + 1e-6 && sec.SectionStartID >= 1) return sec.SectionStartID - 1;
        }
    return std::max<int>(b.rec.DefaultSectionID, 1) - 1;
}

double GetBalkBreedte(KpModel& m, int beam, double positie) {
    const uint8_t* d = DoorsnedeImg(m, GetBalkDoorsnede(m, beam, positie));
    return d ? KpImgF64(d, 34) : 0.0;
}

double GetDoorsnedeExcentriciteit(KpModel& m, int beam, double positie) {
    const uint8_t* d = DoorsnedeImg(m, GetBalkDoorsnede(m, beam, positie));
    return d ? KpImgF64(d, 274) : 0.0;
}

namespace {

// A plain decimal number (blanks before, then a sign, digits with one decimal point or comma and an exponent,
// then blanks or the end) read as sscanf's "%lf" reads it (both round correctly); false for any other text.
bool GewoonGetal(const char* t, std::size_t n, double& uit) {
    char b[32];
    std::size_t i = 0;
    while (i < n && t[i] != 0 && (t[i] == ' ' || (t[i] >= '\t' && t[i] <= '\r'))) ++i;
    std::size_t k = 0;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') b[k++] = '-';
        ++i;
    }
    int cijfers = 0, punten = 0;
    for (; i < n && k < sizeof b; ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') ++cijfers;
        else if ((c == '.' || c == ',') && ++punten == 1) {}
        else break;
        b[k++] = c == ',' ? '.' : c;
    }
    if (cijfers == 0) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        b[k++] = 'e';
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) b[k++] = t[i++];
        int exp = 0;
        for (; i < n && k < sizeof b && t[i] >= '0' && t[i] <= '9'; ++i, ++exp) b[k++] = t[i];
        if (exp == 0) return false;
    }
    if (k >= sizeof b) return false;
    for (; i < n && t[i] != 0; ++i)
        if (!(t[i] == ' ' || (t[i] >= '\t' && t[i] <= '\r'))) return false;
    const std::from_chars_result r = std::from_chars(b, b + k, uit);
    return r.ec == std::errc() && r.ptr == b + k;
}

}  // namespace

double GetSteunpuntPositie(const KpModel& m, int k) {
    if (k < 0 || k >= AantalSteunpunten(m)) return 0;
    const auto& veld = KpRecord<Steunpunt>(m.g_pSteunpunten, k)->Position;
    double p = 0;
    if (!GewoonGetal(veld, sizeof veld, p)) {
        std::string t = KpTekst(veld);
        std::replace(t.begin(), t.end(), ',', '.');
        if (VR_SscanfC(t.c_str(), "%lf", &p) != 1) return 0;
    }
    return std::isfinite(p) ? p : 0;
}

double GetSteunpuntExcentriciteit(KpModel& m, int k) {
    if (k < 0 || k >= AantalSteunpunten(m)) return 0;
    const Steunpunt& s = *KpRecord<Steunpunt>(m.g_pSteunpunten, k);
    const int b = std::max<int>(s.BeamID, 1) - 1;
    if (b >= GetAantalBalken(m)) return 0;
    return GetDoorsnedeExcentriciteit(m, b, GetSteunpuntPositie(m, k));
}

void GetPuntLangsBalk(KpModel& m, int b, double a, double o, double& x, double& y) {
    if (b < 0 || b >= GetAantalBalken(m)) {
        x = y = 0;
        return;
    }
    const BalkRecord& r = GetBalk(m, b)->rec;
    const double L = GeometrischeLengte(r);
    double ux = 1, uy = 0;
    if (L >= 0.001) {
        ux = (double(r.Xend) - r.Xstart) / L;
        uy = (double(r.Yend) - r.Ystart) / L;
    }
    x = r.Xstart + ux * a - uy * o;
    y = r.Ystart + uy * a + ux * o;
}

void GetSteunpuntCoordinaten(KpModel& m, int k, double& x, double& y, int excentriciteit) {
    if (k < 0 || k >= AantalSteunpunten(m)) return;
    const Steunpunt& s = *KpRecord<Steunpunt>(m.g_pSteunpunten, k);
    const int b = std::max<int>(s.BeamID, 1) - 1;
    const double a = GetSteunpuntPositie(m, k);
    // The eccentricity of the section there (GetSteunpuntExcentriciteit, its position read once).
    const double o =
        excentriciteit ? (b < GetAantalBalken(m) ? GetDoorsnedeExcentriciteit(m, b, a) : 0.0) + s.Eccentricity : 0.0;
    GetPuntLangsBalk(m, b, a, o, x, y);
}

double GetSteunpuntPositieOpBalk(KpModel& m, int k, int beam) {
    if (k < 0 || k >= AantalSteunpunten(m) || beam < 0 || beam >= GetAantalBalken(m)) return 0;
    if (KpRecord<Steunpunt>(m.g_pSteunpunten, k)->BeamID == beam + 1) return GetSteunpuntPositie(m, k);
    const VrDynArray* l = GetBalk(m, beam)->onderverdeling;
    for (int32_t i = 0; l && i < l->count; ++i)
        if (l->At<OnderverdelingsPunt>(i)->number == k + 1) return l->At<OnderverdelingsPunt>(i)->position;
    return 0;
}

int IsSteunpuntOpBalk(KpModel& m, int k, int beam) {
    if (k < 0 || k >= AantalSteunpunten(m) || beam < 0 || beam >= GetAantalBalken(m)) return 0;
    if (KpRecord<Steunpunt>(m.g_pSteunpunten, k)->BeamID == beam + 1) return 1;
    const VrDynArray* l = GetBalk(m, beam)->onderverdeling;
    for (int32_t i = 0; l && i < l->count; ++i)
        if (l->At<OnderverdelingsPunt>(i)->number == k + 1) return 1;
    return 0;
}

int VoegBalkPositieToe(std::vector<BalkPositie>& lijst, BalkPositie p) {
    std::size_t i = 0;
    while (i < lijst.size() && lijst[i].positie < p.positie - 0.001f) ++i;
    if (i < lijst.size() && lijst[i].positie < p.positie + 0.001f) {
        if (p.steunpunt > 0) lijst[i].steunpunt = p.steunpunt;
        return 1;
    }
    if (lijst.size() >= static_cast<std::size_t>(kMaxBalkPosities)) return 0;
    lijst.insert(lijst.begin() + static_cast<std::ptrdiff_t>(i), p);
    return 1;
}

namespace {

// The plan points of all supports (with their eccentricities), taken once for the spans of every beam: what
// they are made of (a support's beam line, position and sections) stays as it is while spans are found.  The
// supports in order of x, and per beam the supports that name it.
struct SteunpuntLigging {
    std::vector<double> x, y;
    std::vector<int> opX;                   // support indices sorted by x
    std::vector<std::vector<int>> perBalk;  // per beam the supports whose BeamID names it
    std::vector<int> kandidaten;            // work list of one beam
    bool eindig = true;                     // every point finite (else each beam looks at every support)

    explicit SteunpuntLigging(KpModel& m) {
        const int n = AantalSteunpunten(m), nB = GetAantalBalken(m);
        x.assign(static_cast<std::size_t>(n), 0.0);
        y.assign(static_cast<std::size_t>(n), 0.0);
        perBalk.resize(static_cast<std::size_t>(std::max(nB, 0)));
        for (int k = 0; k < n; ++k) {
            GetSteunpuntCoordinaten(m, k, x[static_cast<std::size_t>(k)], y[static_cast<std::size_t>(k)], 1);
            eindig = eindig && std::isfinite(x[static_cast<std::size_t>(k)]) && std::isfinite(y[static_cast<std::size_t>(k)]);
            const int b = KpRecord<Steunpunt>(m.g_pSteunpunten, k)->BeamID - 1;
            if (b >= 0 && b < nB) perBalk[static_cast<std::size_t>(b)].push_back(k);
        }
        opX.resize(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) opX[static_cast<std::size_t>(k)] = k;
        std::sort(opX.begin(), opX.end(), [&](int a, int b) { return x[static_cast<std::size_t>(a)] < x[static_cast<std::size_t>(b)]; });
    }

    // The supports that can lie on the beam's line between its ends (within marge of its box), with those that
    // name the beam, ascending; false when the box is no help (a coordinate not finite).
    bool kandidatenVan(const BalkRecord& r, int beam, double marge) {
        const double x0 = std::fmin(r.Xstart, r.Xend) - marge, x1 = std::fmax(r.Xstart, r.Xend) + marge;
        const double y0 = std::fmin(r.Ystart, r.Yend) - marge, y1 = std::fmax(r.Ystart, r.Yend) + marge;
        if (!eindig || !std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return false;
        kandidaten.clear();
        if (beam >= 0 && static_cast<std::size_t>(beam) < perBalk.size())
            kandidaten = perBalk[static_cast<std::size_t>(beam)];
        auto it = std::lower_bound(opX.begin(), opX.end(), x0, [&](int k, double v) { return x[static_cast<std::size_t>(k)] < v; });
        for (; it != opX.end() && x[static_cast<std::size_t>(*it)] <= x1; ++it) {
            const double yk = y[static_cast<std::size_t>(*it)];
            if (yk >= y0 && yk <= y1) kandidaten.push_back(*it);
        }
        std::sort(kandidaten.begin(), kandidaten.end());
        kandidaten.erase(std::unique(kandidaten.begin(), kandidaten.end()), kandidaten.end());
        return true;
    }
};

void PositiesOpBalk(KpModel& m, int beam, std::vector<BalkPositie>& lijst, int16_t& code, double& L, double tol,
                    SteunpuntLigging* ligging) {
    const BalkRecord& r = GetBalk(m, beam)->rec;
    L = GeometrischeLengte(r);
    if (L < 1e-5) return;
    VoegBalkPositieToe(lijst, {0.0f, 0});
    VoegBalkPositieToe(lijst, {static_cast<float>(L), 0});
    // A support of another beam counts within 0.3 m beyond the ends and tol beside the line: outside the beam's
    // box widened by more than both it cannot.
    const bool gefilterd = ligging && std::isfinite(tol) && ligging->kandidatenVan(r, beam, 0.5 + std::fabs(tol));
    const int n = gefilterd ? static_cast<int>(ligging->kandidaten.size()) : AantalSteunpunten(m);
    for (int i = 0; i < n; ++i) {
        const int k = gefilterd ? ligging->kandidaten[static_cast<std::size_t>(i)] : i;
        const Steunpunt& s = *KpRecord<Steunpunt>(m.g_pSteunpunten, k);
        double p = 0;
        if (s.BeamID == beam + 1) {
            p = GetSteunpuntPositie(m, k);
        } else {
            double x = 0, y = 0, d = 0, t = 0;
            if (ligging) {
                x = ligging->x[static_cast<std::size_t>(k)];
                y = ligging->y[static_cast<std::size_t>(k)];
            } else {
                GetSteunpuntCoordinaten(m, k, x, y, 1);
            }
            CalculateDistanceFromPointToLine(r.Xstart, r.Ystart, r.Xend, r.Yend, x, y, &d, &t);
            if (!(t > -0.3 && t < L + 0.3 && std::fabs(d) < tol)) continue;
            p = std::clamp(t, 0.0, L);
        }
        VoegBalkPositieToe(lijst, {static_cast<float>(p), static_cast<int16_t>(k + 1)});
        if (p < 0.01) {
            if (code == 4) code = 3;
            else if (code == 2) code = 1;
        } else if (p > L - 0.01) {
            if (code == 4) code = 2;
            else if (code == 3) code = 1;
        }
    }
}

}  // namespace

void BepaalPositiesOpBalk(KpModel& m, int beam, std::vector<BalkPositie>& lijst, int16_t& code, double& L,
                          double tol) {
    PositiesOpBalk(m, beam, lijst, code, L, tol, nullptr);
}

int BepaalKruisendeBalken(KpModel& m, int beam, std::vector<BalkKruising>& lijst) {
    const BalkRecord ri = GetBalk(m, beam)->rec;
    // Each crossing goes after those at its position or before it (as an insertion into the ordered list would
    // put it): appended, then sorted stably.
    auto gesorteerd = [&] {
        std::stable_sort(lijst.begin(), lijst.end(),
                         [](const BalkKruising& a, const BalkKruising& b) { return a.positie < b.positie; });
    };
    // No section is wider than this: a crossing beyond half of it from either beam is no crossing whatever the
    // sections there.
    double halfMax = 0;
    bool breedtesGewoon = true;  // every width a number of at least 0
    for (const KpDoorsnede& d : m.proj.doorsneden) {
        const double b = KpImgF64(d.img.data(), 34);
        halfMax = std::fmax(halfMax, std::fabs(b) / 2);
        breedtesGewoon = breedtesGewoon && b >= 0 && std::isfinite(b);
    }
    for (int j = 0; j < GetAantalBalken(m); ++j) {
        if (j == beam) continue;
        const BalkRecord& rj = GetBalk(m, j)->rec;
        double xs = 0, ys = 0, ui = 0, uj = 0;
        if (!GetSnyPunt2lijnen(ri.Xstart, ri.Ystart, ri.Xend, ri.Yend, rj.Xstart, rj.Ystart, rj.Xend, rj.Yend, &xs,
                               &ys, &ui, &uj))
            continue;
        const double pi = ui * ri.Length, pj = uj * rj.Length;
        if (pi < -halfMax || pi > ri.Length + halfMax || pj < -halfMax || pj > rj.Length + halfMax) continue;
        // Within both beams the widths (numbers of at least 0, or 0 without a section) decide nothing.
        const bool binnen = breedtesGewoon && pi >= 0 && pi <= ri.Length && pj >= 0 && pj <= rj.Length;
        if (!binnen) {
            const double wi = GetBalkBreedte(m, beam, pi), wj = GetBalkBreedte(m, j, pj);
            if (!(pi >= -wj / 2 && pi <= ri.Length + wj / 2 && pj >= -wi / 2 && pj <= rj.Length + wi / 2)) continue;
        }
        if (lijst.size() >= static_cast<std::size_t>(kMaxBalkPosities)) {
            gesorteerd();
            return 0;
        }
        lijst.push_back(BalkKruising{j, 0, pi, pj});
    }
    gesorteerd();
    return 1;
}

void BepaalSteunpuntCode(KpModel& m, int beam, int k, char code[3], int16_t tekens[3]) {
    std::memcpy(code, "...", 3);
    tekens[0] = tekens[1] = tekens[2] = 0;
    if (k < 0 || k >= AantalSteunpunten(m)) return;
    const Steunpunt& s = *KpRecord<Steunpunt>(m.g_pSteunpunten, k);
    const int type = std::max<int>(s.SupportTypeID - 1, 0);
    if (!m.g_pSteunpuntTypen || type >= m.g_pSteunpuntTypen->count) return;
    const SteunpuntType& t = *KpRecord<SteunpuntType>(m.g_pSteunpuntTypen, type);
    const BalkRecord& r = GetBalk(m, beam)->rec;
    const double dx = double(r.Xend) - r.Xstart, dy = double(r.Yend) - r.Ystart;
    double phi = s.SupportAngle * kPi / 180.0;
    if (t.CoordinateSystem != 1) phi -= std::atan2(dy, dx);
    const double ratio = std::fabs(std::tan(phi));
    auto letter = [](int32_t soort) { return soort == 1 ? 'V' : soort == 2 ? 'E' : soort == 3 ? 'P' : '.'; };
    double rotatie = 0, verplaatsing = 0;
    if (ratio >= 2.857143) {
        code[2] = letter(t.Xrotation.Type);
        if (t.Xrotation.Type == 3) rotatie = dy > 0 ? -t.Xrotation.Translation : t.Xrotation.Translation;
    }
    code[1] = letter(t.Ztranslation.Type);
    if (t.Ztranslation.Type == 3) verplaatsing = t.Ztranslation.Translation;
    if (ratio < 0.35) {
        code[2] = letter(t.Yrotation.Type);
        if (t.Yrotation.Type == 3) rotatie = dx < 0 ? -t.Yrotation.Translation : t.Yrotation.Translation;
    }
    auto teken = [](double v) -> int16_t { return v < 0 ? -1 : v > 0 ? 1 : 0; };
    tekens[1] = teken(verplaatsing);
    tekens[2] = teken(rotatie);
}

void BepaalBalkPunten(KpModel& m, int beam, const std::vector<BalkPositie>& lijst) {
    Balk& b = *GetBalk(m, beam);
    const float L = GetBalkLengte(b);
    VrDynArray* punten = b.onderverdeling;
    if (!punten) return;
    punten->count = 0;
    std::memset(punten->data, 0, static_cast<std::size_t>(punten->capacity) * punten->elementSize);
    VoegOnderverdelingspuntToe(punten, 0.0f, 0, "...", 1, -1, -1, 0);
    VoegOnderverdelingspuntToe(punten, L, 0, "...", 1, -1, -1, 0);
    // The start and end points keep sector -1.
    for (int32_t i = 0; i < punten->count; ++i) punten->At<OnderverdelingsPunt>(i)->sector = -1;
    float s = 0;
    for (int32_t k = 0; b.sectoren && k < b.sectoren->count; ++k) {
        const Sector& sec = *b.sectoren->At<Sector>(k);
        s = std::min(s + sec.Length, L);
        VoegOnderverdelingspuntToe(punten, s, -1, nullptr, sec.HingeEnd, k, -1, 0);
        if (s >= L) break;
    }
    for (const BalkPositie& p : lijst) {
        char code[3];
        int16_t tekens[3];
        BepaalSteunpuntCode(m, beam, p.steunpunt - 1, code, tekens);
        const int i = VoegOnderverdelingspuntToe(punten, p.positie, p.steunpunt, nullptr, 1, -1, -1, 0);
        if (i < 0) continue;
        OnderverdelingsPunt& pt = *punten->At<OnderverdelingsPunt>(i);
        std::memcpy(pt.code, code, 3);
        std::memcpy(pt.marks, tekens, sizeof tekens);
    }
    // Stretches of 27.5 m and more are split into parts of at most 25 m. The list holds at most its maximum of
    // points: once it is full nothing more is added (a beam of absurd length would otherwise ask for millions of
    // points, and its part count must not overflow).
    auto vol = [punten] { return punten->maximum > 0 && punten->count >= punten->maximum; };
    for (int32_t i = 0; i + 1 < punten->count && !vol(); ++i) {
        const float a = punten->At<OnderverdelingsPunt>(i)->position;
        const float d = punten->At<OnderverdelingsPunt>(i + 1)->position - a;
        const float delen = d / 25.0f + 0.9f;
        if (!(delen >= 2.0f)) continue;
        const int n = delen < 1.0e9f ? static_cast<int>(delen) : 1000000000;
        const float stap = d / static_cast<float>(n);
        float x = a;
        int j = 1;
        for (; j < n && !vol(); ++j) {
            x += stap;
            // A point that is not added (a beam of infinite length has no next position) ends the split, which
            // would otherwise go on a billion times.
            const int32_t voor = punten->count;
            VoegOnderverdelingspuntToe(punten, x, -1, nullptr, 1, -1, -1, 0);
            if (punten->count == voor) {
                ++j;
                break;
            }
        }
        i += j - 1;
    }
}

namespace {

void VeldenVanBalk(KpModel& m, int beam, int recursie, SteunpuntLigging* ligging) {
    if (beam < 0 || beam >= GetAantalBalken(m)) return;
    Balk& b = *GetBalk(m, beam);
    std::vector<BalkPositie> posities;
    std::vector<BalkKruising> kruisingen;
    int16_t code = 4;
    double L = 0;
    PositiesOpBalk(m, beam, posities, code, L, 0.1, ligging);
    b.rec.EdgeCode = code;
    // Length in whole millimetres, an exact half rounding down.
    b.rec.Length = static_cast<float>(std::ceil(L / 0.001 - 0.5) * 0.001);
    const float lengte = b.rec.Length;
    if (b.velden) b.velden->count = 0;
    if (lengte < 0.001f) return;
    if (b.velden) {
        VrDynArray* v = b.velden;
        auto voegToe = [&](float d) {
            if (!VrDynArray_RoomForOne(v) || VrDynArray_Reserve(v, v->count + 1) == nullptr) return false;
            *v->At<float>(v->count++) = d;
            return true;
        };
        for (std::size_t k = 1; k < posities.size(); ++k) {
            if (posities[k].positie <= 0) continue;
            if (posities[k].positie > lengte + 0.01f) break;
            const float d = posities[k].positie - posities[k - 1].positie;
            if (d > 0.001f) {
                if (!voegToe(d)) {
                    VrOutOfMemory();
                    return;
                }
            } else if (k > 1 && posities[k].positie < lengte + 0.001f && v->count > 0) {
                *v->At<float>(v->count - 1) += d;
            }
        }
        if (v->count < v->capacity) *v->At<float>(v->count) = 0.0f;
    }
    BepaalBalkPunten(m, beam, posities);
    bool kruisingenBepaald = false;
    for (int e = 0; e < 2; ++e) {
        const float ingevoerd = e == 0 ? b.rec.FitSizeStart : b.rec.FitSizeEnd;
        float& berekend = e == 0 ? b.rec.CalculatedFitSizeStart : b.rec.CalculatedFitSizeEnd;
        if (std::fabs(ingevoerd) >= 0.001f) {
            berekend = ingevoerd;
            continue;
        }
        const double w = GetBalkBreedte(m, beam, e == 0 ? 0.0 : double(lengte));
        double c = 0;
        // The crossings once for both ends (a second look-up only repeated them).
        if (!kruisingenBepaald) BepaalKruisendeBalken(m, beam, kruisingen);
        kruisingenBepaald = true;
        for (const BalkKruising& k : kruisingen) {
            const double wk = GetBalkBreedte(m, k.balk, k.positieAnder);
            c = e == 0 ? std::min(c, k.positie - wk / 2) : std::max(c, k.positie - lengte + wk / 2);
        }
        if (std::fabs(c) < 0.1) {
            if (e == 0) {
                for (const BalkPositie& p : posities)
                    if (p.steunpunt > 0) {
                        c = std::min(c, p.positie - w / 2);
                        break;
                    }
            } else {
                for (auto it = posities.rbegin(); it != posities.rend(); ++it)
                    if (it->steunpunt > 0) {
                        c = std::max(c, it->positie - lengte + w / 2);
                        break;
                    }
            }
        }
        berekend = static_cast<float>(e == 0 ? -c : c);
    }
    if (recursie)
        for (const BalkKruising& k : kruisingen) BepaalVeldenVanBalk(m, k.balk, 0);
}

}  // namespace

void BepaalVeldenVanBalk(KpModel& m, int beam, int recursie) { VeldenVanBalk(m, beam, recursie, nullptr); }

void BepaalVeldenAlleBalken(KpModel& m) {
    // The supports' plan points once for all beams (a beam's spans change none of them).
    SteunpuntLigging ligging(m);
    for (int i = 0; i < GetAantalBalken(m); ++i) VeldenVanBalk(m, i, 0, &ligging);
}

void KpInstalleerBalkGeometrie() {
    KpBalkGeometrie g;
    g.bepaalCoordinaten = KpBalkCoordinatenBepalen;
    g.bepaalVelden = BepaalVeldenVanBalk;
    KpZetBalkGeometrie(g);
}
