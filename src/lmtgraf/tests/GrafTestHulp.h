// GrafTestHulp.h - what the graphic windows' headless tests share: the texts a picture wrote, in drawing order.
#pragma once

#include <string>
#include <vector>

#include "dazar_fig.h"

inline std::vector<std::string> TekstenVan(const KpgTekening& t)
{
    std::vector<std::string> uit;
    for (const KpgOpdracht& op : t.opdrachten)
        if (op.soort == KpgOpdracht::Tekst)
            uit.push_back(op.tekst);
    return uit;
}
