// Materials and the material library: the list cache, searches, standard materials, density and the property updates.
#include "KpMateriaalLijst.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "KpBetonHulp.h"
#include "KpModel.h"
#include "KpToegang.h"
#include "KpRecords.h"
#include "kpbel_en1.h"
#include "kpbet_materialen.h"
#include "kpio_file.h"
#include "kplib_folders.h"
#include "kplib_settings.h"
#include "kpprf.h"

namespace {

struct Cache {
    std::vector<KPPRF_MatSoortRecord> records;
    int16_t soort = 0;
    KPPRF_ZoekFilter filter{-1, -1, 1};
    bool gebouwd = false;
};
Cache& LijstCache() {
    static Cache c;
    return c;
}
int16_t g_sorteerSoort = 2;
bool g_standaardToegepast = false;
std::function<void()> g_materiaalKolomVuller;

bool NaamGelijk(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

void ZorgVoorLijst(int16_t soort, const KPPRF_ZoekFilter& filter) {
    Cache& c = LijstCache();
    if (!c.gebouwd || c.records.empty() || c.soort != soort || !KPPRF_IsIdenticalFilter(&c.filter, &filter))
        MateriaalLijst_Laad(soort, filter);
}

// The fixed record of stiff profiles.
const KPPRF_MatSoortRecord& StijfRecord() {
    static const KPPRF_MatSoortRecord r = [] {
        KPPRF_MatSoortRecord s;
        s.soort = kMatStijf;
        std::strcpy(s.naam, "Stijf");
        s.eModulus = s.eModulusLang = 1e10f;
        return s;
    }();
    return r;
}

// The production-method table: 1 hot-formed, 2 cold-formed.
struct ProductieRij {
    const char* naam;
    int methode;
};
constexpr ProductieRij kProductie[] = {
    {"S240GP", 1},   {"S270GP", 1},     {"S320GP", 1},     {"S355GP", 1},     {"S390GP", 1},    {"S430GP", 1},
    {"S235JRC", 2},  {"S275JRC", 2},    {"S355JRC", 2},    {"835/1030", 1},   {"900/1030WR", 1}, {"1080/1230", 1},
    {"S235", 1},     {"S275", 1},       {"S355", 1},       {"S420", 1},       {"S460", 1},      {"Y1030HP", 1},
    {"Y1100HP", 1},  {"Y1230HP", 1},    {"Y1030HR", 1},    {"Y1100HR", 1},    {"Y1230HR", 1},   {"S235JR", 2},
    {"S355JR", 2},   {"S390JR", 2},     {"S420JR", 2},     {"S235JR+AR", 2},  {"S275JR+AR", 2}, {"S355JR+AR", 2},
    {"S320GD", 2},
};
static_assert(sizeof kProductie / sizeof kProductie[0] == 31);

std::string StandaardMateriaalBestand() { return VR_GetStandaardMateriaalFile(); }

}  // namespace

int MateriaalNorm() { return g_Model.g_AlgGeg.Standard; }

void MateriaalLijst_Laad(int16_t soort, const KPPRF_ZoekFilter& filter) {
    Cache& c = LijstCache();
    c.records.clear();
    // The library keeps its materials under the Eurocode list; a project without a norm or of the older
    // Dutch standards chooses from that list too.
    char norm[32] = {};
    KPPRF_GetNormNaam(static_cast<int16_t>(std::max(2, MateriaalNorm())), norm, sizeof norm);
    for (const KPPRF_KwaliteitRecord& k : KPPRF_GetMaterialenKwaliteitLijst(norm, &filter)) {
        if (!NaamGelijk(k.normNaam, norm)) continue;
        KPPRF_MatSoortRecord r;
        if (KPPRF_ReadMatSoort(soort, &filter, k.naam, nullptr, &r) == 0) c.records.push_back(r);
    }
    c.soort = soort;
    KPPRF_CopyZoekFilter(&c.filter, &filter);
    c.gebouwd = true;
}

void MateriaalLijst_Wis() {
    Cache& c = LijstCache();
    c.records.clear();
    c.soort = 0;
    KPPRF_InitZoekFilter(&c.filter, -1, -1, 1);
    c.gebouwd = false;
}

int MateriaalLijst_Aantal() { return static_cast<int>(LijstCache().records.size()); }

int MateriaalLijst_ZoekNaam(const char* naam) {
    if (naam == nullptr) return -1;
    const auto& r = LijstCache().records;
    for (std::size_t i = 0; i < r.size(); ++i)
        if (NaamGelijk(r[i].naam, naam)) return static_cast<int>(i);
    return -1;
}

const KPPRF_MatSoortRecord* Profiel_ZoekInLijst(const char* naam, int16_t soort, const KPPRF_ZoekFilter& filter) {
    ZorgVoorLijst(soort, filter);
    const int i = MateriaalLijst_ZoekNaam(naam);
    if (i >= 0) return &LijstCache().records[static_cast<std::size_t>(i)];
    if (naam != nullptr && KPPRF_IsStijfProfiel(naam)) return &StijfRecord();
    return nullptr;
}

const KPPRF_MatSoortRecord* MateriaalLijst_Record(int16_t soort, int i, const KPPRF_ZoekFilter& filter) {
    ZorgVoorLijst(soort, filter);
    const auto& r = LijstCache().records;
    return i >= 0 && i < static_cast<int>(r.size()) ? &r[static_cast<std::size_t>(i)] : nullptr;
}

const KPPRF_MatSoortRecord* MateriaalLijst_ZoekSterkte(int16_t soort, const KPPRF_ZoekFilter& filter, int16_t subSoort,
                                                       double sterkte) {
    ZorgVoorLijst(soort, filter);
    const KPPRF_MatSoortRecord* beste = nullptr;
    double besteVerschil = 0;
    for (const KPPRF_MatSoortRecord& r : LijstCache().records) {
        if (r.soort != subSoort) continue;
        const double d = r.kwaliteit - sterkte;
        if (d < 0) continue;
        if (!beste || d < besteVerschil) {
            beste = &r;
            besteVerschil = d;
        }
    }
    return beste;
}

const KPPRF_MatSoortRecord* MateriaalLijst_Standaard(int16_t soort, int16_t subSoort, const KPPRF_ZoekFilter& filter) {
    if (IsNormNietOud() && IsInstellingenBestandAanwezig() && subSoort != 0) {
        const std::string naam = GetStandaardMateriaal(subSoort, 0);
        if (!naam.empty()) {
            ZorgVoorLijst(soort, filter);
            for (const KPPRF_MatSoortRecord& r : LijstCache().records)
                if (r.soort == subSoort && NaamGelijk(r.naam, naam.c_str())) {
                    if (subSoort == kMatHout) g_standaardToegepast = true;
                    return &r;
                }
        }
    }
    ZorgVoorLijst(soort, filter);
    const KPPRF_MatSoortRecord* eerste = nullptr;
    for (const KPPRF_MatSoortRecord& r : LijstCache().records) {
        if (r.soort != subSoort) continue;
        if (r.standaard == 1) return &r;
        if (!eerste) eerste = &r;
    }
    return eerste;
}

int MateriaalLijst_Kopieer(int16_t subSoort, int16_t soort, KPPRF_MatSoortRecord* uit, int capaciteit,
                           const KPPRF_ZoekFilter& filter) {
    ZorgVoorLijst(soort, filter);
    int n = 0;
    for (const KPPRF_MatSoortRecord& r : LijstCache().records) {
        if (n >= capaciteit) break;
        if (subSoort != -1 && r.soort != subSoort) continue;
        uit[n++] = r;
    }
    g_sorteerSoort = soort;
    std::stable_sort(uit, uit + n, [](const KPPRF_MatSoortRecord& a, const KPPRF_MatSoortRecord& b) {
        return VergelijkMateriaal(a, b) < 0;
    });
    return n;
}

int MateriaalLijst_KopieerStandaard(int16_t subSoort, int16_t soort, KPPRF_MatSoortRecord* uit, int capaciteit) {
    KPPRF_ZoekFilter f;
    KPPRF_InitZoekFilter(&f, 0, 99, 1);
    return MateriaalLijst_Kopieer(subSoort, soort, uit, capaciteit, f);
}

std::string GetStandaardMateriaal(int16_t soort, int32_t graad) {
    const std::string sleutel = KPPRF_TotaleMateriaalNaam(soort, graad);
    if (sleutel.empty()) return {};
    std::string v = VR_SettingGetString("Standaard Materiaal", sleutel.c_str(), "", StandaardMateriaalBestand().c_str());
    if (v.size() > 15) v.resize(15);
    return v;
}

void ZetStandaardMateriaal(int16_t soort, int32_t graad, const char* naam) {
    const std::string sleutel = KPPRF_TotaleMateriaalNaam(soort, graad);
    if (sleutel.empty() || naam == nullptr) return;
    VR_SettingSetString("Standaard Materiaal", sleutel.c_str(), naam, StandaardMateriaalBestand().c_str());
}

bool IsInstellingenBestandAanwezig() {
    // On disk, or written in this run and not yet flushed by the settings store.
    std::error_code ec;
    const std::string f = StandaardMateriaalBestand();
    return std::filesystem::exists(VR_NativePath(f), ec) || VR_SettingHasSection("Standaard Materiaal", f.c_str());
}

bool IsNormNietOud() { return MateriaalNorm() != 1; }

int GetWarmOfKoudUitMateriaalNaam(const char* naam) {
    if (naam == nullptr) return 1;
    for (const ProductieRij& r : kProductie)
        if (NaamGelijk(r.naam, naam)) return r.methode;
    return 1;
}

double SoortelijkGewichtNaarDichtheid(double x, int16_t soort) {
    if (soort == kMatBeton && x >= 24.0 && x <= 26.0) return EN2_P11_3_1_2_Rho_Sterkte(kpbet::KPMAT_BETON);
    // rho = gamma / 10 * 1000   [kg/m3; kN/m3, g = 10 m/s2]
    return x / 10.0 * 1000.0;
}

void Materiaal_KopieerVorige(VrDynArray* tabel, int i) {
    if (!tabel || i < 1 || i >= tabel->count) return;
    const Materiaal& a = *tabel->At<Materiaal>(i - 1);
    Materiaal& b = *tabel->At<Materiaal>(i);
    char naam[24];
    std::memcpy(naam, b.Description, sizeof naam);
    b = a;
    std::memcpy(b.Description, naam, sizeof naam);
}

int16_t GetMateriaalSorteerSoort() { return g_sorteerSoort; }
void ZetMateriaalSorteerSoort(int16_t soort) { g_sorteerSoort = soort; }
void ZetStandaardToegepast(bool aan) { g_standaardToegepast = aan; }
bool IsStandaardToegepast() { return g_standaardToegepast; }

int VergelijkMateriaal(const KPPRF_MatSoortRecord& a, const KPPRF_MatSoortRecord& b) {
    if (a.soort != b.soort) return a.soort < b.soort ? -1 : 1;
    if (a.soort == kMatStaal || a.soort == kMatBeton) {
        if (a.kwaliteit == b.kwaliteit) return 0;
        return a.kwaliteit < b.kwaliteit ? -1 : 1;
    }
    if (a.soort == kMatHout) {
        const int ka = ZUVAZ_BepaalSterkteKlasseUitNaam(a.naam, g_sorteerSoort);
        const int kb = ZUVAZ_BepaalSterkteKlasseUitNaam(b.naam, g_sorteerSoort);
        if (ka != kb) return ka < kb ? -1 : 1;
    }
    const int c = std::strncmp(a.naam, b.naam, sizeof a.naam);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void Materiaal_VulUitBibliotheek(Materiaal& m, const KPPRF_MatSoortRecord* rec, bool langeDuur) {
    std::memset(static_cast<void*>(&m), 0, sizeof m);
    if (!rec) return;
    char naam[17] = {};
    std::memcpy(naam, rec->naam, sizeof rec->naam);
    KpZetTekst(m.Description, naam);
    m.Quality = rec->kwaliteit;
    m.EmodulusX = langeDuur ? rec->eModulusLang : rec->eModulus;
    m.Creep = rec->kruip;
    m.SpecificWeight = rec->soortelijkGewicht;
    m.MeanSpecificWeight = rec->gemSoortelijkGewicht;
    m.Poisson = rec->poisson;
    m.ExpansionCoefficient = rec->uitzetting;
    m.MaterialType = rec->soort;
    m.Cement = 2;
    m.Aggregate = 0;
    if (rec->soort == kMatHout) {
        int32_t fab = 0, klasse = -1;
        KPPRF_MatSoortRecord h;
        KPHOUT_GetMatSoortGeg_DataIntern(MateriaalNorm(), naam, &fab, &klasse, &h);
        m.Density = KPHOUT_Bepaal_SoortelijkGewicht_uit_Sterkteklasse(rec->fabricage, klasse, rec->klimaatklasse);
    } else {
        m.Density = SoortelijkGewichtNaarDichtheid(rec->soortelijkGewicht, rec->soort);
    }
    m.ProductionMethod = rec->fabricage;
    m.ServiceClass = rec->klimaatklasse;
    m.StoneCategory = 1;
}

double KPHOUT_BepaalHoutSGmean(const Materiaal& m) {
    KPPRF_MatSoortRecord r;
    int32_t fab = 0, klasse = -1;
    const std::string naam = KpTekst(m.Description);
    if (m.MaterialType == kMatHout && KPHOUT_GetMatSoortGeg_DataIntern(MateriaalNorm(), naam.c_str(), &fab, &klasse, &r) == 0)
        return r.gemSoortelijkGewicht;
    return m.SpecificWeight;
}

void KpInstalleerMateriaalBibliotheek() {
    KpZetMateriaalBibliotheek([](int, const char* naam, Materiaal& out) {
        KPPRF_MatSoortRecord r;
        if (KPPRF_ReadMatSoort(0, nullptr, naam, nullptr, &r) != 0) return false;
        Materiaal_VulUitBibliotheek(out, &r, false);
        return true;
    });
}

void MaterialenNaNormWijziging(KpModel& m, int oudeNorm, int nieuweNorm) {
    VrDynArray* tabel = m.g_pMaterialen;
    if (!tabel) return;
    // The concrete library follows the new norm while the materials are converted.
    const ruzer1::BetonNormVolgt normVolgt(nieuweNorm);
    for (int32_t i = 0; i < tabel->count; ++i) {
        Materiaal& r = *tabel->At<Materiaal>(i);
        const std::string naam = KpTekst(r.Description);
        if (r.MaterialType == kMatHout) {
            KPPRF_MatSoortRecord h;
            int32_t fab = 0, klasse = -1;
            if (KPHOUT_GetMatSoortGeg_DataIntern(nieuweNorm, naam.c_str(), &fab, &klasse, &h) == 0 && h.soort == kMatHout)
                Materiaal_VulUitBibliotheek(r, &h, false);
        } else if (r.MaterialType == kMatBeton) {
            char nieuw[24];
            double fck = 0, kubus = 0;
            if (KPBET_Convert_Betonkwaliteit(naam.c_str(), oudeNorm, nieuweNorm, nieuw, sizeof nieuw) &&
                KPBET_Str2Betonkwaliteit(nieuw, &fck, &kubus)) {
                KpZetTekst(r.Description, nieuw);
                r.Quality = fck;
            }
        }
        KPPRF_MatSoortRecord lib;
        const int16_t soort = r.MaterialType > 0 ? r.MaterialType : 0;
        if (KPPRF_ReadMatSoort(soort, nullptr, KpTekst(r.Description).c_str(), nullptr, &lib) == 0)
            Materiaal_VulUitBibliotheek(r, &lib, false);
        if (oudeNorm == 1) r.Cement = 2;
        if (nieuweNorm == 1) r.Cement = 1;
    }
}

void Materiaal_ZetUitBibliotheek(Materiaal* eerste, int index, const char* naam) {
    if (!eerste || index < 0 || !naam) return;
    KPPRF_MatSoortRecord r;
    int32_t fab = 0, klasse = 0;
    KPHOUT_GetMatSoortGeg_DataIntern(MateriaalNorm(), naam, &fab, &klasse, &r);
    Materiaal& m = eerste[index];
    KpZetTekst(m.Description, std::string(naam).substr(0, 23));
    if (r.soort != kMatHout) return;
    Materiaal_VulUitBibliotheek(m, &r, false);
}

double DichtheidUitSoortelijkGewicht(float soortelijkGewicht) {
    // rho = gamma / 10 * 1000 in single precision   [kg/m3; kN/m3]
    const float rho = soortelijkGewicht / 10.0f * 1000.0f;
    return rho;
}

Materiaal* Materiaal_BepaalDichtheid(Materiaal* m, int32_t v) {
    if (!m) return m;
    m->Aggregate = v;
    if (m->MaterialType == kMatLichtbeton) {
        // The lightweight density classes (the older Dutch concrete standard's table) are not in the concrete
        // library; every class takes the EN 1991-1-1 Table A.1 value when no density is set.
        if (m->Density < 0.1 || v == 0)
            m->Density = DichtheidUitSoortelijkGewicht(static_cast<float>(EN1_P11_Bijlage_A_Tabel_A1(kpbel::MAT_LICHTBETON, false)));
    } else if (m->MaterialType == kMatHout) {
        KPPRF_MatSoortRecord r;
        int32_t fab = 0, klasse = -1;
        const std::string naam = KpTekst(m->Description);
        KPHOUT_GetMatSoortGeg_DataIntern(MateriaalNorm(), naam.c_str(), &fab, &klasse, &r);
        m->Aggregate = 0;
        m->Density = KPHOUT_Bepaal_SoortelijkGewicht_uit_Sterkteklasse(fab, klasse, r.klimaatklasse);
        if (m->ServiceClass < 0 || m->ServiceClass > 2) m->ServiceClass = r.klimaatklasse;
    } else {
        m->Aggregate = 0;
        m->Density = SoortelijkGewichtNaarDichtheid(m->SpecificWeight, m->MaterialType);
    }
    return m;
}

void DoorsnedenTabel_VulMateriaalKolom() {
    if (g_materiaalKolomVuller) g_materiaalKolomVuller();
}
void DoorsnedenTabel_ZetMateriaalKolomVuller(std::function<void()> vuller) { g_materiaalKolomVuller = std::move(vuller); }

bool LeesMateriaalGetal(const char* tekst, double* waarde) {
    if (!tekst) return false;
    std::string s(tekst);
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    s = s.substr(b, e - b);
    if (s.empty() || s.size() > 64) return false;
    std::size_t komma = 0;
    for (char& c : s)
        if (c == ',') {
            c = '.';
            ++komma;
        }
    if (komma > 1) return false;
    const char* begin = s.data();
    if (*begin == '+') ++begin;
    double v = 0;
    const auto [p, ec] = std::from_chars(begin, s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return false;
    if (waarde) *waarde = v;
    return true;
}
