// The design runs at the program's limits against the analysis alone, each in a process of its own as an engineer
// starts them: kp_grensproject writes the project at the limits (999 nodes, 999 beams, 80 load cases, 999
// combinations) once with every beam an IPE 300 in S235 and once with every beam a 300 x 600 concrete beam, then
// kplmt_analyse runs the analysis alone (--batch) and the steel resp. concrete design (--steel, --concrete) of it.
// The CPU time (user + system) and the peak memory of every run are the kernel's account of the child process.
//   design_bench [--runs=<n>] [--lines=<n>] [--keep]
// --runs: every run n times, alternated, the least CPU time kept; --lines: a smaller project (n of the 27 lines);
// --keep: the folder with the projects and outputs is left (its name is printed).
// Output, the last two lines:
//   memory analysis <MB> steel <MB> concrete <MB> analysis_concrete <s>
//   analysis <s> steel <s> concrete <s> ratio_steel <r> ratio_concrete <r>
// "analysis" is the analysis alone of the steel project, ratio_steel steel / analysis; ratio_concrete is the
// concrete run over the analysis alone of the concrete project (analysis_concrete).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Meting {
    double cpu = std::numeric_limits<double>::infinity();  // s, the least of the runs
    double mb = 0;                                          // peak resident memory, MB, the largest of the runs
};

// Runs `args` (standard output to /dev/null, standard error to `log`) and returns its CPU time and peak memory;
// exits on a failed run.
Meting Draai(const std::vector<std::string>& args, const std::string& log) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (pid == 0) {
        if (std::FILE* f = std::freopen("/dev/null", "w", stdout)) (void)f;
        if (std::FILE* f = std::freopen(log.c_str(), "w", stderr)) (void)f;
        ::execv(argv[0], argv.data());
        std::perror(argv[0]);
        std::_Exit(127);
    }
    int status = 0;
    rusage ru{};
    if (::wait4(pid, &status, 0, &ru) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string regel;
        for (const std::string& a : args) regel += " " + a;
        std::fprintf(stderr, "design_bench: the run%s failed (status %d); its messages are in %s\n", regel.c_str(),
                     status, log.c_str());
        std::exit(1);
    }
    Meting m;
    m.cpu = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
            1e-6 * static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec);
    m.mb = static_cast<double>(ru.ru_maxrss) / 1024.0;
    return m;
}

void Neem(Meting& best, const Meting& m) {
    best.cpu = std::min(best.cpu, m.cpu);
    best.mb = std::max(best.mb, m.mb);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 1;
    std::string lijnen;
    bool bewaar = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--runs=", 0) == 0) {
            runs = std::max(1, std::atoi(a.c_str() + 7));
        } else if (a.rfind("--lines=", 0) == 0) {
            lijnen = a;
        } else if (a == "--keep") {
            bewaar = true;
        } else {
            std::fprintf(stderr, "usage: design_bench [--runs=<n>] [--lines=<n>] [--keep]\n");
            return 1;
        }
    }
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    const std::string maak = (bin / "kp_grensproject").string(), prog = (bin / "kplmt_analyse").string();
    const fs::path map = fs::temp_directory_path() / ("kplmt-design-bench-" + std::to_string(::getpid()));
    fs::create_directories(map);
    const std::string staal = (map / "staal.xml").string(), beton = (map / "beton.xml").string(),
                      log = (map / "stderr.txt").string();
    for (const auto& [soort, pad] : {std::pair<std::string, std::string>{"--steel", staal}, {"--concrete", beton}}) {
        std::vector<std::string> args{maak, soort};
        if (!lijnen.empty()) args.push_back(lijnen);
        args.push_back(pad);
        Draai(args, log);
    }
    Meting analyse, analyseBeton, metStaal, metBeton;
    for (int r = 0; r < runs; ++r) {
        Neem(analyse, Draai({prog, "--batch", staal}, log));
        Neem(metStaal, Draai({prog, "--steel", staal}, log));
        Neem(analyseBeton, Draai({prog, "--batch", beton}, log));
        Neem(metBeton, Draai({prog, "--concrete", beton}, log));
    }
    if (bewaar) {
        std::printf("folder %s\n", map.c_str());
    } else {
        std::error_code ec;
        fs::remove_all(map, ec);
    }
    std::printf("memory analysis %.0f steel %.0f concrete %.0f analysis_concrete %.3f\n", analyse.mb, metStaal.mb,
                metBeton.mb, analyseBeton.cpu);
    std::printf("analysis %.3f steel %.3f concrete %.3f ratio_steel %.2f ratio_concrete %.2f\n", analyse.cpu,
                metStaal.cpu, metBeton.cpu, metStaal.cpu / analyse.cpu, metBeton.cpu / analyseBeton.cpu);
    return 0;
}
