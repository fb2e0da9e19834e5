// The pictures of the steel overlays (see StaalPlaatjes.h).
#include "StaalPlaatjes.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include <pugixml.hpp>

namespace {

// Error: a red disc with a black rim.
const std::string kStlErr = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 14 14" width="14" height="14">
  <circle cx="7" cy="7" r="6" fill="#FF0000" stroke="#000000" stroke-width="1"/>
</svg>)";

// Message: a square with a black rim, filled with a red and yellow checker.
const std::string kStlMeld = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 14 14" width="14" height="14">
  <rect x="1" y="1" width="4" height="4" fill="#FF0000"/>
  <rect x="5" y="1" width="4" height="4" fill="#FFFF00"/>
  <rect x="9" y="1" width="4" height="4" fill="#FF0000"/>
  <rect x="1" y="5" width="4" height="4" fill="#FFFF00"/>
  <rect x="5" y="5" width="4" height="4" fill="#FF0000"/>
  <rect x="9" y="5" width="4" height="4" fill="#FFFF00"/>
  <rect x="1" y="9" width="4" height="4" fill="#FF0000"/>
  <rect x="5" y="9" width="4" height="4" fill="#FFFF00"/>
  <rect x="9" y="9" width="4" height="4" fill="#FF0000"/>
  <rect x="1" y="1" width="12" height="12" fill="none" stroke="#000000" stroke-width="1"/>
</svg>)";

// Fork support: the I-section seen along the beam, held at both flanges by the two arms of a fork on its base.
const std::string kGaffel = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 28 28" width="28" height="28">
  <rect x="8" y="4" width="12" height="2" fill="#0000FF" stroke="#000000" stroke-width="0.5"/>
  <rect x="13" y="6" width="2" height="12" fill="#0000FF" stroke="#000000" stroke-width="0.5"/>
  <rect x="8" y="18" width="12" height="2" fill="#0000FF" stroke="#000000" stroke-width="0.5"/>
  <polyline points="5,4 5,22 23,22 23,4" fill="none" stroke="#000000" stroke-width="2"/>
  <polygon points="4,22 24,22 24,26 4,26" fill="#808080" stroke="#000000" stroke-width="0.5"/>
</svg>)";

// Bottom flange held at the element end: the I-section whose bottom flange is bolted to its own support block.
const std::string kOndflensUiteinde = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 28 28" width="28" height="28">
  <rect x="8" y="4" width="12" height="2" fill="#0000FF" stroke="#000000" stroke-width="0.5"/>
  <rect x="13" y="6" width="2" height="12" fill="#0000FF" stroke="#000000" stroke-width="0.5"/>
  <rect x="8" y="18" width="12" height="2" fill="#0000FF" stroke="#000000" stroke-width="0.5"/>
  <polygon points="7,20 21,20 21,26 7,26" fill="#808080" stroke="#000000" stroke-width="0.5"/>
  <line x1="10" y1="16" x2="10" y2="23" stroke="#000000" stroke-width="1.5"/>
  <line x1="18" y1="16" x2="18" y2="23" stroke="#000000" stroke-width="1.5"/>
</svg>)";

// Bottom flange held by a common restraint: the I-section on a restraint that runs on beyond it on both sides.
const std::string kOndflensDoorgaand = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 28 28" width="28" height="28">
  <rect x="8" y="4" width="12" height="2" fill="#0000FF" stroke="#000000" stroke-width="0.5"/>
  <rect x="13" y="6" width="2" height="12" fill="#0000FF" stroke="#000000" stroke-width="0.5"/>
  <rect x="8" y="18" width="12" height="2" fill="#0000FF" stroke="#000000" stroke-width="0.5"/>
  <polygon points="1,20 27,20 27,24 1,24" fill="#808080" stroke="#000000" stroke-width="0.5"/>
  <line x1="1" y1="26" x2="27" y2="26" stroke="#000000" stroke-width="1"/>
  <line x1="10" y1="16" x2="10" y2="22" stroke="#000000" stroke-width="1.5"/>
  <line x1="18" y1="16" x2="18" y2="22" stroke="#000000" stroke-width="1.5"/>
</svg>)";

bool LeesKleur(const char* tekst, KpgRgb& kleur)
{
    if (!tekst || tekst[0] != '#' || std::string(tekst).size() != 7)
        return false;
    char* eind = nullptr;
    const unsigned long v = std::strtoul(tekst + 1, &eind, 16);
    if (!eind || *eind != '\0')
        return false;
    kleur = static_cast<KpgRgb>(v & 0xFFFFFF);
    return true;
}

std::vector<KpgPunt> LeesPunten(const char* tekst)
{
    std::string s = tekst ? tekst : "";
    for (char& c : s)
        if (c == ',')
            c = ' ';
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    std::vector<KpgPunt> p;
    double x = 0, y = 0;
    while (in >> x >> y)
        p.push_back({x, y});
    return p;
}

double Getal(const pugi::xml_node& n, const char* naam) { return n.attribute(naam).as_double(0); }

}  // namespace

const std::string& StaalPlaatje_Svg(const std::string& naam)
{
    static const std::map<std::string, const std::string*> kPlaatjes{
        {"STLERR", &kStlErr},
        {"STLMELD", &kStlMeld},
        {"GAFFEL", &kGaffel},
        {"ONDFLENSUITEINDE", &kOndflensUiteinde},
        {"ONDFLENSDOORGAAND", &kOndflensDoorgaand},
    };
    static const std::string leeg;
    const auto it = kPlaatjes.find(naam);
    return it == kPlaatjes.end() ? leeg : *it->second;
}

StaalPlaatje StaalPlaatje_Lees(const std::string& svg)
{
    StaalPlaatje p;
    pugi::xml_document doc;
    if (!doc.load_string(svg.c_str()))
        return p;
    const pugi::xml_node wortel = doc.child("svg");
    const std::vector<KpgPunt> box = LeesPunten(wortel.attribute("viewBox").as_string());
    if (box.size() != 2 || !(box[1].x > 0) || !(box[1].y > 0))
        return p;
    p.breedte = box[1].x;
    p.hoogte = box[1].y;
    for (const pugi::xml_node n : wortel.children()) {
        StaalPlaatjeVorm v;
        const std::string naam = n.name();
        if (naam == "rect") {
            const double x = Getal(n, "x"), y = Getal(n, "y"), w = Getal(n, "width"), h = Getal(n, "height");
            v.soort = StaalPlaatjeVorm::Rechthoek;
            v.punten = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        } else if (naam == "circle") {
            v.soort = StaalPlaatjeVorm::Cirkel;
            v.punten = {{Getal(n, "cx"), Getal(n, "cy")}};
            v.straal = Getal(n, "r");
        } else if (naam == "line") {
            v.soort = StaalPlaatjeVorm::Lijn;
            v.punten = {{Getal(n, "x1"), Getal(n, "y1")}, {Getal(n, "x2"), Getal(n, "y2")}};
        } else if (naam == "polyline" || naam == "polygon") {
            v.soort = naam == "polygon" ? StaalPlaatjeVorm::Veelhoek : StaalPlaatjeVorm::Lijn;
            v.punten = LeesPunten(n.attribute("points").as_string());
            if (v.punten.size() < 2)
                continue;
        } else {
            continue;
        }
        // SVG fills a closed shape black unless told otherwise; a line has no fill.
        const pugi::xml_attribute vul = n.attribute("fill");
        if (v.soort != StaalPlaatjeVorm::Lijn) {
            v.vul = true;
            if (vul && !LeesKleur(vul.as_string(), v.vulKleur))
                v.vul = false;
        }
        v.rand = LeesKleur(n.attribute("stroke").as_string(), v.randKleur);
        v.randBreedte = n.attribute("stroke-width").as_double(1);
        p.vormen.push_back(std::move(v));
    }
    return p;
}

const StaalPlaatje* StaalPlaatje_Van(const std::string& naam)
{
    static std::map<std::string, StaalPlaatje> gelezen;
    const auto it = gelezen.find(naam);
    if (it != gelezen.end())
        return &it->second;
    const std::string& svg = StaalPlaatje_Svg(naam);
    if (svg.empty())
        return nullptr;
    return &gelezen.emplace(naam, StaalPlaatje_Lees(svg)).first->second;
}

bool StaalPlaatje_Teken(tagTHDC* ctx, const std::string& naam, double px, double py, double grootte)
{
    const StaalPlaatje* p = StaalPlaatje_Van(naam);
    if (!p || !ctx || !ctx->fig.tekening || p->breedte <= 0)
        return false;
    // The device point is rounded to the nearest pixel, as a picture is placed on the pixel grid.
    const double f = grootte / p->breedte;
    const double x0 = std::round(px) - p->breedte * f / 2, y0 = std::round(py) - p->hoogte * f / 2;
    const KpgPen pen = ctx->fig.pen;
    const bool kwast = ctx->fig.kwast;
    const KpgRgb kwastKleur = ctx->fig.kwastKleur;
    for (const StaalPlaatjeVorm& v : p->vormen) {
        KpgPen rand;
        rand.kleur = v.randKleur;
        rand.breedte = static_cast<float>(std::max(1.0, v.randBreedte * f));
        rand.stijl = v.rand ? 0 : 5;
        if (v.soort == StaalPlaatjeVorm::Cirkel) {
            KpgOpdracht op;
            op.soort = KpgOpdracht::Ellips;
            op.pt = {{x0 + v.punten[0].x * f, y0 + v.punten[0].y * f}};
            op.rx = op.ry = v.straal * f;
            op.pen = rand;
            op.vul = v.vul;
            op.vulKleur = v.vulKleur;
            ctx->fig.tekening->opdrachten.push_back(std::move(op));
            continue;
        }
        std::vector<KpgPunt> d;
        d.reserve(v.punten.size());
        for (const KpgPunt& q : v.punten)
            d.push_back({x0 + q.x * f, y0 + q.y * f});
        kpg_SetPen(ctx, rand);
        if (v.soort == StaalPlaatjeVorm::Lijn) {
            kpg_DevPolyLine(ctx, d);
        } else {
            kpg_SetKwast(ctx, v.vul, v.vulKleur);
            kpg_DevPolygon(ctx, d);
        }
    }
    kpg_SetPen(ctx, pen);
    kpg_SetKwast(ctx, kwast, kwastKleur);
    return true;
}
