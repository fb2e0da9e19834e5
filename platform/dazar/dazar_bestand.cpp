// dazar_bestand.cpp - the page file of a print job (see dazar_bestand.h).
#include "dazar_bestand.h"

#include "dazar.h"
#include "kpio_atomic.h"

#include <charconv>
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

}  // namespace

std::string kpg_PaginaBestandTekst(const KpgDocument& doc)
{
    std::string uit = "KPGPAGINAS 1 " + std::to_string(doc.inst.regelsPerPagina) + " " +
                      std::to_string(doc.inst.tekensPerRegel) + "\n";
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
    while (std::getline(in, regel)) {
        ++nr;
        if (regel.empty())
            continue;
        pos = 1;
        if (regel[0] == 'P') {
            int n = 0;
            if (!LeesGetallen(regel, pos, &n, 1) || pos != regel.size())
                return mislukt("ongeldige pagina", nr);
            if (nieuw.paginas.size() >= kMaxPaginas)
                return mislukt("te veel pagina's", nr);
            nieuw.paginas.push_back(KpgPagina{});
            nieuw.paginas.back().nummer = n;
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
