// The plain-text results file of the unattended run.
#include "KpRekUitvoer.h"
#include "KpRekInvoer.h"
#include "KpRekenen.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "KpBalkVelden.h"
#include "KpMateriaalLijst.h"
#include "KpProjectBestand.h"
#include "KpProjectLaden.h"
#include "kpio_strfmt.h"
#include "KpXmlProject.h"
#include "kpio_atomic.h"
#include "kpio_file.h"
#include "kplib_locks.h"

namespace kprekdrv {

using namespace kprek;

namespace {

VR_Exp G(double v) { return {std::fabs(v) < 1e-300 ? 0.0 : v}; }

std::string Aanhalen(const std::string& s) {
    std::string t = "\"";
    for (char c : s) t += (c == '"' || c == '\n') ? '\'' : c;
    return t + "\"";
}

const char* const kGrootheid[4] = {"moment", "shear", "torsion", "deflection"};

}  // namespace

void KpSchrijfResultaten(std::ostream& o, const KpModel& model, const KpAnalyse& a, const std::string& project) {
    VR_TekstSchrijver w(o);
    KpSchrijfResultaten(w, model, a, project);
}

void KpSchrijfResultaten(VR_TekstSchrijver& o, const KpModel&, const KpAnalyse& a, const std::string& project) {
    const RekenModel& m = *a.conversie.model;
    o << "KPLMT RESULTS 1\n";
    o << "project " << Aanhalen(project) << "\n";
    o << "units m kN kNm rad\n";
    o << "model nodes " << m.aantalKnopen() << " bars " << m.aantalStaven() << " beams " << m.balken.size()
      << " load_cases " << m.aantalGevallen() << " combinations " << m.aantalKombinaties() << "\n";
    o << "status " << (a.code == 0 ? "ok" : "failed") << " code " << a.code << " sets " << a.sets.size() << "\n";
    for (std::size_t s = 0; s < a.sets.size(); ++s) {
        const KpResultaatSet& set = a.sets[s];
        const struct {
            const std::string& naam;
            const RekGevalKop& kop;
            std::vector<RekKnoopResultaat> knopen, reacties;
            std::vector<RekStaafResultaat> staven;
        } r{set.naam, set.kop, set.knopen(), set.reacties(), set.eindKrachten()};
        const bool lg = s < static_cast<std::size_t>(m.aantalGevallen());
        o << "\nset " << s + 1 << (lg ? " load_case " : " combination ")
          << (lg ? s + 1 : s + 1 - static_cast<std::size_t>(m.aantalGevallen())) << " " << Aanhalen(r.naam) << "\n";
        o << "totals " << G(r.kop.totaal1) << " " << G(r.kop.totaal2) << "\n";
        o << "nodes node x y w rx ry\n";
        for (std::size_t k = 0; k < r.knopen.size() && k < m.knopen.size(); ++k)
            o << "node " << k + 1 << " " << G(m.knopen[k].x) << " " << G(m.knopen[k].y) << " " << G(r.knopen[k].v[2])
              << " " << G(r.knopen[k].v[3]) << " " << G(r.knopen[k].v[4]) << "\n";
        o << "reactions node Rz Mx My\n";
        std::vector<char> gesteund(m.knopen.size(), 0);
        for (const RekSteunpunt& st : m.steunpunten)
            if (st.knoop >= 1 && st.knoop <= m.aantalKnopen()) gesteund[static_cast<std::size_t>(st.knoop - 1)] = 1;
        for (std::size_t k = 0; k < r.reacties.size() && k < gesteund.size(); ++k)
            if (gesteund[k])
                o << "reaction " << k + 1 << " " << G(r.reacties[k].v[2]) << " " << G(r.reacties[k].v[3]) << " "
                  << G(r.reacties[k].v[4]) << "\n";
        o << "beam_ends beam V_start M_start T_start V_end M_end T_end\n";
        for (std::size_t b = 0; b < m.balken.size(); ++b) {
            const RekBalk& rb = m.balken[b];
            if (rb.aantalStaven < 1) continue;
            const std::size_t s0 = static_cast<std::size_t>(rb.eersteStaaf);
            const std::size_t s1 = s0 + static_cast<std::size_t>(rb.aantalStaven) - 1;
            if (s1 >= r.staven.size()) continue;
            const auto& a0 = r.staven[s0].v;
            const auto& a1 = r.staven[s1].v;
            o << "beam_end " << b + 1 << " " << G(a0[2]) << " " << G(a0[4]) << " " << G(a0[3]) << " " << G(a1[8])
              << " " << G(a1[10]) << " " << G(a1[9]) << "\n";
        }
    }
    o << "\nextremes beam quantity max position set min position set\n";
    for (std::size_t b = 0; b < a.balken.size(); ++b)
        for (int q = 0; q < 4; ++q) {
            const KpExtreem& mx = a.balken[b].max[static_cast<std::size_t>(q)];
            const KpExtreem& mn = a.balken[b].min[static_cast<std::size_t>(q)];
            if (mx.set < 0) continue;
            o << "extreme " << b + 1 << " " << kGrootheid[q] << " " << G(mx.waarde) << " " << G(mx.positie) << " "
              << mx.set + 1 << " " << G(mn.waarde) << " " << G(mn.positie) << " " << mn.set + 1 << "\n";
        }
    o << "\nmessages " << a.meldingen.size() << "\n";
    for (const std::string& t : a.meldingen) {
        std::string r = t;
        for (char& c : r)
            if (c == '\n') c = ' ';
        o << "message " << r << "\n";
    }
    o << "end\n";
}

int KpOnbemandeRun(const std::string& project, const std::string& resultaten, std::ostream& fouten,
                   const std::function<int()>& daarna) {
    if (!std::ifstream(project, std::ios::binary)) {
        fouten << "kplmt: cannot open project file \"" << project << "\"\n";
        return 2;
    }
    // The calculation and concrete-check locks of this run guard this project only: a run of another project
    // goes on beside it, a second run of the same project waits for this one.
    kplib::SetWorkLockProject(project);
    // What the window installs at its start; then the road of every entry point, so that the same file gives
    // the model the window and "kplmt /batch" get.
    KpInstalleerBalkGeometrie();
    KpInstalleerMateriaalBibliotheek();
    const KpLaadUitslag u = KpLaadProjectBestand(project);
    if (!u.ok) {
        fouten << "kplmt: the project \"" << project << "\" could not be read";
        if (!u.fout.empty()) fouten << ": " << u.fout;
        for (const VrArchiveMelding& r : u.meldingen) fouten << "\n  " << r.tekst;
        fouten << "\n";
        return 2;
    }
    // A project that opened with warnings (defaults applied, a template not used) says so.
    for (const VrArchiveMelding& r : u.meldingen) fouten << "kplmt: warning: " << r.tekst << "\n";
    for (const std::string& t : u.vragen) fouten << "kplmt: warning: " << t << "\n";
    return KpOnbemandeAnalyse(project, resultaten, fouten, daarna);
}

int KpOnbemandeAnalyse(const std::string& project, const std::string& resultaten, std::ostream& fouten,
                       const std::function<int()>& daarna) {
    // A read-only results file is not replaced, as the program's own saves do not replace a read-only project.
    if (!resultaten.empty() && resultaten != "-" && VR_IsReadOnlyFile(VR_NativePath(resultaten))) {
        fouten << "kplmt: the results file \"" << resultaten << "\" is read-only; it was not replaced\n";
        return 4;
    }
    {
        std::vector<std::string> fout, waarsch;
        if (!KpInvoerKontroleStil(g_Model, fout, waarsch)) {
            fouten << "kplmt: the input check of \"" << project << "\" found errors:";
            for (const std::string& t : fout) fouten << "\n  " << t;
            fouten << "\n";
            return 3;
        }
    }
    // The analysis is given back once its results are written: the design runs after it make their own, and
    // would otherwise hold both at once.
    auto analyse = std::make_unique<KpAnalyse>(KpAnaliseerProject(g_Model));
    const KpAnalyse& a = *analyse;
    if (!a.conversie.model) {
        fouten << "kplmt: the analysis model could not be made\n";
        return 3;
    }
    if (a.code != 0) {
        fouten << "kplmt: the analysis of \"" << project << "\" failed (code " << a.code << ")";
        for (const std::string& t : a.meldingen) fouten << "\n  " << t;
        fouten << "\n";
        // The messages are written to the results file too, when one is asked for.
    }
    // The text goes to the file as it is made: a temporary file beside it, renamed over it when whole.
    if (resultaten.empty()) {
        // no results file asked for (the self-test's replay writes the report instead)
    } else if (resultaten == "-") {
        VR_TekstSchrijver w(stdout);
        KpSchrijfResultaten(w, g_Model, a, project);
        w.Flush();
    } else {
        VR_AtomicFile f;
        bool ok = f.Open(VR_NativePath(resultaten));
        if (ok) {
            VR_TekstSchrijver w(f.File());
            KpSchrijfResultaten(w, g_Model, a, project);
            ok = w.Flush();
        }
        if (!ok || !f.Commit()) {
            fouten << "kplmt: cannot write the results file \"" << resultaten << "\"\n";
            return 4;
        }
    }
    const int code = a.code;
    analyse.reset();
    // The runs started next convert the same model, unchanged since its check above: the first conversion does not
    // check it again. Whatever is left unused goes with the run.
    struct Gecontroleerd {
        KpRekenStaat& s;
        ~Gecontroleerd() { s.invoerGecontroleerd = nullptr; }
    } gecontroleerd{KpRekenToestand()};
    if (daarna && code == 0) gecontroleerd.s.invoerGecontroleerd = &g_Model;
    const int verder = daarna ? daarna() : 0;
    return code == 0 ? verder : 3;
}

}  // namespace kprekdrv
