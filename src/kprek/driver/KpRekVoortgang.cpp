// The abort and progress window of an analysis: the installed one, else the headless one.
#include "KpRekVoortgang.h"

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

}  // namespace kprekdrv
