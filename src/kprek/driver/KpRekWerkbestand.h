// The analysis work file: one paged scratch file in the process's work folder ("<work folder>kplmt6.wrk", held
// exclusively while open) that keeps the results of every load case, combination and the envelopes, so that
// the analysis model holds one case at a time.  Header (296 bytes) and index (slots of four int32 positions)
// stay in memory; records are appended from byte 296 + index size and only the index follows a recalculated
// case.  All numbers little-endian; a stored pointer is four zero bytes.
//
// A record that does not read back whole (marker, header, tables, lists, counts out of range) is dropped from
// the index and reported as absent, so the case is calculated again; a partly read record never reaches the
// model.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rek_model.h"

namespace kprekdrv {

class KpRekWerkbestand {
public:
    static constexpr int kLezen = 0, kSchrijven = 1;
    static constexpr int kKopLengte = 296;
    static constexpr const char* kMarker = "--RekStart--";

    KpRekWerkbestand() = default;
    ~KpRekWerkbestand();
    KpRekWerkbestand(const KpRekWerkbestand&) = delete;
    KpRekWerkbestand& operator=(const KpRekWerkbestand&) = delete;

    // Opens "<map><kort>6.wrk" (map ends in a separator; empty: this process's work folder) for reading and
    // writing, held exclusively.  On failure the message "Unable to open the file:%s, code:%s" (not in the
    // automatic self-test) and an invalid file.
    bool Open(const std::string& map = {}, const char* kort = "kplmt");
    // Release number and capacities; empties the file.  A fresh file with an index is left as it is (0).
    int Init(float release, int nBG = 80, int nBC = 999);
    // Empties the file (nothing when it is fresh: 0).
    int Reset();
    // Writes header and index, closes and deletes the file.
    void Close();

    // Reads (kLezen) or writes (kSchrijven) the record of a case number (1..nBG+nBC), sub-case and variant.
    // True on success; a read that fails drops the record.
    bool Case(kprek::RekenModel& m, int geval, int subCase, int richting, int variant = 0);
    // The envelope record (selector -3).
    bool Enveloppen(kprek::RekenModel& m, int richting, int variant = 0);
    // The kind-2 envelope record (selector -12).
    bool Soort2Omhullende(kprek::RekenModel& m, int richting, int variant = 0);

    // Whether the index holds the record: selectors 1..nBG+nBC (sub-case chain when `sub`), -3, -12; -15 never.
    bool HasCase(int selector, bool sub, int variant = 0) const;
    void DropCase(int selector, bool sub, int variant = 0);
    // Sub-case count at the start of the case's chain; -1 when absent or unreadable.
    int SubCaseCount(int geval, int variant = 0);
    // Marks the case record just written (sub-case 0) as that of a case of one situation, or not; kept in
    // memory with the record's position, so a record written again, dropped or emptied loses the mark.
    void MerkEenSituatie(int geval, int variant, bool een);
    // Whether the case record held now is that of a case of one situation: it is then the situation itself.
    bool IsEenSituatie(int geval, int variant = 0) const;

    // Writes (kSchrijven) the header block and the index at offset 0, or reads them back (kLezen; a header
    // whose capacities differ from the index in memory is refused).  False, and the file invalid, on failure.
    bool Header(int richting);

    bool Geldig() const { return geldig_; }
    bool Vers() const { return vers_; }
    const std::string& Pad() const { return pad_; }
    int32_t EindeData() const { return einde_; }
    int32_t IndexLengte() const { return (nBG_ + nBC_ + 4) * 16; }
    // Position of index entry `e` (0..3) of slot s.
    int32_t Index(int slot, int e) const { return index_.empty() ? 0 : index_[static_cast<std::size_t>(slot * 4 + e)]; }
    int Slot(int selector) const;  // -1 for a selector without a slot

    // The header and index in memory (a trial run restores them to forget its records).
    struct Momentopname {
        std::vector<int32_t> index;
        int32_t einde = 0, subLees = 0;
    };
    Momentopname Neem() const;
    void Herstel(const Momentopname& s);

private:
    bool SchrijfKop();
    bool CaseRecord(kprek::RekenModel& m, int geval, int subCase, int richting, int variant, int32_t* start);
    int fd_ = -1;
    bool geldig_ = false, vers_ = false;
    std::string pad_;
    float release_ = 0;
    int32_t nBG_ = 80, nBC_ = 999;
    int32_t einde_ = 0, subLees_ = 0;
    std::vector<int32_t> index_;
    std::vector<int32_t> eenSituatie_;  // per slot and variant the position of a one-situation case record
    std::vector<uint8_t> puffer_;       // the room of the last case record written, for the next one
};

// The work file of the process (opened on first use in the process's work folder).
KpRekWerkbestand& KpRekWerkbestandVanProces();
// A process that will not look at a case's results again after its run (the unattended run: every output is
// written from the run that made it) keeps no work file: the process's work file then stays closed, so no case
// is written, and a case asked for again is calculated again. Called at the process's start, before any
// calculation.
void KpRekZonderWerkbestand();

// Reads a case record from a byte image of a work file (what the fuzz target exercises): true when case 1 read
// whole; the model's result tables are then those of the record.
bool KpRekWerkbestandLeesBeeld(const std::vector<uint8_t>& beeld, kprek::RekenModel& m);

}  // namespace kprekdrv
