// KpgAfdruk.cpp - painter replay of the pages (see KpgAfdruk.h).
#include "KpgAfdruk.h"

#include "dazar.h"
#include "dazar_bestand.h"
#include "dazar_fig.h"
#include "dazarfig_qt.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Fonts of one page size, made once per page size (the PDF of a long report reuses them).
struct Fonts {
    QFont normaal, vet, cursief, klein;
    double celBreedte = 0, celHoogte = 0;
};

QFont MaakFont(double pixelHoogte, double celBreedte, bool vet, bool cursief, QPaintDevice* dev)
{
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    f.setFixedPitch(true);
    f.setPixelSize(std::max(1, static_cast<int>(pixelHoogte)));
    f.setBold(vet);
    f.setItalic(cursief);
    f.setKerning(false);
    const double voorsprong = QFontMetricsF(f, dev).horizontalAdvance(QLatin1Char('M'));
    // Every character exactly one cell wide, so columns line up as in the text output.
    f.setLetterSpacing(QFont::AbsoluteSpacing, celBreedte - voorsprong);
    return f;
}

Fonts MaakFonts(const KpgDocument& doc, const QRectF& pagina, QPaintDevice* dev)
{
    Fonts f;
    f.celBreedte = pagina.width() / std::max(1, doc.inst.tekensPerRegel);
    f.celHoogte = pagina.height() / std::max(1, doc.inst.regelsPerPagina);
    // The height that makes a monospace character (about 0.6 em wide) fill its cell, kept
    // below the line pitch.
    const double hoogte = std::min(f.celBreedte / 0.6, f.celHoogte * 0.95);
    f.normaal = MaakFont(hoogte, f.celBreedte, false, false, dev);
    f.vet = MaakFont(hoogte, f.celBreedte, true, false, dev);
    f.cursief = MaakFont(hoogte, f.celBreedte, false, true, dev);
    f.klein = MaakFont(hoogte * 0.7, f.celBreedte, false, false, dev);
    return f;
}

// The glyphs of one shaped text in one font, placed from the text's start on its baseline.
struct GlyphStuk {
    QRawFont font;
    QList<quint32> glyphs;
    QList<QPointF> posities;
};

// Texts hashed and compared by their UTF-8 bytes; looked up without making a string of them.
struct TekstHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct TekstGelijk {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

// The shaped glyphs of every text drawn so far, per font: a report repeats the same words and numbers on
// thousands of pages, and shaping them again for every occurrence costs more than drawing them. Keyed by the
// text's UTF-8 bytes, so a word of a page's run is found without converting the run first.
class GlyphCache {
public:
    const std::vector<GlyphStuk>& Geef(int fontIndex, const QFont& font, std::string_view tekst, QPaintDevice* dev)
    {
        Tabel& tabel = tabellen_[static_cast<size_t>(fontIndex)];
        auto it = tabel.find(tekst);
        if (it != tabel.end())
            return it->second;
        // The same shaping as QPainter::drawText of the text at a point on its baseline.
        QTextLayout layout(QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())), font, dev);
        QTextOption optie;
        optie.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(optie);
        layout.beginLayout();
        QTextLine regel = layout.createLine();
        regel.setPosition(QPointF(0, 0));
        layout.endLayout();
        std::vector<GlyphStuk> stukken;
        const QPointF basis(0, regel.isValid() ? regel.ascent() : 0.0);
        for (const QGlyphRun& run : layout.glyphRuns()) {
            GlyphStuk stuk{run.rawFont(), run.glyphIndexes(), run.positions()};
            for (QPointF& pos : stuk.posities)
                pos -= basis;
            stukken.push_back(std::move(stuk));
        }
        return tabel.emplace(std::string(tekst), std::move(stukken)).first->second;
    }

private:
    using Tabel = std::unordered_map<std::string, std::vector<GlyphStuk>, TekstHash, TekstGelijk>;
    std::array<Tabel, 4> tabellen_;
};

// The glyphs of one text run, gathered per font so the run goes to the device as one glyph run per font, in
// the order the fonts first appear in the run. The lists are kept from run to run (emptied, not freed).
class RunGlyphs {
public:
    void Voeg(const std::vector<GlyphStuk>& stukken, const QPointF& plaats)
    {
        for (const GlyphStuk& stuk : stukken) {
            GlyphStuk& doel = Doel(stuk.font);
            doel.glyphs.append(stuk.glyphs);
            for (const QPointF& pos : stuk.posities)
                doel.posities.append(pos + plaats);
        }
    }
    void Teken(QPainter& p)
    {
        for (size_t i : volgorde_) {
            GlyphStuk& g = verzameld_[i];
            if (!g.glyphs.isEmpty()) {
                QGlyphRun run;
                run.setRawFont(g.font);
                run.setGlyphIndexes(g.glyphs);
                run.setPositions(g.posities);
                p.drawGlyphRun(QPointF(0, 0), run);
            }
            g.glyphs.clear();
            g.posities.clear();
        }
        volgorde_.clear();
    }

private:
    GlyphStuk& Doel(const QRawFont& font)
    {
        for (size_t i : volgorde_)
            if (verzameld_[i].font == font)
                return verzameld_[i];
        size_t i = 0;
        while (i < verzameld_.size() && !(verzameld_[i].font == font))
            ++i;
        if (i == verzameld_.size())
            verzameld_.push_back(GlyphStuk{font, {}, {}});
        volgorde_.push_back(i);
        return verzameld_[i];
    }
    std::vector<GlyphStuk> verzameld_;
    std::vector<size_t> volgorde_;
};

// The byte length of the well-formed UTF-8 character at t[i], 0 when it is not one.
size_t Utf8Lengte(std::string_view t, size_t i)
{
    const unsigned char c = static_cast<unsigned char>(t[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > t.size())
        return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80)
            return 0;
    return n;
}

// The characters of a run with the byte offset each starts at (one more at the end), when the run is well-formed
// UTF-8 that Qt reads back character for character; false for anything else (a broken sequence, an overlong or
// surrogate form), which is then taken through QString as written.
bool Tekens(std::string_view t, std::vector<size_t>& begin)
{
    begin.clear();
    for (size_t i = 0; i < t.size();) {
        const size_t n = Utf8Lengte(t, i);
        if (n == 0)
            return false;
        const unsigned char c0 = static_cast<unsigned char>(t[i]), c1 = n > 1 ? static_cast<unsigned char>(t[i + 1]) : 0;
        if ((n == 2 && c0 < 0xC2) || (n == 3 && c0 == 0xE0 && c1 < 0xA0) || (n == 3 && c0 == 0xED && c1 >= 0xA0) ||
            (n == 4 && ((c0 == 0xF0 && c1 < 0x90) || c0 > 0xF4 || (c0 == 0xF4 && c1 >= 0x90))))
            return false;
        begin.push_back(i);
        i += n;
    }
    begin.push_back(t.size());
    return true;
}

void Teken(QPainter& p, const KpgDocument& doc, int index, const QRectF& pagina, const Fonts& f, GlyphCache& cache)
{
    if (index < 0 || index >= static_cast<int>(doc.paginas.size()))
        return;
    const KpgPagina& pg = doc.paginas[static_cast<size_t>(index)];
    p.save();
    p.setPen(Qt::black);
    RunGlyphs glyphs;
    std::vector<size_t> begin;
    for (const KpgTekstRun& r : pg.runs) {
        const double x = pagina.left() + r.kolom * f.celBreedte;
        double basis = pagina.top() + (r.regel + 0.8) * f.celHoogte;
        int fontIndex = 0;
        switch (r.attribuut) {
        case 'F':  // subscript: smaller, lowered
        case 'J':  // Greek subscript
            fontIndex = 3;
            basis += 0.2 * f.celHoogte;
            break;
        case 'G':  // superscript: smaller, raised
            fontIndex = 3;
            basis -= 0.3 * f.celHoogte;
            break;
        case 'I':
            fontIndex = 2;
            break;
        case 'E':  // emphasis
        case 'C':  // failing value
            fontIndex = 1;
            break;
        default:
            fontIndex = r.font == 3 ? 1 : 0;
            break;
        }
        const QFont& font = fontIndex == 3 ? f.klein : fontIndex == 2 ? f.cursief : fontIndex == 1 ? f.vet : f.normaal;
        // The run's characters as Qt reads them: straight from its bytes when they are well-formed, else
        // through QString (each piece then looked up by its UTF-8 form).
        std::string_view t(r.tekst);
        QByteArray omgezet;
        if (!Tekens(t, begin)) {
            const QString q = QString::fromUtf8(r.tekst.data(), static_cast<qsizetype>(r.tekst.size()));
            begin.clear();
            for (qsizetype i = 0; i < q.size(); ++i) {
                if (q[i].isLowSurrogate())
                    continue;
                const qsizetype n = q[i].isHighSurrogate() && i + 1 < q.size() ? 2 : 1;
                begin.push_back(static_cast<size_t>(omgezet.size()));
                omgezet += q.mid(i, n).toUtf8();
            }
            begin.push_back(static_cast<size_t>(omgezet.size()));
            t = std::string_view(omgezet.constData(), static_cast<size_t>(omgezet.size()));
        }
        const int tekens = static_cast<int>(begin.size()) - 1;
        if (fontIndex == 3) {
            // Subscript characters one per cell: the smaller font's own advance differs.
            for (int k = 0; k < tekens; ++k)
                glyphs.Voeg(cache.Geef(fontIndex, font, t.substr(begin[k], begin[k + 1] - begin[k]), p.device()),
                            QPointF(x + k * f.celBreedte, basis));
        } else {
            // Each word at the place of its first cell, so columns line up whatever the font's
            // own advance is.
            int woordBegin = -1;
            auto woord = [&](int eind) {
                if (woordBegin >= 0)
                    glyphs.Voeg(cache.Geef(fontIndex, font, t.substr(begin[woordBegin], begin[eind] - begin[woordBegin]), p.device()),
                                QPointF(x + woordBegin * f.celBreedte, basis));
                woordBegin = -1;
            };
            for (int k = 0; k < tekens; ++k) {
                if (t[begin[k]] == ' ')
                    woord(k);
                else if (woordBegin < 0)
                    woordBegin = k;
            }
            woord(tekens);
        }
        glyphs.Teken(p);
    }
    // Figures: the drawing's own page units scaled into the lines it holds, the aspect kept, centred.
    for (const KpgPaginaFiguur& fig : pg.figuren) {
        if (!fig.tekening || !(fig.tekening->breedte > 0) || !(fig.tekening->hoogte > 0))
            continue;
        const QRectF vak(pagina.left(), pagina.top() + fig.regel * f.celHoogte, pagina.width(),
                         fig.regels * f.celHoogte);
        const double schaal = std::min(vak.width() / fig.tekening->breedte, vak.height() / fig.tekening->hoogte);
        p.save();
        p.setClipRect(vak);
        p.translate(vak.left() + (vak.width() - schaal * fig.tekening->breedte) / 2,
                    vak.top() + (vak.height() - schaal * fig.tekening->hoogte) / 2);
        p.scale(schaal, schaal);
        KpgQtTeken(p, *fig.tekening);
        p.restore();
    }
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, f.celHoogte / 20.0));
    p.setPen(pen);
    for (const KpgLijn& l : pg.lijnen) {
        const double y = pagina.top() + (l.regel + 0.5) * f.celHoogte;
        p.drawLine(QPointF(pagina.left() + l.kolomVan * f.celBreedte, y),
                   QPointF(pagina.left() + l.kolomTot * f.celBreedte, y));
    }
    p.restore();
}

// Qt's PDF writer (also behind the printer on this platform) compresses every page through two buffers of
// 10 MB that it takes and frees again for that page. glibc serves a block of that size by mmap as long as it
// has not raised its own threshold above it, and its dynamic threshold stops at the size of the last block
// freed, which is the size asked again: every page of a long report then maps, faults in and unmaps 20 MB
// (more than half the time of the PDF of a 2700-page report). Blocks below 32 MB come from the heap and up to
// 64 MB of free heap are kept, the limits glibc's own adjustment reaches; the pages then reuse one block.
void HoudPaginaBuffersInDeHeap()
{
#ifdef __GLIBC__
    static std::once_flag gezet;
    std::call_once(gezet, [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    });
#endif
}

// Replays every page on a paged device; newPage is the device's own page feed.
template <class Device>
bool Replay(const KpgDocument& doc, Device& dev, QPainter& p, const QRectF& pagina,
            const KpgAfgebroken& afgebroken)
{
    HoudPaginaBuffersInDeHeap();
    const Fonts f = MaakFonts(doc, pagina, &dev);
    GlyphCache cache;
    for (size_t i = 0; i < doc.paginas.size(); ++i) {
        if (afgebroken && afgebroken())
            return false;
        if (i > 0 && !dev.newPage())
            return false;
        Teken(p, doc, static_cast<int>(i), pagina, f, cache);
    }
    return true;
}

}  // namespace

void kpg_TekenPagina(QPainter& painter, const KpgDocument& doc, int index, const QRectF& pagina)
{
    GlyphCache cache;
    Teken(painter, doc, index, pagina, MaakFonts(doc, pagina, painter.device()), cache);
}

namespace {

// The document's margins on an A4 sheet (a printer whose sheet cannot take them keeps its own).
QPageLayout PaginaIndeling(const KpgDocument& doc)
{
    const KpgInstellingen& i = doc.inst;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(i.margeLinksMm, i.margeBovenMm, i.margeRechtsMm, i.margeOnderMm), QPageLayout::Millimeter);
}

}  // namespace

bool kpg_Afdrukken(const KpgDocument& doc, QPrinter& printer, const KpgAfgebroken& afgebroken)
{
    // The lines and characters were laid out for the sheet inside the margins of the output settings.
    printer.setFullPage(false);
    printer.setPageLayout(PaginaIndeling(doc));
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QRectF pagina = printer.pageLayout().paintRectPixels(printer.resolution());
    const bool ok = Replay(doc, printer, p, QRectF(QPointF(0, 0), pagina.size()), afgebroken);
    if (!ok)
        printer.abort();
    p.end();
    return ok;
}

bool kpg_PdfBytes(const KpgDocument& doc, std::string& pdf, const KpgAfgebroken& afgebroken)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    bool ok = false;
    {
        QPdfWriter w(&buf);
        w.setResolution(600);
        w.setPageLayout(PaginaIndeling(doc));
        w.setCreator(QStringLiteral("kplmt"));
        QPainter p;
        if (!p.begin(&w))
            return false;
        const QRect r = w.pageLayout().paintRectPixels(w.resolution());
        ok = Replay(doc, w, p, QRectF(QPointF(0, 0), QSizeF(r.size())), afgebroken);
        p.end();
    }
    if (ok)
        pdf.assign(buf.data().constData(), static_cast<size_t>(buf.data().size()));
    return ok;
}

bool kpg_SchrijfPdf(const KpgDocument& doc, const std::string& pad, const KpgAfgebroken& afgebroken)
{
    std::string pdf;
    return kpg_PdfBytes(doc, pdf, afgebroken) && kpg_SchrijfUitvoerBestand(pad, pdf);
}
