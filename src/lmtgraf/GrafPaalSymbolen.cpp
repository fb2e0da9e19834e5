// The pile symbols: each a rectangle or an octagon with its hatch families, built for the half sizes of the pile.
#include "GrafPaalSymbolen.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr size_t kMaxPunten = 45;
constexpr size_t kMaxLijnen = 21;

// The strokes of one symbol, kept within the 45 points and 21 polylines of the symbol buffer.
struct Streken {
    KpgPolyObj lijnen;
    size_t punten = 0;
    bool Past(size_t n) const { return punten + n <= kMaxPunten && lijnen.size() < kMaxLijnen; }
    void Lijn(std::vector<KpgPunt> p)
    {
        if (!Past(p.size()))
            return;
        punten += p.size();
        lijnen.push_back(std::move(p));
    }
    void Segment(double x1, double y1, double x2, double y2)
    {
        if (std::fabs(x2 - x1) < 0.001 && std::fabs(y2 - y1) < 0.001)
            return;
        Lijn({{x1, y1}, {x2, y2}});
    }
};

// rot(x, y, a) = (x cos a + y sin a, y cos a - x sin a), placed about (cx, cy).
KpgPunt Rot(double cx, double cy, double x, double y, double a)
{
    const double c = std::cos(a), s = std::sin(a);
    return {cx + x * c + y * s, cy + y * c - x * s};
}

void Rechthoek(Streken& st, double a, double b) { st.Lijn({{-a, -b}, {a, -b}, {a, b}, {-a, b}, {-a, -b}}); }

void Achthoek(Streken& st, double a, double b)
{
    const double k = 0.382;
    st.Lijn({{-a, -k * b}, {-a, k * b}, {-k * a, b}, {k * a, b}, {a, k * b}, {a, -k * b}, {k * a, -b}, {-k * a, -b},
             {-a, -k * b}});
}

// Hatch of an octagon: type 1 every line, 3 the horizontal lines outside the middle band, 4 horizontal and
// vertical lines outside the middle band, 5 the half lines on the positive side of the centre axes.
void AchthoekArcering(Streken& st, double a, double b, int k, int type)
{
    const double band = 0.382;
    for (int j = (type == 5 ? 0 : 1 - k); j <= k - 1; ++j) {
        const double y = j * b / k, x = j * a / k;
        const double hx = std::fabs(y) > band * b ? a - (std::fabs(y) - band * b) : a;
        const double hy = std::fabs(x) > band * a ? b - (std::fabs(x) - band * a) : b;
        const bool buitenY = std::fabs(y) > band * b, buitenX = std::fabs(x) > band * a;
        const bool horizontaal = type == 1 || type == 5 || ((type == 3 || type == 4) && buitenY);
        const bool verticaal = type == 1 || type == 5 || (type == 4 && buitenX);
        if (horizontaal)
            st.Segment(type == 5 ? 0 : -hx, y, hx, y);
        if (verticaal)
            st.Segment(x, type == 5 ? 0 : -hy, x, hy);
    }
}

// Family A: the triangle above the rising diagonal hatched parallel to it.
void FamilieA(Streken& st, double cx, double cy, double a, double b, double hoek, int k)
{
    for (int i = -k; i <= k; ++i) {
        const double t = static_cast<double>(i) / k;
        const KpgPunt p = Rot(cx, cy, -a, t * b, hoek), q = Rot(cx, cy, -t * a, b, hoek);
        st.Segment(p.x, p.y, q.x, q.y);
    }
}

// Family B: the whole rectangle hatched parallel to the rising diagonal.
void FamilieB(Streken& st, double cx, double cy, double a, double b, double hoek, int k)
{
    FamilieA(st, cx, cy, a, b, hoek, k);
    for (int i = -k; i <= k; ++i) {
        const double t = static_cast<double>(i) / k;
        const KpgPunt p = Rot(cx, cy, a, -t * b, hoek), q = Rot(cx, cy, t * a, -b, hoek);
        st.Segment(p.x, p.y, q.x, q.y);
    }
}

// Family C: the lower triangle between the two diagonals hatched.
void FamilieC(Streken& st, double cx, double cy, double a, double b, double hoek, int k)
{
    for (int i = -k; i <= k; ++i) {
        const double t = static_cast<double>(i) / k;
        const KpgPunt p = Rot(cx, cy, -t * a, -b, hoek), q = Rot(cx, cy, a / 2 - t * a / 2, t * b / 2 - b / 2, hoek);
        st.Segment(p.x, p.y, q.x, q.y);
    }
}

// Family D: the upper right hatched, slanted lines across, and the lower right triangle.
void FamilieD(Streken& st, double cx, double cy, double a, double b, double hoek, int k)
{
    const double xc = cx + a / 2;
    FamilieA(st, xc, cy + b, a, b, hoek, k);
    for (int i = -k; i <= k; ++i) {
        const double t = static_cast<double>(i) / k;
        const KpgPunt p = Rot(xc, cy - b, -a, t * b, hoek), q = Rot(xc, cy + b, a, t * b, hoek);
        st.Segment(p.x, p.y, q.x, q.y);
    }
    FamilieA(st, xc, cy - b, a, b, hoek + M_PI, k);
}

Streken BouwSymbool(bool rond, int n, double w, double h)
{
    Streken st;
    if (rond) {
        Achthoek(st, w, h);
        if (n == 1 || n == 3 || n == 4 || n == 5)
            AchthoekArcering(st, w, h, 4, n);
        return st;
    }
    Rechthoek(st, w, h);
    switch (n) {
    case 1: FamilieB(st, 0, 0, w, h, 0, 2); break;
    case 3:
        st.Segment(0, -h, 0, h);
        FamilieD(st, w / 4, 0, w / 2, h / 2, 0, 1);
        break;
    case 4: FamilieA(st, 0, 0, w, h, M_PI, 2); break;
    case 5:
        st.Segment(0, -h, 0, h);
        FamilieB(st, -w / 2, h / 2, w / 2, h / 2, 0, 1);
        st.Segment(-w, 0, w, 0);
        FamilieB(st, w / 2, -h / 2, w / 2, h / 2, 0, 1);
        break;
    case 6:
        st.Segment(-w, -h, w, h);
        st.Segment(w, -h, -w, h);
        FamilieC(st, 0, 0, w, h, 0, 2);
        FamilieC(st, 0, 0, w, h, M_PI, 2);
        break;
    case 7: Achthoek(st, w / 2, w / 2); break;
    case 8:
        st.Segment(0, 0, 0, h);
        st.Segment(0, 0, w, 0);
        FamilieB(st, w / 2, h / 2, w / 2, h / 2, 0, 1);
        break;
    case 9:
        st.Segment(w, -h, 0, h);
        FamilieC(st, 0, h, w, 2 * h, 0, 2);
        break;
    case 10:
        FamilieA(st, 0, 0, w, h, M_PI, 2);
        FamilieC(st, 0, 0, w, h, M_PI / 2, 2);
        break;
    default: break;
    }
    return st;
}

std::string Hoofdletters(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

const KpgPolyObj& PaalSymboolStreken(bool rond, int nummer, double halfB, double halfH)
{
    // The symbol built last is kept: the piles of one type follow each other.
    static struct {
        bool geldig = false;
        bool rond = false;
        int nummer = 0;
        double w = 0, h = 0;
        KpgPolyObj lijnen;
    } cache;
    if (!cache.geldig || cache.rond != rond || cache.nummer != nummer || std::fabs(cache.w - halfB) > 0.01 ||
        std::fabs(cache.h - halfH) > 0.01) {
        cache.lijnen = BouwSymbool(rond, nummer, halfB, halfH).lijnen;
        cache.geldig = true;
        cache.rond = rond;
        cache.nummer = nummer;
        cache.w = halfB;
        cache.h = halfH;
    }
    return cache.lijnen;
}

void PaalSymboolKeuze(const std::string& blokNaam, int paalType, int typeIndex, bool* rond, int* nummer)
{
    const std::string n = Hoofdletters(blokNaam);
    *nummer = typeIndex + 1;
    if (n.rfind("PAAL_R", 0) == 0) {
        *rond = true;
        std::sscanf(n.c_str() + 6, "%d", nummer);
        if (*nummer > 5)
            *nummer = typeIndex;
    } else if (n.rfind("PAAL", 0) == 0) {
        *rond = false;
        std::sscanf(n.c_str() + 4, "%d", nummer);
        if (*nummer > 10)
            *nummer = typeIndex;
    } else {
        *rond = paalType == 1;
    }
}

double PaalRotatie(double hoek) { return std::fmod(hoek + 720 + 44.1234567, 90) - 44.1234567; }

