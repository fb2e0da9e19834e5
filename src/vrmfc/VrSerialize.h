// The framework's field serialisation on the binary stream: one overload per value type. Storage codes
// of the typed overloads: 0 16-bit integer, 2 32-bit integer, -1 32-bit float, -2 64-bit double; a value
// passes through the stored type (22 stored as 16-bit comes back 22, 21.0 stored as float comes back
// exactly). With present FALSE a load reads nothing and takes the default: the reader of data written
// before the field existed; a store writes the field as any other.
#pragma once

#include <cstdint>
#include <string>

#include "VrArchiveFields.h"  // the storage codes VrTypeCode*

void VR_Serialize(CArchive& ar, const char* key, int32_t& v);
void VR_Serialize(CArchive& ar, const char* key, int32_t& v, int32_t present, int32_t def);
void VR_Serialize(CArchive& ar, const char* key, int32_t& v, int code);
void VR_Serialize(CArchive& ar, const char* key, int16_t& v, int code);
void VR_Serialize(CArchive& ar, const char* key, double& v, int code);
void VR_Serialize(CArchive& ar, const char* key, float& v, int32_t present);
// A one-byte boolean stored as 0 or 1.
void VR_Serialize(CArchive& ar, const char* key, uint8_t& b, int32_t present, uint8_t def);
void VR_Serialize(CArchive& ar, const char* key, std::string& s);
// A character buffer of size bytes (loading keeps at most size - 1 characters).
void VR_Serialize(CArchive& ar, const char* key, char* buffer, int size);
// A block of size bytes; *count receives the bytes written or read.
void VR_Serialize(CArchive& ar, const char* key, uint8_t* bytes, int size, int* count);
// The end-of-record marker "<eor>": written when storing; when loading, true when it was found.
bool VR_SerializeRecordEnd(CArchive& ar);
