// Factor texts of combination terms and the lists of combination types and building categories.
#include "KpFactorTeksten.h"

#include <charconv>
#include <cstring>

#include "KpBelasting.h"
#include "VrFormat.h"
#include "VrSmallQueries.h"
#include "kpio_strfmt.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

void BelComFactorTekst(double factor, int intensiteit, bool metSuffix, char* uit, int grootte) {
    if (!uit || grootte <= 0) return;
    const std::string t = BelComFactorTekst(factor, intensiteit, metSuffix);
    const std::size_t n = std::min(t.size(), static_cast<std::size_t>(grootte - 1));
    std::memcpy(uit, t.data(), n);
    uit[n] = '\0';
}

std::string BelComFactorTekst(double factor, int intensiteit, bool metSuffix) {
    char buf[64];
    VR_SnprintfC(buf, sizeof buf, "%5.2f", factor);
    std::string t = buf;
    if (metSuffix) {
        static const char* const suffix[] = {"M", "M0", "M1", "M2"};
        if (intensiteit >= 3 && intensiteit <= 6) t += suffix[intensiteit - 3];
    }
    return t;
}

namespace {

int FactorFout(void* owner, char teken, double* factor, int* intensiteit) {
    const std::string tekst = KpFormatteer(GetResTekst(nullptr, "VR_TABEL", 14), {static_cast<int>(teken)});
    const std::string caption = GetResTekst(nullptr, "VR_TABEL", 0);
    VrMessageBoxRegular(owner, tekst.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
    if (factor) *factor = 0.0;
    if (intensiteit) *intensiteit = 0;
    return 0;
}

}  // namespace

int BelComFactorLezen(void* owner, char* tekst, int grootte, int loadCaseType, int, bool suffixToegestaan,
                      double* factor, int* intensiteit) {
    if (!tekst || grootte <= 0) return FactorFout(owner, '?', factor, intensiteit);
    const bool variabel = loadCaseType != 1;
    std::size_t len = strnlen(tekst, static_cast<std::size_t>(grootte));
    if (len >= static_cast<std::size_t>(grootte)) len = static_cast<std::size_t>(grootte) - 1;
    tekst[len] = '\0';
    if (!std::strpbrk(tekst, ".,Mm") && len + 1 < static_cast<std::size_t>(grootte)) {
        tekst[len++] = '.';
        tekst[len] = '\0';
    }
    for (std::size_t i = 0; i < len; ++i)
        if (!std::strchr(" +-.,1234567890Mm", tekst[i])) return FactorFout(owner, tekst[i], factor, intensiteit);

    // The number: blanks and a '+' skipped, a decimal comma read as a point.
    std::string getal = DecimaalNaarPunt(std::string(tekst, len));
    std::size_t a = 0;
    while (a < getal.size() && (getal[a] == ' ' || getal[a] == '+')) ++a;
    double f = 0.0;
    std::from_chars(getal.data() + a, getal.data() + getal.size(), f);
    int it = 1;

    const char* M = std::strchr(tekst, 'M');
    const char* m = std::strchr(tekst, 'm');
    const char* pos = (M && m) ? std::max(M, m) : (M ? M : m);
    if (!pos) {
        if (variabel) it = 2;
    } else {
        const std::size_t na = len - static_cast<std::size_t>(pos - tekst) - 1;
        if (na > 1) return FactorFout(owner, *pos, factor, intensiteit);
        if (!variabel || !suffixToegestaan) return FactorFout(owner, *pos, factor, intensiteit);
        if (na == 0) {
            it = 3;
        } else {
            const char d = pos[1];
            if (d < '0' || d > '9') return FactorFout(owner, *pos, factor, intensiteit);
            if (d <= '2') it = BelNormCode() == 1 ? 3 : 4 + (d - '0');
        }
    }
    if (factor) *factor = f;
    if (intensiteit) *intensiteit = it;
    return 1;
}

std::vector<std::pair<int, std::string>> CombinatieTypeLijst() {
    static const int types[] = {1, 2, 8, 3, 7, 6, 9, 10};
    std::vector<std::pair<int, std::string>> lijst;
    for (int t : types) lijst.emplace_back(t, GetCombTypeTekst(t, false, 1));
    return lijst;
}

void VulCombinatieTypeLijst(KpLijstDoel& lijst) {
    lijst.Leeg();
    for (const auto& [type, tekst] : CombinatieTypeLijst()) lijst.VoegToe(tekst, type);
}

int LeesGebouwCategorieTeksten(std::vector<std::string>& teksten, std::vector<int>& codes, bool metExtra, int norm) {
    teksten.assign(19, std::string());
    codes.clear();
    if (norm <= 1) return 0;
    for (int r = 0; r < 19; ++r) teksten[static_cast<std::size_t>(r)] = GetResTekst(nullptr, "IDT_EN1_P11_GEBOUW", r);
    static const int plaatsen[6] = {11, 12, 13, 3, 14, 15};
    for (int r = 0; r < 6; ++r)
        teksten[static_cast<std::size_t>(plaatsen[r])] = GetResTekst(nullptr, "IDT_EN1_P11_BELASTING", r);
    codes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 18};
    if (metExtra) codes.insert(codes.end(), {11, 14, 12, 13, 15});
    return static_cast<int>(codes.size());
}

void VoegLangeTekstToe(KpLijstDoel& lijst, const std::string& tekst, int data, int& aantal) {
    constexpr std::size_t kStuk = 70;
    std::size_t begin = 0;
    do {
        std::size_t eind = std::min(tekst.size(), begin + kStuk);
        std::size_t volgende = eind;
        if (eind < tekst.size()) {
            // The text goes on: end the piece at its last blank and drop that blank.
            const std::size_t blank = tekst.rfind(' ', eind);
            if (blank != std::string::npos && blank > begin && blank <= eind) {
                eind = blank;
                volgende = blank + 1;
            }
        }
        lijst.VoegToe(tekst.substr(begin, eind - begin), data);
        ++aantal;
        begin = volgende;
    } while (begin < tekst.size());
}

void VoegGebouwCategorieenToe(const std::vector<int>& codes, KpLijstDoel& lijst, const std::vector<std::string>& teksten,
                              int norm) {
    if (norm == 0) return;
    int aantal = 0;
    for (int c : codes)
        if (c >= 0 && c < static_cast<int>(teksten.size()))
            VoegLangeTekstToe(lijst, teksten[static_cast<std::size_t>(c)], c, aantal);
}

void VulGebouwCategorieLijst(KpLijstDoel& lijst, bool metExtra, int norm) {
    if (norm == 0 || norm == 1) return;
    std::vector<std::string> teksten;
    std::vector<int> codes;
    LeesGebouwCategorieTeksten(teksten, codes, metExtra, norm);
    VoegGebouwCategorieenToe(codes, lijst, teksten, norm);
}
