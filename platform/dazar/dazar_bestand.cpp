// dazar_bestand.cpp - the page file of a print job (see dazar_bestand.h).
#include "dazar_bestand.h"

#include "dazar.h"
#include "dazar_fig.h"
#include "kpio_atomic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

constexpr int kMaxRegels = 10000;
constexpr int kMaxTekens = 10000;
constexpr size_t kMaxPaginas = 1000000;

std::string Escape(const std::string& s)
{
    std::string uit;
    for (char c : s) {
        if (c == '\\') uit += "\\\\";
        else if (c == '\n') uit += "\\n";
        else if (c == '\r') uit += "\\r";
        else uit += c;
    }
    return uit;
}

bool Unescape(const std::string& s, std::string& uit)
{
    uit.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            uit += s[i];
            continue;
        }
        if (++i >= s.size())
            return false;
        if (s[i] == '\\') uit += '\\';
        else if (s[i] == 'n') uit += '\n';
        else if (s[i] == 'r') uit += '\r';
        else return false;
    }
    return true;
}

// Splits off n blank-separated integers from the front of s (after the tag and a blank).
bool LeesGetallen(const std::string& s, size_t& pos, int* waarden, int n)
{
    for (int i = 0; i < n; ++i) {
        if (pos >= s.size() || s[pos] != ' ')
            return false;
        ++pos;
        const auto [p, ec] = std::from_chars(s.data() + pos, s.data() + s.size(), waarden[i]);
        if (ec != std::errc() || p == s.data() + pos)
            return false;
        pos = static_cast<size_t>(p - s.data());
    }
    return true;
}

// Splits off n blank-separated numbers (C form, whatever the locale); each finite.
bool LeesDoubles(const std::string& s, size_t& pos, double* waarden, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        if (pos >= s.size() || s[pos] != ' ')
            return false;
        ++pos;
        const auto [p, ec] = std::from_chars(s.data() + pos, s.data() + s.size(), waarden[i]);
        if (ec != std::errc() || p == s.data() + pos || !std::isfinite(waarden[i]))
            return false;
        pos = static_cast<size_t>(p - s.data());
    }
    return true;
}

void Getal(std::string& uit, double v)
{
    char b[40];
    const auto [p, ec] = std::to_chars(b, b + sizeof b, std::isfinite(v) ? v : 0.0);
    uit += ' ';
    uit.append(b, ec == std::errc() ? p : b);
}

constexpr size_t kMaxPunten = 100000;
constexpr double kMaxMaat = 1e7;  // page units of a figure

// A figure's primitives as "D" lines: L polyline, V polygon, E ellipse, T text (the kinds the reports draw).
void SchrijfFiguur(std::string& uit, const KpgPaginaFiguur& f)
{
    if (!f.tekening)
        return;
    const KpgTekening& t = *f.tekening;
    uit += "F " + std::to_string(f.regel) + " " + std::to_string(f.regels);
    Getal(uit, t.breedte);
    Getal(uit, t.hoogte);
    uit += "\n";
    for (const KpgOpdracht& o : t.opdrachten) {
        auto pen = [&] {
            uit += " " + std::to_string(o.pen.kleur);
            Getal(uit, o.pen.breedte);
            uit += " " + std::to_string(o.pen.stijl);
        };
        switch (o.soort) {
        case KpgOpdracht::Lijn:
        case KpgOpdracht::Veelhoek:
            uit += o.soort == KpgOpdracht::Lijn ? "D L " : "D V ";
            uit += std::to_string(o.pt.size());
            pen();
            uit += " " + std::to_string(o.vul ? 1 : 0) + " " + std::to_string(o.vulKleur);
            for (const KpgPunt& q : o.pt) {
                Getal(uit, q.x);
                Getal(uit, q.y);
            }
            break;
        case KpgOpdracht::Ellips:
            if (o.pt.empty())
                continue;
            uit += "D E";
            Getal(uit, o.pt[0].x);
            Getal(uit, o.pt[0].y);
            Getal(uit, o.rx);
            Getal(uit, o.ry);
            pen();
            uit += " " + std::to_string(o.vul ? 1 : 0) + " " + std::to_string(o.vulKleur);
            break;
        case KpgOpdracht::Tekst:
            if (o.pt.empty())
                continue;
            uit += "D T";
            Getal(uit, o.pt[0].x);
            Getal(uit, o.pt[0].y);
            Getal(uit, o.hoek);
            uit += " " + std::to_string(o.font) + " " + std::to_string(o.uitlijning) + " " +
                   std::to_string(o.pen.kleur) + " " + Escape(o.tekst);
            break;
        default:
            continue;  // pixels and gradients are not part of report figures
        }
        uit += "\n";
    }
}

// One "D" line into the drawing; false when damaged.
bool LeesFiguurRegel(const std::string& regel, KpgTekening& t)
{
    if (regel.size() < 4 || regel[1] != ' ' || regel[3] != ' ')
        return false;
    const char soort = regel[2];
    size_t pos = 3;
    KpgOpdracht o;
    auto kleur = [](double v) { return v >= 0 && v <= 0xFFFFFF && v == std::floor(v); };
    if (soort == 'L' || soort == 'V') {
        double kop[6];
        if (!LeesDoubles(regel, pos, kop, 6) || kop[0] < 0 || kop[0] > kMaxPunten || kop[0] != std::floor(kop[0]) ||
            !kleur(kop[1]) || kop[2] < 0 || kop[2] > 1000 || kop[3] < 0 || kop[3] > 5 || (kop[4] != 0 && kop[4] != 1) ||
            !kleur(kop[5]))
            return false;
        o.soort = soort == 'L' ? KpgOpdracht::Lijn : KpgOpdracht::Veelhoek;
        o.pen = {static_cast<KpgRgb>(kop[1]), static_cast<float>(kop[2]), static_cast<int>(kop[3])};
        o.vul = kop[4] != 0;
        o.vulKleur = static_cast<KpgRgb>(kop[5]);
        for (size_t i = 0; i < static_cast<size_t>(kop[0]); ++i) {
            double xy[2];
            if (!LeesDoubles(regel, pos, xy, 2) || std::fabs(xy[0]) > kMaxMaat || std::fabs(xy[1]) > kMaxMaat)
                return false;
            o.pt.push_back({xy[0], xy[1]});
        }
        if (pos != regel.size())
            return false;
    } else if (soort == 'E') {
        double v[9];
        if (!LeesDoubles(regel, pos, v, 9) || pos != regel.size() || std::fabs(v[0]) > kMaxMaat ||
            std::fabs(v[1]) > kMaxMaat || v[2] < 0 || v[2] > kMaxMaat || v[3] < 0 || v[3] > kMaxMaat || !kleur(v[4]) ||
            v[5] < 0 || v[5] > 1000 || v[6] < 0 || v[6] > 5 || (v[7] != 0 && v[7] != 1) || !kleur(v[8]))
            return false;
        o.soort = KpgOpdracht::Ellips;
        o.pt.push_back({v[0], v[1]});
        o.rx = v[2];
        o.ry = v[3];
        o.pen = {static_cast<KpgRgb>(v[4]), static_cast<float>(v[5]), static_cast<int>(v[6])};
        o.vul = v[7] != 0;
        o.vulKleur = static_cast<KpgRgb>(v[8]);
    } else if (soort == 'T') {
        double v[6];
        if (!LeesDoubles(regel, pos, v, 6) || pos >= regel.size() || regel[pos] != ' ' || std::fabs(v[0]) > kMaxMaat ||
            std::fabs(v[1]) > kMaxMaat || std::fabs(v[2]) > 360 || v[3] < 0 || v[3] > 5 || v[3] != std::floor(v[3]) ||
            v[4] < -3 || v[4] > 10 || v[4] != std::floor(v[4]) || !kleur(v[5]))
            return false;
        o.soort = KpgOpdracht::Tekst;
        o.pt.push_back({v[0], v[1]});
        o.hoek = v[2];
        o.font = static_cast<int>(v[3]);
        o.uitlijning = static_cast<int>(v[4]);
        o.pen.kleur = static_cast<KpgRgb>(v[5]);
        if (!Unescape(regel.substr(pos + 1), o.tekst))
            return false;
    } else {
        return false;
    }
    if (t.opdrachten.size() >= kMaxPunten)
        return false;
    t.opdrachten.push_back(std::move(o));
    return true;
}

}  // namespace

std::string kpg_PaginaBestandTekst(const KpgDocument& doc)
{
    std::string uit = "KPGPAGINAS 1 " + std::to_string(doc.inst.regelsPerPagina) + " " +
                      std::to_string(doc.inst.tekensPerRegel) + "\n";
    // The sheet's margins [mm, whole]: a page printed from the file lies where the report laid it out.
    auto mm = [](double v) { return std::to_string(static_cast<int>(std::lround(std::clamp(v, 0.0, 100.0)))); };
    uit += "M " + mm(doc.inst.margeLinksMm) + " " + mm(doc.inst.margeRechtsMm) + " " + mm(doc.inst.margeBovenMm) +
           " " + mm(doc.inst.margeOnderMm) + "\n";
    for (const KpgPagina& p : doc.paginas) {
        uit += "P " + std::to_string(p.nummer) + "\n";
        for (const KpgTekstRun& r : p.runs) {
            uit += "T " + std::to_string(r.regel) + " " + std::to_string(r.kolom) + " " +
                   (r.attribuut == ' ' ? '_' : r.attribuut) + " " + std::to_string(r.font) + " " +
                   Escape(r.tekst) + "\n";
        }
        for (const KpgLijn& l : p.lijnen)
            uit += "L " + std::to_string(l.regel) + " " + std::to_string(l.kolomVan) + " " +
                   std::to_string(l.kolomTot) + "\n";
        for (const KpgPaginaFiguur& f : p.figuren)
            SchrijfFiguur(uit, f);
    }
    return uit;
}

bool kpg_LeesPaginaBestandTekst(const std::string& tekst, KpgDocument& doc, std::string* fout)
{
    auto mislukt = [&](const std::string& m, int regel) {
        if (fout)
            *fout = m + (regel > 0 ? " (regel " + std::to_string(regel) + ")" : std::string());
        return false;
    };
    std::istringstream in(tekst);
    std::string regel;
    if (!std::getline(in, regel) || regel.rfind("KPGPAGINAS 1", 0) != 0)
        return mislukt("geen paginabestand", 1);
    KpgDocument nieuw;
    size_t pos = 12;
    int maat[2] = {0, 0};
    if (!LeesGetallen(regel, pos, maat, 2) || pos != regel.size() || maat[0] < 4 || maat[0] > kMaxRegels ||
        maat[1] < 1 || maat[1] > kMaxTekens)
        return mislukt("ongeldige paginamaat", 1);
    nieuw.inst.regelsPerPagina = maat[0];
    nieuw.inst.tekensPerRegel = maat[1];
    int nr = 1;
    KpgTekening* figuur = nullptr;  // the figure that "D" lines add to
    while (std::getline(in, regel)) {
        ++nr;
        if (regel.empty())
            continue;
        pos = 1;
        if (regel[0] == 'M' && nieuw.paginas.empty()) {
            int v[4];
            if (!LeesGetallen(regel, pos, v, 4) || pos != regel.size() ||
                std::any_of(std::begin(v), std::end(v), [](int m) { return m < 0 || m > 100; }))
                return mislukt("ongeldige kantlijnen", nr);
            nieuw.inst.margeLinksMm = v[0];
            nieuw.inst.margeRechtsMm = v[1];
            nieuw.inst.margeBovenMm = v[2];
            nieuw.inst.margeOnderMm = v[3];
        } else if (regel[0] == 'P') {
            int n = 0;
            if (!LeesGetallen(regel, pos, &n, 1) || pos != regel.size())
                return mislukt("ongeldige pagina", nr);
            if (nieuw.paginas.size() >= kMaxPaginas)
                return mislukt("te veel pagina's", nr);
            nieuw.paginas.push_back(KpgPagina{});
            nieuw.paginas.back().nummer = n;
            figuur = nullptr;
        } else if (regel[0] == 'T' && !nieuw.paginas.empty()) {
            int v[2];
            if (!LeesGetallen(regel, pos, v, 2) || pos + 2 >= regel.size() || regel[pos] != ' ')
                return mislukt("ongeldige tekst", nr);
            const char a = regel[pos + 1];
            pos += 2;
            int font = 0;
            if (!LeesGetallen(regel, pos, &font, 1) || pos >= regel.size() || regel[pos] != ' ')
                return mislukt("ongeldige tekst", nr);
            KpgTekstRun r;
            r.regel = v[0];
            r.kolom = v[1];
            r.attribuut = a == '_' ? ' ' : a;
            r.font = font;
            if (r.regel < 0 || r.regel >= nieuw.inst.regelsPerPagina || r.kolom < 0 || r.kolom > kMaxTekens ||
                (a != '_' && a != 'F' && a != 'H' && a != 'I' && a != 'C' && a != 'E' && a != 'G' && a != 'J') ||
                !Unescape(regel.substr(pos + 1), r.tekst))
                return mislukt("ongeldige tekst", nr);
            nieuw.paginas.back().runs.push_back(std::move(r));
        } else if (regel[0] == 'L' && !nieuw.paginas.empty()) {
            int v[3];
            if (!LeesGetallen(regel, pos, v, 3) || pos != regel.size() || v[0] < 0 ||
                v[0] >= nieuw.inst.regelsPerPagina || v[1] < 0 || v[2] < v[1] || v[2] > kMaxTekens)
                return mislukt("ongeldige lijn", nr);
            nieuw.paginas.back().lijnen.push_back({v[0], v[1], v[2]});
        } else if (regel[0] == 'F' && !nieuw.paginas.empty()) {
            int v[2];
            double maat[2];
            if (!LeesGetallen(regel, pos, v, 2) || !LeesDoubles(regel, pos, maat, 2) || pos != regel.size() ||
                v[0] < 0 || v[1] < 1 || v[1] > nieuw.inst.regelsPerPagina - v[0] || maat[0] <= 0 ||
                maat[0] > kMaxMaat || maat[1] <= 0 || maat[1] > kMaxMaat)
                return mislukt("ongeldige figuur", nr);
            auto t = std::make_shared<KpgTekening>();
            t->breedte = maat[0];
            t->hoogte = maat[1];
            nieuw.paginas.back().figuren.push_back({v[0], v[1], t});
            figuur = t.get();
        } else if (regel[0] == 'D' && figuur) {
            if (!LeesFiguurRegel(regel, *figuur))
                return mislukt("ongeldige figuur", nr);
        } else {
            return mislukt("onbekende regel", nr);
        }
    }
    doc = std::move(nieuw);
    return true;
}

bool kpg_SchrijfUitvoerBestand(const std::string& pad, const std::string& inhoud)
{
    std::error_code ec;
    const auto st = std::filesystem::status(pad, ec);
    if (!ec && std::filesystem::exists(st) && !std::filesystem::is_regular_file(st))
        return false;
    return VR_WriteFileAtomic(pad, inhoud);
}

bool kpg_SchrijfPaginaBestand(const KpgDocument& doc, const std::string& pad)
{
    return kpg_SchrijfUitvoerBestand(pad, kpg_PaginaBestandTekst(doc));
}

bool kpg_LeesPaginaBestand(const std::string& pad, KpgDocument& doc, std::string* fout)
{
    std::ifstream f(pad, std::ios::binary);
    if (!f) {
        if (fout)
            *fout = "kan bestand niet openen: " + pad;
        return false;
    }
    std::ostringstream ss;
    ss << f.rdbuf();
    return kpg_LeesPaginaBestandTekst(ss.str(), doc, fout);
}
