#include "PaalBlokken.h"

#include "Tekening.h"
#include "dazar_dxf.h"

namespace {

void G(std::string& s, int code, const std::string& v)
{
    s += std::to_string(code);
    s += "\r\n";
    s += v;
    s += "\r\n";
}
void Getal(std::string& s, int code, double v) { G(s, code, kpg_DxfGetalTekst(v)); }

void Blok(std::string& s, const std::string& naam, bool rond, int nummer)
{
    G(s, 0, "BLOCK");
    G(s, 8, "0");
    G(s, 2, naam);
    G(s, 70, "2");  // the block has attribute definitions
    Getal(s, 10, 0);
    Getal(s, 20, 0);
    Getal(s, 30, 0);
    G(s, 3, naam);
    for (const auto& lijn : PaalSymboolStreken(rond, nummer, 0.5, 0.5))
        for (size_t i = 1; i < lijn.size(); ++i) {
            G(s, 0, "LINE");
            G(s, 8, "0");
            Getal(s, 10, lijn[i - 1].x);
            Getal(s, 20, lijn[i - 1].y);
            Getal(s, 30, 0);
            Getal(s, 11, lijn[i].x);
            Getal(s, 21, lijn[i].y);
            Getal(s, 31, 0);
        }
    static const struct {
        const char* tag;
        const char* vraag;
        double y;
    } atts[] = {{"PAALNR", "Paalnummer", 1.25}, {"AFHAK", "Afhakniveau", -1.25}, {"FED", "Paalreactie", 0}};
    for (const auto& a : atts) {
        G(s, 0, "ATTDEF");
        G(s, 8, "0");
        Getal(s, 10, 1.25);
        Getal(s, 20, a.y);
        Getal(s, 30, 0);
        Getal(s, 40, 0.25);
        G(s, 1, "");
        G(s, 3, a.vraag);
        G(s, 2, a.tag);
        G(s, 70, "0");
    }
    G(s, 0, "ENDBLK");
    G(s, 8, "0");
}

}  // namespace

std::string MaakPaalBlokkenDxf()
{
    std::string s;
    G(s, 0, "SECTION");
    G(s, 2, "HEADER");
    G(s, 9, "$ACADVER");
    G(s, 1, "AC1009");
    G(s, 0, "ENDSEC");
    G(s, 0, "SECTION");
    G(s, 2, "BLOCKS");
    for (int n = 1; n <= 10; ++n)
        Blok(s, "Paal" + std::to_string(n), false, n);
    for (int n = 1; n <= 5; ++n)
        Blok(s, "Paal_R" + std::to_string(n), true, n);
    G(s, 0, "ENDSEC");
    G(s, 0, "EOF");
    return s;
}
