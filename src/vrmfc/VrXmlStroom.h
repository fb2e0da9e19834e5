// An XML text written as it is made, in the form XML::ToText gives a document of the same elements: two spaces of
// indent a level, attributes in double quotes with the document's escapes, an element without children closed as
// "<name ... />".  For outputs too large to stand whole in memory as a document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kpio_schrijver.h"

class VrXmlStroom {
public:
    // Writes into w; diepte: the level of the elements begun first (1 under a root whose start tag is written).
    explicit VrXmlStroom(VR_TekstSchrijver& w, int diepte = 0) : w_(w), diepte_(diepte) {}

    void Begin(std::string_view naam);
    // Attributes of the element begun last, before any child of it.  Numbers as the document writes them: integers
    // in decimal, doubles in their shortest exact form (VrXmlFormatDouble).
    void Attribuut(std::string_view naam, std::string_view waarde);
    void Attribuut(std::string_view naam, int64_t waarde);
    void AttribuutGetal(std::string_view naam, double waarde);
    // Ends the element begun last.
    void Eind();

    // The text of an attribute value as the document writes it (its escapes; the value ends at a NUL).
    static void Tekst(VR_TekstSchrijver& w, std::string_view waarde);

private:
    void inspringen(std::size_t niveau);

    VR_TekstSchrijver& w_;
    int diepte_;
    std::vector<std::string> open_;
    bool starttagOpen_ = false;  // the start tag of the element begun last still takes attributes
};
