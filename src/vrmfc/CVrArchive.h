// The serialisation archive: one object through which records are stored as a binary stream or an XML document.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "MeldingenLijst.h"
#include "VrXml.h"

// ---------------------------------------------------------------------------
// The binary stream (the framework's buffered archive).

// Raised by CArchive: reading past the end where a whole value is needed,
// writing to a loading archive, or a file error.
class CArchiveException : public std::runtime_error {
public:
    enum Cause { generic = 1, readOnly = 2, endOfFile = 3, writeOnly = 4, fileError = 8 };
    CArchiveException(Cause cause, const std::string& what) : std::runtime_error(what), m_cause(cause) {}
    Cause GetCause() const { return m_cause; }

private:
    Cause m_cause;
};

// A little-endian byte stream over a file or over memory. Storing gathers
// the bytes in a 4096-byte buffer and writes it to the file when full, on
// Flush and on Close; loading reads from the file through the same buffer.
class CArchive {
public:
    enum Mode { store = 0, load = 1 };
    static constexpr std::size_t kBufferSize = 4096;

    // An archive over memory: loading takes its bytes from data; storing
    // collects them (GetBuffer).
    explicit CArchive(Mode mode, std::vector<uint8_t> data = {});
    // An archive over an open file; the archive does not close the file.
    CArchive(std::FILE* file, Mode mode);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }

    void Write(const void* data, std::size_t n);
    // Reads up to n bytes; returns the number obtained (fewer at the end).
    std::size_t Read(void* data, std::size_t n);
    // Reads exactly n bytes or throws endOfFile.
    void ReadExact(void* data, std::size_t n);
    void Flush();
    // Writes what is left in the buffer (storing); the archive is then closed.  Throws fileError when any
    // write of the archive failed, also an earlier one that was caught.
    void Close();
    // A write of this (file, storing) archive failed: what is in the file is not the whole stream.
    bool Failed() const { return m_failed; }

    // The bytes of a memory archive (storing: written so far).
    const std::vector<uint8_t>& GetBuffer() const { return m_mem; }
    std::FILE* GetFile() const { return m_file; }
    // Loading: the number of bytes handed out so far (the position in the stream).
    std::size_t Positie() const { return m_file ? m_gegeven : m_memPos; }

    void WriteU8(uint8_t v) { Write(&v, 1); }
    void WriteI16(int16_t v);
    void WriteI32(int32_t v);
    void WriteU32(uint32_t v);
    void WriteF32(float v);
    void WriteF64(double v);
    uint8_t ReadU8();
    int16_t ReadI16();
    int32_t ReadI32();
    uint32_t ReadU32();
    float ReadF32();
    double ReadF64();
    // The framework's string encoding: length in characters as 1 byte below
    // 255; else 0xFF and 2 bytes below 0xFFFE; else 0xFF, 0xFFFF and 4
    // bytes; then the characters without terminator. The bytes are written
    // as given (code page 1252 in stored records).
    void WriteString(std::string_view bytes);
    std::string ReadString();

private:
    void FillBuffer();
    Mode m_mode;
    std::FILE* m_file = nullptr;
    std::vector<uint8_t> m_mem;   // memory archive
    std::size_t m_memPos = 0;
    std::vector<uint8_t> m_buf;   // file archive buffer
    std::size_t m_bufPos = 0;
    std::size_t m_bufLen = 0;
    std::size_t m_written = 0;   // bytes handed to the file so far
    std::size_t m_gegeven = 0;   // loading a file: bytes handed out so far
    bool m_closed = false;
    bool m_failed = false;
};

// Little-endian helpers over byte buffers (record images).
void VrPutI16(uint8_t* p, int16_t v);
void VrPutI32(uint8_t* p, int32_t v);
void VrPutU32(uint8_t* p, uint32_t v);
void VrPutF32(uint8_t* p, float v);
void VrPutF64(uint8_t* p, double v);
int16_t VrGetI16(const uint8_t* p);
int32_t VrGetI32(const uint8_t* p);
uint32_t VrGetU32(const uint8_t* p);
float VrGetF32(const uint8_t* p);
double VrGetF64(const uint8_t* p);

// ---------------------------------------------------------------------------
// Keyword lists: entries "value=keyword" (also "value:keyword", "value;keyword").

// The keyword of the first entry whose number equals value; the decimal
// number of value when no entry has it.
std::string VrArchiveValueToKeyword(int32_t value, const char* const* list, int n);
// Trailing blanks removed; digits with an optional leading minus give their
// number; else the entry whose keyword equals the text without regard to
// case; else (not exactOnly) the entry whose keyword shares the longest
// case-insensitive prefix with the text when no other entry reaches that
// length; else -9999.
int32_t VrArchiveKeywordToValue(std::string_view text, const char* const* list, int n, bool exactOnly);
constexpr int32_t kVrKeywordUnknown = -9999;

// ---------------------------------------------------------------------------
// Messages of the archive: numbered lines of the text table "KPDGR_MELDINGEN".

struct VrArchiveMelding {
    std::string tekst;  // UTF-8
    int nummer = 0;
    int soort = 6;      // 6 and above: error; below: warning
};

// The text of message number nr of the table "KPDGR_MELDINGEN" (a printf
// format) from the bound resource library; the archive's own lines when the
// library lacks it; an empty text for other numbers.
std::string VrArchiveMeldingTekst(int nr);

// Unattended runs (automatic self-test, shell verb 15): messages name files
// by their file name only.
bool VrArchive_IsUnattendedRun();

// ---------------------------------------------------------------------------
// The archive.

class VR_AtomicFile;

class CVrArchive {
public:
    enum Mode { ModeNone = 0, ModeBinary = 1, ModeXml = 3 };
    static constexpr const char* kRootName = "Korvane_Structural_Analysis";
    static constexpr std::size_t kMaxMeldingen = 99999;

    CVrArchive();
    ~CVrArchive();
    CVrArchive(const CVrArchive&) = delete;
    CVrArchive& operator=(const CVrArchive&) = delete;

    // Opens a file in binary (1) or XML (3) mode for storing or loading.
    bool Open(const std::string& fileName, int mode, bool storing);
    // Opens a binary archive over memory (loading: the given bytes; storing:
    // an empty buffer, see GetArchive()->GetBuffer()).
    bool OpenMemory(std::vector<uint8_t> data, bool storing);
    // Opens an XML archive for loading over a document text (no file).
    bool OpenXmlText(std::string_view text);
    // Binary storing writes a temporary file beside the target; Close renames it over the target only when
    // every write succeeded, so a failed save (a full disk) leaves the old file byte for byte.
    bool Close();
    // Ends a binary save without keeping anything: the target stays as it was.
    void AbortStore();

    bool InitRoot(bool empty);
    int BeginElement(std::string_view name);
    bool BeginList(std::string_view name, int& count);
    bool BeginRecord(std::string_view name, int index);
    void EndList();
    bool CheckRecordIds();
    int GetRecordCount(bool skipEmptyTail) const;
    int GetMaxRecordId() const;
    bool IsCurrentRecordEmpty() const;
    bool HasVariable(std::string_view key) const;

    // Fixed text fields. The buffer holds code page 1252 bytes; the XML
    // document holds UTF-8. Returns the length of the buffer's text, or 0
    // when reading a missing variable without default (buffer unchanged).
    int SerializeTextDefault(std::string_view key, char* buffer, std::size_t size, const char* def);
    int SerializeText(std::string_view key, char* buffer, std::size_t size);
    bool SerializeEnum(std::string_view key, int32_t& value, int32_t def, const char* const* list, int n);
    bool SerializeEnumShort(std::string_view key, int16_t& value, int16_t def, const char* const* list,
                            int n);

    // XML halves of the record layer's numeric and string fields. A key
    // beginning with '-' takes the default when reading and writes nothing;
    // otherwise the variable is written, or read when present (default when
    // absent). Return false when a present text is not a number.
    bool XmlShortField(std::string_view key, int16_t& v, int16_t def);
    bool XmlIntField(std::string_view key, int32_t& v, int32_t def);
    bool XmlUIntField(std::string_view key, uint32_t& v, uint32_t def);
    bool XmlFloatField(std::string_view key, float& v, float def);
    bool XmlDoubleField(std::string_view key, double& v, double def);
    bool XmlStringField(std::string_view key, std::string& v, const std::string& def);
    bool XmlIntVariabele(std::string_view key, int32_t& v, int32_t def) { return XmlIntField(key, v, def); }

    void AddMelding(int kind, int number, ...);
    void AddMeldingV(int kind, int number, va_list args);
    void ClearMeldingen();
    // Shows the messages under "XML-Import/export" and frees them; true
    // when there was no error (also when the list was empty).
    bool ShowMeldingen(void* parent = nullptr);
    std::vector<VrArchiveMelding> GetMeldingen() const;
    const MeldingenLijst& GetMeldingenLijst() const { return m_meldingen; }
    int TelFouten() const;

    void ClearCurrentElement() { m_list = XMLElement(); }
    XMLElement GetRootElement() const { return m_root; }
    XMLElement GetCurrentList() const { return m_list; }
    XMLElement GetCurrentRecord() const { return m_record; }
    XML* GetDocument() const { return m_doc.get(); }
    const std::string& GetListName() const { return m_listName; }
    int GetRecordNumber() const { return m_recordNumber; }
    CArchive* GetArchive() const { return m_archive.get(); }
    std::FILE* GetFileHandle() const { return m_mode == ModeBinary ? m_file : nullptr; }
    void FlushArchive();
    void SetFileName(std::string_view name) { m_fileName = name; }
    const std::string& GetFileName() const { return m_fileName; }
    void SetWithIds(bool on) { m_withIds = on; }
    bool IsWithIds() const { return m_withIds; }
    bool IsBinary() const { return m_mode == ModeBinary; }
    bool IsXml() const { return m_mode == ModeXml; }
    bool IsOpen() const { return m_mode != ModeNone; }
    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }
    bool IsKeepCountClear() const { return m_keepCount == 0; }

private:
    std::string NameForMessage() const;
    // The child elements of the current list; kept while reading, so that
    // records are found by position without walking the list each time.
    std::size_t KindAantal() const;
    XMLElement Kind(std::size_t i) const;
    mutable std::vector<XMLElement> m_kinderen;
    mutable XMLElement m_kinderenVan;
    mutable bool m_kinderenGeldig = false;
    int m_mode = ModeNone;
    std::string m_fileName;
    bool m_storing = false;
    int m_keepCount = 1;
    std::FILE* m_file = nullptr;
    std::unique_ptr<VR_AtomicFile> m_atomic;  // binary storing: the replacement of the target file
    std::unique_ptr<CArchive> m_archive;
    std::unique_ptr<XML> m_doc;
    XMLElement m_root;
    XMLElement m_list;
    XMLElement m_record;
    std::string m_listName;
    int m_recordNumber = 0;
    bool m_withIds = true;
    MeldingenLijst m_meldingen;
};

// Emptiness of a record element: no child elements and every variable
// value shorter than 12 characters and blank.
bool VrXmlElementIsEmpty(const XMLElement& e);
