// What the optimisation's results dialog lists (see StaalOptimLijst.h).
#include "StaalOptimLijst.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "kplib_texts.h"
#include "kpprf.h"

namespace {

// A unity check counts as exceeded above 1.004999.
constexpr float kGrens = 1.004999f;

std::string MetRichting(const std::string& naam, char letter) {
    char b[64] = {};
    std::memcpy(b, naam.data(), std::min<std::size_t>(naam.size(), 47));
    KPPRF_AddRichtingLetter(b, sizeof b, letter == 'Z' ? 1 : 0, KPPRF_BepaalProfielTypeUitNaam(b));
    return b;
}

std::vector<std::string> Tokens() {
    std::vector<std::string> t;
    std::stringstream ss(GetResTekst(nullptr, 20731, 0));
    for (std::string s; std::getline(ss, s, ';') && t.size() < 5;) t.push_back(s);
    while (t.size() < 4) t.emplace_back();
    return t;
}

std::string Eigenschap(const OptimProfiel& p, char letter, int sorteer) {
    char b[48];
    switch (sorteer) {
    case 2: std::snprintf(b, sizeof b, " (h=%.0f)", static_cast<double>(p.h)); break;
    case 3: std::snprintf(b, sizeof b, " (b=%.0f)", static_cast<double>(p.b)); break;
    case 4: std::snprintf(b, sizeof b, " (I=%.0f)", static_cast<double>(letter == 'Z' ? p.Iz : p.Iy) / 1e4); break;
    case 5: std::snprintf(b, sizeof b, " (Wel=%.0f)", static_cast<double>(letter == 'Z' ? p.Welz : p.Wely) / 1000); break;
    default: std::snprintf(b, sizeof b, " (A=%.0f)", static_cast<double>(p.A)); break;
    }
    return b;
}

}  // namespace

std::string OptimRes_GroepRegel(const OptimGroep& g, int i) {
    char b[128];
    std::snprintf(b, sizeof b, "%d:%-8s", i + 1, g.naam.c_str());
    std::string s = b;
    if (g.gekozen >= 0 && g.gekozen < static_cast<int>(g.kandidaten.size())) {
        if (s.size() > 12) s = std::to_string(i + 1) + ":";
        s += " --> " + MetRichting(g.kandidaten[static_cast<std::size_t>(g.gekozen)].naam, g.letter);
    }
    return s;
}

OptimResLijst OptimRes_Kandidaten(const OptimGroep& g, int maxAantal, int sorteer) {
    OptimResLijst l;
    const int n = static_cast<int>(std::min(g.kandidaten.size(), g.resultaten.size()));
    if (n == 0) {
        l.leeg = true;
        l.regels = {GetResTekst(nullptr, 20731, 2), GetResTekst(nullptr, 20731, 3)};
        l.kandidaat = {-1, -1};
        return l;
    }
    std::size_t breedte = 8;
    for (int c = 0; c < n; ++c)
        if (g.resultaten[static_cast<std::size_t>(c)].ernst >= 0)
            breedte = std::max(breedte, MetRichting(g.kandidaten[static_cast<std::size_t>(c)].naam, g.letter).size());
    int start = -1;
    for (int c = 0; c < n && start < 0; ++c) {
        const OptimResultaat& r = g.resultaten[static_cast<std::size_t>(c)];
        if (r.ernst >= 0 && r.unity < kGrens) start = c;
    }
    if (start < 0) start = n - 1;
    const std::vector<std::string> tok = Tokens();
    int aantal = 0;
    for (int c = start; c < n && aantal < maxAantal; ++c) {
        const OptimResultaat& r = g.resultaten[static_cast<std::size_t>(c)];
        if (r.ernst < 0) {
            l.regels.push_back(GetResTekst(nullptr, 20731, 11));
            l.kandidaat.push_back(-1);
            continue;
        }
        if (c != start && r.unity > kGrens) continue;
        std::string s = MetRichting(g.kandidaten[static_cast<std::size_t>(c)].naam, g.letter);
        s.resize(std::max(s.size(), breedte), ' ');
        char u[48];
        std::snprintf(u, sizeof u, tok[0].c_str(), static_cast<double>(r.unity));
        s += u;
        if (r.combinatieType == 6) s += tok[3];
        else if (r.ernst > 5) s += tok[1];
        else if (r.ernst > 1) s += tok[2];
        s += Eigenschap(g.kandidaten[static_cast<std::size_t>(c)], g.letter, sorteer);
        if (l.geselecteerd < 0 && r.unity < kGrens) l.geselecteerd = static_cast<int>(l.regels.size());
        l.regels.push_back(s);
        l.kandidaat.push_back(c);
        ++aantal;
    }
    return l;
}
