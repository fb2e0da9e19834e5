// The outcome of the steel check of one element (see StaalUitslag.h) and the decision of the run that makes it.
#include "StaalUitslag.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <tuple>

#include "StaalToetsRun.h"
#include "kplib_texts.h"
#include "kpprf.h"
#include "kpstl_meldingen.h"

namespace {

constexpr int kTekstMeldingen = 40015;  // the messages of the steel check, line <code>

// Fills a message line with its values. Only the conversions of numbers take a value (d and i rounded, the float
// conversions as they are); "%%" is a percent sign; a conversion beyond the values given prints nothing, so a line
// never shows a value that is not there.
std::string VulIn(const std::string& sjabloon, const std::vector<float>& waarden) {
    std::string uit;
    std::size_t v = 0;
    for (std::size_t i = 0; i < sjabloon.size(); ++i) {
        if (sjabloon[i] != '%') {
            uit += sjabloon[i];
            continue;
        }
        if (i + 1 < sjabloon.size() && sjabloon[i + 1] == '%') {
            uit += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < sjabloon.size() && std::string_view("-+ #0123456789.").find(sjabloon[j]) != std::string_view::npos) ++j;
        while (j < sjabloon.size() && std::string_view("hlLqjzt").find(sjabloon[j]) != std::string_view::npos) ++j;
        if (j >= sjabloon.size()) break;
        const char c = sjabloon[j];
        std::string spec = sjabloon.substr(i, j - i);
        spec.erase(std::remove_if(spec.begin(), spec.end(),
                                  [](char k) { return std::string_view("hlLqjzt").find(k) != std::string_view::npos; }),
                   spec.end());
        char buf[64] = {};
        if (std::string_view("fFeEgG").find(c) != std::string_view::npos) {
            if (v < waarden.size()) std::snprintf(buf, sizeof buf, (spec + c).c_str(), static_cast<double>(waarden[v]));
            ++v;
        } else if (c == 'd' || c == 'i') {
            if (v < waarden.size() && std::isfinite(waarden[v]) && std::fabs(waarden[v]) < 2e9f)
                std::snprintf(buf, sizeof buf, (spec + 'd').c_str(), static_cast<int>(std::lround(waarden[v])));
            ++v;
        }
        uit += buf;
        i = j;
    }
    return uit;
}

bool HeeftWaardeVeld(const std::string& t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '%') continue;
        if (i + 1 < t.size() && t[i + 1] == '%') {
            ++i;
            continue;
        }
        return true;
    }
    return false;
}

}  // namespace

const char* StaalUcSoortNaam(int soort) {
    static const char* const namen[kUcAantal] = {"section",           "buckling",        "ltb", "buckling_ltb",
                                                 "additional_deflection", "final_deflection", "horizontal_displacement"};
    return soort >= 0 && soort < kUcAantal ? namen[soort] : "?";
}

const char* StaalOordeelWoord(StaalOordeel o) {
    switch (o) {
        case StaalOordeel::Voldoet: return "ok";
        case StaalOordeel::VoldoetNiet: return "fails";
        case StaalOordeel::NietTeToetsen: return "failed";
        case StaalOordeel::NietGetoetst: return "not_checked";
    }
    return "?";
}

const char* StaalOordeelTekst(StaalOordeel o) {
    switch (o) {
        case StaalOordeel::Voldoet: return "voldoet";
        case StaalOordeel::VoldoetNiet: return "voldoet niet";
        case StaalOordeel::NietTeToetsen: return "niet te toetsen";
        case StaalOordeel::NietGetoetst: return "niet getoetst";
    }
    return "?";
}

std::string StaalMeldingTekst(int code, const std::vector<float>& waarden, bool overschrijding) {
    if (code < 1 || code > kpstl::kMldMax) return "?" + std::to_string(code);
    std::string sjabloon = GetResTekst(nullptr, kTekstMeldingen, code);
    // the line starts with its code in brackets ("[ 53] ..."): the code is shown by the outputs themselves
    if (!sjabloon.empty() && sjabloon.front() == '[') {
        const std::size_t sluit = sjabloon.find(']');
        if (sluit != std::string::npos) sjabloon.erase(0, sjabloon.find_first_not_of(' ', sluit + 1));
    }
    std::string t = VulIn(sjabloon, waarden);
    if (overschrijding && !waarden.empty() && !HeeftWaardeVeld(sjabloon)) {
        char buf[48];
        std::snprintf(buf, sizeof buf, " (U.C. = %.3f)", static_cast<double>(waarden.front()));
        t += buf;
    }
    return t;
}

std::string StaalProfielSoortNietGetoetst(int type) {
    const KPPRF_TYPE t = static_cast<KPPRF_TYPE>(type);
    if (type == 50) return "Sigmabeam";
    if (KPPRF_IsDeltabeamProfiel(t)) return "Deltabeam";
    if (KPPRF_IsRaatProfiel(t)) return "raatligger";
    if (KPPRF_IsGeintegreerdProfiel(t) || type == 21) return "geïntegreerde ligger";
    if (KPPRF_IsSamengesteldStaalProfiel(t)) return "samengesteld profiel";
    if (KPPRF_IsStaalBetonProfiel(t)) return "met beton gevulde buis";
    return {};
}

std::string StaalCombinatieLijst(const std::vector<int>& c) {
    std::string s;
    for (std::size_t i = 0; i < c.size();) {
        std::size_t j = i;
        while (j + 1 < c.size() && c[j + 1] == c[j] + 1) ++j;
        if (!s.empty()) s += ", ";
        s += std::to_string(c[i]);
        if (j > i) s += "-" + std::to_string(c[j]);
        i = j + 1;
    }
    return s;
}

StaalElementUitslag StaalBesluitUitslag(const StaalUitslagInvoer& in) {
    StaalElementUitslag r;
    const StaalUcElement& u = in.uc;
    // the categories and the governing one (the largest unity; on a tie the earlier category)
    for (int k = 0; k < kUcAantal; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        if (!u.gezet[i]) continue;
        r.categorieen[i] = StaalCategorieUnity{u.unity[i], std::abs(u.geval[i])};
        if (!r.unity || u.unity[i] > *r.unity) r.unity = u.unity[i], r.categorie = k, r.combinatie = std::abs(u.geval[i]);
    }
    r.sterkte = u.sterkte;
    // the reasons: one per code and text, with the combinations that gave it; an exceedance keeps its largest unity
    // (grouped by code and values first, so that a message repeated in every combination is formatted once; groups
    // whose texts come out the same are joined after)
    std::map<std::tuple<int, int, std::vector<float>>, StaalReden> groepen;
    for (const StaalMeldingRec& m : in.meldingen) {
        const int ernst = KPSTL_Bepaal_Ernst_Melding(m.code);
        if (ernst < 2) continue;
        const bool over = m.soort == 1;
        std::vector<float> w;
        for (int k = 0; k < std::clamp(m.aantal, 0, 3); ++k) w.push_back(m.waarden[static_cast<std::size_t>(k)]);
        StaalReden& g = groepen[{ernst > 5 ? 0 : 1, m.code, over ? std::vector<float>{} : w}];
        if (g.ernst == 0) {
            g.code = m.code, g.ernst = ernst, g.overschrijding = over, g.waarden = w;
        } else if (over && !w.empty() && (g.waarden.empty() || w.front() > g.waarden.front())) {
            g.waarden = w;
        }
        const int c = std::abs(m.geval);
        if (m.geval < 0 && (g.combinaties.empty() || g.combinaties.back() != c) &&
            !std::binary_search(g.combinaties.begin(), g.combinaties.end(), c)) {
            if (g.combinaties.empty() || c < g.combinaties.front()) g.type = m.type, g.situatie = m.situatie;
            g.combinaties.insert(std::upper_bound(g.combinaties.begin(), g.combinaties.end(), c), c);
        }
    }
    bool fout = false, nietVerifieerbaar = false;
    const std::string soort = StaalProfielSoortNietGetoetst(u.profielType);
    std::vector<StaalReden> lijst;
    for (auto& paar : groepen) {
        StaalReden& g = paar.second;  // a plain reference: clang before 16 cannot capture a structured binding
        g.tekst = StaalMeldingTekst(g.code, g.waarden, g.overschrijding);
        auto zelfde = std::find_if(lijst.begin(), lijst.end(), [&](const StaalReden& o) {
            return o.code == g.code && o.overschrijding == g.overschrijding && o.tekst == g.tekst;
        });
        if (zelfde != lijst.end()) {
            std::vector<int> samen;
            if (!g.combinaties.empty() && (zelfde->combinaties.empty() || g.combinaties.front() < zelfde->combinaties.front()))
                zelfde->type = g.type, zelfde->situatie = g.situatie;
            std::set_union(zelfde->combinaties.begin(), zelfde->combinaties.end(), g.combinaties.begin(),
                           g.combinaties.end(), std::back_inserter(samen));
            zelfde->combinaties = std::move(samen);
        } else {
            lijst.push_back(std::move(g));
        }
    }
    for (StaalReden& g : lijst) {
        if ((g.code == kpstl::MLD_NIET_GETOETST || g.code == kpstl::MLD_STAALBETON) && !soort.empty()) {
            if (!g.tekst.empty() && g.tekst.back() == '.') g.tekst.pop_back();
            g.tekst += " (" + soort + ").";
        }
        if (g.ernst > 5 && !g.overschrijding) {
            if (g.code == kpstl::MLD_NIET_GETOETST || g.code == kpstl::MLD_STAALBETON)
                nietVerifieerbaar = true;
            else
                fout = true;
        }
        r.redenen.push_back(std::move(g));
    }
    bool overschreden = false;
    for (const auto& c : r.categorieen) overschreden = overschreden || (c && StaalUnityOverschreden(c->unity));
    if (overschreden)
        r.oordeel = StaalOordeel::VoldoetNiet;
    else if (fout || (u.status == 2 && !nietVerifieerbaar))
        r.oordeel = StaalOordeel::NietTeToetsen;
    else if (nietVerifieerbaar) {
        r.oordeel = StaalOordeel::NietGetoetst;
        r.nietGetoetst = soort.empty() ? "profieltype zonder staaltoets" : soort;
    } else if (!in.geselecteerd) {
        r.oordeel = StaalOordeel::NietGetoetst;
        r.nietGetoetst = "niet geselecteerd";
        StaalReden g;
        g.code = 58, g.ernst = KPSTL_Bepaal_Ernst_Melding(58);
        g.tekst = StaalMeldingTekst(58, {}, false);
        r.redenen.push_back(std::move(g));
    } else if (u.situaties == 0) {
        // no combination of a type the run checks (fundamental, characteristic, quasi-permanent, frequent)
        r.oordeel = StaalOordeel::NietGetoetst;
        r.nietGetoetst = "geen combinatie";
        StaalReden g;
        g.tekst = "Geen belastingcombinatie van een soort die de staalcontrole toetst.";
        r.redenen.push_back(std::move(g));
    } else
        r.oordeel = StaalOordeel::Voldoet;
    return r;
}
