// Fuzz target: the whole import road (reader, naming, sorting, grid lines, beams, references and
// nodes) into a scratch model never crashes, whatever the file holds.
#include "KpDxfImport.h"

#include <cstdint>
#include <string>

#include "KpModel.h"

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
    return 0;
}
