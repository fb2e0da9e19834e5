// The span-load table without windows.
#include "KpVeldLastTabel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KpBalkHulp.h"
#include "KpBelGevallen.h"
#include "KpInvoerBalken.h"
#include "KpUndo.h"
#include "KpVeldLasten.h"
#include "VrSmallQueries.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

std::string Getrimd(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string Fmt(double v) {
    char b[48];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

bool IsVerdeeld(int type) { return type == 1 || type == 2; }

VrDynArray* Lijst(int balk, int belGev) {
    if (balk < 0 || balk >= GetAantalBalken(g_Model)) return nullptr;
    return KpVeldlastLijst(*GetBalk(g_Model, balk), belGev);
}

const FieldLoad* Last(int balk, int index) {
    VrDynArray* l = Lijst(balk, GetActiefBelastingGeval());
    return l && index >= 0 && index < l->count ? l->At<FieldLoad>(index) : nullptr;
}

// The load of a row: beam and index; the empty row gives index = the list's count.
bool RijNaarLast(int pagina, int rij, int& balk, int& index) {
    const auto lasten = VlastTabel_Lasten(pagina);
    if (rij >= 0 && rij < static_cast<int>(lasten.size())) {
        balk = lasten[static_cast<std::size_t>(rij)].first;
        index = lasten[static_cast<std::size_t>(rij)].second;
        return true;
    }
    if (rij != static_cast<int>(lasten.size())) return false;
    balk = VlastTabel_HuidigeBalk();
    VrDynArray* l = Lijst(balk, GetActiefBelastingGeval());
    if (!l) return false;
    index = l->count;
    return true;
}

std::string KolomNaam(int kolom) {
    static const char* const namen[kVlastKolommen] = {"Balk",    "Omschrijving", "Index",  "Type", "Q1",
                                                      "Q2",      "Afstand",      "Lengte", "Exc"};
    return kolom >= 0 && kolom < kVlastKolommen ? namen[kolom] : "";
}

int Weiger(void* owner, const char* tabel, std::initializer_list<KpMeldingArg> args) {
    KpBelMelding(owner, tabel, MB_OK | MB_ICONEXCLAMATION, args);
    return kVlastCelGeweigerd;
}

}  // namespace

int VlastTabel_HuidigeBalk() {
    VrDynArray* t = g_Model.g_pBalken;
    return t && t->count > 0 ? std::clamp(t->current, 0, t->count - 1) : -1;
}

std::vector<std::pair<int, int>> VlastTabel_Lasten(int pagina) {
    std::vector<std::pair<int, int>> r;
    const int g = GetActiefBelastingGeval();
    const int eerste = pagina == kVlastPaginaBalk ? VlastTabel_HuidigeBalk() : 0;
    const int laatste = pagina == kVlastPaginaBalk ? VlastTabel_HuidigeBalk() : GetAantalBalken(g_Model) - 1;
    if (eerste < 0) return r;
    for (int b = eerste; b <= laatste; ++b) {
        VrDynArray* l = Lijst(b, g);
        for (int32_t i = 0; l && i < l->count; ++i) r.push_back({b, i});
    }
    return r;
}

int VlastTabel_Rijen(int pagina) {
    if (VlastTabel_HuidigeBalk() < 0 || !BelGevRecord(GetActiefBelastingGeval())) return 0;
    return std::min(GetMaxAantalPerProduct(), static_cast<int>(VlastTabel_Lasten(pagina).size()) + 1);
}

int VlastTabel_RijVan(int pagina, int balk, int index) {
    const auto lasten = VlastTabel_Lasten(pagina);
    for (std::size_t r = 0; r < lasten.size(); ++r)
        if (lasten[r].first == balk && lasten[r].second == index) return static_cast<int>(r);
    return -1;
}

std::vector<std::pair<int, std::string>> VlastTabel_TypeLijst() {
    static const int types[5] = {1, 2, 8, 9, 12};
    std::vector<std::pair<int, std::string>> l;
    for (int k = 0; k < 5; ++k) {
        std::string s = GetResTekst(nullptr, "VLAST_TYPES", k);
        if (s.empty()) s = std::to_string(types[k]);
        l.push_back({types[k], s});
    }
    return l;
}

std::string VlastTabel_Cel(int pagina, int rij, int kolom) {
    int balk = -1, index = -1;
    if (!RijNaarLast(pagina, rij, balk, index)) return {};
    const FieldLoad* p = Last(balk, index);
    if (!p) return {};
    const FieldLoad& r = *p;
    switch (kolom) {
    case 0: return std::to_string(r.BeamNr > 0 ? r.BeamNr : balk + 1);
    case 1: return KpTekst(r.Description);
    case 2: {
        char b[18];
        VoegBibliotheekIndexSamen(b, sizeof b, KpTekst(r.LoadLibraryID1).c_str(), KpTekst(r.LoadLibraryID2).c_str());
        return b;
    }
    case 3: {
        for (const auto& [t, s] : VlastTabel_TypeLijst())
            if (t == r.Type) return s;
        return std::to_string(r.Type);
    }
    case 4: return Fmt(r.LoadStart);
    case 5: return IsVerdeeld(r.Type) || r.Type == 15 || r.Type == 16 ? Fmt(r.LoadEnd) : std::string();
    case 6: return Fmt(r.Distance);
    case 7: return IsVerdeeld(r.Type) || r.Type == 15 || r.Type == 16 ? Fmt(r.Length) : std::string();
    case 8: return r.Type == 1 || r.Type == 8 ? Fmt(r.EccentricityY) : std::string();
    default: return {};
    }
}

bool VlastTabel_Bewerkbaar(int pagina, int rij, int kolom) {
    int balk = -1, index = -1;
    if (kolom < 0 || kolom >= kVlastKolommen || !RijNaarLast(pagina, rij, balk, index)) return false;
    if (kolom == 0) return pagina == kVlastPaginaAlle && Last(balk, index) != nullptr;
    const bool gewicht = g_Model.g_AlgGeg.WeightCalculation != 0;
    if (kolom == 2) return gewicht;
    const FieldLoad* r = Last(balk, index);
    if (!r) return kolom != 8;  // the empty row: a new load from any column but the eccentricity
    const int t = r->Type;
    if ((kolom == 5 || kolom == 7) && !(IsVerdeeld(t) || t == 15 || t == 16)) return false;
    if (kolom == 8 && t != 1 && t != 8) return false;
    if (gewicht) {
        if ((r->LoadFlags & 1) && (kolom == 3 || kolom == 4 || kolom == 5)) return false;
        if ((r->LoadFlags & 2) && kolom == 6) return false;
        if ((r->LoadFlags & 4) && kolom == 7) return false;
    }
    return true;
}

int VlastTabel_ZetCel(void* owner, int pagina, int rij, int kolom, const std::string& tekst, int invoerModus) {
    int balk = -1, index = -1;
    if (!RijNaarLast(pagina, rij, balk, index) || !VlastTabel_Bewerkbaar(pagina, rij, kolom)) return kVlastCelGeweigerd;
    const int g = GetActiefBelastingGeval();
    const FieldLoad* oud = Last(balk, index);
    const std::string s = Getrimd(tekst);
    if (oud && s == Getrimd(VlastTabel_Cel(pagina, rij, kolom))) return kVlastCelGeaccepteerd;
    if (!oud && s.empty()) return kVlastCelGeaccepteerd;
    // The typed value, checked against its column.
    KpVeldWaarde waarde;
    VeldLast_ZetKolomGrenzen(oud ? oud->Type : 1);
    if (kolom == 1 || kolom == 2) {
        waarde = s;
    } else if (kolom == 0 || kolom == 3) {
        int v = 0;
        const std::string getal = kolom == 3 ? s.substr(0, s.find(':')) : s;
        double d = 0;
        if (!KpLeesGetal(getal, d) || d != std::floor(d)) return Weiger(owner, "BELGEV_GETAL_ERR", {KolomNaam(kolom), s});
        // (A number beyond any beam or type stays beyond them: it is refused by its range below.)
        v = static_cast<int>(std::clamp(d, -1e9, 1e9));
        if (kolom == 3) {
            if (!VeldLast_WeigerKraanType(owner, v)) return kVlastCelGeweigerd;
            bool bekend = false;
            for (const auto& [t, naam] : VlastTabel_TypeLijst()) bekend = bekend || t == v;
            if (!bekend)
                return Weiger(owner, "BELGEV_BEREIK_ERR", {KolomNaam(kolom), s, 1.0, 12.0});
        } else if (v < 1 || v > GetAantalBalken(g_Model)) {
            return Weiger(owner, "BELGEV_BEREIK_ERR", {KolomNaam(kolom), s, 1.0, static_cast<double>(GetAantalBalken(g_Model))});
        }
        waarde = v;
    } else {
        double d = 0;
        if (!KpLeesGetal(s, d)) return Weiger(owner, "BELGEV_GETAL_ERR", {KolomNaam(kolom), s});
        const KpKolomGrens grens = VeldLast_KolomGrens(kolom);
        if (d < grens.min || d > grens.max) return Weiger(owner, "BELGEV_BEREIK_ERR", {KolomNaam(kolom), s, grens.min, grens.max});
        waarde = d;
    }
    // One undo step for the cell.
    BelUndo().UndoRegistreerOmschrijvingSleutels(oud ? kUndoWijzigen : kUndoInvoegen, kUndoTabelVeldLasten, g, index, balk);
    const bool ok = oud ? VeldLast_ZetWaarde(owner, balk, g, index, kolom, waarde)
                        : VeldLast_VoegRijToe(owner, balk, g, index, kolom, waarde, invoerModus);
    if (!ok) {
        UndoVerwijderLegeStap(GetUndoLijst());
        return kVlastCelGeweigerd;
    }
    UndoSluitLaatsteStapGlobaal();
    return kVlastCelGeaccepteerd;
}

bool VlastTabel_Verwijder(int pagina, int rij) {
    int balk = -1, index = -1;
    if (!RijNaarLast(pagina, rij, balk, index) || !Last(balk, index)) return false;
    BelUndo().UndoRegistreerOmschrijvingSleutels(kUndoVerwijderen, kUndoTabelVeldLasten, GetActiefBelastingGeval(), index,
                                                 balk);
    VeldLast_Verwijder(balk, GetActiefBelastingGeval(), index);
    UndoSluitLaatsteStapGlobaal();
    return true;
}

std::string VlastTabel_Titel(int pagina) {
    const std::string bg = GetResTekst(nullptr, "GRINVWIN", 14);
    const std::string naam = "Veld Belastingen";
    const int nummer = GetActiefBelastingGeval() + 1;
    const std::string gev = (bg.empty() ? std::string("B.G.") : bg) + " " + std::to_string(nummer);
    const int b = VlastTabel_HuidigeBalk();
    if (pagina == kVlastPaginaBalk && b >= 0) return naam + " - " + KpTekst(GetBalk(g_Model, b)->rec.Description) + " - " + gev;
    return naam + " - " + gev;
}
