// The concrete input record of a cross-section: field-by-field image, defaults per element kind, repairs.
#include "KpBetonGeg.h"

#include <algorithm>
#include <cstring>

#include "KpModelRecords.h"
#include "kpbet_hulp.h"
#include "kpbet_materialen.h"

namespace ruzer1 {

namespace {

// One walk over the named fields serves both directions: the writer copies members into the image, the
// reader copies the image into the members. Offsets are those of the stored record.
struct Schrijver {
    uint8_t* b;
    void i32(int o, const int32_t& v) { KpImgZetI32(b, o, v); }
    void f32(int o, const float& v) { KpImgZetF32(b, o, v); }
    void f64(int o, const double& v) { KpImgZetF64(b, o, v); }
    void txt(int o, int n, const std::string& v) {
        std::memset(b + o, 0, static_cast<std::size_t>(n));
        KpZetTekstUtf8(reinterpret_cast<char*>(b + o), static_cast<std::size_t>(n), v);
    }
};
struct Lezer {
    const uint8_t* b;
    void i32(int o, int32_t& v) { v = KpImgI32(b, o); }
    void f32(int o, float& v) { v = KpImgF32(b, o); }
    void f64(int o, double& v) { v = KpImgF64(b, o); }
    void txt(int o, int n, std::string& v) { v = KpTekstUtf8(reinterpret_cast<const char*>(b + o), static_cast<std::size_t>(n)); }
};
// Marks the bytes the members cover (to keep the others in `overig`).
struct Markeerder {
    std::array<bool, kBetonGegLengte>* bezet;
    void zet(int o, int n) { std::fill_n(bezet->begin() + o, n, true); }
    void i32(int o, const int32_t&) { zet(o, 4); }
    void f32(int o, const float&) { zet(o, 4); }
    void f64(int o, const double&) { zet(o, 8); }
    void txt(int o, int n, const std::string&) { zet(o, n); }
};

template <class V, class Z>
void ZijdeVelden(V& v, int o, Z& z) {
    v.f64(o + 0, z.hoofdDiameter);
    v.i32(o + 8, z.geheel8);
    v.f64(o + 12, z.minTussenruimte);
    v.f64(o + 20, z.waarde20);
    v.i32(o + 28, z.milieuklasse);
    v.i32(o + 32, z.afwijkingsklasse);
    v.f64(o + 36, z.dekking);
    v.f64(o + 44, z.zijDekking);
    v.f64(o + 52, z.minDekking);
    v.i32(o + 60, z.dekkingSchakelaar);
    v.i32(o + 64, z.hoofdLaag);
    v.f64(o + 68, z.verdeelDiameter);
    v.txt(o + 76, 24, z.wapening);
    v.txt(o + 100, 24, z.bijlegDiameters);
    v.txt(o + 124, 24, z.wapeningTweedeLaag);
    v.f64(o + 148, z.laagAfstand);
    v.i32(o + 156, z.bijlegPositie);
    v.txt(o + 160, 24, z.voorspanTekst);
    for (int k = 0; k < 7; ++k) v.i32(o + 184 + 4 * k, z.milieu[static_cast<std::size_t>(k)]);
    v.i32(o + 212, z.basisVerhogen);
    v.i32(o + 216, z.vlag216);
    v.i32(o + 220, z.basisLeeg);
    v.i32(o + 224, z.percentage);
    v.f64(o + 228, z.schilTolerantie);
    v.i32(o + 236, z.minWapening732);
    v.i32(o + 240, z.aanhechting);
    v.f64(o + 244, z.dekkingVoorspan);
    v.f64(o + 256, z.bijlegDiameter);
    v.f64(o + 264, z.dekkingOpPlaat);
    v.i32(o + 272, z.bijlegPositieBreedplaat);
    v.txt(o + 276, 24, z.basisTekstPerModus[0]);
    v.txt(o + 300, 24, z.basisTekstPerModus[1]);
}

template <class V, class D>
void DekkingVelden(V& v, int o, D& d) {
    v.i32(o + 0, d.lengte);
    v.i32(o + 16, d.milieuklasse);
    v.i32(o + 40, d.levensduur);
    v.i32(o + 44, d.plaatGeometrie);
    v.i32(o + 48, d.bijzondereKwaliteit);
    v.i32(o + 52, d.oneffenOppervlak);
    v.i32(o + 56, d.gestortOppervlak);
    v.i32(o + 60, d.tegenBestaandBeton);
    v.i32(o + 64, d.dekkingInvoer);
    v.f64(o + 68, d.dekkingBuitenste);
    v.txt(o + 80, 48, d.sterkteklasse);
    v.i32(o + 128, d.voorspanning);
    v.i32(o + 132, d.teller2);
    for (int k = 0; k < 3; ++k) {
        auto& l = d.lagen[static_cast<std::size_t>(k)];
        const int b = o + 136 + 148 * k;
        v.f64(b + 4, l.diameter);
        v.f64(b + 28, l.diameterGetoond);
        v.f64(b + 120, l.nominaleDekking);
    }
    v.i32(o + 580, d.vlag580);
}

template <class V, class G>
void Velden(V& v, G& g) {
    v.i32(0, g.elementType);
    v.i32(4, g.rekenType);
    v.f64(8, g.fsrep);
    v.f64(16, g.grootsteKorrel);
    v.f64(24, g.stortsleuf);
    v.i32(32, g.bundelen);
    v.i32(40, g.staalsoort);
    v.f64(44, g.breukrek);
    v.i32(52, g.ongewapend);
    v.i32(72, g.voorspanstaal);
    v.txt(76, 16, g.voorspanstaalTekst);
    v.f64(92, g.sigmaP0);
    v.f64(100, g.sterkteBijAflaten);
    v.i32(108, g.cementElement);
    v.i32(112, g.cementDruklaag);
    v.i32(116, g.dagenEersteVochtperiode);
    v.f64(120, g.vochtEerste);
    v.f64(128, g.vochtDaarna);
    v.i32(136, g.treksterkteGegeven);
    v.i32(140, g.emodulusGegeven);
    v.f64(144, g.buigtrekBijAflaten);
    v.f64(152, g.ouderdomBijAflaten);
    v.f64(160, g.emodulusBijAflaten);
    v.f64(168, g.overstekNok);
    v.f64(176, g.lastNok);
    v.f64(184, g.reductieVoorspanning);
    v.i32(196, g.controleerDetaillering);
    v.i32(200, g.vlag200);
    v.i32(204, g.staafAantalBoven);
    v.i32(208, g.staafAantalOnder);
    v.f32(212, g.staafDiameterBoven);
    v.f32(216, g.staafDiameterOnder);
    v.f32(220, g.liggerHoogte);
    v.f32(224, g.liggerAfstand);
    v.i32(228, g.liggersInMoment);
    v.i32(232, g.bovenwapeningOpLigger);
    v.f64(236, g.belasteBreedte);
    v.i32(244, g.grensSpanningAflaten);
    v.i32(264, g.tralieliggers);
    v.f32(268, g.diagonaalDiameter);
    v.f32(272, g.diagonaalAantal);
    v.f32(276, g.diagonaalSteek);
    v.f64(280, g.diagonaalSterkte);
    v.f32(288, g.diagonaalHoek);
    v.i32(292, g.productieHoofdstaal);
    v.i32(296, g.productieDiagonaal);
    v.i32(300, g.gewapendeStrook);
    v.i32(304, g.diagonaalStaal);
    v.i32(308, g.detailleringArt97);
    v.f64(312, g.beugelSterkte);
    v.f64(320, g.beugelDiameter);
    v.f64(328, g.minBeugelAfstand);
    v.i32(336, g.beugelAlternatief);
    v.txt(348, 40, g.beugelAfstanden);
    v.f64(388, g.dwkBreedte);
    v.f64(396, g.dwkHoogte);
    v.i32(404, g.potenPerBeugel);
    v.i32(408, g.dwkControle);
    v.i32(412, g.dwkAfmetingenAutomatisch);
    v.i32(416, g.dwkBetonDruklaag);
    v.i32(420, g.beugelStaal);
    v.f64(424, g.theta);
    v.i32(432, g.hefboomarm);
    v.i32(436, g.potenInvoer);
    v.i32(440, g.potenDetaillering);
    v.i32(444, g.potenPerDoorsnede);
    v.i32(456, g.potenPerVeldHouden);
    v.i32(460, g.hefboomGedrongenGegeven);
    v.f64(464, g.hefboomGedrongen);
    v.i32(472, g.dwkWapeningType);
    v.i32(476, g.productieBeugels);
    ZijdeVelden(v, kOffsetZijdeBoven, g.boven);
    ZijdeVelden(v, kOffsetZijdeOnder, g.onder);
    DekkingVelden(v, kOffsetDekkingBoven, g.dekkingBoven);
    DekkingVelden(v, kOffsetDekkingOnder, g.dekkingOnder);
}

// Bytes covered by the named members and the three descriptors.
const std::array<bool, kBetonGegLengte>& Bezet() {
    static const std::array<bool, kBetonGegLengte> bezet = [] {
        std::array<bool, kBetonGegLengte> b{};
        Markeerder m{&b};
        const BetonGeg g;
        Velden(m, g);
        m.zet(kOffsetArray68, 28);
        m.zet(kOffsetArray56, 28);
        m.zet(kOffsetArray130, 28);
        return b;
    }();
    return bezet;
}

template <std::size_t N>
void SchrijfDescriptor(uint8_t* b, int o, const BetonGegArray<N>& a) {
    const int32_t n = static_cast<int32_t>(a.elementen.size());
    KpImgZetI32(b, o + 0, 0);  // data: a pointer is never stored
    KpImgZetI32(b, o + 4, n);
    KpImgZetI32(b, o + 8, n);
    KpImgZetI32(b, o + 12, a.maximum);
    KpImgZetI32(b, o + 16, static_cast<int32_t>(N));
    KpImgZetI32(b, o + 20, a.huidig);
    KpImgZetI32(b, o + 24, 0);  // owned block
}
template <std::size_t N>
void LeesDescriptor(const uint8_t* b, int o, BetonGegArray<N>& a) {
    a.maximum = KpImgI32(b, o + 12);
    a.huidig = KpImgI32(b, o + 20);
    // the count of the image is not trusted: the elements come from the list beside it
}

}  // namespace

std::array<uint8_t, kBetonGegLengte> BetonGeg_NaarImage(const BetonGeg& g) {
    std::array<uint8_t, kBetonGegLengte> b{};
    const auto& bezet = Bezet();
    for (int i = 0; i < kBetonGegLengte; ++i)
        if (!bezet[static_cast<std::size_t>(i)]) b[static_cast<std::size_t>(i)] = g.overig[static_cast<std::size_t>(i)];
    Schrijver s{b.data()};
    Velden(s, g);
    SchrijfDescriptor(b.data(), kOffsetArray68, g.array68);
    SchrijfDescriptor(b.data(), kOffsetArray56, g.oppervlakken);
    SchrijfDescriptor(b.data(), kOffsetArray130, g.voorspanRijen);
    return b;
}

bool BetonGeg_UitImage(std::span<const uint8_t> image, BetonGeg& g) {
    if (image.size() != static_cast<std::size_t>(kBetonGegLengte)) return false;
    BetonGeg r;
    const auto& bezet = Bezet();
    for (int i = 0; i < kBetonGegLengte; ++i)
        r.overig[static_cast<std::size_t>(i)] = bezet[static_cast<std::size_t>(i)] ? 0 : image[static_cast<std::size_t>(i)];
    Lezer l{image.data()};
    Velden(l, r);
    LeesDescriptor(image.data(), kOffsetArray68, r.array68);
    LeesDescriptor(image.data(), kOffsetArray56, r.oppervlakken);
    LeesDescriptor(image.data(), kOffsetArray130, r.voorspanRijen);
    r.array68.elementen = g.array68.elementen;
    r.oppervlakken.elementen = g.oppervlakken.elementen;
    r.voorspanRijen.elementen = g.voorspanRijen.elementen;
    g = std::move(r);
    return true;
}

BetonGeg BetonGeg_UitOpslag(const KpWapDoorsnede& w) {
    BetonGeg g;
    BetonGeg_UitImage(w.img, g);
    g.array68.elementen = w.staven;
    g.oppervlakken.elementen = w.groepen;
    g.voorspanRijen.elementen = w.bereiken;
    return g;
}

KpWapDoorsnede BetonGeg_NaarOpslag(const BetonGeg& g) {
    KpWapDoorsnede w;
    w.img = BetonGeg_NaarImage(g);
    w.staven = g.array68.elementen;
    w.groepen = g.oppervlakken.elementen;
    w.bereiken = g.voorspanRijen.elementen;
    return w;
}

int BetonGeg_ElementSoortVanGroep(int groep) { return groep >= 2 && groep <= 6 ? groep - 2 : -1; }

int BetonGeg_GroepVoorOnbekend(double hoogte, double breedte) { return hoogte > 0.5 * breedte ? 2 : 3; }

BetonGeg BetonGeg_Standaard(int soort) {
    if (soort < ELEMENT_BALK || soort > ELEMENT_BREEDPLAAT) soort = ELEMENT_BALK;
    const bool balkOfKolom = soort == ELEMENT_BALK || soort == ELEMENT_KOLOM;
    const bool breedplaat = soort == ELEMENT_BREEDPLAAT;
    BetonGeg g;
    g.elementType = soort;
    g.rekenType = 0;
    // the lists and cover inputs as the project reader gives them
    g.array68.maximum = 30;
    g.oppervlakken.maximum = 30;
    g.voorspanRijen.maximum = 500;
    g.dekkingBoven.lengte = g.dekkingOnder.lengte = kMinDekkingLengte;
    g.fsrep = 500;
    g.breukrek = balkOfKolom ? 0.0325 : 0.0275;
    g.staalsoort = balkOfKolom ? 4 : 7;
    g.grootsteKorrel = 31.5;
    g.stortsleuf = 50;
    g.bundelen = 0;
    g.voorspanstaal = 11;
    g.voorspanstaalTekst = "11:FeP 1030";
    g.sigmaP0 = 785.5;
    g.sterkteBijAflaten = 25;
    g.cementElement = 1;
    g.cementDruklaag = 1;
    g.dagenEersteVochtperiode = 40;
    g.vochtEerste = 75;
    g.vochtDaarna = 50;
    g.ouderdomBijAflaten = 7;
    g.tralieliggers = 1;
    g.liggerHoogte = 50;
    g.liggerAfstand = 500;
    g.diagonaalDiameter = 5;
    g.diagonaalAantal = 2;
    g.diagonaalSteek = 0;
    g.diagonaalSterkte = 500;
    g.diagonaalHoek = 60;
    g.staafAantalBoven = breedplaat ? 1 : 2;
    g.staafDiameterBoven = breedplaat ? 7.0f : 4.0f;
    g.staafAantalOnder = breedplaat ? 2 : 1;
    g.staafDiameterOnder = breedplaat ? 5.0f : 4.0f;
    g.bovenwapeningOpLigger = breedplaat ? 1 : 0;
    g.productieHoofdstaal = 2;
    g.productieDiagonaal = 2;
    g.productieBeugels = 0;
    const bool wandOfKolom = soort == ELEMENT_KOLOM || soort == ELEMENT_WAND;
    g.diagonaalStaal = wandOfKolom ? 0 : 5;
    g.detailleringArt97 = wandOfKolom ? 0 : 1;
    g.beugelSterkte = 500;
    g.beugelDiameter = 8;
    g.minBeugelAfstand = 50;
    g.beugelAlternatief = 1;
    g.beugelAfstanden = "300;150;100;75;60;50";
    g.potenPerBeugel = 2;
    g.beugelStaal = 4;
    g.theta = 21.8;
    g.hefboomarm = 1;
    g.potenInvoer = 0;
    g.potenDetaillering = 0;
    g.dwkControle = soort == ELEMENT_BALK ? 1 : 0;
    g.dwkAfmetingenAutomatisch = 1;
    g.dwkBetonDruklaag = 0;
    for (int z = 0; z < 2; ++z) {
        BetonZijdeGeg& s = g.Zijde(z);
        s.hoofdDiameter = balkOfKolom ? 12 : 10;
        // the bottom face of a column or a wall holds nothing but its diameter
        if (z == 0 && wandOfKolom) continue;
        s.geheel8 = 2;
        s.minTussenruimte = 50;
        s.waarde20 = 50;
        s.milieuklasse = 1001;
        s.afwijkingsklasse = 1;
        s.dekking = 35;
        s.zijDekking = 35;
        s.minDekking = 30;
        s.hoofdLaag = 1;
        s.verdeelDiameter = 6;
        s.wapening = "0";
        s.bijlegDiameters = soort == ELEMENT_BALK ? "10;12;16" : soort == ELEMENT_KOLOM ? "12;16;20" : "8;10;12";
        s.percentage = 50;
        s.minWapening732 = 1;
        s.aanhechting = 2;
        s.basisTekstPerModus[0] = "0";
        s.basisTekstPerModus[1] = soort == ELEMENT_BALK ? "2x12" : soort == ELEMENT_KOLOM ? "2x16" : "12-150";
        KPBET_milieu_2_milieustruct(s.milieuklasse, 0, 0, s.milieu.data());
    }
    return g;
}

bool BetonGeg_IsGeldig(const BetonGeg& g) { return g.fsrep >= 1.0 && g.grootsteKorrel >= 1.0; }

bool BetonGeg_Herstel(BetonGeg& g, int normCode) {
    bool veranderd = false;
    if (!(g.theta >= 10.0)) {
        g.theta = KPBET_GetDefaultTheta(normCode);
        veranderd = true;
    }
    if (g.hefboomarm < 1 || g.hefboomarm > 3) {
        g.hefboomarm = 1;
        veranderd = true;
    }
    return veranderd;
}

}  // namespace ruzer1
