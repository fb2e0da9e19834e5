// The steel records of a project file after reading (see StaalLaden.h).
#include "StaalLaden.h"

#include <cstring>
#include <string>

#include "KpBelasting.h"
#include "KpProjectBestand.h"
#include "StaalGeg.h"
#include "StaalStandaard.h"
#include "StaalVelden.h"
#include "StaalVragen.h"
#include "VrMeldingen.h"
#include "kplib_texts.h"

namespace {

constexpr float kVersieNieuweKnik = 2.93f;  // the current flexural buckling layout
constexpr float kVersieElementId = 3.24f;   // SteelElementID in the flexural buckling records
constexpr int kOudBlok = 72;                // obsolete flexural buckling fields of the oldest layouts

// A stored stream read field by field; a field the stored bytes do not hold is not read.
class Stroom {
public:
    Stroom(const uint8_t* p, int n) : p_(p), n_(std::max(n, 0)) {}
    template <class T> bool Lees(T& v, bool aanwezig = true) {
        if (!aanwezig) return false;
        if (pos_ + static_cast<int>(sizeof(T)) > n_) {
            pos_ = n_;
            return false;
        }
        if constexpr (std::is_same_v<T, int16_t>) v = KpImgI16(p_, pos_);
        else if constexpr (std::is_same_v<T, int32_t>) v = KpImgI32(p_, pos_);
        else v = KpImgF32(p_, pos_);
        pos_ += static_cast<int>(sizeof(T));
        return true;
    }
    template <class T, std::size_t N> void Rij(std::array<T, N>& a, bool aanwezig = true) {
        for (T& v : a) Lees(v, aanwezig);
    }
    void Tekst(char* t, int n, int veld) {
        std::memset(t, 0, static_cast<std::size_t>(veld));
        if (pos_ + n > n_) {
            pos_ = n_;
            return;
        }
        std::memcpy(t, p_ + pos_, static_cast<std::size_t>(n));
        t[std::min(n, veld - 1)] = '\0';
        t[veld - 1] = '\0';
        pos_ += n;
    }
    void Sla(int n) { pos_ = std::min(pos_ + n, n_); }

private:
    const uint8_t* p_;
    int n_;
    int pos_ = 0;
};

bool CodeGeldig(int code) { return code >= 0 && code <= 4; }

void Meld(const char* soort, int element, const std::string& reden) {
    const std::string onderwerp = GetResTekst(nullptr, "STL_RECORD_HERSTELD", 0);
    const std::string tekst = KpFormatteer(GetResTekst(nullptr, "STL_RECORD_HERSTELD", 1), {soort, element, reden});
    VrMeldingAddText(nullptr, onderwerp.empty() ? std::string("Staalgegevens") : onderwerp, tekst);
}

// The element defaults of list position i for a record that failed its check.
struct Herstel {
    StaalContext& c;
    const std::vector<StaalElement>& velden;
    bool HeeftElement(int i) const { return i >= 0 && i < static_cast<int>(velden.size()); }
};

}  // namespace

bool KnikGeg_LeesOpslag(const uint8_t* data, int S, float versie, KnikGeg& r) {
    StaalVeld_Init(r);
    r.KeuzeHerInitKnikLengte = {0, 0};  // absent in older layouts: 0 (shown as automatic)
    const bool oud = versie < kVersieNieuweKnik - 0.0001f;
    if (oud && S != 160 && S != 164 && S != 172 && S != 176 && S != 182 && S != 184 && S != 112) return false;
    Stroom s(data, S);
    s.Lees(r.BalkNr);
    s.Lees(r.VeldNr);
    s.Tekst(r.Staaf, oud ? 8 : 10, static_cast<int>(sizeof r.Staaf));
    s.Lees(r.VeldLengte);
    s.Rij(r.Classificatie);
    s.Rij(r.KnikLengte);
    s.Rij(r.AanpBel);
    s.Rij(r.Moment);
    s.Rij(r.Phi);
    s.Rij(r.Rho);
    s.Rij(r.KnikResKeuze);
    if (oud || S == 184) s.Sla(kOudBlok);
    s.Lees(r.HerInitCodeKnikLengte, !oud || S >= 164);
    s.Rij(r.KnikLengteBijBrand, !oud || S >= 172);
    s.Lees(r.KeuzeKnikLengteBijBrand, !oud || S >= 176);
    s.Rij(r.KeuzeHerInitKnikLengte, !oud || S >= 182);
    s.Lees(r.ReInitCode, !oud || S >= 182);
    s.Lees(r.SteelElementID, versie > kVersieElementId + 0.001f);
    return true;
}

KpBytes KnikGeg_SchrijfOpslag(const KnikGeg& r) { return StaalImage(r); }

bool DoorbEis_LeesOpslag(const uint8_t* data, int S, DoorbEis& r) {
    DoorbEis_Init(r);
    Stroom s(data, S);
    s.Lees(r.ElementType);
    if (S > 32) {
        s.Lees(r.CombinationTypeWbij);
        s.Lees(r.CombinationTypeWmax);
    } else {
        r.CombinationTypeWbij = r.CombinationTypeWmax = 3;
    }
    s.Lees(r.CantileverStart);
    s.Lees(r.CantileverEnd);
    s.Lees(r.Wbij);
    s.Lees(r.Wmax);
    s.Lees(r.Camber);
    s.Lees(r.HorTranslatie);
    s.Lees(r.ReInitCode, S > 22);
    s.Lees(r.HorDoorbuiging, S > 24);
    s.Lees(r.ElementID, S > 28);
    return r.ElementType >= -1 && r.ElementType <= 8 && CodeGeldig(r.ReInitCode);
}

void StaalGegevens_NaLaden(KpModel& m, float versie) {
    KpProjectData& p = m.proj;
    StaalContext c{m};
    // the element list and the per-cross-section records first: the defaults read them
    // (a record of the current length keeps every byte its fields do not name)
    for (KpBytes& b : p.stlVelden) StaalSchrijf(b, StaalLees<StaalElement>(b));
    for (KpBytes& b : p.stlMat) StaalSchrijf(b, StaalLees<StaalDoorsnedeGeg>(b));
    const std::vector<StaalElement> velden = Staalvelden_Lees(c);
    auto element = [&](std::size_t i) { return static_cast<int>(i) + 1; };
    auto heeft = [&](std::size_t i) { return i < velden.size(); };

    // flexural buckling records: older layouts rewritten
    for (std::size_t i = 0; i < p.stlKnik.size(); ++i) {
        KnikGeg r;
        if (KnikGeg_LeesOpslag(p.stlKnik[i].data(), static_cast<int>(p.stlKnik[i].size()), versie, r)) {
            if (p.stlKnik[i].size() == static_cast<std::size_t>(kKnikGegOpslag)) StaalSchrijf(p.stlKnik[i], r);
            else p.stlKnik[i] = KnikGeg_SchrijfOpslag(r);
            continue;
        }
        Meld("knikrecord", element(i), "recordlengte " + std::to_string(p.stlKnik[i].size()));
        StaalVeld_Init(r);
        r.SteelElementID = element(i);
        p.stlKnik[i] = StaalImage(r);
        if (heeft(i)) KnikGeg_VulStandaard(c, velden, static_cast<int>(i), 1);
    }
    // lateral-torsional buckling: the second fork length merges into the first
    for (std::size_t i = 0; i < p.stlKip.size(); ++i) {
        KipGeg r = StaalLees<KipGeg>(p.stlKip[i]);
        r.LengthBetweenForkSupports = std::max(r.LengthBetweenForkSupports, r.TweedeVorkLengte);
        r.TweedeVorkLengte = 0.0f;
        if (CodeGeldig(r.ReInitCode)) {
            StaalSchrijf(p.stlKip[i], r);
            continue;
        }
        Meld("kipstabiliteitsrecord", element(i), "code " + std::to_string(r.ReInitCode));
        KipGeg leeg;
        leeg.SteelElementID = element(i);
        p.stlKip[i] = StaalImage(leeg);
        if (heeft(i)) KipGeg_VulStandaard(c, velden, static_cast<int>(i), 1);
    }
    // displacement limits
    for (std::size_t i = 0; i < p.stlDrb.size(); ++i) {
        DoorbEis r;
        const bool geldig = DoorbEis_LeesOpslag(p.stlDrb[i].data(), static_cast<int>(p.stlDrb[i].size()), r);
        if (!geldig) {
            Meld("doorbuigingsrecord", element(i),
                 CodeGeldig(r.ReInitCode) ? "elementtype " + std::to_string(r.ElementType) : "code " + std::to_string(r.ReInitCode));
            DoorbEis leeg;
            DoorbEis_Init(leeg);
            leeg.ElementID = element(i);
            p.stlDrb[i] = StaalImage(leeg);
            if (heeft(i)) DoorbEis_VulStandaard(c, velden, static_cast<int>(i), 1, false);
            continue;
        }
        if (r.Wbij > 0.0f && r.Wbij < 1e-10f) r.Wbij = 0.0f;
        const bool aannemelijk = (r.CantileverStart == 0 || r.CantileverStart == 1) && r.Wbij >= 0 && r.Wbij < 0.05f &&
                                 r.Wmax >= 0 && r.Wmax < 0.05f && r.HorTranslatie >= 0 && r.HorTranslatie <= 5000.0f;
        if (!aannemelijk) {
            DoorbEis nieuw;
            DoorbEis_Init(nieuw);
            nieuw.ElementType = r.ElementType;
            nieuw.ElementID = r.ElementID;
            DoorbEis_InitStandaard(m, nieuw, kStaalSoort);
            r = nieuw;
        }
        if (p.stlDrb[i].size() >= static_cast<std::size_t>(kDoorbEisLengte)) StaalSchrijf(p.stlDrb[i], r);
        else p.stlDrb[i] = StaalImage(r);  // an older stored order: rewritten whole
    }
    // out-of-plane forces, torsional buckling sets and support sets
    for (std::size_t i = 0; i < p.stl3dKracht.size(); ++i) {
        StaalKrachtSet r = StaalLees<StaalKrachtSet>(p.stl3dKracht[i]);
        if (!CodeGeldig(r.ReInitCode)) {
            Meld("krachtenrecord", element(i), "code " + std::to_string(r.ReInitCode));
            r = StaalKrachtSet{};
            r.SteelElementID = element(i);
        }
        StaalSchrijf(p.stl3dKracht[i], r);
    }
    for (std::size_t i = 0; i < p.stlTorsie.size(); ++i) {
        StaalTorsieSet r = StaalLees<StaalTorsieSet>(p.stlTorsie[i]);
        if (!CodeGeldig(r.ReInitCode)) {
            Meld("torsieknikrecord", element(i), "code " + std::to_string(r.ReInitCode));
            TorsieSet_Reset(r);
            r.SteelElementID = element(i);
        }
        StaalSchrijf(p.stlTorsie[i], r);
    }
    for (std::size_t i = 0; i < p.stlOnderflens.size(); ++i) {
        StaalOplegSet r = StaalLees<StaalOplegSet>(p.stlOnderflens[i]);
        if (!CodeGeldig(r.ReInitCode)) {
            Meld("onderflensrecord", element(i), "code " + std::to_string(r.ReInitCode));
            r = OplegSet_Standaard(static_cast<int>(i));
        }
        StaalSchrijf(p.stlOnderflens[i], r);
    }
    for (KpBytes& b : p.stlIntLig) StaalSchrijf(b, StaalLees<StaalIntLig>(b));
    // a file of an older version asks for a complete initialisation of the steel data
    if (versie < kProjectBestandVersie - 0.0001f) m.g_AlgGeg.Status[3] = static_cast<int16_t>(0xFFFF);
}
