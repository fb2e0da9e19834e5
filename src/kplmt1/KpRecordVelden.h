// The record field engine: one field list per record drives the stored image, the binary stream and the XML record.
//
// A record's field list is a function template `Velden(V& v, R& r)` that
// names every field once, in serialisation order, with its key, its offset
// in the stored image (-1 when the image does not hold it), the smallest
// stored length that carries it, and its default. The visitors below use
// that one list to encode and decode the stored image and to exchange the
// record with a CVrArchive in binary or XML mode.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "CVrArchive.h"
#include "VrArchiveFields.h"

// Writes fields into a stored image.
class KpImageSchrijver {
public:
    explicit KpImageSchrijver(uint8_t* img, int len) : m_img(img), m_len(len) {}
    void Short(const char*, int off, int16_t& v, int = 0, std::optional<int16_t> = {}) { Put(off, 2, [&](uint8_t* p) { VrPutI16(p, v); }); }
    void Int(const char*, int off, int32_t& v, int = 0, std::optional<int32_t> = {}) { Put(off, 4, [&](uint8_t* p) { VrPutI32(p, v); }); }
    void UInt(const char*, int off, uint32_t& v, int = 0, std::optional<uint32_t> = {}) { Put(off, 4, [&](uint8_t* p) { VrPutU32(p, v); }); }
    void Float(const char*, int off, float& v, int = 0, std::optional<float> = {}) { Put(off, 4, [&](uint8_t* p) { VrPutF32(p, v); }); }
    void Double(const char*, int off, double& v, int = 0, std::optional<double> = {}) { Put(off, 8, [&](uint8_t* p) { VrPutF64(p, v); }); }
    void Text(const char*, int off, char* t, int n, int = 0) { Put(off, n, [&](uint8_t* p) { std::memcpy(p, t, static_cast<std::size_t>(n)); }); }
    void EnumShort(const char* k, int off, int16_t& v, const char* const*, int, int = 0, std::optional<int16_t> = {}) { Short(k, off, v); }
    void EnumInt(const char* k, int off, int32_t& v, const char* const*, int, int = 0, std::optional<int32_t> = {}, int = 4) { Int(k, off, v); }
    void TimeStamp(const char*, int off, int32_t (&v)[2]) { Put(off, 8, [&](uint8_t* p) { VrPutI32(p, v[0]); VrPutI32(p + 4, v[1]); }); }
    void Raw(int off, uint8_t* b, int n) { Put(off, n, [&](uint8_t* p) { std::memcpy(p, b, static_cast<std::size_t>(n)); }); }
    void Extra(const char*, int32_t, int = 0) {}
    int32_t ExtraGelezen() const { return 0; }

private:
    template <class F> void Put(int off, int n, F f) {
        if (off >= 0 && off + n <= m_len) f(m_img + off);
    }
    uint8_t* m_img;
    int m_len;
};

// Reads fields from a stored image.
class KpImageLezer {
public:
    // stored: how many bytes of the image came from the file (the rest is zero).
    explicit KpImageLezer(const uint8_t* img, int len, int stored = -1)
        : m_img(img), m_len(len), m_stored(stored < 0 ? len : stored) {}
    const uint8_t* Image() const { return m_img; }
    int Opgeslagen() const { return m_stored; }
    void Short(const char*, int off, int16_t& v, int = 0, std::optional<int16_t> = {}) { Get(off, 2, [&](const uint8_t* p) { v = VrGetI16(p); }); }
    void Int(const char*, int off, int32_t& v, int = 0, std::optional<int32_t> = {}) { Get(off, 4, [&](const uint8_t* p) { v = VrGetI32(p); }); }
    void UInt(const char*, int off, uint32_t& v, int = 0, std::optional<uint32_t> = {}) { Get(off, 4, [&](const uint8_t* p) { v = VrGetU32(p); }); }
    void Float(const char*, int off, float& v, int = 0, std::optional<float> = {}) { Get(off, 4, [&](const uint8_t* p) { v = VrGetF32(p); }); }
    void Double(const char*, int off, double& v, int = 0, std::optional<double> = {}) { Get(off, 8, [&](const uint8_t* p) { v = VrGetF64(p); }); }
    void Text(const char*, int off, char* t, int n, int = 0) {
        Get(off, n, [&](const uint8_t* p) { std::memcpy(t, p, static_cast<std::size_t>(n)); });
        if (n > 0) t[n - 1] = '\0';  // a fixed text always stays terminated
    }
    void EnumShort(const char* k, int off, int16_t& v, const char* const*, int, int = 0, std::optional<int16_t> = {}) { Short(k, off, v); }
    void EnumInt(const char* k, int off, int32_t& v, const char* const*, int, int = 0, std::optional<int32_t> = {}, int = 4) { Int(k, off, v); }
    void TimeStamp(const char*, int off, int32_t (&v)[2]) { Get(off, 8, [&](const uint8_t* p) { v[0] = VrGetI32(p); v[1] = VrGetI32(p + 4); }); }
    void Raw(int off, uint8_t* b, int n) { Get(off, n, [&](const uint8_t* p) { std::memcpy(b, p, static_cast<std::size_t>(n)); }); }
    void Extra(const char*, int32_t, int = 0) {}

private:
    template <class F> void Get(int off, int n, F f) {
        if (off >= 0 && off + n <= m_len) f(m_img + off);
    }
    const uint8_t* m_img;
    int m_len;
    int m_stored;
};

// Exchanges the fields with an archive. Binary mode: the fields one after
// the other in their binary form; a field whose smallest stored length
// exceeds the stored length is not read and takes its default. XML mode:
// one variable per field; keys beginning with '-' are binary-only.
class KpArchiefVisitor {
public:
    KpArchiefVisitor(CVrArchive& ar, int storedLength) : m_ar(ar), m_S(storedLength) {}
    bool ok = true;

    bool Lees(int from) const { return from <= 0 || m_S >= from; }

    void Short(const char* key, int, int16_t& v, int from = 0, std::optional<int16_t> def = {}) {
        Guard([&] { return SerializeShortEx(m_ar, key, v, Lees(from), def.value_or(v)); });
    }
    void Int(const char* key, int, int32_t& v, int from = 0, std::optional<int32_t> def = {}) {
        Guard([&] { return SerializeIntEx(m_ar, key, v, Lees(from), def.value_or(v)); });
    }
    void UInt(const char* key, int, uint32_t& v, int from = 0, std::optional<uint32_t> def = {}) {
        Guard([&] { return SerializeUIntEx(m_ar, key, v, Lees(from), def.value_or(v)); });
    }
    void Float(const char* key, int, float& v, int from = 0, std::optional<float> def = {}) {
        Guard([&] { return SerializeFloatEx(m_ar, key, v, Lees(from), def.value_or(v)); });
    }
    void Double(const char* key, int, double& v, int from = 0, std::optional<double> def = {}) {
        Guard([&] { return SerializeDoubleEx(m_ar, key, v, Lees(from), def.value_or(v)); });
    }
    void Text(const char* key, int, char* t, int n, int from = 0) {
        Guard([&] {
            if (m_ar.IsXml()) {
                m_ar.SerializeText(key, t, static_cast<std::size_t>(n));
                return true;
            }
            CArchive& a = *m_ar.GetArchive();
            if (a.IsStoring()) {
                a.Write(t, static_cast<std::size_t>(n));
            } else if (Lees(from)) {
                a.ReadExact(t, static_cast<std::size_t>(n));
                t[n - 1] = '\0';
            }
            return true;
        });
    }
    void EnumShort(const char* key, int, int16_t& v, const char* const* list, int n, int from = 0,
                   std::optional<int16_t> def = {}) {
        Guard([&] {
            VrArchiveShortEx(m_ar, key, v, list, n, Lees(from), def.value_or(v), VrTypeCodeShort);
            return true;
        });
    }
    // binWidth: 4 (the usual) or 2 where the record stores the value in 16 bits.
    void EnumInt(const char* key, int, int32_t& v, const char* const* list, int n, int from = 0,
                 std::optional<int32_t> def = {}, int binWidth = 4) {
        Guard([&] {
            VrArchiveIntEx(m_ar, key, v, list, n, Lees(from), def.value_or(v),
                           binWidth == 2 ? VrTypeCodeShort : VrTypeCodeInt);
            return true;
        });
    }
    void TimeStamp(const char* key, int, int32_t (&v)[2]) {
        Guard([&] {
            if (m_ar.IsBinary()) VrCArchiveIntPair(*m_ar.GetArchive(), key, v[0], v[1]);
            return true;
        });
    }
    void Raw(int, uint8_t*, int) {}
    // A 32-bit value the binary form carries but the record does not keep:
    // written as given, read and dropped.
    void Extra(const char* key, int32_t value, int from = 0) {
        Guard([&] {
            int32_t v = value;
            return SerializeIntEx(m_ar, key, v, Lees(from), value);
        });
    }

private:
    template <class F> void Guard(F f) {
        // After a failed field a binary stream is out of step; an XML record is read on, so that every
        // damaged field of it gets its message.
        if (!ok && !m_ar.IsXml()) return;
        try {
            if (!f()) ok = false;
        } catch (const CArchiveException&) {
            ok = false;
        }
    }
    CVrArchive& m_ar;
    int m_S;
};

// The stored image of a record through its field list.
template <class R, class F> std::vector<uint8_t> KpRecordImage(const R& r, int len, F velden) {
    std::vector<uint8_t> img(static_cast<std::size_t>(len), 0);
    R copy = r;
    KpImageSchrijver w(img.data(), len);
    velden(w, copy);
    return img;
}

template <class R, class F> void KpRecordUitImage(R& r, const uint8_t* img, int len, F velden, int stored = -1) {
    KpImageLezer l(img, len, stored);
    velden(l, r);
}

// The record-length rule around a record's fields:
//  - "-RecLen" carries the length L (XML never holds it, so XML reads L);
//  - binary loading zero-fills the record first;
//  - a stored length S that perVeld(S) accepts takes the fields one by one;
//    any other S reads min(S, L) bytes into the image as one block (the
//    bytes of a longer record are passed over so the stream stays in step);
//    the record succeeds only when every byte arrived;
//  - a binary archive is flushed at the end.
template <class R, class F, class P>
bool KpRecordRoutine(CVrArchive& ar, R& r, int L, F velden, P perVeld) {
    VrArchiveIndentIncr();
    bool ok = true;
    int16_t S = static_cast<int16_t>(L);
    if (ar.IsBinary()) {
        try {
            if (ar.IsLoading()) r = R{};
            VrArchiveBinShort(*ar.GetArchive(), S, true, static_cast<int16_t>(L));
        } catch (const CArchiveException&) {
            ok = false;
        }
    } else {
        SerializeShortEx(ar, "-RecLen", S, true, static_cast<int16_t>(L));
        S = static_cast<int16_t>(L);
    }
    if (ok) {
        if (S == L || perVeld(S)) {
            KpArchiefVisitor v(ar, S);
            velden(v, r);
            ok = v.ok;
        } else if (S < 0) {
            ok = false;
        } else {
            std::vector<uint8_t> img(static_cast<std::size_t>(L), 0);
            const int n = std::min<int>(S, L);
            try {
                CArchive& a = *ar.GetArchive();
                const std::size_t got = a.Read(img.data(), static_cast<std::size_t>(n));
                ok = got == static_cast<std::size_t>(n);
                for (int k = L; ok && k < S; ++k) a.ReadU8();
            } catch (const CArchiveException&) {
                ok = false;
            }
            KpRecordUitImage(r, img.data(), L, velden, n);
        }
    }
    if (ar.IsBinary()) {
        try {
            ar.FlushArchive();
        } catch (const CArchiveException&) {
            ok = false;
        }
    }
    VrArchiveIndentDecr();
    return ok;
}
