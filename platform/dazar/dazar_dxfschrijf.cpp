// dazar_dxfschrijf.cpp - the DXF writer behind output kind 6 of the output context, and the
// conversion of the blocks of a pile-block file of any version into R12.
#include "dazar_dxf.h"

#include <sys/stat.h>

#include "dazar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unistd.h>

namespace {

constexpr double kGradNaarRad = 3.14159265358979323846 / 180.0;

void Groep(std::string& s, int code, std::string_view waarde)
{
    // The group code right-aligned in three places ("%3d"), the value, each on its own line.
    char buf[16];
    if (code >= 0 && code < 1000) {
        buf[0] = code >= 100 ? static_cast<char>('0' + code / 100) : ' ';
        buf[1] = code >= 10 ? static_cast<char>('0' + code / 10 % 10) : ' ';
        buf[2] = static_cast<char>('0' + code % 10);
        buf[3] = '\r';
        buf[4] = '\n';
        s.append(buf, 5);
    } else {
        std::snprintf(buf, sizeof buf, "%3d\r\n", code);
        s += buf;
    }
    s += waarde;
    s += "\r\n";
}

void GroepGetal(std::string& s, int code, double v) { Groep(s, code, kpg_DxfGetalTekst(v)); }
void GroepInt(std::string& s, int code, int v) { Groep(s, code, std::to_string(v)); }

bool LeesBestand(const std::string& pad, std::string* uit)
{
    std::ifstream f(pad, std::ios::binary);
    if (!f)
        return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    *uit = ss.str();
    return !f.bad();
}

// Template text with every line ending in CR LF, trailing blank lines left out.
std::string CrLf(std::string_view t)
{
    std::string s;
    s.reserve(t.size() + t.size() / 8);
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r')
            continue;
        if (t[i] == '\n')
            s += "\r\n";
        else
            s += t[i];
    }
    while (s.size() >= 4 && s.compare(s.size() - 4, 4, "\r\n\r\n") == 0)
        s.resize(s.size() - 2);
    if (!s.empty() && (s.size() < 2 || s.compare(s.size() - 2, 2, "\r\n") != 0))
        s += "\r\n";
    return s;
}

// Layer and block names: the characters a DXF name may not hold become '_'.
std::string DxfNaam(const char* naam)
{
    std::string s = kpg_DxfTekstVanUtf8(naam ? naam : "");
    for (char& c : s)
        if (std::strchr("<>/\\\":;?*|=,`", c) || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    if (s.size() > 255)
        s.resize(255);
    if (s.empty())
        s = "0";
    return s;
}

void VoegLaagToe(std::vector<std::string>* lagen, const std::string& naam)
{
    for (const std::string& l : *lagen)
        if (kpg_DxfGelijkeNaam(l, naam))
            return;
    lagen->push_back(naam);
}

void Punt(std::string& s, int code, double x, double y)
{
    GroepGetal(s, code, x);
    GroepGetal(s, code + 10, y);
    GroepGetal(s, code + 20, 0);
}

void StandaardSpoor(const char* tekst) { std::fprintf(stderr, "dazar dxf: %s\n", tekst); }
void (*gSpoor)(const char*) = StandaardSpoor;

// The tick of dimension lines: a short slanted stroke through the insertion point, unit size.
constexpr const char* kMtPuntBlok = "MTPUNT";

}  // namespace

void kpg_DxfZetSpoor(void (*spoor)(const char*)) { gSpoor = spoor ? spoor : StandaardSpoor; }

struct KpgDxfUitvoer {
    std::string doel, tijdelijk;
    int fd = -1;
    std::string start, eind;
    std::vector<std::pair<std::string, std::string>> blokken;  // name, R12 group text
    std::vector<std::string> lagen{"0"};
    struct Stijl {
        std::string naam, bestand;
    };
    std::vector<Stijl> stijlen{{"STANDARD", "txt"}};
    std::string lijnLaag = "0", tekstLaag = "0", stijl = "STANDARD";
    double tekstHoogte = 2.5;
    double hx = 0, hy = 0;  // current point (drawing coordinates)
    std::string entiteiten;
    // The insertion waiting for its attributes.
    bool insertOpen = false;
    std::string insertBlok, insertLaag, attributen;
    double insertX = 0, insertY = 0, insertSx = 1, insertSy = 1, insertHoek = 0;
    bool klaar = false;
};

namespace {

// The open DXF outputs by context. A context in output kind 6 writes only while it is registered here:
// kpg_InitDxfthDC registers it, kpg_End (kpg_DxfEnd) removes it; a copy of the context is not registered
// and writes nothing.
std::unordered_map<const tagTHDC*, std::unique_ptr<KpgDxfUitvoer>>& Open()
{
    static std::unordered_map<const tagTHDC*, std::unique_ptr<KpgDxfUitvoer>> open;
    return open;
}

KpgDxfUitvoer* Uit(const tagTHDC* ctx)
{
    if (!ctx || ctx->iOutputMode != kKpgDxfModus)
        return nullptr;
    const auto it = Open().find(ctx);
    return it == Open().end() ? nullptr : it->second.get();
}

// Local axes of the context to drawing coordinates.
void NaarTekening(const tagTHDC* ctx, double x, double y, double* gx, double* gy)
{
    const KpgFiguurStaat& f = ctx->fig;
    if (f.as2d) {
        *gx = f.asX + x * f.asCos - y * f.asSin;
        *gy = f.asY + x * f.asSin + y * f.asCos;
    } else {
        *gx = x;
        *gy = y;
    }
}

// The text heights in model units of the figure contexts that draw a drawing (kpg_SetTxtSize on a figure).
std::unordered_map<const tagTHDC*, double>& ModelTekstHoogten()
{
    static std::unordered_map<const tagTHDC*, double> t;
    return t;
}

double AsHoek(const tagTHDC* ctx)
{
    return ctx->fig.as2d ? std::atan2(ctx->fig.asSin, ctx->fig.asCos) / kGradNaarRad : 0.0;
}

void SluitInsert(KpgDxfUitvoer* u)
{
    if (!u->insertOpen)
        return;
    u->insertOpen = false;
    std::string& s = u->entiteiten;
    Groep(s, 0, "INSERT");
    Groep(s, 8, u->insertLaag);
    if (!u->attributen.empty())
        GroepInt(s, 66, 1);  // attributes follow
    Groep(s, 2, u->insertBlok);
    Punt(s, 10, u->insertX, u->insertY);
    if (u->insertSx != 1)
        GroepGetal(s, 41, u->insertSx);
    if (u->insertSy != 1)
        GroepGetal(s, 42, u->insertSy);
    if (kpg_DxfGetalTekst(u->insertHoek) != "0.0")
        GroepGetal(s, 50, u->insertHoek);
    if (!u->attributen.empty()) {
        s += u->attributen;
        Groep(s, 0, "SEQEND");
        Groep(s, 8, u->insertLaag);
    }
    u->attributen.clear();
}

// TEXT justification (72 horizontal, 73 vertical) and the shift of the point, in text heights along
// (dx) and across (dy) the text, for each alignment code of the figure half.
struct Uitlijning {
    int h, v;
    double dx, dy;
};
Uitlijning DxfUitlijning(int code)
{
    switch (code) {
    case 1: return {0, 2, 0, 0};
    case 2: return {0, 3, 0, 0};
    case 3: return {1, 1, 0, 0};
    case 4: return {1, 2, 0, 0};
    case 5: return {2, 2, 0, 0};
    case 6: return {0, 3, 0, 0};
    case 7: return {2, 1, 0, 0};
    case 8: return {2, 3, 0, 0};
    case 9: return {1, 3, 0, 0};
    case 10: return {1, 3, 0, -0.125};   // just below a line
    case -1: return {0, 2, 0.25, 0};     // half a character's gap after the point
    case -2: return {1, 1, 0, 0.125};    // just above a line
    case -3: return {0, 1, 0.25, 0.25};  // above and after the point with a gap
    default: return {0, 0, 0, 0};        // 0, 254 and unknown codes: left on the baseline
    }
}

}  // namespace

bool kpg_IsDxf(const tagTHDC* ctx) { return Uit(ctx) != nullptr; }

int kpg_InitDxfthDC(tagTHDC* ctx, const char* uitvoer, const char* startBestand, const char* paalBestand,
                    const char* userPaalBestand, const char* eindBestand, int, int, double, double)
{
    if (!ctx || !uitvoer || !*uitvoer)
        return 0;
    auto u = std::make_unique<KpgDxfUitvoer>();
    std::string paal;
    if (!startBestand || !LeesBestand(startBestand, &u->start) || !eindBestand ||
        !LeesBestand(eindBestand, &u->eind) || !paalBestand || !LeesBestand(paalBestand, &paal))
        return 0;
    u->start = CrLf(u->start);
    u->eind = CrLf(u->eind);
    // The tick block of the dimension lines.
    {
        std::string b;
        Groep(b, 0, "BLOCK");
        Groep(b, 8, "0");
        Groep(b, 2, kMtPuntBlok);
        GroepInt(b, 70, 0);
        Punt(b, 10, 0, 0);
        Groep(b, 3, kMtPuntBlok);
        Groep(b, 0, "LINE");
        Groep(b, 8, "0");
        Punt(b, 10, -0.5, -0.5);
        Punt(b, 11, 0.5, 0.5);
        Groep(b, 0, "ENDBLK");
        Groep(b, 8, "0");
        u->blokken.emplace_back(kMtPuntBlok, std::move(b));
    }
    auto voegBlokkenToe = [&](std::string_view tekst, const char* naam) {
        std::vector<std::pair<std::string, std::string>> blokken;
        std::vector<std::string> lagen;
        if (!kpg_DxfBlokkenR12(tekst, &blokken, &lagen)) {
            const std::string m = std::string("blocks of ") + naam + " left out: the file does not parse";
            gSpoor(m.c_str());
            return;
        }
        for (auto& b : blokken) {
            auto it = std::find_if(u->blokken.begin(), u->blokken.end(),
                                   [&](const auto& e) { return kpg_DxfGelijkeNaam(e.first, b.first); });
            if (it != u->blokken.end())
                *it = std::move(b);  // a block of the same name in a later file replaces it
            else
                u->blokken.push_back(std::move(b));
        }
        for (const std::string& l : lagen)
            VoegLaagToe(&u->lagen, l);
    };
    voegBlokkenToe(paal, paalBestand);
    if (userPaalBestand && *userPaalBestand) {
        std::string user;
        if (LeesBestand(userPaalBestand, &user))
            voegBlokkenToe(user, userPaalBestand);
    }
    u->doel = uitvoer;
    std::string sjabloon = u->doel + ".XXXXXX";
    std::vector<char> buf(sjabloon.begin(), sjabloon.end());
    buf.push_back('\0');
    u->fd = mkstemp(buf.data());
    if (u->fd < 0)
        return 0;
    u->tijdelijk = buf.data();
    if (KpgDxfUitvoer* oud = Uit(ctx)) {  // an output left open on this context is dropped
        ::close(oud->fd);
        std::remove(oud->tijdelijk.c_str());
    }
    Open()[ctx] = std::move(u);
    ctx->iOutputMode = kKpgDxfModus;
    ctx->afgebroken = false;
    ctx->fout = false;
    return 1;
}

void kpg_SetDxfLayer(tagTHDC* ctx, const char* laag)
{
    if (KpgDxfUitvoer* u = Uit(ctx)) {
        SluitInsert(u);
        u->lijnLaag = DxfNaam(laag);
        VoegLaagToe(&u->lagen, u->lijnLaag);
    }
}

void kpg_SetTxtLayer(tagTHDC* ctx, const char* laag)
{
    if (KpgDxfUitvoer* u = Uit(ctx)) {
        u->tekstLaag = DxfNaam(laag);
        VoegLaagToe(&u->lagen, u->tekstLaag);
    }
}

void kpg_SetDxfFont(tagTHDC* ctx, const char* font, const char* /*programMap*/)
{
    KpgDxfUitvoer* u = Uit(ctx);
    if (!u || !font || !*font)
        return;
    std::string bestand = font;
    const size_t slash = bestand.find_last_of("/\\");
    if (slash != std::string::npos)
        bestand = bestand.substr(slash + 1);
    std::string naam = bestand;
    const size_t punt = naam.rfind('.');
    if (punt != std::string::npos && punt > 0)
        naam.resize(punt);
    naam = DxfNaam(naam.c_str());
    for (char& c : naam)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    bool bekend = false;
    for (const auto& s : u->stijlen)
        bekend = bekend || s.naam == naam;
    if (!bekend)
        u->stijlen.push_back({naam, kpg_DxfTekstVanUtf8(bestand)});
    u->stijl = naam;
}

void kpg_SetTxtSize(tagTHDC* ctx, double hoogte)
{
    if (!ctx || !std::isfinite(hoogte) || hoogte < 0)
        return;
    if (KpgDxfUitvoer* u = Uit(ctx)) {
        if (hoogte > 0)
            u->tekstHoogte = hoogte;
    } else if (hoogte > 0) {
        // A figure: the following texts are a drawing's texts of this height in model units.
        ModelTekstHoogten()[ctx] = hoogte;
    } else {
        ModelTekstHoogten().erase(ctx);
    }
}

double kpg_ModelTekstHoogte(const tagTHDC* ctx)
{
    const auto& t = ModelTekstHoogten();
    const auto it = t.find(ctx);
    return it == t.end() ? 0.0 : it->second;
}

void kpg_DxfMoveTo(tagTHDC* ctx, double x, double y)
{
    if (KpgDxfUitvoer* u = Uit(ctx))
        NaarTekening(ctx, x, y, &u->hx, &u->hy);
}

void kpg_DxfLineTo(tagTHDC* ctx, double x, double y)
{
    KpgDxfUitvoer* u = Uit(ctx);
    if (!u)
        return;
    SluitInsert(u);
    double gx, gy;
    NaarTekening(ctx, x, y, &gx, &gy);
    std::string& s = u->entiteiten;
    Groep(s, 0, "LINE");
    Groep(s, 8, u->lijnLaag);
    Punt(s, 10, u->hx, u->hy);
    Punt(s, 11, gx, gy);
    u->hx = gx;
    u->hy = gy;
}

void kpg_DxfCirkel(tagTHDC* ctx, double x, double y, double straal)
{
    KpgDxfUitvoer* u = Uit(ctx);
    if (!u)
        return;
    SluitInsert(u);
    double gx, gy;
    NaarTekening(ctx, x, y, &gx, &gy);
    std::string& s = u->entiteiten;
    Groep(s, 0, "CIRCLE");
    Groep(s, 8, u->lijnLaag);
    Punt(s, 10, gx, gy);
    GroepGetal(s, 40, std::abs(straal));
}

void kpg_DxfPolyLijn(tagTHDC* ctx, const std::vector<std::pair<double, double>>& punten, bool gesloten)
{
    KpgDxfUitvoer* u = Uit(ctx);
    if (!u || punten.size() < 2)
        return;
    SluitInsert(u);
    std::string& s = u->entiteiten;
    Groep(s, 0, "POLYLINE");
    Groep(s, 8, u->lijnLaag);
    GroepInt(s, 66, 1);
    Punt(s, 10, 0, 0);
    GroepInt(s, 70, gesloten ? 1 : 0);
    for (const auto& [x, y] : punten) {
        double gx, gy;
        NaarTekening(ctx, x, y, &gx, &gy);
        Groep(s, 0, "VERTEX");
        Groep(s, 8, u->lijnLaag);
        Punt(s, 10, gx, gy);
    }
    Groep(s, 0, "SEQEND");
    Groep(s, 8, u->lijnLaag);
}

void kpg_DxfTekst(tagTHDC* ctx, double x, double y, double hoek, int uitlijning, const std::string& tekst)
{
    KpgDxfUitvoer* u = Uit(ctx);
    if (!u)
        return;
    SluitInsert(u);
    const std::string waarde = kpg_DxfTekstVanUtf8(ctx->iFont == 5 ? kpg_SymboolNaarGrieks(tekst) : tekst);
    double gx, gy;
    NaarTekening(ctx, x, y, &gx, &gy);
    const double a = hoek + AsHoek(ctx);
    const Uitlijning ul = DxfUitlijning(uitlijning);
    const double h = u->tekstHoogte, c = std::cos(a * kGradNaarRad), sn = std::sin(a * kGradNaarRad);
    gx += (ul.dx * c - ul.dy * sn) * h;
    gy += (ul.dx * sn + ul.dy * c) * h;
    std::string& s = u->entiteiten;
    Groep(s, 0, "TEXT");
    Groep(s, 8, u->tekstLaag);
    Punt(s, 10, gx, gy);
    GroepGetal(s, 40, h);
    Groep(s, 1, waarde);
    if (kpg_DxfGetalTekst(a) != "0.0")
        GroepGetal(s, 50, a);
    if (u->stijl != "STANDARD")
        Groep(s, 7, u->stijl);
    if (ul.h != 0)
        GroepInt(s, 72, ul.h);
    if (ul.h != 0 || ul.v != 0)
        Punt(s, 11, gx, gy);
    if (ul.v != 0)
        GroepInt(s, 73, ul.v);
}

void kpg_DxfSolid(tagTHDC* ctx, const double x[4], const double y[4])
{
    KpgDxfUitvoer* u = Uit(ctx);
    if (!u)
        return;
    SluitInsert(u);
    std::string& s = u->entiteiten;
    Groep(s, 0, "SOLID");
    Groep(s, 8, u->lijnLaag);
    for (int i = 0; i < 4; ++i) {
        double gx, gy;
        NaarTekening(ctx, x[i], y[i], &gx, &gy);
        Punt(s, 10 + i, gx, gy);
    }
}

void kpg_DxfInsBlock(tagTHDC* ctx, const char* blok, double x, double y, double xSchaal, double ySchaal,
                     double hoek)
{
    KpgDxfUitvoer* u = Uit(ctx);
    if (!u)
        return;
    SluitInsert(u);
    double gx, gy;
    NaarTekening(ctx, x, y, &gx, &gy);
    u->insertHoek = hoek + AsHoek(ctx);
    u->insertBlok = DxfNaam(blok);
    u->insertLaag = u->lijnLaag;
    u->insertX = gx;
    u->insertY = gy;
    u->insertSx = xSchaal;
    u->insertSy = ySchaal;
    u->attributen.clear();
    u->insertOpen = true;
}

void kpg_DxfAttStart(tagTHDC* ctx)
{
    if (KpgDxfUitvoer* u = Uit(ctx))
        u->attributen.clear();
}

void kpg_DxfAttrib(tagTHDC* ctx, double x, double y, const char* waarde, const char* tag, int)
{
    KpgDxfUitvoer* u = Uit(ctx);
    if (!u || !u->insertOpen)
        return;
    double gx, gy;
    NaarTekening(ctx, x, y, &gx, &gy);
    std::string t = DxfNaam(tag);
    for (char& c : t)
        c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string& s = u->attributen;
    Groep(s, 0, "ATTRIB");
    Groep(s, 8, u->tekstLaag);
    Punt(s, 10, gx, gy);
    GroepGetal(s, 40, u->tekstHoogte);
    Groep(s, 1, kpg_DxfTekstVanUtf8(waarde ? waarde : ""));
    Groep(s, 2, t);
    GroepInt(s, 70, 0);
    if (kpg_DxfGetalTekst(u->insertHoek) != "0.0")
        GroepGetal(s, 50, u->insertHoek);
}

void kpg_DxfAttEnd(tagTHDC* ctx)
{
    if (KpgDxfUitvoer* u = Uit(ctx))
        SluitInsert(u);
}

int kpg_DxfEnd(tagTHDC* ctx)
{
    KpgDxfUitvoer* u = Uit(ctx);
    if (!u)
        return 0;
    SluitInsert(u);
    std::unique_ptr<KpgDxfUitvoer> eigen = std::move(Open()[ctx]);
    Open().erase(ctx);
    std::string s = u->start;
    Groep(s, 0, "TABLE");
    Groep(s, 2, "LAYER");
    GroepInt(s, 70, static_cast<int>(u->lagen.size()));
    for (const std::string& l : u->lagen) {
        Groep(s, 0, "LAYER");
        Groep(s, 2, l);
        GroepInt(s, 70, 0);
        GroepInt(s, 62, 7);
        Groep(s, 6, "CONTINUOUS");
    }
    Groep(s, 0, "ENDTAB");
    Groep(s, 0, "TABLE");
    Groep(s, 2, "STYLE");
    GroepInt(s, 70, static_cast<int>(u->stijlen.size()));
    for (const auto& st : u->stijlen) {
        Groep(s, 0, "STYLE");
        Groep(s, 2, st.naam);
        GroepInt(s, 70, 0);
        GroepGetal(s, 40, 0);
        GroepGetal(s, 41, 1);
        GroepGetal(s, 50, 0);
        GroepInt(s, 71, 0);
        GroepGetal(s, 42, 2.5);
        Groep(s, 3, st.bestand);
        Groep(s, 4, "");
    }
    Groep(s, 0, "ENDTAB");
    Groep(s, 0, "ENDSEC");
    Groep(s, 0, "SECTION");
    Groep(s, 2, "BLOCKS");
    for (const auto& b : u->blokken)
        s += b.second;
    Groep(s, 0, "ENDSEC");
    Groep(s, 0, "SECTION");
    Groep(s, 2, "ENTITIES");
    std::string staart;
    Groep(staart, 0, "ENDSEC");
    staart += u->eind;

    // The head, the entities and the tail go out as they are: the entities (most of the file) are not copied
    // into one text first.
    bool ok = true;
    for (const std::string* deel : {&s, &u->entiteiten, &staart}) {
        size_t gedaan = 0;
        while (ok && gedaan < deel->size()) {
            const ssize_t n = ::write(u->fd, deel->data() + gedaan, deel->size() - gedaan);
            if (n <= 0)
                ok = false;
            else
                gedaan += static_cast<size_t>(n);
        }
    }
    std::string().swap(u->entiteiten);
    // The temporary file was made private; the drawing gets the ordinary rights of a new file.
    const mode_t masker = ::umask(0);
    ::umask(masker);
    ok = ::fchmod(u->fd, 0666 & ~masker) == 0 && ok;
    ok = (::close(u->fd) == 0) && ok;
    u->fd = -1;
    if (ok)
        ok = std::rename(u->tijdelijk.c_str(), u->doel.c_str()) == 0;
    if (!ok) {
        std::remove(u->tijdelijk.c_str());
        ctx->fout = true;
    }
    return ok ? 1 : 0;
}

void kpg_DxfAfbreken(tagTHDC* ctx)
{
    KpgDxfUitvoer* u = Uit(ctx);
    if (!u)
        return;
    std::unique_ptr<KpgDxfUitvoer> eigen = std::move(Open()[ctx]);
    Open().erase(ctx);
    if (eigen->fd >= 0)
        ::close(eigen->fd);
    std::remove(eigen->tijdelijk.c_str());
}

// ---- blocks of a pile-block file into R12 ----------------------------------------------------------

namespace {

bool IsR12Entiteit(std::string_view t)
{
    static constexpr std::string_view kBekend[] = {"LINE",  "CIRCLE",   "ARC",    "TEXT",   "ATTDEF",
                                                   "SOLID", "POINT",    "POLYLINE", "VERTEX", "SEQEND",
                                                   "INSERT", "ATTRIB", "3DFACE", "TRACE"};
    for (std::string_view k : kBekend)
        if (t == k)
            return true;
    return false;
}

bool IsGetalCode(int c) { return (c >= 10 && c < 60) || (c >= 110 && c < 150) || (c >= 210 && c < 240); }

}  // namespace

bool kpg_DxfBlokkenR12(std::string_view tekst, std::vector<std::pair<std::string, std::string>>* blokken,
                       std::vector<std::string>* lagen)
{
    if (tekst.size() > kDxfMaxBestand || kpg_DxfIsBinair(tekst))
        return false;
    KpgDxfTokenizer tok(tekst);
    KpgDxfGroep g;
    bool utf8 = false;
    bool inBlokken = false, gevonden = false;
    // Walk the sections; remember the version for the code page.
    std::string naamVolgt;
    size_t entiteiten = 0;
    while (tok.Volgende(&g)) {
        if (g.code == 9 && g.waarde == "$ACADVER") {
            if (tok.Volgende(&g) && g.waarde.size() >= 6 && g.waarde.substr(0, 2) == "AC")
                utf8 = g.waarde.substr(2) >= "1021";
            continue;
        }
        if (g.code == 0 && g.waarde == "SECTION") {
            if (tok.Volgende(&g) && g.code == 2)
                inBlokken = g.waarde == "BLOCKS";
            continue;
        }
        if (g.code == 0 && g.waarde == "ENDSEC") {
            if (inBlokken)
                gevonden = true;
            inBlokken = false;
            continue;
        }
        if (g.code == 0 && g.waarde == "EOF")
            break;
        if (!inBlokken || g.code != 0 || g.waarde != "BLOCK")
            continue;
        // One block: its header groups, then entities until ENDBLK.
        std::string naam, laag = "0";
        int vlaggen = 0;
        double bx = 0, by = 0, bz = 0;
        while (tok.Volgende(&g) && g.code != 0) {
            double d = 0;
            if (g.code == 2)
                naam = kpg_DxfTekstVanUtf8(kpg_DxfTekstNaarUtf8(g.waarde, utf8));
            else if (g.code == 8)
                laag = kpg_DxfTekstVanUtf8(kpg_DxfTekstNaarUtf8(g.waarde, utf8));
            else if (g.code == 70 && kpg_DxfGetal(g.waarde, &d))
                vlaggen = kpg_DxfGeheel(d);
            else if (g.code == 10 && kpg_DxfGetal(g.waarde, &d))
                bx = d;
            else if (g.code == 20 && kpg_DxfGetal(g.waarde, &d))
                by = d;
            else if (g.code == 30 && kpg_DxfGetal(g.waarde, &d))
                bz = d;
        }
        if (tok.fout())
            return false;
        std::string inhoud;
        bool eindeBlok = false;
        while (g.code == 0 && !eindeBlok) {
            if (++entiteiten > kDxfMaxEntiteiten)
                return false;
            const std::string soort(g.waarde);
            if (soort == "ENDBLK") {
                eindeBlok = true;
                while (tok.Volgende(&g) && g.code != 0) {
                }
                if (!tok.fout() && g.code == 0)
                    tok.Terug();
                break;
            }
            // Groups of this entity.
            std::vector<KpgDxfGroep> groepen;
            bool inAccolade = false;
            bool meer = true;
            while ((meer = tok.Volgende(&g)) && g.code != 0) {
                if (g.code == 102) {
                    inAccolade = !g.waarde.empty() && g.waarde.front() == '{';
                    continue;
                }
                if (!inAccolade)
                    groepen.push_back(g);
            }
            if (tok.fout())
                return false;
            auto tekstWaarde = [&](std::string_view v) { return kpg_DxfTekstVanUtf8(kpg_DxfTekstNaarUtf8(v, utf8)); };
            std::string entLaag = "0";
            for (const auto& gg : groepen)
                if (gg.code == 8)
                    entLaag = tekstWaarde(gg.waarde);
            if (soort == "LWPOLYLINE") {
                int vl = 0;
                double elev = 0, d = 0;
                std::vector<std::array<double, 3>> pt;  // x, y, bulge
                for (const auto& gg : groepen) {
                    if (gg.code == 70 && kpg_DxfGetal(gg.waarde, &d))
                        vl = kpg_DxfGeheel(d) & 1;
                    else if (gg.code == 38 && kpg_DxfGetal(gg.waarde, &d))
                        elev = d;
                    else if (gg.code == 10 && kpg_DxfGetal(gg.waarde, &d))
                        pt.push_back({d, 0, 0});
                    else if (gg.code == 20 && !pt.empty() && kpg_DxfGetal(gg.waarde, &d))
                        pt.back()[1] = d;
                    else if (gg.code == 42 && !pt.empty() && kpg_DxfGetal(gg.waarde, &d))
                        pt.back()[2] = d;
                }
                Groep(inhoud, 0, "POLYLINE");
                Groep(inhoud, 8, entLaag);
                GroepInt(inhoud, 66, 1);
                GroepGetal(inhoud, 10, 0);
                GroepGetal(inhoud, 20, 0);
                GroepGetal(inhoud, 30, elev);
                GroepInt(inhoud, 70, vl);
                for (const auto& p : pt) {
                    Groep(inhoud, 0, "VERTEX");
                    Groep(inhoud, 8, entLaag);
                    GroepGetal(inhoud, 10, p[0]);
                    GroepGetal(inhoud, 20, p[1]);
                    GroepGetal(inhoud, 30, elev);
                    if (p[2] != 0)
                        GroepGetal(inhoud, 42, p[2]);
                }
                Groep(inhoud, 0, "SEQEND");
                Groep(inhoud, 8, entLaag);
            } else if (soort == "MTEXT") {
                double x = 0, y = 0, z = 0, h = 2.5, a = 0, d = 0;
                std::string t1, t3;
                for (const auto& gg : groepen) {
                    if (gg.code == 10 && kpg_DxfGetal(gg.waarde, &d))
                        x = d;
                    else if (gg.code == 20 && kpg_DxfGetal(gg.waarde, &d))
                        y = d;
                    else if (gg.code == 30 && kpg_DxfGetal(gg.waarde, &d))
                        z = d;
                    else if (gg.code == 40 && kpg_DxfGetal(gg.waarde, &d))
                        h = d;
                    else if (gg.code == 50 && kpg_DxfGetal(gg.waarde, &d))
                        a = d;
                    else if (gg.code == 1)
                        t1 = gg.waarde;
                    else if (gg.code == 3)
                        t3 += gg.waarde;
                }
                std::string t = t3 + t1;
                for (size_t p; (p = t.find("\\P")) != std::string::npos;)
                    t.replace(p, 2, " ");
                Groep(inhoud, 0, "TEXT");
                Groep(inhoud, 8, entLaag);
                GroepGetal(inhoud, 10, x);
                GroepGetal(inhoud, 20, y);
                GroepGetal(inhoud, 30, z);
                GroepGetal(inhoud, 40, h);
                Groep(inhoud, 1, tekstWaarde(t));
                if (a != 0)
                    GroepGetal(inhoud, 50, a);
                GroepGetal(inhoud, 11, x);
                GroepGetal(inhoud, 21, y);
                GroepGetal(inhoud, 31, z);
                GroepInt(inhoud, 73, 3);
            } else if (IsR12Entiteit(soort)) {
                Groep(inhoud, 0, soort);
                for (const auto& gg : groepen) {
                    const int c = gg.code;
                    if (c == 5 || c == 100 || c == 105 || c >= 240 || (c > 99 && c < 210))
                        continue;  // handles, subclass markers, owners, extended data, true colour ...
                    if (c == 6 && gg.waarde != "BYLAYER" && gg.waarde != "BYBLOCK" && gg.waarde != "CONTINUOUS")
                        continue;  // line types of the source file are not in our table
                    if (c == 7)
                        continue;  // text styles of the source file are not in our table
                    if (IsGetalCode(c)) {
                        double d = 0;
                        if (!kpg_DxfGetal(gg.waarde, &d))
                            return false;
                        GroepGetal(inhoud, c, d);
                    } else if (c < 10) {
                        Groep(inhoud, c, tekstWaarde(gg.waarde));
                    } else {
                        Groep(inhoud, c, gg.waarde);
                    }
                }
            }
            // Other entities (hatches, dimensions, splines ...) have no R12 form here and are left out.
            if (!meer)
                break;
        }
        if (!eindeBlok)
            return false;
        if (naam.empty() || naam[0] == '*' || (vlaggen & 4))
            continue;  // model and paper space, anonymous blocks and external references
        std::string b;
        Groep(b, 0, "BLOCK");
        Groep(b, 8, laag);
        Groep(b, 2, naam);
        GroepInt(b, 70, vlaggen & 2);
        GroepGetal(b, 10, bx);
        GroepGetal(b, 20, by);
        GroepGetal(b, 30, bz);
        Groep(b, 3, naam);
        b += inhoud;
        Groep(b, 0, "ENDBLK");
        Groep(b, 8, laag);
        blokken->emplace_back(naam, std::move(b));
        VoegLaagToe(lagen, laag);
        // Layers of the block's entities.
        KpgDxfTokenizer t2(blokken->back().second);
        KpgDxfGroep g2;
        while (t2.Volgende(&g2))
            if (g2.code == 8)
                VoegLaagToe(lagen, std::string(g2.waarde));
    }
    return !tok.fout() && gevonden;
}
