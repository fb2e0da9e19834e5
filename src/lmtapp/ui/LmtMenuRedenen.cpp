#include "LmtMenuRedenen.h"

#include <QAction>
#include <QMenu>

#include <cstdlib>
#include <functional>

#include "CMainFrame.h"
#include "VrCommandResources.h"
#include "kplib_texts.h"

std::string CommandoNietBeschikbaarReden(uint32_t id)
{
    const std::optional<std::string> tabel = LoadResTekst(nullptr, "LMT_NIET_BESCHIKBAAR");
    std::string algemeen = "Deze opdracht is in deze versie van het programma niet beschikbaar.";
    if (!tabel) return algemeen;
    std::size_t begin = 0;
    bool eerste = true;
    while (begin < tabel->size()) {
        std::size_t eind = tabel->find('\n', begin);
        if (eind == std::string::npos) eind = tabel->size();
        const std::string regel = tabel->substr(begin, eind - begin);
        begin = eind + 1;
        if (regel.empty()) continue;
        if (eerste) {
            algemeen = regel;
            eerste = false;
            continue;
        }
        const std::size_t puntkomma = regel.find(';');
        if (puntkomma != std::string::npos && std::strtoul(regel.c_str(), nullptr, 10) == id) return regel.substr(puntkomma + 1);
    }
    return algemeen;
}

void ZetRedenenOnbeschikbaar(CMainFrame* frame)
{
    std::function<void(const std::vector<VrMenuItem>&)> loop = [&](const std::vector<VrMenuItem>& items) {
        for (const VrMenuItem& item : items) {
            if (item.kind == VrMenuItem::Kind::Popup) loop(item.children);
            if (item.kind != VrMenuItem::Kind::Command || item.id == 0 || frame->HasHandler(item.id)) continue;
            if (QAction* a = frame->FindAction(item.id)) {
                const QString reden = QString::fromStdString(CommandoNietBeschikbaarReden(item.id));
                a->setStatusTip(reden);
                a->setProperty("vrReden", reden);
            }
        }
    };
    loop(frame->MenuResource().items);
    // A greyed item gives no prompt of its own in every style: the reason is put in the status bar here.
    std::vector<QMenu*> menus;
    for (QAction* a : frame->MenuBarActions())
        if (a->menu()) menus.push_back(a->menu());
    while (!menus.empty()) {
        QMenu* m = menus.back();
        menus.pop_back();
        m->setProperty("lmtRedenHover", true);
        QObject::connect(m, &QMenu::hovered, frame, [frame](QAction* a) {
            if (a && !a->isEnabled() && a->property("vrReden").isValid())
                frame->SetStatusText(a->property("vrReden").toString().toStdString());
        });
        for (QAction* a : m->actions())
            if (a->menu()) menus.push_back(a->menu());
    }
}
