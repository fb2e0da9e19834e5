// Field tables of the steel records and their reading and writing through the stored images.
#include "StaalRecords.h"

#include <algorithm>
#include <type_traits>

#include "KpModelRecords.h"
#include "VrXml.h"

namespace {

// Reads the fields that the stored length covers; every other field keeps its value.
class Lezer {
public:
    Lezer(const uint8_t* img, int stored) : p_(img), n_(img ? std::max(stored, 0) : 0) {}
    template <class T> void Veld(int off, T& v) {
        if (off + static_cast<int>(sizeof(T)) > n_) return;
        if constexpr (std::is_same_v<T, int16_t>) v = KpImgI16(p_, off);
        else if constexpr (std::is_same_v<T, int32_t>) v = KpImgI32(p_, off);
        else if constexpr (std::is_same_v<T, float>) v = KpImgF32(p_, off);
        else if constexpr (std::is_same_v<T, uint8_t>) v = p_[off];
        else static_assert(sizeof(T) == 0, "no field of this type");
    }
    template <class T, std::size_t N> void Rij(int off, std::array<T, N>& a) {
        for (std::size_t i = 0; i < N; ++i) Veld(off + static_cast<int>(i * sizeof(T)), a[i]);
    }
    template <std::size_t N> void Tekst(int off, char (&t)[N]) {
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
    template <class T> void Veld(int off, const T& v) {
        if (off + static_cast<int>(sizeof(T)) > n_) return;
        if constexpr (std::is_same_v<T, int16_t>) KpImgZetI16(p_, off, v);
        else if constexpr (std::is_same_v<T, int32_t>) KpImgZetI32(p_, off, v);
        else if constexpr (std::is_same_v<T, float>) KpImgZetF32(p_, off, v);
        else if constexpr (std::is_same_v<T, uint8_t>) p_[off] = v;
        else static_assert(sizeof(T) == 0, "no field of this type");
    }
    template <class T, std::size_t N> void Rij(int off, const std::array<T, N>& a) {
        for (std::size_t i = 0; i < N; ++i) Veld(off + static_cast<int>(i * sizeof(T)), a[i]);
    }
    template <std::size_t N> void Tekst(int off, const char (&t)[N]) {
        if (off + static_cast<int>(N) <= n_) std::memcpy(p_ + off, t, N);
    }

private:
    uint8_t* p_;
    int n_;
};

// ---- the field tables (offset in the stored image, then the member) ----

template <class V> void VeldenAlg(V& v, auto& r) {
    v.Veld(0, r.FrameType);
    v.Veld(4, r.SwayBucklingLoadCaseID);
    v.Veld(8, r.CLimitationForSupports);
    v.Veld(9, r.CLimitationForFixedBarConnections);
    v.Veld(10, r.CLimitationForHingedBarConnections);
    v.Veld(11, r.BucklingLengthEqualtoSystemLengthForBeams);
    v.Veld(12, r.BeamMaximumAngle);
    v.Veld(16, r.SecondOrderEffectsIncreasingFactor);
    v.Veld(20, r.McrForInteractionVerification);
    v.Veld(24, r.NumberOfFloors);
    v.Veld(28, r.ConstructionType);
    v.Veld(32, r.RelativeLimitForOverallHorizontalDisplacement);
    v.Veld(36, r.SmallestFloorHeight);
    v.Veld(40, r.CHS_MNVerificationAccordingToNA);
    v.Veld(41, r.Reserve41);
    v.Veld(42, r.InitBgVlag);
}

template <class V> void VeldenDoorsnede(V& v, auto& r) {
    v.Veld(0, r.fy);
    v.Veld(4, r.Productie);
    v.Veld(6, r.ProductieMethode);
    v.Veld(8, r.KlasseKeuze);
    v.Veld(10, r.IsStaal);
    v.Veld(14, r.EersteBuffer);
    v.Veld(16, r.AantalBuffer);
    v.Veld(18, r.Materiaal);
}

template <class V> void VeldenElement(V& v, auto& r) {
    v.Veld(0, r.Balk);
    v.Veld(2, r.Nummer);
    v.Veld(4, r.EersteStaaf);
    v.Veld(6, r.AantalStaven);
    v.Veld(8, r.Lengte);
    v.Veld(12, r.BeginKnoop);
    v.Veld(14, r.EindKnoop);
    // 16..21 spare
    v.Veld(22, r.Volgorde);
    v.Tekst(24, r.Naam);
    v.Veld(34, r.XmlId);
    // 38, 39 spare
}

template <class V> void VeldenKnik(V& v, auto& r) {
    v.Veld(0, r.BalkNr);
    v.Veld(2, r.VeldNr);
    v.Tekst(4, r.Staaf);
    v.Veld(14, r.VeldLengte);
    v.Rij(18, r.Classificatie);
    v.Rij(22, r.KnikLengte);
    v.Rij(30, r.AanpBel);
    v.Rij(38, r.Moment);
    v.Rij(54, r.Phi);
    v.Rij(70, r.Rho);
    v.Rij(86, r.KnikResKeuze);
    v.Veld(90, r.HerInitCodeKnikLengte);
    v.Rij(94, r.KnikLengteBijBrand);
    v.Veld(102, r.KeuzeKnikLengteBijBrand);
    v.Rij(106, r.KeuzeHerInitKnikLengte);
    v.Veld(110, r.ReInitCode);
    v.Veld(112, r.SteelElementID);
}

template <class V> void VeldenKip(V& v, auto& r) {
    v.Veld(0, r.Lengte);
    v.Veld(4, r.LoadApplicationPoint);
    v.Tekst(8, r.Boven);
    v.Tekst(60, r.Onder);
    v.Veld(112, r.LengthBetweenForkSupports);
    v.Veld(116, r.TweedeVorkLengte);
    v.Veld(120, r.ReInitCode);
    v.Veld(122, r.SteelElementID);
    v.Veld(126, r.SteelBucklingCalculationModel);
}

template <class V> void VeldenDoorb(V& v, auto& r) {
    v.Veld(0, r.ElementType);
    v.Veld(2, r.CombinationTypeWbij);
    v.Veld(6, r.CombinationTypeWmax);
    v.Veld(10, r.CantileverStart);
    v.Veld(12, r.CantileverEnd);
    v.Veld(14, r.Wbij);
    v.Veld(18, r.Wmax);
    v.Veld(22, r.Camber);
    v.Veld(26, r.HorTranslatie);
    v.Veld(30, r.ReInitCode);
    v.Veld(32, r.HorDoorbuiging);
    v.Veld(36, r.ElementID);
}

template <class V> void VeldenKracht(V& v, auto& r) {
    v.Veld(0, r.CombinationID);
    v.Veld(2, r.StartBendingMoment);
    v.Veld(6, r.MaximumBendingMoment);
    v.Veld(10, r.MiddleBendingMoment);
    v.Veld(14, r.EndBendingMoment);
    v.Veld(18, r.StartShearForce);
    v.Veld(22, r.ShearForceAtMaximumBendingMoment);
    v.Veld(26, r.EndShearForce);
    v.Veld(30, r.TorsionalMoment);
    v.Veld(34, r.ReInitCode);
    v.Veld(36, r.SteelElementID);
}

template <class V> void VeldenTorsie(V& v, auto& r) {
    v.Veld(0, r.CriticalTorsionalBucklingForce);
    v.Veld(4, r.CriticalTorsionalFlexuralBucklingForce);
    v.Veld(8, r.ReInitCode);
    v.Veld(10, r.SteelElementID);
}

template <class V> void VeldenSchot(V& v, auto& r) {
    v.Veld(0, r.Knoop);
    v.Veld(4, r.Dikte);
    v.Veld(8, r.Aantal);
    v.Veld(12, r.Vrij);
}

template <class V> void VeldenOpleg(V& v, auto& r) {
    v.Veld(0, r.StartType);
    v.Veld(2, r.EindType);
    v.Veld(4, r.StartReactie);
    v.Veld(8, r.EindReactie);
    v.Veld(12, r.StartBreedte);
    v.Veld(16, r.EindBreedte);
    v.Veld(20, r.StartRandAfstand);
    v.Veld(24, r.EindRandAfstand);
    v.Veld(28, r.ReInitCode);
    v.Veld(30, r.SteelElementID);
}

template <class V> void VeldenIntLig(V& v, auto& r) {
    v.Veld(0, r.Waarde);
    v.Veld(4, r.Geintegreerd);
    v.Veld(8, r.RandSoort);
    v.Veld(12, r.Vlag12);
    v.Veld(16, r.ReInitCode);
    v.Veld(18, r.Handmatig);
    v.Veld(22, r.SteelElementID);
}

template <class V> void VeldenInit(V& v, auto& r) {
    v.Veld(0, r.Bevestigd);
    v.Veld(4, r.PlaatsAangrijpen);
    v.Veld(8, r.TypeBalkAansl);
    v.Veld(12, r.TypeOpleg);
    v.Veld(16, r.TypeKipsteun);
    v.Veld(20, r.KipSteunAfstand);
    v.Veld(24, r.DrbConstrSoort);
    v.Veld(28, r.SteunBreedte);
    v.Veld(32, r.EindMaat);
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
