// Field tables of the steel records and their reading and writing through the stored images.
#include "StaalRecords.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "CVrArchive.h"
#include "KpModelRecords.h"
#include "KpXmlGroepen.h"
#include "VrXml.h"

namespace {

// What the XML record makes of a field: the keyword list of an enumeration (a value without a keyword is written
// as its number), the stored units per unit of the file, and the range a value read must lie in (message 159
// otherwise, the field keeps its value). The stored image ignores it.
struct StaalXmlVeld {
    const char* const* woorden = nullptr;
    int aantal = 0;
    double schaal = 1.0;  // 1000: stored in mm, in m in the file
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    constexpr StaalXmlVeld Tussen(double a, double b) const {
        StaalXmlVeld x = *this;
        x.min = a;
        x.max = b;
        return x;
    }
};
template <std::size_t N> constexpr StaalXmlVeld Woorden(const char* const (&lijst)[N]) {
    return {lijst, static_cast<int>(N)};
}

// Reads the fields that the stored length covers; every other field keeps its value.
class Lezer {
public:
    Lezer(const uint8_t* img, int stored) : p_(img), n_(img ? std::max(stored, 0) : 0) {}
    template <class T> void Veld(int off, const char*, T& v, StaalXmlVeld = {}) {
        if (off + static_cast<int>(sizeof(T)) > n_) return;
        if constexpr (std::is_same_v<T, int16_t>) v = KpImgI16(p_, off);
        else if constexpr (std::is_same_v<T, int32_t>) v = KpImgI32(p_, off);
        else if constexpr (std::is_same_v<T, float>) v = KpImgF32(p_, off);
        else if constexpr (std::is_same_v<T, uint8_t>) v = p_[off];
        else static_assert(sizeof(T) == 0, "no field of this type");
    }
    template <class T, std::size_t N>
    void Rij(int off, const char* const (&)[N], std::array<T, N>& a, StaalXmlVeld = {}) {
        for (std::size_t i = 0; i < N; ++i) Veld(off + static_cast<int>(i * sizeof(T)), nullptr, a[i]);
    }
    template <std::size_t N> void Tekst(int off, const char*, char (&t)[N]) {
        if (off + static_cast<int>(N) > n_) return;
        std::memcpy(t, p_ + off, N);
        t[N - 1] = '\0';
    }

private:
    const uint8_t* p_;
    int n_;
};

// Writes every field into the image (which holds at least the record's length).
class Schrijver {
public:
    Schrijver(uint8_t* img, int len) : p_(img), n_(len) {}
    template <class T> void Veld(int off, const char*, const T& v, StaalXmlVeld = {}) {
        if (off + static_cast<int>(sizeof(T)) > n_) return;
        if constexpr (std::is_same_v<T, int16_t>) KpImgZetI16(p_, off, v);
        else if constexpr (std::is_same_v<T, int32_t>) KpImgZetI32(p_, off, v);
        else if constexpr (std::is_same_v<T, float>) KpImgZetF32(p_, off, v);
        else if constexpr (std::is_same_v<T, uint8_t>) p_[off] = v;
        else static_assert(sizeof(T) == 0, "no field of this type");
    }
    template <class T, std::size_t N>
    void Rij(int off, const char* const (&)[N], const std::array<T, N>& a, StaalXmlVeld = {}) {
        for (std::size_t i = 0; i < N; ++i) Veld(off + static_cast<int>(i * sizeof(T)), nullptr, a[i]);
    }
    template <std::size_t N> void Tekst(int off, const char*, const char (&t)[N]) {
        if (off + static_cast<int>(N) <= n_) std::memcpy(p_ + off, t, N);
    }

private:
    uint8_t* p_;
    int n_;
};

// Exchanges the fields with the current record of an XML archive: one attribute per field that has a key.
// Reading takes an attribute only when present and refuses a value that is not one of the field (message 159,
// an error: the field keeps its value); numbers as the archive's number fields write and read them.
class XmlRecord {
public:
    explicit XmlRecord(CVrArchive& ar) : ar_(ar) {}
    template <class T> void Veld(int, const char* key, T& v, StaalXmlVeld x = {}) {
        if (key == nullptr) return;
        if (ar_.IsLoading() && !ar_.HasVariable(key)) return;
        if (x.woorden != nullptr) Woord(key, v, x);
        else Getal(key, v, x);
    }
    template <class T, std::size_t N>
    void Rij(int, const char* const (&keys)[N], std::array<T, N>& a, StaalXmlVeld x = {}) {
        for (std::size_t i = 0; i < N; ++i) Veld(0, keys[i], a[i], x);
    }
    template <std::size_t N> void Tekst(int, const char* key, char (&t)[N]) {
        if (key != nullptr) ar_.SerializeText(key, t, N);
    }

private:
    template <class T> void Woord(const char* key, T& v, const StaalXmlVeld& x) {
        int32_t w = v;
        const int fouten = ar_.TelFouten();
        ar_.SerializeEnum(key, w, w, x.woorden, x.aantal);
        if (ar_.IsLoading() && ar_.TelFouten() == fouten && Past<T>(key, w, x)) v = static_cast<T>(w);
    }
    template <class T> void Getal(const char* key, T& v, const StaalXmlVeld& x) {
        if constexpr (std::is_same_v<T, float>) {
            if (x.schaal == 1.0) {
                float f = v;
                if (ar_.XmlFloatField(key, f, f) && ar_.IsLoading() && Past<T>(key, f, x)) v = f;
                return;
            }
            // stored = file x scale, worked in double: a stored value comes back to the same float
            double d = static_cast<double>(v) / x.schaal;
            if (ar_.XmlDoubleField(key, d, d) && ar_.IsLoading() && Past<T>(key, d * x.schaal, x))
                v = static_cast<float>(d * x.schaal);
        } else {
            int32_t i = v;
            if (ar_.XmlIntField(key, i, i) && ar_.IsLoading() && Past<T>(key, i, x)) v = static_cast<T>(i);
        }
    }
    template <class T> bool Past(const char* key, double w, const StaalXmlVeld& x) {
        const bool goed = w >= x.min && w <= x.max && w >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                          w <= static_cast<double>(std::numeric_limits<T>::max());
        return XmlWaardeGoed(ar_, key, goed);
    }
    CVrArchive& ar_;
};

// ---- the field tables (offset in the stored image, the key of the XML record, the member) ----
// A key of nullptr: the field is not in the XML record (a value of the run, a spare, or one the reader merges).

constexpr const char* const kKwNeeJa[] = {"0=No", "1=Yes"};
constexpr const char* const kKwFrame[] = {"1=Sway", "2=NonSway"};
constexpr const char* const kKwMcr[] = {"0=Unknown", "1=PerLTBField", "2=PerSteelElement"};
constexpr const char* const kKwConstructie[] = {"1=Industrial", "2=Other"};
constexpr const char* const kKwProductie[] = {"1=Rolled", "2=Welded"};
constexpr const char* const kKwLengteKeuze[] = {"0=Unknown", "1=Automatic", "2=Manual"};
constexpr const char* const kKwKipModel[] = {"0=RandomBar", "1=CantileverConstantMoment", "2=CantileverQload",
                                             "3=CantileverFload"};
constexpr const char* const kKwElementType[] = {"0=NoCheck", "1=Column", "2=Floor", "3=FloorWithWalls", "4=Roof",
                                                "5=RoofWithRegularAccess",
                                                "8=FloorPartitionsAtLocationsOfHeightDifference"};
constexpr const char* const kKwCombinatie[] = {"1=Frequent", "2=QuasiPermanent", "3=Characteristic"};
constexpr const char* const kKwOpleg[] = {"1=ForkSupport", "2=SingleBottomFlangeRestraint",
                                          "3=CommonBottomFlangeRestraint"};
constexpr const char* const kKwAansluiting[] = {"1=ForkSupport", "2=BottomFlangeRestraint"};
constexpr const char* const kKwKipsteun[] = {"0=NotGoverning", "1=TopFlangeAtSpacing", "2=ElementLengthAndConnections"};
constexpr const char* const kKwPuntlast[] = {"1=OnBottomFlange", "2=OnTopOfProfile"};

constexpr StaalXmlVeld kJaNee = Woorden(kKwNeeJa);
constexpr StaalXmlVeld kMeter{nullptr, 0, 1000.0};              // stored in mm, in m in the file
constexpr StaalXmlVeld kCode = StaalXmlVeld{}.Tussen(0, 4);     // a re-initialisation code

template <class V> void VeldenAlg(V& v, auto& r) {
    v.Veld(0, "FrameType", r.FrameType, Woorden(kKwFrame));
    v.Veld(4, "SwayBucklingLoadCaseID", r.SwayBucklingLoadCaseID);
    v.Veld(8, "CLimitationForSupports", r.CLimitationForSupports, kJaNee);
    v.Veld(9, "CLimitationForFixedBarConnections", r.CLimitationForFixedBarConnections, kJaNee);
    v.Veld(10, "CLimitationForHingedBarConnections", r.CLimitationForHingedBarConnections, kJaNee);
    v.Veld(11, "BucklingLengthEqualtoSystemLengthForBeams", r.BucklingLengthEqualtoSystemLengthForBeams, kJaNee);
    v.Veld(12, "BeamMaximumAngle", r.BeamMaximumAngle);
    v.Veld(16, "SecondOrderEffectsIncreasingFactor", r.SecondOrderEffectsIncreasingFactor);
    v.Veld(20, "McrForInteractionVerification", r.McrForInteractionVerification, Woorden(kKwMcr));
    v.Veld(24, "NumberOfFloors", r.NumberOfFloors);
    v.Veld(28, "ConstructionType", r.ConstructionType, Woorden(kKwConstructie));
    v.Veld(32, "RelativeLimitForOverallHorizontalDisplacement", r.RelativeLimitForOverallHorizontalDisplacement);
    v.Veld(36, "SmallestFloorHeight", r.SmallestFloorHeight, kMeter);
    v.Veld(40, "CHS_MNVerificationAccordingToNA", r.CHS_MNVerificationAccordingToNA, kJaNee);
    v.Veld(41, nullptr, r.Reserve41);
    v.Veld(42, "LibraryGeneralDataFlag", r.InitBgVlag);
}

template <class V> void VeldenDoorsnede(V& v, auto& r) {
    v.Veld(0, "YieldStrength", r.fy);
    v.Veld(4, "Production", r.Productie, Woorden(kKwProductie));
    v.Veld(6, "ProductionMethod", r.ProductieMethode);
    v.Veld(8, "SectionClass", r.KlasseKeuze);
    v.Veld(10, "IsSteel", r.IsStaal, kJaNee);
    // the place of the section in the steel library's buffers: set by every run
    v.Veld(14, nullptr, r.EersteBuffer);
    v.Veld(16, nullptr, r.AantalBuffer);
    v.Veld(18, nullptr, r.Materiaal);
}

template <class V> void VeldenElement(V& v, auto& r) {
    v.Veld(0, "BeamID", r.Balk);
    v.Veld(2, "Number", r.Nummer);
    v.Veld(4, "FirstBarIndex", r.EersteStaaf);
    v.Veld(6, "NumberOfBars", r.AantalStaven);
    v.Veld(8, "Length", r.Lengte);
    v.Veld(12, "StartNodeID", r.BeginKnoop);
    v.Veld(14, "EndNodeID", r.EindKnoop);
    // 16..21 spare
    v.Veld(22, "OrderIndex", r.Volgorde);
    v.Tekst(24, "BarIDs", r.Naam);
    v.Veld(34, nullptr, r.XmlId);  // the element's ID in the XML file it was read from
    // 38, 39 spare
}

template <class V> void VeldenKnik(V& v, auto& r) {
    // beam and element number follow the element when a project is read
    v.Veld(0, nullptr, r.BalkNr);
    v.Veld(2, nullptr, r.VeldNr);
    v.Tekst(4, "BarIDs", r.Staaf);
    v.Veld(14, "ElementLength", r.VeldLengte, kMeter);
    v.Rij(18, {"BucklingModeY", "BucklingModeZ"}, r.Classificatie, Woorden(kKwFrame));
    v.Rij(22, {"BucklingLengthY", "BucklingLengthZ"}, r.KnikLengte, kMeter);
    v.Rij(30, {"DependentForceY", "DependentForceZ"}, r.AanpBel);
    v.Rij(38, {"MomentStartY", "MomentStartZ", "MomentEndY", "MomentEndZ"}, r.Moment);
    v.Rij(54, {"PhiStartY", "PhiStartZ", "PhiEndY", "PhiEndZ"}, r.Phi);
    v.Rij(70, {"RhoStartY", "RhoStartZ", "RhoEndY", "RhoEndZ"}, r.Rho);
    v.Rij(86, {"ResultChoiceY", "ResultChoiceZ"}, r.KnikResKeuze);
    v.Veld(90, "BucklingLengthReInitCode", r.HerInitCodeKnikLengte);
    v.Rij(94, {"FireBucklingLengthY", "FireBucklingLengthZ"}, r.KnikLengteBijBrand, kMeter);
    v.Veld(102, "FireBucklingLengthChoice", r.KeuzeKnikLengteBijBrand);
    v.Rij(106, {"BucklingLengthYCalculation", "BucklingLengthZCalculation"}, r.KeuzeHerInitKnikLengte,
          Woorden(kKwLengteKeuze));
    v.Veld(110, "ReInitCode", r.ReInitCode, kCode);
    v.Veld(112, "SteelElementID", r.SteelElementID);
}

template <class V> void VeldenKip(V& v, auto& r) {
    v.Veld(0, "ElementLength", r.Lengte, kMeter);
    v.Veld(4, "LoadApplicationPoint", r.LoadApplicationPoint);
    v.Tekst(8, "LateralSupportsUpperFlange", r.Boven);
    v.Tekst(60, "LateralSupportsLowerFlange", r.Onder);
    v.Veld(112, "LengthBetweenForkSupports", r.LengthBetweenForkSupports);
    v.Veld(116, nullptr, r.TweedeVorkLengte);  // merged into the first when read
    v.Veld(120, "ReInitCode", r.ReInitCode, kCode);
    v.Veld(122, "SteelElementID", r.SteelElementID);
    v.Veld(126, "SteelBucklingCalculationModel", r.SteelBucklingCalculationModel, Woorden(kKwKipModel));
}

template <class V> void VeldenDoorb(V& v, auto& r) {
    v.Veld(0, "ElementType", r.ElementType, Woorden(kKwElementType).Tussen(-1, 8));
    v.Veld(2, "CombinationTypeWbij", r.CombinationTypeWbij, Woorden(kKwCombinatie));
    v.Veld(6, "CombinationTypeWmax", r.CombinationTypeWmax, Woorden(kKwCombinatie));
    v.Veld(10, "CantileverStart", r.CantileverStart, kJaNee);
    v.Veld(12, "CantileverEnd", r.CantileverEnd, kJaNee);
    v.Veld(14, "RelativeLimitForDeflectionWbij", r.Wbij);
    v.Veld(18, "RelativeLimitForDeflectionWmax", r.Wmax);
    v.Veld(22, "Camber", r.Camber);
    v.Veld(26, "RelativeLimitForHorizontalTranslation", r.HorTranslatie);
    v.Veld(30, "ReInitCode", r.ReInitCode, kCode);
    v.Veld(32, "RelativeLimitForHorizontalDeflection", r.HorDoorbuiging);
    v.Veld(36, "SteelElementID", r.ElementID);
}

template <class V> void VeldenKracht(V& v, auto& r) {
    v.Veld(0, "CombinationID", r.CombinationID);
    v.Veld(2, "StartBendingMoment", r.StartBendingMoment);
    v.Veld(6, "MaximumBendingMoment", r.MaximumBendingMoment);
    v.Veld(10, "MiddleBendingMoment", r.MiddleBendingMoment);
    v.Veld(14, "EndBendingMoment", r.EndBendingMoment);
    v.Veld(18, "StartShearForce", r.StartShearForce);
    v.Veld(22, "ShearForceAtMaximumBendingMoment", r.ShearForceAtMaximumBendingMoment);
    v.Veld(26, "EndShearForce", r.EndShearForce);
    v.Veld(30, "TorsionalMoment", r.TorsionalMoment);
    v.Veld(34, "ReInitCode", r.ReInitCode, kCode);
    v.Veld(36, "SteelElementID", r.SteelElementID);
}

template <class V> void VeldenTorsie(V& v, auto& r) {
    v.Veld(0, "CriticalTorsionalBucklingForce", r.CriticalTorsionalBucklingForce);
    v.Veld(4, "CriticalTorsionalFlexuralBucklingForce", r.CriticalTorsionalFlexuralBucklingForce);
    v.Veld(8, "ReInitCode", r.ReInitCode, kCode);
    v.Veld(10, "SteelElementID", r.SteelElementID);
}

template <class V> void VeldenSchot(V& v, auto& r) {
    v.Veld(0, "NodeID", r.Knoop);
    v.Veld(4, "Thickness", r.Dikte);
    v.Veld(8, "Count", r.Aantal);
    v.Veld(12, nullptr, r.Vrij);
}

template <class V> void VeldenOpleg(V& v, auto& r) {
    v.Veld(0, "StartSupportType", r.StartType, Woorden(kKwOpleg));
    v.Veld(2, "EndSupportType", r.EindType, Woorden(kKwOpleg));
    v.Veld(4, "StartDecisiveSupportReaction", r.StartReactie);
    v.Veld(8, "EndDecisiveSupportReaction", r.EindReactie);
    v.Veld(12, "StartSupportWidth", r.StartBreedte);
    v.Veld(16, "EndSupportWidth", r.EindBreedte);
    v.Veld(20, "StartSupportEdgeDistance", r.StartRandAfstand);
    v.Veld(24, "EndSupportEdgeDistance", r.EindRandAfstand);
    v.Veld(28, "ReInitCode", r.ReInitCode, kCode);
    v.Veld(30, "SteelElementID", r.SteelElementID);
}

template <class V> void VeldenIntLig(V& v, auto& r) {
    v.Veld(0, "LoadRatioLeftRight", r.Waarde);
    v.Veld(4, "Integrated", r.Geintegreerd, kJaNee);
    v.Veld(8, "EdgeBeam", r.RandSoort);
    v.Veld(12, "PointLoadPosition", r.Vlag12, Woorden(kKwPuntlast));
    v.Veld(16, "ReInitCode", r.ReInitCode, kCode);
    v.Veld(18, "LoadRatioEntered", r.Handmatig, kJaNee);
    v.Veld(22, "SteelElementID", r.SteelElementID);
}

template <class V> void VeldenInit(V& v, auto& r) {
    v.Veld(0, "Confirmed", r.Bevestigd, kJaNee);
    v.Veld(4, "LoadApplicationPoint", r.PlaatsAangrijpen);
    v.Veld(8, "BeamConnectionType", r.TypeBalkAansl, Woorden(kKwAansluiting));
    v.Veld(12, "SupportType", r.TypeOpleg, Woorden(kKwAansluiting));
    v.Veld(16, "LateralSupportType", r.TypeKipsteun, Woorden(kKwKipsteun));
    v.Veld(20, "LateralSupportSpacing", r.KipSteunAfstand);
    v.Veld(24, "DisplacementElementType", r.DrbConstrSoort, Woorden(kKwElementType).Tussen(-1, 8));
    v.Veld(28, "SupportWidth", r.SteunBreedte);
    v.Veld(32, "SupportEdgeDistance", r.EindMaat);
}

}  // namespace

#define KP_STAAL_RECORD(Type, Velden)                                                  \
    void StaalRecord_Uit(Type& r, const uint8_t* img, int stored) {                    \
        Lezer l(img, stored);                                                          \
        Velden(l, r);                                                                  \
    }                                                                                  \
    void StaalRecord_Naar(const Type& r, uint8_t* img, int len) {                      \
        Schrijver s(img, len);                                                         \
        Velden(s, r);                                                                  \
    }                                                                                  \
    void StaalRecord_Xml(CVrArchive& ar, Type& r) {                                    \
        XmlRecord x(ar);                                                               \
        Velden(x, r);                                                                  \
    }

KP_STAAL_RECORD(StaalAlgGegRec, VeldenAlg)
KP_STAAL_RECORD(StaalDoorsnedeGeg, VeldenDoorsnede)
KP_STAAL_RECORD(StaalElement, VeldenElement)
KP_STAAL_RECORD(KnikGeg, VeldenKnik)
KP_STAAL_RECORD(KipGeg, VeldenKip)
KP_STAAL_RECORD(DoorbEis, VeldenDoorb)
KP_STAAL_RECORD(StaalKrachtSet, VeldenKracht)
KP_STAAL_RECORD(StaalTorsieSet, VeldenTorsie)
KP_STAAL_RECORD(StaalOplegSet, VeldenOpleg)
KP_STAAL_RECORD(SigmabeamSchot, VeldenSchot)
KP_STAAL_RECORD(StaalIntLig, VeldenIntLig)
KP_STAAL_RECORD(StlInitGeg, VeldenInit)

#undef KP_STAAL_RECORD

std::string StaalTekst(const char* veld, std::size_t n) { return KpTekstUtf8(veld, n); }

bool StaalZetTekst(char* veld, std::size_t n, std::string_view utf8) {
    if (n == 0) return false;
    if (VrUtf8ToCp1252(utf8).size() + 1 > n) return false;
    KpZetTekstUtf8(veld, n, utf8);
    return true;
}
