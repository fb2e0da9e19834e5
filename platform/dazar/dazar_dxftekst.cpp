// dazar_dxftekst.cpp - the group-code tokenizer, numbers in one fixed format and the text
// conversions of the DXF file layer.
#include "dazar_dxf.h"

#include "kplib_texts.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

void Utf8Teken(std::string& uit, uint32_t c)
{
    if (c < 0x80) {
        uit += static_cast<char>(c);
    } else if (c < 0x800) {
        uit += static_cast<char>(0xC0 | (c >> 6));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        uit += static_cast<char>(0xE0 | (c >> 12));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        uit += static_cast<char>(0xF0 | (c >> 18));
        uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int HexWaarde(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

bool KpgDxfTokenizer::Regel(std::string_view* r)
{
    if (pos_ >= tekst_.size())
        return false;
    const size_t eind = tekst_.find('\n', pos_);
    const size_t stop = eind == std::string_view::npos ? tekst_.size() : eind;
    *r = tekst_.substr(pos_, stop - pos_);
    pos_ = eind == std::string_view::npos ? tekst_.size() : eind + 1;
    if (!r->empty() && r->back() == '\r')
        r->remove_suffix(1);
    return true;
}

bool kpg_DxfNaarEntiteit(KpgDxfTokenizer* tok, KpgDxfGroep* g, bool meer, std::string* sectie)
{
    while (meer) {
        if (g->code != 0) {
            meer = tok->Volgende(g);
            continue;
        }
        if (g->waarde != "SECTION")
            return true;
        // The section's name is the group after SECTION; any other group there is read on as usual.
        meer = tok->Volgende(g);
        if (meer && g->code == 2)
            *sectie = std::string(g->waarde.substr(0, 32));
    }
    return false;
}

bool KpgDxfTokenizer::Volgende(KpgDxfGroep* g)
{
    if (terug_) {
        terug_ = false;
        *g = laatste_;
        return true;
    }
    if (fout_)
        return false;
    std::string_view codeRegel, waarde;
    if (!Regel(&codeRegel))
        return false;
    codeRegel = Trim(codeRegel);
    if (codeRegel.empty() && pos_ >= tekst_.size())
        return false;  // blank last line
    int code = 0;
    const auto [p, ec] = std::from_chars(codeRegel.data(), codeRegel.data() + codeRegel.size(), code);
    if (ec != std::errc() || p != codeRegel.data() + codeRegel.size() || code < -5 || code > 1071 ||
        !Regel(&waarde)) {
        fout_ = true;
        return false;
    }
    // Values keep inner blanks; leading blanks of numbers and trailing blanks go.
    if (code >= 10 && code < 1000 && !(code >= 300 && code < 310) && !(code >= 410 && code < 420) &&
        !(code >= 430 && code < 440) && !(code >= 470 && code < 480) && code != 999)
        waarde = Trim(waarde);
    else
        while (!waarde.empty() && (waarde.back() == '\r'))
            waarde.remove_suffix(1);
    g->code = code;
    g->waarde = waarde;
    laatste_ = *g;
    return true;
}

bool kpg_DxfIsBinair(std::string_view tekst)
{
    static constexpr char kSig[] = "AutoCAD Binary DXF";
    return tekst.substr(0, sizeof kSig - 1) == std::string_view(kSig, sizeof kSig - 1);
}

bool kpg_DxfGetal(std::string_view v, double* uit)
{
    v = Trim(v);
    if (!v.empty() && v.front() == '+')
        v.remove_prefix(1);
    double d = 0;
    const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
    if (ec != std::errc() || p != v.data() + v.size() || !std::isfinite(d))
        return false;
    *uit = d;
    return true;
}

std::string kpg_DxfGetalTekst(double v)
{
    if (!std::isfinite(v))
        v = 0;
    v = std::round(v * 1e6) / 1e6;
    if (v == 0)
        v = 0;  // no "-0.0"
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    if (ec != std::errc())
        return "0.0";
    std::string s(buf, p);
    while (s.size() > 2 && s.back() == '0' && s[s.size() - 2] != '.')
        s.pop_back();
    return s;
}

std::string kpg_DxfTekstNaarUtf8(std::string_view v, bool utf8)
{
    std::string basis = utf8 ? std::string(v) : kplib::Cp1252ToUtf8(v);
    std::string uit;
    uit.reserve(basis.size());
    for (size_t i = 0; i < basis.size(); ++i) {
        if (basis[i] == '\\' && i + 7 <= basis.size() && basis.compare(i, 3, "\\U+") == 0) {
            uint32_t c = 0;
            bool ok = true;
            for (size_t k = 0; k < 4; ++k) {
                const int h = HexWaarde(basis[i + 3 + k]);
                if (h < 0) {
                    ok = false;
                    break;
                }
                c = c * 16 + static_cast<uint32_t>(h);
            }
            if (ok && !(c >= 0xD800 && c < 0xE000) && c != 0) {
                Utf8Teken(uit, c);
                i += 6;
                continue;
            }
        }
        uit += basis[i];
    }
    return uit;
}

std::string kpg_DxfTekstVanUtf8(std::string_view utf8)
{
    std::string uit;
    size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        size_t n = 1;
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        if (i + n > utf8.size())
            n = utf8.size() - i;
        const std::string_view teken = utf8.substr(i, n);
        i += n;
        if (c < 0x80) {
            // Control characters would break the group structure.
            uit += (c < 0x20) ? ' ' : static_cast<char>(c);
            continue;
        }
        const std::string cp = kplib::Utf8ToCp1252(teken);
        if (cp.size() == 1 && cp[0] != '?') {
            uit += cp;
            continue;
        }
        // Code point for the escape.
        uint32_t cpnt = 0;
        if (n == 2)
            cpnt = ((c & 0x1Fu) << 6) | (teken[1] & 0x3Fu);
        else if (n == 3)
            cpnt = ((c & 0x0Fu) << 12) | ((teken[1] & 0x3Fu) << 6) | (teken[2] & 0x3Fu);
        else if (n == 4)
            cpnt = ((c & 0x07u) << 18) | ((teken[1] & 0x3Fu) << 12) | ((teken[2] & 0x3Fu) << 6) | (teken[3] & 0x3Fu);
        if (cpnt == 0 || cpnt > 0xFFFF) {
            uit += '?';
            continue;
        }
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(cpnt));
        uit += buf;
    }
    return uit;
}

bool kpg_DxfGelijkeNaam(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int kpg_DxfGeheel(double d)
{
    return d >= -32768.0 && d <= 32767.0 ? static_cast<int>(d) : 0;
}
