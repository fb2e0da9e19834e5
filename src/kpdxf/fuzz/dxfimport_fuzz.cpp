// Fuzz target: the whole import road (reader, naming, sorting, grid lines, beams, references and
// nodes) into a scratch model never crashes, whatever the file holds, and leaves every grid line, node and
// beam end at finite coordinates within the model's range (a drawing with other geometry is refused).
#include "KpDxfImport.h"

#include <cstdint>
#include <string>

#include "KpInvoerBereik.h"
#include "KpModel.h"
#include "KpModelRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DxfDocument doc;
    if (!kpg_Dxfin_OpenTekst(&doc, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    static KpModel* m = new KpModel;
    m->VrijAlles();
    DxfInInstellingen s;
    s.Mode = size % 3;
    s.Stram = 1;
    s.balken = 1;
    s.stram.Laag = "L";
    s.stram.Tekst = 1;
    s.stram.TekstLaag = "T";
    s.stram.Xdata = 1;
    s.stram.XdataCode = "KPLMT";
    s.balk.Laag = "B";
    s.balk.Tekst = 1;
    s.balk.TekstLaag = "T";
    s.balk.Block = 1;
    s.balk.BlockNaam = "B";
    s.balk.BlockAtt = "NAAM";
    s.balk.Group = 1;
    s.balk.GroupCode = "G";
    DxfImportDocument(*m, s, doc);
    for (int i = 0; m->g_pStramienen && i < m->g_pStramienen->count; ++i) {
        const Stramien& st = *m->g_pStramienen->At<Stramien>(i);
        if (!KpInCoordinaatBereik(st.Xstart, st.Ystart) || !KpInCoordinaatBereik(st.Xend, st.Yend)) __builtin_trap();
    }
    for (int i = 0; m->g_pKnopen && i < m->g_pKnopen->count; ++i) {
        const Knoop& k = *m->g_pKnopen->At<Knoop>(i);
        if (!KpInCoordinaatBereik(k.X, k.Y)) __builtin_trap();
    }
    for (int i = 0; i < GetAantalBalken(*m); ++i) {
        const BalkRecord& b = GetBalk(*m, i)->rec;
        if (!KpInCoordinaatBereik(b.Xstart, b.Ystart) || !KpInCoordinaatBereik(b.Xend, b.Yend)) __builtin_trap();
    }
    return 0;
}
