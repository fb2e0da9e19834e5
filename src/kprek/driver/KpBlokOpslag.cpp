// Storage of an analysis run's result tables in large blocks.
#include "KpBlokOpslag.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace kprekdrv {

namespace {

constexpr std::size_t kUitlijning = 16;
constexpr std::size_t kGrotePagina = kKpGrotePagina;  // a huge page of x86-64 and arm64
constexpr std::size_t kEersteBlok = std::size_t{64} << 10;

std::size_t Opgerond(std::size_t n, std::size_t op) { return (n + op - 1) / op * op; }

}  // namespace

KpBlokOpslag::KpBlokOpslag(std::size_t blokGrootte) : blokGrootte_(blokGrootte < 4096 ? 4096 : blokGrootte) {}

KpBlokOpslag::~KpBlokOpslag() {
    for (const Blok& b : blokken_) {
#if defined(__linux__)
        if (b.gemapt) {
            KpGrootBlokVrij(b.p, b.grootte);
            continue;
        }
#endif
        std::free(b.p);
    }
}

void* KpGrootBlok(std::size_t bytes) {
#if defined(__linux__)
    if (bytes < kGrotePagina) return nullptr;
    const std::size_t lengte = Opgerond(bytes, kGrotePagina);
    void* p = mmap(nullptr, lengte + kGrotePagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    // the mapping is one huge page longer than asked: the part before the boundary and after the block go back
    char* begin = static_cast<char*>(p);
    char* eind = begin + lengte + kGrotePagina;
    char* uitgelijnd = reinterpret_cast<char*>(Opgerond(reinterpret_cast<std::uintptr_t>(begin), kGrotePagina));
    if (uitgelijnd > begin) munmap(begin, static_cast<std::size_t>(uitgelijnd - begin));
    if (eind > uitgelijnd + lengte) munmap(uitgelijnd + lengte, static_cast<std::size_t>(eind - (uitgelijnd + lengte)));
#if defined(MADV_HUGEPAGE)
    madvise(uitgelijnd, lengte, MADV_HUGEPAGE);  // a hint: without huge pages the block is plain memory
#endif
    return uitgelijnd;
#else
    (void)bytes;
    return nullptr;
#endif
}

void KpGrootBlokVrij(void* p, std::size_t bytes) noexcept {
#if defined(__linux__)
    if (p != nullptr) munmap(p, Opgerond(bytes, kGrotePagina));
#else
    (void)p;
    (void)bytes;
#endif
}

KpBlokOpslag::Blok KpBlokOpslag::maakBlok(std::size_t grootte) {
    Blok b;
    // A block of a huge page or more is a mapping on a huge-page boundary.
    if (void* p = KpGrootBlok(grootte)) {
        b.p = p;
        b.grootte = Opgerond(grootte, kGrotePagina);
        b.gemapt = true;
        return b;
    }
    b.grootte = Opgerond(grootte, kUitlijning);
    b.p = std::aligned_alloc(kUitlijning, b.grootte);
    if (!b.p) throw std::bad_alloc();
    return b;
}

void* KpBlokOpslag::neem(std::size_t n) {
    n = Opgerond(n == 0 ? 1 : n, kUitlijning);
    if (n > rest_) {
        // A piece larger than a block gets a block of its own; the free rest of the last block stays in use.
        // The first block is small (a small model's run fits in it); the others have the block size.
        const std::size_t grootte = blokken_.empty() ? std::min(kEersteBlok, blokGrootte_) : blokGrootte_;
        const bool eigen = n > grootte;
        blokken_.reserve(blokken_.size() + 1);
        const Blok b = maakBlok(eigen ? n : grootte);
        blokken_.push_back(b);
        if (eigen) {
            gebruikt_ += n;
            return b.p;
        }
        vrij_ = static_cast<char*>(b.p);
        rest_ = b.grootte;
    }
    void* p = vrij_;
    vrij_ += n;
    rest_ -= n;
    gebruikt_ += n;
    return p;
}

}  // namespace kprekdrv
