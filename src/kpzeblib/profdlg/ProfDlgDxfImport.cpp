// The outline of an own profile read from a DXF file into the profile dialog.
#include "ProfDlgDxfImport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "ProfDlgVelden.h"
#include "kpprf.h"

namespace {

using Punten = std::vector<std::pair<double, double>>;

// Point in polygon by the crossing rule (a point on the boundary may count either way).
bool Binnen(const Punten& p, double x, double y)
{
    bool in = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const auto& a = p[i];
        const auto& b = p[j];
        if ((a.second > y) != (b.second > y) && x < (b.first - a.first) * (y - a.second) / (b.second - a.second) + a.first)
            in = !in;
    }
    return in;
}

}  // namespace

bool ProfDlg_OmtrekkenNaarVorm(const std::vector<DxfOmtrek>& omtrekken, VProfielVorm* vorm, std::string* fout)
{
    *vorm = VProfielVorm{};
    std::size_t n = 0;
    for (const DxfOmtrek& o : omtrekken) n += o.punten.size();
    if (omtrekken.empty() || n == 0) {
        *fout = "De laag bevat geen gesloten omtrek.";
        return false;
    }
    if (n > kDxfMaxOmtrekPunten) {
        *fout = "De omtrek heeft te veel punten.";
        return false;
    }
    // Depth of every outline: how many others hold all of its points.
    std::vector<int> diepte(omtrekken.size(), 0);
    for (std::size_t i = 0; i < omtrekken.size(); ++i) {
        for (std::size_t j = 0; j < omtrekken.size(); ++j) {
            if (i == j) continue;
            const Punten& p = omtrekken[i].punten;
            const std::size_t binnen = static_cast<std::size_t>(std::count_if(
                p.begin(), p.end(), [&](const auto& q) { return Binnen(omtrekken[j].punten, q.first, q.second); }));
            if (binnen == p.size())
                ++diepte[i];
            else if (binnen != 0 && binnen + 1 < p.size()) {
                *fout = "Twee omtrekken van de laag snijden elkaar.";
                return false;
            }
        }
    }
    auto* punten = new (std::nothrow) VProfielPunt[n];
    if (!punten) {
        *fout = "Onvoldoende geheugen.";
        return false;
    }
    std::size_t k = 0;
    int16_t delen = 0;
    for (int gat = 0; gat <= 1; ++gat)
        for (std::size_t i = 0; i < omtrekken.size(); ++i) {
            if (diepte[i] % 2 != gat) continue;
            const Punten& p = omtrekken[i].punten;
            for (std::size_t j = 0; j < p.size(); ++j) punten[k++] = {j == 0 ? (gat ? 2 : 1) : 0, p[j].first, p[j].second, 0};
            ++delen;
        }
    vorm->punten = punten;
    vorm->aantal = static_cast<int16_t>(n);
    vorm->aantalDelen = delen;
    return true;
}

std::vector<std::string> ProfDlg_DxfLagen(const std::string& bestand)
{
    std::vector<std::string> lagen;
    DxfDocument doc;
    if (kpg_Dxfin_Open(&doc, bestand.c_str())) kpg_Dxfin_Lagen(&doc, &lagen);
    kpg_Dxfin_Close(&doc);
    return lagen;
}

int ProfDlg_DxfImporteer(ProfDlgToestand& t, const ProfDlgDxfKeuze& keuze, std::string* fout)
{
    if (!t.model) return 0;
    DxfDocument doc;
    if (!kpg_Dxfin_Open(&doc, keuze.bestand.c_str())) {
        *fout = "Het bestand \"" + keuze.bestand + "\" is geen leesbaar DXF-bestand.";
        return 0;
    }
    std::vector<DxfOmtrek> omtrekken;
    DxfOmtrekInfo info;
    kpg_Dxfin_Omtrekken(&doc, keuze.laag, &omtrekken, &info);
    kpg_Dxfin_Close(&doc);
    VProfielVorm vorm;
    if (!ProfDlg_OmtrekkenNaarVorm(omtrekken, &vorm, fout)) {
        if (info.open > 0) *fout += " (" + std::to_string(info.open) + " open lijnketen(s) op de laag)";
        return 0;
    }
    std::string reden;
    const int32_t r = KPPRF_BewaarEigenProfiel(keuze.naam.c_str(), keuze.type, &vorm, &reden);
    KPPRF_FreeVProfielVorm(&vorm);
    if (r != 0) {
        *fout = "Het profiel is niet bewaard: " + reden;
        return 0;
    }
    // The current profile takes the new library profile over; a floor slab gets its top layer first, so that
    // its values are those of the slab with the layer.
    const DoorsnedeWerk voor = t.werkkopie;
    if (keuze.type == 97 && t.werkkopie.d.TopLayerHeight < 0.01) {
        t.werkkopie.d.TopLayerHeight = 0.15;
        ProfDlg_StandaardDruklaagMateriaal(t);
    }
    std::memset(t.werkkopie.d.Description, 0, sizeof t.werkkopie.d.Description);
    if (ProfDlg_NaamGewijzigd(t, keuze.naam) != 1 || t.werkkopie.d.Type != keuze.type) {
        t.werkkopie = voor;
        *fout = "Het profiel \"" + keuze.naam + "\" is bewaard, maar kon niet worden overgenomen.";
        t.boom.Opbouwen(*t.model, t.HoutToets());
        return 0;
    }
    t.boom.Opbouwen(*t.model, t.HoutToets());
    ProfDlg_WerkProfielBij(t);
    return 1;
}
