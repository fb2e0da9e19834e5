// Routines to write and read the binary project file ("lmw"): record frames, the writer and the loader with its upgrades.
//
// A file is a flat sequence of frames {identifier byte, 16-bit length, data}.
// The writer lays the model down in one fixed order (SchrijfProjectStroom);
// the loader reads every earlier version into a fresh model, upgrades the
// records while reading, runs the post-load conversions and swaps the model
// in only when the whole file was read, so that a refused or damaged file
// leaves the open project as it was.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CVrArchive.h"
#include "KpModel.h"

// The file version this program writes.
inline constexpr float kProjectBestandVersie = 3.281f;

// Modes of the loader: 0 open a project, 1 restore the temporary copy of the
// new-project command (silent), 2 undo snapshot, 3 library or standard
// project, 4 template of an XML project file.
enum KpLeesModus : int { kLeesOpenen = 0, kLeesHerstel = 1, kLeesUndo = 2, kLeesBibliotheek = 3, kLeesSjabloon = 4 };
// Types of the writer: 0 project, 1 timed backup, 2 undo snapshot, 3 library file.
enum KpSchrijfType : int { kSchrijfProject = 0, kSchrijfBackup = 1, kSchrijfUndo = 2, kSchrijfBibliotheek = 3 };

// The check record after the end record: identifier 248, 12 bytes of data
// {"CRC1", uint32 number of bytes before this frame, uint32 CRC-32 of those
// bytes}. Older readers stop at the end record and never see it; this reader
// compares it with the bytes it read. A file without one (older writers) loads
// as before; a file whose check fails opens only after a question.
inline constexpr int kIdfControle = 248;
inline constexpr int kControleLengte = 12;
enum KpControle : int { kControleAfwezig = 0, kControleGoed = 1, kControleFout = 2 };
// The data of the check record of `n` bytes.
std::array<uint8_t, kControleLengte> KpControleData(const uint8_t* bytes, std::size_t n);
// The check of a file whose end record ends at byte `einde`: the bytes after it
// must be exactly one check record matching the bytes before it.
KpControle KpControleerBestand(const std::vector<uint8_t>& data, std::size_t einde);

// What a load gave.
struct KpLeesUitslag {
    bool ok = false;
    std::string melding;   // the message of the refusal or failure ("BEST_CORRUPT", ...), empty on success
    int laatsteId = 0;     // the last record identifier read
    float versie = 0.0f;   // the file version (0 until record 2 was read)
    bool zuster = false;   // a project of the continuous-beam program
    KpControle controle = kControleAfwezig;  // the check record after the end record
};

// ---- frame primitives (on a binary stream)

// Writes one frame; length -1: the terminated text at data. False on a short write.
bool SchrijfRecord(CArchive& a, int id, const void* data, int length);
// Reads one identifier byte; false at the end of the stream.
bool LeesRecordId(CArchive& a, int& id);
// Reads a frame's length and data into buf (cleared first): min(length,
// size) bytes, the rest of a longer frame passed over. A clipped length of
// 32768 or more, or a stream that ends inside the frame, gives false.
bool LeesRecordData(CArchive& a, uint8_t* buf, int size, int* stored = nullptr);
// Reads the identifier, which must be `id`, and the data.
bool LeesRecordVerwacht(CArchive& a, int id, uint8_t* buf, int size);
// "VR-LMT-WIN", "VR-LMT-WIN2" or "VR-LMT-WIN3", exactly.
bool IsProjectMagic(const std::string& text);
bool IsZusterMagic(const std::string& text);

// ---- writer

// Calculation types of the maker's other programs: a project with one of these bits is refused, by the
// binary and the XML reader alike (BEST_FOUT_TYPE).
inline constexpr int kBerekeningsTypenNietGeschikt = 8 | 64 | 128;

// The records of model m in the write order of the project file. The model
// is never changed by writing (the short descriptions of the sections and
// ReinforcedStrip are set in the written bytes only).
bool SchrijfProjectStroom(CVrArchive& ar, KpModel& m);
// The bytes of the project file of m (empty when a record could not be written).
std::vector<uint8_t> SchrijfProjectBytes(KpModel& m);
// Writes `data` to path atomically (VR_AtomicFile): a temporary file beside
// it, synced and renamed over the old file, then the folder synced. The new
// file keeps the old one's mode; a symbolic link stays a link and its target
// is replaced. With `bak` the old file is copied to "<name>.bak" once the new
// file is complete. On failure the old file is untouched.
enum : int { kSchrijfGelukt = 0, kSchrijfNietAangemaakt = 1, kSchrijfNietGeschreven = 2 };
int KpSchrijfBestandAtomisch(const std::string& path, const std::vector<uint8_t>& data, bool bak);
// False, after message 1218 ("alleen lezen"), when path names an existing file
// that may not be written; every project save (binary and XML) asks this first.
bool KpSchrijfbaarOfMeld(const std::string& path);

// Whether saving a project or library keeps the previous file as ".bak"
// (the backup-on-save switch of the drawing settings). Default off.
void KpZetBakBijOpslaan(bool on);

// Writes g_Model to path by type. Type 0 marks the project unmodified,
// deletes the timed backup and sets the general data's File; failures show
// "BEST_CREATE_ERR" or "BEST_WRITE_ERR" (type 1: "TIME_BACKUP_ERR") and
// return 0 with the old file kept.
int SchrijfProject(void* frame, const std::string& path, int type);

// ---- loader

// Reads the record stream of a project file into `doel` (a fresh model) and
// runs the post-load conversions. The caller decides what to do with it.
KpLeesUitslag LeesProjectStroom(CVrArchive& ar, KpModel& doel, int mode, const std::string& naam);
// Reads a project file into g_Model by mode (table above); the report flag
// governs the message of a damaged or too new file. 1 when loaded; 0 leaves
// g_Model as it was.
int LeesProject(void* frame, const std::string& path, int mode, bool report, KpLeesUitslag* uitslag = nullptr);
// The same for bytes already in memory (undo snapshots, tests, fuzzing).
int LeesProjectBytes(const std::vector<uint8_t>& data, const std::string& naam, int mode, bool report,
                     KpLeesUitslag* uitslag = nullptr);

// The post-load conversions and checks of the whole model.
void NaLadenConversies(KpModel& m, float versie, bool zuster, int mode, bool& ok);
// The steel data's own rules after a whole file was read (the steel core installs them; without them the
// steel records stay as stored). Called on the fresh model before it is swapped in.
using KpStaalNaLaden = void (*)(KpModel& m, float versie);
void KpZetStaalNaLaden(KpStaalNaLaden fn);
// The conversion of a continuous-beam project (one beam) into a grillage.
void ZusterConversie(KpModel& m);
