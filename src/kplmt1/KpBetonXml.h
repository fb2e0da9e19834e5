// The reinforced sections of the project XML file: the group "ReinforcedSections" with one "ReinforcedSection"
// per concrete section (IDs 1..n), each holding the section's concrete data record and a few fields of the
// section record, the keys present by element kind. The same routines write and read, so the order of the keys
// is the same both ways. Reading refuses a value that is not a number, not finite, outside its range or not in
// its keyword list: the field keeps its default and the archive lists message 159 naming the group, the record,
// the key and the value. Writing works on copies and never changes the model.
#pragma once

#include <cstdint>
#include <string>

#include "CVrArchive.h"
#include "KpBetonGeg.h"
#include "KpModel.h"

namespace ruzer1 {

// One field of an XML record with its checks on reading.
class XmlBetonVelden {
public:
    explicit XmlBetonVelden(CVrArchive& ar) : ar_(ar) {}
    bool Lezen() const { return ar_.IsLoading(); }
    bool Aanwezig(const char* key) const { return ar_.HasVariable(key); }
    // A number in [lo, hi]; a missing key leaves it as it is.
    void Dbl(const char* key, double& v, double lo, double hi);
    void Flt(const char* key, float& v, double lo, double hi);
    void Int(const char* key, int32_t& v, int64_t lo, int64_t hi);
    void Short(const char* key, int16_t& v, int64_t lo, int64_t hi);
    // An enumeration: written as its keyword, read as a number or keyword (without case) of the list (0 too when
    // nulToegestaan: a face without environment class).
    void Enum(const char* key, int32_t& v, const char* const* lijst, int n, bool nulToegestaan = false);
    // A text cut to its field (bytes of the stored code page, terminator included).
    void Txt(const char* key, std::string& v, std::size_t grootte);
    // Message 159 for the current record.
    void Weiger(const char* key, const std::string& waarde);

private:
    bool Tekst(const char* key, std::string& t) const;
    CVrArchive& ar_;
};

// Keyword lists of the concrete records.
namespace xmlbeton {
extern const char* const kNoYes[2];
extern const char* const kYesNo[2];
extern const char* const kSteelGrade[10];
}  // namespace xmlbeton

// The file version below which the steel data of a record count as old: 3.24.
float XmlBeton_OudeVersieGrens();
// Resets a record to the defaults of an element type (0..4; another type: the beam's): the general part, both
// faces and both nominal-cover inputs (arrays that hold elements stay); slab geometry on both faces for floors and wide-slab
// floors, off otherwise.
void BetonGeg_ZetTypeDefaults(BetonGeg& g, int elementType);
// Rebuilds the derived texts of both faces from the reinforcement text: in diameter mode the diameter text takes
// it and the area text becomes "0"; in area mode the area text takes it and the diameter text becomes "2x12".
void BetonGeg_HerleidWapeningTeksten(BetonGeg& g);
// Keys 8-12 (top, zijde 1) or 14-18 (bottom, zijde 0): the conditions of the nominal cover. True when reading
// found any of them.
bool XmlBeton_CoverConditions(CVrArchive& ar, MinDekkingInvoer& inv, int zijde);
// A steel grade with its yield strength (keys 54/55 and 72/73): reading clears both, reads the grade and the
// strength when present and makes them consistent (older-file rule before the threshold); writing writes the
// strength only when it is not that of a standard grade.
void XmlBeton_SteelGrade(CVrArchive& ar, float versie, float drempel, const char* soortKey, int32_t& soort,
                         const char* sterkteKey, double& sterkte);
// One record with its section (`norm` the project's norm code for the steel names).
bool XmlBeton_ReinforcedSection(CVrArchive& ar, BetonGeg& g, KpDoorsnede& d, float versie, int norm);
// The group: writing one record per concrete section (a section whose material is of kind 2) in section order
// (a section without a usable record is written with the record it would start from); reading makes the table
// hold a record per section and reads record k into the k-th concrete section (a missing record ends the walk).
// False when a concrete section had no usable record or a record failed.
bool XmlBeton_ReinforcedSections(CVrArchive& ar, KpModel& m, float versie);

}  // namespace ruzer1
