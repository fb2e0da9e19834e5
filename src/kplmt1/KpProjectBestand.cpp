// Routines to write and read the binary project file ("lmw"): record frames, the writer and the loader with its upgrades.
#include "KpProjectBestand.h"
#include "KpProjectHaken.h"
#include "KpVwapBereik.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <zlib.h>

#include "CVrApplicationInfo.h"
#include "KpBalkHulp.h"
#include "KpBelastingLezen.h"
#include "KpMateriaalLijst.h"
#include "KpBelastingRecords.h"
#include "KpBetonAlgGeg.h"
#include "KpDoorsnedeOudeVersies.h"
#include "KpDoorsnedeProfiel.h"
#include "KpRecordVelden.h"
#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpRecords.h"
#include "KpUndo.h"
#include "KpRelease.h"
#include "KpWapGroepOpwaarderen.h"
#include "KpXmlGroepen.h"
#include "VrArchiveFields.h"
#include "VrResMessage.h"
#include "kpio_atomic.h"
#include "kpio_file.h"
#include "kpio_strfmt.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

namespace {

bool g_bakBijOpslaan = false;

constexpr float kEps = 1e-6f;

// ASCII comparison without case.
bool GelijkZonderHoofdletters(const std::string& a, const char* b) {
    const std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        auto laag = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (laag(a[i]) != laag(b[i])) return false;
    }
    return true;
}
// Version comparisons as the thresholds are written: "older than V" is v < V.
bool Ouder(float v, float drempel) { return v < drempel - kEps; }

// ------------------------------------------------------------------ messages

template <class... A> int Meld(const char* naam, unsigned type, A... args) {
    return VrResMessageBox(nullptr, KPLIB_GetTxtLib(), naam, type, args...);
}
constexpr unsigned kUitroep = MB_OK | MB_ICONEXCLAMATION;

// ------------------------------------------------------------------ load records

// Load cases, combinations, span loads and the generator settings travel as
// their record routines in binary mode (-RecLen, then the fields in image order).
auto kAltijdBlokLast = [](int) { return false; };

bool BinLoadCase(CVrArchive& ar, LoadCase& r) {
    LoadCase tmp{};
    if (ar.IsStoring()) BelGevKopieerBewaard(tmp, r);
    const bool ok = KpRecordRoutine(
        ar, tmp, kLoadCaseLengte, [](auto& v, LoadCase& x) { VeldenLoadCase(v, x, false); }, kAltijdBlokLast);
    if (ar.IsLoading()) BelGevKopieerBewaard(r, tmp);
    return ok;
}

bool BinLoadCombination(CVrArchive& ar, LoadCombination& r) {
    return KpRecordRoutine(
        ar, r, kLoadCombinationLengte, [](auto& v, LoadCombination& x) { VeldenLoadCombination(v, x); },
        kAltijdBlokLast);
}

bool BinFieldLoad(CVrArchive& ar, FieldLoad& r) {
    return KpRecordRoutine(
        ar, r, kVeldLastLengte, [](auto& v, FieldLoad& x) { VeldenFieldLoad(v, x, false); }, kAltijdBlokLast);
}

// The identifier byte before a record routine (which writes its own length).
bool IdByte(CVrArchive& ar, int id) {
    ZetLaatsteRecordId(id);
    try {
        ar.GetArchive()->WriteU8(static_cast<uint8_t>(id));
    } catch (const CArchiveException&) {
        return false;
    }
    return true;
}

bool SchrijfBelastingGevallen(CVrArchive& ar, KpModel& m) {
    if (!m.g_pBelGevallen) return true;
    for (int32_t i = 0; i < m.g_pBelGevallen->count; ++i)
        if (!IdByte(ar, 35) || !BinLoadCase(ar, *m.g_pBelGevallen->At<LoadCase>(i))) return false;
    return true;
}

bool SchrijfCombinaties(CVrArchive& ar, KpModel& m) {
    if (!m.g_pCombinaties) return true;
    for (int32_t i = 0; i < m.g_pCombinaties->count; ++i)
        if (!IdByte(ar, 36) || !BinLoadCombination(ar, *m.g_pCombinaties->At<LoadCombination>(i))) return false;
    return true;
}

bool SchrijfVeldLastRecord(CVrArchive& ar, FieldLoad& r) {
    FieldLoad kopie = r;
    return IdByte(ar, 27) && BinFieldLoad(ar, kopie);
}

bool SchrijfBelGenAlg(CVrArchive& ar, KpModel& m) {
    const std::vector<uint8_t> img = BelGenAlgGeg_Image(m.g_BelGenAlgGeg);
    return SchrijfRecord(*ar.GetArchive(), 71, img.data(), static_cast<int>(img.size()));
}

// The term count: the position of the last term whose factor exceeds 0.0001.
void BelComAantalTermenBijwerken(LoadCombination& c) {
    int n = 0;
    for (int t = 0; t < kCombinatieSlots; ++t)
        if (c.Sets[t].Factor > 0.0001) n = t + 1;
    c.NumberOfSets = static_cast<int16_t>(n);
}
// The quality of a material named exactly as a library material follows the
// library (masonry kinds 7 to 10 excepted).
void MateriaalKwaliteitControleren(Materiaal& r, int norm) {
    if (r.MaterialType >= 7 && r.MaterialType <= 10) return;
    Materiaal lib{};
    if (!KpMateriaalUitBibliotheek(norm, r.Description, lib)) return;
    if (!GelijkZonderHoofdletters(KpTekst(lib.Description), KpTekst(r.Description).c_str())) return;
    if (std::fabs(r.Quality - lib.Quality) <= 0.01) return;
    r.Quality = lib.Quality;
    Meld("BEST_KWALITEIT_HERBEPAALD", kUitroep, KpTekst(r.Description).c_str());
}

// ------------------------------------------------------------------ writing

struct Schrijver {
    CVrArchive& ar;
    CArchive& a;
    bool Frame(int id, const void* d, std::size_t n) { return SchrijfRecord(a, id, d, static_cast<int>(n)); }
    template <std::size_t N> bool Frame(int id, const std::array<uint8_t, N>& d) { return Frame(id, d.data(), N); }
    bool Frame(int id, const KpBytes& d) { return Frame(id, d.data(), d.size()); }
    bool Tekst(int id, const std::string& t) { return Frame(id, t.data(), t.size()); }
    template <class L> bool Lijst(int id, const L& lijst) {
        for (const auto& e : lijst)
            if (!Frame(id, e)) return false;
        return true;
    }
    bool Tabel(int id, const VrDynArray* t, int stored, auto naarBytes) {
        ZetLaatsteRecordId(id);
        if (!t || !t->data) return true;
        std::vector<uint8_t> buf(static_cast<std::size_t>(stored));
        for (int32_t i = 0; i < t->count; ++i) {
            std::fill(buf.begin(), buf.end(), 0);
            naarBytes(static_cast<const uint8_t*>(t->data) + static_cast<std::size_t>(i) * t->elementSize, buf.data());
            if (!Frame(id, buf.data(), buf.size())) return false;
        }
        return true;
    }
};

void RuwKopie(const uint8_t* el, uint8_t* out, int n) { std::memcpy(out, el, static_cast<std::size_t>(n)); }

// Subdivision point, 20 bytes.
void OndNaarBytes(const uint8_t* el, uint8_t* o) {
    OnderverdelingsPunt p;
    std::memcpy(&p, el, sizeof p);
    VrPutF32(o, p.position);
    VrPutI16(o + 4, p.number);
    std::memcpy(o + 6, p.code, 3);
    o[9] = static_cast<uint8_t>(p.spare);
    VrPutI16(o + 10, p.kind);
    VrPutI16(o + 12, p.sector);
    std::memcpy(o + 14, p.marks, 6);
}
void OndUitBytes(const uint8_t* i, OnderverdelingsPunt& p) {
    p = OnderverdelingsPunt{};
    p.position = VrGetF32(i);
    p.number = VrGetI16(i + 4);
    std::memcpy(p.code, i + 6, 3);
    p.spare = static_cast<char>(i[9]);
    p.kind = VrGetI16(i + 10);
    p.sector = VrGetI16(i + 12);
    std::memcpy(p.marks, i + 14, 6);
}

// The short description of a section (24 bytes) from its Description.
void VernieuwKorteOmschrijving(uint8_t* img) {
    const int type = KpImgI16(img, kDoorsnedeType);
    char oms[49]{};
    std::memcpy(oms, img + kDoorsnedeOmschrijving, 48);
    char kort[24]{};
    const bool spatie = (type >= 18 && type <= 25) || type == 50 || type == 52;
    const std::size_t lengte = strnlen(oms, 48);
    if (spatie) {
        kort[0] = ' ';
        std::memcpy(kort + 1, oms, std::min<std::size_t>(lengte, 22));
    } else {
        std::memcpy(kort, oms, std::min<std::size_t>(lengte, 23));
    }
    kort[23] = '\0';
    std::memcpy(img + kDoorsnedeOmschr24, kort, 24);
}

bool SchrijfWapDoorsneden(Schrijver& w, KpModel& m) {
    const KpProjectData& p = m.proj;
    if ((m.g_AlgGeg.CalculationType & (0x01 | 0x20 | 0x80)) == 0 && p.wapDoorsneden.empty()) return true;
    if (!w.Frame(16, p.wapInst)) return false;
    uint8_t n[4];
    VrPutI32(n, static_cast<int32_t>(p.wapDoorsneden.size()));
    if (!w.Frame(16, n, 4)) return false;
    for (const KpWapDoorsnede& d : p.wapDoorsneden) {
        const uint8_t* img = d.img.data();
        if (!w.Frame(16, img, 312) || !w.Frame(16, img + 312, 168) || !w.Frame(16, img + 480, 324) ||
            !w.Frame(16, img + 804, 324))
            return false;
        for (int zijde = 0; zijde < 2; ++zijde) {
            const int b = 1132 + 584 * zijde;
            if (!w.Frame(149, img + b, 132) || !w.Frame(253, img + b + 132, 148) ||
                !w.Frame(253, img + b + 280, 148) || !w.Frame(253, img + b + 428, 148))
                return false;
        }
        auto lijst = [&](const auto& l) {
            uint8_t c[4];
            VrPutI32(c, static_cast<int32_t>(l.size()));
            return w.Frame(16, c, 4) && w.Lijst(16, l);
        };
        if (!lijst(d.staven) || !lijst(d.groepen) || !lijst(d.bereiken)) return false;
    }
    return true;
}

bool SchrijfTekenInstellingen(Schrijver& w, const KpTekenInstellingen& t) {
    const std::size_t nTek = std::min<std::size_t>(t.tekeningen.size(), 3);
    uint8_t c[12];
    VrPutI32(c, static_cast<int32_t>(t.lagen.size()));
    VrPutI32(c + 4, static_cast<int32_t>(nTek));
    VrPutI32(c + 8, 0);
    if (!w.Frame(115, c, 12) || !w.Tekst(115, t.map) || !w.Lijst(118, t.lagen)) return false;
    for (std::size_t i = 0; i < nTek; ++i) {
        const KpTekening& d = t.tekeningen[i];
        if (!w.Frame(116, d.img) || !w.Lijst(117, d.maatlijnen) || !w.Tekst(254, " ")) return false;
    }
    return w.Tekst(254, " ") && w.Frame(127, t.slot);
}

bool SchrijfUitvoer(Schrijver& w, KpModel& m) {
    const uint8_t* b = m.proj.uitvoerBlok.data();
    const int nBg = m.g_pBelGevallen ? std::min(m.g_pBelGevallen->count, kMaxBelGevallen) : 0;
    const int nComb = m.g_pCombinaties ? std::min(m.g_pCombinaties->count, 999) : 0;
    if (!w.Frame(29, b, kUitvSelLengte) || !w.Frame(253, b + kUitvInstelling, 226) ||
        !w.Frame(253, b + kUitvInstelling2, 150) || !w.Frame(253, b + kUitvBelGevVlaggen, 2u * nBg) ||
        !w.Frame(253, b + kUitvCombVlaggen, 2u * nComb))
        return false;
    for (int k = 0; k < 3; ++k)
        if (!w.Frame(253, b + kUitvDoorbuiging + 48 * k, 48)) return false;
    uint8_t n[2];
    VrPutI16(n, 11);
    if (!w.Frame(253, n, 2)) return false;
    for (int k = 0; k < 11; ++k)
        if (!w.Frame(253, b + kUitvMechanicaLijst1 + 48 * k, 48)) return false;
    for (int k = 0; k < 11; ++k)
        if (!w.Frame(253, b + kUitvMechanicaLijst2 + 48 * k, 48)) return false;
    return true;
}

bool SchrijfBalken(Schrijver& w, KpModel& m) {
    const int nBg = m.g_pBelGevallen ? m.g_pBelGevallen->count : 0;
    for (int i = 0; i < GetAantalBalken(m); ++i) {
        Balk& b = *GetBalk(m, i);
        if (!w.Frame(112, BalkRecord_Image(b.rec))) return false;
        if (!w.Tabel(122, b.steunpuntData, 16, [](const uint8_t* e, uint8_t* o) { RuwKopie(e, o, 16); })) return false;
        if (!w.Tabel(21, b.velden, 4, [](const uint8_t* e, uint8_t* o) {
                float f;
                std::memcpy(&f, e, 4);
                VrPutF32(o, f);
            }))
            return false;
        ZetLaatsteRecordId(23);
        if (!XmlBalkSectoren(w.ar, b.sectoren, i, false)) return false;
        if (!w.Tabel(24, b.veren, 22, [](const uint8_t* e, uint8_t* o) { RuwKopie(e, o, 22); })) return false;
        if (!w.Tabel(25, b.verplaatsingen, 10, [](const uint8_t* e, uint8_t* o) { RuwKopie(e, o, 10); })) return false;
        if (!w.Tabel(119, b.onderverdeling, 20, OndNaarBytes)) return false;
        if (b.rec.PrescribedReinforcementPresent &&
            !w.Tabel(120, b.voorgWapening, 220, [](const uint8_t* e, uint8_t* o) { RuwKopie(e, o, 220); }))
            return false;
        for (int k = 0; k < nBg; ++k) {
            if (!w.Tekst(35, "@NB@")) return false;
            VrDynArray* lijst = KpVeldlastLijst(b, k);
            if (!lijst) continue;
            for (int32_t j = 0; j < lijst->count; ++j) {
                if (!SchrijfVeldLastRecord(w.ar, *lijst->At<VeldLast>(j))) return false;
            }
        }
        if (b.verlopen) {
            for (int32_t k = 0; k < b.verlopen->count; ++k) {
                const VrDynArray* el = b.verlopen->At<WapVerloopItem>(k)->elementen;
                if (!w.Tekst(135, "@")) return false;
                if (!w.Tabel(136, el, 36, [](const uint8_t* e, uint8_t* o) { RuwKopie(e, o, 36); })) return false;
                if (!w.Tekst(254, " ")) return false;
            }
        }
    }
    return true;
}

}  // namespace

// ------------------------------------------------------------------ primitives

bool SchrijfRecord(CArchive& a, int id, const void* data, int length) {
    ZetLaatsteRecordId(id);
    if (length < 0) length = data ? static_cast<int>(std::strlen(static_cast<const char*>(data))) : 0;
    if (length > 0xFFFF) return false;
    try {
        a.WriteU8(static_cast<uint8_t>(id));
        a.WriteI16(static_cast<int16_t>(static_cast<uint16_t>(length)));
        if (length > 0) a.Write(data, static_cast<std::size_t>(length));
    } catch (const CArchiveException&) {
        return false;
    }
    return true;
}

bool LeesRecordId(CArchive& a, int& id) {
    uint8_t b = 0;
    try {
        if (a.Read(&b, 1) != 1) return false;
    } catch (const CArchiveException&) {
        return false;
    }
    id = b;
    ZetLaatsteRecordId(id);
    return true;
}

bool LeesRecordData(CArchive& a, uint8_t* buf, int size, int* stored) {
    if (size > 0) std::memset(buf, 0, static_cast<std::size_t>(size));
    try {
        uint8_t l[2];
        if (a.Read(l, 2) != 2) return false;
        const int S = l[0] | (l[1] << 8);
        if (stored) *stored = S;
        const int n = std::min(S, std::max(size, 0));
        if (n >= 0x8000) return false;
        if (n > 0 && a.Read(buf, static_cast<std::size_t>(n)) != static_cast<std::size_t>(n)) return false;
        uint8_t x;
        for (int k = n; k < S; ++k)
            if (a.Read(&x, 1) != 1) return false;
    } catch (const CArchiveException&) {
        return false;
    }
    return true;
}

bool LeesRecordVerwacht(CArchive& a, int id, uint8_t* buf, int size) {
    int r = -1;
    if (!LeesRecordId(a, r) || r != id) return false;
    return LeesRecordData(a, buf, size);
}

std::array<uint8_t, kControleLengte> KpControleData(const uint8_t* bytes, std::size_t n) {
    std::array<uint8_t, kControleLengte> c{};
    std::memcpy(c.data(), "CRC1", 4);
    VrPutU32(c.data() + 4, static_cast<uint32_t>(n));
    uLong crc = ::crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB per call; a project file is far below that, but the loop costs nothing.
    for (std::size_t gedaan = 0; gedaan < n;) {
        const uInt stuk = static_cast<uInt>(std::min<std::size_t>(n - gedaan, 1u << 30));
        crc = ::crc32(crc, bytes + gedaan, stuk);
        gedaan += stuk;
    }
    VrPutU32(c.data() + 8, static_cast<uint32_t>(crc));
    return c;
}

KpControle KpControleerBestand(const std::vector<uint8_t>& data, std::size_t einde) {
    if (einde > data.size()) return kControleFout;
    if (einde == data.size()) return kControleAfwezig;
    // Exactly one frame {248, 12, data} must follow, and nothing after it.
    if (data.size() - einde != 3u + kControleLengte || data[einde] != kIdfControle ||
        (data[einde + 1] | (data[einde + 2] << 8)) != kControleLengte)
        return kControleFout;
    const std::array<uint8_t, kControleLengte> verwacht = KpControleData(data.data(), einde);
    return std::memcmp(verwacht.data(), data.data() + einde + 3, kControleLengte) == 0 ? kControleGoed
                                                                                       : kControleFout;
}

bool IsProjectMagic(const std::string& t) { return t == "VR-LMT-WIN" || t == "VR-LMT-WIN2" || t == "VR-LMT-WIN3"; }
bool IsZusterMagic(const std::string& t) { return t == "VR-HRV-WIN" || t == "VR-HRV-WIN2" || t == "VR-HRV-WIN3"; }

void KpZetBakBijOpslaan(bool on) { g_bakBijOpslaan = on; }

namespace {
KpNaOpslaanHaak g_naOpslaan = nullptr;
KpNaOpenenHaak g_naOpenen = nullptr;
bool g_opslaanAls = false;  // the type-0 write under way is a save-as
}  // namespace

void KpZetNaOpslaan(KpNaOpslaanHaak fn) { g_naOpslaan = fn; }
void KpZetNaOpenen(KpNaOpenenHaak fn) { g_naOpenen = fn; }

// ------------------------------------------------------------------ writer

bool SchrijfProjectStroom(CVrArchive& ar, KpModel& m) {
    if (!ar.IsBinary() || !ar.IsStoring()) return false;
    ResetLaatsteRecordId();
    Schrijver w{ar, *ar.GetArchive()};
    const KpProjectData& p = m.proj;
    bool ok = w.Tekst(0, "VR-LMT-WIN3");
    ok = ok && w.Tekst(1, ("BIN_" + ProjectVersieTekst(kReleaseMajor, kReleaseMinor, kReleaseBuild)).substr(0, 127));
    uint8_t f[4];
    VrPutF32(f, kProjectBestandVersie);
    ok = ok && w.Frame(2, f, 4);
    ok = ok && XmlGeneralData(ar, m.g_AlgGeg);
    BetonAlgGeg beton = p.betonAlgGeg;
    ok = ok && (ZetLaatsteRecordId(20), XmlBeton_ConcreteGeneralData(ar, beton, kProjectBestandVersie));
    VrPutF32(f, m.g_AlgGeg.TorsionPerc);
    ok = ok && w.Frame(14, f, 4);
    // Steel check data.
    ok = ok && w.Frame(61, p.stlAlg) && w.Lijst(62, p.stlMat) && w.Lijst(63, p.stlKnik) && w.Lijst(64, p.stlKip);
    ok = ok && w.Lijst(65, p.stlDrb) && w.Lijst(66, p.stl3dKracht) && w.Lijst(67, p.stlTorsie);
    ok = ok && w.Lijst(68, p.stlOnderflens) && w.Lijst(69, p.stlVelden) && w.Frame(95, p.stlInit);
    ok = ok && w.Lijst(70, p.stlIntLig) && w.Lijst(72, p.stlSchotten);
    ok = ok && w.Lijst(126, p.raster);
    ok = ok && XmlNodes(ar, m.g_pKnopen) && XmlGridLines(ar, m.g_pStramienen);
    ok = ok && XmlMaterials(ar, m.g_AlgGeg.Standard, m.g_pMaterialen);
    for (std::size_t i = 0; ok && i < p.doorsneden.size(); ++i) {
        const KpDoorsnede& d = p.doorsneden[i];
        std::array<uint8_t, kDoorsnedeLengte> img = d.img;
        VernieuwKorteOmschrijving(img.data());
        KpImgZetI32(img.data(), kDoorsnedeDelenRef, 0);
        ok = w.Frame(31, img);
        if (ok && KpImgI16(img.data(), kDoorsnedeType) == 2 && KpImgI16(img.data(), kDoorsnedeVormType) == 27)
            ok = w.Lijst(34, d.delen);
    }
    ok = ok && XmlSupportTypes(ar, m.g_pSteunpuntTypen) && XmlSupports(ar, m.g_pSteunpunten);
    ok = ok && SchrijfBelastingGevallen(ar, m);
    ok = ok && SchrijfBalken(w, m);
    ok = ok && SchrijfCombinaties(ar, m);
    ok = ok && w.Frame(32, p.stnpOpt) && w.Frame(33, p.belGenOud) && SchrijfBelGenAlg(ar, m);
    ok = ok && SchrijfWapDoorsneden(w, m);
    if (ok && p.heeftTekenInstellingen) ok = SchrijfTekenInstellingen(w, p.tekenInstellingen);
    if (ok && p.dxfAlg[0] != 0) ok = w.Frame(123, p.dxfAlg) && w.Frame(124, p.dxfZs[0]) && w.Frame(124, p.dxfZs[1]);
    ok = ok && SchrijfUitvoer(w, m);
    // The steel report selection in a record of its own, which readers that do not know it pass over.
    if (ok && !(p.staalUitvoer == StaalUitvoerSelectie_Project()))
        ok = w.Frame(73, StaalUitvoerSelectie_NaarBytes(p.staalUitvoer));
    ok = ok && w.Tekst(255, " ");
    try {
        ar.FlushArchive();
    } catch (const CArchiveException&) {
        ok = false;
    }
    // The check record after the end record (a stream in memory: its bytes are at hand).
    CArchive& a = *ar.GetArchive();
    if (ok && !a.GetFile()) {
        const std::array<uint8_t, kControleLengte> c = KpControleData(a.GetBuffer().data(), a.GetBuffer().size());
        ok = w.Frame(kIdfControle, c);
        ResetLaatsteRecordId();
    }
    return ok;
}

std::vector<uint8_t> SchrijfProjectBytes(KpModel& m) {
    CVrArchive ar;
    if (!ar.OpenMemory({}, true)) return {};
    const int vorige = GetLaatsteRecordId();
    const bool ok = SchrijfProjectStroom(ar, m);
    std::vector<uint8_t> data = ar.GetArchive()->GetBuffer();
    ZetLaatsteRecordId(vorige);
    ResetLaatsteRecordId();
    if (!ok) return {};
    return data;
}

int KpSchrijfBestandAtomisch(const std::string& path, const std::vector<uint8_t>& data, bool bak) {
    namespace fs = std::filesystem;
    const std::string doel = VR_NativePath(path);
    // The replacement of the file (or of the file a link points to): a temporary beside it, synced, renamed
    // over it, the folder synced; the mode of the old file is kept.
    VR_AtomicFile f;
    if (!f.Open(doel)) return kSchrijfNietAangemaakt;
    std::size_t weg = 0;
    while (weg < data.size()) {
        if (VR_AtomicWriteShouldFail(weg)) return kSchrijfNietGeschreven;
        const std::size_t n = std::min<std::size_t>(data.size() - weg, 1 << 16);
        if (std::fwrite(data.data() + weg, 1, n, f.File()) != n) return kSchrijfNietGeschreven;
        weg += n;
    }
    if (VR_AtomicWriteShouldFail(weg)) return kSchrijfNietGeschreven;
    std::error_code ec;
    if (bak && fs::exists(f.Target(), ec)) {
        const std::string bakNaam = fs::path(f.Target()).replace_extension("bak").string();
        fs::remove(bakNaam, ec);
        fs::copy_file(f.Target(), bakNaam, ec);  // the old file stays in place until the rename
    }
    return f.Commit() ? kSchrijfGelukt : kSchrijfNietGeschreven;
}

bool KpSchrijfbaarOfMeld(const std::string& path) {
    if (path.empty()) return false;
    if (VR_IsReadOnlyFile(VR_NativePath(path))) {
        VrResMessageBox(nullptr, KPLIB_GetTxtLib(), 1218, MB_OK | MB_ICONEXCLAMATION, path.c_str());
        return false;
    }
    return true;
}

int SchrijfProjectOpslaanAls(void* frame, const std::string& path) {
    g_opslaanAls = true;
    const int r = SchrijfProject(frame, path, kSchrijfProject);
    g_opslaanAls = false;
    return r;
}

int SchrijfProject(void* frame, const std::string& path, int type) {
    ResetLaatsteRecordId();
    if (type != kSchrijfBackup && !KpSchrijfbaarOfMeld(path)) return 0;
    // The IFC link of a plain save runs first: the element ids the database gives new sectors and supports
    // are part of the file written.
    if (type == kSchrijfProject && !g_opslaanAls && g_naOpslaan) g_naOpslaan(frame, g_Model);
    const std::vector<uint8_t> data = SchrijfProjectBytes(g_Model);
    const bool bak = g_bakBijOpslaan && (type == kSchrijfProject || type == kSchrijfBibliotheek);
    const int r = data.empty() ? kSchrijfNietGeschreven : KpSchrijfBestandAtomisch(path, data, bak);
    const bool ok = r == kSchrijfGelukt;
    g_Model.saveTime = static_cast<int64_t>(std::time(nullptr));
    ResetLaatsteRecordId();
    if (!ok) {
        if (type == kSchrijfBackup) {
            Meld("TIME_BACKUP_ERR", kUitroep, path.c_str());
        } else if (r == kSchrijfNietAangemaakt) {
            Meld("BEST_CREATE_ERR", kUitroep, path.c_str());
        } else {
            Meld("BEST_WRITE_ERR", kUitroep);
        }
        return 0;
    }
    if (type == kSchrijfProject) {
        ZetGewijzigd(0);
        if (g_pApplicationInfo && !g_pApplicationInfo->IsTempFile(path)) g_pApplicationInfo->DeleteTempFile();
        KpZetTekst(g_Model.g_AlgGeg.File, path);
    }
    return 1;
}

// ------------------------------------------------------------------ loader

namespace {

constexpr int kMaxLijstElementen = 65000;  // steel, timber and raster lists
constexpr std::size_t kMaxSchotten = 2000;  // the Sigmabeam bulkheads: the page takes 2000 entries
constexpr int kMaxDoorsneden = 65000;
constexpr int kMaxGestapeldeDelen = 1000;
constexpr int kMaxWapDoorsneden = 65000;
constexpr int kMaxTekenLagen = 7;
constexpr int kMaxTekeningen = 5;
constexpr int kMaxSymbolen = 16;
constexpr int kMaxMaatlijnen = 10000;

struct Lezer {
    Lezer(CVrArchive& ar_, KpModel& m_, int mode_) : ar(ar_), a(*ar_.GetArchive()), m(m_), mode(mode_) {}
    CVrArchive& ar;
    CArchive& a;
    KpModel& m;
    int mode;
    float versie = 0.0f;
    bool zuster = false;
    int balk = -1;            // current beam
    bool randkode = false;    // the next 112 completes the beam of a record 10
    int balkRecords = 0;      // number of 112 records read
    int bgIndex = -1;         // load case within the current beam
    VrDynArray* vlLijst = nullptr;
    int dxfTeller = 0;
    bool einde = false;
    std::string weigering;    // a refusal with its own message
    bool weigeringDirect = false;  // refused without the post-load steps (two sibling beams)
    uint8_t scratch[1024]{};

    bool Data(void* buf, int size, int* stored = nullptr) {
        return LeesRecordData(a, static_cast<uint8_t*>(buf), size, stored);
    }
    bool Scratch(int* stored = nullptr) { return Data(scratch, sizeof scratch, stored); }
    template <std::size_t N> bool Blok(std::array<uint8_t, N>& b) { return Data(b.data(), static_cast<int>(N)); }
    bool Verwacht(int id, void* buf, int size) { return LeesRecordVerwacht(a, id, static_cast<uint8_t*>(buf), size); }

    // One element of a byte-image list: its stored bytes (at most 1024).
    bool LijstElement(std::vector<KpBytes>& l) {
        if (static_cast<int>(l.size()) >= kMaxLijstElementen) return false;
        int S = 0;
        if (!Scratch(&S)) return false;
        l.emplace_back(scratch, scratch + std::min<int>(S, sizeof scratch));
        return true;
    }

    // Appends one element to a table; lees fills the zeroed element.
    template <class F> bool Tabel(VrDynArray* t, F lees) {
        if (!t || t->count >= t->maximum) return false;
        if (t->count >= t->capacity && !VrDynArray_Reserve(t, t->count + 1)) return false;
        uint8_t* el = reinterpret_cast<uint8_t*>(t->Bytes(t->count));
        std::memset(el, 0, static_cast<std::size_t>(t->elementSize));
        if (!lees(el)) return false;
        ++t->count;
        return true;
    }
    template <class F> bool Ruw(VrDynArray* t, int n, F na) {
        return Tabel(t, [&](uint8_t* el) {
            if (!Data(el, std::min(n, t->elementSize))) return false;
            na(el);
            return true;
        });
    }
    bool Ruw(VrDynArray* t, int n) {
        return Ruw(t, n, [](uint8_t*) {});
    }

    Balk* HuidigeBalk() { return balk >= 0 && balk < GetAantalBalken(m) ? GetBalk(m, balk) : nullptr; }
    VrDynArray* Lijst(VrDynArray*& l, int elementSize, int maximum) {
        if (!l) KpModel_MaakTabel(&l, elementSize, maximum);
        return l;
    }

    bool Record(int id);
    bool AlgGegNaLezen();
    bool Doorsnede();
    bool Balk112();
    bool Knoop125();
    bool Stramien111();
    bool UitvoerGroep();
    bool TekenBlok();
    bool WapGroep();
    bool WapGroepOud();
    bool Verloop();
    // Load records (the loads code's record routines).
    bool LeesBelastingGeval(int id);
    bool LeesVeldLast();
    bool LeesCombinatie(int id);
    bool LeesBelGenAlg();
    bool BelGenOudOmzetten();
};

bool Lezer::LeesBelastingGeval(int id) {
    VrDynArray* t = m.g_pBelGevallen;
    if (!t || t->count >= t->maximum || t->count >= t->capacity) return false;
    LoadCase& r = *t->At<LoadCase>(t->count);
    const int n = t->count + 1;
    if (id == 35) {
        if (!BinLoadCase(ar, r)) return false;
        ++t->count;
        BelGevNieuwNaLezen(m, r, n, versie);
        return true;
    }
    // Record 26: the raw record, before 2.5999 the older 96-byte layout.
    uint8_t img[kLoadCaseLengte];
    if (Ouder(versie, 2.5999f)) {
        uint8_t o[96];
        if (!Data(o, 96)) return false;
        std::memset(img, 0, sizeof img);
        std::memcpy(img, o, 36);
        img[35] = 0;
        KpImgZetI32(img, 36, VrGetI16(o + 36));
        KpImgZetF64(img, 40, VrGetF32(o + 38));
        KpImgZetF64(img, 48, VrGetF32(o + 42));
        KpImgZetI32(img, 64, VrGetI32(o + 72));
        KpImgZetI32(img, 72, VrGetI32(o + 76));
        KpImgZetI32(img, 76, VrGetI32(o + 80));
        KpImgZetI32(img, 114, VrGetI16(o + 46));
        KpImgZetF64(img, 118, VrGetF64(o + 48));
        KpImgZetF64(img, 126, VrGetF64(o + 56));
        KpImgZetF64(img, 134, VrGetF64(o + 64));
        KpImgZetI16(img, 142, VrGetI16(o + 84));
        KpImgZetI32(img, 146, VrGetI32(o + 88));
        KpImgZetI32(img, 150, VrGetI32(o + 92));
    } else if (!Data(img, kLoadCaseLengte)) {
        return false;
    }
    LoadCase_UitImage(r, img, kLoadCaseLengte);
    ++t->count;
    BelGevOudNaLezen(m, r, n, versie);
    return true;
}

bool Lezer::LeesVeldLast() {
    return Tabel(vlLijst, [&](uint8_t* el) {
        FieldLoad r{};
        if (!BinFieldLoad(ar, r)) return false;
        VeldLastNaLezen(m, r, balk, bgIndex, vlLijst->count, versie);
        std::memcpy(el, &r, sizeof r);
        return true;
    });
}

bool Lezer::LeesCombinatie(int id) {
    VrDynArray* t = m.g_pCombinaties;
    if (!t || t->count >= t->maximum || t->count >= t->capacity) return false;
    LoadCombination c = BelComLeeg();
    if (id == 36 && !Ouder(versie, 2.6099f)) {
        if (!BinLoadCombination(ar, c)) return false;
    } else {
        uint8_t img[kLoadCombinationLengte];
        if (!Data(img, kLoadCombinationLengte)) return false;
        if (Ouder(versie, 2.6099f)) {
            uint8_t l126[126]{};
            if (Ouder(versie, 2.42f)) {
                // The 106-byte layout: ten terms of 6 bytes.
                std::memcpy(l126, img, 40);
                for (int k = 0; k < 10; ++k) {
                    KpImgZetI16(l126, 40 + 8 * k, VrGetI16(img + 40 + 6 * k));
                    KpImgZetI16(l126, 42 + 8 * k, 2);
                    KpImgZetF32(l126, 44 + 8 * k, VrGetF32(img + 42 + 6 * k));
                }
                KpImgZetI16(l126, 120, VrGetI16(img + 100));
                KpImgZetI32(l126, 122, VrGetI32(img + 102));
            } else {
                std::memcpy(l126, img, 126);
            }
            std::memset(img, 0, sizeof img);
            std::memcpy(img, l126, 36);
            img[35] = 0;
            KpImgZetI32(img, 36, VrGetI16(l126 + 36));
            KpImgZetI16(img, 40, VrGetI16(l126 + 38));
            for (int k = 0; k < 10; ++k) {
                KpImgZetI16(img, 42 + 14 * k, VrGetI16(l126 + 40 + 8 * k));
                KpImgZetI32(img, 44 + 14 * k, VrGetI16(l126 + 42 + 8 * k));
                KpImgZetF64(img, 48 + 14 * k, VrGetF32(l126 + 44 + 8 * k));
            }
            KpImgZetI16(img, 392, 0);
            KpImgZetI32(img, 394, 1);
            KpImgZetI32(img, 398, 3);
            KpImgZetI32(img, 402, VrGetI16(l126 + 120));
            KpImgZetI32(img, 406, VrGetI32(l126 + 122));
        }
        LoadCombination_UitImage(c, img, kLoadCombinationLengte);
    }
    if (Ouder(versie, 2.3599f) && c.GeneratedType == 5 && c.Type == 5) c.GeneratedType = 15;
    if (Ouder(versie, 2.9399f))
        for (int k = 10; k < kCombinatieSlots; ++k) c.Sets[k] = CombinatieTerm{};
    BelComAantalTermenBijwerken(c);
    *t->At<LoadCombination>(t->count++) = c;
    return true;
}

bool Lezer::LeesBelGenAlg() {
    uint8_t img[kBelGenAlgGegLengte];
    if (!Data(img, kBelGenAlgGegLengte)) return false;
    m.g_BelGenAlgGeg = BelGenAlgGeg{};
    BelGenAlgGeg_UitImage(m.g_BelGenAlgGeg, img, kBelGenAlgGegLengte);
    return true;
}

// The old load-generation block (24 bytes) carried into the generator settings.
bool Lezer::BelGenOudOmzetten() {
    const uint8_t* o = m.proj.belGenOud.data();
    BelGenAlgGeg& b = m.g_BelGenAlgGeg;
    if (versie <= 2.749f + kEps) {
        b.BuildingType = VrGetI16(o + 8);
        b.ReliabilityClass = VrGetI16(o + 2);
        b.ReferencePeriod = static_cast<int16_t>(VrGetI32(o + 12));
        KpImgZetI16(reinterpret_cast<uint8_t*>(&b.Vrij58), 0, VrGetI16(o + 4));
        b.LoadWidth = 0;
        b.CharacteristicLoadCombinations = b.FrequentLoadCombinations = b.QuasiPermanentLoadCombinations = 0;
        b.AccidentalLoadCombinations = b.SeismicLoadCombinations = 0;
        std::memset(b.Vrij96, 0, sizeof b.Vrij96);
        b.GroupALoadCombinations = b.GroupBLoadCombinations = b.GroupCLoadCombinations = 0;
    }
    if (Ouder(versie, 2.7599f)) b.LoadGeneratorStatus = 0;
    if (versie <= 2.889f + kEps) b.FireLoadCombinations = 0;
    return true;
}

bool Lezer::AlgGegNaLezen() {
    AlgGeg& g = m.g_AlgGeg;
    uint8_t* beton = m.proj.betonAlgGeg.data();
    if (Ouder(versie, 2.2499f) && (g.CalculationType & 32)) g.CalculationType ^= 1;
    if (Ouder(versie, 2.2599f)) KpImgZetI16(beton, kBetAgeAtLoading, 28);
    g.CalculationType = static_cast<int16_t>(g.CalculationType & ~32);
    if (versie <= 2.3899f + kEps && (g.Standard == 2 || g.Standard == 4)) {
        KpImgZetI32(beton, kBetTypeStressStrainConcrete, 3);
        KpImgZetI32(beton, kBetTypeStressStrainReinforcementSteel, 2);
    }
    if (versie <= 2.6899f + kEps) KpImgZetI32(beton, kBetCrackControl, 1);
    if (versie <= 2.9099f + kEps) {
        KpImgZetI32(beton, kBetDeflectionCalculationArt743, 1);
        KpImgZetI32(beton, kBetLongTermCrackingMomentLimitation, 1);
    }
    if (versie <= 3.0799f + kEps) g.FireResistance = 0;
    if (versie <= 3.0999f + kEps) {
        KpImgZetI32(beton, kBetFireResistanceInMinutes, 30);
        KpImgZetI32(beton, kBetFireExposureSide, 1);
    }
    if (g.CalculationType & kBerekeningsTypenNietGeschikt) {
        weigering = "BEST_FOUT_TYPE";
        return false;
    }
    return true;
}

bool Lezer::Knoop125() {
    return Tabel(KpModel_Knopen(m), [&](uint8_t* el) {
        Knoop k{};
        if (!XmlNodeBinair(ar, k)) return false;
        KnoopOpRaster(k);
        std::memcpy(el, &k, sizeof k);
        return true;
    });
}

bool Lezer::Stramien111() {
    return Tabel(KpModel_Stramienen(m), [&](uint8_t* el) {
        Stramien s{};
        if (Ouder(versie, 2.7299f)) {
            // The 28-byte layout: description, four float coordinates, two 32-bit values.
            uint8_t o[28];
            if (!Data(o, 28)) return false;
            std::memcpy(s.Description, o, 4);
            s.Description[3] = '\0';
            s.Xstart = VrGetF32(o + 4);
            s.Ystart = VrGetF32(o + 8);
            s.Xend = VrGetF32(o + 12);
            s.Yend = VrGetF32(o + 16);
            s.AcadGridLine = VrGetI32(o + 20);
            s.ExtendedGridLine = VrGetI32(o + 24);
        } else if (!XmlGridLine(ar, s)) {
            return false;
        }
        std::memcpy(el, &s, sizeof s);
        return true;
    });
}

bool Lezer::Balk112() {
    if (zuster && !Ouder(versie, 2.401f) && balkRecords >= 1) {
        weigering = "BEST_MULTI_HRW";
        weigeringDirect = true;
        return false;
    }
    int index = balk;
    const bool vanRandkode = randkode && index >= 0;
    if (!vanRandkode) {
        index = KpModel_VoegBalkToe(m);
        if (index < 0) return false;
    }
    randkode = false;
    balk = index;
    ++balkRecords;
    bgIndex = -1;
    vlLijst = nullptr;
    uint8_t img[kBalkRecordLengte];
    if (!Data(img, kBalkRecordLengte)) return false;
    BalkRecord& r = GetBalk(m, index)->rec;
    const int16_t edge = r.EdgeCode;
    BalkRecord_UitImage(r, img, kBalkRecordLengte);
    if (vanRandkode && r.EdgeCode == 0) r.EdgeCode = edge;  // the edge code of record 10
    if (r.ConnectionCodeStart[0] == '\0') KpZetTekst(r.ConnectionCodeStart, "WDM");
    if (r.ConnectionCodeEnd[0] == '\0') KpZetTekst(r.ConnectionCodeEnd, "WDM");
    if (Ouder(versie, 2.2099f)) r.PositionSection = std::min(r.Length / 2.0f, 0.5f);
    if (Ouder(versie, 2.4099f) && index == 0) {
        if (r.DefaultSectionID == 0) r.DefaultSectionID = 1;
        r.StateSteelInitialisation = static_cast<uint16_t>(m.g_AlgGeg.Status[3]);
    }
    return true;
}

bool Lezer::Doorsnede() {
    std::vector<KpDoorsnede>& t = m.proj.doorsneden;
    if (static_cast<int>(t.size()) >= kMaxDoorsneden) return false;
    KpDoorsnede d;
    if (!Data(d.img.data(), kDoorsnedeLengte)) return false;
    if (Ouder(versie, 1.0499f)) return false;  // too old to be read
    uint8_t* s = d.img.data();
    KpImgZetI32(s, kDoorsnedeDelenRef, 0);
    if (Ouder(versie, 2.2299f)) {
        std::memset(s + kDoorsnedeOmschrijving, 0, 48);
        std::memcpy(s + kDoorsnedeOmschrijving, s + kDoorsnedeOmschr24, 24);
        s[kDoorsnedeOmschrijving + 23] = '\0';
    }
    if (Ouder(versie, 2.2599f)) KpImgZetI32(s, 374, 1);
    if (Ouder(versie, 2.2699f)) {
        KpImgZetI32(s, 366, 0);
        KpImgZetI32(s, 370, static_cast<int32_t>(t.size()));
    }
    // The joint surface: its low 16 bits; the old codes for a Eurocode; a default when none.
    int32_t inter = KpImgI32(s, 362) & 0xFFFF;
    const int norm = m.g_AlgGeg.Standard;
    if (inter != 0 && norm >= 2) {
        if (inter >= 1 && inter <= 3) inter = 11;
        else if (inter == 4) inter = 12;
        else if (inter == 5) inter = 13;
    } else if (inter == 0) {
        inter = norm == 1 ? 4 : 12;
    }
    KpImgZetI32(s, 362, inter);
    // The stacked parts follow as records 34.
    KpImgZetI32(s, kDoorsnedeAantalDelen, 0);
    if (Ouder(versie, 2.3799f)) KpImgZetF32(s, 450, 2.4f);
    if (Ouder(versie, 2.8799f)) KpImgZetF64(s, 506, KpImgF64(s, 34));
    if (Ouder(versie, 3.2299f)) KpImgZetI32(s, kDoorsnedeGewapendeStrook, 0);
    t.push_back(d);
    return true;
}

bool Lezer::Verloop() {
    Balk* b = HuidigeBalk();
    if (!b) return false;
    uint8_t x[1];
    if (!Data(x, 1)) return false;
    VrDynArray* items = Lijst(b->verlopen, sizeof(WapVerloopItem), kMaxVerlopen);
    if (!items || items->count >= items->maximum) return false;
    if (items->count >= items->capacity && !VrDynArray_Reserve(items, items->count + 5)) return false;
    WapVerloopItem* item = items->At<WapVerloopItem>(items->count);
    *item = WapVerloopItem{};
    ++items->count;
    if (!VrGArrayCreate(&item->elementen, 36, 500, 5)) return false;
    item->elementen->count = 0;
    for (;;) {
        int id = 0;
        if (!LeesRecordId(a, id)) return false;
        if (id == 136) {
            if (!Ruw(item->elementen, 36)) return false;
        } else if (id == 254) {
            return Data(x, 1);
        } else {
            return false;
        }
    }
}

bool Lezer::UitvoerGroep() {
    uint8_t* b = m.proj.uitvoerBlok.data();
    auto rec = [&](int id1, int id2, uint8_t* dst, int n) {
        int id = 0;
        if (!LeesRecordId(a, id) || (id != id1 && id != id2)) return false;
        return Data(dst, n);
    };
    if (!rec(29, 253, b + kUitvInstelling, 226) || !rec(29, 253, b + kUitvInstelling2, 150)) return false;
    if (!Ouder(versie, 2.4999f)) {
        if (!rec(253, 253, b + kUitvBelGevVlaggen, 160) || !rec(253, 253, b + kUitvCombVlaggen, 1998)) return false;
    } else {
        std::memset(b + kUitvBelGevVlaggen, 0, 160 + 1998);
        std::memcpy(b + kUitvBelGevVlaggen, b + 6, 160);
        std::memcpy(b + kUitvCombVlaggen, b + 166, 160);
    }
    bool standaard = true;
    if (versie > 2.5299f + kEps) {
        int id = 0;
        if (!LeesRecordId(a, id)) return false;
        if (id == 255 && versie <= 2.5401f + kEps) {
            einde = true;  // the optional part is absent; this is the end record
            if (!Scratch()) return false;
        } else {
            if ((id != 29 && id != 253) || !Data(b + kUitvDoorbuiging, 48)) return false;
            if (!rec(253, 253, b + kUitvMechanica, 48) || !rec(253, 253, b + kUitvMechanica + 48, 48)) return false;
            uint8_t c[2];
            if (!rec(253, 253, c, 2)) return false;
            const int n = VrGetI16(c);
            if (n < 0 || n > 11) return false;
            std::memset(b + kUitvMechanicaLijst1, 0, 2 * 11 * 48);
            for (int k = 0; k < n; ++k)
                if (!rec(253, 253, b + kUitvMechanicaLijst1 + 48 * k, 48)) return false;
            for (int k = 0; k < n; ++k)
                if (!rec(253, 253, b + kUitvMechanicaLijst2 + 48 * k, 48)) return false;
            standaard = false;
        }
    }
    if (standaard) std::memset(b + kUitvDoorbuiging, 0, kUitvoerBlokLengte - kUitvDoorbuiging);
    KpImgZetI16(b, kUitvMechanicaAantal, 11);
    if (Ouder(versie, 2.5499f)) {
        const bool aan = KpImgI16(b, 474) != 0 && KpImgI16(b, 486) != 0 && m.g_AlgGeg.Standard >= 2;
        KpImgZetI16(b, 490, aan ? 1 : 0);
    }
    return true;
}

bool Lezer::TekenBlok() {
    KpTekenInstellingen t;
    int nLagen = 0, nTek = 0, nSym = 0;
    if (Ouder(versie, 1.899f)) {
        uint8_t c[4];
        if (!Data(c, 4)) return false;
        nLagen = VrGetI16(c);
        nTek = VrGetI16(c + 2);
    } else {
        uint8_t c[12];
        if (!Data(c, 12)) return false;
        nLagen = VrGetI32(c);
        nTek = VrGetI32(c + 4);
        nSym = VrGetI32(c + 8);
    }
    if (nLagen < 0 || nLagen > kMaxTekenLagen || nTek < 0 || nTek > kMaxTekeningen || nSym < 0 || nSym > kMaxSymbolen)
        return false;
    char map[260];
    if (!Verwacht(115, map, 260)) return false;
    map[259] = '\0';
    t.map = map;
    std::error_code ec;
    if (!std::filesystem::is_directory(VR_NativePath(t.map), ec)) t.map = VR_GetWerkDir();
    t.lagen.resize(static_cast<std::size_t>(nLagen));
    for (auto& l : t.lagen)
        if (!Verwacht(118, l.data(), 100)) return false;
    t.tekeningen.resize(static_cast<std::size_t>(nTek));
    for (KpTekening& d : t.tekeningen) {
        if (!Verwacht(116, d.img.data(), 332)) return false;
        for (;;) {
            int id = 0;
            if (!LeesRecordId(a, id)) return false;
            if (id != 117) {
                uint8_t x[1];
                if (!Data(x, 1)) return false;
                break;
            }
            if (static_cast<int>(d.maatlijnen.size()) >= kMaxMaatlijnen) return false;
            d.maatlijnen.emplace_back();
            if (!Data(d.maatlijnen.back().data(), 12)) return false;
        }
    }
    t.symbolen.resize(static_cast<std::size_t>(nSym));
    for (auto& s : t.symbolen) {
        if (Ouder(versie, 2.959f)) {
            if (!Verwacht(121, s.data(), 48)) return false;
            s[48] = 0x84;  // the default grade symbol
        } else if (!Verwacht(121, s.data(), 64)) {
            return false;
        }
    }
    uint8_t x[1];
    if (!Verwacht(254, x, 1)) return false;
    if (!Ouder(versie, 2.329f)) {
        if (!Verwacht(127, t.slot.data(), 8)) return false;
        // Drawing-layer check: texts at 0, 32 and 64 and a pen width from 0.001 to 20.
        for (int i = 0; i < nLagen; ++i) {
            const uint8_t* l = t.lagen[static_cast<std::size_t>(i)].data();
            const float dikte = VrGetF32(l + 96);
            if (l[0] == 0 || l[32] == 0 || l[64] == 0 || !(dikte >= 0.001f && dikte <= 20.0f)) {
                Meld("CONSISTENCY_ERROR_TEKENING_LAAGGEG", kUitroep);
                m.proj.heeftTekenInstellingen = false;
                m.proj.tekenInstellingen = KpTekenInstellingen{};
                return true;
            }
        }
    }
    m.proj.tekenInstellingen = std::move(t);
    m.proj.heeftTekenInstellingen = true;
    return true;
}

bool Lezer::WapGroep() {
    KpProjectData& p = m.proj;
    if (!Blok(p.wapInst)) return false;
    uint8_t c[4];
    if (!Verwacht(16, c, 4)) return false;
    const int32_t N = VrGetI32(c);
    if (N < 0 || N > kMaxWapDoorsneden) return false;
    p.wapDoorsneden.assign(static_cast<std::size_t>(N), KpWapDoorsnede{});
    ruzer1::WapGroepOpwaardering opwaardering;
    for (int32_t i = 0; i < N; ++i) {
        KpWapDoorsnede& d = p.wapDoorsneden[static_cast<std::size_t>(i)];
        uint8_t* w = d.img.data();
        if (!Verwacht(16, w, 312) || !Verwacht(16, w + 312, 168) || !Verwacht(16, w + 480, 324) ||
            !Verwacht(16, w + 804, 324))
            return false;
        // Minimum covers: the older 244-byte form (rebuilt by the upgrade) or the parts of the 584-byte input.
        const bool oudeDekking = !Ouder(versie, 2.509f) && Ouder(versie, 2.579f);
        if (oudeDekking) {
            const int id = Ouder(versie, 2.519f) ? 16 : 253;
            uint8_t oud[244];
            if (!Verwacht(id, oud, 244) || !Verwacht(id, oud, 244)) return false;
        } else if (!Ouder(versie, 2.579f)) {
            for (int z = 0; z < 2; ++z) {
                const int b = 1128 + 584 * z;
                KpImgZetI32(w, b, 584);
                if (!Verwacht(Ouder(versie, 2.589f) ? 253 : 149, w + b + 4, 132) || !Verwacht(253, w + b + 136, 148) ||
                    !Verwacht(253, w + b + 284, 148))
                    return false;
                if (versie > 2.8499f + kEps && !Verwacht(253, w + b + 432, 148)) return false;
            }
        }
        auto lijst = [&](auto& l, int max) {
            uint8_t n4[4];
            if (!Verwacht(16, n4, 4)) return false;
            const int32_t n = VrGetI32(n4);
            if (n < 0 || n > max) return false;
            l.resize(static_cast<std::size_t>(n));
            for (auto& e : l)
                if (!Verwacht(16, e.data(), static_cast<int>(e.size()))) return false;
            return true;
        };
        if (!lijst(d.staven, 30)) return false;
        if (Ouder(versie, 2.119f)) {
            for (auto& e : d.staven) {
                char t[24]{};
                VR_SnprintfC(t, sizeof t, "%.0f", KpImgF64(e.data(), 56) + 0.1);
                std::memcpy(e.data() + 32, t, 24);
            }
        }
        if (!lijst(d.groepen, 30)) return false;
        if (!Ouder(versie, 2.279f) && !lijst(d.bereiken, 500)) return false;
        ruzer1::WapDoorsnede_Opwaarderen(m, i, d, versie, oudeDekking, opwaardering);
    }
    ruzer1::WapGroep_Afronden(m, versie, opwaardering);
    return true;
}

// The reinforced-section group of identifier 12 in files newer than 1.9999:
// framed records without identifiers and raw counts.
bool Lezer::WapGroepOud() {
    KpProjectData& p = m.proj;
    if (!Blok(p.wapInst)) return false;
    auto telling = [&](int max, int32_t& n) {
        uint8_t c[4];
        try {
            if (a.Read(c, 4) != 4) return false;
        } catch (const CArchiveException&) {
            return false;
        }
        n = VrGetI32(c);
        return n >= 0 && n <= max;
    };
    int32_t N = 0;
    if (!telling(kMaxWapDoorsneden, N)) return false;
    p.wapDoorsneden.assign(static_cast<std::size_t>(N), KpWapDoorsnede{});
    for (KpWapDoorsnede& d : p.wapDoorsneden) {
        uint8_t* w = d.img.data();
        if (!Data(w, 312) || !Data(w + 312, 168) || !Data(w + 480, 324) || !Data(w + 804, 324)) return false;
        int32_t n = 0;
        if (!telling(30, n)) return false;
        d.staven.resize(static_cast<std::size_t>(n));
        for (auto& e : d.staven) {
            if (!Data(e.data(), 68)) return false;
            if (Ouder(versie, 2.119f)) {
                char t[24]{};
                VR_SnprintfC(t, sizeof t, "%.0f", KpImgF64(e.data(), 24) + 0.1);
                std::memcpy(e.data() + 32, t, 24);
            }
        }
        if (!telling(30, n)) return false;
        d.groepen.resize(static_cast<std::size_t>(n));
        for (auto& e : d.groepen)
            if (!Data(e.data(), 56)) return false;
        if (KpImgI32(w, 40) < 1) {
            KpImgZetI32(w, 40, 4);
            KpImgZetF64(w, 44, 0.0325);
        }
    }
    return true;
}

bool Lezer::Record(int id) {
    KpProjectData& p = m.proj;
    AlgGeg& g = m.g_AlgGeg;
    switch (id) {
    case 0: {
        if (!Data(scratch, 80)) return false;
        return IsProjectMagic(std::string(reinterpret_cast<char*>(scratch), strnlen(reinterpret_cast<char*>(scratch), 80)));
    }
    case 1: return Scratch();
    case 2: {
        uint8_t f[4];
        if (!Data(f, 4)) return false;
        versie = VrGetF32(f);
        if (!std::isfinite(versie)) versie = 0.0f;
        m.projectVersion = versie;
        if (Ouder(versie, 1.0099f)) {
            weigering = "BEST_TE_OUD";
            return false;
        }
        return true;
    }
    case 5: {
        uint8_t s[20];
        if (!Data(s, 20)) return false;
        for (int i = 0; i < 10; ++i) g.Status[i] = VrGetI16(s + 2 * i);
        if (Ouder(versie, 1.0899f)) g.Status[3] = static_cast<int16_t>(0xFFFF);
        if (Ouder(versie, 2.8599f)) g.Status[8] = 0;
        return true;
    }
    case 6: return Data(g.Project, 68) && (g.Project[67] = '\0', true);
    case 7: return Data(g.Description, 68) && (g.Description[67] = '\0', true);
    case 8: return Data(g.Dimensions, 68) && (g.Dimensions[67] = '\0', true);
    case 9: return Data(g.Date, 68) && (g.Date[67] = '\0', true);
    case 10: {
        const int i = KpModel_VoegBalkToe(m);
        if (i < 0) return false;
        uint8_t e[2];
        if (!Data(e, 2)) return false;
        GetBalk(m, i)->rec.EdgeCode = VrGetI16(e);
        balk = i;
        randkode = true;
        return true;
    }
    case 11: {
        uint8_t c[2];
        if (!Data(c, 2)) return false;
        g.CalculationType = static_cast<int16_t>(VrGetI16(c) & ~32);
        if (Ouder(versie, 1.0799f)) {
            if (g.CalculationType != 0) {
                g.Standard = 1;
            } else {
                g.Standard = 0;
                g.CalculationType = 0;
            }
        }
        if (g.CalculationType & 8) {
            weigering = "BEST_TGB_V6_KPV_OBSOLETE";
            return false;
        }
        return true;
    }
    case 12: return versie > 1.9999f + kEps ? WapGroepOud() : Scratch();
    case 13: {
        uint8_t c[2];
        if (!Data(c, 2)) return false;
        g.Standard = VrGetI16(c);
        return true;
    }
    case 14: {
        uint8_t f[4];
        if (!Data(f, 4)) return false;
        g.TorsionPerc = VrGetF32(f);
        return true;
    }
    case 16: return versie > 1.9999f + kEps ? WapGroep() : Scratch();
    case 17: {
        const bool ok = !Ouder(versie, 3.1599f) ? XmlGeneral(ar, g) : XmlGeneralOud(ar, g, p.betonAlgGeg, versie);
        return ok && AlgGegNaLezen();
    }
    case 20: return XmlBeton_ConcreteGeneralData(ar, p.betonAlgGeg, versie);
    case 21: {
        Balk* b = HuidigeBalk();
        if (!b) return false;
        return Tabel(Lijst(b->velden, sizeof(float), kMaxVelden), [&](uint8_t* el) {
            uint8_t f[4];
            if (!Data(f, 4)) return false;
            const float v = VrGetF32(f);
            std::memcpy(el, &v, sizeof v);
            return true;
        });
    }
    case 22: Scratch(); return false;  // the old material table is no longer accepted
    case 23: {
        Balk* b = HuidigeBalk();
        if (!b) return false;
        return Tabel(Lijst(b->sectoren, sizeof(Sector), kMaxSectoren), [&](uint8_t* el) {
            Sector s{};
            if (!XmlSector(ar, s, nullptr, nullptr, false)) return false;
            if (Ouder(versie, 2.2699f)) s.SectionEndID = std::max<int16_t>(s.SectionStartID, 1);
            std::memcpy(el, &s, sizeof s);
            return true;
        });
    }
    case 24: {
        Balk* b = HuidigeBalk();
        return b && Ruw(Lijst(b->veren, sizeof(VeerRecord), 252), 22);
    }
    case 25: {
        Balk* b = HuidigeBalk();
        return b && Ruw(Lijst(b->verplaatsingen, sizeof(VerplaatsingRecord), 252), 10);
    }
    case 26:
    case 35: {
        if (balkRecords == 0) return LeesBelastingGeval(id);
        Balk* b = HuidigeBalk();
        if (!b || !Data(scratch, 4)) return false;
        ++bgIndex;
        if (bgIndex >= kMaxBelGevallen || !b->veldlastLijsten || bgIndex >= b->veldlastLijsten->capacity) return false;
        vlLijst = b->veldlastLijsten->At<VrDynArray>(bgIndex);
        vlLijst->maximum = GetMaxAantalPerProduct();
        vlLijst->elementSize = sizeof(VeldLast);
        return true;
    }
    case 27: return vlLijst != nullptr && LeesVeldLast();
    case 28:
    case 36: return LeesCombinatie(id);
    case 29: {
        if (Ouder(versie, 2.2499f)) {
            // The old print job; its contents are the report's, the output block keeps its defaults.
            return Scratch();
        }
        return Data(p.uitvoerBlok.data(), kUitvSelLengte) && UitvoerGroep();
    }
    case 30:
        return Tabel(KpModel_Materialen(m), [&](uint8_t* el) {
            Materiaal r{};
            if (!XmlMaterial(ar, g.Standard, 30, r)) return false;
            if (Ouder(versie, 2.6499f)) r.Cement = static_cast<int16_t>(g.Standard == 1 ? 1 : 2);
            MateriaalKwaliteitControleren(r, g.Standard);
            std::memcpy(el, &r, sizeof r);
            return true;
        });
    case 31: return Doorsnede();
    case 32:
        if (!Blok(p.stnpOpt)) return false;
        if (Ouder(versie, 1.1299f)) p.stnpOpt.fill(0);
        return true;
    case 33:
        if (!Blok(p.belGenOud)) return false;
        if (KpImgI32(p.belGenOud.data(), 12) == 0) KpImgZetI32(p.belGenOud.data(), 12, 50);
        return BelGenOudOmzetten();
    case 34: {
        if (p.doorsneden.empty()) return false;
        auto& delen = p.doorsneden.back().delen;
        if (static_cast<int>(delen.size()) >= kMaxGestapeldeDelen) return false;
        delen.emplace_back();
        if (!Data(delen.back().data(), kGestProfLengte)) return false;
        KpImgZetI32(p.doorsneden.back().img.data(), kDoorsnedeAantalDelen, static_cast<int32_t>(delen.size()));
        return true;
    }
    case 61: {
        if (!Ouder(versie, 3.2599f)) return Blok(p.stlAlg);
        uint8_t o[42];
        if (!Data(o, 42)) return false;
        // The older 42-byte steel general data.
        uint8_t* n = p.stlAlg.data();
        p.stlAlg.fill(0);
        KpImgZetI32(n, 0, VrGetI16(o + 2));
        KpImgZetI32(n, 4, VrGetI16(o));
        const int16_t bits = VrGetI16(o + 4);
        n[8] = bits & 1;
        n[9] = (bits >> 1) & 1;
        n[10] = (bits >> 2) & 1;
        n[11] = VrGetI32(o + 22) != 0;
        KpImgZetI32(n, 12, VrGetI32(o + 26));
        KpImgZetI32(n, 16, VrGetI32(o + 18));
        KpImgZetI32(n, 20, VrGetI32(o + 38));
        KpImgZetI32(n, 24, VrGetI16(o + 6));
        KpImgZetI32(n, 28, VrGetI16(o + 8));
        KpImgZetI32(n, 32, VrGetI32(o + 10));
        KpImgZetI32(n, 36, VrGetI32(o + 14));
        n[40] = VrGetI32(o + 30) != 0;
        KpImgZetI32(n, 42, VrGetI32(o + 34));
        return true;
    }
    case 62:
        if (!LijstElement(p.stlMat)) return false;
        if (Ouder(versie, 2.2399f) && p.stlMat.back().size() >= 6 && VrGetI16(p.stlMat.back().data() + 4) == 0)
            VrPutI16(p.stlMat.back().data() + 4, 2);
        return true;
    case 63: return LijstElement(p.stlKnik);
    case 64: return LijstElement(p.stlKip);
    case 65: return LijstElement(p.stlDrb);
    case 66: return LijstElement(p.stl3dKracht);
    case 67: return LijstElement(p.stlTorsie);
    case 68: return LijstElement(p.stlOnderflens);
    case 69:
        if (!LijstElement(p.stlVelden)) return false;
        if (Ouder(versie, 2.6599f) && p.stlVelden.back().size() >= 24)
            VrPutI16(p.stlVelden.back().data() + 22, static_cast<int16_t>(p.stlVelden.size() - 1));
        return true;
    case 70: return LijstElement(p.stlIntLig);
    case 72: return p.stlSchotten.size() < kMaxSchotten && LijstElement(p.stlSchotten);
    case 71: return LeesBelGenAlg();
    case 73: {
        uint8_t d[kStaalUitvoerSelectieLengte];
        int n = 0;
        if (!Data(d, kStaalUitvoerSelectieLengte, &n)) return false;
        StaalUitvoerSelectie_UitBytes(d, static_cast<std::size_t>(std::clamp(n, 0, kStaalUitvoerSelectieLengte)),
                                      p.staalUitvoer);
        return true;
    }
    case 95: return Blok(p.stlInit);
    case 111: return Stramien111();
    case 112: return Balk112();
    case 113:
        return Tabel(m.g_pSteunpuntTypen, [&](uint8_t* el) {
            SteunpuntType r{};
            if (!XmlSupportType(ar, r)) return false;
            if (Ouder(versie, 2.2899f) && r.MinimumDistance < 0.2f) r.MinimumDistance = 0.5f;
            if (Ouder(versie, 2.6999f)) r.UseDefaultAcadBlock = 0;
            std::memcpy(el, &r, sizeof r);
            return true;
        });
    case 114:
        return Tabel(KpModel_Steunpunten(m), [&](uint8_t* el) {
            Steunpunt r{};
            if (!XmlSupport(ar, r)) return false;
            std::memcpy(el, &r, sizeof r);
            return true;
        });
    case 115: return TekenBlok();
    case 119: {
        Balk* b = HuidigeBalk();
        if (!b) return false;
        return Tabel(Lijst(b->onderverdeling, sizeof(OnderverdelingsPunt), 252), [&](uint8_t* el) {
            uint8_t d[20];
            if (!Data(d, 20)) return false;
            OnderverdelingsPunt pt;
            OndUitBytes(d, pt);
            std::memcpy(el, &pt, sizeof pt);
            return true;
        });
    }
    case 120: {
        Balk* b = HuidigeBalk();
        return b && Ruw(Lijst(b->voorgWapening, sizeof(VoorgWapeningRecord), kMaxVoorgWapening), 220);
    }
    case 122: {
        if (Ouder(versie, 2.401f)) {
            // Files of the sibling program before 2.401 carry one beam without a beam record first.
            if (GetAantalBalken(m) == 0 && KpModel_VoegBalkToe(m) < 0) return false;
            m.g_pBalken->count = 1;
            balk = 0;
        }
        Balk* b = HuidigeBalk();
        return b && Ruw(Lijst(b->steunpuntData, sizeof(SteunpuntDataRecord), 252), 16);
    }
    case 123: return Blok(p.dxfAlg);
    case 124:
        if (dxfTeller >= 2) return false;  // room for two layer sets only
        return Blok(p.dxfZs[static_cast<std::size_t>(dxfTeller++)]);
    case 125: return Knoop125();
    case 126: return LijstElement(p.raster);
    case 131:
    case 132:
    case 133:
    case 134: Scratch(); return false;
    case 135: return Verloop();
    case 166: return LijstElement(p.houtKnik);
    case 167: return LijstElement(p.houtKip);
    case 168: return LijstElement(p.houtDrb);
    case 169: return LijstElement(p.houtVelden);
    case 255:
        einde = true;
        return Scratch();
    default: return Scratch();
    }
}

}  // namespace

// ------------------------------------------------------------------ after the last record

void ZusterConversie(KpModel& m) {
    if (GetAantalBalken(m) < 1) return;
    const float L = GetBalkLengte(m, 0);
    VrDynArray* st = KpModel_Stramienen(m);
    if (!st) return;
    ModelTabel_Leegmaken(st);
    auto lijn = [&](const char* naam, double x1, double y1, double x2, double y2) {
        Stramien s{};
        KpZetTekst(s.Description, naam);
        s.Xstart = x1;
        s.Ystart = y1;
        s.Xend = x2;
        s.Yend = y2;
        s.AcadGridLine = 1;
        s.ExtendedGridLine = 0;
        KpTabelVoegToe(st, &s);
    };
    lijn("A", 0, 0, L, 0);
    lijn("B", 0, -0.3, 0, 0.3);
    lijn("C", L, -0.3, L, 0.3);
    Balk& b = *GetBalk(m, 0);
    KpZetTekst(b.rec.PositionStart, "A;B");
    KpZetTekst(b.rec.PositionEnd, "A;C");
    KpZetTekst(b.rec.ConnectionCodeStart, "WDM");
    KpZetTekst(b.rec.ConnectionCodeEnd, "WDM");
    b.rec.Xstart = 0;
    b.rec.Ystart = 0;
    b.rec.Yend = 0;
    b.rec.Xend = L;
    VrDynArray* sp = KpModel_Steunpunten(m);
    if (sp && VrDynArray_Reserve(sp, 251)) {
        VrDynArray* punten = nullptr;
        if (VrGArrayCreate(&punten, sizeof(OnderverdelingsPunt), 252, 50)) {
            punten->count = 0;
            BepaalOnderverdelingspunten(m, 0, punten, nullptr, 0);
            for (int32_t i = 0; i < punten->count; ++i) {
                const OnderverdelingsPunt& pt = *punten->At<OnderverdelingsPunt>(i);
                if (pt.number <= 0) continue;
                SteunpuntType t{};
                SteunpuntType_Leeg(&t);
                // The pile size that the beam's support data hold at this position.
                if (b.steunpuntData) {
                    for (int32_t k = 0; k < b.steunpuntData->count; ++k) {
                        const uint8_t* d = b.steunpuntData->At<SteunpuntDataRecord>(k)->bytes;
                        if (std::fabs(VrGetF32(d) - pt.position) <= 0.001f && VrGetF32(d + 4) > 0.001f) {
                            char maat[16];
                            VR_SnprintfC(maat, sizeof maat, "%.0f", static_cast<double>(VrGetF32(d + 4)));
                            KpZetTekst(t.PileSize, maat);
                        }
                    }
                }
                SteunpuntVrijheid* richting[3] = {&t.Xrotation, &t.Ztranslation, &t.Yrotation};
                for (int r = 0; r < 3; ++r)
                    if (pt.code[r] == 'V') richting[r]->Type = 1;
                const int type = SteunpuntType_ZoekOfVoegToe(m, t);
                if (type < 0) continue;
                Steunpunt s{};
                s.SupportTypeID = static_cast<int16_t>(type + 1);
                s.BeamID = 1;
                char pos[32];
                VR_SnprintfC(pos, sizeof pos, "%.3f", static_cast<double>(pt.position));
                KpZetTekst(s.Position, pos);
                s.Number = static_cast<int16_t>(sp->count + 1);
                KpTabelVoegToe(sp, &s);
            }
            VrGArrayDestroy(&punten);
        }
    }
    ModelTabel_Leegmaken(b.veren);
    ModelTabel_Leegmaken(b.verplaatsingen);
    // The file name with this program's extension, without the folder.
    std::string naam = KpTekst(m.g_AlgGeg.File);
    const std::size_t slash = naam.find_last_of("/\\");
    if (slash != std::string::npos) naam = naam.substr(slash + 1);
    if (!naam.empty()) {
        const std::size_t punt = naam.find_last_of('.');
        if (punt != std::string::npos) naam = naam.substr(0, punt);
        naam += ".lmw";
    }
    KpZetTekst(m.g_AlgGeg.File, naam);
}

void NaLadenConversies(KpModel& m, float versie, bool zuster, int mode, bool& ok) {
    (void)ok;
    KpProjectData& p = m.proj;
    const int nBalken = GetAantalBalken(m);
    // The stored section values are worked out anew from the profile library or the parametric formulas
    // (tables and formulas change between releases); values more than 0.1 % off are replaced, and when the
    // engineer opened the file he is told which profile. Undo and recovery images were written by this
    // program and change nothing.
    const bool melden = mode != kLeesUndo && mode != kLeesHerstel;
    DoorsnedenOudeVersieVoorHerbepalen(m, versie, melden);
    DoorsnedenHerbepalen(m, melden);
    DoorsnedenSamengesteldHerbouwen(m, versie);
    // Sections whose library profile belongs to another material than theirs leave the library.
    DoorsnedenProfielControleren(m);
    DoorsnedenStripNamen(m, versie);
    // Beams of very old files.
    if (Ouder(versie, 1.1599f)) {
        for (int i = 0; i < nBalken; ++i) {
            BalkRecord& r = GetBalk(m, i)->rec;
            r.Length = GetBalkLengte(*GetBalk(m, i));
            r.PositionSection = std::min(r.Length / 2.0f, 0.5f);
            r.BeamID = static_cast<int16_t>(i);
        }
    }
    if (Ouder(versie, 1.8999f)) {
        for (int i = 0; i < nBalken; ++i) {
            GetBalk(m, i)->rec.PartialFixityFactorStart = 0;
            GetBalk(m, i)->rec.PartialFixityFactorEnd = 0;
        }
    }
    // Steel fields: each buckling record follows its check field.
    for (std::size_t i = 0; i < p.stlVelden.size(); ++i) {
        KpBytes& veld = p.stlVelden[i];
        if (veld.size() >= 24) VrPutI16(veld.data() + 22, static_cast<int16_t>(i));
        if (i < p.stlKnik.size() && p.stlKnik[i].size() >= 4 && veld.size() >= 2) {
            VrPutI16(p.stlKnik[i].data(), static_cast<int16_t>(VrGetI16(veld.data()) - 1));
            VrPutI16(p.stlKnik[i].data() + 2, static_cast<int16_t>(i + 1));
        }
    }
    // Partial fixity of the concrete settings and the first beam.
    uint8_t* beton = p.betonAlgGeg.data();
    if (nBalken > 0) {
        BalkRecord& eerste = GetBalk(m, 0)->rec;
        if (Ouder(versie, 2.1999f)) {
            KpImgZetI32(beton, kBetRedistributionOfMoments, 0);
            KpImgZetF32(beton, kBetMaxSectionLengthForDeflection, 0.0f);
            eerste.PartialFixityFactorStart = eerste.PartialFixityFactorEnd = BetonToevalligeInklemming();
        }
        if (Ouder(versie, 3.0899f)) {
            if (!zuster) eerste.PartialFixityFactorStart = eerste.PartialFixityFactorEnd = 0;
            eerste.PartialFixityFactorBetween = 0;
        }
    }
    if (zuster) ZusterConversie(m);
    if (Ouder(versie, 1.1399f)) {
        for (int i = 0; i < nBalken; ++i) ModelTabel_Leegmaken(GetBalk(m, i)->voorgWapening);
        p.stnpOpt.fill(0);
        if (g_balkVeldenBepalen)
            for (int i = 0; i < nBalken; ++i) g_balkVeldenBepalen(m, i, 0);
    }
    if (Ouder(versie, 1.1499f))
        for (int i = 0; i < nBalken; ++i) GetBalk(m, i)->rec.BeamID = static_cast<int16_t>(i);
    if (Ouder(versie, 3.1799f)) {
        for (int i = 0; i < nBalken; ++i) {
            BalkRecord& r = GetBalk(m, i)->rec;
            if (VrGetI16(r.Vrij134) == 0) r.PartialFixityFactorStart = 0;
            if (VrGetI16(r.Vrij134 + 2) == 0) r.PartialFixityFactorEnd = 0;
            if (VrGetI16(r.Vrij174) == 0) r.PartialFixityFactorBetween = 0;
        }
    }
    // Prescribed displacements, beam-profile materials, the load cases and the combinations.
    BelastingenNaLaden(m, versie);
    // Sections with a top layer without material (files before 2.5399).
    const int nMat = m.g_pMaterialen ? m.g_pMaterialen->count : 0;
    auto isBeton = [&](int nr) {
        return nr >= 1 && nr <= nMat && KpRecord<Materiaal>(m.g_pMaterialen, nr - 1)->MaterialType == 2;
    };
    if (Ouder(versie, 2.5399f)) {
        int eersteBeton = 0;
        for (int k = 1; k <= nMat && !eersteBeton; ++k)
            if (isBeton(k)) eersteBeton = k;
        for (KpDoorsnede& d : p.doorsneden) {
            uint8_t* s = d.img.data();
            if (KpImgF64(s, 236) > 0 && KpImgI32(s, 244) <= 0 && eersteBeton) KpImgZetI32(s, 244, eersteBeton);
        }
    }
    // Yield strength of the reinforcement of concrete sections: 220 to 600 N/mm2.
    bool teKlein = false, teGroot = false;
    const std::size_t nWap = std::min(p.wapDoorsneden.size(), p.doorsneden.size());
    for (std::size_t i = 0; i < nWap; ++i) {
        if (!isBeton(KpImgI16(p.doorsneden[i].img.data(), kDoorsnedeMateriaal))) continue;
        uint8_t* w = p.wapDoorsneden[i].img.data();
        const double fy = KpImgF64(w, 312);
        if (fy < 220.0) {
            KpImgZetF64(w, 312, 220.0);
            teKlein = true;
        } else if (fy > 600.0) {
            KpImgZetF64(w, 312, 600.0);
            teGroot = true;
        }
    }
    if (teKlein) Meld("BET_VLOEISPANNING_TE_KLEIN_ERR", kUitroep, 220.0);
    if (teGroot) Meld("BET_VLOEISPANNING_TE_GROOT_ERR", kUitroep, 600.0);
    // Prescribed bar ranges that cannot be used as stored become empty ranges, with one message per beam.
    for (int nr : VwapBereiken_Herstel(m)) Meld("VWAP_BEREIK_HERSTELD", kUitroep, nr);
    // Mmax of the forces perpendicular to the plane had no effect: cleared.
    bool mmax = false;
    for (KpBytes& k : p.stl3dKracht) {
        if (k.size() >= 10 && std::fabs(VrGetF32(k.data() + 6)) > 10000.0f) {
            VrPutF32(k.data() + 6, 0.0f);
            mmax = true;
        }
    }
    if (mmax) Meld("BEST_3DKRACHT_MMAX", MB_OK | MB_ICONINFORMATION);
    if (Ouder(versie, 3.0599f)) KpImgZetI32(p.stlAlg.data(), 42, 1);
    // One beam: the concrete settings take its partial fixity.
    if (nBalken == 1) {
        const BalkRecord& r = GetBalk(m, 0)->rec;
        if (Ouder(versie, 3.1799f)) {
            KpImgZetI32(beton, kBetPartialFixityAtBegin, VrGetI16(r.Vrij134) != 0);
            KpImgZetI32(beton, kBetPartialFixityAtEnd, VrGetI16(r.Vrij134 + 2) != 0);
            KpImgZetI32(beton, kBetPartialFixityAtOtherSupport, VrGetI16(r.Vrij174) != 0);
        } else {
            KpImgZetI32(beton, kBetPartialFixityAtBegin, r.PartialFixityFactorStart > 0.001f);
            KpImgZetI32(beton, kBetPartialFixityAtEnd, r.PartialFixityFactorEnd > 0.001f);
            KpImgZetI32(beton, kBetPartialFixityAtOtherSupport, r.PartialFixityFactorBetween > 0.001f);
        }
        KpImgZetF32(beton, kBetPartialFixityFactorAtBegin, r.PartialFixityFactorStart);
        KpImgZetF32(beton, kBetPartialFixityFactorAtEnd, r.PartialFixityFactorEnd);
        KpImgZetF32(beton, kBetPartialFixityFactorAtOtherSupport, r.PartialFixityFactorBetween);
    }
}

namespace {
KpStaalNaLaden g_staalNaLaden = nullptr;
}  // namespace

void KpZetStaalNaLaden(KpStaalNaLaden fn) { g_staalNaLaden = fn; }

KpLeesUitslag LeesProjectStroom(CVrArchive& ar, KpModel& doel, int mode, const std::string& naam) {
    (void)naam;
    KpLeesUitslag u;
    ResetLaatsteRecordId();
    if (!ar.IsBinary() || !ar.IsLoading()) {
        u.melding = "BEST_NIET_TOEG";
        return u;
    }
    Lezer l(ar, doel, mode);
    // The first record names the program.
    int id = -1;
    std::string magic;
    if (LeesRecordId(l.a, id) && id == 0 && l.Data(l.scratch, 80))
        magic.assign(reinterpret_cast<char*>(l.scratch), strnlen(reinterpret_cast<char*>(l.scratch), 80));
    l.zuster = IsZusterMagic(magic);
    if (!l.zuster && !IsProjectMagic(magic)) {
        u.melding = "BEST_NIET_LMW";
        u.laatsteId = GetLaatsteRecordId();
        ResetLaatsteRecordId();
        return u;
    }
    bool ok = true;
    try {
        while (ok && !l.einde) {
            if (!LeesRecordId(l.a, id)) {
                ok = false;
                break;
            }
            ok = l.Record(id);
        }
    } catch (const std::exception&) {
        ok = false;
    }
    u.versie = l.versie;
    u.zuster = l.zuster;
    u.laatsteId = GetLaatsteRecordId();
    // What follows the end record: the check record of the bytes before it (a stream in memory).
    if (ok && l.einde && !l.a.GetFile()) u.controle = KpControleerBestand(l.a.GetBuffer(), l.a.Positie());
    if (l.weigeringDirect) {
        u.melding = l.weigering;
        ResetLaatsteRecordId();
        return u;
    }
    if (!doel.g_pBalken->count) doel.g_pBalken->current = 0;
    NaLadenConversies(doel, l.versie, l.zuster, mode, ok);
    if (ok && g_staalNaLaden) g_staalNaLaden(doel, l.versie);
    if (ok && doel.g_AlgGeg.Standard == 1) {
        if (doel.g_AlgGeg.CalculationType & 8) {
            l.weigering = "BEST_TGB_V6_KPV_OBSOLETE";
            ok = false;
        } else {
            Meld("BEST_TGB_V6_BEPERKTE_IMPORT", kUitroep);
            // The materials to the Eurocode names, then the project without a norm (loads, combinations, the
            // reinforced sections' lists).
            MaterialenNaNormWijziging(doel, 1, 2);
            TgbNaarGeenNorm(doel);
            // The records were read under the former norm; the project is opened under no norm from now on, so
            // what reading does under that norm is done now (materials' qualities, the reinforced sections'
            // exposure classes): the project saved is the project shown, and opening it again changes nothing.
            for (int32_t i = 0; doel.g_pMaterialen && i < doel.g_pMaterialen->count; ++i)
                MateriaalKwaliteitControleren(*KpRecord<Materiaal>(doel.g_pMaterialen, i), 0);
            ruzer1::WapGroepOpwaardering opwaardering;
            for (std::size_t i = 0; i < doel.proj.wapDoorsneden.size(); ++i)
                ruzer1::WapDoorsnede_Opwaarderen(doel, static_cast<int>(i), doel.proj.wapDoorsneden[i],
                                                 kProjectBestandVersie, false, opwaardering);
        }
    }
    if (!ok) {
        if (!l.weigering.empty()) u.melding = l.weigering;
        else u.melding = l.versie > kProjectBestandVersie + 0.001f ? "BEST_TE_NIEUW" : "BEST_CORRUPT";
    }
    u.ok = ok;
    ResetLaatsteRecordId();
    return u;
}

namespace {

// A file whose check record does not match its bytes was changed or damaged after it was saved: it opens
// only when the user says so. Without a user to ask (no interface, unattended runs, undo snapshots) the
// answer is no.
bool KpTochOpenenNaControle(const std::string& naam, int mode, bool report) {
    if (mode == kLeesUndo || !report) return false;
    if (!kplib::MayShowMessageBox() || &kplib::GetMessageBoxUi() == &kplib::GetHeadlessMessageBoxUi())
        return false;
    return Meld("BEST_CONTROLE_FOUT", MB_YESNO | MB_ICONEXCLAMATION, naam.c_str()) == IDYES;
}

// The messages of a refused or damaged file by mode.
void MeldUitslag(const KpLeesUitslag& u, const std::string& naam, int mode, bool report) {
    if (u.ok || u.melding.empty()) return;
    const bool weigering = u.melding == "BEST_NIET_TOEG" || u.melding == "BEST_NIET_LMW" ||
                           u.melding == "BEST_TE_OUD" || u.melding == "BEST_MULTI_HRW" ||
                           u.melding == "BEST_CONTROLE_GEWEIGERD";
    if (weigering) {
        if (mode == kLeesHerstel) return;
        if (u.melding == "BEST_TE_OUD") Meld("BEST_TE_OUD", kUitroep);
        else Meld(u.melding.c_str(), kUitroep, naam.c_str());
        return;
    }
    if (u.melding == "BEST_CORRUPT" || u.melding == "BEST_TE_NIEUW") {
        if (!report || (mode != kLeesOpenen && mode != kLeesBibliotheek)) return;
        std::string idNaam = VrRecordIdName(u.laatsteId);
        while (!idNaam.empty() && idNaam.back() == ' ') idNaam.pop_back();
        Meld(u.melding.c_str(), kUitroep, naam.c_str(), idNaam.c_str(), u.laatsteId);
        // A damaged temporary copy is kept aside as ".bak".
        if (g_pApplicationInfo && g_pApplicationInfo->IsTempFile(naam)) {
            std::error_code ec;
            const std::string bak = std::filesystem::path(VR_NativePath(naam)).replace_extension("bak").string();
            std::filesystem::remove(bak, ec);
            std::filesystem::rename(VR_NativePath(naam), bak, ec);
        }
        return;
    }
    if (mode == kLeesHerstel && u.melding == "BEST_TGB_V6_KPV_OBSOLETE") return;
    Meld(u.melding.c_str(), kUitroep);
}

}  // namespace

int LeesProjectBytes(const std::vector<uint8_t>& data, const std::string& naam, int mode, bool report,
                     KpLeesUitslag* uitslag) {
    KpLeesUitslag u;
    auto klaar = [&](int r) {
        if (uitslag) *uitslag = u;
        return r;
    };
    CVrArchive ar;
    if (!ar.OpenMemory(data, false)) {
        u.melding = "BEST_NIET_TOEG";
        MeldUitslag(u, naam, mode, report);
        return klaar(0);
    }
    // A fresh model: the open project stays as it is until the file was read whole.
    KpModel nieuw;
    NieuwProjectStandaarden(nieuw);  // the defaults of a new project for what the file does not hold
    const std::string vorigeNaam = KpTekst(g_Model.g_AlgGeg.File);
    if (mode == kLeesOpenen) KpZetTekst(nieuw.g_AlgGeg.File, naam.substr(0, 259));
    u = LeesProjectStroom(ar, nieuw, mode, naam);
    if (u.ok && u.controle == kControleFout && !KpTochOpenenNaControle(naam, mode, report)) {
        u.ok = false;
        u.melding = "BEST_CONTROLE_GEWEIGERD";
    }
    if (!u.ok) {
        MeldUitslag(u, naam, mode, report);
        return klaar(0);
    }
    // A file without its check record (of an earlier release, or cut short) opens, with one warning: whether it
    // was changed or damaged after it was saved cannot be told. This release always writes the record.
    if (u.controle == kControleAfwezig && report && mode != kLeesUndo)
        Meld("BEST_CONTROLE_AFWEZIG", kUitroep, naam.c_str());
    switch (mode) {
    case kLeesOpenen:
        if (!(g_pApplicationInfo && g_pApplicationInfo->IsTempFile(naam))) {
            std::string pad = naam;
            if (u.zuster) pad += ".lmw";
            KpZetTekst(nieuw.g_AlgGeg.File, pad.substr(0, 259));
        }
        break;
    case kLeesBibliotheek: KpZetTekst(nieuw.g_AlgGeg.File, vorigeNaam); break;
    default: break;
    }
    KpModel_WisselAlles(g_Model, nieuw);
    // Another project is open now: no undo or redo step may reach it.
    if (mode != kLeesUndo) UndoLijstenLegen();
    if (mode == kLeesOpenen || mode == kLeesBibliotheek) ZetGewijzigd(0);
    if (mode == kLeesHerstel) ZetGewijzigd(1);
    if (mode != kLeesUndo && mode != kLeesBibliotheek) NaLadenVernieuwen();
    if (mode == kLeesOpenen && g_naOpenen) g_naOpenen(nullptr, g_Model);
    return klaar(1);
}

int LeesProject(void* frame, const std::string& path, int mode, bool report, KpLeesUitslag* uitslag) {
    (void)frame;
    std::vector<uint8_t> data;
    std::ifstream f(VR_NativePath(path), std::ios::binary);
    if (!f) {
        KpLeesUitslag u;
        u.melding = "BEST_NIET_TOEG";
        MeldUitslag(u, path, mode, report);
        if (uitslag) *uitslag = u;
        return 0;
    }
    data.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    const int r = LeesProjectBytes(data, path, mode, report, uitslag);
    if (r && mode == kLeesOpenen && g_pApplicationInfo && g_pApplicationInfo->IsTempFile(path)) {
        std::error_code ec;
        std::filesystem::remove(VR_NativePath(path), ec);
        ZetGewijzigd(1);
    }
    return r;
}
