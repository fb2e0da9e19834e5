// Benchmarks of the steel data on the analysis benchmark's grillage (999 nodes, 998 bars in 998 analysis fields,
// so 998 steel elements). BM_SteelInitialisation999: the conversion and the complete initialisation (defaults,
// supports and lateral supports from the connections), then every beam and support position moved by 2 % and
// the carry-over onto the new conversion (every element's length changed). BM_SteelRecordsSaveReopen999: the
// project with its steel records written to bytes and read back through the loader with the steel rules.
// BM_SteelCheckAllCombinations: the same grillage with every beam a steel element of IPE 400 or HEA 300, 800
// fundamental combinations and the rest of types 2, 3 and 8, every element selected, no report: the whole
// steel run after the analysis, with the peak memory of the process. BM_OptimEstimation999: the
// optimisation's estimation pass over 999 groups of 25 candidates. BM_SteelReportTabular and BM_SteelReportDetailed:
// the steel chapter of the report of that run to text, once per run (the governing combination of every element),
// the run's own time left out: the unity-check list, and the element reports with their deflection sections;
// BM_SteelReportDetailedPdf the detailed chapter to text and PDF (where the painted outputs are built).
// BM_SteelRunAtLimits: the whole unattended steel run of the project at the limits (see the benchmark).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <type_traits>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>
#include <string>

#include "CVrArchive.h"
#include "KpProjectBestand.h"
#include "KpBalkVelden.h"
#include "KpDoorsnedeProfiel.h"
#include "KpRekConversie.h"
#include "KpRekenen.h"
#include "StaalOptim.h"
#include "StaalToetsRun.h"
#include "StaalUitvoer.h"
#include "KpRapportStaal.h"
#include "kplib_taal.h"
#include "dazar.h"
#ifdef KP_STAAL_PDF
#include <QGuiApplication>

#include "KpgAfdruk.h"
#endif
#include "KpRoosterBouwer.h"
#include "KpRekUitvoer.h"
#include "KpXmlProject.h"
#include "../../../tests/limits/KpGrensProject.h"
#include "StaalDiensten.h"
#include "StaalHerinit.h"
#include "StaalInit.h"
#include "StaalVelden.h"
#include "rek_model.h"

using namespace kprekdrvtest;

namespace {

void Staalproject(KpModel& m) {
    BouwGrensModel(m, false);
    m.g_AlgGeg.CalculationType = 2;
    m.g_AlgGeg.Standard = 2;
    m.g_AlgGeg.Status[3] = static_cast<int16_t>(kVlagAlles);
    StaalGeg_NieuwProject(m);
}

// Every beam end and support position 2 % further from the origin: the grid moved, every span longer.
void Verschuif(KpModel& m) {
    for (int i = 0; i < GetAantalBalken(m); ++i) {
        BalkRecord& r = GetBalk(m, i)->rec;
        r.Xstart *= 1.02f, r.Xend *= 1.02f, r.Ystart *= 1.02f, r.Yend *= 1.02f;
    }
    VrDynArray* st = KpModel_Steunpunten(m);
    for (int k = 0; k < st->count; ++k) {
        Steunpunt& s = *st->At<Steunpunt>(k);
        const double x = std::strtod(s.Position, nullptr) * 1.02;
        char t[32];
        std::snprintf(t, sizeof t, "%.3f", x);
        KpZetTekst(s.Position, t);
    }
    for (int i = 0; i < GetAantalBalken(m); ++i) BepaalVeldenVanBalk(m, i, 0);
    m.g_AlgGeg.Status[3] = static_cast<int16_t>(m.g_AlgGeg.Status[3] | kVlagGeometrie | kVlagIndeling);
}

void BM_SteelInitialisation999(benchmark::State& state) {
    KpModel basis;
    Staalproject(basis);
    std::size_t elementen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KpModel m;
        KpModel_Kopieer(m, basis);
        state.ResumeTiming();
        kprekdrv::KpConversieUitslag conv = kprekdrv::RekConverteerModel(m);
        StaalContext c{m, conv.model.get()};
        if (!StaalGeg_InitialiseerMet(c)) state.SkipWithError("initialisation failed");
        Verschuif(m);
        kprekdrv::KpConversieUitslag conv2 = kprekdrv::RekConverteerModel(m);
        StaalContext c2{m, conv2.model.get()};
        if (!StaalGeg_Herinitialiseer(c2, 1)) state.SkipWithError("carry-over failed");
        elementen = m.proj.stlVelden.size();
        benchmark::DoNotOptimize(m.proj.stlKip.data());
    }
    state.counters["elements"] = static_cast<double>(elementen);
}
BENCHMARK(BM_SteelInitialisation999)->Unit(benchmark::kMillisecond);

void BM_SteelRecordsSaveReopen999(benchmark::State& state) {
    StaalDienstenInstalleren();
    KpModel m;
    Staalproject(m);
    kprekdrv::KpConversieUitslag conv = kprekdrv::RekConverteerModel(m);
    StaalContext c{m, conv.model.get()};
    StaalGeg_InitialiseerMet(c);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> b = SchrijfProjectBytes(m);
        CVrArchive ar;
        ar.OpenMemory(b, false);
        KpModel terug;
        const KpLeesUitslag u = LeesProjectStroom(ar, terug, kLeesUndo, "");
        if (!u.ok || terug.proj.stlKip != m.proj.stlKip) state.SkipWithError("steel records changed");
        bytes = b.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    StaalDienstenVerwijderen();
}
BENCHMARK(BM_SteelRecordsSaveReopen999)->Unit(benchmark::kMillisecond);

// Every load case and combination analysed by the driver (the steel run replays them).
bool kprekdrvRekenAlles() { return kprekdrv::rek_ChkBerekend(nullptr, g_Model, -1) == 1; }

// The steel check grillage in g_Model: two steel profiles, beams alternating, combination types 1, 2, 3, 8.
// False when the profile library cannot give the profiles.
bool StaalToetsProject() {
    KpInstalleerBalkGeometrie();
    KpModel& m = g_Model;
    BouwGrensModel(m, false);
    m.g_AlgGeg.CalculationType = 2;
    m.g_AlgGeg.Standard = 2;
    Materiaal& mat = *m.g_pMaterialen->At<Materiaal>(0);
    mat.Quality = 235;
    mat.MaterialType = 1;
    m.proj.doorsneden.push_back(m.proj.doorsneden[0]);
    // the sections take their values from the profile library
    if (!StaalProfielen_Openen() || !Doorsnede_ZetProfielNaam(m.proj.doorsneden[0].img.data(), "IPE 400") ||
        !Doorsnede_ZetProfielNaam(m.proj.doorsneden[1].img.data(), "HEA 300"))
        return false;
    // grid lines for the end references the driver's input check wants: "A" at x = 0, "B" at the line ends,
    // "1", "2", ... along the beams
    auto lijn = [&](const char* naam, double x1, double y1, double x2, double y2) {
        Stramien st{};
        std::snprintf(st.Description, sizeof st.Description, "%s", naam);
        st.Xstart = x1, st.Ystart = y1, st.Xend = x2, st.Yend = y2;
        KpTabelVoegToe(KpModel_Stramienen(m), &st);
    };
    const double xe = kGrensKnopenPerLijn - 1, ye = 2.0 * (kGrensLijnen - 1);
    lijn("A", 0, -1, 0, ye + 1);
    lijn("B", xe, -1, xe, ye + 1);
    for (int j = 0; j < kGrensLijnen; ++j) lijn(std::to_string(j + 1).c_str(), -1, 2.0 * j, xe + 1, 2.0 * j);
    for (int i = 0; i < GetAantalBalken(m); ++i) {
        BalkRecord& r = GetBalk(m, i)->rec;
        r.DefaultSectionID = static_cast<int16_t>(1 + i % 2);
        auto ref = [&](float x, float y) {
            return std::string(x < 0.5f ? "A" : "B") + ";" + std::to_string(static_cast<int>(std::lround(y / 2.0)) + 1);
        };
        KpZetTekst(r.PositionStart, ref(r.Xstart, r.Ystart));
        KpZetTekst(r.PositionEnd, ref(r.Xend, r.Yend));
    }
    const int n = m.g_pCombinaties->count;
    for (int c = 0; c < n; ++c) {
        LoadCombination& lc = *m.g_pCombinaties->At<LoadCombination>(c);
        lc.Type = static_cast<int16_t>(c < 800 ? 1 : (c % 3 == 0 ? 2 : (c % 3 == 1 ? 3 : 8)));
        for (int t = 0; t < lc.NumberOfSets; ++t) lc.Sets[t].IntensityType = 1;
    }
    m.g_AlgGeg.Status[3] = static_cast<int16_t>(kVlagAlles);
    StaalGeg_NieuwProject(m);
    return true;
}

// A fingerprint of everything a run keeps (FNV-1a over the bits): per element the unity of every category with
// its combination, the governing unity, the summary with its messages, the messages, the deflection records, and
// every record of the unity-check lists with its diagram. Printed on stderr so that a change of the run's code
// can be shown to leave every result as it was.
struct Vingerafdruk {
    uint64_t h = 1469598103934665603ull;
    template <class T>
    void Voeg(const T& v) {
        static_assert(std::is_arithmetic_v<T>);
        unsigned char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
    }
    void Voeg(const std::string& t) {
        Voeg(t.size());
        for (char c : t) Voeg(c);
    }
};

uint64_t RunVingerafdruk(const StaalToetsRun& run, uint64_t deel[5]) {
    Vingerafdruk v[5];
    for (const StaalUcElement& u : run.Unities()) {
        for (int k = 0; k < kUcAantal; ++k) v[0].Voeg(u.unity[k]), v[0].Voeg(u.geval[k]), v[0].Voeg(u.gezet[k]);
        v[0].Voeg(u.maatgevend), v[0].Voeg(u.maatgevendGeval), v[0].Voeg(u.status);
    }
    for (const StaalElementSamenvatting& s : run.Samenvattingen()) {
        for (int x : {s.eersteStaaf, s.laatsteStaaf, s.materiaal, s.profiel, s.geval, s.situatie, s.aantal, s.type,
                      s.klasse, s.balk, s.veld, s.punt, s.voldoet, s.aantalMeldingen, s.codes[0], s.codes[1], s.codes[2]})
            v[1].Voeg(x);
        for (float x : {s.fyd, s.lengte[0], s.lengte[1], s.knikLengte[0], s.knikLengte[1], s.positie, s.unity, s.spanning})
            v[1].Voeg(x);
        v[1].Voeg(s.profielNaam);
        for (int k = 0; k < s.aantalMeldingen; ++k) {
            const StaalSamenvattingMelding& m = s.meldingen[static_cast<std::size_t>(k)];
            v[1].Voeg(m.code), v[1].Voeg(m.ernst), v[1].Voeg(m.soort), v[1].Voeg(m.aantal), v[1].Voeg(m.tekst);
            for (float x : m.waarden) v[1].Voeg(x);
        }
    }
    for (const std::vector<StaalMeldingRec>& l : run.Meldingen()) {
        v[2].Voeg(l.size());
        for (const StaalMeldingRec& r : l) {
            v[2].Voeg(r.geval), v[2].Voeg(r.type), v[2].Voeg(r.code), v[2].Voeg(r.soort), v[2].Voeg(r.aantal);
            for (float x : r.waarden) v[2].Voeg(x);
        }
    }
    for (const std::vector<KpstlDrb>* l : {&run.BijkomendeDoorbuiging(), &run.EindDoorbuiging()})
        for (const KpstlDrb& d : *l) {
            v[3].Voeg(d.L), v[3].Voeg(d.elementType), v[3].Voeg(d.isWbij), v[3].Voeg(d.isWmax), v[3].Voeg(d.I);
            for (const KpstlDrbBlok& b : d.blokken) {
                for (int k = 0; k < 4; ++k) v[3].Voeg(b.w[k]), v[3].Voeg(b.pos[k]);
                v[3].Voeg(b.qEquiv);
            }
            for (const KpstlDrbToets* t : {&d.F, &d.B}) {
                v[3].Voeg(t->referentie), v[3].Voeg(t->nvt), v[3].Voeg(t->keuze), v[3].Voeg(t->getoetst);
                for (float x : t->waarden) v[3].Voeg(x);
            }
        }
    const StaalUCLijsten& uc = run.UcLijsten();
    for (int l = 0; l < kUcLijsten; ++l) {
        v[4].Voeg(uc.Aantal(l));
        for (int i = 0; i < static_cast<int>(uc.Aantal(l)); ++i) {
            const StaalUcSamenvatting r = uc.Get(l, l == kUcLijstType && i == 0 ? -1 : i);
            for (int x : {r.geldig, r.type, r.staaf, r.profiel, r.combinatie, r.cat.doorbType}) v[4].Voeg(x);
            const StaalUCCategorieen& c = r.cat;
            for (float x : {r.unity, c.knik, c.kip, c.knikKip, c.begin, c.sterkte, c.eind, c.sterktePositie, c.doorb1,
                            c.doorb2, c.brand, c.van, c.tot})
                v[4].Voeg(x);
            v[4].Voeg(c.diagram.size());
            for (const auto& [x, u] : c.diagram) v[4].Voeg(x), v[4].Voeg(u);
        }
    }
    Vingerafdruk alles;
    for (int k = 0; k < 5; ++k) deel[k] = v[k].h, alles.Voeg(v[k].h);
    return alles.h;
}

long PiekGeheugenMB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024;  // kB on Linux
}

void BM_SteelCheckAllCombinations(benchmark::State& state) {
    if (!StaalToetsProject()) {
        state.SkipWithError("the profile library cannot give the profiles");
        return;
    }
    std::ostringstream fout;
    if (StaalToetsing_Voorbereiden(g_Model, fout) != 0) {
        state.SkipWithError(fout.str().c_str());
        return;
    }
    if (!kprekdrvRekenAlles()) {
        state.SkipWithError("analysis failed");
        return;
    }
    int elementen = 0, toetsen = 0;
    for (auto _ : state) {
        StaalToetsRun run(g_Model, nullptr);
        const StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, run, g_Model);
        if (!u.gelukt) state.SkipWithError(u.melding.c_str());
        elementen = static_cast<int>(run.Elementen().size());
        toetsen = run.AantalElementToetsen();
        state.PauseTiming();
        uint64_t deel[5];
        const uint64_t h = RunVingerafdruk(run, deel);
        std::fprintf(stderr,
                     "steel fingerprint %016llx (unities %016llx summaries %016llx messages %016llx deflections %016llx "
                     "unity lists %016llx)\n",
                     static_cast<unsigned long long>(h), static_cast<unsigned long long>(deel[0]),
                     static_cast<unsigned long long>(deel[1]), static_cast<unsigned long long>(deel[2]),
                     static_cast<unsigned long long>(deel[3]), static_cast<unsigned long long>(deel[4]));
        state.ResumeTiming();
    }
    state.counters["elements"] = elementen;
    state.counters["element_checks"] = toetsen;
    state.counters["peak_MB"] = static_cast<double>(PiekGeheugenMB());
}
BENCHMARK(BM_SteelCheckAllCombinations)->Unit(benchmark::kMillisecond)->Iterations(1);

// The steel chapter of a run that kept every element's governing combination, to text.
void SteelReport(benchmark::State& state, int kind, bool pdf = false) {
    // the report's texts come from the resource library
    static const KpModule taal = [] {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        return KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                 major + minor / 100.0f + build / 10000.0f, 1, nullptr);
    }();
    if (!taal) {
        state.SkipWithError("no resource library");
        return;
    }
    if (!StaalToetsProject()) {
        state.SkipWithError("the profile library cannot give the profiles");
        return;
    }
    std::ostringstream fout;
    if (StaalToetsing_Voorbereiden(g_Model, fout) != 0) {
        state.SkipWithError(fout.str().c_str());
        return;
    }
    StaalToetsOpties o;
    o.uitvoerSoort = 2;
    StaalToetsRun run(g_Model, nullptr, o);
    bool uls = false, sls = false;
    run.naRun = [&](bool u, bool s) { uls = u, sls = s; };
    const StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, run, g_Model);
    if (!u.gelukt) {
        state.SkipWithError(u.melding.c_str());
        return;
    }
    StaalUitvoerSelectie sel;
    StaalUitvoerSelectie_Init(sel, kind);
    sel.combinationMode = 2;
    std::size_t pagina = 0, tekens = 0;
    for (auto _ : state) {
        tagTHDC ctx;
        kpg_InitPrintJob(&ctx, KpgInstellingen{});
        KpRapportStaal_Afronden(&ctx, run, g_Model, sel, uls, sls);
        const std::string t = kpg_TekstUitvoer(*ctx.doc);
        pagina = ctx.doc->paginas.size(), tekens = t.size();
#ifdef KP_STAAL_PDF
        // the same pages painted into a PDF
        if (pdf) {
            std::string bytes;
            kpg_PdfBytes(*ctx.doc, bytes);
            tekens = bytes.size();
        }
#else
        (void)pdf;
#endif
    }
    state.counters["pages"] = static_cast<double>(pagina);
    state.counters["characters"] = static_cast<double>(tekens);
}
void BM_SteelReportTabular(benchmark::State& state) { SteelReport(state, 2); }
void BM_SteelReportDetailed(benchmark::State& state) { SteelReport(state, 1); }
BENCHMARK(BM_SteelReportTabular)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SteelReportDetailed)->Unit(benchmark::kMillisecond)->Iterations(1);
#ifdef KP_STAAL_PDF
// The detailed chapter to text and then to PDF ("characters" counts the PDF's bytes).
void BM_SteelReportDetailedPdf(benchmark::State& state) {
    static int argc = 1;
    static char naam[] = "staal_bench";
    static char* argv[] = {naam, nullptr};
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    // the application lives to the end of the process (never destroyed at exit)
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    SteelReport(state, 1, true);
}
BENCHMARK(BM_SteelReportDetailedPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

// The whole unattended steel run (kplmt_analyse --steel: reading the project, its input check, the analysis of every
// case and combination with its results file, then the steel check of every element in every combination and the
// steel results file) of the project at the program's limits (999 beams, 80 load cases, 999 combinations of ten
// terms) with every beam an IPE 300 in S235 under the Dutch annex. After the benchmarks the last line of the output
// is "elements <n> failed <n> seconds <s>" (failed: the elements that fail or could not be checked).
std::string g_limietRegel;
void DrukLimietRegel() {
    if (!g_limietRegel.empty()) std::printf("%s\n", g_limietRegel.c_str());
}

void BM_SteelRunAtLimits(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path map = fs::temp_directory_path() / ("kplmt-staal-bench-" + std::to_string(::getpid()));
    fs::create_directories(map);
    const std::string project = (map / "grens.xml").string(), resultaten = (map / "grens.results.txt").string(),
                      staal = (map / "grens.steel.txt").string();
    StaalDienstenInstalleren();
    BouwGrensProject(g_Model);
    if (!LaadProjectXml(project, nullptr, true)) state.SkipWithError("the project could not be written");
    g_Model.VrijAlles();
    {
        // every beam an IPE 300 in S235: the project's one section and its material, the steel check under the
        // Dutch annex
        std::ifstream in(project);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string xml = ss.str();
        auto vervang = [&](const std::string& begin, const std::string& nieuw) {
            const std::size_t a = xml.find(begin);
            if (a == std::string::npos) return false;
            xml.replace(a, xml.find("/>", a) + 2 - a, nieuw);
            return true;
        };
        const bool ok =
            vervang("<General ", "<General File=\"\" Project=\"Grens IPE 300\" Description=\"\" Dimensions=\"\" Date=\"\" "
                                 "CalculationType=\"2\" Standard=\"EcNl\" TorsionPerc=\"100\" ProjectNr=\"\" ExistingBuilding=\"New\" "
                                 "PriorTo2003=\"After\" AlterationRejection=\"Alteration\" FireResistance=\"No\" />") &&
            vervang("<Material ID=\"1\"", "<Material ID=\"1\" Description=\"S235\" Poisson=\"0.3\" EmodulusX=\"210000\" "
                                           "SpecificWeight=\"78.5\" MaterialType=\"Steel\" Creep=\"0\" />") &&
            vervang("<Section ID=\"1\"", "<Section ID=\"1\" Description=\"IPE 300\" Height=\"0.3\" Width=\"0.15\" "
                                          "Area=\"0.005381\" Torsion=\"2.012e-07\" InertiaY=\"8.356e-05\" ShearDeformationY=\"0\" "
                                          "ThicknessFlange=\"0.0107\" ThicknessWeb=\"0.0071\" RootRadius=\"0.015\" "
                                          "NeutralAxisVertical=\"0\" MaterialID=\"1\" TopLayerHeight=\"0\" TopLayerMaterialID=\"0\" />");
        if (!ok) state.SkipWithError("the project at the limits has no general data, material or section to change");
        std::ofstream(project) << xml;
    }
    double seconden = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        std::ostringstream fouten;
        const int code = kprekdrv::KpOnbemandeRun(project, resultaten, fouten,
                                                  [&] { return KpStaalOnbemand(g_Model, project, staal, fouten); });
        seconden = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (code != 0) {
            state.SkipWithError(("exit code " + std::to_string(code) + ": " + fouten.str()).c_str());
            break;
        }
    }
    // the verdicts of the steel results file
    int elementen = 0, mislukt = 0;
    std::ifstream in(staal);
    for (std::string r; std::getline(in, r);) {
        if (r.rfind("verdict ", 0) != 0) continue;
        ++elementen;
        mislukt += r.find(" fails") != std::string::npos || r.find(" failed") != std::string::npos;
    }
    state.counters["elements"] = elementen;
    state.counters["failed"] = mislukt;
    char regel[128];
    std::snprintf(regel, sizeof regel, "elements %d failed %d seconds %.1f", elementen, mislukt, seconden);
    if (g_limietRegel.empty()) std::atexit(DrukLimietRegel);
    g_limietRegel = regel;
    std::error_code ec;
    fs::remove_all(map, ec);
    StaalDienstenVerwijderen();
}
BENCHMARK(BM_SteelRunAtLimits)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OptimEstimation999(benchmark::State& state) {
    OptimToestand o;
    o.groepen.resize(999);
    for (std::size_t p = 0; p < o.groepen.size(); ++p) {
        OptimGroep& g = o.groepen[p];
        for (int k = 0; k < 25; ++k) {
            OptimProfiel q;
            const float f = 1.0f + 0.1f * static_cast<float>(k);
            q.A = 5000 * f, q.Iy = 8e7f * f * f, q.Iz = 6e6f * f, q.Wely = 5e5f * f, q.Welz = 8e4f * f;
            g.kandidaten.push_back(q);
        }
        g.resultaten.assign(25, OptimResultaat{});
        OptimResultaat& r = g.resultaten[10];
        r.profiel = static_cast<int16_t>(p), r.geldig = 1, r.ernst = 0, r.soort = 1, r.schaal = static_cast<int>(p % 4);
        r.unity = 0.7f, r.aandeelN = 0.3f;
    }
    for (auto _ : state) {
        for (OptimGroep& g : o.groepen) g.resultaten[10].geldig = 1;
        Optim_Schatten(o);
        benchmark::DoNotOptimize(o.groepen.back().resultaten.front().unity);
    }
}
BENCHMARK(BM_OptimEstimation999)->Unit(benchmark::kMillisecond);

}  // namespace
