// An XML text written as it is made gives the bytes of the document classes for the same elements.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "VrXml.h"
#include "VrXmlStroom.h"

namespace {

// The document's text of a root with nested elements and attributes, against the stream of the same calls.
struct Bouw {
    pugi::xml_document doc;
    std::string stroom;
    VR_TekstSchrijver w{stroom};
    VrXmlStroom x{w};
    std::vector<pugi::xml_node> open;
    Bouw() { open.push_back(doc); }
    void Begin(const char* n) {
        open.push_back(open.back().append_child(n));
        x.Begin(n);
    }
    void Attr(const char* n, const std::string& v) {
        open.back().append_attribute(n) = v.c_str();
        x.Attribuut(n, v);
    }
    void Getal(const char* n, double v) {
        open.back().append_attribute(n) = VrXmlFormatDouble(v).c_str();
        x.AttribuutGetal(n, v);
    }
    void Geheel(const char* n, int64_t v) {
        open.back().append_attribute(n) = std::to_string(v).c_str();
        x.Attribuut(n, v);
    }
    void Eind() {
        open.pop_back();
        x.Eind();
    }
    std::string Document() {
        std::ostringstream ss;
        doc.save(ss, "  ", pugi::format_default, pugi::encoding_utf8);
        return ss.str();
    }
};

}  // namespace

// Every byte value in an attribute (control characters, quotes, markup, bytes of UTF-8 and stray high bytes, a
// NUL that ends the value), numbers, empty elements, elements with and without children at several levels.
TEST(VrXmlStroom, WritesTheBytesOfTheDocument) {
    Bouw b;
    b.Begin("Korvane_Structural_Analysis");
    b.Begin("Leeg");
    b.Eind();
    b.Begin("Groep");
    for (int c = 1; c < 256; ++c) {
        b.Begin("Record");
        b.Geheel("ID", c);
        b.Attr("Tekst", std::string("a") + static_cast<char>(c) + "b" + static_cast<char>(c));
        b.Eind();
    }
    b.Begin("Record");
    b.Attr("Nul", std::string("voor") + '\0' + "na");
    b.Attr("Leeg", "");
    b.Attr("Utf8", "\xc3\xa9\xe2\x82\xac \"'<>&");
    b.Getal("Getal", -1.8781406124135547e-05);
    b.Getal("Nul", -0.0);
    b.Geheel("Groot", -9000000000000000000LL);
    b.Begin("Kind");
    b.Begin("Kleinkind");
    b.Eind();
    b.Eind();
    b.Eind();
    b.Eind();
    b.Begin("Laatste");
    b.Attr("A", "1");
    b.Eind();
    b.Eind();
    b.w.Flush();
    EXPECT_EQ("<?xml version=\"1.0\"?>\n" + b.stroom, b.Document());
}
