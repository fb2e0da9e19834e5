// Number texts with the user's decimal separator, and the transfer of one dialog or table field value.
#include "VrFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <langinfo.h>
#include <limits>
#include <locale.h>

#include "VrInvoerReeks.h"
#include "kpio_strfmt.h"

namespace {

char g_separator = '\0';  // '\0' until read or set

char SeparatorFromEnvironment() {
  char separator = '.';
  const locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (loc != static_cast<locale_t>(nullptr)) {
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    if (radix != nullptr && radix[0] == ',' && radix[1] == '\0') separator = ',';
    freelocale(loc);
  }
  return separator;
}

void CopyCut(char* buffer, std::size_t size, const std::string& text) {
  if (buffer == nullptr || size == 0) return;
  const std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

bool IsUnitRecordForDouble(const VrVarRecord& r) { return (r.flags & VRF_UNITS) == VRF_UNITS && r.unitCode != 0; }
bool IsUnitRecordForFloatFormat(const VrVarRecord& r) { return (r.flags & VRF_UNITS) == VRF_UNITS; }

// Formats one floating-point field value: the record's format (one double) times the factor.
int FormatScaled(const VrVarRecord& r, double value, char* buffer, std::size_t size, bool trim) {
  const char* format = VR_ClassifyFormat(r.format) == VrFormatArg::Double ? r.format : "%g";
  int n = VrSprintfDecimal(buffer, size, format, value * r.factor);
  if (n < 0) n = static_cast<int>(std::strlen(buffer));
  if (trim) n = VrTrimExponent(buffer, n, true, false);
  return n;
}

int FormatInteger(const VrVarRecord& r, int value, char* buffer, std::size_t size) {
  switch (VR_ClassifyFormat(r.format)) {
    case VrFormatArg::Int:
      VR_SnprintfC(buffer, size, r.format, value);
      break;
    case VrFormatArg::Long:
      VR_SnprintfC(buffer, size, r.format, static_cast<long>(value));
      break;
    default:
      VR_SnprintfC(buffer, size, "%d", value);  // a format that takes no integer is not used
      break;
  }
  return static_cast<int>(std::strlen(buffer));
}

}  // namespace

// ---- The user's decimal separator ----

char GetDecimaalTeken() {
  if (g_separator == '\0') g_separator = SeparatorFromEnvironment();
  return g_separator;
}

void SetDecimaalTeken(char separator) {
  if (separator == '.' || separator == ',') g_separator = separator;
}

char* DecimaalNaarPunt(char* text) {
  if (text == nullptr) return text;
  const char sep = GetDecimaalTeken();
  for (char* p = text; *p != '\0'; ++p) {
    if (*p == ',' || *p == sep) *p = '.';
  }
  return text;
}

std::string DecimaalNaarPunt(std::string text) {
  const char sep = GetDecimaalTeken();
  for (char& c : text) {
    if (c == ',' || c == sep) c = '.';
  }
  return text;
}

char* PuntNaarDecimaal(char* text) {
  if (text == nullptr) return text;
  const char sep = GetDecimaalTeken();
  if (sep == '.') return text;
  for (char* p = text; *p != '\0'; ++p) {
    if (*p == '.') *p = sep;
  }
  return text;
}

std::string PuntNaarDecimaal(std::string text) {
  const char sep = GetDecimaalTeken();
  if (sep == '.') return text;
  for (char& c : text) {
    if (c == '.') c = sep;
  }
  return text;
}

// ---- Number texts ----

int VrSprintfDecimal(char* buffer, std::size_t size, const char* format, ...) {
  if (buffer == nullptr || size == 0) return -1;
  std::va_list args;
  va_start(args, format);
  const int n = VR_VsnprintfC(buffer, size, format, args);
  va_end(args);
  PuntNaarDecimaal(buffer);
  if (n < 0 || static_cast<std::size_t>(n) >= size) return -1;
  return n;
}

int VrFormatDouble(char* buffer, std::size_t size, const char* format, double value) {
  if (buffer == nullptr || size == 0) return 0;
  if (VR_ClassifyFormat(format) != VrFormatArg::Double) format = "%g";
  int n = VrSprintfDecimal(buffer, size, format, value);
  if (n < 0) n = static_cast<int>(std::strlen(buffer));
  return VrTrimExponent(buffer, n, true, false);
}

int VrFormatFloat(char* buffer, std::size_t size, const char* format, float value) {
  return VrFormatDouble(buffer, size, format, static_cast<double>(value));
}

// ---- Field values ----

void VrVarSetLabel(VrVarRecord& record, const char* text) {
  std::memset(record.label, 0, sizeof record.label);
  if (text != nullptr) std::strncpy(record.label, text, sizeof record.label - 1);
}

int32_t VrVarGetInt(const VrVarRecord& r) {
  if (r.variable == nullptr) return 0;
  if (r.type == VRV_INT) return *static_cast<const int32_t*>(r.variable);
  if (r.type == VRV_SHORT) return *static_cast<const int16_t*>(r.variable);
  return 0;
}

void VrVarSetInt(const VrVarRecord& r, int32_t value) {
  if (r.variable == nullptr) return;
  if (r.type == VRV_INT) *static_cast<int32_t*>(r.variable) = value;
  else if (r.type == VRV_SHORT) *static_cast<int16_t*>(r.variable) = static_cast<int16_t>(value);
}

int VrFormatVeldWaarde(const VrVarRecord& r, char* buffer, std::size_t size, bool trim) {
  if (buffer == nullptr || size == 0 || r.variable == nullptr) return 0;
  switch (r.type) {
    case VRV_DOUBLE:
    case VRV_FLOAT: {
      const double value = r.type == VRV_DOUBLE ? *static_cast<const double*>(r.variable)
                                                : static_cast<double>(*static_cast<const float*>(r.variable));
      const bool unit = r.type == VRV_DOUBLE ? IsUnitRecordForDouble(r) : IsUnitRecordForFloatFormat(r);
      int n = 0;
      if (unit) n = VrFormatMetEenheid(buffer, size, value, VrGetEenheidInstellingen(), r.unitCode, trim);
      else n = FormatScaled(r, value, buffer, size, trim);
      if (r.wrapperKind == VRW_FLOAT_EDIT) {
        if (auto* edit = dynamic_cast<CVrDoubleEditValue*>(r.wrapper)) edit->SetValue(unit ? value : value * r.factor);
      }
      return n;
    }
    case VRV_INT:
    case VRV_SHORT: {
      const int value = r.type == VRV_INT ? static_cast<int>(*static_cast<const int32_t*>(r.variable))
                                          : static_cast<int>(*static_cast<const int16_t*>(r.variable));
      const int n = FormatInteger(r, value, buffer, size);
      if (r.wrapperKind == VRW_INT_EDIT) {
        if (auto* edit = dynamic_cast<CVrIntEditValue*>(r.wrapper)) edit->SetValue(value);
      }
      return n;
    }
    case VRV_TEXT: {
      const char* text = static_cast<const char*>(r.variable);
      CopyCut(buffer, size, std::string(text, ::strnlen(text, 1500)));
      return static_cast<int>(std::strlen(buffer));
    }
    case VRV_STRING:
      CopyCut(buffer, size, *static_cast<const std::string*>(r.variable));
      return static_cast<int>(std::strlen(buffer));
    default:
      return static_cast<int>(::strnlen(buffer, size));
  }
}

bool VrParseVeldWaarde(const char* text, const VrVarRecord& r) {
  if (text == nullptr || r.variable == nullptr) return false;
  switch (r.type) {
    case VRV_DOUBLE:
    case VRV_FLOAT: {
      double value = 0.0;
      if (IsUnitRecordForDouble(r)) {
        bool ok = false;
        value = VrParseMetEenheid(text, VrGetEenheidInstellingen(), r.unitCode, &ok);
        if (!ok) return false;
      } else {
        const std::string plain = DecimaalNaarPunt(std::string(text));
        if (VR_SscanfC(plain.c_str(), "%lf", &value) != 1) return false;
        // A zero factor would store infinity; such a record shows the value unscaled.
        if (r.factor != 0.0) value /= r.factor;
      }
      if (r.type == VRV_DOUBLE) *static_cast<double*>(r.variable) = value;
      else *static_cast<float*>(r.variable) = static_cast<float>(value);
      return true;
    }
    case VRV_INT:
    case VRV_SHORT: {
      const std::string plain = DecimaalNaarPunt(std::string(text));
      long long value = 0;
      if (VR_SscanfC(plain.c_str(), "%lld", &value) != 1) return false;
      if (r.type == VRV_INT) {
        value = std::clamp<long long>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        *static_cast<int32_t*>(r.variable) = static_cast<int32_t>(value);
      } else {
        value = std::clamp<long long>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
        *static_cast<int16_t*>(r.variable) = static_cast<int16_t>(value);
      }
      return true;
    }
    case VRV_TEXT: {
      const std::size_t most = static_cast<std::size_t>(std::clamp(r.param, 0, 1500));
      const std::size_t n = ::strnlen(text, most);
      char* target = static_cast<char*>(r.variable);
      std::memcpy(target, text, n);
      target[n] = '\0';
      return true;
    }
    case VRV_STRING:
      *static_cast<std::string*>(r.variable) = text;
      return true;
    default:
      return false;
  }
}

// ---- Units ----

const VrEenheidInstellingen& VrGetEenheidInstellingen() {
  static const VrEenheidInstellingen units;
  return units;
}

double VrEenheidFactor(const VrEenheidInstellingen& units, int32_t unitCode) {
  if (unitCode != VRU_PRESSURE) return 1.0;
  if (units.pressure == 1 || units.pressure == 3) return 1000.0;
  if (units.pressure == 2) return 6.897112576260154;
  return 1.0;
}

int VrEenheidDecimalen(const VrEenheidInstellingen& /*units*/, int32_t unitCode) {
  if (unitCode == VRU_PRESSURE) return 0;
  int decimals = 0;
  if ((unitCode & 0x10000000) != 0) decimals = 3;
  if ((unitCode & 0x01000000) != 0) decimals = std::max(decimals, 2);
  if ((unitCode & 0x00700000) != 0) decimals = 3;
  return decimals;
}

const char* VrEenheidFormaat(const VrEenheidInstellingen& units, int32_t unitCode, int width) {
  static char format[12];
  const int decimals = VrEenheidDecimalen(units, unitCode);
  if (width == 0) {
    VR_SnprintfC(format, sizeof format, "%%.%dlf", decimals);
  } else {
    const int precision = std::max(0, std::min(width - 3, decimals));
    VR_SnprintfC(format, sizeof format, "%%%d.%dlf", width, precision);
  }
  return format;
}

int VrFormatMetEenheid(char* buffer, std::size_t size, double value, const VrEenheidInstellingen& units,
                       int32_t unitCode, bool trim) {
  if (buffer == nullptr || size == 0) return 0;
  const std::string format = VrEenheidFormaat(units, unitCode, 0);
  int n = VrSprintfDecimal(buffer, size, format.c_str(), value / VrEenheidFactor(units, unitCode));
  if (n < 0) n = static_cast<int>(std::strlen(buffer));
  if (trim) n = VrTrimExponent(buffer, n, false, true);
  PuntNaarDecimaal(buffer);
  return n;
}

double VrParseMetEenheid(const char* text, const VrEenheidInstellingen& units, int32_t unitCode, bool* ok) {
  if (ok != nullptr) *ok = false;
  if (text == nullptr) return 0.0;
  char copy[30];
  CopyCut(copy, sizeof copy, text);
  DecimaalNaarPunt(copy);
  double value = 0.0;
  if (VR_SscanfC(copy, "%lf", &value) != 1) return 0.0;
  if (ok != nullptr) *ok = true;
  return value * VrEenheidFactor(units, unitCode);
}
