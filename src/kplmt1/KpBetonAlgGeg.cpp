// The concrete general data (record 20, XML "Concrete") and the older general-data record of files before 3.1599.
#include "KpBetonAlgGeg.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "KpBetonXml.h"
#include "KpRecords.h"
#include "VrArchiveFields.h"
#include "kpbet_diversen.h"
#include "kpbet_norm.h"

namespace {

KpToevalligeInklemming g_toevallig = nullptr;

enum class Soort { Int, Float, Short };

struct BetVeld {
    const char* key;
    Soort soort;
    int off;
    double def;          // default; kFactor marks the accidental-fixity factor
    const char* const* kw;
    int nkw;
    double lo = 0, hi = 0;  // the range a number read from XML must lie in
};
constexpr double kFactor = -12345.0;

const char* const kNoYes[] = {"0=No", "1=Yes"};
const char* const kYesNo[] = {"0=Yes", "1=No"};
const char* const kCrack[] = {"1=Art733", "2=Art734"};
const char* const kSide[] = {"1=Top", "2=Bottom"};
const char* const kTensile[] = {"0=f_ctm_fl", "1=f_ctm"};
const char* const kConcSS[] = {"2=Bilinear", "3=Parabolic"};
const char* const kSteelSS[] = {"1=HorizontalTopBranch", "2=InclinedTopBranch"};
const char* const kDefl[] = {"1=Frequent", "2=QuasiPermanent", "3=Characteristic"};

const BetVeld kVelden[] = {
    {"PartialFixityAtBegin", Soort::Int, kBetPartialFixityAtBegin, 1, kNoYes, 2},
    {"PartialFixityAtEnd", Soort::Int, kBetPartialFixityAtEnd, 1, kNoYes, 2},
    {"PartialFixityFactorAtBegin", Soort::Float, kBetPartialFixityFactorAtBegin, kFactor, nullptr, 0, 0, 1},
    {"PartialFixityFactorAtEnd", Soort::Float, kBetPartialFixityFactorAtEnd, kFactor, nullptr, 0, 0, 1},
    {"PartialFixityAtOtherSupport", Soort::Int, kBetPartialFixityAtOtherSupport, 1, kNoYes, 2},
    {"PartialFixityFactorAtOtherSupport", Soort::Float, kBetPartialFixityFactorAtOtherSupport, kFactor, nullptr, 0, 0, 1},
    {"-MaxHingeDistanceToSupport", Soort::Float, kBetMaxHingeDistanceToSupport, 0.1, nullptr, 0},
    {"-RedistributionOfMoments", Soort::Int, kBetRedistributionOfMoments, 0, nullptr, 0},
    {"-DesignReinforcementStrength", Soort::Int, kBetDesignReinforcementStrength, 1, kNoYes, 2},
    {"FireResistanceReinforcementDesign", Soort::Int, kBetFireResistanceReinforcementDesign, 0, kNoYes, 2},
    {"DeflectionReinforcementDesign", Soort::Int, kBetDeflectionReinforcementDesign, 0, kNoYes, 2},
    {"CrackControl", Soort::Int, kBetCrackControl, 2, kCrack, 2},
    {"UseStirrupsAboveSupports", Soort::Int, kBetUseStirrupsAboveSupports, 0, kYesNo, 2},
    {"FireResistanceInMinutes", Soort::Int, kBetFireResistanceInMinutes, 60, nullptr, 0, 0, 600},
    {"FireExposureSide", Soort::Int, kBetFireExposureSide, 1, kSide, 2},
    {"DeflectionCalculationArt743", Soort::Int, kBetDeflectionCalculationArt743, 1, kNoYes, 2},
    {"LongTermCrackingMomentLimitation", Soort::Int, kBetLongTermCrackingMomentLimitation, 1, kNoYes, 2},
    {"MaxSectionLengthForDeflectionCalculation", Soort::Float, kBetMaxSectionLengthForDeflection, 0.5, nullptr, 0, 0, 100},
    {"TensileStrengthForDeformation", Soort::Int, kBetTensileStrengthForDeformation, 0, kTensile, 2},
    {"TypeStressStrainConcrete", Soort::Int, kBetTypeStressStrainConcrete, 3, kConcSS, 2},
    {"TypeStressStrainReinforcementSteel", Soort::Int, kBetTypeStressStrainReinforcementSteel, 2, kSteelSS, 2},
    {"AgeAtLoading", Soort::Short, kBetAgeAtLoading, 28, nullptr, 0, 1, 32767},
    {"RelativeHumidity", Soort::Float, kBetRelativeHumidity, 50, nullptr, 0, 0, 100},
    {"Camber", Soort::Float, kBetCamber, 0, nullptr, 0, -10000, 10000},
    {"LoadCombinationForDeflectionWbij", Soort::Int, kBetLoadCombinationForDeflectionWbij, 1, kDefl, 3},
    {"RelativeLimitForDeflectionWbij", Soort::Float, kBetRelativeLimitForDeflectionWbij, 0.002, nullptr, 0, 0, 1},
    {"AbsoluteLimitForDeflectionWbij", Soort::Float, kBetAbsoluteLimitForDeflectionWbij, 15, nullptr, 0, 0, 100000},
    {"LoadCombinationForDeflectionWmax", Soort::Int, kBetLoadCombinationForDeflectionWmax, 2, kDefl, 3},
    {"RelativeLimitForDeflectionWmax", Soort::Float, kBetRelativeLimitForDeflectionWmax, 0.004, nullptr, 0, 0, 1},
    {"AbsoluteLimitForDeflectionWmax", Soort::Float, kBetAbsoluteLimitForDeflectionWmax, 20, nullptr, 0, 0, 100000},
    {"-GenerationErectionPhase", Soort::Int, kBetGenerationErectionPhase, 0, nullptr, 0},
};

int Breedte(Soort s) { return s == Soort::Short ? 2 : 4; }

void ZetDefault(uint8_t* img, const BetVeld& v) {
    const double d = v.def == kFactor ? static_cast<double>(BetonToevalligeInklemming()) : v.def;
    switch (v.soort) {
    case Soort::Int: KpImgZetI32(img, v.off, static_cast<int32_t>(d)); break;
    case Soort::Short: KpImgZetI16(img, v.off, static_cast<int16_t>(d)); break;
    case Soort::Float: KpImgZetF32(img, v.off, static_cast<float>(d)); break;
    }
}

bool Guard(auto f) {
    try {
        return f();
    } catch (const CArchiveException&) {
        return false;
    }
}

// Binary loading of the field path: the fields in order while the stored
// length carries them, defaults for the rest, then the surplus passed over.
bool LeesVelden(CArchive& a, uint8_t* img, int S, float versie) {
    int pos = 0;
    for (const BetVeld& v : kVelden) {
        if (v.off == kBetMaxHingeDistanceToSupport && versie < 3.129f - 1e-6f) {
            ZetDefault(img, v);
            continue;
        }
        const int w = Breedte(v.soort);
        if (pos + w > S) {
            ZetDefault(img, v);
            continue;
        }
        if (a.Read(img + v.off, static_cast<std::size_t>(w)) != static_cast<std::size_t>(w)) return false;
        pos += w;
    }
    for (; pos < S; ++pos) a.ReadU8();
    return true;
}

// One field in XML; reading refuses a value outside its keyword list or range (message 159, default kept). A
// zero reads as written: projects without concrete were saved with this record unset, all zero.
bool XmlVeld(CVrArchive& ar, uint8_t* img, const BetVeld& v) {
    if (v.key[0] == '-') return true;  // binary only
    ruzer1::XmlBetonVelden x(ar);
    switch (v.soort) {
    case Soort::Int: {
        int32_t w = KpImgI32(img, v.off);
        if (v.kw)
            x.Enum(v.key, w, v.kw, v.nkw, true);
        else
            x.Int(v.key, w, std::min<int64_t>(0, static_cast<int64_t>(v.lo)), static_cast<int64_t>(v.hi));
        KpImgZetI32(img, v.off, w);
        return true;
    }
    case Soort::Short: {
        int16_t w = KpImgI16(img, v.off);
        x.Short(v.key, w, std::min<int64_t>(0, static_cast<int64_t>(v.lo)), static_cast<int64_t>(v.hi));
        KpImgZetI16(img, v.off, w);
        return true;
    }
    case Soort::Float: {
        float w = KpImgF32(img, v.off);
        x.Flt(v.key, w, std::min(0.0, v.lo), v.hi);
        KpImgZetF32(img, v.off, w);
        return true;
    }
    }
    return true;
}

}  // namespace

void KpZetToevalligeInklemming(KpToevalligeInklemming fn) { g_toevallig = fn; }
float BetonToevalligeInklemming() {
    return g_toevallig ? g_toevallig() : static_cast<float>(KPBET_FactorToevalligeInklemming(KPLIB_GetNormBeton()));
}

void BetonInstellingen_Default(BetonAlgGeg& r) {
    r.fill(0);
    for (const BetVeld& v : kVelden) ZetDefault(r.data(), v);
}

void BetonInstellingen_PasAanProductSoort(BetonAlgGeg& r) {
    KpImgZetI32(r.data(), kBetTensileStrengthForDeformation, 0);
    KpImgZetI32(r.data(), kBetDeflectionCalculationArt743, 1);
    KpImgZetI32(r.data(), kBetLongTermCrackingMomentLimitation, 1);
}

bool XmlBeton_ConcreteGeneralData(CVrArchive& ar, BetonAlgGeg& r, float fileVersion) {
    if (ar.IsBinary()) {
        CArchive& a = *ar.GetArchive();
        if (ar.IsStoring()) {
            return Guard([&] {
                a.WriteU8(20);
                a.WriteI16(kBetonAlgGegLengte);
                a.Write(r.data(), r.size());
                return true;
            });
        }
        return Guard([&] {
            r.fill(0);
            uint8_t l[2];
            if (a.Read(l, 2) != 2) return false;
            const int S = l[0] | (l[1] << 8);
            if (S == 116 || S == 120 || S == 122) return LeesVelden(a, r.data(), S, fileVersion);
            const int n = std::min(S, kBetonAlgGegLengte);
            if (a.Read(r.data(), static_cast<std::size_t>(n)) != static_cast<std::size_t>(n)) return false;
            for (int k = n; k < S; ++k) a.ReadU8();
            return true;
        });
    }
    if (!ar.IsXml()) return false;
    if (ar.IsLoading()) {
        BetonInstellingen_Default(r);
        BetonInstellingen_PasAanProductSoort(r);
    }
    for (const BetVeld& v : kVelden) XmlVeld(ar, r.data(), v);
    return true;
}

bool XmlBeton_ConcreteGeneralDataGroep(CVrArchive& ar, BetonAlgGeg& r, float fileVersion) {
    if (!ar.IsXml()) return XmlBeton_ConcreteGeneralData(ar, r, fileVersion);
    const bool heeft = VrArchiveListPresent(ar, "ConcreteGeneralData");
    if (ar.IsLoading() && !heeft) return true;
    if (!VrArchiveBeginRecord(ar, "Concrete", 0)) return ar.IsLoading();
    const bool ok = XmlBeton_ConcreteGeneralData(ar, r, fileVersion);
    VrArchiveEndList(ar);
    return ok;
}

// ------------------------------------------------------------ older general data

namespace {

struct OudVeld {
    int off;
    int w;
    int from;      // smallest stored length that carries it (0: every length)
    double def;    // default when not carried (kFactor: the accidental-fixity factor)
    bool isFloat;
};

// The stream order of the older record; texts and the time stamp are plain byte runs.
const OudVeld kOud[] = {
    {0, 560, 0, 0, false},  // File .. TorsionPerc
    {560, 2, 0, 0, false},    {562, 4, 0, 0, false},   {566, 80, 0, 0, false}, {646, 4, 0, 0, false},
    {650, 2, 0, 0, false},    {652, 2, 0, 0, false},   {654, 4, 0, 0, false},  {658, 2, 0, 0, false},
    {660, 2, 0, 0, false},    {662, 4, 0, 0, false},   {666, 2, 0, 0, false},  {668, 2, 0, 0, false},
    {670, 260, 0, 0, false},  {930, 8, 0, 0, false},   {938, 2, 0, 0, false},  {940, 12, 0, 0, false},
    {952, 136, 0, 0, false},  {1088, 2, 0, 0, false},  {1090, 2, 1094, 0, false}, {1092, 2, 1094, 0, false},
    {1094, 8, 1102, 0, false}, {1102, 48, 1150, 0, false}, {1150, 12, 1166, 0, false}, {1162, 4, 1166, 0, false},
    {1166, 4, 1170, 0, false}, {1170, 2, 1180, 0, false}, {1172, 4, 1180, 0, false}, {1176, 4, 1180, 0, false},
    {1180, 260, 1440, 0, false}, {1440, 4, 1444, 0, false}, {1444, 4, 1448, 0, false},
    {1448, 4, 1456, 60, false}, {1452, 4, 1456, 1, false}, {1456, 4, 1460, 0.1, true},
    {1460, 4, 1496, 1, false}, {1464, 4, 1496, 0, false}, {1468, 4, 1496, 0, false},
    {1472, 4, 1496, 1, false}, {1476, 4, 1496, 0.002, true}, {1480, 4, 1496, 15, true},
    {1484, 4, 1496, 3, false}, {1488, 4, 1496, 0.004, true}, {1492, 4, 1496, 20, true},
    {1496, 4, 1500, 0, true},
    {1500, 2, 1518, 0, false}, {1502, 2, 1518, 0, false}, {1504, 4, 1518, kFactor, true},
    {1508, 4, 1518, kFactor, true}, {1512, 2, 1518, 0, false}, {1514, 4, 1518, kFactor, true},
};

bool IsVeldLengte(int S) {
    for (int l : {1094, 1102, 1150, 1166, 1170, 1180, 1440, 1444, 1448, 1456, 1460, 1496, 1500, 1518})
        if (S == l) return true;
    return false;
}

void ZetOudDefault(uint8_t* img, const OudVeld& v) {
    const double d = v.def == kFactor ? static_cast<double>(BetonToevalligeInklemming()) : v.def;
    if (v.isFloat) {
        KpImgZetF32(img, v.off, static_cast<float>(d));
    } else if (v.w == 2) {
        KpImgZetI16(img, v.off, static_cast<int16_t>(d));
    } else if (v.w == 4) {
        KpImgZetI32(img, v.off, static_cast<int32_t>(d));
    }
}

}  // namespace

void AlgGegOudOmzetten(const uint8_t* o, AlgGeg& alg, BetonAlgGeg& beton) {
    std::vector<uint8_t> n(kAlgGegLengte, 0);
    std::memcpy(n.data(), o, 560);
    auto kopie = [&](int van, int naar, int w) { std::memcpy(n.data() + naar, o + van, static_cast<std::size_t>(w)); };
    kopie(668, 560, 2);
    kopie(670, 562, 260);
    kopie(930, 822, 8);
    kopie(940, 830, 12);
    kopie(952, 842, 68);
    kopie(1020, 910, 68);
    kopie(1094, 978, 4);
    kopie(1098, 982, 4);
    kopie(1102, 986, 48);
    kopie(1150, 1034, 4);
    kopie(1154, 1038, 4);
    kopie(1158, 1042, 4);
    kopie(1166, 1046, 4);
    kopie(1444, 1050, 4);
    kopie(1180, 1054, 260);
    alg = AlgGeg{};
    AlgGeg_UitImage(alg, n.data(), kAlgGegLengte);

    beton.fill(0);
    uint8_t* b = beton.data();
    KpImgZetI32(b, kBetPartialFixityAtBegin, KpImgI16(o, 1500));
    KpImgZetI32(b, kBetPartialFixityAtEnd, KpImgI16(o, 1502));
    KpImgZetF32(b, kBetPartialFixityFactorAtBegin, KpImgF32(o, 1504));
    KpImgZetF32(b, kBetPartialFixityFactorAtEnd, KpImgF32(o, 1508));
    KpImgZetI32(b, kBetPartialFixityAtOtherSupport, KpImgI16(o, 1512));
    KpImgZetF32(b, kBetPartialFixityFactorAtOtherSupport, KpImgF32(o, 1514));
    KpImgZetF32(b, kBetMaxHingeDistanceToSupport, KpImgF32(o, 1456));
    KpImgZetI32(b, kBetRedistributionOfMoments, KpImgI16(o, 560));
    KpImgZetI32(b, kBetDesignReinforcementStrength, KpImgI32(o, 1460));
    KpImgZetI32(b, kBetFireResistanceReinforcementDesign, KpImgI32(o, 1464));
    KpImgZetI32(b, kBetDeflectionReinforcementDesign, KpImgI32(o, 1468));
    KpImgZetI32(b, kBetCrackControl, KpImgI32(o, 1162));
    KpImgZetI32(b, kBetUseStirrupsAboveSupports, KpImgI32(o, 1440));
    KpImgZetI32(b, kBetFireResistanceInMinutes, KpImgI32(o, 1448));
    KpImgZetI32(b, kBetFireExposureSide, KpImgI32(o, 1452));
    KpImgZetI32(b, kBetDeflectionCalculationArt743, KpImgI32(o, 1172));
    KpImgZetI32(b, kBetLongTermCrackingMomentLimitation, KpImgI32(o, 1176));
    KpImgZetF32(b, kBetMaxSectionLengthForDeflection, KpImgF32(o, 562));
    KpImgZetI32(b, kBetTensileStrengthForDeformation, KpImgI16(o, 1170));
    KpImgZetI32(b, kBetTypeStressStrainConcrete, KpImgI16(o, 1090));
    KpImgZetI32(b, kBetTypeStressStrainReinforcementSteel, KpImgI16(o, 1092));
    KpImgZetI16(b, kBetAgeAtLoading, KpImgI16(o, 660));
    KpImgZetF32(b, kBetRelativeHumidity, KpImgF32(o, 662));
    KpImgZetI32(b, kBetLoadCombinationForDeflectionWbij, KpImgI32(o, 1472));
    KpImgZetF32(b, kBetRelativeLimitForDeflectionWbij, KpImgF32(o, 1476));
    KpImgZetF32(b, kBetAbsoluteLimitForDeflectionWbij, KpImgF32(o, 1480));
    KpImgZetI32(b, kBetLoadCombinationForDeflectionWmax, KpImgI32(o, 1484));
    KpImgZetF32(b, kBetRelativeLimitForDeflectionWmax, KpImgF32(o, 1488));
    KpImgZetF32(b, kBetAbsoluteLimitForDeflectionWmax, KpImgF32(o, 1492));
    KpImgZetF32(b, kBetCamber, KpImgF32(o, 1496));
    KpImgZetI32(b, kBetGenerationErectionPhase, KpImgI16(o, 938));
}

bool XmlGeneralOud(CVrArchive& ar, AlgGeg& alg, BetonAlgGeg& beton, float fileVersion) {
    if (!ar.IsBinary() || !ar.IsLoading()) return false;
    std::vector<uint8_t> img(kAlgGegOudLengte, 0);
    CArchive& a = *ar.GetArchive();
    const bool ok = Guard([&] {
        uint8_t l[2];
        if (a.Read(l, 2) != 2) return false;
        const int S = l[0] | (l[1] << 8);
        if (IsVeldLengte(S)) {
            int pos = 0;
            for (const OudVeld& v : kOud) {
                // The hinge distance is stored from 3.129 on only.
                const bool aanwezig = !(v.off == 1456 && fileVersion < 3.129f - 1e-6f);
                if (!aanwezig || (v.from > 0 && S < v.from) || pos + v.w > S) {
                    ZetOudDefault(img.data(), v);
                    continue;
                }
                if (a.Read(img.data() + v.off, static_cast<std::size_t>(v.w)) != static_cast<std::size_t>(v.w))
                    return false;
                pos += v.w;
            }
            for (; pos < S; ++pos) a.ReadU8();
            return true;
        }
        const int n = std::min(S, kAlgGegOudLengte);
        if (a.Read(img.data(), static_cast<std::size_t>(n)) != static_cast<std::size_t>(n)) return false;
        for (int k = n; k < S; ++k) a.ReadU8();
        return true;
    });
    // The general data keep their fixed texts terminated (the image reader does so).
    AlgGegOudOmzetten(img.data(), alg, beton);
    return ok;
}
