// Load-combination and envelope types: presence, the envelope and second-model lists, texts, case selectors.
#include "kpzeblib_combtypes.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "VrSmallQueries.h"
#include "VrWarning.h"
#include "kplib_texts.h"

namespace kpdgr {

namespace {

CombTypeDiensten& Diensten() {
    static CombTypeDiensten d;
    return d;
}

int Norm() { return Diensten().normCode ? Diensten().normCode() : 2; }
bool HistogramOpen() { return Diensten().staalHistogramOpen && Diensten().staalHistogramOpen(); }
bool StaalPaginaOpen() { return Diensten().staalInvoerPaginaOpen && Diensten().staalInvoerPaginaOpen(); }

// The twelve second-model codes in the order of their text lines (group 5123), with their base types.
struct TweedeModelType {
    int code;
    int basis;
};
constexpr TweedeModelType kTweedeModelTypes[12] = {{101, 7}, {102, 3}, {111, 2}, {121, 8}, {131, 3}, {112, 2},
                                                   {122, 8}, {132, 3}, {103, 0}, {113, 2}, {123, 8}, {133, 3}};

std::vector<int>& OmhLijst() {
    static std::vector<int> l;
    return l;
}
std::vector<int>& TweedeLijst() {
    static std::vector<int> l;
    return l;
}

int Quasi(int code) { return (code == 21 || code == 22) ? 3 : code; }

void Kopieer(const std::string& t, char* buffer, int size) {
    if (!buffer || size <= 0) return;
    const std::size_t n = std::min(t.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, t.data(), n);
    buffer[n] = '\0';
}

}  // namespace

void ZetCombTypeDiensten(const CombTypeDiensten& d) { Diensten() = d; }

bool BelComTypeAanwezig(int code) {
    if (code >= 100 && code <= 149) {
        if (code == 101)
            code = 7;
        else if (code == 102 || (code >= 131 && code <= 133) || code == 149)
            code = 3;
        else if (code >= 111 && code <= 113)
            code = 2;
        else if (code >= 121 && code <= 123)
            code = 8;
        else
            return true;
    }
    code = Quasi(code);
    for (int t : GetCombinatieTypen()) {
        MarkeerCombTypeGebruikt(t);
        if (t == code) return true;
    }
    return false;
}

int OmhTypesBepalen() {
    std::vector<int>& l = OmhLijst();
    l.clear();
    if (HistogramOpen()) l.push_back(23);
    bool type = false;
    for (int t : {1, 2, 8, 3, 6, 7, 9, 10}) {
        if (!BelComTypeAanwezig(t)) continue;
        l.push_back(t);
        type = true;
    }
    // Without any combination type the fundamental envelope is offered, also
    // behind the envelope of everything ({23, 1} while the histogram is open).
    if (!type) l.push_back(1);
    return static_cast<int>(l.size());
}

int OmhTypeAantal() { return static_cast<int>(OmhLijst().size()); }
int TweedeModelTypeAantal() { return static_cast<int>(TweedeLijst().size()); }

int OmhTypeIndex(int code) {
    if (code >= 101 && code <= 149) return TweedeModelTypeIndex(code);
    code = MarkeerCombTypeGebruikt(Quasi(code));
    const std::vector<int>& l = OmhLijst();
    const auto it = std::find(l.begin(), l.end(), code);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

int OmhTypeOpIndex(int i, int lijst) {
    const std::vector<int>& l = lijst == 3 ? TweedeLijst() : OmhLijst();
    if (i < 0 || i >= static_cast<int>(l.size())) return -1;
    return l[static_cast<std::size_t>(i)];
}

std::string OmhTypeTekst(int code, int variant) {
    if (code >= 101 && code <= 149) {
        const int r = TweedeModelTypeTekstIndex(code);
        return r < 0 ? std::string("???") : GetResTekst(nullptr, 5123, r);
    }
    code = Quasi(code);
    if (Norm() != 1 && (variant & 3) == 0) return GetCombTypeTekst(code, false, 1);
    if (variant == 1 || variant == 2) return GetResTekst(nullptr, "OMH_TEKSTEN_EC_HOUT", variant - 1);
    return GetResTekst(nullptr, "OMH_TEKSTEN_EC", code);
}

void OmhTypeTekstEx(int code, char* buffer, int size, int variant) { Kopieer(OmhTypeTekst(code, variant), buffer, size); }
void OmhTypeTekst(int code, char* buffer, int size) { OmhTypeTekstEx(code, buffer, size, 0); }

void GetTypeUitvoerTekstLang(int code, int soort, char* buffer, int size) {
    if (code < 1 || code > 10) {
        Kopieer(std::string(), buffer, size);
        return;
    }
    if (soort == 1)
        Kopieer(GetResTekst(nullptr, "COMBTYPES_UITVOER_LANG_EC", code), buffer, size);
    else if (soort == 2)
        Kopieer(GetResTekst(nullptr, "OMH_TYPES_UITVOER_LANG_EC", code), buffer, size);
}

int GeldigOmhType(int code) {
    if (code == 23 && StaalPaginaOpen()) return code;
    if (Norm() == 1) return (code >= 1 && code <= 4) ? code : 1;
    switch (code) {
        case 1: case 2: case 3: case 6: case 7: case 8: case 9: case 10: case 21: case 22: return code;
        default: return (code >= 100 && code <= 149) ? code : 1;
    }
}

bool IsOmhTypeBeschikbaar(int type) {
    if (type == 5) return false;  // erection combinations: only the continuous-beam program
    if (type >= -1 && type <= 10) return IsCombTypeBeschikbaar(type);
    return false;
}

int TweedeModelTypesBepalen(bool w1, bool w2, bool zeeg, bool kar, bool quasi, bool freq) {
    std::vector<int>& l = TweedeLijst();
    l.clear();
    const std::pair<int, bool> regels[] = {{101, w1},           {102, w2},           {111, w1 && kar},
                                           {121, w1 && freq},   {131, w1 && quasi},  {112, zeeg && kar},
                                           {122, zeeg && freq}, {132, zeeg && quasi}, {103, zeeg},
                                           {113, kar},          {123, freq},         {133, quasi}};
    for (const auto& [code, aan] : regels)
        if (aan) l.push_back(code);
    return static_cast<int>(l.size());
}

int TweedeModelTypeIndex(int code) {
    const std::vector<int>& l = TweedeLijst();
    const auto it = std::find(l.begin(), l.end(), code);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

int TweedeModelTypeTekstIndex(int code) {
    for (int r = 0; r < 12; ++r)
        if (kTweedeModelTypes[r].code == code) return r;
    return -1;
}

int TweedeModelTekstIndex(int i) {
    const std::vector<int>& l = TweedeLijst();
    if (i < 0 || i >= static_cast<int>(l.size())) return -1;
    return TweedeModelTypeTekstIndex(l[static_cast<std::size_t>(i)]);
}

int TweedeModelBasisType(int code) {
    if (code < 100 || code > 149) return code;
    const int r = TweedeModelTypeTekstIndex(code);
    return r < 0 ? 0 : kTweedeModelTypes[r].basis;
}

GevalSelector& UitvSelectieNaarGeval(GevalSelector& s, int code) {
    s.nummer = code;
    if (code == -1) {
        s.soort = -1;
        s.index = 0;
    } else if (code == 0 || code == 1) {
        s.soort = code;
        s.index = 0;
    } else if (code == 26 || code == 27) {
        s.soort = 2;
        s.index = code;
    } else {
        s.index = code - 1;
        s.soort = (s.index >= 101 && s.index <= 149) ? 3 : 2;
    }
    return s;
}

GevalSelector& InitGevalSelector(GevalSelector& s, int soort, int index) {
    s.nummer = index + 1;
    s.soort = soort;
    s.index = index;
    return s;
}

const char* GetBetrouwbaarheidsklasseTekstTabel(int norm) {
    if (norm >= 2 && norm <= 4) return "TXT_BelastingGeneratorBetrouwbaarheidsklasse";
    if (norm == 0 || norm == 1) return nullptr;
    VrWarning("norm", __FILE__, __LINE__, "Unknown Eurocode NA");
    return nullptr;
}

}  // namespace kpdgr
