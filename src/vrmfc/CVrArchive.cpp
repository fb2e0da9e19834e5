// The serialisation archive: binary stream, XML document, keyword lists and the archive's message list.
#include "CVrArchive.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <sys/stat.h>

#include "kpio_atomic.h"
#include "kpio_str.h"
#include "kplib_selftest.h"
#include "kplib_texts.h"

// ------------------------------------------------------------------ CArchive

CArchive::CArchive(Mode mode, std::vector<uint8_t> data) : m_mode(mode), m_mem(std::move(data)) {}

CArchive::CArchive(std::FILE* file, Mode mode) : m_mode(mode), m_file(file) { m_buf.resize(kBufferSize); }

CArchive::~CArchive() {
    try {
        if (!m_closed && m_file && m_mode == store) Flush();
    } catch (...) {
    }
}

void CArchive::Write(const void* data, std::size_t n) {
    if (m_mode != store) throw CArchiveException(CArchiveException::readOnly, "write to a loading archive");
    if (m_closed) throw CArchiveException(CArchiveException::generic, "write to a closed archive");
    const auto* p = static_cast<const uint8_t*>(data);
    if (!m_file) {
        m_mem.insert(m_mem.end(), p, p + n);
        return;
    }
    while (n > 0) {
        if (m_bufPos == m_buf.size()) Flush();
        const std::size_t k = std::min(n, m_buf.size() - m_bufPos);
        std::memcpy(m_buf.data() + m_bufPos, p, k);
        m_bufPos += k;
        p += k;
        n -= k;
    }
}

void CArchive::FillBuffer() {
    m_bufLen = std::fread(m_buf.data(), 1, m_buf.size(), m_file);
    m_bufPos = 0;
    if (m_bufLen == 0 && std::ferror(m_file))
        throw CArchiveException(CArchiveException::fileError, "read error");
}

std::size_t CArchive::Read(void* data, std::size_t n) {
    if (m_mode != load) throw CArchiveException(CArchiveException::writeOnly, "read from a storing archive");
    auto* p = static_cast<uint8_t*>(data);
    if (!m_file) {
        const std::size_t k = std::min(n, m_mem.size() - m_memPos);
        if (k) std::memcpy(p, m_mem.data() + m_memPos, k);
        m_memPos += k;
        return k;
    }
    std::size_t got = 0;
    while (got < n) {
        if (m_bufPos == m_bufLen) {
            FillBuffer();
            if (m_bufLen == 0) break;
        }
        const std::size_t k = std::min(n - got, m_bufLen - m_bufPos);
        std::memcpy(p + got, m_buf.data() + m_bufPos, k);
        m_bufPos += k;
        got += k;
    }
    m_gegeven += got;
    return got;
}

void CArchive::ReadExact(void* data, std::size_t n) {
    if (Read(data, n) != n) throw CArchiveException(CArchiveException::endOfFile, "unexpected end of file");
}

void CArchive::Flush() {
    if (!m_file || m_mode != store || m_bufPos == 0) return;
    bool ok = false;
    if (!VR_AtomicWriteShouldFail(m_written)) {
        const std::size_t w = std::fwrite(m_buf.data(), 1, m_bufPos, m_file);
        ok = w == m_bufPos && std::fflush(m_file) == 0;
        m_written += w;
    }
    m_bufPos = 0;
    if (!ok) {
        m_failed = true;
        throw CArchiveException(CArchiveException::fileError, "write error");
    }
}

void CArchive::Close() {
    if (m_closed) return;
    if (m_mode == store) Flush();
    m_closed = true;
    if (m_failed) throw CArchiveException(CArchiveException::fileError, "write error");
}

void VrPutI16(uint8_t* p, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
}
void VrPutU32(uint8_t* p, uint32_t u) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
void VrPutI32(uint8_t* p, int32_t v) { VrPutU32(p, static_cast<uint32_t>(v)); }
void VrPutF32(uint8_t* p, float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    VrPutU32(p, u);
}
void VrPutF64(uint8_t* p, double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
int16_t VrGetI16(const uint8_t* p) { return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8))); }
uint32_t VrGetU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
int32_t VrGetI32(const uint8_t* p) { return static_cast<int32_t>(VrGetU32(p)); }
float VrGetF32(const uint8_t* p) {
    const uint32_t u = VrGetU32(p);
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}
double VrGetF64(const uint8_t* p) {
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(p[i]) << (8 * i);
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}

void CArchive::WriteI16(int16_t v) {
    uint8_t b[2];
    VrPutI16(b, v);
    Write(b, 2);
}
void CArchive::WriteI32(int32_t v) {
    uint8_t b[4];
    VrPutI32(b, v);
    Write(b, 4);
}
void CArchive::WriteU32(uint32_t v) {
    uint8_t b[4];
    VrPutU32(b, v);
    Write(b, 4);
}
void CArchive::WriteF32(float v) {
    uint8_t b[4];
    VrPutF32(b, v);
    Write(b, 4);
}
void CArchive::WriteF64(double v) {
    uint8_t b[8];
    VrPutF64(b, v);
    Write(b, 8);
}
uint8_t CArchive::ReadU8() {
    uint8_t b;
    ReadExact(&b, 1);
    return b;
}
int16_t CArchive::ReadI16() {
    uint8_t b[2];
    ReadExact(b, 2);
    return VrGetI16(b);
}
int32_t CArchive::ReadI32() {
    uint8_t b[4];
    ReadExact(b, 4);
    return VrGetI32(b);
}
uint32_t CArchive::ReadU32() {
    uint8_t b[4];
    ReadExact(b, 4);
    return VrGetU32(b);
}
float CArchive::ReadF32() {
    uint8_t b[4];
    ReadExact(b, 4);
    return VrGetF32(b);
}
double CArchive::ReadF64() {
    uint8_t b[8];
    ReadExact(b, 8);
    return VrGetF64(b);
}

void CArchive::WriteString(std::string_view s) {
    const std::size_t n = s.size();
    if (n < 255) {
        WriteU8(static_cast<uint8_t>(n));
    } else if (n < 0xFFFE) {
        WriteU8(0xFF);
        WriteI16(static_cast<int16_t>(static_cast<uint16_t>(n)));
    } else {
        WriteU8(0xFF);
        WriteI16(static_cast<int16_t>(0xFFFF));
        WriteU32(static_cast<uint32_t>(n));
    }
    Write(s.data(), n);
}

std::string CArchive::ReadString() {
    std::size_t n = ReadU8();
    if (n == 0xFF) {
        n = static_cast<uint16_t>(ReadI16());
        if (n == 0xFFFF) n = ReadU32();
    }
    std::string s;
    // Read in pieces so that a damaged length cannot claim memory the file
    // does not back.
    char piece[4096];
    while (s.size() < n) {
        const std::size_t k = std::min(n - s.size(), sizeof piece);
        ReadExact(piece, k);
        s.append(piece, k);
    }
    return s;
}

// -------------------------------------------------------------- keyword lists

std::string VrArchiveValueToKeyword(int32_t value, const char* const* list, int n) {
    return VR_ValueToKeyword(value, list, n);
}

int32_t VrArchiveKeywordToValue(std::string_view text, const char* const* list, int n, bool exactOnly) {
    const std::string t(text);
    return VR_KeywordToValue(t.c_str(), list, n, exactOnly);
}

// ------------------------------------------------------------------- messages

namespace {

// The lines of "KPDGR_MELDINGEN" that the archive and the record groups
// raise; used when the resource library does not provide the table.
struct MeldingRegel {
    int nr;
    const char* tekst;
};
constexpr MeldingRegel kMeldingen[] = {
    {135, "Kan bestand niet openen: %s"},
    {136, "Fout in XML groep: %s"},
    {137, "XML-Groep: %s regel %d heeft geen correcte ID."},
    {138, "XML-Bestand %s bevat syntax fouten."},
    {139, "Sector %d verwijst naar onbekende Balk %d"},
    {140, "Sector %d heeft een foute SectorID : %d"},
    {141, "Last %d verwijst naar onbekende Balk %d"},
    {142, "Last %d verwijst naar onbekende Belastinggeval : %d"},
    {143, "Last %d heeft een foute LoadID : %d"},
    {145, "CombinatieSet %d verwijst naar onbekend combinatie : %d"},
    {146, "Combinatie %d heeft geen CombinatieSet."},
    {159, "XML-Groep: %s regel: %d item: %s heeft een foute waarde %s"},
    {165, "XML-Groep: %s regel: %d item: %s ontbreekt"},
    {166, "Combinatie %d term %d: %s heeft een foute waarde %s"},
    {167, "Het sjabloon %s is niet gelezen: dit bestand is door dit programma geschreven en bevat het hele project."},
    {168, "Het sjabloon %s is niet gebruikt: %s. Het project bevat alleen wat dit bestand bevat."},
    {169, "Het project is opgebouwd op het sjabloon %s; de groepen van dit bestand vervangen die van het sjabloon."},
    {170, "Het project kan niet als projectbestand worden opgeslagen en weer gelezen (%s)."},
    {171, "De groep ReinforcedSections (%d records) is niet gelezen: CalculationType %s vraagt geen betontoetsing; "
          "het project wordt gelezen als een project zonder betontoetsing."},
    {172, "Doorsnede %d (%s) wordt gelezen als %s: de grootheden in het bestand (A = %s m2, Iy = %s m4, zwaartepunt "
          "%s m) passen daar niet bij en worden die van deze vorm (A = %s m2, Iy = %s m4, zwaartepunt %s m)."},
    {173, "Doorsnede %d (%s) heeft geen omtrek: %s."},
};

}  // namespace

std::string VrArchiveMeldingTekst(int nr) {
    std::string t = KPLIB_GetResTekst(KPLIB_GetTxtLib(), "KPDGR_MELDINGEN", nr);
    if (!t.empty()) return t;
    for (const auto& r : kMeldingen)
        if (r.nr == nr) return r.tekst;
    return {};
}

bool VrArchive_IsUnattendedRun() { return kplib::IsUnattendedRun(); }

// -------------------------------------------------------------------- archive

CVrArchive::CVrArchive() = default;

CVrArchive::~CVrArchive() {
    ClearMeldingen();
    Close();
}

std::string CVrArchive::NameForMessage() const {
    if (!VrArchive_IsUnattendedRun()) return m_fileName;
    const std::size_t p = m_fileName.find_last_of("/\\");
    return p == std::string::npos ? m_fileName : m_fileName.substr(p + 1);
}

bool CVrArchive::Open(const std::string& fileName, int mode, bool storing) {
    Close();
    m_storing = storing;
    m_fileName = fileName;
    m_meldingen.items.clear();
    m_list = m_record = m_root = XMLElement();
    if (mode != ModeBinary && mode != ModeXml) return false;
    struct stat st {};
    const bool exists = !fileName.empty() && ::stat(fileName.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (!storing && !exists) {
        AddMelding(6, 135, NameForMessage().c_str());
        return false;
    }
    if (mode == ModeBinary) {
        if (storing) {
            // A temporary file beside the target, renamed over it by Close when the save is whole.
            m_atomic = std::make_unique<VR_AtomicFile>();
            if (m_atomic->Open(fileName)) m_file = m_atomic->File();
            else m_atomic.reset();
        } else {
            m_file = std::fopen(fileName.c_str(), "rb");
        }
        if (!m_file) {
            AddMelding(6, 135, NameForMessage().c_str());
            return false;
        }
        m_archive = std::make_unique<CArchive>(m_file, storing ? CArchive::store : CArchive::load);
        m_mode = ModeBinary;
        return true;
    }
    m_doc = XML::NewXML(fileName, 0, nullptr);
    if (!m_doc) {
        AddMelding(6, 135, NameForMessage().c_str());
        return false;
    }
    if (!m_doc->IntegrityTest()) {
        AddMelding(6, 138, NameForMessage().c_str());
        m_doc.reset();
        return false;
    }
    if (storing) m_doc->SaveOnClose(true);
    m_mode = ModeXml;
    return true;
}

bool CVrArchive::OpenMemory(std::vector<uint8_t> data, bool storing) {
    Close();
    m_storing = storing;
    m_fileName.clear();
    m_meldingen.items.clear();
    m_archive = std::make_unique<CArchive>(storing ? CArchive::store : CArchive::load,
                                           storing ? std::vector<uint8_t>{} : std::move(data));
    m_mode = ModeBinary;
    return true;
}

bool CVrArchive::OpenXmlText(std::string_view text) {
    Close();
    m_storing = false;
    m_fileName.clear();
    m_meldingen.items.clear();
    m_list = m_record = m_root = XMLElement();
    m_doc = XML::FromText(text);
    if (!m_doc->IntegrityTest()) {
        AddMelding(6, 138, "");
        m_doc.reset();
        return false;
    }
    m_mode = ModeXml;
    return true;
}

bool CVrArchive::Close() {
    bool ok = true;
    m_kinderen.clear();
    m_kinderenGeldig = false;
    if (m_mode == ModeBinary) {
        try {
            if (m_archive) m_archive->Close();
        } catch (const CArchiveException&) {
            ok = false;
        }
        m_archive.reset();
        if (m_atomic) {
            m_file = nullptr;
            if (ok) ok = m_atomic->Commit();
            else m_atomic->Abort();
            m_atomic.reset();
            if (!ok) AddMelding(6, 135, NameForMessage().c_str());
        } else if (m_file) {
            if (std::fclose(m_file) != 0) ok = false;
            m_file = nullptr;
        }
    } else if (m_mode == ModeXml) {
        if (!XML::DeleteXML(m_doc)) {
            AddMelding(6, 135, NameForMessage().c_str());
            ok = false;
        }
    }
    m_root = m_list = m_record = XMLElement();
    m_mode = ModeNone;
    return ok;
}

void CVrArchive::AbortStore() {
    if (m_mode == ModeBinary && m_atomic) {
        m_archive.reset();
        m_file = nullptr;
        m_atomic->Abort();
        m_atomic.reset();
    }
    Close();
}

bool CVrArchive::InitRoot(bool empty) {
    if (m_mode != ModeXml || !m_doc) return false;
    if (m_storing) {
        m_root = m_doc->SetRootElement(kRootName);
        if (!m_root) {
            AddMelding(6, 136, kRootName);
            return false;
        }
        if (empty) m_root.RemoveAllElements();
        return true;
    }
    XMLElement r = m_doc->GetRootElement();
    std::string name = r.GetElementName();
    std::string want = kRootName;
    auto fold = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    if (!r || fold(name) != fold(want)) {
        AddMelding(6, 136, kRootName);
        m_root = XMLElement();
        return false;
    }
    m_root = r;
    return true;
}

int CVrArchive::BeginElement(std::string_view name) {
    m_listName = name;
    m_recordNumber = 0;
    m_withIds = true;
    if (!m_root) return 0;
    XMLElement e = m_root.FindElementZ(name);
    if (e) {
        m_list = e;
        return GetMaxRecordId();
    }
    m_list = m_root.AddElement(name);
    if (!m_list) AddMelding(6, 136, ("Error creating: " + std::string(name)).c_str());
    return 0;
}

bool CVrArchive::BeginList(std::string_view name, int& count) {
    m_listName = name;
    m_recordNumber = 0;
    m_withIds = true;
    if (!m_storing) count = 0;
    m_list = XMLElement();
    if (!m_root) return false;
    if (m_storing) {
        m_list = m_root.AddElement(name);
        if (!m_list) AddMelding(6, 136, ("Error creating: " + std::string(name)).c_str());
    } else {
        m_list = m_root.FindElementZ(name);
        count = GetRecordCount(true);
    }
    return static_cast<bool>(m_list);
}

bool CVrArchive::BeginRecord(std::string_view name, int index) {
    m_recordNumber = index + 1;
    m_record = XMLElement();
    if (!m_list) return false;
    if (m_storing) {
        XMLElement r = m_list.AddElement(name);
        if (!r) return false;
        if (m_withIds) r.AddVariable("ID", std::to_string(index + 1));
        m_record = r;
        return true;
    }
    if (index < 0) return false;
    XMLElement r = Kind(static_cast<std::size_t>(index));
    if (!r || VrXmlElementIsEmpty(r)) return false;
    if (m_withIds && !r.FindVariableZ("ID")) {
        AddMelding(6, 137, m_listName.c_str(), index + 1);
        return false;
    }
    m_record = r;
    return true;
}

void CVrArchive::EndList() {
    if (m_mode != ModeXml || !m_storing || !m_list) return;
    if (m_list.GetChildrenNum() != 1) return;
    m_list.AddElement(m_list.GetChild(0).GetElementName());
}

bool CVrArchive::CheckRecordIds() {
    if (m_storing || m_mode != ModeXml || !m_withIds) return true;
    const int count = GetRecordCount(true);
    if (count == 0) return false;
    for (int i = 0; i < count; ++i) {
        XMLVariable id = Kind(static_cast<std::size_t>(i)).FindVariableZ("ID");
        int64_t v = 0;
        if (!id || !VrXmlParseInt64(id.GetValue(), v) || v != i + 1) {
            AddMelding(6, 137, m_listName.c_str(), i + 1);
            return false;
        }
    }
    return true;
}

std::size_t CVrArchive::KindAantal() const {
    if (m_storing) return m_list.GetChildrenNum();
    Kind(0);
    return m_kinderen.size();
}

XMLElement CVrArchive::Kind(std::size_t i) const {
    if (m_storing) return m_list.GetChild(i);
    if (!m_kinderenGeldig || !(m_kinderenVan == m_list)) {
        m_kinderen.clear();
        if (m_list)
            for (pugi::xml_node c = m_list.Raw().first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_element) m_kinderen.emplace_back(c);
        m_kinderenVan = m_list;
        m_kinderenGeldig = true;
    }
    return i < m_kinderen.size() ? m_kinderen[i] : XMLElement();
}

bool VrXmlElementIsEmpty(const XMLElement& e) {
    if (!e) return true;
    if (e.GetChildrenNum() > 0) return false;
    for (std::size_t i = 0; i < e.GetVariableNum(); ++i) {
        const std::string v = e.GetVariable(i).GetValue();
        if (v.size() >= 12) return false;
        if (v.find_first_not_of(' ') != std::string::npos) return false;
    }
    return true;
}

int CVrArchive::GetRecordCount(bool skipEmptyTail) const {
    if (!m_list) return 0;
    const int n = static_cast<int>(KindAantal());
    if (!skipEmptyTail) return n;
    int last = 0;
    for (int i = 0; i < n; ++i)
        if (!VrXmlElementIsEmpty(Kind(static_cast<std::size_t>(i)))) last = i + 1;
    return last;
}

int CVrArchive::GetMaxRecordId() const {
    if (m_mode != ModeXml || !m_withIds || !m_list) return 0;
    const int n = GetRecordCount(true);
    int64_t best = 0;
    for (int i = 0; i < n; ++i) {
        int64_t v = 0;
        XMLVariable id = Kind(static_cast<std::size_t>(i)).FindVariableZ("ID");
        if (id && VrXmlParseInt64(id.GetValue(), v) && v > best) best = v;
    }
    return static_cast<int>(best);
}

bool CVrArchive::IsCurrentRecordEmpty() const { return !m_record || VrXmlElementIsEmpty(m_record); }

bool CVrArchive::HasVariable(std::string_view key) const {
    return m_record && static_cast<bool>(m_record.FindVariableZ(key));
}

namespace {

int CopyBounded(char* buffer, std::size_t size, std::string_view text) {
    if (!buffer || size == 0) return 0;
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

int BufferLength(const char* buffer, std::size_t size) {
    std::size_t n = 0;
    while (n < size && buffer[n]) ++n;
    return static_cast<int>(n);
}

}  // namespace

int CVrArchive::SerializeTextDefault(std::string_view key, char* buffer, std::size_t size, const char* def) {
    if (!buffer || size == 0) return 0;
    if (!key.empty() && key.front() == '-') {
        if (!m_storing && def) CopyBounded(buffer, size, def);
        return 1;
    }
    XMLVariable v = m_record.FindVariableZ(key);
    if (m_storing) {
        if (!m_record) return 0;
        const std::string utf8 = VrCp1252ToUtf8(std::string_view(buffer, BufferLength(buffer, size)));
        if (v)
            v.SetValue(utf8);
        else
            m_record.AddVariable(key, utf8);
        return BufferLength(buffer, size);
    }
    if (v) {
        CopyBounded(buffer, size, VrUtf8ToCp1252(v.GetValue()));
    } else {
        if (!def) return 0;
        CopyBounded(buffer, size, def);
    }
    return BufferLength(buffer, size);
}

int CVrArchive::SerializeText(std::string_view key, char* buffer, std::size_t size) {
    if (!buffer || size == 0) return 0;
    std::string own(buffer, BufferLength(buffer, size));
    return SerializeTextDefault(key, buffer, size, own.c_str());
}

bool CVrArchive::SerializeEnum(std::string_view key, int32_t& value, int32_t def, const char* const* list,
                               int n) {
    char text[128];
    if (m_storing) {
        CopyBounded(text, sizeof text, VrArchiveValueToKeyword(value, list, n));
        return SerializeTextDefault(key, text, sizeof text, nullptr) != 0;
    }
    const std::string defText = VrArchiveValueToKeyword(def, list, n);
    CopyBounded(text, sizeof text, defText);
    const int len = SerializeTextDefault(key, text, sizeof text, defText.c_str());
    const int32_t v = VrArchiveKeywordToValue(text, list, n, false);
    if (v == kVrKeywordUnknown) {
        AddMelding(6, 159, m_listName.c_str(), m_recordNumber, std::string(key).c_str(), text);
        value = def;
    } else {
        value = v;
    }
    return len != 0;
}

bool CVrArchive::SerializeEnumShort(std::string_view key, int16_t& value, int16_t def, const char* const* list,
                                    int n) {
    int32_t v = value;
    const bool ok = SerializeEnum(key, v, def, list, n);
    if (m_mode == ModeXml && !m_storing) value = static_cast<int16_t>(v);
    return ok;
}

namespace {

template <class T, class Parse>
bool XmlNumberField(CVrArchive& ar, std::string_view key, T& v, T def, Parse parse,
                    std::string (*format)(T)) {
    if (!key.empty() && key.front() == '-') {
        if (ar.IsLoading()) v = def;
        return true;
    }
    XMLElement rec = ar.GetCurrentRecord();
    if (!rec) return false;
    XMLVariable var = rec.FindVariableZ(key);
    if (ar.IsStoring()) {
        const std::string text = format(v);
        if (var)
            var.SetValue(text);
        else
            rec.AddVariable(key, text);
        return true;
    }
    if (!var) {
        v = def;
        return true;
    }
    const std::string tekst = var.GetValue();
    if (!parse(tekst, v)) {
        // Not a number, not a whole number, beyond the field's range or not finite: the record is refused
        // with a message naming it and the field, never read as another value.
        ar.AddMelding(6, 159, ar.GetListName().c_str(), ar.GetRecordNumber(), std::string(key).c_str(),
                      tekst.c_str());
        v = def;
        return false;
    }
    return true;
}

// A whole number within the range of T.
template <class T> bool ParseInteger(const std::string& t, T& out) {
    int64_t i = 0;
    if (!VrXmlParseWhole(t, static_cast<int64_t>(std::numeric_limits<T>::min()),
                         static_cast<int64_t>(std::numeric_limits<T>::max()), i))
        return false;
    out = static_cast<T>(i);
    return true;
}

// A finite number that T can hold.
template <class T> bool ParseReal(const std::string& t, T& out) {
    double d = 0;
    if (!VrXmlParseFinite(t, static_cast<double>(std::numeric_limits<T>::max()), d)) return false;
    out = static_cast<T>(d);
    return true;
}

std::string FmtI16(int16_t v) { return std::to_string(v); }
std::string FmtI32(int32_t v) { return std::to_string(v); }
std::string FmtU32(uint32_t v) { return std::to_string(v); }
std::string FmtF32(float v) { return VrXmlFormatFloat(v); }
std::string FmtF64(double v) { return VrXmlFormatDouble(v); }

}  // namespace

bool CVrArchive::XmlShortField(std::string_view key, int16_t& v, int16_t def) {
    return XmlNumberField<int16_t>(*this, key, v, def, ParseInteger<int16_t>, FmtI16);
}
bool CVrArchive::XmlIntField(std::string_view key, int32_t& v, int32_t def) {
    return XmlNumberField<int32_t>(*this, key, v, def, ParseInteger<int32_t>, FmtI32);
}
bool CVrArchive::XmlUIntField(std::string_view key, uint32_t& v, uint32_t def) {
    return XmlNumberField<uint32_t>(*this, key, v, def, ParseInteger<uint32_t>, FmtU32);
}
bool CVrArchive::XmlFloatField(std::string_view key, float& v, float def) {
    return XmlNumberField<float>(*this, key, v, def, ParseReal<float>, FmtF32);
}
bool CVrArchive::XmlDoubleField(std::string_view key, double& v, double def) {
    return XmlNumberField<double>(*this, key, v, def, ParseReal<double>, FmtF64);
}

bool CVrArchive::XmlStringField(std::string_view key, std::string& v, const std::string& def) {
    if (!key.empty() && key.front() == '-') {
        if (IsLoading()) v = def;
        return true;
    }
    if (!m_record) return false;
    XMLVariable var = m_record.FindVariableZ(key);
    if (m_storing) {
        if (var)
            var.SetValue(v);
        else
            m_record.AddVariable(key, v);
        return true;
    }
    v = var ? var.GetValue() : def;
    return true;
}

void CVrArchive::AddMeldingV(int kind, int number, va_list args) {
    if (m_meldingen.items.size() >= kMaxMeldingen) return;
    const std::string fmt = kplib::MeldingFormaat(VrArchiveMeldingTekst(number), "KPDGR_MELDINGEN", number);
    char buf[1024];
    std::vsnprintf(buf, sizeof buf, fmt.c_str(), args);
    MeldingenLijst_AddText(&m_meldingen, kind, number, buf);
}

void CVrArchive::AddMelding(int kind, int number, ...) {
    va_list args;
    va_start(args, number);
    AddMeldingV(kind, number, args);
    va_end(args);
}

void CVrArchive::ClearMeldingen() { m_meldingen.items.clear(); }

std::vector<VrArchiveMelding> CVrArchive::GetMeldingen() const {
    std::vector<VrArchiveMelding> v;
    for (const MeldingenLijstItem& item : m_meldingen.items) {
        VrArchiveMelding m;
        m.tekst = item.text;
        m.nummer = item.number;
        m.soort = item.kind;
        v.push_back(std::move(m));
    }
    return v;
}

int CVrArchive::TelFouten() const {
    int errors = 0;
    MeldingenLijst_Tel(&m_meldingen, &errors, nullptr);
    return errors;
}

bool CVrArchive::ShowMeldingen(void* parent) {
    if (m_meldingen.items.empty()) return true;
    const int errors = TelFouten();
    MeldingenLijst_Toon(parent, "XML-Import/export", &m_meldingen);
    m_meldingen.items.clear();
    return errors == 0;
}

void CVrArchive::FlushArchive() {
    if (m_mode == ModeBinary && m_archive) m_archive->Flush();
}
