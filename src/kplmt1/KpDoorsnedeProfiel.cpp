// Cross sections and the profile library.
#include "KpDoorsnedeProfiel.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "CVrArchive.h"
#include "KpDoorsnedeGeg.h"
#include "KpProjectData.h"
#include "KpRecords.h"
#include "kpprf.h"
#include "kpzeblib_herbepaal.h"

namespace {

// Section fields (offsets in the 870-byte image).
constexpr int kType = 0;            // -Type, i16: shape code / profile type
constexpr int kHoogte = 26;         // Height
constexpr int kBreedte = 34;        // Width
constexpr int kOppervlak = 42;      // Area
constexpr int kTorsie = 50;         // Torsion
constexpr int kTraagheidY = 58;     // InertiaY
constexpr int kTraagheidZ = 66;     // -InertiaZ
constexpr int kFlens = 154;         // ThicknessFlange
constexpr int kLijf = 162;          // ThicknessWeb
constexpr int kAfronding = 170;     // RootRadius
constexpr int kNeutraalV = 178;     // NeutralAxisVertical
constexpr int kNeutraalH = 186;     // -NeutralAxisHorizontal
constexpr int kVormType = 198;      // -ShapeType, i16: shape sub-code
constexpr int kWeerstand = 248;     // -SectionModulus
constexpr int kAutomatisch = 272;   // CalculationAxisLiesAutomaticallyInCentreOfGravity, i16
constexpr int kExcentriciteit = 274;  // EccentricityCalculationAxis
constexpr int kOppGewicht = 346;    // AreaWeightCalculation
constexpr int kNaBetonRef = 374;    // the switch after -RefNumberConcreteID, i32
constexpr int kWerkBreedte = 458;   // -WorkingWidth

// A dimension in millimetres on 0.0001 mm, an exact half going down, in metres.
double Afmeting(double mm) { return std::ceil(mm / 0.0001 - 0.5) * 0.0001 / 1000.0; }

std::string Naam(const uint8_t* s) {
    char n[49] = {};
    std::memcpy(n, s + kDoorsnedeOmschrijving, 48);
    std::string t(n);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

void ZetNaam(uint8_t* s, const std::string& naam) {
    std::memset(s + kDoorsnedeOmschrijving, 0, 48);
    std::memcpy(s + kDoorsnedeOmschrijving, naam.data(), std::min<std::size_t>(naam.size(), 47));
}

// The section's dimensions and properties from the library profile `oms`; false (nothing changed) when the
// library does not know it.
bool VulUitProfiel(uint8_t* s, const char* oms) {
    ProfielWaarden w;
    if (!oms[0] || KPPRF_GetProfWaarden(oms, &w, nullptr, 3, 0, 1) != KPPRF_OK) return false;
    // Library values in mm, mm2, mm3, mm4; the section holds metres.
    KpImgZetF64(s, kOppervlak, w.a / 1e6);
    KpImgZetF64(s, kOppGewicht, (w.agem > 0 ? w.agem : w.a) / 1e6);
    KpImgZetF64(s, kTraagheidY, w.Iy / 1e12);
    KpImgZetF64(s, kTraagheidZ, w.Iz / 1e12);
    KpImgZetF64(s, kTorsie, w.It / 1e12);
    KpImgZetF64(s, kBreedte, Afmeting(w.b));
    KpImgZetF64(s, kHoogte, Afmeting(w.h));
    KpImgZetF64(s, kNeutraalV, w.z / 1000.0);
    KpImgZetF64(s, kNeutraalH, w.y / 1000.0);
    KpImgZetF64(s, kLijf, w.tw / 1000.0);
    KpImgZetF64(s, kFlens, w.tf / 1000.0);
    KpImgZetF64(s, kAfronding, w.r / 1000.0);
    KpImgZetF64(s, kWeerstand, w.Wely / 1e9);
    KpImgZetI16(s, kType, static_cast<int16_t>(w.type));
    KpImgZetF64(s, kWerkBreedte, 1.0);
    KpImgZetI16(s, kAutomatisch, 1);
    KpImgZetI32(s, kNaBetonRef, 1);
    // e = b/2 - y for a profile about its strong axis, else h/2 - z.
    const ROTATIE_AS richting = KPPRF_BepaalProfielRichtingUitProfielnaam(oms);
    const double e = richting == ROTATIE_Y ? KpImgF64(s, kBreedte) / 2 - KpImgF64(s, kNeutraalH)
                                           : KpImgF64(s, kHoogte) / 2 - KpImgF64(s, kNeutraalV);
    KpImgZetF64(s, kExcentriciteit, e);
    return true;
}
}  // namespace

bool XmlSectionProfiel(CVrArchive& ar, uint8_t* s) {
    char oms[48];
    std::memcpy(oms, s + kDoorsnedeOmschrijving, 48);
    oms[47] = '\0';
    ar.SerializeText("Description", oms, sizeof oms);
    std::memcpy(s + kDoorsnedeOmschrijving, oms, 48);
    const bool ok = true;
    if (!ar.IsLoading()) return ok;
    VulUitProfiel(s, oms);
    return ok;
}

bool DoorsnedeProfielControleren(uint8_t* s, const KpModel& m, int schakelaar) {
    char naam[48] = {};
    const std::string oud = Naam(s);
    std::memcpy(naam, oud.data(), std::min<std::size_t>(oud.size(), 47));
    ProfielRecord rec;
    KPPRF_ProfielNormalize(naam, sizeof naam, &rec);
    ProfielWaarden w;
    if (!naam[0] || KPPRF_GetProfielData(naam, &rec, &w) != KPPRF_OK) return false;
    const KPPRF_TYPE type = static_cast<KPPRF_TYPE>(w.type);
    // The kind of the section's material (0 without material).
    int soort = 0;
    const int mat = KpImgI16(s, kDoorsnedeMateriaal);
    const VrDynArray* t = m.g_pMaterialen;
    if (t && mat >= 1 && mat <= t->count) soort = t->At<Materiaal>(mat - 1)->MaterialType;
    if (KPPRF_GetMatFromPrfType(type) == soort || KPPRF_IsBalkProfiel(type)) return false;
    if (type == 96 && schakelaar != 0) return false;
    if (type == 14) {
        char b[64];
        std::snprintf(b, sizeof b, "B*H %.0f*%.0f", static_cast<double>(w.b), static_cast<double>(w.h));
        KpImgZetI16(s, kType, 2);
        KpImgZetI16(s, kVormType, 26);
        ZetNaam(s, b);
    } else {
        KpImgZetI16(s, kType, 0);
        ZetNaam(s, "_" + oud);
    }
    return true;
}

void DoorsnedenProfielControleren(KpModel& m) {
    for (KpDoorsnede& d : m.proj.doorsneden) DoorsnedeProfielControleren(d.img.data(), m, 0);
}

void DoorsnedenHerbepalen(KpModel& m, bool melden) {
    std::vector<Materiaal> materialen;
    if (m.g_pMaterialen != nullptr)
        for (int32_t i = 0; i < m.g_pMaterialen->count; ++i) materialen.push_back(*KpRecord<Materiaal>(m.g_pMaterialen, i));
    for (std::size_t i = 0; i < m.proj.doorsneden.size(); ++i) {
        KpDoorsnede& s = m.proj.doorsneden[i];
        DoorsnedeGeg d{};
        if (!DoorsnedeGeg_UitImage(s, &d)) continue;
        Doorsnede_HerbepaalGrootheden(&d, materialen.data(), static_cast<int32_t>(materialen.size()), nullptr, melden,
                                      static_cast<int32_t>(i) + 1);
        KpDoorsnede nieuw = s;
        DoorsnedeGeg_NaarImage(d, &nieuw);
        DoorsnedeGeg_VrijDelen(&d);
        // The image is only rewritten where a value changed, so that untouched sections keep their bytes.
        if (!(nieuw == s)) s = nieuw;
    }
}

std::string Doorsnede_GetNaam(int i) {
    const auto& t = g_Model.proj.doorsneden;
    return i >= 0 && i < static_cast<int>(t.size()) ? Naam(t[static_cast<std::size_t>(i)].img.data()) : std::string();
}

int Doorsnede_GetVorm(int i) {
    const auto& t = g_Model.proj.doorsneden;
    return i >= 0 && i < static_cast<int>(t.size()) ? KpImgI16(t[static_cast<std::size_t>(i)].img.data(), kType) : 0;
}

bool Doorsnede_ZetProfielNaam(uint8_t* s, const std::string& naam) {
    char oms[48] = {};
    std::memcpy(oms, naam.data(), std::min<std::size_t>(naam.size(), 47));
    ProfielWaarden w;
    if (!oms[0] || KPPRF_GetProfWaarden(oms, &w, nullptr, 3, 0, 1) != KPPRF_OK) return false;
    ZetNaam(s, oms);
    return VulUitProfiel(s, oms);
}
