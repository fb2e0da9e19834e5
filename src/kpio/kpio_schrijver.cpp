// kpio_schrijver.cpp - text written as it is made (see kpio_schrijver.h).
#include "kpio_schrijver.h"

#include <cerrno>
#include <ostream>

#include "kpio_atomic.h"

VR_TekstSchrijver::VR_TekstSchrijver(std::FILE* f) : buf_(new char[kBuffer]), file_(f) {
    pos_ = buf_.get();
    eind_ = pos_ + kBuffer;
    ok_ = f != nullptr;
}

VR_TekstSchrijver::VR_TekstSchrijver(std::ostream& o) : buf_(new char[kBuffer]), stream_(&o) {
    pos_ = buf_.get();
    eind_ = pos_ + kBuffer;
}

VR_TekstSchrijver::VR_TekstSchrijver(std::string& s) : buf_(new char[kBuffer]), string_(&s) {
    pos_ = buf_.get();
    eind_ = pos_ + kBuffer;
}

VR_TekstSchrijver::~VR_TekstSchrijver() { Flush(); }

bool VR_TekstSchrijver::geef(const char* p, std::size_t n) {
    if (!ok_ || n == 0) return ok_;
    if (file_) {
        if (VR_AtomicWriteShouldFail(weg_)) {
            errno = ENOSPC;
            ok_ = false;
        } else {
            ok_ = std::fwrite(p, 1, n, file_) == n;
        }
    } else if (stream_) {
        ok_ = static_cast<bool>(stream_->write(p, static_cast<std::streamsize>(n)));
    } else if (string_) {
        string_->append(p, n);
    }
    if (ok_) weg_ += n;
    return ok_;
}

void VR_TekstSchrijver::leeg() {
    const std::size_t n = static_cast<std::size_t>(pos_ - buf_.get());
    geef(buf_.get(), n);
    pos_ = buf_.get();
}

void VR_TekstSchrijver::schrijfLang(std::string_view t) {
    leeg();
    if (t.size() < kBuffer) {
        std::memcpy(pos_, t.data(), t.size());
        pos_ += t.size();
    } else {
        geef(t.data(), t.size());
    }
}

bool VR_TekstSchrijver::Flush() {
    leeg();
    if (ok_ && file_) ok_ = std::fflush(file_) == 0;
    if (ok_ && stream_) ok_ = static_cast<bool>(stream_->flush());
    return ok_;
}
