// KpgAfdruk.h - the laid-out pages of a print job replayed through QPainter: on a widget
// (preview), a printer, or a PDF file through Qt's print support.
#pragma once

#include <functional>
#include <string>

class QPainter;
class QPrinter;
class QRectF;
struct KpgDocument;

// Draws page `index` of the document into `pagina` (device units of the painter): the
// character grid is fitted to the rectangle, each cell as wide as one fixed-pitch character.
void kpg_TekenPagina(QPainter& painter, const KpgDocument& doc, int index, const QRectF& pagina);

// Asked before every page; true stops the output.
using KpgAfgebroken = std::function<bool()>;

// Prints every page on the printer (one page per sheet, inside the printer's page rectangle).
// False when the painter could not start or the job was stopped.
bool kpg_Afdrukken(const KpgDocument& doc, QPrinter& printer, const KpgAfgebroken& afgebroken = {});

// The PDF of the document (A4, Qt's PDF writer) as bytes; false when stopped.
bool kpg_PdfBytes(const KpgDocument& doc, std::string& pdf, const KpgAfgebroken& afgebroken = {});
// The PDF written to `pad`; the file appears only whole (a stopped or failed job leaves
// whatever was there before and no half-written file).
bool kpg_SchrijfPdf(const KpgDocument& doc, const std::string& pad, const KpgAfgebroken& afgebroken = {});
