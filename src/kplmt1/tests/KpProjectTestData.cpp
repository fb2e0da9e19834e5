// Test fixture: the project data beside the tables filled consistently.
#include "KpProjectTestData.h"
#include "KpVwapBereik.h"

#include <array>
#include <cstring>

#include "KpBetonAlgGeg.h"
#include "KpDoorsnedeProfiel.h"
#include "KpTestModel.h"
#include "kpbet_materialen.h"
#include "kplib_folders.h"

namespace {

template <class C> void Patroon(C& c, int zaad) {
    int i = zaad;
    for (auto& b : c) b = static_cast<uint8_t>((i++ * 37 + 11) & 0xFF);
}

KpBytes PatroonBytes(std::size_t n, int zaad) {
    KpBytes b(n);
    Patroon(b, zaad);
    return b;
}

}  // namespace

void VulProjectTestData(KpModel& m) {
    KpProjectData& p = m.proj;
    BetonInstellingen_Default(p.betonAlgGeg);
    KpImgZetI32(p.betonAlgGeg.data(), kBetFireResistanceInMinutes, 90);

    // Sections: a concrete rectangle and a composed section with two parts.
    for (int i = 0; i < 2; ++i) {
        KpDoorsnede d;
        uint8_t* s = d.img.data();
        KpImgZetI16(s, kDoorsnedeType, static_cast<int16_t>(i == 0 ? 0 : 2));
        KpImgZetF64(s, 26, 0.5);
        KpImgZetF64(s, 34, 0.3);
        KpImgZetF64(s, 42, 0.15);
        std::strcpy(reinterpret_cast<char*>(s + kDoorsnedeOmschrijving), i == 0 ? "B*H 300*500" : "Samengesteld 1");
        std::memcpy(s + kDoorsnedeOmschr24, s + kDoorsnedeOmschrijving, 23);
        KpImgZetI16(s, kDoorsnedeMateriaal, 1);
        KpImgZetI16(s, kDoorsnedeVormType, static_cast<int16_t>(i == 0 ? 1 : 27));
        KpImgZetI32(s, 362, 12);  // Interface
        KpImgZetF64(s, 506, 0.3);
        KpImgZetI32(s, kDoorsnedeGewapendeStrook, 1);
        if (i == 1) {
            d.delen.resize(2);
            Patroon(d.delen[0], 3);
            Patroon(d.delen[1], 4);
            KpImgZetI32(s, kDoorsnedeAantalDelen, 2);
        }
        p.doorsneden.push_back(d);
    }

    // Reinforced sections parallel to the sections.
    Patroon(p.wapInst, 9);
    for (int i = 0; i < 2; ++i) {
        KpWapDoorsnede w;
        Patroon(w.img, 20 + i);
        uint8_t* b = w.img.data();
        KpImgZetF64(b, 312, 500.0);  // yield strength within 220-600
        KpImgZetI32(b, 40, 4);
        // steel grades that fit their strengths, environment classes with their exposure structures (the
        // reader makes any other consistent)
        KpImgZetI32(b, 420, 4);
        KpImgZetF64(b, 280, 500.0);
        KpImgZetI32(b, 304, 5);
        KpImgZetI32(b, 508, 1003);
        KpImgZetI32(b, 832, 1002);
        for (int z = 0; z < 2; ++z) {
            int s[7];
            KPBET_milieu_2_milieustruct(KpImgI32(b, 508 + 324 * z), 0, 0, s);
            for (int k = 0; k < 7; ++k) KpImgZetI32(b, 664 + 324 * z + 4 * k, s[k]);
        }
        KpImgZetI32(b, 512, 2);
        KpImgZetI32(b, 836, 3);
        KpImgZetF64(b, 848, KpImgF64(b, 524));
        KpImgZetI32(b, 1128, 584);
        KpImgZetI32(b, 1712, 584);
        std::memset(b + 1708, 0, 4);  // the four bytes after each minimum-cover block are not stored
        std::memset(b + 2292, 0, kWapDoorsnedeLengte - 2292);
        // the list descriptors as the reader sets them: maxima and element sizes
        for (const auto [o, max, grootte] : {std::array{2296, 30, 68}, std::array{2324, 30, 56}, std::array{2352, 500, 130}}) {
            KpImgZetI32(b, o + 12, max);
            KpImgZetI32(b, o + 16, grootte);
        }
        w.staven.resize(2);
        Patroon(w.staven[0], 1);
        Patroon(w.staven[1], 2);
        w.groepen.resize(1);
        Patroon(w.groepen[0], 5);
        w.bereiken.resize(3);
        for (int k = 0; k < 3; ++k) Patroon(w.bereiken[static_cast<std::size_t>(k)], 7 + k);
        p.wapDoorsneden.push_back(w);
    }

    // Steel check data: two check fields with their buckling records.
    Patroon(p.stlAlg, 30);
    Patroon(p.stlInit, 31);
    p.stlMat = {PatroonBytes(10, 32)};
    for (int i = 0; i < 2; ++i) {
        KpBytes veld = PatroonBytes(40, 40 + i);
        veld[0] = static_cast<uint8_t>(i + 1);
        veld[1] = 0;
        veld[22] = static_cast<uint8_t>(i);
        veld[23] = 0;
        p.stlVelden.push_back(veld);
        KpBytes knik = PatroonBytes(116, 50 + i);
        knik[0] = static_cast<uint8_t>(i);
        knik[1] = 0;
        knik[2] = static_cast<uint8_t>(i + 1);
        knik[3] = 0;
        p.stlKnik.push_back(knik);
    }
    p.stlKip = {PatroonBytes(130, 60)};
    p.stlDrb = {PatroonBytes(40, 61)};
    KpBytes kracht(40, 0);
    kracht[0] = 1;
    p.stl3dKracht = {kracht};
    p.stlTorsie = {PatroonBytes(20, 62)};
    p.stlOnderflens = {PatroonBytes(34, 63)};
    p.stlIntLig = {PatroonBytes(26, 64)};
    p.raster = {PatroonBytes(30, 65), PatroonBytes(30, 66)};

    Patroon(p.stnpOpt, 70);
    Patroon(p.belGenOud, 71);
    KpImgZetI32(p.belGenOud.data(), 12, 50);

    // Drawing settings: seven layers, three drawings.
    p.heeftTekenInstellingen = true;
    p.tekenInstellingen.map = KpTestPad("");
    while (!p.tekenInstellingen.map.empty() && p.tekenInstellingen.map.back() == '/')
        p.tekenInstellingen.map.pop_back();
    for (int i = 0; i < 7; ++i) {
        std::array<uint8_t, 100> l{};
        std::strcpy(reinterpret_cast<char*>(l.data()), "LAAG");
        std::strcpy(reinterpret_cast<char*>(l.data() + 32), "7");
        std::strcpy(reinterpret_cast<char*>(l.data() + 64), "CONTINUOUS");
        KpImgZetF32(l.data(), 96, 0.35f);
        p.tekenInstellingen.lagen.push_back(l);
    }
    for (int i = 0; i < 3; ++i) {
        KpTekening t;
        Patroon(t.img, 80 + i);
        t.maatlijnen.resize(static_cast<std::size_t>(i));
        for (auto& ml : t.maatlijnen) Patroon(ml, 90);
        p.tekenInstellingen.tekeningen.push_back(t);
    }
    Patroon(p.tekenInstellingen.slot, 95);

    Patroon(p.dxfAlg, 100);
    p.dxfAlg[0] = 1;
    Patroon(p.dxfZs[0], 101);
    Patroon(p.dxfZs[1], 102);

    // The output block: what the file stores (no load cases, no combinations).
    uint8_t* u = p.uitvoerBlok.data();
    std::memset(u, 0, kUitvoerBlokLengte);
    for (int i = 0; i < 970; ++i) u[i] = static_cast<uint8_t>(i * 7 + 1);
    for (int i = kUitvDoorbuiging; i < kUitvMechanicaLijst2 + 11 * 48; ++i) u[i] = static_cast<uint8_t>(i * 3);
    KpImgZetI16(u, kUitvMechanicaAantal, 11);

    // Load cases, combinations, span loads and the generator settings.
    for (int i = 0; i < 2; ++i) {
        LoadCase& lc = *m.g_pBelGevallen->At<LoadCase>(i);
        KpZetTekst(lc.Description, i == 0 ? "Eigen gewicht" : "Veranderlijk");
        lc.LoadUnloadType = i == 0 ? 4 : 0;
        lc.SelfWeightZ = i == 0 ? -1.0 : 0.0;
        lc.LoadCaseType = 1 + i;
        lc.Psi0 = 0.4;
        lc.Psi1 = 0.5;
        lc.Psi2 = 0.3;
        lc.LoadCategory = 15;  // psi factors of the user's own
        lc.PsiFactorsCoupling = 1;
        m.g_pBelGevallen->count = i + 1;
    }
    LoadCombination c = BelComLeeg();
    KpZetTekst(c.Description, "UGT 1");
    c.Type = 1;
    c.Sets[0] = CombinatieTerm{1, 1, 1.2};
    c.Sets[1] = CombinatieTerm{2, 2, 1.5};
    c.Sets[12] = CombinatieTerm{2, 3, 0.5};  // a term beyond the ten the program edits is kept
    c.NumberOfSets = 13;
    c.DesignCase = 1;
    *m.g_pCombinaties->At<LoadCombination>(0) = c;
    m.g_pCombinaties->count = 1;
    m.g_BelGenAlgGeg.ReliabilityClass = 2;
    m.g_BelGenAlgGeg.ReferencePeriod = 50;
    m.g_BelGenAlgGeg.LoadWidth = 5.4f;
    VrDynArray* vl = m.g_pBalken->At<Balk>(0)->veldlastLijsten->At<VrDynArray>(1);
    for (int k = 0; k < 2; ++k) {
        VeldLast l{};
        KpZetTekst(l.Reference, k == 0 ? "V1" : "L1E");
        l.Type = static_cast<int16_t>(1 + k);
        l.LoadStart = -5.0f;
        l.LoadEnd = -7.5f;
        l.Length = 2.0f;
        KpZetTekst(l.Description, "last");
        l.BeamNr = 1;
        l.LoadIndex = k;
        KpTabelVoegToe(vl, &l);
    }

    // Beam lists that only the binary file carries.
    Balk& b = *GetBalk(m, 0);
    KpModel_MaakTabel(&b.steunpuntData, sizeof(SteunpuntDataRecord), 252);
    SteunpuntDataRecord sd{};
    Patroon(sd.bytes, 110);
    KpTabelVoegToe(b.steunpuntData, &sd);
    KpModel_MaakTabel(&b.veren, sizeof(VeerRecord), 252);
    VeerRecord v{};
    Patroon(v.bytes, 111);
    KpTabelVoegToe(b.veren, &v);
    KpModel_MaakTabel(&b.verplaatsingen, sizeof(VerplaatsingRecord), 252);
    VerplaatsingRecord vp{};
    Patroon(vp.bytes, 112);
    KpTabelVoegToe(b.verplaatsingen, &vp);
    OnderverdelingsPunt pt{};
    pt.position = 4.5f;
    pt.number = 2;
    std::memcpy(pt.code, "?V?", 3);
    pt.kind = 1;
    pt.sector = -1;
    KpTabelVoegToe(b.onderverdeling, &pt);
    b.rec.PrescribedReinforcementPresent = 1;
    VoorgWapeningRecord vw{};
    Patroon(vw.bytes, 113);
    {
        // a range the reader keeps as it is (a range that cannot be used is emptied on reading); the bytes that
        // no field names keep their pattern
        VwapBereik r = VwapBereik_UitImage(vw.bytes);
        r.Diameter = 16, r.Begin = r.NodigBegin = 100, r.Eind = r.NodigEind = 2000;
        r.VerlengingBegin = r.VerlengingEind = 0, r.Mm2 = 402.1, r.Aantal = 2, r.PerBundel = 0, r.Laag = 1;
        r.VerbindingBegin = r.VerbindingEind = 0;
        VwapBereik_NaarImage(r, vw.bytes);
    }
    KpTabelVoegToe(b.voorgWapening, &vw);
    WapVerloopItem item{};
    VrGArrayCreate(&item.elementen, 36, 500, 5);
    item.elementen->count = 0;
    WapVerloopElement el{};
    Patroon(el.bytes, 114);
    KpTabelVoegToe(item.elementen, &el);
    KpTabelVoegToe(item.elementen, &el);
    KpTabelVoegToe(b.verlopen, &item);

    // The section values as the reader works them out, so that a file read and written again has the same bytes.
    DoorsnedenHerbepalen(m, false);
}
