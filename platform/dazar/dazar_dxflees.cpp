// dazar_dxflees.cpp - the DXF reader: the LINE entities of one layer with their names.
#include "dazar_dxf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <sys/stat.h>
#include <unordered_map>

namespace {

bool BegintMetZonderHoofdletters(std::string_view s, std::string_view begin)
{
    return s.size() >= begin.size() && kpg_DxfGelijkeNaam(s.substr(0, begin.size()), begin);
}

// A name cut to the limit on a character boundary, without blanks around it.
std::string Naam(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    size_t b = 0;
    while (b < s.size() && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    s.erase(0, b);
    if (s.size() > kDxfMaxNaam) {
        size_t n = kDxfMaxNaam;
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
            --n;
        s.resize(n);
    }
    return s;
}

// The plain text of an MTEXT: paragraph breaks become blanks, braces and formatting codes
// ("\A1;", "\fArial|b0;", "\L" ...) go; "\U+xxxx" escapes stay for the decoding.
std::string MTekstPlat(std::string_view t)
{
    std::string uit;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '{' || c == '}')
            continue;
        if (c == '\\' && i + 1 < t.size()) {
            const char k = t[i + 1];
            if (k == 'P' || k == 'N' || k == '~') {
                uit += ' ';
                ++i;
            } else if (k == 'U' && i + 2 < t.size() && t[i + 2] == '+') {
                uit += c;
            } else if (k == '\\' || k == '{' || k == '}') {
                uit += k;
                ++i;
            } else if (std::strchr("LlOoKkX", k)) {
                ++i;
            } else {
                const size_t eind = t.find(';', i);
                if (eind == std::string_view::npos)
                    break;
                i = eind;
            }
            continue;
        }
        uit += c;
    }
    return uit;
}

double AfstandTotLijnstuk(double px, double py, const DxfLijn& l)
{
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double ll = dx * dx + dy * dy;
    double t = ll > 0 ? ((px - l.x1) * dx + (py - l.y1) * dy) / ll : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (l.x1 + t * dx), py - (l.y1 + t * dy));
}

// A name near a point: a loose text or a block attribute.
struct Kandidaat {
    double x = 0, y = 0, straal = 1000;
    std::string naam;
};

// Lines in the cells of a square grid (cells as a hash map, so a far-flung drawing costs nothing),
// for the nearest line to a text point.
class LijnRaster {
public:
    LijnRaster(const std::vector<DxfLijn>& lijnen) : lijnen_(lijnen)
    {
        double totaal = 0;
        for (const DxfLijn& l : lijnen)
            totaal += std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        cel_ = std::max(1000.0, lijnen.empty() ? 1000.0 : totaal / (2.0 * static_cast<double>(lijnen.size())));
        for (size_t i = 0; i < lijnen.size(); ++i) {
            const DxfLijn& l = lijnen[i];
            const double lengte = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
            const int stappen = static_cast<int>(std::min(1e6, std::ceil(lengte / (cel_ / 2)))) + 1;
            int64_t vorige = std::numeric_limits<int64_t>::min();
            for (int s = 0; s <= stappen; ++s) {
                const double t = static_cast<double>(s) / stappen;
                const int64_t k = Sleutel(Cel(l.x1 + t * (l.x2 - l.x1)), Cel(l.y1 + t * (l.y2 - l.y1)));
                if (k != vorige)
                    cellen_[k].push_back(static_cast<int>(i));
                vorige = k;
            }
        }
    }

    // The nearest line within the radius (-1 when none); the radius is searched up to 64 cells.
    int Dichtste(double x, double y, double straal, double* afstand) const
    {
        const int64_t cx = Cel(x), cy = Cel(y);
        // (Capped before the conversion: a text's radius follows its height, which the file may make any size.)
        const int64_t maxRing = static_cast<int64_t>(std::min(64.0, std::floor(straal / cel_) + 2));
        int beste = -1;
        double besteD = std::numeric_limits<double>::infinity();
        for (int64_t k = 0; k <= maxRing; ++k) {
            if (beste >= 0 && static_cast<double>(k) >= besteD / cel_ + 2)
                break;
            for (int64_t i = -k; i <= k; ++i)
                for (int64_t j = -k; j <= k; ++j) {
                    if (std::max(std::abs(i), std::abs(j)) != k)
                        continue;
                    const auto it = cellen_.find(Sleutel(cx + i, cy + j));
                    if (it == cellen_.end())
                        continue;
                    for (int n : it->second) {
                        const double d = AfstandTotLijnstuk(x, y, lijnen_[static_cast<size_t>(n)]);
                        if (d < besteD || (d == besteD && n < beste)) {
                            besteD = d;
                            beste = n;
                        }
                    }
                }
        }
        if (beste < 0 || besteD > straal)
            return -1;
        *afstand = besteD;
        return beste;
    }

private:
    int64_t Cel(double v) const
    {
        const double c = std::floor(v / cel_);
        return static_cast<int64_t>(std::clamp(c, -1e9, 1e9));
    }
    static int64_t Sleutel(int64_t x, int64_t y) { return (x << 32) ^ (y & 0xFFFFFFFF); }

    const std::vector<DxfLijn>& lijnen_;
    double cel_ = 1000;
    std::unordered_map<int64_t, std::vector<int>> cellen_;
};

}  // namespace

int kpg_Dxfin_Open(DxfDocument* doc, const char* bestand)
{
    if (!doc || !bestand)
        return 0;
    *doc = DxfDocument{};
    struct stat st {};
    if (::stat(bestand, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        static_cast<uint64_t>(st.st_size) > kDxfMaxBestand)
        return 0;
    std::ifstream f(bestand, std::ios::binary);
    if (!f)
        return 0;
    std::string tekst(static_cast<size_t>(st.st_size), '\0');
    f.read(tekst.data(), st.st_size);
    tekst.resize(static_cast<size_t>(f.gcount()));
    return kpg_Dxfin_OpenTekst(doc, std::move(tekst));
}

int kpg_Dxfin_OpenTekst(DxfDocument* doc, std::string tekst)
{
    *doc = DxfDocument{};
    if (tekst.empty() || tekst.size() > kDxfMaxBestand || kpg_DxfIsBinair(tekst))
        return 0;
    // The version from the header; the first group must be a well-formed group.
    KpgDxfTokenizer tok(tekst);
    KpgDxfGroep g;
    if (!tok.Volgende(&g) || g.code != 0)
        return 0;
    size_t n = 0;
    do {
        if (g.code == 0 && g.waarde == "ENDSEC")
            break;
        if (g.code == 9 && g.waarde == "$ACADVER" && tok.Volgende(&g))
            doc->versie = std::string(g.waarde.substr(0, 16));
    } while (++n < 100000 && tok.Volgende(&g));
    doc->utf8 = doc->versie.size() >= 6 && doc->versie.substr(0, 2) == "AC" && doc->versie.substr(2) >= "1021";
    doc->tekst = std::move(tekst);
    doc->open = true;
    return 1;
}

int kpg_Dxfin_Lines(DxfDocument* doc, const DxfLeesOpties& opties, std::vector<DxfLijn>* lijnen, int* vlag)
{
    if (vlag)
        *vlag = 0;
    if (!doc || !doc->open || !lijnen)
        return 0;
    lijnen->clear();
    KpgDxfTokenizer tok(doc->tekst);
    KpgDxfGroep g;
    std::vector<DxfLijn> gevonden;
    std::vector<Kandidaat> teksten, attributen;
    std::unordered_map<std::string, std::string> groepNaam;             // group handle -> name
    std::unordered_map<std::string, std::vector<std::string>> groepLeden;  // group handle -> members
    int v = 0;
    size_t entiteiten = 0;
    std::string sectie;
    bool entiteitenKlaar = false;
    bool attribInsert = false;  // the ATTRIBs that follow belong to a block insert of the named block
    Kandidaat insertPunt;
    auto tekstUtf8 = [&](std::string_view w) { return kpg_DxfTekstNaarUtf8(w, doc->utf8); };

    bool meer = tok.Volgende(&g);
    while ((meer = kpg_DxfNaarEntiteit(&tok, &g, meer, &sectie))) {
        const std::string_view soort = g.waarde;
        if (soort == "ENDSEC") {
            if (sectie == "ENTITIES")
                entiteitenKlaar = true;
            sectie.clear();
            meer = tok.Volgende(&g);
            continue;
        }
        if (soort == "EOF")
            break;
        if (++entiteiten > kDxfMaxEntiteiten)
            return 0;
        // The groups of this entity or object.
        std::string laag, handle, tekst, tekst3, xdataNaam, tag, naamVeld;
        double p[6] = {0, 0, 0, 0, 0, 0}, a[3] = {0, 0, 0}, hoogte = 0;
        int just72 = 0, just73 = 0, paperspace = 0;
        bool alignPunt = false, inXdata = false, xdataGevonden = false;
        std::vector<std::string> leden, woordNamen, woordHandles;
        const bool isLijn = soort == "LINE", isTekst = soort == "TEXT" || soort == "MTEXT";
        const bool isGroep = soort == "GROUP", isWoordenboek = soort == "DICTIONARY";
        const std::string soortTekst(soort);
        while ((meer = tok.Volgende(&g)) && g.code != 0) {
            const int c = g.code;
            double d = 0;
            if (c == 1001) {
                inXdata = opties.xdata && kpg_DxfGelijkeNaam(g.waarde, opties.xdataCode);
                continue;
            }
            if (c >= 1000) {
                if (inXdata && c == 1000 && !xdataGevonden) {
                    xdataNaam = tekstUtf8(g.waarde);
                    xdataGevonden = true;
                }
                continue;
            }
            switch (c) {
            case 8: laag = std::string(g.waarde.substr(0, 512)); break;
            case 5: handle = std::string(g.waarde.substr(0, 32)); break;
            case 1: tekst = std::string(g.waarde.substr(0, 4096)); break;
            case 2: tag = std::string(g.waarde.substr(0, 512)); break;
            case 3:
                if (isWoordenboek)
                    woordNamen.emplace_back(g.waarde.substr(0, 512));
                else if (tekst3.size() < 4096)
                    tekst3 += g.waarde.substr(0, 4096);
                break;
            case 350:
                if (isWoordenboek && woordHandles.size() < woordNamen.size())
                    woordHandles.emplace_back(g.waarde.substr(0, 32));
                break;
            case 340:
                if (isGroep)
                    leden.emplace_back(g.waarde.substr(0, 32));
                break;
            case 10: case 20: case 30: case 11: case 21: case 31:
                if (!kpg_DxfGetal(g.waarde, &d))
                    return 0;
                if (c % 10 == 0)
                    p[c / 10 - 1] = d;
                else {
                    p[3 + c / 10 - 1] = d;
                    alignPunt = true;
                }
                break;
            case 40:
                if (kpg_DxfGetal(g.waarde, &d))
                    hoogte = d;
                break;
            case 72:
                if (kpg_DxfGetal(g.waarde, &d))
                    just72 = kpg_DxfGeheel(d);
                break;
            case 73:
                if (kpg_DxfGetal(g.waarde, &d))
                    just73 = kpg_DxfGeheel(d);
                break;
            case 67:
                if (kpg_DxfGetal(g.waarde, &d))
                    paperspace = kpg_DxfGeheel(d);
                break;
            default: break;
            }
        }
        (void)a;
        if (tok.fout())
            return 0;
        if (sectie == "OBJECTS") {
            if (isWoordenboek)
                for (size_t i = 0; i < woordHandles.size(); ++i)
                    groepNaam[woordHandles[i]] = woordNamen[i];
            else if (isGroep && !handle.empty())
                groepLeden[handle] = std::move(leden);
            continue;
        }
        if (sectie != "ENTITIES" || paperspace != 0)
            continue;
        if (soortTekst != "ATTRIB" && soortTekst != "SEQEND")
            attribInsert = false;
        if (isLijn && kpg_DxfGelijkeNaam(laag, opties.laag)) {
            DxfLijn l;
            l.x1 = p[0];
            l.y1 = p[1];
            l.z1 = p[2];
            l.x2 = p[3];
            l.y2 = p[4];
            l.z2 = p[5];
            l.handle = handle;
            if (xdataGevonden)
                l.naam = Naam(xdataNaam);
            if (l.z1 != 0 || l.z2 != 0)
                v = 1;
            const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
            l.omgekeerd = (dx < -1e-9 || (std::abs(dx) <= 1e-9 && dy < -1e-9)) ? 1 : 0;
            gevonden.push_back(std::move(l));
        } else if ((soortTekst == "POLYLINE" || soortTekst == "LWPOLYLINE") &&
                   kpg_DxfGelijkeNaam(laag, opties.laag)) {
            v = 1;
        } else if (isTekst && opties.tekst && kpg_DxfGelijkeNaam(laag, opties.tekstLaag)) {
            Kandidaat k;
            const bool uitgelijnd = soortTekst == "TEXT" && alignPunt && (just72 != 0 || just73 != 0);
            k.x = uitgelijnd ? p[3] : p[0];
            k.y = uitgelijnd ? p[4] : p[1];
            k.straal = std::max(1000.0, std::isfinite(hoogte) ? 5 * std::abs(hoogte) : 0.0);
            k.naam = Naam(tekstUtf8(soortTekst == "MTEXT" ? MTekstPlat(tekst3 + tekst) : tekst));
            if (!k.naam.empty())
                teksten.push_back(std::move(k));
        } else if (soortTekst == "INSERT") {
            attribInsert = opties.blok && kpg_DxfGelijkeNaam(tag, opties.blokNaam);
            insertPunt.x = p[0];
            insertPunt.y = p[1];
        } else if (soortTekst == "ATTRIB" && attribInsert && kpg_DxfGelijkeNaam(tag, opties.blokAttribuut)) {
            Kandidaat k = insertPunt;
            k.straal = std::max(1000.0, std::isfinite(hoogte) ? 5 * std::abs(hoogte) : 0.0);
            k.naam = Naam(tekstUtf8(tekst));
            if (!k.naam.empty())
                attributen.push_back(std::move(k));
        }
    }
    if (tok.fout() || !entiteitenKlaar)
        return 0;

    // Groups name their members; a name from extended data or a group is kept.
    if (opties.groep && !gevonden.empty()) {
        std::unordered_map<std::string, std::string> lidNaam;
        for (const auto& [h, leden] : groepLeden) {
            const auto it = groepNaam.find(h);
            if (it == groepNaam.end() || !BegintMetZonderHoofdletters(it->second, opties.groepCode))
                continue;
            const std::string naam = Naam(tekstUtf8(it->second.substr(opties.groepCode.size())));
            for (const std::string& lid : leden)
                lidNaam.emplace(lid, naam);
        }
        for (DxfLijn& l : gevonden)
            if (l.naam.empty()) {
                const auto it = lidNaam.find(l.handle);
                if (it != lidNaam.end())
                    l.naam = it->second;
            }
    }
    // Texts and attributes name the nearest line within their radius; the nearest one wins.
    if (!gevonden.empty() && (!teksten.empty() || !attributen.empty())) {
        std::vector<char> vast(gevonden.size());
        for (size_t i = 0; i < gevonden.size(); ++i)
            vast[i] = !gevonden[i].naam.empty();
        std::vector<double> beste(gevonden.size(), std::numeric_limits<double>::infinity());
        const LijnRaster raster(gevonden);
        for (const auto* lijst : {&teksten, &attributen})
            for (const Kandidaat& k : *lijst) {
                double d = 0;
                const int i = raster.Dichtste(k.x, k.y, k.straal, &d);
                if (i < 0 || vast[static_cast<size_t>(i)] || d >= beste[static_cast<size_t>(i)])
                    continue;
                beste[static_cast<size_t>(i)] = d;
                gevonden[static_cast<size_t>(i)].naam = k.naam;
            }
    }
    if (vlag)
        *vlag = v;
    *lijnen = std::move(gevonden);
    return static_cast<int>(lijnen->size());
}

void kpg_RoundLijnen(std::vector<DxfLijn>* lijnen, double stap)
{
    if (!lijnen || !(stap > 0))
        return;
    auto r = [stap](double& v) { v = std::round(v / stap) * stap; };
    for (DxfLijn& l : *lijnen) {
        r(l.x1);
        r(l.y1);
        r(l.z1);
        r(l.x2);
        r(l.y2);
        r(l.z2);
    }
}

void kpg_GetLijnenMinMax(const std::vector<DxfLijn>& lijnen, double mn[3], double mx[3])
{
    for (int i = 0; i < 3; ++i) {
        mn[i] = lijnen.empty() ? 0 : std::numeric_limits<double>::infinity();
        mx[i] = lijnen.empty() ? 0 : -std::numeric_limits<double>::infinity();
    }
    for (const DxfLijn& l : lijnen) {
        const double pt[2][3] = {{l.x1, l.y1, l.z1}, {l.x2, l.y2, l.z2}};
        for (const auto& q : pt)
            for (int i = 0; i < 3; ++i) {
                mn[i] = std::min(mn[i], q[i]);
                mx[i] = std::max(mx[i], q[i]);
            }
    }
}

void kpg_Dxfin_FreeEntities(std::vector<DxfLijn>* lijnen)
{
    if (lijnen)
        std::vector<DxfLijn>().swap(*lijnen);
}

void kpg_Dxfin_Close(DxfDocument* doc)
{
    if (doc)
        *doc = DxfDocument{};
}
