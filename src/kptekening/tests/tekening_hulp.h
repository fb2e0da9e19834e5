// Helpers of the drawing tests: the resource library bound once, a fresh model from the grillage builder,
// the drawn segments of a DXF text and the outside reader (ezdxf) of the files.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "KpRoosterBouwer.h"
#include "Tekening.h"
#include "dxf_hulp.h"
#include "kplib_taal.h"

namespace tekentest {

inline float ProgramRelease()
{
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    return major + minor / 100.0f + build / 10000.0f;
}

// The texts of the drawings come from the resource library.
class TaalOmgeving : public ::testing::Environment {
public:
    void SetUp() override
    {
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", ProgramRelease(), 1,
                                 nullptr);
        ASSERT_NE(lib_, nullptr) << KPLIB_GetTaalDllError();
    }
    void TearDown() override { KPLIB_CloseTaalDll(lib_); }

private:
    KpModule lib_ = nullptr;
};

// The groups of a DXF text as (code, value) pairs.
inline std::vector<std::pair<int, std::string>> Groepen(const std::string& t)
{
    std::vector<std::pair<int, std::string>> g;
    size_t p = 0;
    auto regel = [&](std::string* r) {
        if (p >= t.size())
            return false;
        size_t e = t.find('\n', p);
        if (e == std::string::npos)
            e = t.size();
        *r = t.substr(p, e - p);
        while (!r->empty() && (r->back() == '\r' || r->back() == ' '))
            r->pop_back();
        while (!r->empty() && r->front() == ' ')
            r->erase(r->begin());
        p = e + 1;
        return true;
    };
    std::string c, v;
    while (regel(&c) && regel(&v))
        g.emplace_back(std::stoi(c), v);
    return g;
}

// The entities of the ENTITIES section: kind, layer, and their groups.
struct Entiteit {
    std::string soort, laag;
    std::multimap<int, std::string> groepen;
    double Getal(int code, int n = 0) const
    {
        auto r = groepen.equal_range(code);
        for (auto it = r.first; it != r.second; ++it)
            if (n-- == 0)
                return std::stod(it->second);
        return NAN;
    }
    std::string Tekst(int code) const
    {
        auto it = groepen.find(code);
        return it == groepen.end() ? std::string() : it->second;
    }
};

inline std::vector<Entiteit> Entiteiten(const std::string& dxf)
{
    std::vector<Entiteit> uit;
    bool in = false;
    std::string sectie;
    const auto g = Groepen(dxf);
    for (size_t i = 0; i < g.size(); ++i) {
        if (g[i].first == 0 && g[i].second == "SECTION" && i + 1 < g.size()) {
            sectie = g[i + 1].second;
            in = sectie == "ENTITIES";
            continue;
        }
        if (!in)
            continue;
        if (g[i].first == 0) {
            if (g[i].second == "ENDSEC") {
                in = false;
                continue;
            }
            uit.push_back({g[i].second, "", {}});
        } else if (!uit.empty()) {
            if (g[i].first == 8)
                uit.back().laag = g[i].second;
            uit.back().groepen.emplace(g[i].first, g[i].second);
        }
    }
    return uit;
}

inline std::map<std::string, int> TelPerLaag(const std::vector<Entiteit>& e, const std::string& soort)
{
    std::map<std::string, int> n;
    for (const auto& x : e)
        if (x.soort == soort)
            ++n[x.laag];
    return n;
}

}  // namespace tekentest
