// dazar.cpp - report half of our print engine: layout into pages, text and CSV output.
#include "dazar.h"
#include "kplib_texts.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale.h>

namespace {

constexpr int kKopRegels = 2;  // page label and a blank line above the body

int gDoorlopendBladNummer = 1;

// The byte length of the UTF-8 code point that starts at s[i] (a stray byte counts as one).
size_t CodePuntLengte(const std::string& s, size_t i)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    return std::min(n, s.size() - i);
}

// Splits UTF-8 text into code points (each kept as its byte string).
std::vector<std::string> CodePunten(const std::string& s)
{
    std::vector<std::string> uit;
    uit.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const size_t n = CodePuntLengte(s, i);
        uit.emplace_back(s, i, n);
        i += n;
    }
    return uit;
}

// The number of code points, counted without splitting the text.
int Lengte(const std::string& s)
{
    int n = 0;
    for (size_t i = 0; i < s.size(); i += CodePuntLengte(s, i))
        ++n;
    return n;
}

std::string Griekse(char c)
{
    static const char* klein[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ",
                                    "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
    static const char* groot[26] = {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
                                    "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
    if (c >= 'a' && c <= 'z')
        return klein[c - 'a'];
    if (c >= 'A' && c <= 'Z')
        return groot[c - 'A'];
    return std::string(1, c);
}

// Attribute letter i of an attribute text applies to column i; blank beyond its end. Only the letters the
// pages know count.
char AttribuutOp(const std::string& attribuut, int kolom)
{
    const char a = kolom >= 0 && kolom < static_cast<int>(attribuut.size()) ? attribuut[static_cast<size_t>(kolom)] : ' ';
    return (a == 'F' || a == 'H' || a == 'I' || a == 'C' || a == 'E' || a == 'G' || a == 'J') ? a : ' ';
}

// Appends the code point of n bytes at t[i] as shown under its attribute: a Symbol letter ("H") becomes its
// Greek letter.
void VoegGetoondToe(std::string& uit, char attribuut, const std::string& t, size_t i, size_t n)
{
    if ((attribuut == 'H' || attribuut == 'J') && n == 1)
        uit += Griekse(t[i]);
    else
        uit.append(t, i, n);
}

// True when no attribute letter applies from column kolom on: the text is shown as it is, in one run.
bool GeenAttribuutVanaf(const std::string& attribuut, int kolom)
{
    if (kolom < 0)
        return false;
    for (size_t i = static_cast<size_t>(kolom); i < attribuut.size(); ++i)
        if (AttribuutOp(attribuut, static_cast<int>(i)) != ' ')
            return false;
    return true;
}

// Text placed at a column of a line as the pages show it (Symbol letters in Greek): the CSV fields hold the
// same characters as the printed line.
std::string Getoond(const std::string& attribuut, int kolom, const std::string& tekst)
{
    if (GeenAttribuutVanaf(attribuut, kolom))
        return tekst;
    std::string uit;
    int k = kolom;
    for (size_t i = 0; i < tekst.size(); ++k) {
        const size_t n = CodePuntLengte(tekst, i);
        VoegGetoondToe(uit, AttribuutOp(attribuut, k), tekst, i, n);
        i += n;
    }
    return uit;
}

KpgDocument& Doc(tagTHDC* ctx)
{
    if (!ctx->doc)
        kpg_InitPrintJob(ctx, KpgInstellingen{});
    return *ctx->doc;
}

KpgPagina& HuidigePagina(tagTHDC* ctx);

void NieuwePagina(tagTHDC* ctx)
{
    KpgDocument& d = Doc(ctx);
    KpgPagina p;
    p.nummer = d.paginas.empty() ? (d.inst.paginaNummering == 1   ? d.inst.projectBladNummer
                                    : d.inst.paginaNummering == 2 ? gDoorlopendBladNummer
                                                                  : 1)
                                 : d.paginas.back().nummer + 1;
    std::string label = d.inst.bladPrefix + std::to_string(p.nummer);
    p.runs.push_back({0, std::max(0, d.inst.tekensPerRegel - Lengte(label)), label, ' ', 2});
    d.paginas.push_back(std::move(p));
    d.regel = kKopRegels;
    if (d.kop && d.kopRegelsOver > 0 && !d.inKop) {
        d.inKop = true;
        d.kop(ctx, d.kopArg);
        d.inKop = false;
    }
}

KpgPagina& HuidigePagina(tagTHDC* ctx)
{
    KpgDocument& d = Doc(ctx);
    if (d.paginas.empty())
        NieuwePagina(ctx);
    return d.paginas.back();
}

// Reserves the next line of the body and returns its number.
int VolgendeRegel(tagTHDC* ctx)
{
    KpgDocument& d = Doc(ctx);
    if (d.paginas.empty() || d.regel >= d.inst.regelsPerPagina)
        NieuwePagina(ctx);
    if (!d.inKop && d.kopRegelsOver > 0 && --d.kopRegelsOver == 0)
        d.kop = nullptr;
    return d.regel++;
}

// Places text at a column of a line, split into runs by the context's attribute letters
// (letter i applies to column i of the line).
void Plaats(tagTHDC* ctx, int regel, int kolom, const std::string& tekst)
{
    KpgPagina& p = HuidigePagina(ctx);
    if (tekst.empty())
        return;
    if (GeenAttribuutVanaf(ctx->attribuut, kolom)) {
        p.runs.push_back(KpgTekstRun{regel, kolom, tekst, ' ', ctx->iFont});
        return;
    }
    const size_t eerste = p.runs.size();
    int k = kolom;
    for (size_t i = 0; i < tekst.size(); ++k) {
        const size_t n = CodePuntLengte(tekst, i);
        const char attr = AttribuutOp(ctx->attribuut, k);
        if (p.runs.size() == eerste || attr != p.runs.back().attribuut)
            p.runs.push_back(KpgTekstRun{regel, k, {}, attr, ctx->iFont});
        VoegGetoondToe(p.runs.back().tekst, attr, tekst, i, n);
        i += n;
    }
}

std::string Trim(const std::string& s)
{
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

void PrintRegel(tagTHDC* ctx, const std::string& tekst, std::vector<std::string> velden)
{
    if (kpg_IsXmlModus(ctx))
        return;
    const int r = VolgendeRegel(ctx);
    Plaats(ctx, r, 0, tekst);
    if (!ctx->doc->inKop || ctx->doc->kopNu)  // a heading repeated at a page break is no data
        ctx->doc->csvRijen.push_back(std::move(velden));
}

std::string Tekst(const char* t, int lengte)
{
    if (!t)
        return {};
    return lengte < 0 ? std::string(t) : std::string(t, strnlen(t, static_cast<size_t>(lengte)));
}

// One conversion formatted in the C locale.
struct CLocale {
    locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    ~CLocale() { freelocale(c); }
};

// A text conversion %[-][width][.precision]s with width and precision counted in characters, not bytes, so
// that "2\xC3\x98" + "20" takes four columns like any other four-character text.
std::string TekstVeld(const std::string& sub, const char* s)
{
    bool links = false;
    size_t i = 1;
    while (i < sub.size() && std::strchr("-+ #0'", sub[i]))
        links = links || sub[i++] == '-';
    int breedte = 0, precisie = -1;
    while (i < sub.size() && sub[i] >= '0' && sub[i] <= '9')
        breedte = std::min(breedte * 10 + (sub[i++] - '0'), 100000);
    if (i < sub.size() && sub[i] == '.') {
        precisie = 0;
        ++i;
        while (i < sub.size() && sub[i] >= '0' && sub[i] <= '9')
            precisie = std::min(precisie * 10 + (sub[i++] - '0'), 100000);
    }
    const std::string t = s ? s : "";
    size_t eind = 0;
    int tekens = 0;
    while (eind < t.size() && (precisie < 0 || tekens < precisie)) {
        eind += CodePuntLengte(t, eind);
        ++tekens;
    }
    std::string v = t.substr(0, eind);
    const int vul = breedte - tekens;
    if (vul > 0)
        v = links ? v + std::string(static_cast<size_t>(vul), ' ') : std::string(static_cast<size_t>(vul), ' ') + v;
    return v;
}

// One conversion of a printf format as the caller wrote it.
struct Conversie {
    std::string sub;        // the whole conversion, '*' replaced by the values taken
    std::string lengteMod;  // h, l, ll, L, ...
    char conv = '\0';
};

// Reads the conversion at p (just after its '%' sign is p[0] == '%'); takes the '*' values from a.
Conversie LeesConversie(const char*& p, va_list* a)
{
    // %[flags][width][.precision][length]conversion
    const char* start = p++;
    while (*p && std::strchr("-+ #0'", *p))
        ++p;
    int breedte = 0, precisie = -1;
    bool sterB = false, sterP = false;
    if (*p == '*') { sterB = true; ++p; } else while (*p >= '0' && *p <= '9') ++p;
    if (*p == '.') {
        ++p;
        if (*p == '*') { sterP = true; ++p; } else while (*p >= '0' && *p <= '9') ++p;
    }
    Conversie c;
    while (*p && std::strchr("hlLqjzt", *p))
        c.lengteMod += *p++;
    c.conv = *p ? *p++ : '\0';
    c.sub.assign(start, p);
    if (sterB) breedte = va_arg(*a, int);
    if (sterP) precisie = va_arg(*a, int);
    // Replace '*' by the values taken, so each conversion formats on its own.
    if (sterB || sterP) {
        std::string s2;
        bool eerste = true;
        for (char ch : c.sub) {
            if (ch == '*') {
                s2 += std::to_string(eerste && sterB ? breedte : precisie);
                eerste = false;
            } else s2 += ch;
        }
        c.sub = s2;
    }
    return c;
}

std::string FormatEen(const char* fmt, ...);

// Formats one conversion with its value taken from a, in the C locale.
std::string FormatConversie(const Conversie& c, va_list* a)
{
    switch (c.conv) {
    case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'c':
        if (c.lengteMod == "ll" || c.lengteMod == "q" || c.lengteMod == "j")
            return FormatEen(c.sub.c_str(), va_arg(*a, long long));
        if (c.lengteMod == "l" || c.lengteMod == "z" || c.lengteMod == "t")
            return FormatEen(c.sub.c_str(), va_arg(*a, long));
        return FormatEen(c.sub.c_str(), va_arg(*a, int));
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        if (c.lengteMod == "L")
            return FormatEen(c.sub.c_str(), va_arg(*a, long double));
        return FormatEen(c.sub.c_str(), va_arg(*a, double));
    case 's':
        return TekstVeld(c.sub, va_arg(*a, const char*));
    case 'p':
        return FormatEen(c.sub.c_str(), va_arg(*a, void*));
    default:  // an unknown conversion prints as written and takes no value
        return c.sub;
    }
}

// One printf conversion formatted in the C locale.
std::string FormatEen(const char* fmt, ...)
{
    static CLocale cl;
    locale_t oud = uselocale(cl.c);
    va_list a;
    va_start(a, fmt);
    char buf[512];
    int n = std::vsnprintf(buf, sizeof buf, fmt, a);
    va_end(a);
    std::string s;
    if (n >= static_cast<int>(sizeof buf)) {
        s.resize(static_cast<size_t>(n) + 1);
        va_start(a, fmt);
        std::vsnprintf(s.data(), s.size(), fmt, a);
        va_end(a);
        s.resize(static_cast<size_t>(n));
    } else if (n > 0) {
        s.assign(buf, static_cast<size_t>(n));
    }
    uselocale(oud);
    return s;
}

// printf in the C locale, text widths in characters.
std::string VFormatC(const char* fmt, va_list* a)
{
    std::string s;
    for (const char* p = fmt ? fmt : ""; *p;) {
        if (*p != '%') {
            s += *p++;
        } else if (p[1] == '%') {
            s += '%';
            p += 2;
        } else {
            const Conversie c = LeesConversie(p, a);
            s += FormatConversie(c, a);
        }
    }
    return s;
}

std::string CsvVeld(std::string v, bool komma, char sep)
{
    // Only a number takes the decimal comma; texts such as "n.v.t." stay as they are.
    const bool getal = !v.empty() && v.find_first_not_of("0123456789+-.eE") == std::string::npos &&
                       v.find_first_of("0123456789") != std::string::npos;
    if (komma && getal)
        std::replace(v.begin(), v.end(), '.', ',');
    if (v.find(sep) != std::string::npos || v.find('"') != std::string::npos) {
        std::string q = "\"";
        for (char c : v)
            q += c == '"' ? std::string("\"\"") : std::string(1, c);
        return q + "\"";
    }
    return v;
}

}  // namespace

void kpg_InitPrintJob(tagTHDC* ctx, const KpgInstellingen& inst)
{
    ctx->doc = std::make_shared<KpgDocument>();
    ctx->doc->inst = inst;
    ctx->doc->inst.regelsPerPagina = std::max(inst.regelsPerPagina, kKopRegels + 2);
    ctx->doc->inst.tekensPerRegel = std::max(inst.tekensPerRegel, 20);
}

int kpg_EndPrintJob(tagTHDC* ctx)
{
    KpgDocument& d = Doc(ctx);
    const int volgend = d.paginas.empty() ? (d.inst.paginaNummering == 1 ? d.inst.projectBladNummer
                                             : d.inst.paginaNummering == 2 ? gDoorlopendBladNummer
                                                                           : 1)
                                          : d.paginas.back().nummer + 1;
    if (d.inst.paginaNummering == 2)
        gDoorlopendBladNummer = volgend;
    return volgend;
}

void kpg_SetDoorlopendBladNummer(int nummer) { gDoorlopendBladNummer = std::max(1, nummer); }
int kpg_GetDoorlopendBladNummer() { return gDoorlopendBladNummer; }

std::string kpg_SymboolNaarGrieks(const std::string& tekst)
{
    std::string uit;
    for (char c : tekst)
        uit += Griekse(c);
    return uit;
}

void kpg_VPrintf(tagTHDC* ctx, const char* format, va_list args)
{
    std::string regel;
    std::vector<std::string> velden;
    std::string letterlijk;
    // The characters of the line so far, counted on from the start of its last character as the line grows
    // (the same count as Lengte(regel), without walking the whole line again for every field).
    size_t laatsteBegin = 0;
    int voorLaatste = 0;
    auto lengteRegel = [&] {
        size_t i = laatsteBegin;
        int n = voorLaatste;
        while (i < regel.size()) {
            laatsteBegin = i;
            voorLaatste = n++;
            i += CodePuntLengte(regel, i);
        }
        return n;
    };
    // Each field as the line shows it: its text from the column where it starts in the line.
    auto sluitLetterlijk = [&] {
        const std::string t = Trim(Getoond(ctx->attribuut, lengteRegel() - Lengte(letterlijk), letterlijk));
        if (!t.empty())
            velden.push_back(t);
        letterlijk.clear();
    };
    va_list a;
    va_copy(a, args);
    for (const char* p = format ? format : ""; *p;) {
        if (*p != '%') {
            regel += *p;
            letterlijk += *p++;
            continue;
        }
        if (p[1] == '%') {
            regel += '%';
            letterlijk += '%';
            p += 2;
            continue;
        }
        const Conversie c = LeesConversie(p, &a);
        const std::string v = FormatConversie(c, &a);
        sluitLetterlijk();
        velden.push_back(Trim(Getoond(ctx->attribuut, lengteRegel(), v)));
        regel += v;
    }
    va_end(a);
    sluitLetterlijk();
    PrintRegel(ctx, regel, std::move(velden));
}

std::string kpg_VFormat(const char* format, va_list args)
{
    va_list a;
    va_copy(a, args);
    std::string s = VFormatC(format, &a);
    va_end(a);
    return s;
}

std::string kpg_Format(const char* format, ...)
{
    va_list a;
    va_start(a, format);
    std::string s = VFormatC(format, &a);
    va_end(a);
    return s;
}

std::string kpg_KapTekens(const std::string& tekst, size_t tekens)
{
    const std::vector<std::string> cp = CodePunten(tekst);
    if (cp.size() <= tekens) return tekst;
    std::string s;
    for (size_t i = 0; i < tekens; ++i) s += cp[i];
    return s;
}

void kpg_Printf(tagTHDC* ctx, const char* format, ...)
{
    va_list a;
    va_start(a, format);
    kpg_VPrintf(ctx, format, a);
    va_end(a);
}

void kpg_PrintLine(tagTHDC* ctx, const char* text, int lengte)
{
    const std::string t = Tekst(text, lengte);
    std::vector<std::string> velden;
    if (!Trim(t).empty())
        velden.push_back(Trim(Getoond(ctx->attribuut, 0, t)));
    PrintRegel(ctx, t, std::move(velden));
}

void kpg_PrintSkipLine(tagTHDC* ctx, int n)
{
    if (kpg_IsXmlModus(ctx))
        return;
    KpgDocument& d = Doc(ctx);
    for (int i = 0; i < n; ++i) {
        if (!d.paginas.empty() && d.regel >= d.inst.regelsPerPagina)
            return;  // empty lines never start a page
        VolgendeRegel(ctx);
        if (!d.inKop || d.kopNu)
            d.csvRijen.emplace_back();
    }
}

void kpg_PrintUnderLine(tagTHDC* ctx)
{
    if (kpg_IsXmlModus(ctx))
        return;
    KpgDocument& d = Doc(ctx);
    KpgPagina& p = HuidigePagina(ctx);
    const int vorige = d.regel - 1;
    int van = -1, tot = 0;
    for (const KpgTekstRun& r : p.runs) {
        if (r.regel != vorige || vorige < kKopRegels)
            continue;
        const std::string t = r.tekst;
        const size_t b = t.find_first_not_of(' ');
        if (b == std::string::npos)
            continue;
        const int rvan = r.kolom + static_cast<int>(b);
        const int rtot = r.kolom + Lengte(t.substr(0, t.find_last_not_of(' ') + 1));
        van = van < 0 ? rvan : std::min(van, rvan);
        tot = std::max(tot, rtot);
    }
    if (van < 0)
        return;
    const int r = VolgendeRegel(ctx);
    d.paginas.back().lijnen.push_back({r, van, tot});
}

void kpg_PrintRight(tagTHDC* ctx, const char* text, int lengte)
{
    if (kpg_IsXmlModus(ctx))
        return;
    const std::string t = Tekst(text, lengte);
    const int r = VolgendeRegel(ctx);
    const int kolom = std::max(0, ctx->doc->inst.tekensPerRegel - Lengte(t));
    Plaats(ctx, r, kolom, t);
    if (!ctx->doc->inKop || ctx->doc->kopNu)
        ctx->doc->csvRijen.push_back({Trim(Getoond(ctx->attribuut, kolom, t))});
}

void kpg_PrintAt(tagTHDC* ctx, float kolom, const char* text, int lengte)
{
    if (kpg_IsXmlModus(ctx))
        return;
    const std::string t = Tekst(text, lengte);
    const int r = VolgendeRegel(ctx);
    const int k = std::max(0, static_cast<int>(kolom));
    Plaats(ctx, r, k, t);
    if (!ctx->doc->inKop || ctx->doc->kopNu)
        ctx->doc->csvRijen.push_back({Trim(Getoond(ctx->attribuut, k, t))});
}

void kpg_PrintRightAt(tagTHDC* ctx, int kolom, const char* text, int lengte)
{
    if (kpg_IsXmlModus(ctx))
        return;
    const std::string t = Tekst(text, lengte);
    const int r = VolgendeRegel(ctx);
    const int k = std::max(0, kolom - Lengte(t));
    Plaats(ctx, r, k, t);
    if (!ctx->doc->inKop || ctx->doc->kopNu)
        ctx->doc->csvRijen.push_back({Trim(Getoond(ctx->attribuut, k, t))});
}

void kpg_Sel_font(tagTHDC* ctx, int font) { ctx->iFont = font; }

void kpg_SetAttrib(tagTHDC* ctx, const char* attribuut) { ctx->attribuut = attribuut ? attribuut : ""; }

void kpg_PrintVrij(tagTHDC* ctx, const int32_t blok[2], int /*mode*/, float extraMm,
                   KpgKopRoutine kop, void* kopArg, int flag)
{
    if (kpg_IsXmlModus(ctx))
        return;
    KpgDocument& d = Doc(ctx);
    constexpr float kRegelHoogteMm = 25.4f / 6.0f;  // six lines to the inch
    int n = std::max(0, blok ? blok[0] : 0);
    if (extraMm > 0)
        n += static_cast<int>(extraMm / kRegelHoogteMm + 0.999f);
    const int ruimte = d.paginas.empty() ? 0 : d.inst.regelsPerPagina - d.regel;
    d.kop = kop;
    d.kopArg = kopArg;
    d.kopRegelsOver = n;
    const bool nieuw = n > 0 && (d.paginas.empty() || (n > ruimte && d.regel > kKopRegels));
    if (nieuw) {
        d.kopNu = flag != 0;
        NieuwePagina(ctx);  // prints the heading at the top
        d.kopNu = false;
    }
    if (flag && kop && !nieuw && !d.inKop) {
        d.inKop = d.kopNu = true;
        kop(ctx, kopArg);
        d.inKop = d.kopNu = false;
    }
}

void kpg_SkipToNextPage(tagTHDC* ctx, int /*mode*/, float /*rest*/)
{
    if (kpg_IsXmlModus(ctx))
        return;
    KpgDocument& d = Doc(ctx);
    // A page that holds nothing below its heading is the next page already.
    if (d.paginas.empty() || d.regel <= kKopRegels)
        return;
    d.regel = d.inst.regelsPerPagina;
}

void kpg_FigStart(tagTHDC* ctx, float hoogteMm)
{
    if (kpg_IsXmlModus(ctx))
        return;
    constexpr float kRegelHoogteMm = 25.4f / 6.0f;
    const int n = std::max(1, static_cast<int>(hoogteMm / kRegelHoogteMm + 0.999f));
    const int32_t blok[2] = {n, 0};
    kpg_PrintVrij(ctx, blok, 0, 0.0f, nullptr, nullptr, 0);
    KpgDocument& d = Doc(ctx);
    // The area is kept free on the page; its lines stay empty.
    for (int i = 0; i < n; ++i) {
        if (!d.paginas.empty() && d.regel >= d.inst.regelsPerPagina)
            break;
        VolgendeRegel(ctx);
    }
}

void kpg_FigEnd(tagTHDC* /*ctx*/) {}

const char* XmlLoadCombinationType(int type)
{
    // The keywords of the combination types in the XML files of the program.
    switch (type) {
    case 1: return "Fundamental";
    case 2: return "Characteristic";
    case 3: return "QuasiPermanent";
    case 6: return "Fire";
    case 7: return "Permanent";
    case 8: return "Frequent";
    case 9: return "Accidental";
    case 10: return "Earthquake";
    default: return "Unknown";
    }
}

void kpg_NumberOfRegularLinesToKeepTogether(tagTHDC* ctx, int n)
{
    const int32_t blok[2] = {n, 0};
    kpg_PrintVrij(ctx, blok, 2, 0.0f, nullptr, nullptr, 0);
}

void kpg_PrintFiguur(tagTHDC* ctx, int regels, std::shared_ptr<const KpgTekening> tekening)
{
    if (!ctx || !tekening || regels < 1)
        return;
    KpgDocument& d = Doc(ctx);
    // A figure never spans a page break: at most the body of one page.
    regels = std::min(regels, d.inst.regelsPerPagina - kKopRegels);
    const int32_t blok[2] = {regels, 0};
    kpg_PrintVrij(ctx, blok, 2, 0.0f, nullptr, nullptr, 0);
    const int eerste = VolgendeRegel(ctx);
    for (int i = 1; i < regels; ++i)
        VolgendeRegel(ctx);
    HuidigePagina(ctx).figuren.push_back({eerste, regels, std::move(tekening)});
}

void kpg_SetTabelGeg1(tagTHDC* ctx, const char* titel, int code)
{
    if (kpg_IsXmlModus(ctx))
        return;
    KpgDocument& d = Doc(ctx);
    const std::string t = titel ? titel : "";
    // The page the next line lands on.
    int pagina = 0;
    if (d.paginas.empty())
        pagina = d.inst.paginaNummering == 1 ? d.inst.projectBladNummer
                 : d.inst.paginaNummering == 2 ? gDoorlopendBladNummer : 1;
    else
        pagina = d.paginas.back().nummer + (d.regel >= d.inst.regelsPerPagina ? 1 : 0);
    d.inhoud.push_back({t == "." ? std::string() : t, code, pagina});
}

// Tables.

bool kpg_TableDefine(int rijen, int kolommen, int kopRijen, KpgTabel* tabel, int)
{
    if (!tabel)
        return false;
    *tabel = KpgTabel{};
    if (rijen <= 0 || kolommen <= 0 || kopRijen < 0 || kopRijen > rijen)
        return false;
    tabel->rijen = rijen;
    tabel->kolommen = kolommen;
    tabel->kopRijen = kopRijen;
    tabel->kolom.resize(static_cast<size_t>(kolommen));
    tabel->ok = true;
    return true;
}

void kpg_TableDefineCol(KpgTabel* t, int kolom, int breedte, int uitlijning, int)
{
    if (!t || !t->ok || kolom < 0 || kolom >= t->kolommen)
        return;
    t->kolom[static_cast<size_t>(kolom)] = {std::max(0, breedte), uitlijning >= 0 ? 1 : -1};
}

void kpg_TableDefineCells(KpgTabel* t)
{
    if (t && t->ok)
        t->cellen.assign(static_cast<size_t>(t->rijen) * static_cast<size_t>(t->kolommen), {});
}

void kpg_TableDefineHeader(KpgTabel* t, int, const char* titel, const char* links,
                           const char* rechts, int font)
{
    if (!t || !t->ok)
        return;
    t->titel = titel ? titel : "";
    t->links = links ? links : "";
    t->rechts = rechts ? rechts : "";
    t->titelFont = font;
}

void kpg_TableDefineSubHeader(KpgTabel* t, int, const char* links, const char* rechts)
{
    if (!t || !t->ok)
        return;
    t->subLinks = links ? links : "";
    t->subRechts = rechts ? rechts : "";
}

void kpg_TableFillRow(KpgTabel* t, int rij, const char* tekst)
{
    if (!t || !t->ok || rij < 0 || rij >= t->rijen)
        return;
    if (t->cellen.empty())
        kpg_TableDefineCells(t);
    for (int k = 0; k < t->kolommen; ++k) {
        KpgTabelCel& c = t->cellen[static_cast<size_t>(rij) * static_cast<size_t>(t->kolommen) + static_cast<size_t>(k)];
        c.tekst = tekst ? tekst : "";
        c.attribuut.clear();
    }
}

void kpg_TableUnderlineRow(KpgTabel* t, int rij)
{
    if (!t || !t->ok || rij < 0 || rij >= t->rijen)
        return;
    t->onderstreept.resize(static_cast<size_t>(t->rijen), 0);
    t->onderstreept[static_cast<size_t>(rij)] = 1;
}

void kpg_TableAantalFooterLines(KpgTabel* t, int aantal)
{
    if (t && t->ok)
        t->voetRegels = std::clamp(aantal, 0, t->rijen - t->kopRijen);
}

namespace {

bool Onderstreept(const KpgTabel* t, int rij)
{
    return static_cast<size_t>(rij) < t->onderstreept.size() && t->onderstreept[static_cast<size_t>(rij)];
}

KpgTabelCel* Cel(KpgTabel* t, int rij, int kolom)
{
    if (!t || !t->ok || rij < 0 || rij >= t->rijen || kolom < 0 || kolom >= t->kolommen)
        return nullptr;
    if (t->cellen.empty())
        kpg_TableDefineCells(t);
    return &t->cellen[static_cast<size_t>(rij) * static_cast<size_t>(t->kolommen) + static_cast<size_t>(kolom)];
}

void Zet(KpgTabelCel* c, const char* attribuut, std::string tekst)
{
    if (!c)
        return;
    c->tekst = std::move(tekst);
    c->attribuut = attribuut ? attribuut : "";
}

void PrintTabelRij(KpgTabel* t, tagTHDC* ctx, int rij, const std::vector<int>& kolommen)
{
    std::string regel, attr;
    std::vector<std::string> velden;
    for (int k : kolommen) {
        const KpgTabelKolom& kol = t->kolom[static_cast<size_t>(k)];
        const KpgTabelCel& c = t->cellen[static_cast<size_t>(rij) * static_cast<size_t>(t->kolommen) + static_cast<size_t>(k)];
        const int vrij = std::max(0, kol.breedte - Lengte(c.tekst));
        const std::string cel = kol.uitlijning > 0 ? std::string(static_cast<size_t>(vrij), ' ') + c.tekst
                                                   : c.tekst + std::string(static_cast<size_t>(vrij), ' ');
        // A one-letter cell attribute covers the whole cell; a longer one is per character.
        std::string a = c.attribuut.size() == 1 ? std::string(static_cast<size_t>(Lengte(cel)), c.attribuut[0])
                                                : std::string(static_cast<size_t>(kol.uitlijning > 0 ? vrij : 0), ' ') + c.attribuut;
        a.resize(static_cast<size_t>(Lengte(cel)), ' ');
        if (!regel.empty()) {
            regel += ' ';
            attr += ' ';
        }
        regel += cel;
        attr += a;
        velden.push_back(Trim(Getoond(a, 0, cel)));
    }
    const std::string oud = ctx->attribuut;
    ctx->attribuut = attr;
    const int r = VolgendeRegel(ctx);
    Plaats(ctx, r, 0, regel);
    ctx->attribuut = oud;
    if (!ctx->doc->inKop || ctx->doc->kopNu)
        ctx->doc->csvRijen.push_back(std::move(velden));
}

struct TabelKop {
    KpgTabel* t;
    const std::vector<int>* kolommen;
};

void PrintTabelKop(tagTHDC* ctx, void* arg)
{
    auto* k = static_cast<TabelKop*>(arg);
    const int oudFont = ctx->iFont;
    if (!k->t->titel.empty()) {
        ctx->iFont = k->t->titelFont;
        PrintRegel(ctx, k->t->titel, {k->t->titel});
        ctx->iFont = oudFont;
    }
    if (!k->t->subLinks.empty() || !k->t->subRechts.empty()) {
        // the right text ends where the last printed column ends
        int breedte = 0;
        for (int kol : *k->kolommen)
            breedte += (breedte > 0 ? 1 : 0) + k->t->kolom[static_cast<size_t>(kol)].breedte;
        const int vrij = std::max(k->t->subLinks.empty() || k->t->subRechts.empty() ? 0 : 1,
                                  breedte - Lengte(k->t->subLinks) - Lengte(k->t->subRechts));
        PrintRegel(ctx, k->t->subLinks + std::string(static_cast<size_t>(vrij), ' ') + k->t->subRechts,
                   {k->t->subLinks, k->t->subRechts});
    }
    for (int r = 0; r < k->t->kopRijen; ++r) {
        PrintTabelRij(k->t, ctx, r, *k->kolommen);
        if (Onderstreept(k->t, r))
            kpg_PrintUnderLine(ctx);
    }
}

}  // namespace

void kpg_TableCell_Text(KpgTabel* t, int rij, int kolom, const char* format, const char* attribuut, const char* waarde)
{
    Zet(Cel(t, rij, kolom), attribuut, kpg_Format(format && *format ? format : "%s", waarde ? waarde : ""));
}

void kpg_TableCell_Int(KpgTabel* t, int rij, int kolom, const char* format, const char* attribuut, int waarde)
{
    Zet(Cel(t, rij, kolom), attribuut, kpg_Format(format && *format ? format : "%d", waarde));
}

void kpg_TableCell_Double(KpgTabel* t, int rij, int kolom, const char* format, const char* attribuut, double waarde)
{
    Zet(Cel(t, rij, kolom), attribuut, kpg_Format(format && *format ? format : "%g", waarde));
}

void kpg_TablePrint(KpgTabel* t, tagTHDC* ctx, int /*mode*/, const int* volgorde, int aantal)
{
    if (kpg_IsXmlModus(ctx))
        return;
    if (!t || !t->ok || !ctx)
        return;
    if (t->cellen.empty())
        kpg_TableDefineCells(t);
    std::vector<int> kolommen;
    if (volgorde && aantal > 0) {
        for (int i = 0; i < aantal; ++i)
            if (volgorde[i] >= 0 && volgorde[i] < t->kolommen)
                kolommen.push_back(volgorde[i]);
    } else {
        for (int k = 0; k < t->kolommen; ++k)
            kolommen.push_back(k);
    }
    kolommen.erase(std::remove_if(kolommen.begin(), kolommen.end(),
                                  [&](int k) {
                                      return static_cast<size_t>(k) < t->verborgen.size() &&
                                             t->verborgen[static_cast<size_t>(k)];
                                  }),
                   kolommen.end());
    TabelKop kop{t, &kolommen};
    int kopRegels = (t->titel.empty() ? 0 : 1) + (t->subLinks.empty() && t->subRechts.empty() ? 0 : 1);
    for (int r = 0; r < t->kopRijen; ++r)
        kopRegels += 1 + (Onderstreept(t, r) ? 1 : 0);
    // The lines a row takes from row r on: the row and its rule; the last body row also takes the footer rows.
    const int voet = std::clamp(t->voetRegels, 0, t->rijen - t->kopRijen);
    const int laatsteRomp = t->rijen - voet - 1;
    auto regelsVanaf = [&](int r) {
        const int tot = r == laatsteRomp || (r > laatsteRomp && r == t->kopRijen) ? t->rijen : r + 1;
        int n = 0;
        for (int i = r; i < tot; ++i)
            n += 1 + (Onderstreept(t, i) ? 1 : 0);
        return n;
    };
    // The head with the first row stays together; every later row keeps the head above it.
    const int32_t eerste[2] = {kopRegels + (t->rijen > t->kopRijen ? regelsVanaf(t->kopRijen) : 0), 0};
    kpg_PrintVrij(ctx, eerste, 2, 0.0f, nullptr, nullptr, 1);
    PrintTabelKop(ctx, &kop);
    for (int r = t->kopRijen; r < t->rijen; ++r) {
        // footer rows were kept with the last body row
        if (r <= laatsteRomp || r == t->kopRijen) {
            const int32_t blok[2] = {regelsVanaf(r), 0};
            kpg_PrintVrij(ctx, blok, 1, 0.0f, PrintTabelKop, &kop, 0);
        }
        PrintTabelRij(t, ctx, r, kolommen);
        if (Onderstreept(t, r))
            kpg_PrintUnderLine(ctx);
    }
    ctx->doc->kop = nullptr;
    ctx->doc->kopRegelsOver = 0;
    std::vector<std::pair<int, std::string>> opm = t->opmerkingen;
    std::stable_sort(opm.begin(), opm.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [nr, tabel] : opm) {
        std::string tekst = tabel.empty() ? std::string() : GetResTekst(nullptr, tabel.c_str(), nr + 1);
        bool opgelost = false;
        if (tekst.rfind("{norm}", 0) == 0)
            tekst = kplib::ResolveNormString(tekst, t->norm, &opgelost);
        if (tekst.empty())
            tekst = "[" + std::to_string(nr) + "]";
        const int32_t blok[2] = {1, 0};
        kpg_PrintVrij(ctx, blok, 1, 0.0f, nullptr, nullptr, 0);
        kpg_PrintLine(ctx, tekst.c_str(), -1);
    }
}

void kpg_TableHideColumns(KpgTabel* t, const int* kolommen, int aantal)
{
    if (!t || !kolommen)
        return;
    t->verborgen.resize(static_cast<size_t>(std::max(0, t->kolommen)), 0);
    for (int i = 0; i < aantal; ++i)
        if (kolommen[i] >= 0 && kolommen[i] < t->kolommen)
            t->verborgen[static_cast<size_t>(kolommen[i])] = 1;
}

void kpg_TableShowColumns(KpgTabel* t, const int* kolommen, int aantal)
{
    if (!t || !kolommen)
        return;
    t->verborgen.resize(static_cast<size_t>(std::max(0, t->kolommen)), 0);
    for (int i = 0; i < aantal; ++i)
        if (kolommen[i] >= 0 && kolommen[i] < t->kolommen)
            t->verborgen[static_cast<size_t>(kolommen[i])] = 0;
}

void kpg_TableAddOpmNr(KpgTabel* t, char* opmerking, int grootte, int nummer, const char* tekstTabel)
{
    if (!t || nummer < 0)
        return;
    const std::string tabel = tekstTabel ? tekstTabel : "";
    const bool bekend = std::any_of(t->opmerkingen.begin(), t->opmerkingen.end(),
                                    [&](const auto& o) { return o.first == nummer && o.second == tabel; });
    if (!bekend)
        t->opmerkingen.emplace_back(nummer, tabel);
    if (!opmerking || grootte <= 0)
        return;
    const std::string nr = std::to_string(nummer);
    const std::string oud = opmerking;
    if (("," + oud + ",").find("," + nr + ",") != std::string::npos)
        return;
    const std::string nieuw = oud.empty() ? nr : oud + "," + nr;
    if (nieuw.size() + 1 > static_cast<size_t>(grootte))
        return;
    std::memcpy(opmerking, nieuw.c_str(), nieuw.size() + 1);
}

void kpg_TableClearOpmerkingen(KpgTabel* t)
{
    if (t)
        t->opmerkingen.clear();
}

void kpg_TableFree(KpgTabel* t)
{
    if (t)
        *t = KpgTabel{};
}

// Outputs.

std::string kpg_TekstUitvoer(const KpgDocument& doc)
{
    // One character cell of a line: the bytes of the code point it shows (at most four).
    struct Cel {
        char b[4];
        unsigned char n;
        bool Blanco() const { return n == 1 && b[0] == ' '; }
    };
    static constexpr Cel kBlanco{{' ', 0, 0, 0}, 1};
    const size_t aantalRegels = static_cast<size_t>(std::max(0, doc.inst.regelsPerPagina));
    std::vector<std::vector<Cel>> regels(aantalRegels);  // kept from page to page
    std::string regel;                                   // the bytes of one line
    std::string uit;
    // Room for full pages of one-byte characters at once: the text of a long report is not copied again and
    // again as it grows (a guess only; pages of longer characters grow it further).
    uit.reserve(doc.paginas.size() * aantalRegels * (static_cast<size_t>(std::max(0, doc.inst.tekensPerRegel)) + 2));
    for (size_t pi = 0; pi < doc.paginas.size(); ++pi) {
        const KpgPagina& p = doc.paginas[pi];
        for (std::vector<Cel>& rg : regels)
            rg.clear();
        // The cells of a line from column kolom on, the line widened with blanks where it is shorter; later
        // texts overwrite the cells of earlier ones.
        auto cellen = [&](int regel, int kolom, size_t aantal) -> Cel* {
            if (regel < 0 || static_cast<size_t>(regel) >= aantalRegels || kolom < 0)
                return nullptr;
            std::vector<Cel>& rg = regels[static_cast<size_t>(regel)];
            if (rg.size() < static_cast<size_t>(kolom) + aantal)
                rg.resize(static_cast<size_t>(kolom) + aantal, kBlanco);
            return rg.data() + kolom;
        };
        for (const KpgTekstRun& r : p.runs) {
            Cel* c = cellen(r.regel, r.kolom, static_cast<size_t>(Lengte(r.tekst)));
            if (!c)
                continue;
            for (size_t i = 0; i < r.tekst.size(); ++c) {
                const size_t n = CodePuntLengte(r.tekst, i);
                c->n = static_cast<unsigned char>(n);
                if (n == 1)
                    c->b[0] = r.tekst[i];
                else
                    std::memcpy(c->b, r.tekst.data() + i, n);
                i += n;
            }
        }
        for (const KpgLijn& l : p.lijnen) {
            const size_t aantal = static_cast<size_t>(std::max(0, l.kolomTot - l.kolomVan));
            if (Cel* c = cellen(l.regel, l.kolomVan, aantal))
                std::fill(c, c + aantal, Cel{{'-', 0, 0, 0}, 1});
        }
        // Trailing blanks and trailing empty lines of the page left out.
        size_t laatste = 0;
        for (size_t i = 0; i < regels.size(); ++i)
            if (std::any_of(regels[i].begin(), regels[i].end(), [](const Cel& c) { return !c.Blanco(); }))
                laatste = i + 1;
        if (pi > 0)
            uit += '\f';
        for (size_t i = 0; i < laatste; ++i) {
            const std::vector<Cel>& rg = regels[i];
            size_t eind = rg.size();
            while (eind > 0 && rg[eind - 1].Blanco())
                --eind;
            regel.resize(4 * eind + 2);
            char* o = regel.data();
            for (size_t k = 0; k < eind; ++k) {
                if (rg[k].n == 1) {
                    *o++ = rg[k].b[0];
                } else {
                    std::memcpy(o, rg[k].b, rg[k].n);
                    o += rg[k].n;
                }
            }
            while (o > regel.data() && o[-1] == ' ')  // a broken sequence can end in a blank byte
                --o;
            *o++ = '\r';
            *o++ = '\n';
            uit.append(regel.data(), static_cast<size_t>(o - regel.data()));
        }
    }
    return uit;
}

std::string kpg_CsvUitvoer(const KpgDocument& doc)
{
    const bool komma = doc.inst.csvDecType == 1;
    const char sep = komma ? ';' : ',';
    std::string uit;
    for (const auto& rij : doc.csvRijen) {
        for (size_t i = 0; i < rij.size(); ++i) {
            if (i)
                uit += sep;
            uit += CsvVeld(rij[i], komma, sep);
        }
        uit += "\r\n";
    }
    return uit;
}
