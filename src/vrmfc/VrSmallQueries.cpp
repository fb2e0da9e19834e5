// VrSmallQueries.cpp - shared one-line queries: calculation-type bits, load-combination type texts and usage, capacity limits, flag words.
#include "VrSmallQueries.h"

#include "kpio_str.h"
#include "kplib_texts.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

VrSmallQueryServices& Services()
{
    static VrSmallQueryServices services;
    return services;
}

std::vector<int> CombTypes()
{
    return Services().getCombinatieTypes ? Services().getCombinatieTypes() : std::vector<int>{};
}

std::string Trimmed(std::string s)
{
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    const std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

}  // namespace

void VrSetSmallQueryServices(const VrSmallQueryServices& services) { Services() = services; }

int GetNormSoort()
{
    const int word = Services().getBerType ? Services().getBerType() : 0;
    if (IsNormBit1(word)) return 1;
    if (IsNormBit4(word)) return 3;
    return 0;
}

bool IsNormBit1(int word) { return (word & 2) != 0; }
bool IsNormBit2(int word) { return (word & 4) != 0; }
bool IsNormBit4(int word) { return (word & 16) != 0; }
bool IsNormBits0xE1(int word) { return (word & 0xE1) != 0; }

int MarkeerCombTypeGebruikt(int type)
{
    if (Services().markeerTypeGebruikt) Services().markeerTypeGebruikt(type);
    return type;
}
int MarkeerCombTypeGebruikt2(int type) { return MarkeerCombTypeGebruikt(type); }
int MarkeerCombTypeGebruikt3(int type) { return MarkeerCombTypeGebruikt(type); }

bool IsCombTypeInModel(int type) { return TelCombType(type) > 0; }

bool IsCombTypeBeschikbaar(int type)
{
    if (type == 0) return true;
    if (type == 23) return !CombTypes().empty();
    return IsCombTypeInModel(type);
}

std::vector<int> GetCombinatieTypen() { return CombTypes(); }

int TelCombType(int type)
{
    const std::vector<int> types = CombTypes();
    return static_cast<int>(std::count(types.begin(), types.end(), type));
}

void BepaalGebruikteCombTypes(const int* types, int count, int used[12])
{
    if (!used) return;
    for (int i = 0; i < 12; ++i) used[i] = 0;
    for (int i = 0; types && i < count; ++i)
        if (types[i] >= 0 && types[i] <= 10) ++used[types[i]];
}

int CombTypeUitCode(int code)
{
    if ((code >= 1101 && code <= 1111) || code == 1123) return MarkeerCombTypeGebruikt3(code - 1100);
    return 0;
}

bool IsEigenCombType(int type) { return type >= 100 && type <= 149; }

bool IsCombTypeDeelGroep(int type)
{
    return (type >= 111 && type <= 114) || (type >= 121 && type <= 123) || (type >= 131 && type <= 133);
}

int OmhTypeIndex(int type)
{
    const std::vector<int> types = Services().omhTypesBepalen ? Services().omhTypesBepalen() : std::vector<int>{};
    const auto it = std::find(types.begin(), types.end(), type);
    return it == types.end() ? -1 : static_cast<int>(it - types.begin());
}

std::string GetCombTypeTekst(int type, bool secondFundamental, int column)
{
    if (type >= 101 && type <= 149) {
        return Services().omhTypeTekst ? Services().omhTypeTekst(type) : std::string();
    }
    if (type == 23) return GetResTekst(nullptr, "OMH_OMH_TEKSTEN", 0);
    int line = secondFundamental ? 0 : type;
    if (type == 22) line = 3;
    if (line < 0 || line > 10) return std::string();
    std::string text = GetResTekst(nullptr, "COMBTYPES_EC", line);
    if (text.size() > 99) text.resize(99);
    std::vector<std::string> parts;
    KPLIB_SplitTxt(text, "|", parts, 3);
    if (column < 0 || column > 2 || column >= static_cast<int>(parts.size())) return std::string();
    return Trimmed(parts[static_cast<std::size_t>(column)]);
}

void GetCombTypeTekst(int type, bool secondFundamental, int column, char* buffer, int size)
{
    if (!buffer || size <= 0) return;
    const std::string t = GetCombTypeTekst(type, secondFundamental, column);
    const std::size_t n = std::min(t.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, t.data(), n);
    buffer[n] = '\0';
}

int GetMaxAantalBelCom() { return 999; }
int GetMaxAantalBelGev() { return 80; }

int GetMaxAantalPerProduct()
{
    const int kind = Services().getAnalyseProgrammaSoort ? Services().getAnalyseProgrammaSoort() : 3;
    if (kind == 1 || kind == 3) return 999;
    if (kind == 2) return 2000;
    return 0;
}

int VlagTest(int word, int bits) { return word & bits; }

int* VlagZet(int* word, int bits)
{
    if (word) *word |= bits;
    return word;
}

int VrAddInt(int a, int b) { return a + b; }
