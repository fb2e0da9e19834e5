// dazar.h - the report half of our print engine.
//
// Every print call places its text straight into pages (one layout pass): a page is a
// list of positioned text runs and rules in character cells of a fixed-pitch grid
// (line, column). Text and CSV output are written from those pages; the painter replay
// (preview, printer, PDF) will read the same pages.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "dazar_figstaat.h"

struct tagTHDC;

// Page layout and numbering of one print job.
struct KpgInstellingen {
    int regelsPerPagina = 66;   // lines on a page, including the two page-heading lines
    int tekensPerRegel = 80;    // characters on a line
    std::string bladPrefix = "Blad: ";
    int paginaNummering = 0;    // 0 always from 1, 1 from the project's number, 2 continuous
    int projectBladNummer = 1;  // first page number in mode 1
    int csvDecType = 0;         // decimal sign of CSV output: 0 point, 1 comma
    // Margins of the sheet [mm] (A4): the lines and characters above fill what is inside them; the printer and
    // the PDF lay the page there.
    double margeLinksMm = 20.0, margeRechtsMm = 15.0, margeBovenMm = 12.0, margeOnderMm = 12.0;
};

// One run of text on a page; its characters share one attribute letter and font.
struct KpgTekstRun {
    int regel = 0;
    int kolom = 0;            // in characters (code points)
    std::string tekst;        // UTF-8, Greek letters already mapped
    char attribuut = ' ';     // ' ' normal, 'F' subscript, 'H' Greek, 'I' italic, 'C' failing value,
                              // 'E' emphasis (bold), 'G' superscript ("m2", "0C"), 'J' Greek subscript
    int font = 2;
};

// A horizontal rule under a line of text, from column van to column tot (exclusive).
struct KpgLijn {
    int regel = 0;
    int kolomVan = 0;
    int kolomTot = 0;
};

// A figure on a page: a recorded drawing (dazar_fig.h) over lines regel .. regel + regels - 1 and the full width
// of the page; its own page units are scaled to fit that box (the aspect kept, centred).
struct KpgTekening;
struct KpgPaginaFiguur {
    int regel = 0;
    int regels = 0;
    std::shared_ptr<const KpgTekening> tekening;
};

struct KpgPagina {
    int nummer = 0;
    std::vector<KpgTekstRun> runs;
    std::vector<KpgLijn> lijnen;
    std::vector<KpgPaginaFiguur> figuren;
};

// An announced table (kpg_SetTabelGeg1) with the page it starts on.
struct KpgInhoudItem {
    std::string titel;
    int code = 0;
    int pagina = 0;
};

using KpgKopRoutine = void (*)(tagTHDC*, void*);

// The laid-out report of one print job.
struct KpgDocument {
    KpgInstellingen inst;
    std::vector<KpgPagina> paginas;
    std::vector<std::vector<std::string>> csvRijen;  // one row per printed line or table row
    std::vector<KpgInhoudItem> inhoud;
    int regel = 0;                 // next free line on the current page
    KpgKopRoutine kop = nullptr;   // heading of the keep-together block in progress
    void* kopArg = nullptr;
    int kopRegelsOver = 0;         // lines of that block still to come
    bool inKop = false;
    bool kopNu = false;            // the heading asked for at once (it is data, not a repeat)
};

// The XML result records of a report in output mode 10: named lists of records, each record its fields in the
// order written (name, text). The report's sections fill it; the job writes it out.
struct KpgXmlArchief {
    struct Record {
        std::string naam;
        std::vector<std::pair<std::string, std::string>> velden;
    };
    struct Lijst {
        std::string naam;
        std::vector<Record> records;
    };
    std::vector<Lijst> lijsten;
    // The memory test before every 25th record (tests replace it); true when `bytes` are available.
    std::function<bool(size_t bytes)> geheugen;

    // Begins (or continues) the list and returns the number of records it holds.
    int BeginLijst(const std::string& naam)
    {
        huidig_ = Zoek(naam);
        return static_cast<int>(lijsten[huidig_].records.size());
    }
    // Begins a record in the current list.
    Record& BeginRecord(const std::string& naam)
    {
        lijsten[huidig_].records.push_back({naam, {}});
        return lijsten[huidig_].records.back();
    }
    const Lijst* Vind(const std::string& naam) const
    {
        for (const Lijst& l : lijsten)
            if (l.naam == naam)
                return &l;
        return nullptr;
    }

private:
    size_t Zoek(const std::string& naam)
    {
        for (size_t i = 0; i < lijsten.size(); ++i)
            if (lijsten[i].naam == naam)
                return i;
        lijsten.push_back({naam, {}});
        return lijsten.size() - 1;
    }
    size_t huidig_ = 0;
};

// Output context; copies share the job's document, so a temporary copy with another
// font or attribute prints into the same pages.
struct tagTHDC {
    int iPrinting = 1;     // non-zero for a print job
    int iOutputMode = 0;
    int iTabelModus = 1;   // non-zero: table mode, kpg_PrintVrij allowed
    int iFont = 2;         // 2 body, 3 titles
    std::string attribuut; // attribute letters per column for the next lines
    bool afgebroken = false;  // sticky abort
    bool fout = false;        // error flag
    std::shared_ptr<KpgDocument> doc;
    KpgFiguurStaat fig;    // figure half: projection, scale, attributes (dazar_fig.h)
    std::shared_ptr<KpgXmlArchief> xml;  // output mode 10: the job's XML records
};

// Output mode 10: the report writes XML records into the context's archive; print calls write nothing.
inline constexpr int kKpgXmlModus = 10;
inline bool kpg_IsXmlModus(const tagTHDC* ctx) { return ctx && ctx->iOutputMode == kKpgXmlModus; }
// The next line starts a new page (nothing happens on a page that holds nothing yet).
void kpg_SkipToNextPage(tagTHDC* ctx, int mode, float rest);
// A figure area of the given height kept free on one page (nothing is drawn in it), and its end.
void kpg_FigStart(tagTHDC* ctx, float hoogteMm);
void kpg_FigEnd(tagTHDC* ctx);
// The XML keyword of a load-combination type (1 "Fundamental", 2 "Characteristic", 3 "QuasiPermanent", 6 "Fire",
// 7 "Permanent", 8 "Frequent", 9 "Accidental", 10 "Earthquake", any other "Unknown").
const char* XmlLoadCombinationType(int type);

// Opens a print job on the context with these settings (page numbering is applied to the
// first page; mode 2 continues from the library's own counter).
void kpg_InitPrintJob(tagTHDC* ctx, const KpgInstellingen& inst);
// Ends the job: in mode 2 the library's counter moves past the last page; returns the next
// page number (for mode 1 the caller stores it in the project file).
int kpg_EndPrintJob(tagTHDC* ctx);
void kpg_SetDoorlopendBladNummer(int nummer);  // the counter of mode 2
int kpg_GetDoorlopendBladNummer();

// Line calls.
void kpg_Printf(tagTHDC* ctx, const char* format, ...);
// printf into a string as the report lines are formatted: C locale numbers, text widths and precisions in
// characters (UTF-8), so that a column after a text with "Ø" or "±" stays in line.
std::string kpg_Format(const char* format, ...);
std::string kpg_VFormat(const char* format, va_list args);
// The text cut to at most that many characters (never inside a character).
std::string kpg_KapTekens(const std::string& tekst, size_t tekens);
void kpg_VPrintf(tagTHDC* ctx, const char* format, va_list args);
void kpg_PrintLine(tagTHDC* ctx, const char* text, int lengte);
void kpg_PrintSkipLine(tagTHDC* ctx, int n);
void kpg_PrintUnderLine(tagTHDC* ctx);
void kpg_PrintRight(tagTHDC* ctx, const char* text, int lengte);
void kpg_PrintAt(tagTHDC* ctx, float kolom, const char* text, int lengte);
void kpg_PrintRightAt(tagTHDC* ctx, int kolom, const char* text, int lengte);  // text ends at kolom
void kpg_Sel_font(tagTHDC* ctx, int font);
void kpg_SetAttrib(tagTHDC* ctx, const char* attribuut);

// Keep-together: blok[0] lines (plus extraMm of height) on one page; when they do not fit
// a new page starts and kop(ctx, kopArg) prints the heading at its top; a break inside the
// block calls it again. With flag non-zero the heading also prints now when no page starts.
void kpg_PrintVrij(tagTHDC* ctx, const int32_t blok[2], int mode, float extraMm,
                   KpgKopRoutine kop, void* kopArg, int flag);
// Keeps the next n regular lines on one page (a block without a heading).
void kpg_NumberOfRegularLinesToKeepTogether(tagTHDC* ctx, int n);
void kpg_SetTabelGeg1(tagTHDC* ctx, const char* titel, int code);
// Places a drawing over the next `regels` lines (on a new page when they do not fit on this one). The painted
// outputs (preview, printer, PDF) show it; the text, CSV and RTF outputs leave the lines blank.
void kpg_PrintFiguur(tagTHDC* ctx, int regels, std::shared_ptr<const KpgTekening> tekening);

// Symbol-font letters to Unicode Greek ('y' -> psi, 'q' -> theta ...); other text unchanged.
std::string kpg_SymboolNaarGrieks(const std::string& tekst);

// Tables.
struct KpgTabelCel {
    std::string tekst;
    std::string attribuut;
};

struct KpgTabelKolom {
    int breedte = 10;
    int uitlijning = -1;  // 1 right, -1 left
};

struct KpgTabel {
    int rijen = 0;
    int kolommen = 0;
    int kopRijen = 0;
    bool ok = false;
    std::vector<KpgTabelKolom> kolom;
    std::vector<KpgTabelCel> cellen;  // rijen x kolommen after kpg_TableDefineCells
    std::string titel, links, rechts;
    int titelFont = 3;
    std::vector<char> verborgen;  // per column: left out when printed
    // Numbered remarks of the rows (kpg_TableAddOpmNr), printed under the table: number and text table.
    std::vector<std::pair<int, std::string>> opmerkingen;
    int norm = 0;                 // norm whose alternatives ("{norm}" lines) the remark texts take
    std::string subLinks, subRechts;  // the line under the title (kpg_TableDefineSubHeader)
    std::vector<char> onderstreept;   // per row: a rule under it (kpg_TableUnderlineRow)
    int voetRegels = 0;               // the last rows are footer rows (kpg_TableAantalFooterLines)
};

bool kpg_TableDefine(int rijen, int kolommen, int kopRijen, KpgTabel* tabel, int);
void kpg_TableDefineCol(KpgTabel* tabel, int kolom, int breedte, int uitlijning, int);
void kpg_TableDefineCells(KpgTabel* tabel);
void kpg_TableDefineHeader(KpgTabel* tabel, int, const char* titel, const char* links,
                           const char* rechts, int font);
// A line under the title, in the table's head (so repeated on every page): `links` at the left edge, `rechts`
// ending at the right edge of the printed columns. Both empty: no line.
void kpg_TableDefineSubHeader(KpgTabel* tabel, int, const char* links, const char* rechts);
// Sets every cell of a row to the text (attributes cleared), as kpg_TableFillCol does for a column.
void kpg_TableFillRow(KpgTabel* tabel, int rij, const char* tekst);
// A rule under the row's printed text; it stays on the page of its row.
void kpg_TableUnderlineRow(KpgTabel* tabel, int rij);
// The last `aantal` rows are footer rows (sums, results under the table): they print on the page of the last
// body row, never alone at the top of a page. Clamped to the rows below the header rows.
void kpg_TableAantalFooterLines(KpgTabel* tabel, int aantal);
void kpg_TableCell_Text(KpgTabel* tabel, int rij, int kolom, const char* format,
                        const char* attribuut, const char* waarde);
void kpg_TableCell_Int(KpgTabel* tabel, int rij, int kolom, const char* format,
                       const char* attribuut, int waarde);
void kpg_TableCell_Double(KpgTabel* tabel, int rij, int kolom, const char* format,
                          const char* attribuut, double waarde);
// Hides or shows columns for the next print (indices outside the table are ignored).
void kpg_TableHideColumns(KpgTabel* tabel, const int* kolommen, int aantal);
void kpg_TableShowColumns(KpgTabel* tabel, const int* kolommen, int aantal);
// Appends the remark number to a row's remark text (",", separated; a number already there is not repeated)
// and keeps the remark for the list under the table: "[n] ..." is line n + 1 of the text table (the number
// alone when the table has no such line). The text stays within `grootte` bytes, its terminator included.
void kpg_TableAddOpmNr(KpgTabel* tabel, char* opmerking, int grootte, int nummer, const char* tekstTabel);
// Forgets the remarks kept for the list under the table.
void kpg_TableClearOpmerkingen(KpgTabel* tabel);
// Prints the table; header rows (and the title) are repeated at the top of every page; the remarks kept by
// kpg_TableAddOpmNr follow under it, one line each in the order of their numbers.
void kpg_TablePrint(KpgTabel* tabel, tagTHDC* ctx, int mode, const int* volgorde, int aantal);
void kpg_TableFree(KpgTabel* tabel);

class CKpgTable {
public:
    CKpgTable() = default;
    CKpgTable(int rijen, int kolommen, int kopRijen) { KpgTabel_Define(rijen, kolommen, kopRijen); }
    bool KpgTabel_Define(int rijen, int kolommen, int kopRijen)
    {
        return kpg_TableDefine(rijen, kolommen, kopRijen, &tabel_, 1);
    }
    bool IsInitOk() const { return tabel_.ok; }
    void ReInit(int rijen, int kolommen, int kopRijen) { FreeTable(); KpgTabel_Define(rijen, kolommen, kopRijen); }
    KpgTabel* GetTabel() { return &tabel_; }
    void FreeTable() { kpg_TableFree(&tabel_); }

private:
    KpgTabel tabel_;
};

// Outputs written from the pages.
std::string kpg_TekstUitvoer(const KpgDocument& doc);  // UTF-8, "\r\n", pages split by "\f"
std::string kpg_CsvUitvoer(const KpgDocument& doc);    // "," with point, ";" with comma
