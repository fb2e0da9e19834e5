// Fuzz target: the page-file reader never crashes, and what it accepts writes back to a
// file that reads to the same text.
#include "dazar.h"
#include "dazar_bestand.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    KpgDocument doc;
    const std::string tekst(reinterpret_cast<const char*>(data), size);
    if (kpg_LeesPaginaBestandTekst(tekst, doc)) {
        const std::string terug = kpg_PaginaBestandTekst(doc);
        KpgDocument doc2;
        if (!kpg_LeesPaginaBestandTekst(terug, doc2) || kpg_PaginaBestandTekst(doc2) != terug)
            std::abort();
    }
    return 0;
}
