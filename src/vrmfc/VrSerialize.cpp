// The framework's field serialisation: the overloads over the archive's field helpers.
#include "VrSerialize.h"

#include "VrArchiveFields.h"

void VR_Serialize(CArchive& ar, const char* key, int32_t& v) { VrCArchiveIntDefault(ar, key, v, true, v); }

void VR_Serialize(CArchive& ar, const char* key, int32_t& v, int32_t present, int32_t def)
{
    VrCArchiveIntDefault(ar, key, v, present != 0, def);
}

void VR_Serialize(CArchive& ar, const char* key, int32_t& v, int code) { VrArchiveIntTyped(ar, key, v, true, v, code); }

void VR_Serialize(CArchive& ar, const char* key, int16_t& v, int code) { VrArchiveShortTyped(ar, key, v, true, v, code); }

void VR_Serialize(CArchive& ar, const char*, double& v, int code)
{
    // the value passes through the stored type
    if (ar.IsStoring()) {
        switch (code) {
        case VrTypeCodeShort: ar.WriteI16(static_cast<int16_t>(v)); break;
        case VrTypeCodeInt: ar.WriteI32(static_cast<int32_t>(v)); break;
        case VrTypeCodeFloat: ar.WriteF32(static_cast<float>(v)); break;
        default: ar.WriteF64(v); break;
        }
        return;
    }
    switch (code) {
    case VrTypeCodeShort: v = ar.ReadI16(); break;
    case VrTypeCodeInt: v = ar.ReadI32(); break;
    case VrTypeCodeFloat: v = ar.ReadF32(); break;
    default: v = ar.ReadF64(); break;
    }
}

void VR_Serialize(CArchive& ar, const char* key, float& v, int32_t present) { VrCArchiveFloat(ar, key, v, present != 0); }

void VR_Serialize(CArchive& ar, const char* key, uint8_t& b, int32_t present, uint8_t def)
{
    VrCArchiveBool(ar, key, b, present != 0, def);
}

void VR_Serialize(CArchive& ar, const char* key, std::string& s) { VrCArchiveString(ar, key, s, true); }

void VR_Serialize(CArchive& ar, const char* key, char* buffer, int size) { VrCArchiveText(ar, key, buffer, size); }

void VR_Serialize(CArchive& ar, const char* key, uint8_t* bytes, int size, int* count)
{
    VrCArchiveBytes(ar, key, bytes, size, count);
}

bool VR_SerializeRecordEnd(CArchive& ar)
{
    static const std::string kMarker = "<eor>";
    if (ar.IsStoring()) {
        ar.WriteString(kMarker);
        return true;
    }
    try {
        return ar.ReadString() == kMarker;
    } catch (const CArchiveException&) {
        return false;
    }
}
