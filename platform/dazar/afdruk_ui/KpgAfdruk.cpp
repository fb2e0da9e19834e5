// KpgAfdruk.cpp - painter replay of the pages (see KpgAfdruk.h).
#include "KpgAfdruk.h"

#include "dazar.h"
#include "dazar_bestand.h"
#include "dazar_fig.h"
#include "dazarfig_qt.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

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

void Teken(QPainter& p, const KpgDocument& doc, int index, const QRectF& pagina, const Fonts& f)
{
    if (index < 0 || index >= static_cast<int>(doc.paginas.size()))
        return;
    const KpgPagina& pg = doc.paginas[static_cast<size_t>(index)];
    p.save();
    p.setPen(Qt::black);
    for (const KpgTekstRun& r : pg.runs) {
        const QString t = QString::fromUtf8(r.tekst.data(), static_cast<qsizetype>(r.tekst.size()));
        const double x = pagina.left() + r.kolom * f.celBreedte;
        double basis = pagina.top() + (r.regel + 0.8) * f.celHoogte;
        switch (r.attribuut) {
        case 'F':  // subscript: smaller, lowered
        case 'J':  // Greek subscript
            p.setFont(f.klein);
            basis += 0.2 * f.celHoogte;
            break;
        case 'G':  // superscript: smaller, raised
            p.setFont(f.klein);
            basis -= 0.3 * f.celHoogte;
            break;
        case 'I':
            p.setFont(f.cursief);
            break;
        case 'E':  // emphasis
        case 'C':  // failing value
            p.setFont(f.vet);
            break;
        default:
            p.setFont(r.font == 3 ? f.vet : f.normaal);
            break;
        }
        if (r.attribuut == 'F' || r.attribuut == 'J' || r.attribuut == 'G') {
            // Subscript characters one per cell: the smaller font's own advance differs.
            int k = 0;
            for (const QChar c : t) {
                if (!c.isLowSurrogate())
                    p.drawText(QPointF(x + k++ * f.celBreedte, basis), QString(c));
            }
        } else {
            // Each word at the place of its first cell, so columns line up whatever the font's
            // own advance is.
            int k = 0, begin = -1, beginKolom = 0;
            auto woord = [&](int eind) {
                if (begin >= 0)
                    p.drawText(QPointF(x + beginKolom * f.celBreedte, basis), t.mid(begin, eind - begin));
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

// Replays every page on a paged device; newPage is the device's own page feed.
template <class Device>
bool Replay(const KpgDocument& doc, Device& dev, QPainter& p, const QRectF& pagina,
            const KpgAfgebroken& afgebroken)
{
    const Fonts f = MaakFonts(doc, pagina, &dev);
    for (size_t i = 0; i < doc.paginas.size(); ++i) {
        if (afgebroken && afgebroken())
            return false;
        if (i > 0 && !dev.newPage())
            return false;
        Teken(p, doc, static_cast<int>(i), pagina, f);
    }
    return true;
}

}  // namespace

void kpg_TekenPagina(QPainter& painter, const KpgDocument& doc, int index, const QRectF& pagina)
{
    Teken(painter, doc, index, pagina, MaakFonts(doc, pagina, painter.device()));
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
