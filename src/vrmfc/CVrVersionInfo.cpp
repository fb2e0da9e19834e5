// CVrVersionInfo.cpp - the version resource of an executable or library (see CVrVersionInfo.h).
#include "CVrVersionInfo.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                        (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint64_t U64(const uint8_t* p) { return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32); }
void Zet32(std::vector<uint8_t>& b, uint32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(v >> (8 * k)));
}
void Zet16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

constexpr char kMagie[8] = {'K', 'P', 'V', 'E', 'R', 'S', 'I', 'E'};

// The contents of the section `naam` of a 64-bit little-endian ELF file; false when the file is no such file or
// has no such section (or its headers point outside the file).
bool ElfSectie(const std::vector<uint8_t>& f, const char* naam, std::vector<uint8_t>& uit) {
    if (f.size() < 64 || std::memcmp(f.data(), "\x7f" "ELF", 4) != 0 || f[4] != 2 || f[5] != 1) return false;
    const uint64_t shoff = U64(f.data() + 0x28);
    const uint16_t shentsize = U16(f.data() + 0x3A), shnum = U16(f.data() + 0x3C), shstrndx = U16(f.data() + 0x3E);
    if (shentsize < 64 || shnum == 0 || shstrndx >= shnum) return false;
    if (shoff > f.size() || static_cast<uint64_t>(shnum) * shentsize > f.size() - shoff) return false;
    auto kop = [&](uint16_t i) { return f.data() + shoff + static_cast<uint64_t>(i) * shentsize; };
    const uint64_t strOff = U64(kop(shstrndx) + 0x18), strSize = U64(kop(shstrndx) + 0x20);
    if (strOff > f.size() || strSize > f.size() - strOff) return false;
    const std::size_t lengte = std::strlen(naam);
    for (uint16_t i = 0; i < shnum; ++i) {
        const uint8_t* h = kop(i);
        const uint32_t n = U32(h);
        if (n >= strSize || lengte + 1 > strSize - n) continue;
        if (std::memcmp(f.data() + strOff + n, naam, lengte + 1) != 0) continue;
        const uint32_t type = U32(h + 4);
        const uint64_t off = U64(h + 0x18), size = U64(h + 0x20);
        if (type == 8 /* no bits */ || off > f.size() || size > f.size() - off) return false;
        uit.assign(f.begin() + static_cast<std::ptrdiff_t>(off), f.begin() + static_cast<std::ptrdiff_t>(off + size));
        return true;
    }
    return false;
}

}  // namespace

void CVrVersionInfo::Clear() {
    loaded_ = false;
    language_ = 0;
    codePage_ = 1252;
    translations_.clear();
    fixed_ = VrFixedFileInfo{};
    texts_.clear();
}

std::vector<uint8_t> CVrVersionInfo::MaakBlok(const VrFixedFileInfo& fixed,
                                              const std::vector<std::pair<uint16_t, uint16_t>>& translations,
                                              const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<uint8_t> b(kMagie, kMagie + 8);
    Zet32(b, static_cast<uint32_t>(translations.size()));
    for (const auto& [taal, codePagina] : translations) {
        Zet16(b, taal);
        Zet16(b, codePagina);
    }
    for (uint32_t v : {fixed.fileVersionMS, fixed.fileVersionLS, fixed.productVersionMS, fixed.productVersionLS,
                       fixed.fileFlags})
        Zet32(b, v);
    for (const auto& [naam, waarde] : texts) {
        const std::string t = naam + "=" + waarde;
        b.insert(b.end(), t.begin(), t.end());
        b.push_back(0);
    }
    b.push_back(0);
    return b;
}

bool CVrVersionInfo::LeesBlok(const uint8_t* data, std::size_t size) {
    Clear();
    if (data == nullptr || size < 12 || std::memcmp(data, kMagie, 8) != 0) return false;
    const uint32_t paren = U32(data + 8);
    if (paren > (size - 12) / 4) return false;
    std::size_t p = 12 + static_cast<std::size_t>(paren) * 4;
    if (size - p < 20) return false;
    std::vector<std::pair<uint16_t, uint16_t>> translations;
    for (uint32_t i = 0; i < paren; ++i) translations.push_back({U16(data + 12 + 4 * i), U16(data + 14 + 4 * i)});
    VrFixedFileInfo fixed{U32(data + p), U32(data + p + 4), U32(data + p + 8), U32(data + p + 12), U32(data + p + 16)};
    p += 20;
    std::vector<std::pair<std::string, std::string>> texts;
    while (p < size && data[p] != 0) {
        const void* eind = std::memchr(data + p, 0, size - p);
        if (eind == nullptr) return false;  // a text without its end
        const std::string t(reinterpret_cast<const char*>(data + p), static_cast<const uint8_t*>(eind) - (data + p));
        const std::size_t is = t.find('=');
        if (is != std::string::npos) texts.push_back({t.substr(0, is), t.substr(is + 1)});
        p += t.size() + 1;
    }
    translations_ = std::move(translations);
    if (!translations_.empty()) {
        language_ = translations_.front().first;
        codePage_ = translations_.front().second;
    }
    fixed_ = fixed;
    texts_ = std::move(texts);
    loaded_ = true;
    return true;
}

bool CVrVersionInfo::Load(const std::string& file) {
    Clear();
    std::ifstream in(file.empty() ? std::string("/proc/self/exe") : file, std::ios::binary);
    if (!in) return false;
    const std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> sectie;
    if (!ElfSectie(f, kVrVersieSectie, sectie)) return false;
    return LeesBlok(sectie.data(), sectie.size());
}

std::string CVrVersionInfo::GetString(const std::string& name) const {
    if (!loaded_) return std::string();
    for (const auto& [naam, waarde] : texts_)
        if (naam == name) return waarde;
    return std::string();
}
