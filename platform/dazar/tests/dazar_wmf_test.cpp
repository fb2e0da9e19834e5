// Figures as metafiles: the records of a drawing (window, pens and brushes, the points of lines and polygons in
// tenths of a page unit, texts in Windows-1252 at the corner their alignment gives), a well-formed file (sizes
// that add up, end record), and in RTF a picture paragraph per figure between the text lines of its page.
#include "dazar.h"
#include "dazar_fig.h"
#include "dazar_rtf.h"
#include "dazar_wmf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Record {
    uint16_t functie = 0;
    std::vector<int16_t> param;
};

uint16_t Woord(const std::string& b, size_t i)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(b[2 * i]) | (static_cast<uint8_t>(b[2 * i + 1]) << 8));
}

// The records after the header; fails the test when the sizes do not add up.
std::vector<Record> Records(const std::string& wmf)
{
    std::vector<Record> uit;
    EXPECT_EQ(wmf.size() % 2, 0u);
    const size_t woorden = wmf.size() / 2;
    EXPECT_GE(woorden, 12u);
    EXPECT_EQ(Woord(wmf, 0), 1);       // memory metafile
    EXPECT_EQ(Woord(wmf, 1), 9);       // header words
    EXPECT_EQ(Woord(wmf, 2), 0x0300);  // version
    EXPECT_EQ(Woord(wmf, 3) | (Woord(wmf, 4) << 16), woorden);
    size_t i = 9;
    uint32_t grootste = 0;
    while (i + 3 <= woorden) {
        const uint32_t n = Woord(wmf, i) | (static_cast<uint32_t>(Woord(wmf, i + 1)) << 16);
        EXPECT_GE(n, 3u);
        if (n < 3 || i + n > woorden)
            break;
        grootste = std::max(grootste, n);
        Record r;
        r.functie = Woord(wmf, i + 2);
        for (size_t k = 3; k < n; ++k)
            r.param.push_back(static_cast<int16_t>(Woord(wmf, i + k)));
        uit.push_back(r);
        i += n;
    }
    EXPECT_EQ(i, woorden);
    EXPECT_FALSE(uit.empty());
    if (!uit.empty()) {
        EXPECT_EQ(uit.back().functie, 0);  // end of file
    }
    EXPECT_EQ(Woord(wmf, 6) | (Woord(wmf, 7) << 16), grootste);
    return uit;
}

std::shared_ptr<KpgTekening> Tekening()
{
    tagTHDC ctx;
    kpg_InitthDC(&ctx);
    kpg_Init(&ctx, 200, 100);
    kpg_SetPen(&ctx, {KpgMaakRgb(255, 0, 0), 2, 0});
    kpg_DevPolyLine(&ctx, {{10, 20}, {30.04, 40}, {150, 90}});
    kpg_SetKwast(&ctx, true, KpgMaakRgb(0, 0, 255));
    kpg_DevPolygon(&ctx, {{0, 0}, {50, 0}, {50, 50}});
    kpg_SetKwast(&ctx, false, 0);
    kpg_Init_Fig(&ctx, 0, 0, 200, 100, 0, 0, 0, 200, 100, 0, 0);
    kpg_Sel_font(&ctx, 0);
    kpg_TextOut(&ctx, 100, 50, "M\xc3\xa9t 5", 2);  // "Mét 5", left, top on the point
    return ctx.fig.tekening;
}

}  // namespace

TEST(DazarWmf, RecordsOfADrawing)
{
    const auto t = Tekening();
    const std::vector<Record> r = Records(kpg_WmfUitTekening(*t));
    // The window: the drawing in tenths of its units (extent as height, width).
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[1].functie, 0x020C);
    EXPECT_EQ(r[1].param, (std::vector<int16_t>{1000, 2000}));
    const Record* lijn = nullptr;
    const Record* vlak = nullptr;
    const Record* tekst = nullptr;
    std::vector<const Record*> pennen, kwasten;
    for (const Record& x : r) {
        if (x.functie == 0x0325 && !lijn)
            lijn = &x;
        if (x.functie == 0x0324 && !vlak)
            vlak = &x;
        if (x.functie == 0x0521)
            tekst = &x;
        if (x.functie == 0x02FA)
            pennen.push_back(&x);
        if (x.functie == 0x02FC)
            kwasten.push_back(&x);
    }
    ASSERT_NE(lijn, nullptr);
    EXPECT_EQ(lijn->param, (std::vector<int16_t>{3, 100, 200, 300, 400, 1500, 900}));
    ASSERT_NE(vlak, nullptr);
    EXPECT_EQ(vlak->param, (std::vector<int16_t>{3, 0, 0, 500, 0, 500, 500}));
    // Pens: solid, 2 units = 20 wide, red as 0x000000FF; the polygon's brush solid blue (0x00FF0000), the line's none.
    ASSERT_GE(pennen.size(), 2u);
    EXPECT_EQ(pennen[0]->param, (std::vector<int16_t>{0, 20, 0, 0x00FF, 0x0000}));
    ASSERT_GE(kwasten.size(), 2u);
    EXPECT_EQ(kwasten[0]->param[0], 1);
    EXPECT_EQ(kwasten[1]->param[0], 0);
    EXPECT_EQ(static_cast<uint16_t>(kwasten[1]->param[1]), 0x0000);
    EXPECT_EQ(static_cast<uint16_t>(kwasten[1]->param[2]), 0x00FF);
    // The text: 5 bytes in Windows-1252 ("\xe9" for e acute), then y and x of its top left corner: alignment 2 puts
    // the top left on the point (100, 50).
    ASSERT_NE(tekst, nullptr);
    ASSERT_EQ(tekst->param.size(), 1u + 3u + 2u);
    EXPECT_EQ(tekst->param[0], 5);
    EXPECT_EQ(static_cast<uint16_t>(tekst->param[1]), 'M' | (0xE9 << 8));
    EXPECT_EQ(tekst->param[4], 500);
    EXPECT_EQ(tekst->param[5], 1000);
}

// A player creates every object in the lowest free slot of its object table; selections and deletions name those
// slots. After a text the pens, brushes and fonts of later items must still be the ones the records mean: each
// selection names an object of the kind it selects, every polygon is filled with its own brush and every text
// is written in a font (a wrong slot drew later fills black and later texts in the font of an earlier one).
TEST(DazarWmf, ObjectSlotsFollowThePlayersTable)
{
    tagTHDC ctx;
    kpg_InitthDC(&ctx);
    kpg_Init(&ctx, 200, 100);
    kpg_Init_Fig(&ctx, 0, 0, 200, 100, 0, 0, 0, 200, 100, 0, 0);
    const KpgRgb kleuren[3] = {KpgMaakRgb(0, 0, 255), KpgMaakRgb(0, 128, 0), KpgMaakRgb(200, 0, 0)};
    for (int i = 0; i < 3; ++i) {
        kpg_SetPen(&ctx, {KpgMaakRgb(0, 0, 0), 1, 0});
        kpg_DevPolyLine(&ctx, {{0, 10.0 * i}, {100, 10.0 * i}});
        kpg_Sel_font(&ctx, i);
        kpg_TextOut(&ctx, 10, 10.0 * i, "x", 2);
        kpg_SetKwast(&ctx, true, kleuren[i]);
        kpg_DevPolygon(&ctx, {{0, 0}, {50, 10.0 * i}, {50, 50}});
        kpg_SetKwast(&ctx, false, 0);
    }
    const std::vector<Record> r = Records(kpg_WmfUitTekening(*ctx.fig.tekening));
    std::vector<const Record*> slot;  // the creating record per slot, null when free
    const Record* pen = nullptr;
    const Record* kwast = nullptr;
    const Record* font = nullptr;
    int vlakken = 0, teksten = 0;
    for (const Record& x : r) {
        switch (x.functie) {
        case 0x02FA:  // pen, brush, font: the lowest free slot
        case 0x02FC:
        case 0x02FB: {
            auto vrij = std::find(slot.begin(), slot.end(), nullptr);
            if (vrij == slot.end())
                slot.push_back(&x);
            else
                *vrij = &x;
            break;
        }
        case 0x012D: {  // select
            ASSERT_EQ(x.param.size(), 1u);
            const size_t i = static_cast<uint16_t>(x.param[0]);
            ASSERT_LT(i, slot.size()) << "select of a slot never filled";
            ASSERT_NE(slot[i], nullptr) << "select of a free slot";
            (slot[i]->functie == 0x02FA ? pen : slot[i]->functie == 0x02FC ? kwast : font) = slot[i];
            break;
        }
        case 0x01F0: {  // delete
            const size_t i = static_cast<uint16_t>(x.param[0]);
            ASSERT_LT(i, slot.size());
            ASSERT_NE(slot[i], nullptr) << "delete of a free slot";
            slot[i] = nullptr;
            break;
        }
        case 0x0324: {  // polygon: the solid brush of its own colour
            ASSERT_NE(kwast, nullptr);
            ASSERT_NE(pen, nullptr);
            EXPECT_EQ(kwast->param[0], 0) << "polygon " << vlakken;
            const uint32_t k = kleuren[vlakken];
            const uint32_t bgr = ((k >> 16) & 255) | (k & 0xFF00) | ((k & 255) << 16);
            EXPECT_EQ(static_cast<uint16_t>(kwast->param[1]), bgr & 0xFFFF) << "polygon " << vlakken;
            EXPECT_EQ(static_cast<uint16_t>(kwast->param[2]), bgr >> 16) << "polygon " << vlakken;
            ++vlakken;
            break;
        }
        case 0x0521:  // text: a font selected
            EXPECT_NE(font, nullptr) << "text " << teksten;
            ++teksten;
            break;
        default:
            break;
        }
    }
    EXPECT_EQ(vlakken, 3);
    EXPECT_EQ(teksten, 3);
    EXPECT_EQ(std::count_if(slot.begin(), slot.end(), [](const Record* p) { return p != nullptr; }), 0)
        << "every object deleted";
    EXPECT_LE(slot.size(), 3u);  // the header's object count
}

TEST(DazarWmf, LargeDrawingStaysWithinSixteenBits)
{
    tagTHDC ctx;
    kpg_InitthDC(&ctx);
    kpg_Init(&ctx, 8000, 500);
    kpg_DevPolyLine(&ctx, {{0, 0}, {8000, 500}});
    const std::vector<Record> r = Records(kpg_WmfUitTekening(*ctx.fig.tekening));
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[1].param[1], 30000);  // the width scaled to 30000 units
    for (const Record& x : r) {
        if (x.functie == 0x0325) {
            EXPECT_EQ(x.param[3], 30000);
        }
    }
}

TEST(DazarWmf, RtfCarriesAPicturePerFigureBetweenTheLines)
{
    tagTHDC ctx;
    KpgInstellingen inst;
    inst.regelsPerPagina = 30;
    inst.tekensPerRegel = 60;
    kpg_InitPrintJob(&ctx, inst);
    kpg_Printf(&ctx, "%s", "voor de figuur");
    kpg_PrintFiguur(&ctx, 6, Tekening());
    kpg_Printf(&ctx, "%s", "na de figuur");
    kpg_PrintFiguur(&ctx, 25, Tekening());  // does not fit: the next page, at its top
    kpg_EndPrintJob(&ctx);
    ASSERT_EQ(ctx.doc->paginas.size(), 2u);
    const std::string rtf = kpg_RtfUitvoer(*ctx.doc);
    const size_t voor = rtf.find("voor de figuur"), pict = rtf.find("{\\pict\\wmetafile8"),
                 na = rtf.find("na de figuur");
    ASSERT_NE(pict, std::string::npos);
    EXPECT_LT(voor, pict);
    EXPECT_LT(pict, na);
    // Two pictures; the second on the second page.
    const size_t tweede = rtf.find("{\\pict\\wmetafile8", pict + 1);
    ASSERT_NE(tweede, std::string::npos);
    EXPECT_LT(na, rtf.find("\\pagebb"));
    EXPECT_LT(rtf.find("\\pagebb"), tweede);
    EXPECT_EQ(rtf.find("\\pagebb", rtf.find("\\pagebb") + 1), std::string::npos);
    // The first picture keeps the drawing's 2 : 1 and stays under its six lines' height.
    int picw = 0, pich = 0, wg = 0, hg = 0;
    ASSERT_EQ(std::sscanf(rtf.c_str() + pict, "{\\pict\\wmetafile8\\picw%d\\pich%d\\picwgoal%d\\pichgoal%d", &picw, &pich,
                          &wg, &hg),
              4);
    EXPECT_NEAR(static_cast<double>(wg) / hg, 2.0, 0.01);
    // The hex data is the metafile of the drawing.
    const std::string wmf = kpg_WmfUitTekening(*Tekening());
    std::string hex;
    for (size_t i = rtf.find('\n', pict) + 1; i < rtf.size() && rtf[i] != '}'; ++i)
        if (rtf[i] != '\n')
            hex += rtf[i];
    ASSERT_EQ(hex.size(), 2 * wmf.size());
    EXPECT_EQ(hex.substr(0, 8), "01000900");
}
