// kpio_schrijver.h - text written as it is made: a buffer of its own, handed on in large pieces to a file, a
// stream or a string, so that a large output never stands whole in memory.  Numbers in the C locale through
// std::to_chars, whatever the process locale says.
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// A number as printf writes it with "%.<precision>e" (std::to_chars gives the same text).
struct VR_Exp {
    double v;
    int precision = 6;
};
// A number in its shortest form that reads back exactly (std::to_chars without a precision).
struct VR_Kortst {
    double v;
};

// v as "%.6e" into [p, eind) (room for 32 characters); returns the end.  The seven digits come from one scaling
// by a power of ten (its error some 1e-15 relative); where that could round otherwise than the exact value (the
// rest after the seventh digit within 1e-7 of a half), and outside about 1e-290 .. 1e290, std::to_chars gives
// them.
char* VR_Exp6(char* p, char* eind, double v);

class VR_TekstSchrijver {
public:
    // Into a file (fwrite; a writer into a VR_AtomicFile's file meets the failure hook of kpio_atomic.h), a
    // stream, or at the end of a string.
    explicit VR_TekstSchrijver(std::FILE* f);
    explicit VR_TekstSchrijver(std::ostream& o);
    explicit VR_TekstSchrijver(std::string& s);
    VR_TekstSchrijver(const VR_TekstSchrijver&) = delete;
    VR_TekstSchrijver& operator=(const VR_TekstSchrijver&) = delete;
    ~VR_TekstSchrijver();  // hands on what the buffer holds

    VR_TekstSchrijver& operator<<(std::string_view t) {
        if (t.size() <= static_cast<std::size_t>(eind_ - pos_)) {
            std::memcpy(pos_, t.data(), t.size());
            pos_ += t.size();
        } else {
            schrijfLang(t);
        }
        return *this;
    }
    VR_TekstSchrijver& operator<<(const char* t) { return *this << std::string_view(t); }
    VR_TekstSchrijver& operator<<(const std::string& t) { return *this << std::string_view(t); }
    VR_TekstSchrijver& operator<<(char c) {
        if (pos_ == eind_) leeg();
        *pos_++ = c;
        return *this;
    }
    template <std::integral T>
        requires(!std::same_as<T, char> && !std::same_as<T, bool>)
    VR_TekstSchrijver& operator<<(T v) {
        ruimte(24);
        pos_ = std::to_chars(pos_, eind_, v).ptr;
        return *this;
    }
    VR_TekstSchrijver& operator<<(VR_Exp g) {
        ruimte(48);
        if (g.precision == 6) {
            pos_ = VR_Exp6(pos_, eind_, g.v);
            return *this;
        }
        const std::to_chars_result r = std::to_chars(pos_, eind_, g.v, std::chars_format::scientific, g.precision);
        if (r.ec == std::errc()) pos_ = r.ptr;
        return *this;
    }
    VR_TekstSchrijver& operator<<(VR_Kortst g) {
        ruimte(32);
        pos_ = std::to_chars(pos_, eind_, g.v).ptr;
        return *this;
    }

    // Hands on what the buffer holds; false once any write failed (the writer then drops the rest).
    bool Flush();
    bool Ok() const { return ok_; }
    // Bytes handed on or waiting in the buffer.
    std::uint64_t Geschreven() const { return weg_ + static_cast<std::uint64_t>(pos_ - buf_.get()); }

    static constexpr std::size_t kBuffer = std::size_t{1} << 16;

private:
    void ruimte(std::ptrdiff_t n) {
        if (eind_ - pos_ < n) leeg();
    }
    void leeg();
    void schrijfLang(std::string_view t);
    bool geef(const char* p, std::size_t n);

    std::unique_ptr<char[]> buf_;
    char* pos_;
    char* eind_;
    std::FILE* file_ = nullptr;
    std::ostream* stream_ = nullptr;
    std::string* string_ = nullptr;
    std::uint64_t weg_ = 0;
    bool ok_ = true;
};
