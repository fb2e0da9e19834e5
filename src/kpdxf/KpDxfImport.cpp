// KpDxfImport.cpp - grid lines and beams from a DXF drawing into the model.
#include "KpDxfImport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "KpBelasting.h"
#include "KpInvoerBalken.h"
#include "KpInvoerBereik.h"
#include "KpInvoerStramienen.h"
#include "KpKnopen.h"
#include "KpModelGewijzigd.h"
#include "KpModelRecords.h"
#include "KpProjectData.h"
#include "KpReferentie.h"
#include "KpUndo.h"
#include "VrResMessage.h"
#include "VrXml.h"
#include "kpio_strfmt.h"
#include "kplib_texts.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"
#include "kputl_geom.h"

namespace {

constexpr const char* kSectie = "DXFIN";

// ---- the one field table of the settings: stored image and settings store ------------------------

enum class Soort { Tekst, Getal, Drijvend };

struct AlgVeld {
    const char* sleutel;
    int offset;
    Soort soort;
    int grootte;  // bytes of a text field
    std::string DxfInInstellingen::*tekst;
    int32_t DxfInInstellingen::*getal;
    float DxfInInstellingen::*drijvend;
};

const AlgVeld kAlgVelden[] = {
    {"Bestand", 0, Soort::Tekst, 260, &DxfInInstellingen::Bestand, nullptr, nullptr},
    {"Mode", 260, Soort::Getal, 4, nullptr, &DxfInInstellingen::Mode, nullptr},
    {"Stram", 264, Soort::Getal, 4, nullptr, &DxfInInstellingen::Stram, nullptr},
    {"balken", 268, Soort::Getal, 4, nullptr, &DxfInInstellingen::balken, nullptr},
    {"Xpos", 272, Soort::Drijvend, 4, nullptr, nullptr, &DxfInInstellingen::Xpos},
    {"Ypos", 276, Soort::Drijvend, 4, nullptr, nullptr, &DxfInInstellingen::Ypos},
};

struct LaagVeld {
    const char* achtervoegsel;
    int offset;
    Soort soort;
    int grootte;
    std::string DxfInLaagInstellingen::*tekst;
    int32_t DxfInLaagInstellingen::*getal;
};

const LaagVeld kLaagVelden[] = {
    {"Laag", 0, Soort::Tekst, 32, &DxfInLaagInstellingen::Laag, nullptr},
    {"Tekst", 32, Soort::Getal, 4, nullptr, &DxfInLaagInstellingen::Tekst},
    {"TekstLaag", 36, Soort::Tekst, 32, &DxfInLaagInstellingen::TekstLaag, nullptr},
    {"Xdata", 68, Soort::Getal, 4, nullptr, &DxfInLaagInstellingen::Xdata},
    {"XdataCode", 72, Soort::Tekst, 32, &DxfInLaagInstellingen::XdataCode, nullptr},
    {"Block", 104, Soort::Getal, 4, nullptr, &DxfInLaagInstellingen::Block},
    {"BlockNaam", 108, Soort::Tekst, 32, &DxfInLaagInstellingen::BlockNaam, nullptr},
    {"BlockAtt", 140, Soort::Tekst, 32, &DxfInLaagInstellingen::BlockAtt, nullptr},
    {"Group", 172, Soort::Getal, 4, nullptr, &DxfInLaagInstellingen::Group},
    {"GroupCode", 176, Soort::Tekst, 32, &DxfInLaagInstellingen::GroupCode, nullptr},
};

const char* const kLaagPrefix[2] = {"Stram", "Balk"};

DxfInLaagInstellingen& Laag(DxfInInstellingen& s, int i) { return i == 0 ? s.stram : s.balk; }
const DxfInLaagInstellingen& Laag(const DxfInInstellingen& s, int i) { return i == 0 ? s.stram : s.balk; }

// ---- messages -------------------------------------------------------------------------------------

int Melding(int tabel, unsigned type, std::initializer_list<KpMeldingArg> args = {})
{
    return KpInvoerMelding(tabel, type, args);
}

bool IsBlanco(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool GelijkZonderHoofdletters(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The first n characters (cp1252 bytes) of a UTF-8 name.
std::string Kort(const std::string& utf8, size_t n)
{
    std::string cp = VrUtf8ToCp1252(utf8);
    if (cp.size() > n)
        cp.resize(n);
    return VrCp1252ToUtf8(cp);
}

DxfLeesOpties Opties(const DxfInLaagInstellingen& l, int soort)
{
    DxfLeesOpties o;
    o.laag = l.Laag;
    o.tekst = l.Tekst != 0;
    o.tekstLaag = l.TekstLaag;
    o.xdata = l.Xdata != 0;
    o.xdataCode = l.XdataCode;
    o.blok = l.Block != 0;
    o.blokNaam = l.BlockNaam;
    o.blokAttribuut = l.BlockAtt;
    o.groep = l.Group != 0;
    o.groepCode = l.GroupCode;
    o.soort = soort;
    return o;
}

// Whether a stored line (x1, y1)-(x2, y2) in m lies on the DXF line (in m): both ends within `marge`
// of it and its middle projecting between the DXF line's ends.
bool OpLijn(double x1, double y1, double x2, double y2, const DxfLijn& l, double marge)
{
    const double ax = l.x1 / 1000, ay = l.y1 / 1000, bx = l.x2 / 1000, by = l.y2 / 1000;
    double loodrecht = 0, langs = 0;
    CalculateDistanceFromPointToLine(ax, ay, bx, by, x1, y1, &loodrecht, &langs);
    if (std::fabs(loodrecht) > marge)
        return false;
    CalculateDistanceFromPointToLine(ax, ay, bx, by, x2, y2, &loodrecht, &langs);
    if (std::fabs(loodrecht) > marge)
        return false;
    CalculateDistanceFromPointToLine(ax, ay, bx, by, (x1 + x2) / 2, (y1 + y2) / 2, &loodrecht, &langs);
    return langs >= 0 && langs <= std::hypot(bx - ax, by - ay);
}

void Verschuif(DxfLijn& l, const DxfInInstellingen& s)
{
    l.x1 -= s.Xpos;
    l.y1 -= s.Ypos;
    l.x2 -= s.Xpos;
    l.y2 -= s.Ypos;
}

void Omdraaien(DxfLijn& l)
{
    if (l.omgekeerd == 1) {
        std::swap(l.x1, l.x2);
        std::swap(l.y1, l.y2);
        std::swap(l.z1, l.z2);
        l.omgekeerd = 0;
    }
}

// A coordinate (mm) within the model's coordinate range.
bool InBereik(double mm) { return std::isfinite(mm) && std::fabs(mm) <= kModelCoordinaatMax * 1000.0; }

// Whether a line lies within the model's coordinate range, before and after the origin is taken off; a line that
// does not is named in message "DXFIN_BUITEN_BEREIK" (nothing has been imported then).
bool LijnInBereik(const DxfLijn& l, const std::string& laag, const DxfInInstellingen& s)
{
    const double ox = s.Xpos, oy = s.Ypos;
    const bool ok = InBereik(l.x1) && InBereik(l.y1) && InBereik(l.x2) && InBereik(l.y2) && InBereik(l.z1) &&
                    InBereik(l.z2) && InBereik(ox) && InBereik(oy) && InBereik(l.x1 - ox) && InBereik(l.y1 - oy) &&
                    InBereik(l.x2 - ox) && InBereik(l.y2 - oy);
    if (ok)
        return true;
    const auto g = [](double v) {
        char b[40];
        VR_SnprintfC(b, sizeof b, "%g", v);
        return std::string(b);
    };
    VrResMessageBox(nullptr, KPLIB_GetTxtLib(), "DXFIN_BUITEN_BEREIK", MB_OK | MB_ICONEXCLAMATION, l.naam.c_str(),
                    laag.c_str(), l.handle.empty() ? "-" : l.handle.c_str(), g(l.x1).c_str(), g(l.y1).c_str(),
                    g(l.z1).c_str(), g(l.x2).c_str(), g(l.y2).c_str(), g(l.z2).c_str(),
                    g(kModelCoordinaatMax * 1000.0).c_str(), g(ox).c_str(), g(oy).c_str());
    return false;
}

// The grid lines this run added or replaced (the far-away move shifts only those).
thread_local std::vector<int>* tGeraakt = nullptr;

}  // namespace

void DxfIn_NaarBytes(const DxfInInstellingen& s, std::array<uint8_t, kDxfInAlgLengte>& alg,
                     std::array<std::array<uint8_t, kDxfInLaagLengte>, 2>& lagen)
{
    alg.fill(0);
    for (const AlgVeld& v : kAlgVelden) {
        uint8_t* p = alg.data() + v.offset;
        if (v.soort == Soort::Tekst)
            KpZetTekstUtf8(reinterpret_cast<char*>(p), static_cast<size_t>(v.grootte), s.*v.tekst);
        else if (v.soort == Soort::Getal)
            KpImgZetI32(p, 0, s.*v.getal);
        else
            KpImgZetF32(p, 0, s.*v.drijvend);
    }
    for (int i = 0; i < 2; ++i) {
        lagen[static_cast<size_t>(i)].fill(0);
        for (const LaagVeld& v : kLaagVelden) {
            uint8_t* p = lagen[static_cast<size_t>(i)].data() + v.offset;
            if (v.soort == Soort::Tekst)
                KpZetTekstUtf8(reinterpret_cast<char*>(p), static_cast<size_t>(v.grootte), Laag(s, i).*v.tekst);
            else
                KpImgZetI32(p, 0, Laag(s, i).*v.getal);
        }
    }
}

DxfInInstellingen DxfIn_UitBytes(const std::array<uint8_t, kDxfInAlgLengte>& alg,
                                 const std::array<std::array<uint8_t, kDxfInLaagLengte>, 2>& lagen)
{
    DxfInInstellingen s;
    for (const AlgVeld& v : kAlgVelden) {
        const uint8_t* p = alg.data() + v.offset;
        if (v.soort == Soort::Tekst)
            s.*v.tekst = KpTekstUtf8(reinterpret_cast<const char*>(p), static_cast<size_t>(v.grootte));
        else if (v.soort == Soort::Getal)
            s.*v.getal = KpImgI32(p, 0);
        else
            s.*v.drijvend = KpImgF32(p, 0);
    }
    for (int i = 0; i < 2; ++i)
        for (const LaagVeld& v : kLaagVelden) {
            const uint8_t* p = lagen[static_cast<size_t>(i)].data() + v.offset;
            if (v.soort == Soort::Tekst)
                Laag(s, i).*v.tekst = KpTekstUtf8(reinterpret_cast<const char*>(p), static_cast<size_t>(v.grootte));
            else
                Laag(s, i).*v.getal = KpImgI32(p, 0);
        }
    return s;
}

void DxfIn_LeesInstellingen(DxfInInstellingen& s)
{
    for (const AlgVeld& v : kAlgVelden) {
        if (v.soort == Soort::Tekst)
            s.*v.tekst = Kort(GetAlgInstStr(kSectie, v.sleutel, (s.*v.tekst).c_str()), static_cast<size_t>(v.grootte - 1));
        else if (v.soort == Soort::Getal)
            s.*v.getal = iGetAlgInstStr(kSectie, v.sleutel, s.*v.getal);
        else
            s.*v.drijvend = fGetAlgInstStr(kSectie, v.sleutel, s.*v.drijvend);
    }
    for (int i = 0; i < 2; ++i)
        for (const LaagVeld& v : kLaagVelden) {
            const std::string sleutel = std::string(kLaagPrefix[i]) + v.achtervoegsel;
            if (v.soort == Soort::Tekst)
                Laag(s, i).*v.tekst = Kort(GetAlgInstStr(kSectie, sleutel.c_str(), (Laag(s, i).*v.tekst).c_str()),
                                           static_cast<size_t>(v.grootte - 1));
            else
                Laag(s, i).*v.getal = iGetAlgInstStr(kSectie, sleutel.c_str(), Laag(s, i).*v.getal);
        }
}

void DxfIn_SchrijfInstellingen(const DxfInInstellingen& s)
{
    for (const AlgVeld& v : kAlgVelden) {
        if (v.soort == Soort::Tekst)
            SetAlgInstStr(kSectie, v.sleutel, (s.*v.tekst).c_str());
        else if (v.soort == Soort::Getal)
            iSetAlgInstStr(kSectie, v.sleutel, s.*v.getal);
        else
            fSetAlgInstStr(kSectie, v.sleutel, s.*v.drijvend, "%.0f");
    }
    for (int i = 0; i < 2; ++i)
        for (const LaagVeld& v : kLaagVelden) {
            const std::string sleutel = std::string(kLaagPrefix[i]) + v.achtervoegsel;
            if (v.soort == Soort::Tekst)
                SetAlgInstStr(kSectie, sleutel.c_str(), (Laag(s, i).*v.tekst).c_str());
            else
                iSetAlgInstStr(kSectie, sleutel.c_str(), Laag(s, i).*v.getal);
        }
}

void DxfIn_BewaarLaatsteMap(const std::string& bestand)
{
    const size_t slash = bestand.find_last_of("/\\");
    if (slash == std::string::npos)
        return;
    std::string map = bestand.substr(0, slash);
    // Not the file-system root ("/", "" or a drive "C:").
    if (map.empty() || map == "/" || (map.size() == 2 && map[1] == ':'))
        return;
    SetAlgInstStr(kSectie, "LastDir", map.c_str());
}

std::string DxfIn_LaatsteMap() { return GetAlgInstStr(kSectie, "LastDir", ""); }

int DxfImport_VergelijkNamen(const std::string& a, const std::string& b)
{
    const bool la = a.empty() || IsBlanco(a), lb = b.empty() || IsBlanco(b);
    if (la || lb)
        return la == lb ? 0 : (la ? 1 : -1);
    if (std::isdigit(static_cast<unsigned char>(a[0])) && std::isdigit(static_cast<unsigned char>(b[0]))) {
        const long na = std::strtol(a.c_str(), nullptr, 10), nb = std::strtol(b.c_str(), nullptr, 10);
        if (na != nb)
            return na < nb ? -1 : 1;
    }
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int DxfImport_Knoop(KpModel& m, double x, double y)
{
    int max = 0;
    const int i = Knoop_ZoekOfVoegToe(m, x, y, max);
    if (i < 0)
        Melding(53015, MB_OK | MB_ICONEXCLAMATION, {max});
    return i;
}

int DxfImport_Stramien(KpModel& m, const DxfInInstellingen& s, DxfLijn lijn)
{
    const int aantal = StramienAantal(m);
    int doel = aantal;
    std::string naam;
    if (lijn.naam.empty() || IsBlanco(lijn.naam)) {
        naam = StramienNaamVoorstel(m, aantal);
    } else {
        naam = Kort(lijn.naam, 3);
        int gevonden = -1;
        for (int i = 0; i < aantal && gevonden < 0; ++i)
            if (GelijkZonderHoofdletters(GetStramienNaam(m, i), naam))
                gevonden = i;
        if (gevonden >= 0) {
            const Stramien* st = StramienRecord(m, gevonden);
            const bool opLijn = s.Mode == 1 && OpLijn(st->Xstart, st->Ystart, st->Xend, st->Yend, lijn, 0.01);
            if (s.Mode == 2 || opLijn)
                doel = gevonden;
            else
                naam = StramienNaamOphogen(m, 1, naam);
        }
    }
    VrDynArray* t = KpModel_Stramienen(m);
    const int max = std::min(kInvoerMaxStramienen, t && t->maximum > 0 ? t->maximum : kMaxStramienen);
    if (doel >= max)
        return 0;
    Omdraaien(lijn);
    if (!StramienZetRecord(m, doel, naam, lijn.x1 / 1000, lijn.y1 / 1000, lijn.x2 / 1000, lijn.y2 / 1000, 1, false))
        return 0;
    if (tGeraakt)
        tGeraakt->push_back(doel);
    return 1;
}

int DxfImport_Balk(KpModel& m, const DxfInInstellingen& s, DxfLijn lijn)
{
    Omdraaien(lijn);
    const double x1 = lijn.x1 / 1000, y1 = lijn.y1 / 1000, x2 = lijn.x2 / 1000, y2 = lijn.y2 / 1000;
    std::string naam;
    int doel = -1;
    if (lijn.naam.empty() || IsBlanco(lijn.naam)) {
        naam = Balk_StelNaamVoor(m, GetAantalBalken(m));
    } else {
        naam = Kort(lijn.naam, 23);
        const int gevonden = ZoekBalkOpNaam(m, naam);
        if (gevonden >= 0) {
            const BalkRecord& r = GetBalk(m, gevonden)->rec;
            if (!(s.Mode == 1 && !OpLijn(r.Xstart, r.Ystart, r.Xend, r.Yend, lijn, 0.1)))
                doel = gevonden;
        }
    }
    if (doel < 0) {
        doel = KpModel_VoegBalkToe(m);
        if (doel < 0) {
            Melding(53017, MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
    }

    // References of both ends: the nearest node within 0.5 m or the crossing of the two nearest grid lines.
    std::string ref1, ref2;
    double q1x = x1, q1y = y1, q2x = x2, q2y = y2;
    const bool heeft1 = BepReferentieBijPunt(m, x1, y1, ref1, q1x, q1y);
    const bool heeft2 = BepReferentieBijPunt(m, x2, y2, ref2, q2x, q2y);
    bool houd1 = false, houd2 = false;
    double ecc = 0;
    const auto opPunt = [](double ax, double ay, double bx, double by) {
        return std::fabs(ax - bx) < 0.001 && std::fabs(ay - by) < 0.001;
    };
    if (heeft1 && heeft2) {
        double d1 = 0, t1 = 0, d2 = 0, t2 = 0;
        CalculateDistanceFromPointToLine(x1, y1, x2, y2, q1x, q1y, &d1, &t1);
        CalculateDistanceFromPointToLine(x2, y2, x1, y1, q2x, q2y, &d2, &t2);
        if (std::fabs(d1 - d2) < 0.01 && std::fabs(t1) < 0.01 && std::fabs(t2) < 0.01) {
            houd1 = houd2 = true;
            ecc = (d1 + d2) / 2;
            if (std::fabs(ecc) < 0.001)
                ecc = 0;
        } else {
            houd1 = std::fabs(d1) < 0.01 && std::fabs(t1) < 0.01;
            const bool eindTest = std::fabs(d2) < 0.01 && std::fabs(t2) < 0.01;
            houd2 = houd1 ? eindTest : (eindTest && opPunt(q2x, q2y, x2, y2));
        }
    } else if (heeft1) {
        houd1 = opPunt(q1x, q1y, x1, y1);
    } else if (heeft2) {
        houd2 = opPunt(q2x, q2y, x2, y2);
    }
    // An end without a kept reference gets a node exactly at its DXF point.
    double e1x = houd1 ? q1x : x1, e1y = houd1 ? q1y : y1, e2x = houd2 ? q2x : x2, e2y = houd2 ? q2y : y2;
    if (!houd1) {
        const int k = DxfImport_Knoop(m, x1, y1);
        if (k < 0)
            return 0;
        ref1 = std::to_string(k + 1);
        e1x = x1;
        e1y = y1;
    }
    if (!houd2) {
        const int k = DxfImport_Knoop(m, x2, y2);
        if (k < 0)
            return 0;
        ref2 = std::to_string(k + 1);
        e2x = x2;
        e2y = y2;
    }

    BalkRecord& r = GetBalk(m, doel)->rec;
    KpZetTekst(r.Description, naam);
    KpZetTekst(r.PositionStart, ref1);
    KpZetTekst(r.PositionEnd, ref2);
    r.DefaultSectionID = 1;
    r.EccentricityY = static_cast<float>(ecc);
    r.EccentricityZ = 0;
    KpZetTekst(r.ConnectionCodeStart, "WDM");
    KpZetTekst(r.ConnectionCodeEnd, "WDM");
    r.Xstart = static_cast<float>(e1x);
    r.Ystart = static_cast<float>(e1y);
    r.Xend = static_cast<float>(e2x);
    r.Yend = static_cast<float>(e2y);
    r.FitSizeStart = 0;
    r.FitSizeEnd = 0;
    r.Length = static_cast<float>(std::hypot(e2x - e1x, e2y - e1y));
    r.BeamID = static_cast<int16_t>(doel + 1);  // 1-based, as every other beam's number
    r.CalculatedFitSizeStart = 0;
    r.CalculatedFitSizeEnd = 0;
    r.FitSizeMechanicStart = 0;
    r.FitSizeMechanicEnd = 0;
    return 1;
}

int DxfImportUitvoeren(KpModel& m, DxfInInstellingen& s, const std::string& bestand)
{
    DxfDocument doc;
    if (!kpg_Dxfin_Open(&doc, bestand.c_str()))
        return 0;
    return DxfImportDocument(m, s, doc);
}

int DxfImportDocument(KpModel& m, DxfInInstellingen& s, DxfDocument& doc)
{
    std::vector<int> geraakt;
    tGeraakt = &geraakt;
    struct Herstel {
        ~Herstel() { tGeraakt = nullptr; }
    } herstel;
    int vlagG = 0, vlagB = 0;
    const auto sorteer = [](std::vector<DxfLijn>& lijnen) {
        std::stable_sort(lijnen.begin(), lijnen.end(), [](const DxfLijn& a, const DxfLijn& b) {
            return DxfImport_VergelijkNamen(a.naam, b.naam) < 0;
        });
    };
    const auto zonderNaam = [](const std::vector<DxfLijn>& lijnen) {
        return std::any_of(lijnen.begin(), lijnen.end(),
                           [](const DxfLijn& l) { return l.naam.empty() || IsBlanco(l.naam); });
    };
    // Both layers are read and their geometry checked first: a drawing with a line outside the model's
    // coordinate range (or not finite) is refused before anything enters the model.
    std::vector<DxfLijn> stramLijnen, balkLijnen;
    const bool stramGevonden = s.Stram && kpg_Dxfin_Lines(&doc, Opties(s.stram, 1), &stramLijnen, &vlagG) != 0;
    const bool balkGevonden = s.balken && kpg_Dxfin_Lines(&doc, Opties(s.balk, 0), &balkLijnen, &vlagB) != 0;
    const auto inBereik = [&](const std::vector<DxfLijn>& lijnen, const std::string& laag) {
        return std::all_of(lijnen.begin(), lijnen.end(), [&](const DxfLijn& l) { return LijnInBereik(l, laag, s); });
    };
    if (!inBereik(stramLijnen, s.stram.Laag) || !inBereik(balkLijnen, s.balk.Laag)) {
        kpg_Dxfin_FreeEntities(&stramLijnen);
        kpg_Dxfin_FreeEntities(&balkLijnen);
        kpg_Dxfin_Close(&doc);
        return 0;
    }
    std::vector<DxfLijn> lijnen;
    double mn[3], mx[3];
    if (s.Stram) {
        const bool namen = s.stram.Tekst || s.stram.Xdata || s.stram.Block;
        lijnen = std::move(stramLijnen);
        if (!stramGevonden) {
            Melding(53046, MB_OK | MB_ICONEXCLAMATION);
        } else {
            kpg_RoundLijnen(&lijnen, 1.0);
            kpg_GetLijnenMinMax(lijnen, mn, mx);
            if (namen && zonderNaam(lijnen))
                Melding(53008, MB_OK | MB_ICONEXCLAMATION);
            sorteer(lijnen);
            for (DxfLijn& l : lijnen) {
                Verschuif(l, s);
                if (!DxfImport_Stramien(m, s, l))
                    break;
            }
        }
        kpg_Dxfin_FreeEntities(&lijnen);
    }
    if (s.balken) {
        const bool namen = s.balk.Tekst || s.balk.Xdata || s.balk.Block;
        lijnen = std::move(balkLijnen);
        if (!balkGevonden) {
            Melding(53006, MB_OK | MB_ICONEXCLAMATION);
        } else {
            kpg_RoundLijnen(&lijnen, 1.0);
            kpg_GetLijnenMinMax(lijnen, mn, mx);
            if (namen && zonderNaam(lijnen))
                Melding(53010, MB_OK | MB_ICONEXCLAMATION);
            if (std::fabs(mn[0] - s.Xpos) >= 100000 || std::fabs(mn[1] - s.Ypos) >= 100000) {
                const int antwoord = Melding(53066, MB_YESNOCANCEL | MB_ICONQUESTION, {mn[0], mn[1]});
                if (antwoord == IDCANCEL) {
                    kpg_Dxfin_Close(&doc);
                    return 0;
                }
                if (antwoord == IDYES) {
                    // Only the grid lines of this import follow the drawing to 0,0.
                    const double dx = (s.Xpos - mn[0]) / 1000, dy = (s.Ypos - mn[1]) / 1000;
                    std::sort(geraakt.begin(), geraakt.end());
                    geraakt.erase(std::unique(geraakt.begin(), geraakt.end()), geraakt.end());
                    for (int i : geraakt)
                        if (Stramien* st = StramienRecord(m, i)) {
                            st->Xstart += dx;
                            st->Xend += dx;
                            st->Ystart += dy;
                            st->Yend += dy;
                        }
                    s.Xpos = static_cast<float>(mn[0]);
                    s.Ypos = static_cast<float>(mn[1]);
                }
            }
            sorteer(lijnen);
            bool kortGemeld = false;
            for (DxfLijn& l : lijnen) {
                const double lengte = std::sqrt((l.x2 - l.x1) * (l.x2 - l.x1) + (l.y2 - l.y1) * (l.y2 - l.y1) +
                                                (l.z2 - l.z1) * (l.z2 - l.z1));
                if (lengte < 100) {
                    if (!kortGemeld)
                        Melding(53021, MB_OK | MB_ICONEXCLAMATION);
                    kortGemeld = true;
                    continue;
                }
                Verschuif(l, s);
                if (!DxfImport_Balk(m, s, l))
                    break;
            }
        }
        kpg_Dxfin_FreeEntities(&lijnen);
    }
    kpg_Dxfin_Close(&doc);
    if (vlagG || vlagB) {
        Melding(53065, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}

int DxfImport_Opdracht(KpModel& m, DxfInInstellingen& projectKopie, const DxfInInstellingen& werkKopie)
{
    UndoRegistreerSnapshotGlobaal(24);
    projectKopie = werkKopie;
    const int r = DxfImportUitvoeren(m, projectKopie, projectKopie.Bestand);
    DxfIn_NaarBytes(projectKopie, m.proj.dxfAlg, m.proj.dxfZs);
    ModelGewijzigd(0, 1);
    if (r)
        HerberekenBalkCoordinaten(m);
    return r;
}
