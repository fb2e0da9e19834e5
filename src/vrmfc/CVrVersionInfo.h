// CVrVersionInfo.h - reads the version resource of an executable file or shared library: the fixed version
// record (numbers and flags) and the named texts of its first translation.
//
// A version resource of this program is the ELF section ".kpversie" (written by VR_VERSIE_RESOURCE below):
//   "KPVERSIE" (8 bytes), uint32 pair count n, n pairs {uint16 language, uint16 code page},
//   the fixed record {uint32 file version MS, LS, product version MS, LS, file flags} (little-endian),
//   then the texts as "name=value" strings, each ended by a 0 byte, the list ended by an empty string.
// Version numbers go in pairs of 16 bits: MS = major << 16 | minor, LS = release << 16 | build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The fixed version record.
struct VrFixedFileInfo {
    uint32_t fileVersionMS = 0, fileVersionLS = 0;
    uint32_t productVersionMS = 0, productVersionLS = 0;
    uint32_t fileFlags = 0;  // kVrVersieDebug, kVrVersiePreRelease
};
inline constexpr uint32_t kVrVersieDebug = 0x1;
inline constexpr uint32_t kVrVersiePreRelease = 0x2;

class CVrVersionInfo {
public:
    CVrVersionInfo() = default;
    ~CVrVersionInfo() { Clear(); }
    CVrVersionInfo(const CVrVersionInfo&) = delete;
    CVrVersionInfo& operator=(const CVrVersionInfo&) = delete;

    // Reads the version resource of `file` (empty: the running program). True when the resource and its fixed
    // record were read; false (nothing kept) for a file without one, an unreadable file or a damaged resource.
    // A resource without a translation table is no failure: language 0 and code page 1252 stand.
    bool Load(const std::string& file = std::string());
    // The text `name` ("Productname", "FileDescription", ...) of the first translation; empty when there is none.
    std::string GetString(const std::string& name) const;
    // The fixed record, or null when none was read.
    const VrFixedFileInfo* GetFixedInfo() const { return loaded_ ? &fixed_ : nullptr; }
    // Drops what was read: language 0, code page 1252, no translations.
    void Clear();

    uint16_t GetLanguage() const { return language_; }
    uint16_t GetCodePage() const { return codePage_; }
    int32_t GetTranslationCount() const { return static_cast<int32_t>(translations_.size()); }

    // The resource block of a version resource as it is stored (tests and the writer below).
    static std::vector<uint8_t> MaakBlok(const VrFixedFileInfo& fixed,
                                         const std::vector<std::pair<uint16_t, uint16_t>>& translations,
                                         const std::vector<std::pair<std::string, std::string>>& texts);
    // Reads a stored block; false when it is not one.
    bool LeesBlok(const uint8_t* data, std::size_t size);

private:
    bool loaded_ = false;
    uint16_t language_ = 0;
    uint16_t codePage_ = 1252;
    std::vector<std::pair<uint16_t, uint16_t>> translations_;
    VrFixedFileInfo fixed_;
    std::vector<std::pair<std::string, std::string>> texts_;
};

// The ELF section that holds the version resource.
inline constexpr const char* kVrVersieSectie = ".kpversie";

// The stored form of a version resource with one translation and the texts `teksten` (N bytes: the
// "name=value" texts, each ended by a 0 byte, and the closing empty text).
template <std::size_t N>
struct VrVersieBlok {
    char magie[8];
    uint32_t paren;
    uint16_t taal, codePagina;
    uint32_t vast[5];
    char teksten[N];
};

// Places a version resource in the executable or library that contains this line (once per file): the numbers
// major.minor.release.build, the flags, and the texts of one translation (Dutch, code page 1252), written as one
// string literal of "name=value" texts, each followed by "\0" ("Productname=KPLMT\0FileDescription=...\0").
#define VR_VERSIE_RESOURCE(major, minor, release, build, flags, texts)                                            \
    namespace {                                                                                                   \
    __attribute__((section(".kpversie"), used)) const VrVersieBlok<sizeof(texts)> kVrVersieResource = {          \
        {'K', 'P', 'V', 'E', 'R', 'S', 'I', 'E'},                                                                 \
        1u,                                                                                                       \
        0x0413u,                                                                                                  \
        1252u,                                                                                                    \
        {(uint32_t{major} << 16) | uint32_t{minor}, (uint32_t{release} << 16) | uint32_t{build},                  \
         (uint32_t{major} << 16) | uint32_t{minor}, (uint32_t{release} << 16) | uint32_t{build}, uint32_t{flags}}, \
        texts};                                                                                                   \
    }
