// The range of the large output spy page (see LmtSpionBereik.h).
#include "LmtSpionBereik.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "kpzeblib_nummerlijst.h"

namespace {

constexpr int kMaxVelden = 250;

std::string Tekst(int eerste, int laatste) {
    char t[32];
    if (eerste == laatste) std::snprintf(t, sizeof t, "%d", eerste);
    else std::snprintf(t, sizeof t, "%d-%d", eerste, laatste);
    return t;
}

// Start and length of the spans eerste..laatste (0-based).
void Zet(LmtSpionBereik& b, int eerste, int laatste, const std::vector<double>& velden) {
    double vanaf = 0, lengte = 0;
    for (int i = 0; i < eerste; ++i) vanaf += velden[static_cast<std::size_t>(i)];
    for (int i = eerste; i <= laatste; ++i) lengte += velden[static_cast<std::size_t>(i)];
    b.velden = Tekst(eerste + 1, laatste + 1);
    b.vanaf = vanaf;
    b.lengte = lengte;
    b.positie = SpionKlemPositie(b, b.positie);
}

}  // namespace

bool SpionLeesVelden(const std::string& tekst, const std::vector<double>& velden, LmtSpionBereik& b) {
    const int n = std::min<int>(static_cast<int>(velden.size()), kMaxVelden);
    if (n <= 0) return false;
    std::vector<int32_t> vlag(static_cast<std::size_t>(kMaxVelden), 0);
    int32_t err = 0;
    if (!LeesNummerLijst(tekst.c_str(), vlag.data(), kMaxVelden, &err, 0, 1)) return false;
    int eerste = -1, laatste = -1;
    for (int i = 0; i < kMaxVelden; ++i)
        if (vlag[static_cast<std::size_t>(i)]) {
            if (eerste < 0) eerste = i;
            laatste = i;
        }
    if (eerste < 0 || laatste >= n) return false;
    Zet(b, eerste, laatste, velden);
    return true;
}

std::string SpionVeldenVanBereik(double vanaf, double lengte, const std::vector<double>& velden) {
    if (velden.empty()) return "1";
    const int n = static_cast<int>(velden.size());
    double eind = 0;
    int eerste = n - 1;
    for (int i = 0; i < n; ++i) {
        eind += velden[static_cast<std::size_t>(i)];
        if (eind > vanaf + 0.001) {
            eerste = i;
            break;
        }
    }
    int laatste = eerste;
    while (laatste + 1 < n && eind + 0.001 < vanaf + lengte) {
        ++laatste;
        eind += velden[static_cast<std::size_t>(laatste)];
    }
    return Tekst(eerste + 1, laatste + 1);
}

std::string SpionHeleBalkVelden(int aantalVelden) { return Tekst(1, std::max(aantalVelden, 1)); }

int SpionKlemBalk(int nummer, int aantalBalken) { return std::clamp(nummer, 1, std::max(aantalBalken, 1)); }

void SpionVerschuifVelden(LmtSpionBereik& b, int stap, const std::vector<double>& velden) {
    const int n = static_cast<int>(velden.size());
    LmtSpionBereik nu = b;
    if (n <= 0 || !SpionLeesVelden(b.velden, velden, nu)) return;
    int eerste = 0, laatste = 0;
    std::sscanf(nu.velden.c_str(), "%d-%d", &eerste, &laatste);
    if (laatste < eerste) laatste = eerste;
    const int breedte = laatste - eerste + 1;
    const int start = std::clamp(eerste - 1 + breedte * stap, 0, std::max(n - breedte, 0));
    Zet(b, start, std::min(start + breedte - 1, n - 1), velden);
}

void SpionVerschuifVanaf(LmtSpionBereik& b, int stap, double balkLengte) {
    b.vanaf = std::clamp(b.vanaf + b.lengte * stap, 0.0, std::max(balkLengte - b.lengte, 0.0));
    b.positie = SpionKlemPositie(b, b.positie);
}

double SpionKlemPositie(const LmtSpionBereik& b, double positie) {
    return std::clamp(positie, b.vanaf, b.vanaf + std::max(b.lengte, 0.0));
}
