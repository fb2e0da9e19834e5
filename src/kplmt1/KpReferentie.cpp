// Reference geometry of beam ends (node numbers and grid-line crossings) and the names of new grid lines.
#include "KpReferentie.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "kputl_geom.h"

namespace {

bool IsScheiding(char c) { return c == ' ' || c == ';'; }

bool GelijkZonderHoofdletters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int AantalKnopen(const KpModel& m) { return m.g_pKnopen ? m.g_pKnopen->count : 0; }
int AantalStramienen(const KpModel& m) { return m.g_pStramienen ? m.g_pStramienen->count : 0; }

bool IsLeeg(std::string_view s) {
    for (char c : s)
        if (c != ' ') return false;
    return true;
}

// Resolves one reference text as IsGeldigeReferentie does.
bool LosOp(const KpModel& m, std::string_view tekst, double punt[3]) {
    std::string a, b;
    if (!SplitsReferentie(tekst, a, b)) return false;
    if (b.empty()) {
        for (char c : a)
            if (!std::isdigit(static_cast<unsigned char>(c)) && c != ' ') return false;
        const long n = std::strtol(a.c_str(), nullptr, 10);
        if (n < 1 || n > AantalKnopen(m)) return false;
    }
    return KPDGR_BepRefCoord(m, a, b, punt);
}

void VerwijderBlancoAchter(std::string& s) {
    while (s.size() > 1 && s.back() == ' ') s.pop_back();
}

}  // namespace

bool SplitsReferentie(std::string_view tekst, std::string& eerste, std::string& tweede) {
    eerste.clear();
    tweede.clear();
    tekst = tekst.substr(0, std::min<std::size_t>(tekst.size(), 11));
    if (auto nul = tekst.find('\0'); nul != std::string_view::npos) tekst = tekst.substr(0, nul);
    std::size_t i = 0;
    for (std::string* doel : {&eerste, &tweede}) {
        while (i < tekst.size() && IsScheiding(tekst[i])) ++i;
        while (i < tekst.size() && !IsScheiding(tekst[i])) doel->push_back(tekst[i++]);
    }
    return !eerste.empty();
}

std::string GetStramienNaam(const KpModel& m, int index) {
    if (index < 0 || index >= AantalStramienen(m)) return {};
    std::string naam = KpTekst(KpRecord<Stramien>(m.g_pStramienen, index)->Description);
    if (IsLeeg(naam)) naam = std::to_string(index + 1);
    return naam;
}

int ZoekStramienOpNaam(const KpModel& m, std::string_view naam, double lijn[4]) {
    for (int i = 0; i < AantalStramienen(m); ++i) {
        const std::string s = GetStramienNaam(m, i).substr(0, 5);
        if (!GelijkZonderHoofdletters(s, naam)) continue;
        const Stramien* r = KpRecord<Stramien>(m.g_pStramienen, i);
        lijn[0] = r->Xstart;
        lijn[1] = r->Ystart;
        lijn[2] = r->Xend;
        lijn[3] = r->Yend;
        return 1;
    }
    return 0;
}

bool KPDGR_BepRefCoord(const KpModel& m, std::string_view eerste, std::string_view tweede, double punt[3]) {
    if (!tweede.empty() && !IsLeeg(tweede)) {
        double a[4], b[4];
        if (!ZoekStramienOpNaam(m, eerste, a) || !ZoekStramienOpNaam(m, tweede, b)) return false;
        double xs = 0, ys = 0, t1 = 0, t2 = 0;
        if (!GetSnyPunt2lijnen(a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3], &xs, &ys, &t1, &t2)) return false;
        // Crossing points are taken in single precision.
        punt[0] = static_cast<float>(xs);
        punt[1] = static_cast<float>(ys);
        punt[2] = 0;
        return true;
    }
    const long n = std::strtol(std::string(eerste).c_str(), nullptr, 10);
    if (n < 1 || n > AantalKnopen(m)) return false;
    const Knoop* k = KpRecord<Knoop>(m.g_pKnopen, static_cast<int32_t>(n - 1));
    punt[0] = k->X;
    punt[1] = k->Y;
    punt[2] = 0;
    return true;
}

bool IsGeldigeReferentie(const KpModel& m, std::string_view tekst) {
    double p[3];
    return LosOp(m, tekst, p);
}

int BepBalkCoord(const KpModel& m, std::string_view begin, std::string_view eind, double offset, float* coord) {
    if (!coord) return 3;
    for (int k = 0; k < 4; ++k) coord[k] = 0;
    double a[3], b[3];
    if (!LosOp(m, begin, a)) return 1;
    if (!LosOp(m, eind, b)) return 2;
    double x1 = a[0], y1 = a[1], x2 = b[0], y2 = b[1];
    const double L = std::hypot(x2 - x1, y2 - y1);
    if (L > 1e-10) {
        // Both ends moved to the left of the beam direction: (x - o u_y, y + o u_x).
        const double ux = (x2 - x1) / L, uy = (y2 - y1) / L;
        x1 -= offset * uy;
        y1 += offset * ux;
        x2 -= offset * uy;
        y2 += offset * ux;
    }
    coord[0] = static_cast<float>(x1);
    coord[1] = static_cast<float>(y1);
    coord[2] = static_cast<float>(x2);
    coord[3] = static_cast<float>(y2);
    return 0;
}

void KpBalkCoordinatenBepalen(KpModel& m, int beam) {
    if (beam < 0 || beam >= GetAantalBalken(m)) return;
    BalkRecord& r = GetBalk(m, beam)->rec;
    float c[4];
    if (BepBalkCoord(m, KpTekst(r.PositionStart), KpTekst(r.PositionEnd), r.EccentricityY, c) != 0) return;
    r.Xstart = c[0];
    r.Ystart = c[1];
    r.Xend = c[2];
    r.Yend = c[3];
}

// ---------------------------------------------------------------- grid-line names

bool IsStramienNaamVrij(const KpModel& m, std::string& naam) {
    std::string zonder;
    for (char c : naam)
        if (c != ' ') zonder.push_back(c);
    naam = zonder;
    for (int i = 0; i < AantalStramienen(m); ++i) {
        std::string s = KpTekst(KpRecord<Stramien>(m.g_pStramienen, i)->Description);
        std::string t;
        for (char c : s)
            if (c != ' ') t.push_back(c);
        if (GelijkZonderHoofdletters(t, naam)) return false;
    }
    return true;
}

std::string StramienNaamOphogen(const KpModel& m, int vlag, std::string_view invoer) {
    if (vlag == 0) return "A";
    std::string naam(invoer.substr(0, std::min<std::size_t>(invoer.size(), 11)));
    for (int poging = 1;; ++poging) {
        VerwijderBlancoAchter(naam);
        if (naam.empty()) return naam;
        const char c = naam.back();
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t begin = naam.size();
            while (begin > 0 && std::isdigit(static_cast<unsigned char>(naam[begin - 1]))) --begin;
            const long n = std::strtol(naam.c_str() + begin, nullptr, 10);
            naam = naam.substr(0, begin) + std::to_string(n + 1);
            if (naam.size() > 3) {
                naam = naam.substr(0, begin) + "0";
                for (std::size_t j = begin; j-- > 0;) {
                    const char l = naam[j];
                    if (!std::isalpha(static_cast<unsigned char>(l))) break;
                    if (std::toupper(static_cast<unsigned char>(l)) != 'Z') {
                        ++naam[j];
                        break;
                    }
                    if (j == 0) {
                        naam.clear();
                        break;
                    }
                }
            }
        } else if (c == 'Z' || c == 'z') {
            naam.back() = c == 'Z' ? 'A' : 'a';
            std::size_t j = naam.size() - 1;
            while (j > 0 && (naam[j - 1] == 'Z' || naam[j - 1] == 'z')) --j;
            if (j > 0) {
                ++naam[j - 1];
            } else if (naam.size() <= 2) {
                // Z gives AA, ZZ gives AAA.
                for (char& l : naam) l = (c == 'Z') ? 'A' : 'a';
                naam.insert(naam.begin(), c == 'Z' ? 'A' : 'a');
            } else {
                naam.clear();
            }
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            ++naam.back();
        } else {
            naam.clear();
        }
        if (naam.empty() || poging >= kMaxStramienen || IsStramienNaamVrij(m, naam)) return naam;
    }
}

std::string StramienNaamVerlagen(const KpModel& m, std::string_view invoer) {
    std::string naam(invoer.substr(0, std::min<std::size_t>(invoer.size(), 7)));
    for (int poging = 1;; ++poging) {
        VerwijderBlancoAchter(naam);
        if (naam.empty()) return naam;
        const char c = naam.back();
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t begin = naam.size();
            while (begin > 0 && std::isdigit(static_cast<unsigned char>(naam[begin - 1]))) --begin;
            const long n = std::strtol(naam.c_str() + begin, nullptr, 10);
            naam.resize(begin);
            if (n >= 1) {
                naam += std::to_string(n - 1);
            } else if (begin == 0 || static_cast<unsigned char>(naam[begin - 1]) < 'B') {
                naam = "999";
            } else {
                --naam[begin - 1];
                naam += "99";
                if (naam.size() > 4) naam.resize(4);
            }
        } else if (c == 'A' || c == 'a') {
            naam.back() = c == 'A' ? 'Z' : 'z';
            std::size_t j = naam.size() - 1;
            while (j > 0 && (naam[j - 1] == 'A' || naam[j - 1] == 'a')) --j;
            if (j > 0)
                --naam[j - 1];
            else
                naam = "ZZZ";
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            --naam.back();
        } else {
            naam.clear();
        }
        if (naam.empty() || poging >= kMaxStramienen || IsStramienNaamVrij(m, naam)) return naam;
    }
}

std::string StramienNaamVoorstel(const KpModel& m, int positie) {
    if (positie > 0) return StramienNaamOphogen(m, positie, GetStramienNaam(m, positie - 1));
    if (AantalStramienen(m) > 1) {
        const std::string volgende = KpTekst(KpRecord<Stramien>(m.g_pStramienen, 1)->Description);
        if (!IsLeeg(volgende)) return StramienNaamVerlagen(m, volgende);
    }
    return "A";
}
