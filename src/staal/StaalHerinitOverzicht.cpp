// What the review of a carry-over shows (see StaalHerinitOverzicht.h).
#include "StaalHerinitOverzicht.h"

#include "KpModelGewijzigd.h"
#include "StaalGeg.h"
#include "kplib_texts.h"

namespace {

std::vector<KpBytes>* Lijst(KpModel& m, int soort) {
    switch (soort) {
    case 23: return &m.proj.stlKip;
    case 24: return &m.proj.stlDrb;
    case 26: return &m.proj.stl3dKracht;
    case 28: return &m.proj.stlOnderflens;
    case 30: return &m.proj.stlIntLig;
    default: return nullptr;
    }
}

int AantalElementen(KpModel& m) { return static_cast<int>(m.proj.stlVelden.size()); }

// Reads (and, with `nieuw` >= 0, sets) the code of a record.
int Code(KpModel& m, int soort, int e, int nieuw) {
    std::vector<KpBytes>* l = Lijst(m, soort);
    if (!l || e < 0 || e >= static_cast<int>(l->size())) return 0;
    KpBytes& img = (*l)[static_cast<std::size_t>(e)];
    auto doe = [&](auto r) {
        const int oud = r.ReInitCode;
        if (nieuw >= 0 && oud != nieuw) {
            r.ReInitCode = static_cast<int16_t>(nieuw);
            StaalSchrijf(img, r);
        }
        return oud;
    };
    switch (soort) {
    case 23: return doe(StaalLees<KipGeg>(img));
    case 24: return doe(StaalLees<DoorbEis>(img));
    case 26: return doe(StaalLees<StaalKrachtSet>(img));
    case 28: return doe(StaalLees<StaalOplegSet>(img));
    case 30: return doe(StaalLees<StaalIntLig>(img));
    default: return 0;
    }
}

}  // namespace

std::vector<int> StaalReview_Soorten(KpModel& m) {
    std::vector<int> s{23, 24, 26, 28};
    bool geintegreerd = false;
    for (const KpBytes& b : m.proj.stlIntLig) geintegreerd = geintegreerd || StaalLees<StaalIntLig>(b).Geintegreerd == 1;
    if (geintegreerd && (m.g_AlgGeg.CalculationType & 16) == 0) s.push_back(30);
    return s;
}

int StaalReview_Code(KpModel& m, int soort, int e) { return Code(m, soort, e, -1); }

void StaalReview_Goedkeuren(KpModel& m, int soort, int e) {
    if (Code(m, soort, e, 0) != 0 && &m == &g_Model) SetProjectGewijzigd();
}

bool StaalInitDlg_HeeftMeldingen(KpModel& m) {
    for (int s : StaalReview_Soorten(m))
        for (int e = 0; e < AantalElementen(m); ++e)
            if (StaalReview_Code(m, s, e) != 0) return true;
    return false;
}

void StaalInitDlg_WisAlleCodes(KpModel& m) {
    for (int s : StaalReview_Soorten(m))
        for (int e = 0; e < AantalElementen(m); ++e) Code(m, s, e, 0);
    if (&m == &g_Model) SetProjectGewijzigd();
}

std::string StaalReview_Reden(int code) {
    if (code & 4) return GetResTekst(nullptr, 1402, 2);
    if (code & 2) return GetResTekst(nullptr, 1402, 1);
    if (code & 1) return GetResTekst(nullptr, 1402, 0);
    return {};
}

std::string StaalReview_TabelNaam(int soort) { return GetResTekst(nullptr, 1514, soort); }

std::string StaalReview_ElementNaam(KpModel& m, int e) {
    if (e < 0 || e >= AantalElementen(m)) return {};
    const StaalElement el = StaalLees<StaalElement>(m.proj.stlVelden[static_cast<std::size_t>(e)]);
    const std::string n = StaalTekst(el.Naam);
    return n.empty() ? std::to_string(e + 1) : n;
}

std::vector<int> StaalReview_Elementen(KpModel& m, int soort) {
    std::vector<int> v;
    for (int e = 0; e < AantalElementen(m); ++e)
        if (StaalReview_Code(m, soort, e) != 0) v.push_back(e);
    return v;
}

std::vector<int> StaalReview_Tabellen(KpModel& m, int e) {
    std::vector<int> v;
    for (int s : StaalReview_Soorten(m))
        if (StaalReview_Code(m, s, e) != 0) v.push_back(s);
    return v;
}
