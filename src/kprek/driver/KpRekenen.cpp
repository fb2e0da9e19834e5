// The calculation driver.
#include "KpRekenen.h"

#include <cstdio>
#include <cstring>

#include "KpInvoerKontrole.h"
#include "KpRekAlleCombinaties.h"
#include "KpRekHerverdeling.h"
#include "KpRekLock.h"
#include "KpRekVoortgang.h"
#include "KpRekWerkbestand.h"
#include "VrResMessage.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_texts.h"

namespace kprekdrv {

using namespace kprek;

namespace {

std::string RekAlgTekst(int regel, const char* standaard) {
    std::string t = KPLIB_GetResTekst(KPLIB_GetTxtLib(), "REK_ALG", regel);
    return t.empty() ? std::string(standaard) : t;
}

// Line `regel` of "REK_ALG_ERRORS" counting blank lines (0 "Berekening afgebroken.").
std::vector<std::string> FoutRegels() {
    std::vector<std::string> r;
    if (auto t = LoadResTekst(KPLIB_GetTxtLib(), "REK_ALG_ERRORS")) {
        std::size_t b = 0;
        while (b <= t->size()) {
            const std::size_t e = t->find('\n', b);
            r.push_back(t->substr(b, e == std::string::npos ? std::string::npos : e - b));
            if (e == std::string::npos) break;
            b = e + 1;
        }
        if (!r.empty() && r.back().empty()) r.pop_back();
    }
    return r;
}

// The load situations of the project, handed to the analysis of the new analysis model.
void InstalleerSituaties(KpModel& m, KpRekenStaat& s) {
    s.situatieFuncties = KpRekSituaties{};
    s.situaties = std::make_unique<KpRekBelSituaties>(m, *s.conversie->model);
    s.situaties->Installeer(*s.analyse, s.situatieFuncties);
}

void ZetMelding(KpModel& m, const std::string& t) { std::snprintf(m.rekenMelding, sizeof m.rekenMelding, "%s", t.c_str()); }

// Whether the input check of m has just passed (KpRekenStaat::invoerGecontroleerd); taken once.
bool InvoerAlGecontroleerd(const KpModel& m) {
    KpRekenStaat& s = KpRekenToestand();
    const bool ja = s.invoerGecontroleerd == &m;
    s.invoerGecontroleerd = nullptr;
    return ja;
}

}  // namespace

KpRekenStaat& KpRekenToestand() {
    static KpRekenStaat s;
    return s;
}

RekenModel* KpHuidigRekenModel() {
    KpRekenStaat& s = KpRekenToestand();
    return s.conversie && s.conversie->model ? s.conversie->model.get() : nullptr;
}

bool RekIsBusy() { return KpRekenToestand().aanHetRekenen || RekDriverBezig(); }

void KpRekVrij(KpModel& m) {
    KpRekenStaat& s = KpRekenToestand();
    s.analyse.reset();
    s.situatieFuncties = KpRekSituaties{};
    s.situaties.reset();
    s.ctx.reset();
    s.conversie.reset();
    if (s.gevalSom) s.gevalSom->Vergeet();
    m.g_pRekenModel = nullptr;
    RekToevalligeInklemmingWis();
}

std::string RekShowAlgError(void* venster, int code) {
    const std::vector<std::string> regels = FoutRegels();
    if (regels.size() < 48) return {};
    char sleutel[32];
    std::snprintf(sleutel, sizeof sleutel, "%d ", code);
    std::string regel;
    for (const std::string& r : regels)
        if (r.rfind(sleutel, 0) == 0) {
            regel = r;
            break;
        }
    if (regel.empty()) {
        if (KPLIB_GetVexoTestAuto()) return {};
        regel = sleutel;
    }
    VrResMessageBox(venster, KPLIB_GetTxtLib(), "REK_ALG_ERR_EXTENDED", MB_OK, regel.c_str());
    return regel;
}

bool RekenenFnBasic(void* venster, KpModel& m, int geval) { return RekenenFn(venster, m, geval, KpRekCallbacks{}); }

bool RekenenFn(void* venster, KpModel& m, int geval, const KpRekCallbacks& cb) {
    KpRekenStaat& s = KpRekenToestand();
    const int c = geval == 0 ? -1 : geval;
    const bool omzetten = m.g_AlgGeg.Status[1] == 0 || !KpHuidigRekenModel();
    // The case held already: nothing to do, not even the lock.
    if (!omzetten && KpHuidigRekenModel()->status == c && s.variant == s.gewensteVariant) return true;

    if (RekCheckSemaphore("RekenenFn") != 0) {
        // Also among the run's messages, so that an unattended run (no boxes) can say why it stopped.
        s.meldingen.assign(1, "Calculation module is locked");
        VrMessageBoxRegular(venster, "Calculation module is locked",
                            RekAlgTekst(23, "Korvane rekenen(mechanica)").c_str(), MB_OK);
        return false;
    }
    RekZetDriverBezig(true);
    s.aanHetRekenen = true;
    s.meldingen.clear();
    KpRekVoortgangUi& voortgang = KpRekVoortgang();
    voortgang.Start(KpRekVoortgangTitel(), KpRekVoortgangTekst());
    auto klaar = [&](bool ok) {
        voortgang.Einde();
        if (!ok && m.rekenMelding[0] == '\0') {
            const std::vector<std::string> r = FoutRegels();
            ZetMelding(m, r.empty() ? std::string("Berekening afgebroken.") : r[0]);
        }
        RekReleaseSemaphore(ok ? "RekenenFn" : "RekenenFn abort");
        RekZetDriverBezig(false);
        s.aanHetRekenen = false;
        return ok;
    };

    KpRekWerkbestand& wrk = KpRekWerkbestandVanProces();
    if (omzetten) {
        if (!InvoerAlGecontroleerd(m) && !InvoerKontrole(venster, m)) return klaar(false);
    } else if (geval != -99) {
        RekResetModel(KpHuidigRekenModel(), (c >= -99 && c <= -51) ? c : 1);
    }
    m.rekenMelding[0] = '\0';

    int code = 0;
    if (omzetten) {
        KpRekVrij(m);
        wrk.Reset();
        s.conversie = std::make_unique<KpConversieUitslag>(RekConverteerModel(m));
        for (const KpConversieMelding& r : s.conversie->meldingen) s.meldingen.push_back(r.titel + ": " + r.tekst);
        code = s.conversie->code;
        if (code == 0 && !s.conversie->model) code = REK_GEHEUGEN;
        if (code == 0) {
            s.ctx = std::make_unique<RekContext>();
            s.analyse = std::make_unique<RekAnalyse>(*s.ctx, *s.conversie->model);
            code = s.analyse->analyseer();
            InstalleerSituaties(m, s);
            m.g_pRekenModel = s.conversie->model.get();
            m.g_AlgGeg.Status[1] = 1;
            s.conversie->model->status = -10;
        }
    }
    int uit = 0;
    if (code == 0) {
        // The abort flag and the progress texts of the run reach the window.
        s.ctx->isAfgebroken = [&voortgang] { return voortgang.Afgebroken(); };
        s.ctx->voortgang = [&voortgang](const std::string& t) { voortgang.Melding(t); };
        s.ctx->laatsteVoortgang = -1000;
        // Inside the redistribution run the kernel corrects the type-1 combinations after their bar end forces.
        if (RekHerverdelingsRunActief()) s.ctx->naStaafKrachten = RekPasHerverdelingToe;
        code = RekKernelRun(*s.ctx, *s.analyse, *KpHuidigRekenModel(), c, cb, s.situatieFuncties, &wrk, &uit, s.gevalSom);
        if (uit != 0) code = uit;
    }
    if (s.ctx) {
        s.ctx->isAfgebroken = nullptr;
        s.ctx->voortgang = nullptr;
        s.ctx->naStaafKrachten = nullptr;
        for (const RekMelding& r : s.ctx->meldingen) s.meldingen.push_back(r.onderwerp + ": " + r.tekst);
        s.ctx->meldingen.clear();
    }
    s.laatsteCode = code;
    if (code == 0) {
        KpHuidigRekenModel()->status = c == -99 ? -3 : c;
        s.variant = s.gewensteVariant;
        m.rekenMelding[0] = '\0';
        RekVerwerkToevalligeInklemming(venster, m, c == -99 ? -3 : c);
        return klaar(true);
    }
    const std::vector<std::string> regels = FoutRegels();
    auto regel = [&](std::size_t i) { return i < regels.size() ? regels[i] : std::string(); };
    switch (code) {
    case REK_AFGEBROKEN: VrResMessageBox(venster, KPLIB_GetTxtLib(), "REK_ABORT", MB_OK); break;
    case REK_INSTABIEL:
        ZetMelding(m, regel(2));
        VrResMessageBox(venster, KPLIB_GetTxtLib(), "REK_INSTAB", MB_OK);
        break;
    case REK_GEHEUGEN:
        ZetMelding(m, regel(3));
        VrResMessageBox(venster, KPLIB_GetTxtLib(), "REK_MEMORY", MB_OK);
        break;
    case 99: break;
    case REK_MAX_ITERATIES: {
        const RekenModel* r = KpHuidigRekenModel();
        VrResMessageBox(venster, KPLIB_GetTxtLib(),
                        r && !r->veerKurve.empty() ? "REK_MAXITT_NIET_LINEAIRE_VEREN" : "REK_MAXITT", MB_OK,
                        s.analyse ? s.analyse->iteraties() : 50);
        break;
    }
    default: RekShowAlgError(venster, code); break;
    }
    KpRekVrij(m);
    m.g_AlgGeg.Status[1] = 0;
    return klaar(false);
}

int rek_ChkBerekend(void* venster, KpModel& m, int geval, int variant) {
    static bool bezig = false;
    if (bezig) return 1;
    bezig = true;
    struct Uit {
        ~Uit() { bezig = false; }
    } uitGang;
    KpRekenStaat& s = KpRekenToestand();
    const bool omzetten = m.g_AlgGeg.Status[1] == 0 || !KpHuidigRekenModel();
    if (RekCheckSemaphore("rek_ChkBerekend") != 0) return 0;
    s.gewensteVariant = variant;
    if (!omzetten) {
        int code = 0;
        if (RekReplayCase(*KpHuidigRekenModel(), geval, KpRekCallbacks{}, &KpRekWerkbestandVanProces(), code, variant) == 0) {
            KpHuidigRekenModel()->status = geval;
            s.variant = variant;
            RekVerwerkToevalligeInklemming(venster, m, geval);
            RekReleaseSemaphore("rek_ChkBerekend else");
            return 1;
        }
    }
    RekReleaseSemaphore("rek_ChkBerekend");
    if (geval == -3 || variant == 1) {
        if (!RekEnsureAllCombinations(venster, m)) return 0;
        return geval == -3 ? 1 : (RekenenFnBasic(venster, m, geval) ? 1 : 0);
    }
    return RekenenFnBasic(venster, m, geval) ? 1 : 0;
}

int RekConvertModel(void* venster, KpModel& m) {
    m.rekenMelding[0] = '\0';
    if (m.g_AlgGeg.Status[1] != 0 && KpHuidigRekenModel()) return 1;
    if (!InvoerAlGecontroleerd(m) && !InvoerKontrole(venster, m)) return 0;
    KpRekVrij(m);
    KpRekWerkbestandVanProces().Reset();
    KpRekenStaat& s = KpRekenToestand();
    s.meldingen.clear();
    // A refused model says why: its messages stay among the run's messages (the unattended run prints them) and
    // the first becomes the calculation message of the windows.
    auto geweigerd = [&](int code) {
        if (s.ctx) {
            for (const RekMelding& r : s.ctx->meldingen) s.meldingen.push_back(r.onderwerp + ": " + r.tekst);
            s.ctx->meldingen.clear();
        }
        s.laatsteCode = code;
        if (code == REK_GEHEUGEN) {
            VrResMessageBox(venster, KPLIB_GetTxtLib(), "REK_MEMORY", MB_OK);
        } else if (code == REK_GEWEIGERD) {
            // The conversion's own reasons, which no result window shows when only the model was asked for.
            if (!s.conversie->meldingen.empty())
                VrMessageBoxRegular(venster, s.conversie->meldingen.front().tekst.c_str(),
                                    s.conversie->meldingen.front().titel.c_str(), MB_OK);
            else if (!s.meldingen.empty())
                VrMessageBoxRegular(venster, s.meldingen.front().c_str(), "Fout", MB_OK);
        } else {
            const std::string regel = RekShowAlgError(venster, code);
            if (s.meldingen.empty() && !regel.empty()) s.meldingen.push_back(regel);
        }
        if (!s.meldingen.empty()) ZetMelding(m, s.meldingen.front());
        KpRekVrij(m);
        m.g_AlgGeg.Status[1] = 0;
        return 0;
    };
    s.conversie = std::make_unique<KpConversieUitslag>(RekConverteerModel(m));
    for (const KpConversieMelding& r : s.conversie->meldingen) s.meldingen.push_back(r.titel + ": " + r.tekst);
    if (s.conversie->code != 0 || !s.conversie->model)
        return geweigerd(s.conversie->code != 0 ? s.conversie->code : REK_GEHEUGEN);
    s.ctx = std::make_unique<RekContext>();
    s.analyse = std::make_unique<RekAnalyse>(*s.ctx, *s.conversie->model);
    if (const int code = s.analyse->analyseer(); code != 0) return geweigerd(code);
    InstalleerSituaties(m, s);
    m.g_pRekenModel = s.conversie->model.get();
    s.conversie->model->status = -10;
    m.g_AlgGeg.Status[1] = 1;
    return 1;
}

int RekInvalidate() {
    RekenModel* r = KpHuidigRekenModel();
    if (!r || r->status == 0 || r->status == -10) return 0;
    if (const int c = RekCheckSemaphore("RekInvalidate")) return c;
    KpRekWerkbestandVanProces().Reset();
    if (KpRekenToestand().gevalSom) KpRekenToestand().gevalSom->Vergeet();
    RekResetModel(r, 1);
    RekModel_ResetStatus(*r);
    RekReleaseSemaphore("RekInvalidate");
    return 0;
}

}  // namespace kprekdrv
