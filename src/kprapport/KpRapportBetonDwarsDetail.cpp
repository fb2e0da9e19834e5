// KpRapportBetonDwarsDetail.cpp - the detailed shear verification of a stirrup zone printed through the print
// engine: the page of ruzer1_dwarsdetail (input, lever arm, 6.2, 6.2.2, 6.2.3, the interface and torsion blocks
// when the zone has them, 9.2.2 and the explanation) with its head repeated after a page break, and the list
// output of the view's shear tab (the page, then the beam's shear tables).
#include "KpRapportBetonIntern.h"

#include "KpModel.h"
#include "KpRapportJob.h"
#include "LmtInstellingen.h"
#include "dazar_bestand.h"
#include "kplib_folders.h"
#include "dazar.h"
#include "kplib_texts.h"
#include "ruzer1_dwarsdetail.h"
#include "ruzer1_run.h"

#include <algorithm>
#include <filesystem>

using ruzer1::BetonBalkData;

namespace {

struct DetailKop {
    std::string titel, label;
};

void DrukDetailKop(tagTHDC* ctx, void* arg)
{
    const DetailKop* k = static_cast<const DetailKop*>(arg);
    kpg_PrintSkipLine(ctx, 1);
    kpg_Sel_font(ctx, 3);
    kpg_PrintLine(ctx, k->titel.c_str(), -1);
    kpg_Sel_font(ctx, 2);
    if (!k->label.empty())
        kpg_PrintRight(ctx, k->label.c_str(), -1);
    kpg_PrintUnderLine(ctx);
}

}  // namespace

std::vector<std::string> Beton_DwarskrachtDetailRegels(KpModel& m, int balk, double x, const std::string& label)
{
    BetonBalkData* d = ruzer1::GetBalkBetonResultaat(m, balk);
    if (d == nullptr || d->resultaat[0].status.status < 0)
        return {GetResTekst(nullptr, "AFD_TOB_DWK_DETAIL", 0), GetResTekst(nullptr, "AFD_TOB_DWK_DETAIL", 5)};
    const ruzer1::DwarsDetail w = ruzer1::BepaalDwarsDetail(m, *d, x * 1000.0);
    return ruzer1::DwarsDetailRegels(w, label);
}

void Uitvoer_BetonDwarskrachtDetail(tagTHDC* ctx, KpModel& m, int balk, double x, const std::string& label)
{
    if (ctx == nullptr || UitvIsAfgebroken(ctx))
        return;
    const std::vector<std::string> regels = Beton_DwarskrachtDetailRegels(m, balk, x, label);
    if (regels.empty())
        return;
    // the title with the beam and position on the right; every block (lines up to a blank line) on one page,
    // the title repeated above it after a page break
    DetailKop kop{regels[0], regels.size() > 1 ? regels[1] : std::string()};
    bool eerste = true;
    std::size_t i = regels.size() > 1 ? 2 : 1;
    while (i < regels.size()) {
        std::size_t j = i;
        while (j < regels.size() && !regels[j].empty())
            ++j;
        const int32_t blok[2] = {static_cast<int32_t>(j - i + 1 + (eerste ? 4 : 0)), 0};
        kpg_PrintVrij(ctx, blok, eerste ? 2 : 1, 0.0f, DrukDetailKop, &kop, eerste ? 1 : 0);
        eerste = false;
        for (std::size_t k = i; k < j; ++k)
            kpg_PrintLine(ctx, regels[k].c_str(), -1);
        if (j < regels.size())
            kpg_PrintSkipLine(ctx, 1);
        i = j + 1;
    }
    if (eerste)
        DrukDetailKop(ctx, &kop);
    kpg_PrintUnderLine(ctx);
    betonrapport::EindeTabel(ctx);
}

void Uitvoer_BetonDwarskrachtDetailLijst(tagTHDC* ctx, KpModel& m, int balk, double x, const std::string& label)
{
    Uitvoer_BetonDwarskrachtDetail(ctx, m, balk, x, label);
    const BetonBalkData* d = ruzer1::GetBalkBetonResultaat(m, balk);
    if (d == nullptr)
        return;
    const std::vector<BetonMelding> meld = Beton_VerzamelMeldingenBalk(m, *d);
    const std::string balkLabel = betonrapport::Label(m, balk);
    betonrapport::DrukDwarskracht(ctx, m, *d, meld, balkLabel, 0, false);
    betonrapport::DrukDwarskracht(ctx, m, *d, meld, balkLabel, 1, false);
    if (std::any_of(d->resultaat[0].zones.begin(), d->resultaat[0].zones.end(),
                    [](const ruzer1::DwkZone& z) { return z.aansluit.vlag != 0; }))
        betonrapport::DrukDwarskracht(ctx, m, *d, meld, balkLabel, 2, false);
}

std::string Beton_DwarskrachtDetailBestand(KpModel& m, int balk, double x, const std::string& label)
{
    tagTHDC ctx;
    ctx.iOutputMode = KpRapportApparaat(kRapportVoorbeeld);
    kpg_InitPrintJob(&ctx, KpRapportPaginaInstellingen(GetUitvoerInstellingen()));
    Uitvoer_BetonDwarskrachtDetailLijst(&ctx, m, balk, x, label);
    kpg_EndPrintJob(&ctx);
    const std::string pad = (std::filesystem::path(VR_GetWerkDir()) / "KPDwkOUT.kpg").string();
    return kpg_SchrijfPaginaBestand(*ctx.doc, pad) ? pad : std::string();
}
