// dazar_dxf.h - the DXF file layer of our graphics library: a group-code tokenizer, the writer
// behind output kind 6 of the output context, and the reader of named lines.
//
// Writer. A drawing calls the same primitives for a window and for a file: kpg_InitDxfthDC turns a
// context into output kind 6, after which kpg_MoveTo/LineTo, kpg_Cir, kpg_PolyPolyLine and
// kpg_TextOut (dazar_fig.h) write entities in drawing units (mm) through the local axes of
// kpg_Init_Ass, without the window projection. The file is AutoCAD R12 (AC1009) without handles and
// fully deterministic: the program's start template, the LAYER and STYLE tables of what was used,
// the BLOCKS section (the tick block "MTPUNT", the blocks of the pile-block file and of the user's
// pile-block file), the entities in call order and the end template. Numbers are written by
// std::to_chars (never the process locale) with at most 6 decimals, trailing zeros cut. Texts are
// UTF-8 inside and Windows-1252 in the file; other characters become "\U+xxxx". The file is
// written to a temporary file beside the target and renamed at kpg_End.
//
// The open file belongs to the context it was opened on (not to copies of it) until kpg_End.
//
// Reader. ASCII DXF of every version from R12 on; a binary DXF is refused. The result is the LINE
// entities of one layer, each with the name found for it by one of four rules (see DxfLeesOpties),
// the smallest and largest coordinates and a flag that the layer holds polylines or lines outside
// the XY plane. Files above 256 MB, more than 2,000,000 entities and names above 80 characters are
// refused or cut; nothing is allocated beyond what the file holds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct tagTHDC;

// ---- tokenizer -----------------------------------------------------------------------------------

// One group: code and value (a view into the file's text, without line end and surrounding blanks).
struct KpgDxfGroep {
    int code = 0;
    std::string_view waarde;
};

// Reads group-code pairs one by one from an ASCII DXF held in memory; CR LF or LF.
class KpgDxfTokenizer {
public:
    explicit KpgDxfTokenizer(std::string_view tekst) : tekst_(tekst) {}
    // The next group; false at the end of the text or on a malformed group (fout() tells which).
    bool Volgende(KpgDxfGroep* g);
    bool fout() const { return fout_; }
    // The group read last is given again by the next Volgende.
    void Terug() { terug_ = true; }

private:
    bool Regel(std::string_view* r);
    std::string_view tekst_;
    size_t pos_ = 0;
    bool fout_ = false;
    bool terug_ = false;
    KpgDxfGroep laatste_;
};

// Moves from *g on to the next group of code 0 that does not open a section (an entity, ENDSEC or EOF), keeping in
// *sectie the name of the section it lies in. `meer` says whether *g holds a group; false at the end of the text.
bool kpg_DxfNaarEntiteit(KpgDxfTokenizer* tok, KpgDxfGroep* g, bool meer, std::string* sectie);

// True when the bytes begin with the signature of a binary DXF.
bool kpg_DxfIsBinair(std::string_view tekst);
// A double from a group value in the C format; false when the text is no finite number.
bool kpg_DxfGetal(std::string_view v, double* uit);
// A number in the writer's one fixed format.
std::string kpg_DxfGetalTekst(double v);
// A DXF text value (in the file's code page, cp1252 before R2007 or UTF-8 from R2007 on) to UTF-8,
// with "\U+xxxx" escapes resolved.
std::string kpg_DxfTekstNaarUtf8(std::string_view v, bool utf8);
// UTF-8 to a DXF text value in Windows-1252 with "\U+xxxx" for characters outside that code page.
std::string kpg_DxfTekstVanUtf8(std::string_view utf8);
// Names of layers, blocks and tags compare without regard to case (ASCII), as DXF readers do.
bool kpg_DxfGelijkeNaam(std::string_view a, std::string_view b);
// The value of a 16-bit integer group (codes 60-79: flags, justification); a number outside that range is
// damage and reads as 0.
int kpg_DxfGeheel(double d);

// ---- writer --------------------------------------------------------------------------------------

inline constexpr int kKpgDxfModus = 6;
struct KpgDxfUitvoer;  // the open file's state (dazar_dxfschrijf.cpp)

// Opens DXF output on the context: output file, start template, pile-block file, user pile-block file
// (may be empty or missing), end template; breedte and hoogte (mm) become the drawing limits.
// Returns 0 and writes nothing when a template is missing or the output file cannot be made.
int kpg_InitDxfthDC(tagTHDC* ctx, const char* uitvoer, const char* startBestand, const char* paalBestand,
                    const char* userPaalBestand, const char* eindBestand, int, int, double breedte,
                    double hoogte);
bool kpg_IsDxf(const tagTHDC* ctx);
// Layer of the following lines, circles, solids and inserts; layer of the following texts.
void kpg_SetDxfLayer(tagTHDC* ctx, const char* laag);
void kpg_SetTxtLayer(tagTHDC* ctx, const char* laag);
// Text style of the following texts: a STYLE entry named after the font (its file name without folder
// and extension), with the font file as given; programMap is where the font file lies (not written).
void kpg_SetDxfFont(tagTHDC* ctx, const char* font, const char* programMap);
// Text height of the following texts and attributes, in drawing units. On a figure context the following texts
// become a drawing's texts of that height in model units (0 gives them the numbered font's size again).
void kpg_SetTxtSize(tagTHDC* ctx, double hoogte);
// The text height in model units that kpg_SetTxtSize gave a figure context; 0 when it has none.
double kpg_ModelTekstHoogte(const tagTHDC* ctx);
// A filled four-corner solid in DXF vertex order (1, 2, 4, 3 around the outline).
void kpg_DxfSolid(tagTHDC* ctx, const double x[4], const double y[4]);
// A block insertion; attributes follow between kpg_DxfAttStart and kpg_DxfAttEnd.
void kpg_DxfInsBlock(tagTHDC* ctx, const char* blok, double x, double y, double xSchaal, double ySchaal,
                     double hoek);
void kpg_DxfAttStart(tagTHDC* ctx);
void kpg_DxfAttrib(tagTHDC* ctx, double x, double y, const char* waarde, const char* tag, int);
void kpg_DxfAttEnd(tagTHDC* ctx);
// Text with its angle (degrees) and alignment code (dazar_fig.h); n -1 for the whole text.
void kpg_TextOut(tagTHDC* ctx, double x, double y, double hoek, int uitlijning, const char* tekst, int n);
// Finishes the file (blocks, entities, end template) and renames it into place; returns 0 when writing
// failed (the temporary file is then removed). kpg_End (dazar_fig.h) calls it for a DXF context.
int kpg_DxfEnd(tagTHDC* ctx);
// Drops the file being written (an aborted drawing): the temporary file is removed, the target untouched.
void kpg_DxfAfbreken(tagTHDC* ctx);
// Where the writer reports what it leaves out (a pile-block file that does not parse); null restores the
// default (standard error).
void kpg_DxfZetSpoor(void (*spoor)(const char*));

// Entry points of the figure primitives for output kind 6 (dazar_fig.cpp routes to them). Points
// are in the local axes; the writer turns them into drawing coordinates.
void kpg_DxfMoveTo(tagTHDC* ctx, double x, double y);
void kpg_DxfLineTo(tagTHDC* ctx, double x, double y);
void kpg_DxfCirkel(tagTHDC* ctx, double x, double y, double straal);
void kpg_DxfPolyLijn(tagTHDC* ctx, const std::vector<std::pair<double, double>>& punten, bool gesloten);
void kpg_DxfTekst(tagTHDC* ctx, double x, double y, double hoek, int uitlijning, const std::string& tekst);

// ---- reader --------------------------------------------------------------------------------------

inline constexpr size_t kDxfMaxBestand = 256u * 1024u * 1024u;
inline constexpr size_t kDxfMaxEntiteiten = 2000000;
inline constexpr size_t kDxfMaxNaam = 80;

// One line read (mm). omgekeerd: the line runs the other way; its ends are swapped before use.
struct DxfLijn {
    std::string naam;  // UTF-8, at most 80 bytes; empty when no name was found
    double x1 = 0, y1 = 0, z1 = 0;
    double x2 = 0, y2 = 0, z2 = 0;
    int omgekeerd = 0;
    std::string handle;  // the entity's handle (for group members)
};

// Where the names of the lines come from. Naming rules:
//  - tekst: a TEXT or MTEXT on tekstLaag names the line nearest to its insertion point, when the
//    distance to the segment is at most max(1000 mm, 5 text heights);
//  - xdata: the first 1000 string after the 1001 application code xdataCode;
//  - blok: the value of the ATTRIB with tag blokAttribuut under an INSERT of block blokNaam names the
//    line nearest to the insertion point, by the same distance rule;
//  - groep: a GROUP object whose name begins with groepCode names its member lines with the rest of
//    its name.
// A name found by extended data or a group wins over a text or attribute nearby.
struct DxfLeesOpties {
    std::string laag;
    bool tekst = false;
    std::string tekstLaag;
    bool xdata = false;
    std::string xdataCode;
    bool blok = false;
    std::string blokNaam;
    std::string blokAttribuut;
    bool groep = false;
    std::string groepCode;
    int soort = 0;  // 1 grid lines, 0 beams (kept for the caller; the rules are the same)
};

struct DxfDocument {
    std::string tekst;      // the file's bytes
    bool utf8 = false;      // R2007 and later
    std::string versie;     // $ACADVER
    bool open = false;
};

// Opens and checks a DXF file; 0 when it cannot be read, is binary, empty or too large.
int kpg_Dxfin_Open(DxfDocument* doc, const char* bestand);
// The same from bytes in memory (the tests and the fuzzer).
int kpg_Dxfin_OpenTekst(DxfDocument* doc, std::string tekst);
// The lines of the layer with their names; returns their count, 0 when none or when the file is
// malformed or too large. vlag: 1 when the layer holds polylines or lines outside the XY plane.
int kpg_Dxfin_Lines(DxfDocument* doc, const DxfLeesOpties& opties, std::vector<DxfLijn>* lijnen, int* vlag);
// Rounds every coordinate to a multiple of `stap` (mm).
void kpg_RoundLijnen(std::vector<DxfLijn>* lijnen, double stap);
// Smallest and largest x, y, z over all ends; vlag as above is passed through unchanged.
void kpg_GetLijnenMinMax(const std::vector<DxfLijn>& lijnen, double min[3], double max[3]);
void kpg_Dxfin_FreeEntities(std::vector<DxfLijn>* lijnen);
void kpg_Dxfin_Close(DxfDocument* doc);

// The BLOCK definitions of a DXF file of any version made fit for an R12 file: handles, owner
// references, subclass markers and extended data left out, LWPOLYLINE written as POLYLINE, MTEXT as
// TEXT, entities that R12 does not know left out. Each block is returned as its R12 group text
// (BLOCK .. ENDBLK); layers used are added to `lagen`. False when the file does not parse.
bool kpg_DxfBlokkenR12(std::string_view tekst, std::vector<std::pair<std::string, std::string>>* blokken,
                       std::vector<std::string>* lagen);
