// Storage of an analysis run's result tables in large blocks, and the compact form of one result table.
//
// A run at the program's limits keeps some 1,000 sets of tables.  Each set taking fresh heap memory of its own
// costs a page fault per 4 KiB the first time it is written; the tables are taken here piece by piece from blocks
// of several MiB (mapped with huge pages where the kernel offers them), given back only all at once when the
// last set that holds the store lets go.  The table keeps only what its rows cannot do without: the columns that
// are not +0 in every row, and the case and node/bar numbers only where they are not (the set's case, row + 1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

namespace kprekdrv {

// A zeroed block of `bytes` (rounded up to 2 MiB) mapped on a 2 MiB boundary, so that the kernel can back it
// with huge pages where it offers them (one page fault per 2 MiB instead of one per 4 KiB); pages are taken when
// first written. Null below 2 MiB, when the mapping fails or on a system without it. KpGrootBlokVrij gives it back
// with the same `bytes`.
inline constexpr std::size_t kKpGrotePagina = std::size_t{2} << 20;
void* KpGrootBlok(std::size_t bytes);
void KpGrootBlokVrij(void* p, std::size_t bytes) noexcept;

class KpBlokOpslag {
public:
    // Blocks of blokGrootte bytes (a piece larger than a block gets a block of its own).
    explicit KpBlokOpslag(std::size_t blokGrootte = std::size_t{8} << 20);
    ~KpBlokOpslag();
    KpBlokOpslag(const KpBlokOpslag&) = delete;
    KpBlokOpslag& operator=(const KpBlokOpslag&) = delete;

    // n bytes, aligned to 16, not cleared; valid while the store lives.
    void* neem(std::size_t n);
    template <class T>
    T* neem(std::size_t n) {
        return static_cast<T*>(neem(n * sizeof(T)));
    }
    std::size_t blokken() const { return blokken_.size(); }
    std::size_t inGebruik() const { return gebruikt_; }  // bytes handed out

private:
    struct Blok {
        void* p = nullptr;
        std::size_t grootte = 0;
        bool gemapt = false;  // mmap'd (else from the heap)
    };
    Blok maakBlok(std::size_t grootte);
    std::vector<Blok> blokken_;
    char* vrij_ = nullptr;  // free part of the last block
    std::size_t rest_ = 0;
    std::size_t blokGrootte_;
    std::size_t gebruikt_ = 0;
};

// One result table (rows with geval, a node or bar number and an array v of values) in compact form.
// Nummer: the row's node or bar number.
template <class Rij, int32_t Rij::*Nummer>
class KpCompacteTabel {
public:
    static constexpr std::size_t K = std::tuple_size_v<decltype(Rij::v)>;
    static_assert(K <= 32);

    // Keeps rijen in the store; geval is the set's case number (1-based).
    void bewaar(const std::vector<Rij>& rijen, int32_t geval, KpBlokOpslag& opslag) {
        n_ = rijen.size();
        geval_ = geval;
        // A column is left out where every value is +0 (bit for bit: -0 is kept).
        uint64_t bits[K] = {};
        for (const Rij& r : rijen)
            for (std::size_t j = 0; j < K; ++j) {
                uint64_t b;
                std::memcpy(&b, &r.v[j], sizeof b);
                bits[j] |= b;
            }
        // Every row (geval, i + 1)?
        uint32_t anders = 0;
        for (std::size_t i = 0; i < n_; ++i)
            anders |= static_cast<uint32_t>(rijen[i].geval ^ geval) |
                      static_cast<uint32_t>(rijen[i].*Nummer ^ static_cast<int32_t>(i + 1));
        const bool gewoon = anders == 0;
        kolommen_ = 0;
        aantal_ = 0;
        for (std::size_t j = 0; j < K; ++j)
            if (bits[j] != 0) {
                kolommen_ |= uint32_t{1} << j;
                kolom_[aantal_++] = static_cast<uint8_t>(j);
            }
        waarden_ = nullptr;
        nummers_ = nullptr;
        if (n_ * aantal_ > 0) {
            double* w = opslag.neem<double>(n_ * aantal_);
            waarden_ = w;
            // Local copies of the column list (stores through w could otherwise alias the member bytes).
            std::size_t kol[K];
            const std::size_t a = aantal_;
            for (std::size_t k = 0; k < a; ++k) kol[k] = kolom_[k];
            for (const Rij& r : rijen) {
                for (std::size_t k = 0; k < a; ++k) w[k] = r.v[kol[k]];
                w += a;
            }
        }
        if (!gewoon && n_ > 0) {
            int32_t* u = opslag.neem<int32_t>(2 * n_);
            nummers_ = u;
            for (const Rij& r : rijen) {
                *u++ = r.geval;
                *u++ = r.*Nummer;
            }
        }
    }

    std::size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    // Whether column j is +0 in every row.
    bool kolomNul(std::size_t j) const { return (kolommen_ >> j & 1) == 0; }
    // The stored columns (ascending) and the values of row i in them.
    std::size_t aantalKolommen() const { return aantal_; }
    std::size_t kolom(std::size_t k) const { return kolom_[k]; }
    const double* rijWaarden(std::size_t i) const { return waarden_ + i * aantal_; }
    int32_t nummer(std::size_t i) const { return nummers_ ? nummers_[2 * i + 1] : static_cast<int32_t>(i + 1); }

    // Row i exactly as it was kept.
    Rij rij(std::size_t i) const {
        Rij r{};
        r.geval = nummers_ ? nummers_[2 * i] : geval_;
        r.*Nummer = nummer(i);
        const double* w = rijWaarden(i);
        for (std::size_t k = 0; k < aantal_; ++k) r.v[kolom_[k]] = w[k];
        return r;
    }
    // Every row into uit (its storage kept).
    void rijen(std::vector<Rij>& uit) const {
        uit.resize(n_);
        for (std::size_t i = 0; i < n_; ++i) uit[i] = rij(i);
    }
    std::vector<Rij> rijen() const {
        std::vector<Rij> uit;
        rijen(uit);
        return uit;
    }

private:
    std::size_t n_ = 0;
    int32_t geval_ = 0;
    uint32_t kolommen_ = 0;
    std::size_t aantal_ = 0;
    uint8_t kolom_[K] = {};
    const double* waarden_ = nullptr;  // n_ rows of aantal_ values
    const int32_t* nummers_ = nullptr; // null: row i is (geval_, i + 1); else per row geval and number
};

}  // namespace kprekdrv
