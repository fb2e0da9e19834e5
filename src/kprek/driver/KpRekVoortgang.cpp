// The abort and progress window of an analysis: the installed one, else the headless one.
#include "KpRekVoortgang.h"

#include "kplib_texts.h"

namespace kprekdrv {

namespace {

KpRekVoortgangStil& Stil() {
    static KpRekVoortgangStil s;
    return s;
}

KpRekVoortgangUi* g_ui = nullptr;

}  // namespace

void KpRekVoortgangStil::Start(const std::string& t, const std::string& x) {
    titel = t;
    tekst = x;
    laatsteMelding.clear();
    klaar = totaal = 0;
    open = true;
}

KpRekVoortgangUi* KpRekZetVoortgangUi(KpRekVoortgangUi* ui) {
    KpRekVoortgangUi* oud = g_ui;
    g_ui = ui;
    return oud;
}

KpRekVoortgangUi& KpRekVoortgang() { return g_ui ? *g_ui : Stil(); }

namespace {

std::string RekAlg(int regel, const char* standaard) {
    std::string t = KPLIB_GetResTekst(KPLIB_GetTxtLib(), "REK_ALG", regel);
    return t.empty() ? std::string(standaard) : t;
}

}  // namespace

std::string KpRekVoortgangTitel() { return RekAlg(21, "Berekening."); }
std::string KpRekVoortgangTekst() { return RekAlg(22, "Berekening wordt doorlopen."); }

}  // namespace kprekdrv
