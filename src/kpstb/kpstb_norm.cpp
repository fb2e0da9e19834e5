// The composite norm record and the warning reporter.
#include "kpstb_norm.h"

#include <cstdio>

namespace {

KpstbNormRecord& Record() {
    static KpstbNormRecord r;
    return r;
}

void StandaardMelding(const char* conditie, const char* bestand, int regel, const char* tekst) {
    std::fprintf(stderr, "%s (%s:%d): %s\n", conditie ? conditie : "", bestand ? bestand : "", regel,
                 tekst ? tekst : "");
}

KpstbWarningFn& Melder() {
    static KpstbWarningFn f = &StandaardMelding;
    return f;
}

}  // namespace

KpstbNormRecord* KPSTB_GetNormRecord() { return &Record(); }
int KPLIB_GetNormStaalBeton() { return Record().norm; }
int KPLIB_GetNormStaalBeton_isUnitTesting() { return Record().isUnitTesting; }

bool Init_StaalBeton_Dlls(void* eigenaar, int norm, KpstbNormRecord* record, KpbetNormRecord* beton,
                          KpstlNormRecord* staal) {
    if (record == nullptr) return true;
    const int huidig = record->norm;
    const auto zetCode = [&] {
        record->norm = static_cast<int16_t>(norm);
        if (beton) beton->norm = static_cast<int16_t>(norm);
        if (staal) staal->norm = static_cast<int16_t>(norm);
    };
    if (norm == huidig || (norm > 1 && huidig > 1)) {
        zetCode();
        record->beton = beton;
        record->staal = staal;
        return true;
    }
    if (huidig != 0) {
        const int32_t test = record->isUnitTesting;
        Desel_StaalBeton_Dlls(record);
        record->isUnitTesting = test;
    }
    record->eigenaar = eigenaar;
    record->beton = beton;
    record->staal = staal;
    KPPRF_InitZoekFilter(&record->filter, -1, -1, 1);
    zetCode();
    return true;
}

void Desel_StaalBeton_Dlls(KpstbNormRecord* record) {
    if (record) *record = KpstbNormRecord{};
}

KpstbWarningFn KPSTB_SetWarningHandler(KpstbWarningFn fn) {
    const KpstbWarningFn oud = Melder();
    Melder() = fn ? fn : &StandaardMelding;
    return oud;
}

void KPSTB_Warning(const char* bestand, int regel, const char* tekst) {
    Melder()("VrWarning", bestand, regel, tekst);
}
