// Profile and material buffers of the steel library (see StaalBuffers.h).
#include "StaalBuffers.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

#include "KpModel.h"
#include "kpprf.h"
#include "kpstl_algemeen.h"
#include "kpstl_element.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "rek_model.h"
#include "VrResMessage.h"

namespace {

// Fields of the cross-section record (870 bytes) that the composite data read.
constexpr int kStaalBetonMateriaal = 394;       // SteelConcreteMaterialID, int32, 1-based
constexpr int kStaalBetonWapKwaliteit = 398;    // double
constexpr int kStaalBetonDekking = 406;         // double
constexpr int kStaalBetonPercentage = 414;      // double
constexpr int kStaalBetonWapType = 422;         // int32
constexpr int kStaalBetonAantal = 426;          // int32
constexpr int kStaalBetonDiameter = 430;        // double
constexpr int kStaalBetonZijAantal = 438;       // int32
constexpr int kStaalBetonZijDiameter = 442;     // double

const uint8_t* Doorsnede(const KpModel& m, int s) {
    return s >= 0 && s < static_cast<int>(m.proj.doorsneden.size()) ? m.proj.doorsneden[static_cast<std::size_t>(s)].img.data()
                                                                       : nullptr;
}

std::string Naam48(const uint8_t* s) {
    char naam[49] = {};
    std::memcpy(naam, s + kDoorsnedeOmschrijving, 48);
    naam[47] = '\0';
    return naam;
}

const Materiaal* MateriaalRec(const KpModel& m, int i) {
    return m.g_pMaterialen && i >= 0 && i < m.g_pMaterialen->count ? m.g_pMaterialen->At<Materiaal>(i) : nullptr;
}

int GeheugenFout(const StaalContext& c) {
    VrResMessageBox(c.venster, KPLIB_GetTxtLib(), "REK_MEMORY", MB_OK | MB_ICONEXCLAMATION);
    return 3;
}

bool ProfielTest(const KpModel& m, const std::function<bool(KPPRF_TYPE)>& test) {
    for (const KpDoorsnede& d : m.proj.doorsneden) {
        char naam[49] = {};
        std::memcpy(naam, d.img.data() + kDoorsnedeOmschrijving, 48);
        naam[47] = '\0';
        ProfielRecord rec;
        ProfielRecord_Init(&rec);
        KPPRF_ProfielNormalize(naam, 48, &rec);
        KPPRF_I_Vorm(naam);
        if (test(KPPRF_GetType(naam, &rec))) return true;
    }
    return false;
}

}  // namespace

std::optional<KpstlExtraPg> StaalProfExtra_Aanmaken(StaalContext& c, const char* naam, int e) {
    ProfielRecord rec;
    ProfielRecord_Init(&rec);
    const KPPRF_TYPE t = KPPRF_GetType(naam, &rec);
    KpstlExtraPg extra;
    if (KPSTL_BerDrsGegNodig(t) == 1) {
        extra.drsn.emplace();
        extra.opperv.emplace();
    }
    const uint8_t* d = Doorsnede(c.m, e);
    if (KPPRF_IsStaalBetonProfiel(t) && d) {
        KpstlStaalBetonGeg g;
        const Materiaal* eigen = MateriaalRec(c.m, KpImgI16(d, kDoorsnedeMateriaal) - 1);
        const Materiaal* beton = MateriaalRec(c.m, KpImgI32(d, kStaalBetonMateriaal) - 1);
        if (beton) g.betonNaam = KpTekst(beton->Description).substr(0, 23);
        g.kwaliteitStaal = eigen ? eigen->Quality : 0.0;
        g.kwaliteitBeton = beton ? beton->Quality : 0.0;
        g.kwaliteitWapening = KpImgF64(d, kStaalBetonWapKwaliteit);
        g.dekking = KpImgF64(d, kStaalBetonDekking);
        g.wapeningsPercentage = KpImgF64(d, kStaalBetonPercentage);
        g.wapeningsType = KpImgI32(d, kStaalBetonWapType);
        g.aantalStaven = KpImgI32(d, kStaalBetonAantal);
        g.diameter = KpImgF64(d, kStaalBetonDiameter);
        g.aantalZijStaven = KpImgI32(d, kStaalBetonZijAantal);
        g.diameterZij = KpImgF64(d, kStaalBetonZijDiameter);
        g.kruip = beton ? beton->Creep : 0.0;
        extra.staalBeton = g;
    }
    return extra;
}

void StaalMatBuffer_Vullen(StaalContext& c, std::vector<KpstlMg>& buf) {
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const Materiaal* mat = MateriaalRec(c.m, static_cast<int>(i));
        int soort = mat ? mat->MaterialType : 0;
        if (soort == 0 && mat) soort = BepMateriaalSoortUitNaam(KpTekst(mat->Description));
        KpstlMg mg;
        if (soort == kStaalSoort && mat) {
            // the analysis table's strength; a material that holds none (every library material, the XML
            // form) has its quality, the yield strength the per-cross-section records take too
            const float fy = static_cast<float>(mat->MaxTensileStress >= 0.1 ? mat->MaxTensileStress : mat->Quality);
            KPSTL_Init_Mg(0, &mg, KPSTL_BepalingStaalsoort(fy), fy, 0.0f);
            mg.naam = KpTekst(mat->Description).substr(0, 16);
            // the model keeps E in N/mm2 and the specific weight in kN/m3
            mg.E = static_cast<float>(mat->EmodulusX);
            mg.nu = static_cast<float>(mat->Poisson);
            mg.rho = static_cast<float>(mat->SpecificWeight * 1000.0 / 1e9);
            mg.G = KPSTL_Bep_G_Modulus(mg.E, mg.nu);
        }
        buf[i] = mg;
    }
}

bool StaalProfBuffer_Vullen(StaalContext& c, StaalBufferSet& b, int type, KpstlWerkRecord* werk) {
    std::vector<KpstlPg>& buf = b.Profielen(type);
    std::vector<KpBytes>& lijst = c.m.proj.stlMat;
    KpstlBg bg;
    KPSTL_Init_Bg(StaalAlgGeg_Lees(c.m.proj).InitBgVlag != 0, &bg);
    const int n = static_cast<int>(buf.size());
    for (std::size_t e = 0; e < lijst.size(); ++e) {
        const StaalDoorsnedeGeg r = StaalLees<StaalDoorsnedeGeg>(lijst[e]);
        for (int j = 0; j < r.AantalBuffer; ++j) {
            const int k = r.EersteBuffer + j;
            if (k < 0 || k >= n) continue;  // never outside the buffer
            KpstlPg pg, pg2;
            KpstlMg mg;
            const uint8_t* d = Doorsnede(c.m, k);
            if (r.IsStaal != 0 && r.fy >= 0.1f && d) {
                char naam[49] = {};
                const std::string ruw = Naam48(d);
                std::memcpy(naam, ruw.c_str(), std::min<std::size_t>(ruw.size(), 47));
                ProfielRecord rec;
                ProfielRecord_Init(&rec);
                KPPRF_ProfielNormalize(naam, 49, &rec);
                const KPPRF_TYPE t = KPPRF_GetType(naam, &rec);
                const STLSRT soort = KPSTL_BepalingStaalsoort(r.fy);
                std::optional<KpstlExtraPg> extra;
                if (KPPRF_IsStaalBetonProfiel(t) || KPSTL_BerDrsGegNodig(t) == 1 || KPPRF_IsDeltabeamProfiel(t))
                    extra = StaalProfExtra_Aanmaken(c, ruw.c_str(), static_cast<int>(e));
                KPSTL_Bep_ProfGeg(naam, 1, r.KlasseKeuze, r.Productie, r.ProductieMethode, soort, r.fy, 210000.0f,
                                  0.0000785f, 0.3f, 0, 0, 4, t, extra ? &*extra : nullptr, &pg, &pg2, &mg);
                pg.element = static_cast<int16_t>(e);
            }
            KPSTL_Copy_Pg(&buf[static_cast<std::size_t>(k)], pg);
        }
    }
    StaalMatBuffer_Vullen(c, b.materialen);
    return !werk || StaalBuffers_NaarWerkrecord(b, type, werk);
}

int StaalBuffers_Aanmaken(StaalContext& c, StaalBufferSet& b, KpstlWerkRecord* werk) {
    std::vector<KpBytes>& lijst = c.m.proj.stlMat;
    // records made after the last conversion take their own cross-section's entry
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        StaalDoorsnedeGeg r = StaalLees<StaalDoorsnedeGeg>(lijst[i]);
        if (r.EersteBuffer >= 0) continue;
        r.EersteBuffer = static_cast<int16_t>(i);
        r.AantalBuffer = 1;
        StaalSchrijf(lijst[i], r);
    }
    for (int type : {1, 6}) {
        if (!b.Profielen(type).empty()) continue;
        if (lijst.empty()) return 3;
        const StaalDoorsnedeGeg laatste = StaalLees<StaalDoorsnedeGeg>(lijst.back());
        const int n = laatste.EersteBuffer + laatste.AantalBuffer + 1;
        const int m = c.m.g_pMaterialen ? c.m.g_pMaterialen->count : 0;
        try {
            b.Profielen(type).assign(static_cast<std::size_t>(std::max(n, 0)), KpstlPg{});
            b.materialen.assign(static_cast<std::size_t>(std::max(m, 0)), KpstlMg{});
        } catch (const std::bad_alloc&) {
            return GeheugenFout(c);
        }
        if (!StaalProfBuffer_Vullen(c, b, type, type == 1 ? werk : nullptr)) return 3;
    }
    return 0;
}

bool StaalBuffers_NaarWerkrecord(const StaalBufferSet& b, int type, KpstlWerkRecord* werk) {
    if (!werk) return false;
    const std::vector<KpstlPg>& prof = b.Profielen(type);
    const std::vector<KpstlMg>& mat = b.materialen;
    if (!KPSTL_Malloc_Pg(static_cast<int32_t>(prof.size()), &werk->pg) ||
        !KPSTL_Malloc_Pg(static_cast<int32_t>(prof.size()), &werk->pg2) ||
        !KPSTL_Malloc_Mg(static_cast<int32_t>(mat.size()), &werk->mg))
        return false;
    for (std::size_t i = 0; i < prof.size(); ++i) {
        KPSTL_Copy_Pg(&werk->pg[i], prof[i]);
        KPSTL_Copy_Pg(&werk->pg2[i], prof[i]);
    }
    std::copy(mat.begin(), mat.end(), werk->mg.begin());
    return true;
}

bool Model_HeeftGeintegreerdeProfielen(const KpModel& m) {
    return ProfielTest(m, [](KPPRF_TYPE t) { return KPPRF_IsProfKenmerk_GeintegreerdProfiel(t) == JA; });
}
bool Model_HeeftRaatProfielen(const KpModel& m) {
    return ProfielTest(m, [](KPPRF_TYPE t) { return KPPRF_IsProfKenmerk_RaatProfiel(t) == JA; });
}
bool Model_HeeftProfielKenmerk9(const KpModel& m) {
    return ProfielTest(m, [](KPPRF_TYPE t) { return KPPRF_IsStaalBetonProfiel(t); });
}
