// Shared services of the loads code: norm code, load tables, messages from text tables, hooks.
#include "KpBelasting.h"

#include <cctype>
#include <cstring>

#include "kpbel_norm.h"
#include "kpio_strfmt.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

int BelNormCode() { return g_Model.g_AlgGeg.Standard; }

bool BelIsEurocodeNorm() {
    const int n = BelNormCode();
    return n >= 2 && n <= 4;
}

void BelVolgLastNorm() {
    const int n = BelNormCode();
    if (n >= 1 && n <= 4 && KPBEL_GetNormLast() != n) KPBEL_SetNormLast(n);
}

VrDynArray* BelGevTabelDescriptor() { return g_Model.g_pBelGevallen; }
VrDynArray* BelComTabelDescriptor() { return g_Model.g_pCombinaties; }
int BelGevAantal() { return g_Model.g_pBelGevallen ? g_Model.g_pBelGevallen->count : 0; }
int BelComAantal() { return g_Model.g_pCombinaties ? g_Model.g_pCombinaties->count : 0; }

LoadCase* BelGevRecord(int i) {
    if (i < 0 || i >= BelGevAantal()) return nullptr;
    return g_Model.g_pBelGevallen->At<LoadCase>(i);
}

LoadCombination* BelComRecord(int i) {
    if (i < 0 || i >= BelComAantal()) return nullptr;
    return g_Model.g_pCombinaties->At<LoadCombination>(i);
}

std::string KpFormatteer(const std::string& f, std::initializer_list<KpMeldingArg> args) {
    std::string uit;
    auto arg = args.begin();
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') {
            uit += f[i];
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '%') {
            uit += '%';
            ++i;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        std::size_t j = i + 1;
        while (j < f.size() && std::strchr("-+ #0", f[j])) ++j;
        while (j < f.size() && std::isdigit(static_cast<unsigned char>(f[j]))) ++j;
        if (j < f.size() && f[j] == '.') {
            ++j;
            while (j < f.size() && std::isdigit(static_cast<unsigned char>(f[j]))) ++j;
        }
        const std::size_t lengteBegin = j;
        while (j < f.size() && std::strchr("hlLqjzt", f[j])) ++j;
        if (j >= f.size()) {
            uit += f.substr(i);
            break;
        }
        const char c = f[j];
        // The conversion without its length modifier, with our own one.
        const std::string basis = f.substr(i, lengteBegin - i);
        char buf[512];
        bool gedaan = false;
        if (arg != args.end()) {
            if (std::strchr("diuxXoc", c) && std::holds_alternative<int>(*arg)) {
                VR_SnprintfC(buf, sizeof buf, (basis + c).c_str(), std::get<int>(*arg));
                gedaan = true;
            } else if (std::strchr("feEgG", c)) {
                double v = 0.0;
                if (std::holds_alternative<double>(*arg)) {
                    v = std::get<double>(*arg);
                    gedaan = true;
                } else if (std::holds_alternative<int>(*arg)) {
                    v = std::get<int>(*arg);
                    gedaan = true;
                }
                if (gedaan) VR_SnprintfC(buf, sizeof buf, (basis + c).c_str(), v);
            } else if (c == 's' && std::holds_alternative<std::string>(*arg)) {
                VR_SnprintfC(buf, sizeof buf, (basis + 's').c_str(), std::get<std::string>(*arg).c_str());
                gedaan = true;
            }
            ++arg;
        }
        uit += gedaan ? std::string(buf) : std::string("?");
        i = j;
    }
    return uit;
}

namespace {

std::string TabelTekst(const char* tabel) {
    std::string tekst;
    for (int r = 1;; ++r) {
        const std::string regel = GetResTekst(nullptr, tabel, r);
        if (regel.empty()) break;
        if (!tekst.empty()) tekst += '\n';
        tekst += regel;
    }
    return tekst;
}

}  // namespace

std::string KpBelMeldingTekst(const char* tabel, std::initializer_list<KpMeldingArg> args) {
    return KpFormatteer(TabelTekst(tabel), args);
}

int KpBelMelding(void* owner, const char* tabel, unsigned type, std::initializer_list<KpMeldingArg> args) {
    const std::string caption = GetResTekst(nullptr, tabel, 0);
    std::string tekst = KpBelMeldingTekst(tabel, args);
    if (tekst.empty()) tekst = tabel;  // a missing table still says what happened
    return VrMessageBoxRegular(owner, tekst.c_str(), caption.c_str(), type);
}

KpBelastingHaken& BelHaken() {
    static KpBelastingHaken haken;
    return haken;
}

namespace {
KpUndoHaak g_geenUndo;
KpUndoHaak* g_undo = nullptr;
}  // namespace

KpUndoHaak* KpZetUndoHaak(KpUndoHaak* haak) {
    KpUndoHaak* oud = g_undo;
    g_undo = haak;
    return oud;
}

KpUndoHaak& BelUndo() { return g_undo ? *g_undo : g_geenUndo; }
