// The drawing settings: defaults, the field table of a drawing's block (its offset in the project image and
// its key in the settings store), the images of the project file and the settings store.
#include "TekenInstellingen.h"

#include <cmath>
#include <cstring>

#include "CVrArchive.h"
#include "KpModel.h"
#include "kplib_folders.h"
#include "kplib_settings.h"
#include "kplib_texts.h"

namespace {

constexpr const char* kSectie = "ACTEKGEG";

struct LaagStandaard {
    const char* sleutel;
    const char* lijn;
    const char* tekst;
    const char* font;
    float afm;
};
constexpr LaagStandaard kLagen[kTekenLagen] = {
    {"Stram", "STRAM", "TXT50", "VRFONT", 5.0f},    {"Palen", "PAALOMT", "35", "VRFONT", 3.5f},
    {"Balken", "BETKAD", "TXT25", "VRFONT", 2.5f},  {"Hoofdwap", "WAP50", "WAPTXT", "VRFONT", 2.5f},
    {"Beugels", "WAP50", "WAPTXT", "VRFONT", 2.5f}, {"Maatv", "MAAT", "MAAT", "VRFONT", 3.5f},
    {"Heirenvooi", "ALG1", "ALG1", "VRFONT", 3.5f},
};
constexpr const char* kSoorten[kTekenSoorten] = {"PalenPlan", "BalkenPlan", "Wapening"};
constexpr const char* kBestanden[kTekenSoorten] = {"Palenpl.dxf", "Balkenpl.dxf", "Wapening.dxf"};

// One field of a drawing's block: a 16-bit switch, a float or the file name (260 bytes).
struct BlokVeld {
    const char* sleutel;  // key suffix; null for a value that is carried but not in the settings store
    int offset;
    int16_t DxfTekenBlok::*kort;
    float DxfTekenBlok::*getal;
    float standaard[kTekenSoorten];
};
using B = DxfTekenBlok;
constexpr BlokVeld kVelden[] = {
    {"Stram", 0, &B::Stram, nullptr, {1, 1, 1}},
    {"Palen", 2, &B::Palen, nullptr, {1, 1, 1}},
    {"PaalNr", 4, &B::PaalNr, nullptr, {1, 0, 0}},
    {"Afhaknivo", 6, &B::Afhaknivo, nullptr, {1, 0, 0}},
    {"Balken", 8, &B::Balken, nullptr, {1, 1, 1}},
    {"Balknamen", 10, &B::Balknamen, nullptr, {0, 0, 0}},
    {"Wapening", 12, &B::Wapening, nullptr, {0, 0, 1}},
    {"Maatv", 14, &B::Maatv, nullptr, {1, 1, 1}},
    {"HeiRenv", 16, &B::HeiRenv, nullptr, {1, 0, 0}},
    {"Schaal", 18, nullptr, &B::Schaal, {50, 50, 50}},
    // offset 22: "Bestand" (260 bytes), apart below
    {"Xpos", 282, nullptr, &B::Xpos, {50, 50, 50}},
    {"Ypos", 286, nullptr, &B::Ypos, {50, 50, 50}},
    {"XposHeir", 290, nullptr, &B::XposHeir, {999, 999, 999}},
    {"YposHeir", 294, nullptr, &B::YposHeir, {100, 100, 100}},
    {"KnipMaat", 298, nullptr, &B::KnipMaat, {0, 0, 100}},
    {nullptr, 302, &B::Waarde302, nullptr, {0, 0, 1}},
    {nullptr, 304, nullptr, &B::MargeVoor, {0, 0, 0}},
    {nullptr, 308, nullptr, &B::MargeNa, {0, 0, 0}},
    {nullptr, 312, nullptr, &B::OplegWaarde, {300, 300, 300}},
    {nullptr, 316, nullptr, &B::Waarde316, {8, 8, 8}},
    {nullptr, 320, nullptr, &B::Waarde320, {300, 300, 300}},
    {"RekenAs", 324, &B::RekenAs, nullptr, {1, 1, 1}},
    {"Reactie", 326, &B::Reactie, nullptr, {0, 0, 0}},
    {"ReactieInHeirenvooi", 328, &B::ReactieInHeirenvooi, nullptr, {0, 0, 0}},
    {"Paalnamen", 330, &B::Paalnamen, nullptr, {1, 0, 0}},
};
constexpr int kBestandOffset = 22;

constexpr const char* kAlgemeen[4] = {"AlgWeergaveDubBgls", "AlgIedereAantalBglsEigenDrsn", "AlgWeergaveOpm",
                                      "AlgWeergaveLangeTeksten"};
int16_t DxfTekenInstellingen::*const kAlgemeenVeld[4] = {
    &DxfTekenInstellingen::AlgWeergaveDubBgls, &DxfTekenInstellingen::AlgIedereAantalBglsEigenDrsn,
    &DxfTekenInstellingen::AlgWeergaveOpm, &DxfTekenInstellingen::AlgWeergaveLangeTeksten};

// A zero-terminated text of a fixed field (code page 1252) to UTF-8, and back cut to the field.
std::string TekstUit(const uint8_t* p, int breedte)
{
    int n = 0;
    while (n < breedte && p[n] != 0)
        ++n;
    return kplib::Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(n)));
}
void TekstIn(uint8_t* p, int breedte, const std::string& utf8)
{
    std::memset(p, 0, static_cast<size_t>(breedte));
    const std::string s = kplib::Utf8ToCp1252(utf8);
    std::memcpy(p, s.data(), std::min<size_t>(s.size(), static_cast<size_t>(breedte - 1)));
}
std::string Kort(const std::string& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

std::string Sleutel(const char* a, const char* b) { return std::string(a) + b; }

}  // namespace

const char* TekenLaagSleutel(int laag) { return laag >= 0 && laag < kTekenLagen ? kLagen[laag].sleutel : ""; }
const char* TekenSoortSleutel(int soort) { return soort >= 0 && soort < kTekenSoorten ? kSoorten[soort] : ""; }

DxfTekenInstellingen DxfTekenStandaard()
{
    DxfTekenInstellingen t;
    t.Directory = VR_GetWerkDir();
    for (int i = 0; i < kTekenLagen; ++i)
        t.lagen[i] = {kLagen[i].lijn, kLagen[i].tekst, kLagen[i].font, kLagen[i].afm};
    for (int k = 0; k < kTekenSoorten; ++k) {
        DxfTekenBlok& b = t.blokken[k];
        for (const BlokVeld& v : kVelden) {
            if (v.kort)
                b.*v.kort = static_cast<int16_t>(v.standaard[k]);
            else
                b.*v.getal = v.standaard[k];
        }
        b.Bestand = kBestanden[k];
    }
    for (auto& set : t.symbolen)
        set = DxfSymbolen();
    return t;
}

std::array<std::string, 4>& DxfSymbolen()
{
    // The diameter code of every DXF font: the grade symbols of a special drawing font show nowhere else.
    static std::array<std::string, 4> s = {"%%c", "%%c", "%%c", "%%c"};
    return s;
}

void DxfSymbolen_Lees()
{
    static const char* sleutels[3] = {"Feb220_sym", "Feb400_sym", "Feb500_sym"};
    for (int i = 0; i < 3; ++i)
        DxfSymbolen()[i] = Kort(GetAlgInstStr("AutoCad", sleutels[i], DxfSymbolen()[i].c_str()), 15);
}

void DxfSymbolen_Schrijf()
{
    static const char* sleutels[3] = {"Feb220_sym", "Feb400_sym", "Feb500_sym"};
    for (int i = 0; i < 3; ++i)
        SetAlgInstStr("AutoCad", sleutels[i], DxfSymbolen()[i].c_str());
}

void TekenInstellingen_Lees(DxfTekenInstellingen& t)
{
    for (int i = 0; i < kTekenLagen; ++i) {
        DxfTekenLaag& l = t.lagen[i];
        const char* p = kLagen[i].sleutel;
        l.lijnLaag = Kort(GetAlgInstStr(kSectie, Sleutel(p, "_lijnlaag").c_str(), l.lijnLaag.c_str()), 31);
        l.tekstLaag = Kort(GetAlgInstStr(kSectie, Sleutel(p, "_txtlaag").c_str(), l.tekstLaag.c_str()), 31);
        l.font = Kort(GetAlgInstStr(kSectie, Sleutel(p, "_Font").c_str(), l.font.c_str()), 31);
        l.tekstAfm = fGetAlgInstStr(kSectie, Sleutel(p, "_txtAfm").c_str(), l.tekstAfm);
    }
    for (int k = 0; k < kTekenSoorten; ++k) {
        DxfTekenBlok& b = t.blokken[k];
        for (const BlokVeld& v : kVelden) {
            if (!v.sleutel)
                continue;
            const std::string s = Sleutel(kSoorten[k], v.sleutel);
            if (v.kort)
                b.*v.kort = static_cast<int16_t>(iGetAlgInstStr(kSectie, s.c_str(), b.*v.kort));
            else
                b.*v.getal = fGetAlgInstStr(kSectie, s.c_str(), b.*v.getal);
        }
        b.Bestand = Kort(GetAlgInstStr(kSectie, Sleutel(kSoorten[k], "Bestand").c_str(), b.Bestand.c_str()), 259);
    }
    t.Directory = Kort(GetAlgInstStr(kSectie, "Directory", t.Directory.c_str()), 259);
    for (int i = 0; i < 4; ++i)
        t.*kAlgemeenVeld[i] = static_cast<int16_t>(iGetAlgInstStr(kSectie, kAlgemeen[i], t.*kAlgemeenVeld[i]));
}

void TekenInstellingen_SchrijfLagen(const DxfTekenInstellingen& t)
{
    for (int i = 0; i < kTekenLagen; ++i) {
        const DxfTekenLaag& l = t.lagen[i];
        const char* p = kLagen[i].sleutel;
        SetAlgInstStr(kSectie, Sleutel(p, "_lijnlaag").c_str(), l.lijnLaag.c_str());
        SetAlgInstStr(kSectie, Sleutel(p, "_txtlaag").c_str(), l.tekstLaag.c_str());
        SetAlgInstStr(kSectie, Sleutel(p, "_Font").c_str(), l.font.c_str());
        fSetAlgInstStr(kSectie, Sleutel(p, "_txtAfm").c_str(), l.tekstAfm, "%f");
    }
}

void TekenInstellingen_SchrijfTekening(const DxfTekenInstellingen& t, int k)
{
    if (k < 0 || k >= kTekenSoorten)
        return;
    const DxfTekenBlok& b = t.blokken[k];
    for (const BlokVeld& v : kVelden) {
        if (!v.sleutel)
            continue;
        const std::string s = Sleutel(kSoorten[k], v.sleutel);
        if (v.kort)
            iSetAlgInstStr(kSectie, s.c_str(), b.*v.kort);
        else
            fSetAlgInstStr(kSectie, s.c_str(), b.*v.getal, "%f");
    }
    SetAlgInstStr(kSectie, Sleutel(kSoorten[k], "Bestand").c_str(), b.Bestand.c_str());
}

void TekenInstellingen_SchrijfDirectory(const DxfTekenInstellingen& t)
{
    SetAlgInstStr(kSectie, "Directory", t.Directory.c_str());
}

void TekenInstellingen_SchrijfAlgemeen(const DxfTekenInstellingen& t)
{
    for (int i = 0; i < 4; ++i)
        iSetAlgInstStr(kSectie, kAlgemeen[i], t.*kAlgemeenVeld[i]);
}

std::array<uint8_t, 100> TekenLaagNaarImage(const DxfTekenLaag& l)
{
    std::array<uint8_t, 100> img{};
    TekstIn(img.data(), 32, l.lijnLaag);
    TekstIn(img.data() + 32, 32, l.tekstLaag);
    TekstIn(img.data() + 64, 32, l.font);
    VrPutF32(img.data() + 96, l.tekstAfm);
    return img;
}

DxfTekenLaag TekenLaagUitImage(const uint8_t* img)
{
    return {TekstUit(img, 32), TekstUit(img + 32, 32), TekstUit(img + 64, 32), VrGetF32(img + 96)};
}

std::array<uint8_t, 332> TekenBlokNaarImage(const DxfTekenBlok& b)
{
    std::array<uint8_t, 332> img{};
    for (const BlokVeld& v : kVelden) {
        if (v.kort)
            VrPutI16(img.data() + v.offset, b.*v.kort);
        else
            VrPutF32(img.data() + v.offset, b.*v.getal);
    }
    TekstIn(img.data() + kBestandOffset, 260, b.Bestand);
    return img;
}

void TekenBlokUitImage(const uint8_t* img, DxfTekenBlok* b)
{
    for (const BlokVeld& v : kVelden) {
        if (v.kort)
            b->*v.kort = VrGetI16(img + v.offset);
        else
            b->*v.getal = VrGetF32(img + v.offset);
    }
    b->Bestand = TekstUit(img + kBestandOffset, 260);
}

std::array<uint8_t, 12> MaatlijnNaarImage(const DxfMaatlijn& m)
{
    std::array<uint8_t, 12> img{};
    VrPutI16(img.data(), m.stramien);
    VrPutF32(img.data() + 2, m.offset);
    VrPutI16(img.data() + 6, m.grens1);
    VrPutI16(img.data() + 8, m.grens2);
    VrPutI16(img.data() + 10, m.vlaggen);
    return img;
}

DxfMaatlijn MaatlijnUitImage(const uint8_t* img)
{
    return {VrGetI16(img), VrGetF32(img + 2), VrGetI16(img + 6), VrGetI16(img + 8), VrGetI16(img + 10)};
}

void TekenInstellingenNaarProject(const DxfTekenInstellingen& t, KpTekenInstellingen* p)
{
    p->map = kplib::Utf8ToCp1252(Kort(t.Directory, 259));
    p->lagen.clear();
    for (const DxfTekenLaag& l : t.lagen)
        p->lagen.push_back(TekenLaagNaarImage(l));
    p->tekeningen.clear();
    for (const DxfTekenBlok& b : t.blokken) {
        KpTekening d;
        d.img = TekenBlokNaarImage(b);
        for (const DxfMaatlijn& m : b.maatlijnen)
            d.maatlijnen.push_back(MaatlijnNaarImage(m));
        p->tekeningen.push_back(std::move(d));
    }
    for (const KpTekening& d : t.extraBlokken)
        p->tekeningen.push_back(d);
    p->symbolen = t.symboolImages;
    for (int i = 0; i < 4; ++i)
        VrPutI16(p->slot.data() + 2 * i, t.*kAlgemeenVeld[i]);
}

void TekenInstellingenUitProject(const KpTekenInstellingen& p, DxfTekenInstellingen* t)
{
    if (!p.map.empty())
        t->Directory = kplib::Cp1252ToUtf8(p.map);
    for (size_t i = 0; i < p.lagen.size() && i < kTekenLagen; ++i)
        t->lagen[i] = TekenLaagUitImage(p.lagen[i].data());
    t->extraBlokken.clear();
    for (size_t k = 0; k < p.tekeningen.size(); ++k) {
        const KpTekening& d = p.tekeningen[k];
        if (k >= kTekenSoorten) {
            t->extraBlokken.push_back(d);
            continue;
        }
        DxfTekenBlok& b = t->blokken[k];
        TekenBlokUitImage(d.img.data(), &b);
        b.maatlijnen.clear();
        for (const auto& m : d.maatlijnen)
            b.maatlijnen.push_back(MaatlijnUitImage(m.data()));
    }
    t->symboolImages = p.symbolen;
    for (int i = 0; i < 4; ++i)
        t->*kAlgemeenVeld[i] = VrGetI16(p.slot.data() + 2 * i);
}

DxfTekenInstellingen LaadDxfTekenInstellingen(const KpModel& m)
{
    DxfTekenInstellingen t = DxfTekenStandaard();
    TekenInstellingen_Lees(t);
    if (m.proj.heeftTekenInstellingen)
        TekenInstellingenUitProject(m.proj.tekenInstellingen, &t);
    return t;
}

void BewaarDxfTekenInstellingen(KpModel& m, const DxfTekenInstellingen& t)
{
    TekenInstellingenNaarProject(t, &m.proj.tekenInstellingen);
    m.proj.heeftTekenInstellingen = true;
}

namespace {
std::string Bereik(double v, double lo, double hi)
{
    if (std::isfinite(v) && v >= lo && v <= hi)
        return {};
    char buf[96];
    std::snprintf(buf, sizeof buf, "De waarde moet liggen tussen %g en %g.", lo, hi);
    return buf;
}
}  // namespace

std::string ControleerTekstAfmeting(double v) { return Bereik(v, 0.1, 99); }
std::string ControleerSchaal(double v) { return Bereik(v, 1, 1000); }
std::string ControleerKnipMaat(double v) { return Bereik(v, 0, 1000); }
std::string ControleerPositie(double v) { return Bereik(v, -1e8, 1e8); }
