// libFuzzer target of the analysis work file's record reader.  The input is a work-file image; case 1 is read
// into the analysis model of a small project.  Properties: a read either succeeds with one finite result per
// node and bar and at most 500 points per chain, or fails and leaves the model's results as they were.
// With "-kp_seeds=<folder>" the target writes its seeds (work files after saving each case and the envelopes)
// and ends.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../tests/KpRekTestProject.h"
#include "KpRekConversie.h"
#include "KpRekKern.h"
#include "KpRekWerkbestand.h"
#include "kplib_selftest.h"

using namespace kprekdrv;

namespace {

struct Opzet {
    KpConversieUitslag conv;
    std::unique_ptr<kprek::RekContext> ctx;
    std::unique_ptr<kprek::RekAnalyse> an;
    Opzet() {
        KpInstalleerBalkGeometrie();
        kprekdrvtest::Rooster r(g_Model);
        kprekdrvtest::BouwTestProject(r);
        conv = RekConverteerModel(g_Model);
        ctx = std::make_unique<kprek::RekContext>();
        an = std::make_unique<kprek::RekAnalyse>(*ctx, *conv.model);
        if (conv.code != 0 || an->analyseer() != 0) std::abort();
    }
};

Opzet& Model() {
    static Opzet o;
    return o;
}

void SchrijfZaden(const std::string& map) {
    std::filesystem::create_directories(map);
    const std::string werk = (std::filesystem::temp_directory_path() / ("kp-wrk-seeds-" + std::to_string(getpid()) + "/")).string();
    std::filesystem::create_directories(werk);
    Opzet& o = Model();
    for (int geval = 1; geval <= 4; ++geval) {
        KpRekWerkbestand wrk;
        if (!wrk.Open(werk) || wrk.Init(6.8002f) != 1) std::abort();
        if (RekKernelRun(*o.ctx, *o.an, *o.conv.model, geval, {}, {}, &wrk) != 0) std::abort();
        // Case 1 is what the target reads: store this case's record there.
        if (!wrk.Case(*o.conv.model, 1, 0, KpRekWerkbestand::kSchrijven)) std::abort();
        if (geval == 4 && !wrk.Enveloppen(*o.conv.model, KpRekWerkbestand::kSchrijven)) std::abort();
        if (!wrk.Header(KpRekWerkbestand::kSchrijven)) std::abort();
        std::ifstream in(wrk.Pad(), std::ios::binary);
        std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(map + "/geval" + std::to_string(geval) + ".wrk", std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
    }
    std::filesystem::remove_all(werk);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    KPLIB_SetVexoTestAuto(1);
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-kp_seeds=", 10) == 0) {
            SchrijfZaden((*argv)[i] + 10);
            std::exit(0);
        }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    kprek::RekenModel& m = *Model().conv.model;
    const auto voorA = m.knoopResA;
    const auto voorS = m.staafRes;
    const std::vector<uint8_t> beeld(data, data + size);
    if (KpRekWerkbestandLeesBeeld(beeld, m)) {
        if (m.knoopResA.size() != static_cast<std::size_t>(m.aantalKnopen()) ||
            m.staafRes.size() != static_cast<std::size_t>(m.aantalStaven()))
            std::abort();
        for (const auto& r : m.knoopResA)
            for (double v : r.v)
                if (!std::isfinite(v)) std::abort();
        if (m.lijsten.huidigA)
            for (const auto& l : *m.lijsten.huidigA)
                if (l && l->size() > 500) std::abort();
    } else {
        if (m.knoopResA.size() != voorA.size() || m.staafRes.size() != voorS.size()) std::abort();
        for (std::size_t i = 0; i < voorA.size(); ++i)
            if (std::memcmp(&m.knoopResA[i].v, &voorA[i].v, sizeof voorA[i].v) != 0) std::abort();
    }
    return 0;
}
