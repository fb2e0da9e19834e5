// The undo store's services to the loads, the dialogs, the toolbar drop-downs and the input tables.
#include "KpUndoDiensten.h"

#include "KpModel.h"

namespace {

KpNaUndoFn& NaUndo() {
    static KpNaUndoFn fn;
    return fn;
}

UndoLijst& Lijst(int welke) { return welke == 0 ? GetUndoLijst() : GetRedoLijst(); }

}  // namespace

// ---- the loads' hook

void KpUndoBelasting::UndoPushGlobaal(int operatie, int tabelSoort, int belGev, int index, int balk, const void* data,
                                      int lengte) {
    ::UndoPushGlobaal(operatie, tabelSoort, belGev, index, balk, data ? lengte : 0, data);
}

void KpUndoBelasting::UndoRegistreerOmschrijvingGlobaal(int tekstId, int tabelSoort) {
    if (tabelSoort <= 0) {
        UndoSetOmschrijvingGlobaal(UndoActieTekst(tekstId));
        return;
    }
    UndoRegistreerOmschrijvingSleutels(tekstId, tabelSoort, 0, -1, 0);
}

void KpUndoBelasting::UndoRegistreerOmschrijvingSleutels(int operatie, int tabelSoort, int belGev, int index,
                                                         int balk) {
    if (operatie < kUndoInvoegen || operatie > kUndoVerwijderen) operatie = kUndoWijzigen;
    ::UndoRegistreerOmschrijvingGlobaal(operatie, tabelSoort, belGev, index, balk);
}

void KpUndoBelasting::UndoRegistreerSnapshotGlobaal(int tekstId) { ::UndoRegistreerSnapshotGlobaal(tekstId); }

// ---- the lists of the dialogs and drop-downs

int KpUndoLijstDienst::AantalStappen() const { return UndoLijst_AantalStappen(Lijst(welke_)); }

void KpUndoLijstDienst::VoerLaatsteUit() { KpUndoVoerUit(welke_, -1); }

std::vector<std::string> KpUndoLijstDienst::Omschrijvingen() const {
    const UndoLijst& l = Lijst(welke_);
    std::vector<std::string> r;
    for (int n = UndoLijst_AantalStappen(l) - 1; n >= 0; --n) r.push_back(UndoLijst_StapTekst(l, n));
    return r;
}

// ---- the table layer's store

void KpTabelUndoDienst::SetOmschrijving(const std::string& tekst) { UndoSetOmschrijvingGlobaal(tekst); }
std::string KpTabelUndoDienst::FormatteerOmschrijving(int op, int kind, int sub, int index, int beam) {
    return UndoFormatteerOmschrijving(op, kind, sub, index, beam);
}
std::string KpTabelUndoDienst::ActieTekst(int actie) { return UndoActieTekst(actie); }
void KpTabelUndoDienst::Push(int op, int kind, int sub, int index, int beam, int size, const void* data) {
    ::UndoPushGlobaal(op, kind, sub, index, beam, size, data);
}
void KpTabelUndoDienst::Registreer(int op, int kind, int sub, int index, int beam, int size, const void* data) {
    UndoRegistreerGlobaal(op, kind, sub, index, beam, size, data);
}
void KpTabelUndoDienst::Remove(int kind, int sub, int index, int beam) {
    UndoVergeetEntries(GetUndoLijst(), kind, sub, index, beam);
}
void KpTabelUndoDienst::Drop() { UndoVerwijderLegeStap(GetUndoLijst()); }
void KpTabelUndoDienst::SluitLaatsteStap() { UndoSluitLaatsteStapGlobaal(); }

// ---- process-wide

KpUndoBelasting& KpBelastingUndoDienst() {
    static KpUndoBelasting d;
    return d;
}

KpUndoLijstDienst& KpUndoLijstDienstVan(int welke) {
    static KpUndoLijstDienst undo(0), redo(1);
    return welke == 0 ? undo : redo;
}

KpTabelUndoDienst& KpTabelUndoDienstVan() {
    static KpTabelUndoDienst d;
    return d;
}

void KpUndoDienstenInstalleren() {
    KpZetUndoHaak(&KpBelastingUndoDienst());
    VrTabelSetUndoStore(&KpTabelUndoDienstVan());
}

void KpUndoDienstenVerwijderen() {
    if (&BelUndo() == &KpBelastingUndoDienst()) KpZetUndoHaak(nullptr);
    if (VrTabelGetUndoStore() == &KpTabelUndoDienstVan()) VrTabelSetUndoStore(nullptr);
}

void KpZetNaUndo(KpNaUndoFn fn) { NaUndo() = std::move(fn); }

int KpUndoVoerUit(int welke, int n) {
    if (welke != 0 && welke != 1) return 0;
    const int stappen = UndoLijst_AantalStappen(Lijst(welke));
    if (n < 0) n = stappen - 1;
    if (n < 0 || n >= stappen) return 0;
    UndoUitslag u;
    if (!UndoLijst_Uitvoeren(g_Model, n, welke, &u)) return 0;
    VrTabelAfterUndo(u.eersteRij.data(), kUndoSoorten, kUndoGeenRij);
    KpBelastingHaken& h = BelHaken();
    if (u.aangeraakt(kUndoStaafLast) && h.vlastDlgHerlaadPagina) h.vlastDlgHerlaadPagina();
    if (h.combinatieDlgVernieuwen) h.combinatieDlgVernieuwen();
    if (h.grafiekHerteken) h.grafiekHerteken();
    // The oldest step carried out is now the newest of the other list.
    const UndoLijst& doel = Lijst(1 - welke);
    const std::string tekst = UndoLijst_StapTekst(doel, UndoLijst_AantalStappen(doel) - 1);
    if (NaUndo()) NaUndo()(u, tekst);
    return 1;
}
