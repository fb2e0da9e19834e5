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

// The shaped glyphs of every text drawn so far, per font: a report repeats the same words and numbers on
// thousands of pages, and shaping them again for every occurrence costs more than drawing them.
class GlyphCache {
public:
    const std::vector<GlyphStuk>& Geef(int fontIndex, const QFont& font, const QString& tekst, QPaintDevice* dev)
    {
        QHash<QString, std::vector<GlyphStuk>>& tabel = tabellen_[static_cast<size_t>(fontIndex)];
        auto it = tabel.constFind(tekst);
        if (it != tabel.constEnd())
            return *it;
        // The same shaping as QPainter::drawText of the text at a point on its baseline.
        QTextLayout layout(tekst, font, dev);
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
        return *tabel.insert(tekst, std::move(stukken));
    }

private:
    std::array<QHash<QString, std::vector<GlyphStuk>>, 4> tabellen_;
};

// The glyphs of one text run, gathered per font so the run goes to the device as one glyph run per font.
class RunGlyphs {
public:
    void Voeg(const std::vector<GlyphStuk>& stukken, const QPointF& plaats)
    {
        for (const GlyphStuk& stuk : stukken) {
            GlyphStuk* doel = nullptr;
            for (GlyphStuk& g : verzameld_) {
                if (g.font == stuk.font) {
                    doel = &g;
                    break;
                }
            }
            if (!doel) {
                verzameld_.push_back(GlyphStuk{stuk.font, {}, {}});
                doel = &verzameld_.back();
            }
            doel->glyphs.append(stuk.glyphs);
            for (const QPointF& pos : stuk.posities)
                doel->posities.append(pos + plaats);
        }
    }
    void Teken(QPainter& p)
    {
        for (const GlyphStuk& g : verzameld_) {
            if (g.glyphs.isEmpty())
                continue;
            QGlyphRun run;
            run.setRawFont(g.font);
            run.setGlyphIndexes(g.glyphs);
            run.setPositions(g.posities);
            p.drawGlyphRun(QPointF(0, 0), run);
        }
        verzameld_.clear();
    }

private:
    std::vector<GlyphStuk> verzameld_;
};

void Teken(QPainter& p, const KpgDocument& doc, int index, const QRectF& pagina, const Fonts& f, GlyphCache& cache)
{
    if (index < 0 || index >= static_cast<int>(doc.paginas.size()))
        return;
    const KpgPagina& pg = doc.paginas[static_cast<size_t>(index)];
    p.save();
    p.setPen(Qt::black);
    RunGlyphs glyphs;
    for (const KpgTekstRun& r : pg.runs) {
        const QString t = QString::fromUtf8(r.tekst.data(), static_cast<qsizetype>(r.tekst.size()));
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
        if (fontIndex == 3) {
            // Subscript characters one per cell: the smaller font's own advance differs.
            int k = 0;
            for (qsizetype i = 0; i < t.size(); ++i) {
                if (t[i].isLowSurrogate())
                    continue;
                const qsizetype n = t[i].isHighSurrogate() && i + 1 < t.size() ? 2 : 1;
                glyphs.Voeg(cache.Geef(fontIndex, font, t.mid(i, n), p.device()),
                            QPointF(x + k++ * f.celBreedte, basis));
            }
        } else {
            // Each word at the place of its first cell, so columns line up whatever the font's
            // own advance is.
            int k = 0, begin = -1, beginKolom = 0;
            auto woord = [&](int eind) {
                if (begin >= 0)
                    glyphs.Voeg(cache.Geef(fontIndex, font, t.mid(begin, eind - begin), p.device()),
                                QPointF(x + beginKolom * f.celBreedte, basis));
                begin = -1;
            };
            for (int i = 0; i < t.size(); ++i) {
                if (t[i].isLowSurrogate())
                    continue;
                if (t[i] == QLatin1Char(' ')) {
                    woord(i);
                } else if (begin < 0) {
                    begin = i;
                    beginKolom = k;
                }
                ++k;
            }
            woord(static_cast<int>(t.size()));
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
