// dazar_wmf.cpp - a recorded drawing as a Windows metafile (see dazar_wmf.h).
#include "dazar_wmf.h"

#include "dazar_fig.h"
#include "kplib_texts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Record functions of the metafile format.
enum : uint16_t {
    kSetBkMode = 0x0102,
    kSetTextAlign = 0x012E,
    kSelectObject = 0x012D,
    kDeleteObject = 0x01F0,
    kSetBkColor = 0x0201,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kCreatePen = 0x02FA,
    kCreateFont = 0x02FB,
    kCreateBrush = 0x02FC,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kEllipse = 0x0418,
    kSetPixel = 0x041F,
    kTextOut = 0x0521,
};

class Schrijver {
public:
    explicit Schrijver(double eenheden) : e_(eenheden) {}

    // One record: its size in 16-bit words (with the 3 words of size and function), function, parameters.
    void Record(uint16_t functie, const std::vector<uint16_t>& param)
    {
        const uint32_t woorden = static_cast<uint32_t>(3 + param.size());
        grootste_ = std::max(grootste_, woorden);
        W(static_cast<uint16_t>(woorden & 0xFFFF));
        W(static_cast<uint16_t>(woorden >> 16));
        W(functie);
        for (uint16_t p : param)
            W(p);
    }
    int16_t C(double v) const
    {
        const double l = std::lround(v * e_);
        return static_cast<int16_t>(std::clamp(l, -32000.0, 32000.0));
    }
    static uint16_t U(int16_t v) { return static_cast<uint16_t>(v); }
    // COLORREF 0x00BBGGRR from 0x00RRGGBB, as two words.
    static void Kleur(std::vector<uint16_t>& p, KpgRgb k)
    {
        const uint32_t r = (k >> 16) & 255, g = (k >> 8) & 255, b = k & 255;
        const uint32_t c = r | (g << 8) | (b << 16);
        p.push_back(static_cast<uint16_t>(c & 0xFFFF));
        p.push_back(static_cast<uint16_t>(c >> 16));
    }
    // A player puts every new object into the lowest free slot of its object table; selections and deletions
    // name that slot. Nieuw records the creation and selects the object; Weg deletes it.
    uint16_t Nieuw(uint16_t functie, const std::vector<uint16_t>& param)
    {
        Record(functie, param);
        const auto vrij = std::find(bezet_.begin(), bezet_.end(), false);
        const uint16_t slot = static_cast<uint16_t>(vrij - bezet_.begin());
        if (vrij == bezet_.end())
            bezet_.push_back(true);
        else
            *vrij = true;
        objecten_ = std::max<uint16_t>(objecten_, static_cast<uint16_t>(bezet_.size()));
        Record(kSelectObject, {slot});
        return slot;
    }
    void Weg(uint16_t slot)
    {
        Record(kDeleteObject, {slot});
        bezet_[slot] = false;
    }
    // A pen and a brush (selected; deleted by Los).
    void Pen(const KpgPen& pen)
    {
        std::vector<uint16_t> p;
        p.push_back(static_cast<uint16_t>(std::clamp(pen.stijl, 0, 5)));
        p.push_back(U(static_cast<int16_t>(std::max(0L, std::lround(std::max(1.0f, pen.breedte) * e_)))));
        p.push_back(0);
        Kleur(p, pen.kleur);
        pen_ = Nieuw(kCreatePen, p);
    }
    void Kwast(bool vul, KpgRgb kleur)
    {
        std::vector<uint16_t> p;
        p.push_back(vul ? 0 : 1);  // BS_SOLID, BS_NULL
        Kleur(p, kleur);
        p.push_back(0);
        kwast_ = Nieuw(kCreateBrush, p);
    }
    void Los()
    {
        Weg(pen_);
        Weg(kwast_);
    }
    void Punten(uint16_t functie, const std::vector<KpgPunt>& pt)
    {
        if (pt.size() < 2)
            return;
        std::vector<uint16_t> p;
        const size_t n = std::min<size_t>(pt.size(), 8000);
        p.push_back(static_cast<uint16_t>(n));
        for (size_t i = 0; i < n; ++i) {
            p.push_back(U(C(pt[i].x)));
            p.push_back(U(C(pt[i].y)));
        }
        Record(functie, p);
    }
    void Tekst(const KpgOpdracht& op)
    {
        const KpgFont& f = kpg_FontInfo(op.font);
        // The text's rectangle by its alignment (as the painter places it), its top left corner turned about the
        // anchor with the text.
        tagTHDC maat;
        maat.iFont = op.font;
        const auto r = kpg_TekstRechthoek(&maat, 0, 0, op.tekst, op.uitlijning);
        const double hoek = op.hoek * 3.14159265358979323846 / 180.0;
        const double c = std::cos(hoek), s = std::sin(hoek);
        const double x = op.pt[0].x + r[0] * c + r[1] * s, y = op.pt[0].y - r[0] * s + r[1] * c;
        // LOGFONT: height (negative: the character height), width, escapement and orientation in tenths of a
        // degree, weight, italic, underline, strike-out, charset, precisions, quality, pitch and family, face.
        std::vector<uint16_t> p;
        p.push_back(U(static_cast<int16_t>(-std::max<long>(1, std::lround(f.hoogte * e_)))));
        p.push_back(0);
        const int16_t tiende = static_cast<int16_t>(std::lround(op.hoek * 10.0));
        p.push_back(U(tiende));
        p.push_back(U(tiende));
        p.push_back(f.vet ? 700 : 400);
        p.push_back(0);          // italic, underline
        p.push_back(0);          // strike-out, ANSI charset
        p.push_back(0);          // precisions
        p.push_back(f.vastePitch ? 0x0101 : 0x2200);  // quality; pitch and family (modern fixed, swiss variable)
        char naam[32] = {};
        std::strncpy(naam, f.familie, sizeof naam - 1);
        for (size_t i = 0; i < sizeof naam; i += 2)
            p.push_back(static_cast<uint16_t>(static_cast<uint8_t>(naam[i]) | (static_cast<uint8_t>(naam[i + 1]) << 8)));
        const uint16_t font = Nieuw(kCreateFont, p);
        std::vector<uint16_t> k;
        Kleur(k, op.pen.kleur);
        Record(kSetTextColor, k);
        if (!op.transparant) {
            std::vector<uint16_t> a;
            Kleur(a, op.achtergrond);
            Record(kSetBkColor, a);
        }
        Record(kSetBkMode, {static_cast<uint16_t>(op.transparant ? 1 : 2)});
        const std::string t = kplib::Utf8ToCp1252(op.tekst).substr(0, 2000);
        std::vector<uint16_t> q;
        q.push_back(static_cast<uint16_t>(t.size()));
        for (size_t i = 0; i < t.size(); i += 2)
            q.push_back(static_cast<uint16_t>(static_cast<uint8_t>(t[i]) |
                                              (i + 1 < t.size() ? static_cast<uint8_t>(t[i + 1]) << 8 : 0)));
        q.push_back(U(C(y)));
        q.push_back(U(C(x)));
        Record(kTextOut, q);
        Weg(font);
    }

    std::string Bytes() const
    {
        // Header: type 1 (memory), 9 words, version 3.0, size in words, objects, largest record, no parameters.
        const uint32_t totaal = static_cast<uint32_t>(9 + woorden_.size() + 3);
        const std::vector<uint16_t> h = {1, 9, 0x0300, static_cast<uint16_t>(totaal & 0xFFFF), static_cast<uint16_t>(totaal >> 16), objecten_,
             static_cast<uint16_t>(grootste_ & 0xFFFF), static_cast<uint16_t>(grootste_ >> 16), 0};
        std::string uit;
        uit.reserve(2 * totaal);
        auto zet = [&](uint16_t w) {
            uit += static_cast<char>(w & 0xFF);
            uit += static_cast<char>(w >> 8);
        };
        for (uint16_t w : h)
            zet(w);
        for (uint16_t w : woorden_)
            zet(w);
        zet(3);  // end of file
        zet(0);
        zet(0);
        return uit;
    }

private:
    void W(uint16_t w) { woorden_.push_back(w); }
    double e_;
    uint32_t grootste_ = 3;
    std::vector<uint16_t> woorden_;
    std::vector<bool> bezet_;  // the player's object slots
    uint16_t objecten_ = 3;
    uint16_t pen_ = 0, kwast_ = 0;
};

}  // namespace

std::string kpg_WmfUitTekening(const KpgTekening& t)
{
    // Logical units: page units times 10, fewer when the drawing would not fit 16 bits.
    const double grootste = std::max({t.breedte, t.hoogte, 1.0});
    const double e = std::min(kKpgWmfEenheden, 30000.0 / grootste);
    Schrijver s(e);
    const int16_t b = s.C(t.breedte), h = s.C(t.hoogte);
    s.Record(kSetWindowOrg, {0, 0});
    s.Record(kSetWindowExt, {Schrijver::U(h), Schrijver::U(b)});
    s.Record(kSetTextAlign, {0});  // left, top
    for (const KpgOpdracht& op : t.opdrachten) {
        if (op.pt.empty())
            continue;
        switch (op.soort) {
        case KpgOpdracht::Lijn:
            s.Pen(op.pen);
            s.Kwast(false, 0);
            s.Punten(kPolyline, op.pt);
            s.Los();
            break;
        case KpgOpdracht::Veelhoek:
            s.Pen(op.pen);
            s.Kwast(op.vul, op.vulKleur);
            s.Punten(kPolygon, op.pt);
            s.Los();
            break;
        case KpgOpdracht::Ellips: {
            s.Pen(op.pen);
            s.Kwast(op.vul, op.vulKleur);
            const KpgPunt m = op.pt[0];
            s.Record(kEllipse, {Schrijver::U(s.C(m.y + op.ry)), Schrijver::U(s.C(m.x + op.rx)),
                                Schrijver::U(s.C(m.y - op.ry)), Schrijver::U(s.C(m.x - op.rx))});
            s.Los();
            break;
        }
        case KpgOpdracht::Pixel: {
            std::vector<uint16_t> p;
            Schrijver::Kleur(p, op.pen.kleur);
            p.push_back(Schrijver::U(s.C(op.pt[0].y)));
            p.push_back(Schrijver::U(s.C(op.pt[0].x)));
            s.Record(kSetPixel, p);
            break;
        }
        case KpgOpdracht::Verloop: {
            if (op.pt.size() < 2)
                break;
            // Sixteen bands from the top colour to the bottom colour.
            const double x1 = op.pt[0].x, y1 = op.pt[0].y, x2 = op.pt[1].x, y2 = op.pt[1].y;
            for (int i = 0; i < 16; ++i) {
                const double f = (i + 0.5) / 16.0;
                auto meng = [&](int schuif) {
                    const double a = (op.vulKleur >> schuif) & 255, z = (op.vulKleur2 >> schuif) & 255;
                    return static_cast<int>(std::lround(a + (z - a) * f));
                };
                const KpgRgb k = KpgMaakRgb(meng(16), meng(8), meng(0));
                const double ya = y1 + (y2 - y1) * i / 16.0, yb = y1 + (y2 - y1) * (i + 1) / 16.0;
                s.Pen({k, 1, 5});
                s.Kwast(true, k);
                s.Punten(kPolygon, {{x1, ya}, {x2, ya}, {x2, yb}, {x1, yb}});
                s.Los();
            }
            break;
        }
        case KpgOpdracht::Tekst:
            if (!op.tekst.empty())
                s.Tekst(op);
            break;
        }
    }
    return s.Bytes();
}
