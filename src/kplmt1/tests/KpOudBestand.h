// Test helper: a writer of project files in older layouts, frames put together by hand.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "KpRecords.h"
#include "KpTestModel.h"

inline std::vector<uint8_t> OudTekst(const std::string& s) { return {s.begin(), s.end()}; }

struct OudBestand {
    Bytes b;
    OudBestand& Frame(int id, const std::vector<uint8_t>& d) {
        b.u8(id).i16(static_cast<int>(d.size()));
        b.b.insert(b.b.end(), d.begin(), d.end());
        return *this;
    }
    // A record routine's own output (length and fields) under its identifier.
    OudBestand& Record(int id, const std::vector<uint8_t>& routine) {
        b.u8(id);
        b.b.insert(b.b.end(), routine.begin(), routine.end());
        return *this;
    }
    OudBestand& Kop(float versie, const char* magic = "VR-LMT-WIN3") {
        Frame(0, OudTekst(magic));
        Frame(1, OudTekst("BIN_V2.10 "));
        Bytes v;
        v.f32(versie);
        return Frame(2, v.b);
    }
    OudBestand& Einde() { return Frame(255, OudTekst(" ")); }
    OudBestand& Balk(const BalkRecord& r, std::initializer_list<float> velden) {
        Frame(112, BalkRecord_Image(r));
        for (float l : velden) {
            Bytes f;
            f.f32(l);
            Frame(21, f.b);
        }
        return *this;
    }
};

