// The materials table without windows: row texts, editable cells, cell edits, library filling, insert and delete with renumbering.
#include "KpMaterialenTabel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "kplib_texts.h"
#include "KpBelasting.h"
#include "KpModelGewijzigd.h"
#include "KpRecords.h"
#include "KpToegang.h"
#include "KpUndo.h"
#include "kpio_strfmt.h"
#include "kplib_msgbox.h"
#include "kpprf.h"

namespace {

constexpr int kDoorsnedeTopLaagDikte = 236;     // TopLayerHeight, double [m]
constexpr int kDoorsnedeTopLaagMateriaal = 244; // TopLayerMaterialID, int32
constexpr int kDoorsnedeTweedeMateriaal = 394;  // SteelConcreteMaterialID, int32
constexpr int kDeelMateriaal = 36;              // MaterialID of a stacked part, int32

const std::array<KpMatKolom, kMatKolommen> kKolommen = {{
    {"Soort", 20, true, nullptr, 0, 0, 1},
    {"Omschrijving", 24, false, nullptr, 0, 0, 1},
    {"E-modulus", 10, false, "%.0lf", 1e-10, 1e7, 1e-3},
    {"S.M.", 8, false, "%.2lf", 0, 99.99, 1},
    {"Poisson", 8, false, "%.2lf", 0, 1, 1},
    {"Uitz.coef.", 12, false, "%.4le", 0, 0.001, 1},
    {"Kruipfactor", 11, false, "%.2lf", 0, 10, 1},
    {"Toeslag", 8, true, "%d", 0, 7, 1},
    {"rho", 7, false, "%.0lf", 100, 9999, 1},
    {"Cement", 14, true, nullptr, 0, 0, 1},
    {"Fabricage", 12, true, nullptr, 0, 0, 1},
    {"Klimaatklasse", 12, true, nullptr, 0, 0, 1},
    {"Steencategorie", 12, true, nullptr, 0, 0, 1},
    {"Metselwerkdruksterkte f.k [N/mm2]", 12, false, "%.2lf", 0, 0, 1},
}};

const char* const kSoortNamen[] = {"Onbekend", "Staal", "Beton", "Hout", "Aluminium", "Damwand", "Plaatstaal",
                                   "Baksteen", "Kalkzandsteen", "Betonsteen", "Cellenbeton", "Lichtbeton",
                                   "Staalbeton", "Anker", "Betonstaal", "Voorspanstaal", "Geintegreerdstaal",
                                   "Stijf"};
const char* const kCement[] = {"1:S  (slow)", "2:N  (normal) ", "3:R  (rapid)"};

// Line `n` of a text table, or the fallback when the table or line is missing.
std::string Regel(const char* tabel, int n, const char* terug) {
    const std::string t = GetResTekst(nullptr, tabel, n);
    return (t.empty() || t == std::to_string(n)) ? std::string(terug) : t;
}

VrDynArray* Tabel() { return KpModel_Materialen(g_Model); }
int Aantal() { return Tabel() ? Tabel()->count : 0; }
Materiaal* Rij(int i) { return i >= 0 && i < Aantal() ? Tabel()->At<Materiaal>(i) : nullptr; }

std::vector<KpDoorsnede>& Doorsneden() { return g_Model.proj.doorsneden; }
int16_t Type(const KpDoorsnede& d) { return KpImgI16(d.img.data(), kDoorsnedeType); }
int HoofdMateriaal(const KpDoorsnede& d) { return KpImgI16(d.img.data(), kDoorsnedeMateriaal); }
double TopLaagDikte(const KpDoorsnede& d) { return KpImgF64(d.img.data(), kDoorsnedeTopLaagDikte); }
int TopLaagMateriaal(const KpDoorsnede& d) { return KpImgI32(d.img.data(), kDoorsnedeTopLaagMateriaal); }
int TweedeMateriaal(const KpDoorsnede& d) { return KpImgI32(d.img.data(), kDoorsnedeTweedeMateriaal); }
std::string Omschrijving(const KpDoorsnede& d) {
    return KpTekstUtf8(reinterpret_cast<const char*>(d.img.data()) + kDoorsnedeOmschrijving, 48);
}

std::string Getal(const char* formaat, double v) {
    char b[64];
    VR_SnprintfC(b, sizeof b, formaat, v);
    return b;
}

// Records row i (an existing row: changed; the new row: added) as the first entry of the step.
void RegistreerRij(int i, bool nieuw) {
    if (nieuw) {
        UndoRegistreerWijzigingGlobaal(1, kUndoMateriaal, 0, i, 0, 0, nullptr);
    } else if (Materiaal* m = Rij(i)) {
        UndoRegistreerWijzigingGlobaal(2, kUndoMateriaal, 0, i, 0, static_cast<int>(sizeof *m), m);
    }
}

// Every material number n of the sections (main, top layer, second material, plates) for which `kies`
// holds becomes nieuw(n); each changed section is saved for undo (kind 3) as it was.
template <class Kies, class Nieuw> void Hernummer(Kies kies, Nieuw nieuw) {
    auto& ds = Doorsneden();
    for (std::size_t s = 0; s < ds.size(); ++s) {
        KpDoorsnede& d = ds[s];
        const std::vector<int> nummers = DoorsnedeMateriaalNummers(d);
        if (std::none_of(nummers.begin(), nummers.end(), kies)) continue;
        const std::vector<uint8_t> voor = Doorsnede_NaarBytes(d);
        UndoPushGlobaal(2, kUndoProfiel, 0, static_cast<int>(s), 0, static_cast<int>(voor.size()), voor.data());
        auto zet32 = [&](uint8_t* img, int off) {
            const int n = KpImgI32(img, off);
            if (kies(n)) KpImgZetI32(img, off, nieuw(n));
        };
        const int hoofd = KpImgI16(d.img.data(), kDoorsnedeMateriaal);
        if (kies(hoofd)) KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, static_cast<int16_t>(nieuw(hoofd)));
        zet32(d.img.data(), kDoorsnedeTopLaagMateriaal);
        zet32(d.img.data(), kDoorsnedeTweedeMateriaal);
        for (auto& deel : d.delen) zet32(deel.data(), kDeelMateriaal);
    }
}

bool PastSoort(uint32_t mask, int16_t soort) { return soort >= 0 && soort < 32 && (mask >> soort) & 1u; }

void MeldWijzigFout(int nummer, int doorsnede) {
    const std::string omschr = Omschrijving(Doorsneden()[static_cast<std::size_t>(doorsnede)]);
    KpBelMelding(nullptr, "MATGEG_WYZ_ERR", MB_OK | MB_ICONEXCLAMATION,
                 {nummer, static_cast<int>(' '), doorsnede + 1, omschr});
}

KPPRF_ZoekFilter FilterVanSoort(int16_t soort) {
    KPPRF_ZoekFilter f;
    KPPRF_InitZoekFilter(&f, soort, soort, 1);
    return f;
}
KPPRF_ZoekFilter Filter0() {
    KPPRF_ZoekFilter f;
    KPPRF_InitZoekFilter(&f, -1, -1, 1);
    return f;
}

// The new row `rij` (== count) is added as an empty record.
bool ZorgVoorRij(int rij) {
    VrDynArray* t = Tabel();
    if (!t || rij < 0 || rij >= kMaterialenCapaciteit) return false;
    if (rij < t->count) return true;
    if (rij > t->count) return false;
    Materiaal leeg{};
    return KpTabelVoegToe(t, &leeg) == rij;
}

void NaWijziging(int rij) {
    ModelGewijzigd(6, rij);
    DoorsnedenTabel_VulMateriaalKolom();
    MateriaalKolom_VulTweedeTabel();
}

}  // namespace

const std::array<KpMatKolom, kMatKolommen>& MaterialenTabel_Kolommen() { return kKolommen; }

std::string MateriaalSoortNaam(int soort) {
    if (soort < 0 || soort > 17) return std::to_string(soort);
    return Regel("PMP_MATERIAALSOORT_NAMEN", soort, kSoortNamen[soort]);
}

std::vector<std::pair<int, std::string>> MaterialenTabel_LijstItems(int kolom) {
    std::vector<std::pair<int, std::string>> v;
    switch (kolom) {
    case kMatKolSoort:
        for (int k = 0; k <= 4; ++k) v.emplace_back(k, MateriaalSoortNaam(k));
        break;
    case kMatKolCement:
        for (int k = 0; k < 3; ++k) v.emplace_back(k + 1, kCement[k]);
        break;
    case kMatKolFabricage:
        // Code 0 sawn (solid), 1 glued laminated: the lines of "HT_FABR" in that order of codes.
        v.emplace_back(1, Regel("HT_FABR", 0, "Gelamineerd"));
        v.emplace_back(0, Regel("HT_FABR", 1, "Gezaagd"));
        break;
    case kMatKolKlimaat: {
        const char* k[] = {"Klasse I", "Klasse II", "Klasse III"};
        for (int i = 0; i < 3; ++i) v.emplace_back(i, Regel("HT_KLIM_KLASS", i, k[i]));
        break;
    }
    case kMatKolToeslag:
        for (int i = 0; i <= 7; ++i) v.emplace_back(i, std::to_string(i));
        break;
    default: break;
    }
    return v;
}

std::array<std::string, kMatKolommen> MaterialenTabel_RijTeksten(const Materiaal& m) {
    std::array<std::string, kMatKolommen> t;
    t[kMatKolSoort] = MateriaalSoortNaam(m.MaterialType);
    t[kMatKolOmschrijving] = KpTekst(m.Description);
    if (m.MaterialType == kMatStijf) return t;
    t[kMatKolEmodulus] = Getal("%.0lf", m.EmodulusX / 1000.0);
    t[kMatKolSG] = Getal("%.2lf", m.SpecificWeight);
    t[kMatKolPoisson] = Getal("%.2lf", m.Poisson);
    t[kMatKolUitzetting] = Getal("%.4le", m.ExpansionCoefficient);
    if (m.MaterialType == kMatBeton) {
        t[kMatKolKruip] = Getal("%.2lf", m.Creep);
        if (m.Cement >= 1 && m.Cement <= 3) t[kMatKolCement] = kCement[m.Cement - 1];
    }
    if (m.MaterialType == kMatHout && IsHoutToetsing()) {
        for (const auto& [code, tekst] : MaterialenTabel_LijstItems(kMatKolFabricage))
            if (code == m.ProductionMethod) t[kMatKolFabricage] = tekst;
        for (const auto& [code, tekst] : MaterialenTabel_LijstItems(kMatKolKlimaat))
            if (code == m.ServiceClass) t[kMatKolKlimaat] = tekst;
    }
    return t;
}

std::array<bool, kMatKolommen> MaterialenTabel_CelStatus(int rij) {
    std::array<bool, kMatKolommen> e{};
    const Materiaal* m = Rij(rij);
    const int16_t soort = m ? m->MaterialType : kMatOnbekend;
    if (soort == kMatStijf || rij < 0 || rij >= kMaterialenCapaciteit) return e;
    for (int k = kMatKolSoort; k <= kMatKolPoisson; ++k) e[static_cast<std::size_t>(k)] = true;
    e[kMatKolKruip] = e[kMatKolCement] = soort == kMatBeton;
    e[kMatKolKlimaat] = soort == kMatHout && IsHoutToetsing();
    return e;
}

std::vector<int> DoorsnedeMateriaalNummers(const KpDoorsnede& d) {
    std::vector<int> v = {HoofdMateriaal(d), TopLaagMateriaal(d), TweedeMateriaal(d)};
    for (const auto& deel : d.delen) v.push_back(KpImgI32(deel.data(), kDeelMateriaal));
    return v;
}

uint32_t DoorsnedeToegestaneSoorten(const KpDoorsnede& d) {
    const KPPRF_TYPE t = Type(d);
    auto bit = [](int k) { return 1u << k; };
    if (t == 0 || KPPRF_IsBalkProfiel(t)) return 0xFFFFFFFFu;  // own sections and rectangles: any material
    uint32_t m = bit(kMatOnbekend);
    if (KPPRF_IsBetonDrs(t)) return m | bit(kMatBeton) | bit(kMatLichtbeton);
    if (KPPRF_IsHoutDrs(t)) return m | bit(kMatHout);
    if (KPPRF_IsStaalBetonProfiel(t)) return m | bit(kMatStaal) | bit(kMatStaalbeton);
    const int eigen = KPPRF_GetMatFromPrfType(t);
    if (eigen <= 0) return 0xFFFFFFFFu;
    m |= bit(eigen);
    if (eigen == kMatStaal) m |= bit(kMatAluminium) | bit(16);
    return m;
}

int MaterialenTabel_IsInGebruik(int nummer) { return Materiaal_InGebruik(g_Model, nummer); }

int Materiaal_InGebruik(const KpModel& m, int nummer) {
    const auto& ds = m.proj.doorsneden;
    for (std::size_t s = 0; s < ds.size(); ++s) {
        const KpDoorsnede& d = ds[s];
        bool gebruikt = HoofdMateriaal(d) == nummer || (TopLaagDikte(d) > 0.001 && TopLaagMateriaal(d) == nummer) ||
                        (KPPRF_IsStaalBetonProfiel(Type(d)) && TweedeMateriaal(d) == nummer);
        for (const auto& deel : d.delen) gebruikt = gebruikt || KpImgI32(deel.data(), kDeelMateriaal) == nummer;
        if (gebruikt) return static_cast<int>(s);
    }
    return -1;
}

bool MaterialenTabel_SoortPast(int nummer, int16_t soort, int* doorsnede) {
    const auto& ds = Doorsneden();
    for (std::size_t s = 0; s < ds.size(); ++s) {
        const KpDoorsnede& d = ds[s];
        const bool hoofd = HoofdMateriaal(d) == nummer && !PastSoort(DoorsnedeToegestaneSoorten(d), soort);
        const bool laag = TopLaagDikte(d) > 0.001 && TopLaagMateriaal(d) == nummer && soort != kMatBeton;
        // The concrete of a composite profile stays concrete as well.
        const bool tweede = KPPRF_IsStaalBetonProfiel(Type(d)) && TweedeMateriaal(d) == nummer &&
                            soort != kMatBeton && soort != kMatLichtbeton;
        if (hoofd || laag || tweede) {
            if (doorsnede) *doorsnede = static_cast<int>(s);
            return false;
        }
    }
    return true;
}

std::vector<KPPRF_MatSoortRecord> MaterialenTabel_BibliotheekLijst(int16_t soort) {
    std::vector<KPPRF_MatSoortRecord> v(kMaterialenCapaciteit);
    const int n = MateriaalLijst_Kopieer(soort, soort, v.data(), kMaterialenCapaciteit, FilterVanSoort(soort));
    v.resize(static_cast<std::size_t>(n));
    return v;
}

void MaterialenTabel_VulUitBibliotheek(int rij, const KPPRF_MatSoortRecord& rec) {
    if (!ZorgVoorRij(rij)) return;
    Materiaal& m = *Rij(rij);
    if (rec.soort == kMatHout) {
        KPPRF_MatSoortRecord h;
        int32_t fab = 0, klasse = -1;
        const std::string naam(rec.naam, strnlen(rec.naam, sizeof rec.naam));
        Materiaal_VulUitBibliotheek(m, KPHOUT_GetMatSoortGeg_DataIntern(MateriaalNorm(), naam.c_str(), &fab, &klasse, &h) == 0 ? &h : &rec,
                                    false);
        m.MeanSpecificWeight = KPHOUT_BepaalHoutSGmean(m);
    } else {
        Materiaal_VulUitBibliotheek(m, &rec, false);
        const Materiaal* boven = Rij(rij - 1);
        m.Cement = boven ? boven->Cement : 2;
        m.Aggregate = 0;
        Materiaal_KopieerCementNaarDoorsneden(rij);
    }
}

bool Doorsnede_KopieerCement(const KpDoorsnede& d, KpWapDoorsnede& w) {
    const int oudE = KpImgI32(w.img.data(), kWapCementElement), oudD = KpImgI32(w.img.data(), kWapCementDruklaag);
    if (const Materiaal* m = Rij(HoofdMateriaal(d) - 1); m && HoofdMateriaal(d) >= 1)
        KpImgZetI32(w.img.data(), kWapCementElement, m->Cement);
    if (TopLaagDikte(d) > 0.001) {
        const int nr = TopLaagMateriaal(d) <= 0 ? 1 : TopLaagMateriaal(d);
        if (const Materiaal* m = Rij(nr - 1)) KpImgZetI32(w.img.data(), kWapCementDruklaag, m->Cement);
    }
    return KpImgI32(w.img.data(), kWapCementElement) != oudE || KpImgI32(w.img.data(), kWapCementDruklaag) != oudD;
}

int Materiaal_KopieerCementNaarDoorsneden(int rij) {
    const int nummer = rij + 1;
    auto& ds = Doorsneden();
    auto& ws = g_Model.proj.wapDoorsneden;
    int n = 0;
    for (std::size_t s = 0; s < ds.size() && s < ws.size(); ++s) {
        const KpDoorsnede& d = ds[s];
        const bool druklaag = TopLaagDikte(d) > 0.001 && (TopLaagMateriaal(d) <= 0 ? 1 : TopLaagMateriaal(d)) == nummer;
        if (HoofdMateriaal(d) != nummer && !druklaag) continue;
        KpWapDoorsnede kopie = ws[s];
        if (!Doorsnede_KopieerCement(d, kopie)) continue;
        const std::vector<uint8_t> voor = WapDoorsnede_NaarBytes(ws[s]);
        UndoPushGlobaal(2, kUndoWapDoorsnede, 0, static_cast<int>(s), 0, static_cast<int>(voor.size()), voor.data());
        ws[s] = kopie;
        ++n;
    }
    return n;
}

int StaalGeg_ZetWaardeVoorProfielNr(int index, float waarde) {
    auto& ds = Doorsneden();
    auto& st = g_Model.proj.stlMat;
    int n = 0;
    for (std::size_t s = 0; s < ds.size() && s < st.size(); ++s) {
        if (HoofdMateriaal(ds[s]) != index + 1 || st[s].size() < 4) continue;
        if (KpImgF32(st[s].data(), 0) == waarde) continue;
        UndoPushGlobaal(2, kUndoStaalProfMat, 0, static_cast<int>(s), 0, static_cast<int>(st[s].size()), st[s].data());
        KpImgZetF32(st[s].data(), 0, waarde);
        ++n;
    }
    return n;
}

int DoorbKeuzeNaarCombType(int keuze) {
    switch (keuze) {
    case 1: return 8;
    case 2: return 3;
    case 3: return 2;
    default: return 0;
    }
}

int DoorbCombTypeMax(int soort) {
    const std::vector<KpBytes>* lijst = soort == kMatStaal ? &g_Model.proj.stlDrb
                                        : soort == kMatHout ? &g_Model.proj.houtDrb
                                                            : nullptr;
    int hoogste = 0;
    if (!lijst) return 0;
    // The records hold their stored order: the two choices right after the element type (bytes 2 and 6).
    for (const KpBytes& r : *lijst) {
        if (r.size() < 40) continue;
        hoogste = std::max({hoogste, DoorbKeuzeNaarCombType(KpImgI32(r.data(), 2)),
                            DoorbKeuzeNaarCombType(KpImgI32(r.data(), 6))});
    }
    return hoogste;
}

bool MaterialenTabel_VulHoutRij(int rij, const std::string& naam) {
    if (!ZorgVoorRij(rij)) return false;
    Materiaal& m = *Rij(rij);
    KPPRF_MatSoortRecord h;
    int32_t fab = 0, klasse = -1;
    const bool bekend = KPHOUT_GetMatSoortGeg_DataIntern(MateriaalNorm(), naam.c_str(), &fab, &klasse, &h) == 0 &&
                        h.soort == kMatHout;
    if (bekend) Materiaal_VulUitBibliotheek(m, &h, false);
    KpZetTekst(m.Description, naam.substr(0, 23));
    return bekend;
}

int MaterialenTabel_WijzigCel(int rij, int kolom, const std::string& tekst, int code) {
    if (rij < 0 || rij >= kMaterialenCapaciteit || rij > Aantal() || kolom < 0 || kolom >= kMatKolommen)
        return kMatGeweigerd;
    const bool nieuw = rij == Aantal();
    const Materiaal* oud = Rij(rij);
    if (oud && oud->MaterialType == kMatStijf) return kMatGeweigerd;
    if (!MaterialenTabel_CelStatus(rij)[static_cast<std::size_t>(kolom)]) return kMatGeweigerd;
    const int nummer = rij + 1;
    const int16_t huidigeSoort = oud ? oud->MaterialType : kMatOnbekend;

    // Checks that need no change of the model come first, so that a refusal leaves nothing behind.
    const KPPRF_MatSoortRecord* gevonden = nullptr;
    KPPRF_MatSoortRecord gevondenKopie;
    double getal = 0;
    switch (kolom) {
    case kMatKolSoort: {
        const int16_t k = static_cast<int16_t>(code);
        if (k == kMatStijf) {
            KpBelMelding(nullptr, "MATGEG_WYZ_STIJF", MB_OK | MB_ICONEXCLAMATION);
            return kMatGeweigerd;
        }
        if (k < 0 || k > 4) return kMatGeweigerd;
        int d = -1;
        if (!MaterialenTabel_SoortPast(nummer, k, &d)) {
            MeldWijzigFout(nummer, d);
            return kMatGeweigerd;
        }
        gevonden = MateriaalLijst_Standaard(k, k, Filter0());
        if (!gevonden) {
            gevonden = MateriaalLijst_Standaard(k, k, FilterVanSoort(k));
        }
        if (gevonden) gevondenKopie = *gevonden;
        break;
    }
    case kMatKolOmschrijving: {
        const std::string oudeTekst = oud ? KpTekst(oud->Description) : std::string();
        if (tekst == oudeTekst) return kMatGeaccepteerd;
        const auto lijst = MaterialenTabel_BibliotheekLijst(huidigeSoort);
        auto gelijk = [](const char* a, const std::string& b, bool prefix) {
            const std::size_t n = strnlen(a, 16);
            if (prefix ? n < b.size() : n != b.size()) return false;
            for (std::size_t i = 0; i < b.size(); ++i)
                if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
                    return false;
            return true;
        };
        for (const auto& r : lijst)
            if (gelijk(r.naam, tekst, false)) {
                gevondenKopie = r;
                gevonden = &gevondenKopie;
                break;
            }
        if (!gevonden && !tekst.empty() && tekst.size() >= oudeTekst.size())
            for (const auto& r : lijst)
                if (gelijk(r.naam, tekst, true)) {
                    gevondenKopie = r;
                    gevonden = &gevondenKopie;
                    break;
                }
        if (!gevonden) {
            if (const KPPRF_MatSoortRecord* r = Profiel_ZoekInLijst(tekst.c_str(), 0, Filter0())) {
                gevondenKopie = *r;
                gevonden = &gevondenKopie;
            }
        }
        if (!gevonden && IsHoutToetsing()) {
            int32_t fab = 0, klasse = -1;
            if (KPHOUT_GetMatSoortGeg_DataIntern(MateriaalNorm(), tekst.c_str(), &fab, &klasse, &gevondenKopie) == 0)
                gevonden = &gevondenKopie;
        }
        if (gevonden) {
            int d = -1;
            if (!MaterialenTabel_SoortPast(nummer, gevonden->soort, &d)) {
                MeldWijzigFout(nummer, d);
                return kMatGeweigerd;
            }
        }
        break;
    }
    case kMatKolCement:
        if (code < 1 || code > 3) return kMatGeweigerd;
        break;
    case kMatKolKlimaat:
        if (code < 0 || code > 2) return kMatGeweigerd;
        break;
    default: {
        const KpMatKolom& k = kKolommen[static_cast<std::size_t>(kolom)];
        if (!k.formaat || k.lijst || !LeesMateriaalGetal(tekst.c_str(), &getal)) return kMatGeweigerd;
        if (getal < k.minimum || getal > k.maximum) return kMatGeweigerd;
        break;
    }
    }

    RegistreerRij(rij, nieuw);
    if (!ZorgVoorRij(rij)) {
        UndoVergeetEntries(GetUndoLijst(), kUndoMateriaal, 0, rij, 0);
        UndoVerwijderLegeStap(GetUndoLijst());
        return kMatGeweigerd;
    }
    Materiaal& m = *Rij(rij);
    switch (kolom) {
    case kMatKolSoort: {
        const int16_t k = static_cast<int16_t>(code);
        if (gevonden && gevondenKopie.soort == k) {
            MaterialenTabel_VulUitBibliotheek(rij, gevondenKopie);
            MateriaalLijst_Wis();
            StaalGeg_ZetWaardeVoorProfielNr(rij, k == kMatStaal ? gevondenKopie.kwaliteit : 0.0f);
        } else {
            KPPRF_MatSoortRecord leeg;
            leeg.soort = k;
            MaterialenTabel_VulUitBibliotheek(rij, leeg);
        }
        break;
    }
    case kMatKolOmschrijving:
        if (gevonden) {
            MaterialenTabel_VulUitBibliotheek(rij, gevondenKopie);
            // The library's own spelling of the name.
            KpZetTekst(m.Description, std::string(gevondenKopie.naam, strnlen(gevondenKopie.naam, 16)));
        } else {
            KPPRF_MateriaalNaamDelen delen;
            if (KPPRF_LeesMateriaalNaam(tekst.c_str(), &delen) && delen.soort == kMatStaal &&
                MaterialenTabel_SoortPast(nummer, kMatStaal, nullptr)) {
                // A steel name the library does not hold: steel of the lowest grade, f_y = 235 (safe side);
                // a record without a modulus gets the steel properties of the library's default grade.
                if (m.EmodulusX < 1e-10)
                    if (const KPPRF_MatSoortRecord* s = MateriaalLijst_Standaard(kMatStaal, kMatStaal, Filter0()))
                        Materiaal_VulUitBibliotheek(m, s, false);
                KpZetTekst(m.Description, tekst.substr(0, 23));
                m.MaterialType = kMatStaal;
                m.Quality = 235;
            } else {
                KpZetTekst(m.Description, tekst.substr(0, 23));
                if (!MaterialenTabel_SoortPast(nummer, m.MaterialType, nullptr)) m.MaterialType = kMatOnbekend;
            }
        }
        break;
    case kMatKolEmodulus: m.EmodulusX = static_cast<float>(getal) * 1000.0; break;
    case kMatKolSG:
        m.SpecificWeight = static_cast<float>(getal);
        m.MeanSpecificWeight = m.MaterialType == kMatHout ? KPHOUT_BepaalHoutSGmean(m) : m.SpecificWeight;
        Materiaal_BepaalDichtheid(&m, m.Aggregate);
        break;
    case kMatKolPoisson: m.Poisson = static_cast<float>(getal); break;
    case kMatKolUitzetting: m.ExpansionCoefficient = static_cast<float>(getal); break;
    case kMatKolKruip: m.Creep = static_cast<float>(getal); break;
    case kMatKolRho: m.Density = static_cast<float>(getal); break;
    case kMatKolCement:
        m.Cement = static_cast<int16_t>(code);
        Materiaal_KopieerCementNaarDoorsneden(rij);
        break;
    case kMatKolFabricage: m.ProductionMethod = code; break;
    case kMatKolKlimaat: m.ServiceClass = code; break;
    default: break;
    }
    UndoSluitLaatsteStapGlobaal();
    NaWijziging(rij);
    return kMatGeaccepteerd;
}

bool MaterialenTabel_VoorInvoegen(int rij) {
    if (Aantal() >= kMaterialenCapaciteit || rij < 0 || rij > Aantal()) return false;
    const int a = rij + 1;
    Hernummer([a](int n) { return n >= a; }, [](int n) { return n + 1; });
    ModelGewijzigd(2, 0);
    return true;
}

bool MaterialenTabel_VoorVerwijderen(int rij) {
    if (rij < 0 || rij >= Aantal()) return false;
    const int nummer = rij + 1;
    const int d = MaterialenTabel_IsInGebruik(nummer);
    if (d >= 0) {
        KpBelMelding(nullptr, "MATGEG_VERW_ERR", MB_OK | MB_ICONEXCLAMATION,
                     {nummer, static_cast<int>(' '), d + 1});
        return false;
    }
    // The same fields as an insert renumbers, so that an insert followed by a delete restores every number.
    Hernummer([nummer](int n) { return n > nummer; }, [](int n) { return n - 1; });
    ModelGewijzigd(4, 0);
    return true;
}

bool Materiaal_VerwijderZonderUndo(KpModel& m, int rij) {
    VrDynArray* t = m.g_pMaterialen;
    if (!t || rij < 0 || rij >= t->count || Materiaal_InGebruik(m, rij + 1) >= 0) return false;
    const int nummer = rij + 1;
    for (KpDoorsnede& d : m.proj.doorsneden) {
        auto omlaag32 = [&](uint8_t* img, int off) {
            const int n = KpImgI32(img, off);
            if (n > nummer) KpImgZetI32(img, off, n - 1);
        };
        const int hoofd = HoofdMateriaal(d);
        if (hoofd > nummer) KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, static_cast<int16_t>(hoofd - 1));
        omlaag32(d.img.data(), kDoorsnedeTopLaagMateriaal);
        omlaag32(d.img.data(), kDoorsnedeTweedeMateriaal);
        for (auto& deel : d.delen) omlaag32(deel.data(), kDeelMateriaal);
    }
    const std::size_t es = static_cast<std::size_t>(t->elementSize);
    std::memmove(t->Bytes(rij), t->Bytes(rij + 1), es * static_cast<std::size_t>(t->count - rij - 1));
    --t->count;
    std::memset(t->Bytes(t->count), 0, es);
    return true;
}

bool MaterialenTabel_VoegIn(int rij) {
    VrDynArray* t = Tabel();
    if (!t || rij < 0 || rij > t->count || t->count >= kMaterialenCapaciteit) return false;
    UndoSetOmschrijvingGlobaal(UndoFormatteerOmschrijving(1, kUndoMateriaal, 0, rij, 0));
    UndoPushGlobaal(1, kUndoMateriaal, 0, rij, 0, 0, nullptr);
    if (!MaterialenTabel_VoorInvoegen(rij) || (t->count >= t->capacity && !VrDynArray_Reserve(t, t->count + 1))) {
        UndoVergeetEntries(GetUndoLijst(), kUndoMateriaal, 0, rij, 0);
        UndoVerwijderLegeStap(GetUndoLijst());
        return false;
    }
    const std::size_t es = static_cast<std::size_t>(t->elementSize);
    std::memmove(t->Bytes(rij + 1), t->Bytes(rij), es * static_cast<std::size_t>(t->count - rij));
    std::memset(t->Bytes(rij), 0, es);
    ++t->count;
    UndoSluitLaatsteStapGlobaal();
    NaWijziging(rij);
    return true;
}

bool MaterialenTabel_Verwijder(int rij) {
    VrDynArray* t = Tabel();
    if (!t || rij < 0 || rij >= t->count) return false;
    UndoSetOmschrijvingGlobaal(UndoFormatteerOmschrijving(3, kUndoMateriaal, 0, rij, 0));
    if (!MaterialenTabel_VoorVerwijderen(rij)) {
        UndoVerwijderLegeStap(GetUndoLijst());
        return false;
    }
    UndoPushGlobaal(3, kUndoMateriaal, 0, rij, 0, t->elementSize, t->Bytes(rij));
    const std::size_t es = static_cast<std::size_t>(t->elementSize);
    std::memmove(t->Bytes(rij), t->Bytes(rij + 1), es * static_cast<std::size_t>(t->count - rij - 1));
    --t->count;
    std::memset(t->Bytes(t->count), 0, es);
    UndoSluitLaatsteStapGlobaal();
    NaWijziging(rij);
    return true;
}

std::vector<std::pair<int, std::string>> MaterialenTabel_MenuItems(int rij) {
    std::vector<std::pair<int, std::string>> v;
    const Materiaal* m = Rij(rij);
    const int16_t soort = m ? m->MaterialType : kMatOnbekend;
    if (soort == kMatHout) {
        char namen[50][16];
        int32_t ids[50];
        for (int fab = 0; fab <= 1; ++fab) {
            const int n = KPHOUT_GetMatSoortNamen(MateriaalNorm(), fab, 0, namen, ids, 50);
            for (int i = 0; i < n; ++i) v.emplace_back(12000 + ids[i], namen[i]);
        }
    } else {
        const auto lijst = MaterialenTabel_BibliotheekLijst(soort);
        for (std::size_t i = 0; i < lijst.size(); ++i)
            v.emplace_back(11000 + static_cast<int>(i), std::string(lijst[i].naam, strnlen(lijst[i].naam, 16)));
    }
    v.emplace_back(0, std::string());
    return v;
}

bool MaterialenTabel_MenuCommando(int rij, int commando) {
    KPPRF_MatSoortRecord r;
    if (commando >= 11000 && commando <= 11999) {
        const Materiaal* m = Rij(rij);
        const auto lijst = MaterialenTabel_BibliotheekLijst(m ? m->MaterialType : kMatOnbekend);
        const std::size_t i = static_cast<std::size_t>(commando - 11000);
        if (i >= lijst.size()) return false;
        r = lijst[i];
    } else if (commando >= 12000 && commando <= 12999) {
        std::string naam;
        int32_t fab = 0, klasse = -1;
        if (!KPHOUT_GetMatSoortVanId(commando - 12000, &naam, &fab) ||
            KPHOUT_GetMatSoortGeg_DataIntern(MateriaalNorm(), naam.c_str(), &fab, &klasse, &r) != 0)
            return false;
    } else {
        return false;
    }
    int d = -1;
    if (!MaterialenTabel_SoortPast(rij + 1, r.soort, &d)) {
        MeldWijzigFout(rij + 1, d);
        return false;
    }
    const bool nieuw = rij == Aantal();
    RegistreerRij(rij, nieuw);
    if (!ZorgVoorRij(rij)) {
        UndoVergeetEntries(GetUndoLijst(), kUndoMateriaal, 0, rij, 0);
        UndoVerwijderLegeStap(GetUndoLijst());
        return false;
    }
    MaterialenTabel_VulUitBibliotheek(rij, r);
    UndoSluitLaatsteStapGlobaal();
    NaWijziging(rij);
    return true;
}

std::vector<std::string> MateriaalKeuzelijstItems() {
    std::vector<std::string> v;
    for (int i = 0; i < Aantal(); ++i) v.push_back(std::to_string(i + 1) + ":" + KpTekst(Rij(i)->Description));
    return v;
}
