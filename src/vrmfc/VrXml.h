// The XML document classes XML, XMLElement and XMLVariable: a thin layer over pugixml.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <pugixml.hpp>

// One attribute of an element: a name and a text value (UTF-8). A handle:
// it stays valid while its element lives; a default-made one is "absent".
class XMLVariable {
public:
    XMLVariable() = default;
    explicit XMLVariable(pugi::xml_attribute a) : m_attr(a) {}

    explicit operator bool() const { return static_cast<bool>(m_attr); }
    std::string GetName() const;
    std::string GetValue() const;
    // Bounded copy of the value into buf: at most size - 1 bytes and always
    // terminated. Returns the number of bytes copied.
    std::size_t GetValue_s(char* buf, std::size_t size) const;

    void SetValue(std::string_view text);
    void SetValue(int32_t v);
    void SetValue(uint32_t v);
    // Numbers are written in the C locale in their shortest exact form.
    // The option pair (mode, decimals) is kept for callers that pass one;
    // every pair gives the same text so that values read back unchanged.
    void SetValue(double v, int mode = 0, int decimals = -1);
    void SetValue(float v, int mode = 0, int decimals = -1);

    // The value converted to T (an integer or floating type); def when the
    // variable is absent or the text is not a number.
    template <class T> T GetValueT(T def) const;

    pugi::xml_attribute Raw() const { return m_attr; }

private:
    pugi::xml_attribute m_attr;
};

// One element: a name, variables in order and child elements. A handle.
class XMLElement {
public:
    XMLElement() = default;
    explicit XMLElement(pugi::xml_node n) : m_node(n) {}

    explicit operator bool() const { return static_cast<bool>(m_node); }
    bool operator==(const XMLElement& o) const { return m_node == o.m_node; }

    std::string GetElementName() const;
    // First child element of that name (exact name), or an absent handle.
    XMLElement FindElementZ(std::string_view name) const;
    // A new child element appended at the end.
    XMLElement AddElement(std::string_view name);
    std::size_t GetChildrenNum() const;
    // Child element number i (0-based, whatever its name), or absent.
    XMLElement GetChild(std::size_t i) const;
    void RemoveAllElements();

    XMLVariable FindVariableZ(std::string_view name) const;
    XMLVariable AddVariable(std::string_view name, std::string_view value);
    std::size_t GetVariableNum() const;
    XMLVariable GetVariable(std::size_t i) const;

    pugi::xml_node Raw() const { return m_node; }

private:
    pugi::xml_node m_node;
};

// An XML document tied to a file. Reading accepts UTF-8 and documents that
// declare windows-1252 or ISO-8859-1; writing always gives UTF-8 with a
// declaration.
class XML {
public:
    ~XML();
    XML(const XML&) = delete;
    XML& operator=(const XML&) = delete;

    // Makes the document of the file: reads it when it exists (a file that
    // cannot be parsed gives a document whose IntegrityTest fails); a file
    // that does not exist gives an empty document. Null when the file exists
    // but cannot be read. loadMode and transform are accepted for callers
    // that pass them; no transform exists.
    static std::unique_ptr<XML> NewXML(const std::string& fileName, int loadMode = 0,
                                       const char* transform = nullptr);
    // Makes a document of the given text (no file); for tests and exports.
    static std::unique_ptr<XML> FromText(std::string_view text);
    // Deletes the document; a document marked SaveOnClose is saved first.
    // False when that save failed.
    static bool DeleteXML(std::unique_ptr<XML>& doc);

    bool IntegrityTest() const { return m_ok; }
    const std::string& GetParseError() const { return m_error; }
    void SaveOnClose(bool on) { m_saveOnClose = on; }
    const std::string& GetFileName() const { return m_fileName; }

    XMLElement GetRootElement() const;
    // Makes a new element of that name the root, replacing any former root.
    XMLElement SetRootElement(std::string_view name);

    // Writes the document to its file (temporary file, then rename).
    bool Save() const;
    std::string ToText() const;

private:
    XML();
    std::unique_ptr<pugi::xml_document> m_doc;
    std::string m_fileName;
    std::string m_error;
    bool m_ok = true;
    bool m_saveOnClose = false;
};

// Whether a document's bytes declare a single-byte Western encoding
// (windows-1252, ISO-8859-1, latin1), compared without regard to case.
bool VrXmlDeclaresCp1252(std::string_view bytes);

// Windows-1252 bytes to UTF-8 and back. Characters that code page 1252
// cannot hold become '?'.
std::string VrCp1252ToUtf8(std::string_view cp1252);
std::string VrUtf8ToCp1252(std::string_view utf8);

// Number texts of the XML classes (C locale, shortest exact form).
std::string VrXmlFormatDouble(double v);
std::string VrXmlFormatFloat(float v);
// Parses a number text (leading and trailing blanks allowed); false when
// the text is not a number.
bool VrXmlParseDouble(std::string_view text, double& out);
bool VrXmlParseInt64(std::string_view text, int64_t& out);
// An integer text, or a number text truncated toward zero; false when the
// text is not a number or its value lies outside the 64-bit range (NaN,
// infinities and huge exponents included).
bool VrXmlParseInteger(std::string_view text, int64_t& out);
// A whole number from lo to hi (a number with a fraction of zero, "3.0", counts as whole).
bool VrXmlParseWhole(std::string_view text, int64_t lo, int64_t hi, int64_t& out);
// A finite number whose magnitude is at most `max` (the largest value of the field's type).
bool VrXmlParseFinite(std::string_view text, double max, double& out);

template <class T> T XMLVariable::GetValueT(T def) const {
    if (!m_attr) return def;
    const std::string v = GetValue();
    if constexpr (std::is_floating_point_v<T>) {
        double d = 0;
        if (!VrXmlParseDouble(v, d)) return def;
        return static_cast<T>(d);
    } else {
        int64_t i = 0;
        return VrXmlParseInteger(v, i) ? static_cast<T>(i) : def;
    }
}
