// The XML document classes over pugixml: files, elements, variables, numbers and code page 1252.
#include "VrXml.h"

#include <cmath>

#include "kpio_atomic.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

// Code points of the bytes 0x80..0x9F of code page 1252; the five bytes the
// code page leaves free map to the C1 controls of the same value.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char ToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

std::string Trim(std::string_view t) {
    std::size_t b = 0, e = t.size();
    while (b < e && (t[b] == ' ' || t[b] == '\t' || t[b] == '\r' || t[b] == '\n')) ++b;
    while (e > b && (t[e - 1] == ' ' || t[e - 1] == '\t' || t[e - 1] == '\r' || t[e - 1] == '\n')) --e;
    return std::string(t.substr(b, e - b));
}

std::string LowerAscii(std::string_view t) {
    std::string r(t);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

}  // namespace

std::string VrCp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (unsigned char b : cp1252) {
        if (b < 0x80)
            out += static_cast<char>(b);
        else if (b < 0xA0)
            AppendUtf8(out, kCp1252High[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}

std::string VrUtf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        char32_t c = 0;
        int extra = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            out += '?';
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= utf8.size()) {
                ok = false;
                break;
            }
            const unsigned char cb = static_cast<unsigned char>(utf8[i + k]);
            if ((cb & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (cb & 0x3F);
        }
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        out += ToCp1252(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool VrXmlDeclaresCp1252(std::string_view bytes) {
    if (bytes.substr(0, 5) != "<?xml") return false;
    const std::size_t end = bytes.find("?>");
    if (end == std::string_view::npos) return false;
    const std::string decl = LowerAscii(bytes.substr(0, end));
    const std::size_t p = decl.find("encoding");
    if (p == std::string::npos) return false;
    std::size_t q = decl.find_first_of("\"'", p);
    if (q == std::string::npos) return false;
    const char quote = decl[q];
    const std::size_t r = decl.find(quote, q + 1);
    if (r == std::string::npos) return false;
    const std::string enc = decl.substr(q + 1, r - q - 1);
    return enc == "windows-1252" || enc == "cp1252" || enc == "iso-8859-1" || enc == "latin1" ||
           enc == "iso8859-1";
}

std::string VrXmlFormatDouble(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string VrXmlFormatFloat(float v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

bool VrXmlParseDouble(std::string_view text, double& out) {
    std::string t = Trim(text);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return false;
    auto res = std::from_chars(t.data(), t.data() + t.size(), out);
    return res.ec == std::errc() && res.ptr == t.data() + t.size();
}

bool VrXmlParseInt64(std::string_view text, int64_t& out) {
    std::string t = Trim(text);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return false;
    auto res = std::from_chars(t.data(), t.data() + t.size(), out);
    return res.ec == std::errc() && res.ptr == t.data() + t.size();
}

bool VrXmlParseInteger(std::string_view text, int64_t& out) {
    if (VrXmlParseInt64(text, out)) return true;
    double d = 0;
    if (!VrXmlParseDouble(text, d)) return false;
    // -2^63 <= d < 2^63 (both exact in double); the comparison is false for NaN.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return false;
    out = static_cast<int64_t>(d);
    return true;
}

bool VrXmlParseWhole(std::string_view text, int64_t lo, int64_t hi, int64_t& out) {
    int64_t i = 0;
    if (!VrXmlParseInt64(text, i)) {
        double d = 0;
        if (!VrXmlParseDouble(text, d) || !(d >= -9223372036854775808.0 && d < 9223372036854775808.0) ||
            d != std::trunc(d))
            return false;
        i = static_cast<int64_t>(d);
    }
    if (i < lo || i > hi) return false;
    out = i;
    return true;
}

bool VrXmlParseFinite(std::string_view text, double max, double& out) {
    double d = 0;
    if (!VrXmlParseDouble(text, d) || !std::isfinite(d) || std::fabs(d) > max) return false;
    out = d;
    return true;
}

// ---------------------------------------------------------------- XMLVariable

std::string XMLVariable::GetName() const { return m_attr ? m_attr.name() : ""; }

std::string XMLVariable::GetValue() const { return m_attr ? m_attr.value() : ""; }

std::size_t XMLVariable::GetValue_s(char* buf, std::size_t size) const {
    if (!buf || size == 0) return 0;
    const char* v = m_attr ? m_attr.value() : "";
    std::size_t n = 0;
    while (v[n] && n + 1 < size) {
        buf[n] = v[n];
        ++n;
    }
    buf[n] = '\0';
    return n;
}

void XMLVariable::SetValue(std::string_view text) {
    if (m_attr) m_attr.set_value(std::string(text).c_str());
}

void XMLVariable::SetValue(int32_t v) { SetValue(std::to_string(v)); }
void XMLVariable::SetValue(uint32_t v) { SetValue(std::to_string(v)); }
void XMLVariable::SetValue(double v, int, int) { SetValue(VrXmlFormatDouble(v)); }
void XMLVariable::SetValue(float v, int, int) { SetValue(VrXmlFormatFloat(v)); }

// ----------------------------------------------------------------- XMLElement

std::string XMLElement::GetElementName() const { return m_node ? m_node.name() : ""; }

XMLElement XMLElement::FindElementZ(std::string_view name) const {
    if (!m_node) return {};
    return XMLElement(m_node.child(std::string(name).c_str()));
}

XMLElement XMLElement::AddElement(std::string_view name) {
    if (!m_node) return {};
    return XMLElement(m_node.append_child(std::string(name).c_str()));
}

std::size_t XMLElement::GetChildrenNum() const {
    std::size_t n = 0;
    if (m_node)
        for (pugi::xml_node c = m_node.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) ++n;
    return n;
}

XMLElement XMLElement::GetChild(std::size_t i) const {
    if (!m_node) return {};
    std::size_t n = 0;
    for (pugi::xml_node c = m_node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (n == i) return XMLElement(c);
        ++n;
    }
    return {};
}

void XMLElement::RemoveAllElements() {
    if (!m_node) return;
    pugi::xml_node c = m_node.first_child();
    while (c) {
        pugi::xml_node next = c.next_sibling();
        if (c.type() == pugi::node_element) m_node.remove_child(c);
        c = next;
    }
}

XMLVariable XMLElement::FindVariableZ(std::string_view name) const {
    if (!m_node) return {};
    return XMLVariable(m_node.attribute(std::string(name).c_str()));
}

XMLVariable XMLElement::AddVariable(std::string_view name, std::string_view value) {
    if (!m_node) return {};
    pugi::xml_attribute a = m_node.append_attribute(std::string(name).c_str());
    a.set_value(std::string(value).c_str());
    return XMLVariable(a);
}

std::size_t XMLElement::GetVariableNum() const {
    std::size_t n = 0;
    if (m_node)
        for (pugi::xml_attribute a = m_node.first_attribute(); a; a = a.next_attribute()) ++n;
    return n;
}

XMLVariable XMLElement::GetVariable(std::size_t i) const {
    if (!m_node) return {};
    std::size_t n = 0;
    for (pugi::xml_attribute a = m_node.first_attribute(); a; a = a.next_attribute(), ++n)
        if (n == i) return XMLVariable(a);
    return {};
}

// ------------------------------------------------------------------------ XML

XML::XML() : m_doc(std::make_unique<pugi::xml_document>()) {}

XML::~XML() = default;

namespace {

// Removes every attribute whose name begins with '-' from the start tags of
// a document text: ` -Name="value"` or ` -Name='value'`.
std::string DropMinusAttributes(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    bool inTag = false;
    char quote = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (quote) {
            if (c == quote) quote = 0;
            out += c;
            continue;
        }
        if (!inTag) {
            if (c == '<' && i + 1 < in.size() && in[i + 1] != '?' && in[i + 1] != '!' && in[i + 1] != '/')
                inTag = true;
            out += c;
            continue;
        }
        if (c == '>') {
            inTag = false;
            out += c;
            continue;
        }
        if ((c == '"' || c == '\'')) {
            quote = c;
            out += c;
            continue;
        }
        if ((c == ' ' || c == '\t' || c == '\r' || c == '\n') && i + 1 < in.size() && in[i + 1] == '-') {
            // Skip the name, '=', and the quoted value.
            std::size_t j = i + 1;
            while (j < in.size() && in[j] != '=' && in[j] != '>' && in[j] != ' ') ++j;
            while (j < in.size() && in[j] == ' ') ++j;
            if (j < in.size() && in[j] == '=') {
                ++j;
                while (j < in.size() && in[j] == ' ') ++j;
                if (j < in.size() && (in[j] == '"' || in[j] == '\'')) {
                    const std::size_t k = in.find(in[j], j + 1);
                    if (k != std::string::npos) {
                        out += c;
                        i = k;
                        continue;
                    }
                }
            }
        }
        out += c;
    }
    return out;
}

bool ParseInto(pugi::xml_document& doc, std::string bytes, std::string& error) {
    if (VrXmlDeclaresCp1252(bytes)) {
        // Convert to UTF-8 and let the declaration say so.
        std::string utf8 = VrCp1252ToUtf8(bytes);
        const std::size_t end = utf8.find("?>");
        utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"" + utf8.substr(end);
        bytes.swap(utf8);
    }
    pugi::xml_parse_result r =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_declaration,
                        pugi::encoding_utf8);
    if (!r) {
        // Hand-made project files may carry attributes whose names begin
        // with '-' (the binary-only keys). XML does not allow such names;
        // they are dropped and the document is parsed again.
        const std::string zonder = DropMinusAttributes(bytes);
        if (zonder != bytes)
            r = doc.load_buffer(zonder.data(), zonder.size(), pugi::parse_default | pugi::parse_declaration,
                                pugi::encoding_utf8);
    }
    if (!r) {
        error = r.description();
        doc.reset();
        return false;
    }
    if (!doc.document_element()) {
        error = "no root element";
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<XML> XML::NewXML(const std::string& fileName, int, const char*) {
    std::unique_ptr<XML> doc(new XML());
    doc->m_fileName = fileName;
    struct stat st {};
    if (fileName.empty() || ::stat(fileName.c_str(), &st) != 0) return doc;  // new document
    if (!S_ISREG(st.st_mode)) return nullptr;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream ss;
    ss << in.rdbuf();
    doc->m_ok = ParseInto(*doc->m_doc, ss.str(), doc->m_error);
    return doc;
}

std::unique_ptr<XML> XML::FromText(std::string_view text) {
    std::unique_ptr<XML> doc(new XML());
    doc->m_ok = ParseInto(*doc->m_doc, std::string(text), doc->m_error);
    return doc;
}

bool XML::DeleteXML(std::unique_ptr<XML>& doc) {
    bool ok = true;
    if (doc && doc->m_saveOnClose) ok = doc->Save();
    doc.reset();
    return ok;
}

XMLElement XML::GetRootElement() const { return XMLElement(m_doc->document_element()); }

XMLElement XML::SetRootElement(std::string_view name) {
    pugi::xml_node c = m_doc->first_child();
    while (c) {
        pugi::xml_node next = c.next_sibling();
        if (c.type() == pugi::node_element) m_doc->remove_child(c);
        c = next;
    }
    m_ok = true;
    return XMLElement(m_doc->append_child(std::string(name).c_str()));
}

std::string XML::ToText() const {
    std::ostringstream ss;
    m_doc->save(ss, "  ", pugi::format_default, pugi::encoding_utf8);
    return ss.str();
}

bool XML::Save() const {
    if (m_fileName.empty()) return false;
    // A unique temporary file per save, synced and renamed over the old one: two programs saving the same
    // file never write into each other's temporary, and the file on disk is always one whole version.
    return VR_WriteFileAtomic(m_fileName, ToText());
}
