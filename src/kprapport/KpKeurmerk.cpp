// The certification mark of the report's list of applied standards.
#include "KpKeurmerk.h"

#include <string>

#include "CVrRct.h"
#include "dazar_fig.h"

namespace {

std::string KeurmerkTekst(int familie) {
    try {
        CVrRct t("TXT_BRL0207_TEKSTEN");
        const int r = KeurmerkRegel(familie);
        if (r < t.GetCount()) return t.GetLine(r);
    } catch (const std::exception&) {
    }
    return "";
}

}  // namespace

int KeurmerkRegel(int familie) {
    switch (familie) {
        case 1: return 5;
        case 2: return 7;
        case 21: return 6;
        default: return 0;
    }
}

void TekenKeurmerkLogo(tagTHDC* ctx, double x, double y, int apparaatSoort, int familie, bool zelftest) {
    if (ctx == nullptr || apparaatSoort == 5 || apparaatSoort == 6 || apparaatSoort == 9 || apparaatSoort == -1) return;
    const double x2 = x + kKeurmerkBreedte, y2 = y - kKeurmerkHoogte;
    kpg_PolyLine(ctx, {{x, y}, {x2, y}, {x2, y2}, {x, y2}, {x, y}});
    if (zelftest && apparaatSoort != 7) return;
    const std::string tekst = KeurmerkTekst(familie);
    if (tekst.empty()) return;
    kpg_SetAttrib(ctx, "AAAAAAA");
    kpg_TextOut(ctx, x + 1.0, y - kKeurmerkHoogte, tekst.c_str(), 6);
}

void VoegKeurmerkRegelToe(std::vector<ToegepasteNorm>& lijst, int capaciteit, int norm, int familie) {
    if (KeurmerkRegel(familie) == 0 || norm != 2) return;
    const std::string tekst = KeurmerkTekst(familie);
    if (!tekst.empty()) VoegToegepasteNormTekstToe(norm, familie, tekst, capaciteit, lijst);
}
