// Verdicts and reasons of the concrete design (see ruzer1_uitslag.h).
#include "ruzer1_uitslag.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "kplib_texts.h"

namespace ruzer1 {

const char* BetonOordeelWoord(BetonOordeel o) {
    switch (o) {
    case BetonOordeel::Voldoet: return "passes";
    case BetonOordeel::NietGetoetst: return "not-checked";
    case BetonOordeel::VoldoetNiet: return "fails";
    case BetonOordeel::NietOntworpen: return "not-designed";
    }
    return "not-designed";
}

BetonReden MaakReden(int nummer, int soort, BetonGevolg gevolg, double positie, int zijde) {
    BetonReden r;
    r.nummer = nummer;
    r.soort = soort;
    r.gevolg = gevolg;
    r.positie = positie;
    r.zijde = zijde;
    return r;
}

BetonOordeel BetonOordeelVanGevolg(BetonGevolg g) {
    switch (g) {
    case BetonGevolg::Opmerking: return BetonOordeel::Voldoet;
    case BetonGevolg::NietGetoetst: return BetonOordeel::NietGetoetst;
    case BetonGevolg::VoldoetNiet: return BetonOordeel::VoldoetNiet;
    case BetonGevolg::NietOntworpen: return BetonOordeel::NietOntworpen;
    }
    return BetonOordeel::NietOntworpen;
}

BetonOordeel BetonOordeelSlechtste(BetonOordeel a, BetonOordeel b) {
    return static_cast<int32_t>(a) >= static_cast<int32_t>(b) ? a : b;
}

BetonReden& BetonUitslag::Voeg(BetonReden r) {
    oordeel = BetonOordeelSlechtste(oordeel, BetonOordeelVanGevolg(r.gevolg));
    for (BetonReden& b : redenen)
        if (b == r) return b;
    redenen.push_back(std::move(r));
    return redenen.back();
}

void VoegRedenToe(std::vector<BetonReden>& lijst, BetonReden r) {
    if (std::find(lijst.begin(), lijst.end(), r) == lijst.end()) lijst.push_back(std::move(r));
}

namespace {

// A value in the C locale: whole numbers without decimals, others with two.
std::string Getal(double v) {
    char buf[64];
    const bool heel = std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15;
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, heel ? 0 : 2);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
}

void Vervang(std::string& s, const std::string& wat, const std::string& door) {
    if (wat.empty()) return;
    for (std::size_t p = s.find(wat); p != std::string::npos; p = s.find(wat, p + door.size()))
        s.replace(p, wat.size(), door);
}

}  // namespace

std::string BetonRedenTekst(const BetonReden& r, int norm) {
    std::string t = GetResTekst_Norm(nullptr, "BET_OPM_EN2006", r.nummer + 1, norm);
    if (t.empty()) t = "[" + std::to_string(r.nummer) + "]";
    // the longer names first, so that "$TEKST2" is not taken for "$TEKST"
    auto argumenten = r.argumenten;
    std::stable_sort(argumenten.begin(), argumenten.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [naam, tekst] : argumenten) Vervang(t, naam, tekst);
    if (std::isfinite(r.waarde) && r.waarde > kGeenPlaats + 0.5) Vervang(t, "$VAL", Getal(r.waarde));
    if (std::isfinite(r.grens) && r.grens > kGeenPlaats + 0.5) Vervang(t, "$MIN", Getal(r.grens));
    return t;
}

}  // namespace ruzer1
