// dazar_rtf.cpp - RTF output from the pages (see dazar_rtf.h).
#include "dazar_rtf.h"

#include "dazar.h"
#include "dazar_fig.h"
#include "dazar_wmf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kTwipsPerMm = 1440.0 / 25.4;
constexpr double kCourierBreedte = 0.6;  // advance of a Courier character per point of size

int Twips(double mm) { return static_cast<int>(std::lround(mm * kTwipsPerMm)); }

// Decodes one UTF-8 code point at s[i]; advances i. Invalid bytes give U+FFFD.
char32_t VolgendCodePunt(const std::string& s, size_t& i)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n == 0) {
        ++i;
        return c;
    }
    if (n < 0 || i + static_cast<size_t>(n) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        const unsigned char v = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((v & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (v & 0x3F);
    }
    i += static_cast<size_t>(n) + 1;
    return cp;
}

// One character cell of a page line.
struct Cel {
    char32_t teken = U' ';
    char attr = ' ';
};

void SchrijfTeken(std::string& uit, char32_t cp)
{
    if (cp == U'\\' || cp == U'{' || cp == U'}') {
        uit += '\\';
        uit += static_cast<char>(cp);
    } else if (cp >= 0x20 && cp < 0x80) {
        uit += static_cast<char>(cp);
    } else if (cp < 0x20) {
        uit += ' ';
    } else {
        // \uN takes a signed 16-bit value; characters beyond the BMP as a surrogate pair.
        auto u16 = [&](unsigned v) {
            char b[24];
            std::snprintf(b, sizeof b, "\\u%d?", static_cast<int>(static_cast<int16_t>(v)));
            uit += b;
        };
        if (cp > 0xFFFF) {
            const char32_t v = cp - 0x10000;
            u16(0xD800 + (v >> 10));
            u16(0xDC00 + (v & 0x3FF));
        } else {
            u16(static_cast<unsigned>(cp));
        }
    }
}

const char* Opmaak(char attr)
{
    switch (attr) {
    case 'F': return "\\sub ";
    case 'I': return "\\i ";
    case 'C': return "\\b ";
    case 'E': return "\\b ";
    case 'G': return "\\super ";
    case 'J': return "\\sub ";
    default: return "";
    }
}

}  // namespace

std::string kpg_RtfUitvoer(const KpgDocument& doc, const KpgRtfPagina& pg)
{
    const int regels = doc.inst.regelsPerPagina;
    const int tekens = doc.inst.tekensPerRegel;
    const double bruikBreedte = pg.breedteMm - pg.margeLinksMm - pg.margeRechtsMm;
    const double bruikHoogte = pg.hoogteMm - pg.margeBovenMm - pg.margeOnderMm;
    // Half points: the largest size whose line of characters still fits the width.
    const double ptBreedte = bruikBreedte / 25.4 * 72.0 / (kCourierBreedte * tekens);
    const int halfPunten = std::max(8, static_cast<int>(std::floor(ptBreedte * 2.0)));
    // Exact line pitch so the page's lines fill its height; a little spare at the bottom so a
    // rounded-up pitch never pushes the last line onto a page of its own.
    const int regelTwips = std::max(120, static_cast<int>(std::floor(Twips(bruikHoogte) / (regels + 0.5))));

    std::string uit;
    uit.reserve(doc.paginas.size() * static_cast<size_t>(regels) * static_cast<size_t>(tekens + 8));
    char b[512];
    std::snprintf(b, sizeof b,
                  "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
                  "{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}"
                  "\\paperw%d\\paperh%d\\margl%d\\margr%d\\margt%d\\margb%d\\widowctrl0\n",
                  Twips(pg.breedteMm), Twips(pg.hoogteMm), Twips(pg.margeLinksMm), Twips(pg.margeRechtsMm),
                  Twips(pg.margeBovenMm), Twips(pg.margeOnderMm));
    uit += b;
    std::snprintf(b, sizeof b, "\\plain\\f0\\fs%d\\sl-%d\\slmult0\n", halfPunten, regelTwips);
    const std::string opmaak = b;

    std::vector<std::vector<Cel>> raster(static_cast<size_t>(regels));
    for (size_t pi = 0; pi < doc.paginas.size(); ++pi) {
        const KpgPagina& p = doc.paginas[pi];
        for (auto& r : raster)
            r.clear();
        auto zet = [&](int regel, int kolom, char32_t cp, char attr) {
            if (regel < 0 || regel >= regels || kolom < 0)
                return;
            auto& r = raster[static_cast<size_t>(regel)];
            if (r.size() <= static_cast<size_t>(kolom))
                r.resize(static_cast<size_t>(kolom) + 1);
            r[static_cast<size_t>(kolom)] = {cp, attr};
        };
        for (const KpgTekstRun& run : p.runs) {
            int k = run.kolom;
            const char attr = run.attribuut == 'H' ? ' ' : run.attribuut == 'J' ? 'F' : run.attribuut;
            // Titles (font 3) in bold, like the painter.
            const char a = run.font == 3 && attr == ' ' ? 'C' : attr;
            for (size_t i = 0; i < run.tekst.size();)
                zet(run.regel, k++, VolgendCodePunt(run.tekst, i), a);
        }
        for (const KpgLijn& l : p.lijnen)
            for (int k = l.kolomVan; k < l.kolomTot; ++k)
                zet(l.regel, k, U'-', ' ');
        // Figures by their first line; their lines hold no text.
        std::vector<const KpgPaginaFiguur*> figuren;
        for (const KpgPaginaFiguur& f : p.figuren)
            if (f.tekening && f.regels > 0 && f.regel >= 0 && f.regel < regels)
                figuren.push_back(&f);
        std::sort(figuren.begin(), figuren.end(),
                  [](const KpgPaginaFiguur* a, const KpgPaginaFiguur* b) { return a->regel < b->regel; });
        int laatste = 0;
        for (int r = 0; r < regels; ++r)
            if (!raster[static_cast<size_t>(r)].empty())
                laatste = r + 1;
        for (const KpgPaginaFiguur* f : figuren)
            laatste = std::max(laatste, std::min(regels, f->regel + f->regels));
        // Every page is a paragraph of text lines, broken by a paragraph per figure; the first paragraph of a
        // later page starts with a page break.
        bool eerste = true;
        auto alinea = [&]() {
            uit += eerste && pi > 0 ? "\\pard\\pagebb" : "\\pard";
            eerste = false;
        };
        size_t fi = 0;
        int r = 0;
        while (r < laatste || eerste) {
            while (fi < figuren.size() && figuren[fi]->regel < r)
                ++fi;  // a figure over another's lines is left out
            if (fi < figuren.size() && figuren[fi]->regel == r) {
                const KpgPaginaFiguur& f = *figuren[fi++];
                // The picture fills the figure's box with the drawing's aspect kept, centred; a little under the
                // box's height so the paragraph never takes more than the lines it stands for.
                const KpgTekening& t = *f.tekening;
                const double boxB = Twips(bruikBreedte), boxH = std::min(f.regels, regels - f.regel) * regelTwips * 0.95;
                const double schaal = std::min(boxB / std::max(t.breedte, 1e-6), boxH / std::max(t.hoogte, 1e-6));
                const int gb = std::max(1, static_cast<int>(std::lround(t.breedte * schaal)));
                const int gh = std::max(1, static_cast<int>(std::lround(t.hoogte * schaal)));
                alinea();
                // \picw and \pich in hundredths of a millimetre, the goals in twips.
                std::snprintf(b, sizeof b, "\\qc\\sl0\\slmult0{\\pict\\wmetafile8\\picw%d\\pich%d\\picwgoal%d\\pichgoal%d\n",
                              static_cast<int>(std::lround(gb / kTwipsPerMm * 100.0)),
                              static_cast<int>(std::lround(gh / kTwipsPerMm * 100.0)), gb, gh);
                uit += b;
                static const char* hex = "0123456789abcdef";
                const std::string wmf = kpg_WmfUitTekening(t);
                for (size_t i = 0; i < wmf.size(); ++i) {
                    const unsigned char c = static_cast<unsigned char>(wmf[i]);
                    uit += hex[c >> 4];
                    uit += hex[c & 15];
                    if (i % 64 == 63)
                        uit += '\n';
                }
                uit += "}\\par\n";
                r = f.regel + f.regels;
                continue;
            }
            // Text lines up to the next figure.
            const int tot = fi < figuren.size() ? std::min(laatste, figuren[fi]->regel) : laatste;
            alinea();
            uit += opmaak;
            for (; r < tot; ++r) {
                char huidig = ' ';
                for (const Cel& c : raster[static_cast<size_t>(r)]) {
                    if (c.attr != huidig) {
                        if (huidig != ' ')
                            uit += '}';
                        if (c.attr != ' ')
                            uit += std::string("{") + Opmaak(c.attr);
                        huidig = c.attr;
                    }
                    SchrijfTeken(uit, c.teken);
                }
                if (huidig != ' ')
                    uit += '}';
                if (r + 1 < tot)
                    uit += "\\line\n";
            }
            uit += "\\par\n";
        }
    }
    uit += "}\n";
    return uit;
}
