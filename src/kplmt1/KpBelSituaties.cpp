// Load situations of checkerboard load cases: start of a case, the odometer over the situations, the factor callbacks, extended patterns and the factor trace.
#include "KpBelSituaties.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "kpbel_en0.h"
#include "kpbel_norm.h"
#include "kpio_strfmt.h"
#include "kplib_folders.h"

namespace {

std::FILE* g_trace = nullptr;

std::string TracePad() {
    std::string pad = VR_GetWerkDir() ? VR_GetWerkDir() : "";
    if (!pad.empty() && pad.back() != '/' && pad.back() != '\\') pad += '/';
    return pad + "KplmtZof.txt";
}

void OpenTrace() {
    if (g_trace) return;
    g_trace = std::fopen(TracePad().c_str(), "a");
}

KpModel& Bron(const KpSituatieModel* m) { return (m && m->bron) ? *m->bron : g_Model; }

const LoadCase* GevVan(const KpSituatieModel* m, int i) {
    const KpModel& b = Bron(m);
    if (!b.g_pBelGevallen || i < 0 || i >= b.g_pBelGevallen->count) return nullptr;
    return b.g_pBelGevallen->At<LoadCase>(i);
}

const LoadCombination* ComVan(const KpSituatieModel* m, int i) {
    const KpModel& b = Bron(m);
    if (!b.g_pCombinaties || i < 0 || i >= b.g_pCombinaties->count) return nullptr;
    return b.g_pCombinaties->At<LoadCombination>(i);
}

int NormVan(const KpSituatieModel* m) { return Bron(m).g_AlgGeg.Standard; }

}  // namespace

int KpKernelType(int lu) { return (lu == 4 || lu < 0 || lu > 5) ? 0 : lu; }

bool VeldenMetEindmerkAanwezig(const KpSituatieModel& m) {
    for (bool b : m.balkEindMerk)
        if (b) return true;
    if (!m.velden.empty() && (m.velden.front().eindMerk || m.velden.back().eindMerk)) return true;
    return false;
}

double BelGevPsiVoorIntensiteit(int belGev, int intensiteit) {
    const LoadCase* r = BelGevRecord(belGev);
    if (!r) return 1.0;
    switch (intensiteit) {
        case 4: return r->Psi0;
        case 5: return r->Psi1;
        case 6: return r->Psi2;
        default: return 1.0;
    }
}

void BelGevTermPsi(const VrDynArray* combinaties, int comb, int slot, int belGev, double* factor, int* toestand) {
    int it = 0;
    if (combinaties && comb >= 0 && comb < combinaties->count && slot >= 0 && slot < kCombinatieSlots)
        it = combinaties->At<LoadCombination>(comb)->Sets[slot].IntensityType;
    if (it >= 3 && it <= 6) {
        if (factor) *factor = BelGevPsiVoorIntensiteit(belGev, it);
        return;
    }
    if (factor) *factor = 1.0;
    if (toestand) *toestand = 3;
}

void TraceBestandNieuw() {
    SluitTraceBestand();
    std::FILE* f = std::fopen(TracePad().c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "KplmtZof.txt: %s\n", std::strerror(errno));
        return;
    }
    std::fclose(f);
}

void SluitTraceBestand() {
    if (g_trace) std::fclose(g_trace);
    g_trace = nullptr;
}

KpBelSituaties::~KpBelSituaties() { FreeKraanbaanPosities(); }

void KpBelSituaties::FreeKraanbaanPosities() {
    m_kolom.clear();
    m_knoop.clear();
    m_positie.clear();
    m_gewicht.clear();
    m_kolomMerk.clear();
    m_knoopMerk.clear();
    m_omhullende.clear();
    m_nGeval = m_nKolom = m_nKnoop = 0;
    SluitTraceBestand();
}

int KpBelSituaties::BelSituatieStart(KpSituatieModel& m, int geval, int typeCode) {
    m_model = &m;
    const KpModel& bron = Bron(&m);
    const AlgGeg& a = bron.g_AlgGeg;
    if (const int n = a.Standard; n >= 1 && n <= 4 && KPBEL_GetNormLast() != n) KPBEL_SetNormLast(n);
    m_standaardFactor = 1.0;
    KPBEL_BepaalDefaultBelastingFactor(1, 1, bron.g_BelGenAlgGeg.ReliabilityClass, false, false,
                                       a.ExistingBuilding != 0, a.PriorTo2003 != 0, a.AlterationRejection,
                                       &m_standaardFactor);
    FreeKraanbaanPosities();
    m_uitgebreid = bron.projectVersion <= -2.0f;
    m_nGeval = m.aantalBelastingGevallen;
    m_nKolom = m.aantalKolommen();
    m_nKnoop = m.aantalKnopen;
    try {
        m_kolom.assign(static_cast<std::size_t>(m_nGeval) * m_nKolom, Ingang{3, 1.0});
        m_knoop.assign(static_cast<std::size_t>(m_nGeval) * m_nKnoop, Ingang{3, 1.0});
        m_positie.assign(static_cast<std::size_t>(m_nGeval), Positie{});
        m_gewicht.assign(static_cast<std::size_t>(m_nGeval), 0.0);
        m_kolomMerk.assign(static_cast<std::size_t>(m_nKolom), 0);
        m_knoopMerk.assign(static_cast<std::size_t>(m_nKnoop), 0);
        if (m_uitgebreid) m_omhullende.assign(static_cast<std::size_t>(m_nKolom), {0.0, 0.0, 0.0});
        m.situatieFactor.assign(static_cast<std::size_t>(m_nGeval), 1.0);
    } catch (const std::bad_alloc&) {
        FreeKraanbaanPosities();
        return 3;
    } catch (const std::length_error&) {
        FreeKraanbaanPosities();
        return 3;
    }
    OpenTrace();
    m_permanent = false;
    m_typeCode = typeCode;
    auto lu = [&](int i) { return i < static_cast<int>(m.loadUnloadType.size()) ? m.loadUnloadType[i] : 0; };
    if (geval < m_nGeval) {
        m_comb = -1;
        if (geval >= 0) {
            if (KpKernelType(lu(geval)) != 0) m_positie[geval] = {0, 0, 0};
            m_gewicht[geval] = 1.0;
            PasToe(geval, 0);
        }
    } else {
        m_comb = geval - m_nGeval;
        if (m_comb < static_cast<int>(m.combinaties.size())) {
            const KpSitCombinatie& c = m.combinaties[m_comb];
            for (const auto& [lc, f] : c.termen) {
                if (lc < 0 || lc >= m_nGeval) continue;
                if (KpKernelType(lu(lc)) != 0) {
                    m_permanent = false;
                    break;
                }
                if (lu(lc) == 4 && std::fabs(f) > 0.001) m_permanent = true;
            }
            for (const auto& [lc, f] : c.termen) {
                if (lc < 0 || lc >= m_nGeval) continue;
                if (KpKernelType(lu(lc)) != 0) m_positie[lc] = {0, 0, 0};
                m_gewicht[lc] += f;
            }
        }
        for (int i = 0; i < m_nGeval; ++i) PasToe(i, typeCode);
    }
    SchrijfTabel();
    return 0;
}

double KpBelSituaties::Deel(int a, int kolom, int staaf, int k) const {
    if (!m_model || !m_model->deelResultaat) return 0.0;
    return m_model->deelResultaat(a, kolom, staaf)[static_cast<std::size_t>(k)];
}

void KpBelSituaties::ZetVeld(int a, int v, Ingang in, bool knopen) {
    const KpSitVeld& veld = m_model->velden[static_cast<std::size_t>(v)];
    for (int k = veld.eersteKolom; k < veld.eersteKolom + veld.aantalKolommen && k < m_nKolom; ++k) {
        Kolom(a, k) = in;
        if (!knopen) continue;
        for (int n : m_model->kolomKnopen[static_cast<std::size_t>(k)])
            if (n >= 0 && n < m_nKnoop) Knoop(a, n) = in;
    }
}

void KpBelSituaties::PasToe(int a, int t) {
    if (!m_model) return;
    const int norm = NormVan(m_model);
    if (norm == 1) return;
    KpSituatieModel& m = *m_model;
    const int lu = a < static_cast<int>(m.loadUnloadType.size()) ? m.loadUnloadType[a] : 0;
    const LoadCase* r = GevVan(m_model, a);
    Ingang in{1, 1.0};
    if (lu == 0 || lu == 1 || lu == 5) {
        if (t == 0) {
            in = {1, 1.0};
        } else if (t > 10 || (norm == 0 && lu == 5)) {
            in = {1, r ? r->FactorMomentaryTGB : 1.0};
        } else {
            // The psi factor of the term of this load case in the combination.
            int it = 0;
            const LoadCombination* c = ComVan(m_model, m_comb);
            for (int s = 0; c && s < kCombinatieSlots && it == 0; ++s)
                if (c->Sets[s].LoadCaseID == a + 1) it = c->Sets[s].IntensityType;
            if (it >= 4 && it <= 6)
                in = {1, !r ? 1.0 : it == 4 ? r->Psi0 : it == 5 ? r->Psi1 : r->Psi2};
            else if (it == 3)
                in = {1, 1.0};
            else
                in = {3, 1.0};
        }
    } else {
        in = {2, 1.0};
    }
    if (a < static_cast<int>(m.situatieFactor.size())) m.situatieFactor[a] = in.factor;
    const int kt = KpKernelType(lu);
    Positie& p = m_positie[a];
    if (p.toestand == -1) {
        if (kt == 1) in = {3, 1.0};
        for (int k = 0; k < m_nKolom; ++k) Kolom(a, k) = in;
        for (int k = 0; k < m_nKnoop; ++k) Knoop(a, k) = in;
        return;
    }
    if (kt != 1) return;  // kinds 2 and 3 stay fully loaded
    for (int k = 0; k < m_nKolom; ++k) Kolom(a, k) = {0, 0.0};
    for (int k = 0; k < m_nKnoop; ++k) Knoop(a, k) = {0, 0.0};
    const int nv = static_cast<int>(m.velden.size());
    switch (p.toestand) {
        case 0:
            for (int v = 0; v < nv; ++v) ZetVeld(a, v, in);
            break;
        case 1:
        case 2:
            for (int v = p.toestand - 1; v < nv; v += 2) ZetVeld(a, v, in);
            break;
        case 3: {
            const int k = p.sub;
            for (int v : {k, k + 1})
                if (v >= 0 && v < nv) ZetVeld(a, v, in);
            for (int v = k - 2; v >= 0; v -= 2) ZetVeld(a, v, in);
            for (int v = k + 3; v < nv; v += 2) ZetVeld(a, v, in);
            break;
        }
        case 7:
        case 8:
        case 9: {
            static const char* const patronen[3] = {"XX.", ".XX", "X.X"};
            const char* pat = patronen[p.toestand - 7];
            for (int v = 0; v < nv; ++v)
                if (pat[v % 3] == 'X') ZetVeld(a, v, in);
            break;
        }
        case 10:
            for (int v = 0; v < nv; ++v) {
                const KpSitVeld& veld = m.velden[static_cast<std::size_t>(v)];
                const bool balkMerk = veld.balk >= 0 && veld.balk < static_cast<int>(m.balkEindMerk.size()) &&
                                      m.balkEindMerk[static_cast<std::size_t>(veld.balk)];
                if (veld.eindMerk || balkMerk) ZetVeld(a, v, in, in.toestand == 3);
            }
            break;
        case 11: ZetPatroon11(a, p.sub, p.derde, in); break;
        case 12: ZetPatroon12(a, p.sub); break;
        default: break;  // 6 and 99: nothing loaded
    }
    if (m_uitgebreid && !m_kandidaat && p.toestand != 3 && p.toestand != 99) UpdateOmhullende(a);
}

void KpBelSituaties::UpdateOmhullende(int a) {
    for (int b = 0; b < m_nKolom; ++b) {
        double s[3] = {0.0, 0.0, 0.0};
        for (int c = 0; c < m_nKolom; ++c)
            if (Kolom(a, c).factor > 0.1)
                for (int k = 0; k < 3; ++k) s[k] += Deel(a, c, b, k);
        std::array<double, 3>& o = m_omhullende[static_cast<std::size_t>(b)];
        o[0] = std::max(o[0], s[0]);
        o[1] = std::max(o[1], s[1]);
        o[2] = std::min(o[2], s[2]);
    }
}

void KpBelSituaties::ZetPatroon11(int a, int v, int zijde, Ingang in) {
    const std::vector<KpSitVeld>& velden = m_model->velden;
    if (v < 0 || v >= static_cast<int>(velden.size())) return;
    const KpSitVeld& veld = velden[static_cast<std::size_t>(v)];
    const int eerste = veld.eersteKolom, laatste = veld.eersteKolom + veld.aantalKolommen - 1;
    const bool volgendeZelfdeBalk =
        v + 1 < static_cast<int>(velden.size()) && velden[static_cast<std::size_t>(v) + 1].balk == veld.balk;
    const int volgendeEerste = volgendeZelfdeBalk ? velden[static_cast<std::size_t>(v) + 1].eersteKolom : -1;
    // m: the largest start or end value of the next field's first bar over all columns.
    double m = 0.0;
    if (volgendeEerste >= 0 && volgendeEerste < m_nKolom)
        for (int c = 0; c < m_nKolom; ++c)
            m = std::max({m, Deel(a, c, volgendeEerste, 0), Deel(a, c, volgendeEerste, 1)});
    const double drempel = std::max(0.001, 0.03 * m);
    for (int c = 0; c < m_nKolom; ++c) {
        double w;
        if (zijde == 0) {
            w = Deel(a, c, eerste, 0);
        } else {
            w = Deel(a, c, laatste, 1);
            if (volgendeEerste >= 0) w = std::max(w, Deel(a, c, volgendeEerste, 0));
        }
        if (w >= drempel) {
            Kolom(a, c) = in;
            for (int n : m_model->kolomKnopen[static_cast<std::size_t>(c)])
                if (n >= 0 && n < m_nKnoop) Knoop(a, n) = in;
        }
    }
}

void KpBelSituaties::ZetPatroon12(int a, int v) {
    const std::vector<KpSitVeld>& velden = m_model->velden;
    if (v < 0 || v >= static_cast<int>(velden.size())) return;
    const KpSitVeld& veld = velden[static_cast<std::size_t>(v)];
    const int eerste = veld.eersteKolom, laatste = veld.eersteKolom + veld.aantalKolommen - 1;
    auto kleinste = [&](int c) {
        double k = 0.0;
        for (int b = eerste; b <= laatste; ++b) {
            k = std::min(k, Deel(a, c, b, 2));
            if (b > eerste) k = std::min(k, Deel(a, c, b, 0));
            if (b < laatste) k = std::min(k, Deel(a, c, b, 1));
        }
        return k;
    };
    double minAlles = 0.0;
    for (int c = 0; c < m_nKolom; ++c) minAlles = std::min(minAlles, kleinste(c));
    const double drempel = std::min(-0.001, 0.03 * minAlles);
    for (int c = 0; c < m_nKolom; ++c)
        if (kleinste(c) <= drempel) {
            Kolom(a, c) = {3, 1.0};
            for (int n : m_model->kolomKnopen[static_cast<std::size_t>(c)])
                if (n >= 0 && n < m_nKnoop) Knoop(a, n) = {3, 1.0};
        }
}

bool KpBelSituaties::MaxLoont(int a, int v, int zijde) {
    const KpSitVeld& veld = m_model->velden[static_cast<std::size_t>(v)];
    const int kolom = zijde == 0 ? veld.eersteKolom : veld.eersteKolom + veld.aantalKolommen - 1;
    if (kolom < 0 || kolom >= m_nKolom) return false;
    const int knoop = m_model->kolomKnopen[static_cast<std::size_t>(kolom)][zijde == 0 ? 0 : 1];
    m_positie[a] = {11, v, zijde};
    m_kandidaat = true;
    PasToe(a, m_typeCode);
    m_kandidaat = false;
    double som = -1e300, omh = -1e300;
    for (const KpSitVeld& w : m_model->velden) {
        if (w.balk != veld.balk) continue;
        for (int b = w.eersteKolom; b < w.eersteKolom + w.aantalKolommen && b < m_nKolom; ++b)
            for (int k = 0; k < 2; ++k) {
                if (m_model->kolomKnopen[static_cast<std::size_t>(b)][k] != knoop) continue;
                double s = 0.0;
                for (int c = 0; c < m_nKolom; ++c)
                    if (Kolom(a, c).factor > 0.1) s += Deel(a, c, b, k);
                som = std::max(som, s);
                omh = std::max(omh, m_omhullende[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)]);
            }
    }
    return som > -1e300 && som > std::max(0.75, 1.06 * omh);
}

bool KpBelSituaties::MinLoont(int a, int v) {
    const KpSitVeld& veld = m_model->velden[static_cast<std::size_t>(v)];
    if (veld.eindMerk) return false;
    m_positie[a] = {12, v, 0};
    m_kandidaat = true;
    PasToe(a, m_typeCode);
    m_kandidaat = false;
    const int eerste = veld.eersteKolom, laatste = veld.eersteKolom + veld.aantalKolommen - 1;
    double som = 1e300, omh = 1e300;
    for (int b = eerste; b <= laatste && b < m_nKolom; ++b) {
        for (int k = 0; k < 3; ++k) {
            if ((k == 0 && b == eerste) || (k == 1 && b == laatste)) continue;
            double s = 0.0;
            for (int c = 0; c < m_nKolom; ++c)
                if (Kolom(a, c).factor > 0.1) s += Deel(a, c, b, k);
            som = std::min(som, s);
            omh = std::min(omh, m_omhullende[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)]);
        }
    }
    return som < 1e300 && som < std::min(-0.5, 1.06 * omh);
}

bool KpBelSituaties::ZoekSteunpunt(int a, int vanVeld, int vanZijde, int& veld, int& zijde) {
    const int nv = static_cast<int>(m_model->velden.size());
    for (int v = std::max(vanVeld, 0); v < nv; ++v)
        for (int z = (v == vanVeld ? vanZijde : 0); z < 2; ++z)
            if (MaxLoont(a, v, z)) {
                veld = v;
                zijde = z;
                return true;
            }
    return false;
}

int KpBelSituaties::ZoekVeld(int a, int vanVeld) {
    for (int v = std::max(vanVeld, 0); v < static_cast<int>(m_model->velden.size()); ++v)
        if (MinLoont(a, v)) return v;
    return -1;
}

int KpBelSituaties::BelSituatieVolgende(KpSituatieModel& m, int typeCode) {
    m_model = &m;
    m_typeCode = typeCode;
    if (NormVan(&m) == 1 || m_positie.empty()) {
        FreeKraanbaanPosities();
        return -1;
    }
    const int nv = static_cast<int>(m.velden.size());
    auto lu = [&](int i) { return i < static_cast<int>(m.loadUnloadType.size()) ? m.loadUnloadType[i] : 0; };
    for (int a = m_nGeval - 1; a >= 0; --a) {
        Positie& p = m_positie[a];
        if (p.toestand == -1 || KpKernelType(lu(a)) != 1) continue;
        if (p.toestand == 99) {
            p = {0, 0, 0};
            continue;  // carry to the previous load case
        }
        switch (p.toestand) {
            case 0: p.toestand = nv == 1 ? 6 : 1; break;
            case 1: p.toestand = 2; break;
            case 2:
                p.toestand = nv > 2 ? (m_uitgebreid ? 7 : 3) : 99;
                p.sub = 0;
                break;
            case 3:
                if (p.sub + 1 < nv - 1)
                    ++p.sub;
                else
                    p.toestand = 99;
                break;
            case 6: p.toestand = 99; break;
            case 7: p.toestand = 8; break;
            case 8: p.toestand = 9; break;
            case 9: p.toestand = VeldenMetEindmerkAanwezig(m) ? 10 : 6; break;
            case 10:
            case 11: {
                int veld = 0, zijde = 0;
                const int vanVeld = p.toestand == 10 ? 0 : p.sub + (p.derde == 1 ? 1 : 0);
                const int vanZijde = p.toestand == 10 ? 0 : (p.derde == 1 ? 0 : 1);
                if (ZoekSteunpunt(a, vanVeld, vanZijde, veld, zijde)) {
                    p = {11, veld, zijde};
                } else {
                    const int v = ZoekVeld(a, 0);
                    p = v >= 0 ? Positie{12, v, 0} : Positie{99, 0, 0};
                }
                break;
            }
            case 12: {
                const int v = ZoekVeld(a, p.sub + 1);
                p = v >= 0 ? Positie{12, v, 0} : Positie{99, 0, 0};
                break;
            }
            default: p.toestand = 99; break;
        }
        // This load case and every later one that takes part.
        for (int b = a; b < m_nGeval; ++b)
            if (m_positie[b].toestand != -1) PasToe(b, typeCode);
        SchrijfTabel();
        return 1;
    }
    FreeKraanbaanPosities();
    return -1;
}

double KpBelSituaties::BelStaafLastFactor(int belGev, int kolom, int last) const {
    if (belGev < 0 || belGev >= m_nGeval || kolom < 0 || kolom >= m_nKolom) return 1.0;
    const Ingang& i = m_kolom[static_cast<std::size_t>(belGev) * m_nKolom + kolom];
    switch (i.toestand) {
        case 0: return 0.0;
        case 2: return (m_model && m_model->eigenStaafFactor) ? m_model->eigenStaafFactor(belGev, kolom, last) : 1.0;
        case 3: return 1.0;
        default: return i.factor;
    }
}

double KpBelSituaties::BelKnoopLastFactor(int belGev, int knoop, int last) const {
    if (belGev < 0 || belGev >= m_nGeval || knoop < 0 || knoop >= m_nKnoop) return 1.0;
    const Ingang& i = m_knoop[static_cast<std::size_t>(belGev) * m_nKnoop + knoop];
    switch (i.toestand) {
        case 0: return 0.0;
        case 2: return (m_model && m_model->eigenKnoopFactor) ? m_model->eigenKnoopFactor(belGev, knoop, last) : 1.0;
        case 3: return 1.0;
        default: return i.factor;
    }
}

double KpBelSituaties::BelStaafLastGewicht(int, int, double gewicht) const { return gewicht; }
double KpBelSituaties::BelKnoopLastGewicht(int, int, double gewicht) const { return gewicht; }

KpBelSituaties::Positie KpBelSituaties::GetPositie(int a) const {
    return (a >= 0 && a < static_cast<int>(m_positie.size())) ? m_positie[a] : Positie{};
}
double KpBelSituaties::GetGewicht(int a) const {
    return (a >= 0 && a < static_cast<int>(m_gewicht.size())) ? m_gewicht[a] : 0.0;
}
int KpBelSituaties::KolomToestand(int a, int k) const {
    if (a < 0 || a >= m_nGeval || k < 0 || k >= m_nKolom) return -1;
    return m_kolom[static_cast<std::size_t>(a) * m_nKolom + k].toestand;
}

void KpBelSituaties::SchrijfTabel() {
    if (!g_trace || !m_model) return;
    const int nv = static_cast<int>(m_model->velden.size());
    std::string t = "LCo LCa ";
    for (int v = 0; v < nv; ++v) t += "Fld     factor ";
    t += "\n";
    char buf[64];
    for (int a = 0; a < m_nGeval; ++a) {
        if (!(std::fabs(m_gewicht[a]) > 1e-5)) continue;
        if (m_comb >= 0) {
            VR_SnprintfC(buf, sizeof buf, "%3d ", m_comb + 1);
            t += buf;
        } else {
            t += "    ";
        }
        VR_SnprintfC(buf, sizeof buf, "%3d ", a + 1);
        t += buf;
        for (int v = 0; v < nv; ++v) {
            const int k = m_model->velden[static_cast<std::size_t>(v)].eersteKolom;
            if (k < 0 || k >= m_nKolom) continue;
            char waarde[40];
            VR_SnprintfC(waarde, sizeof waarde, "%.2lf*%.2lf", Kolom(a, k).factor,
                         BelStaafLastGewicht(a, k, m_gewicht[a]));
            VR_SnprintfC(buf, sizeof buf, "%3d %10s ", v + 1, waarde);
            t += buf;
        }
        t += "\n";
    }
    t += "\n";
    std::fputs(t.c_str(), g_trace);
    std::fflush(g_trace);
}
