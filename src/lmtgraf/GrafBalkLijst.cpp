// GrafBalkLijst.cpp - the beam selection list and its text.
#include <cstdint>
#include <vector>

#include "GrafSelectie.h"
#include "kpzeblib_nummerlijst.h"

namespace {
BalkSelectie gSelectie;
}

BalkSelectie& GetBalkSelectie() { return gSelectie; }

std::string BalkSelectie::Tekst() const
{
    std::string t;
    for (size_t i = 0; i < vlag.size();) {
        if (!vlag[i]) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j + 1 < vlag.size() && vlag[j + 1])
            ++j;
        std::string stuk = std::to_string(i + 1);
        if (j > i)
            stuk += "-" + std::to_string(j + 1);
        if (t.size() + stuk.size() + 1 > 255)
            break;
        t += (t.empty() ? "" : ",") + stuk;
        i = j + 1;
    }
    return t;
}

bool IsBalkGeselecteerd(int balk) { return balk >= 0 && balk < 1024 && gSelectie.vlag[static_cast<size_t>(balk)]; }

bool ZetBalkSelectie(const std::string& tekst)
{
    const std::string t = tekst.substr(0, 256);
    std::vector<int32_t> vlaggen(gSelectie.vlag.size(), 0);
    int32_t fout = 0;
    if (!LeesNummerLijst(t.c_str(), vlaggen.data(), static_cast<int32_t>(vlaggen.size()), &fout, 0, 0))
        return false;
    gSelectie.vlag.reset();
    for (size_t i = 0; i < vlaggen.size(); ++i)
        if (vlaggen[i])
            gSelectie.vlag.set(i);
    return true;
}

void WisBalkSelectieLijst() { gSelectie.vlag.reset(); }
