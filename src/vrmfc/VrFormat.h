// Number texts with the user's decimal separator, and the transfer of one dialog or table field value.
//
// The program formats and reads numbers in the C locale; the decimal separator the user sees is
// put on top here (GetDecimaalTeken) and never comes from the process locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// ---- The user's decimal separator ----

// The user's decimal separator: read once from the regional settings of the environment
// (LC_ALL / LC_NUMERIC / LANG, without touching the process locale) and kept; '.' or ','.
char GetDecimaalTeken();
// Sets the separator the user sees ('.' or ','); the application passes its toolkit's locale
// and the automatic self-test forces '.'. Any other character is ignored.
void SetDecimaalTeken(char separator);
// Every ',' and every locale separator becomes '.', in place; returns text.
char* DecimaalNaarPunt(char* text);
std::string DecimaalNaarPunt(std::string text);
// Every '.' becomes the locale separator when that separator is not '.', in place; returns text.
char* PuntNaarDecimaal(char* text);
std::string PuntNaarDecimaal(std::string text);

// ---- Number texts ----

// printf in the C locale with truncation at size, then every '.' of the result becomes the locale
// separator. Returns the length, or -1 when the text was cut.
int VrSprintfDecimal(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// VrSprintfDecimal of value (format must take one double; otherwise "%g" is used), then
// VrTrimExponent(buffer, length, 1, 0). Returns the new length.
int VrFormatDouble(char* buffer, std::size_t size, const char* format, double value);
int VrFormatFloat(char* buffer, std::size_t size, const char* format, float value);

// ---- Field descriptions (one control or table column) ----

enum : int32_t {
  VRV_SHORT = 0,
  VRV_TEXT = 1,
  VRV_INT = 2,
  VRV_STRING = 5,
  VRV_FLOAT = -1,
  VRV_DOUBLE = -2,
};

inline constexpr int32_t VRF_LABEL = 0x1234;
inline constexpr int32_t VRF_UNITS = 0x1235;

// Control kinds of a record (`kind`): what the control is and how the value travels.
enum : int32_t {
  VRC_DISPLAY = 0,       // any text control; written, never read
  VRC_EDIT = 1,          // edit; param = most characters the user may type
  VRC_LIST_INDEX = 2,    // list box; param = offset added to the index
  VRC_COMBO_TEXT = 3,    // combo box; the item text equal to the value, or the typed text
  VRC_CHECK = 4,         // check box; param = bit mask
  VRC_RADIO = 5,         // radio button; param = the value of this button
  VRC_COMBO_INDEX = 6,   // combo box; param = offset added to the index
  VRC_LIST_DATA = 7,     // list box; the item whose item data equals the value
  VRC_COMBO_DATA = 8,    // combo box; the same, item 0 when none matches
  VRC_SPIN = 9,          // up-down control; its range from minimum and maximum, no transfer
  VRC_LINESTYLE = -10,   // line-style combo box; no transfer
  VRC_GROUP_CHECK = -11, // group box with a check box in its caption; param = bit mask
  VRC_TREE = -12,        // tree; no transfer
};

// Wrapper kinds the dialog engine attaches (`wrapperKind`).
inline constexpr int32_t VRW_NONE = 0;
inline constexpr int32_t VRW_LIST = 1;
inline constexpr int32_t VRW_COMBO = 2;
inline constexpr int32_t VRW_LINESTYLE = 3;
inline constexpr int32_t VRW_GROUP = 4;
inline constexpr int32_t VRW_TREE = 5;
inline constexpr int32_t VRW_BUTTON = 6;
inline constexpr int32_t VRW_INT_EDIT = 7;
inline constexpr int32_t VRW_FLOAT_EDIT = 8;

// Enable states of a record (`enable`).
inline constexpr int32_t VRE_LEAVE = 0;
inline constexpr int32_t VRE_ENABLED = 1;
inline constexpr int32_t VRE_DISABLED = 2;

// A toolkit wrapper attached to a control by the dialog engine.
class CVrVarWrapper {
 public:
  virtual ~CVrVarWrapper() = default;
};
// The value side of the numeric edit wrappers: told the value their text shows.
class CVrDoubleEditValue : public virtual CVrVarWrapper {
 public:
  virtual void SetValue(double value) = 0;
};
class CVrIntEditValue : public virtual CVrVarWrapper {
 public:
  virtual void SetValue(int value) = 0;
};

// One field: the variable, its type and how it is shown.
struct VrVarRecord {
  int32_t type = VRV_INT;         // VRV_*
  int32_t kind = 0;               // control kind
  const char* format = nullptr;   // printf format of the value
  float minimum = 0.0f;
  float maximum = 0.0f;
  int32_t controlId = 0;
  int32_t column = -1;
  int32_t flags = 0;              // VRF_LABEL, VRF_UNITS
  char label[40] = {};
  void* variable = nullptr;       // short*, char[param + 1], int32_t*, std::string*, float*, double*
  int32_t param = 0;              // for VRV_TEXT: the most characters
  double factor = 1.0;            // shown value = variable * factor
  int32_t enable = 0;
  int32_t unitCode = 0;
  int32_t wrapperKind = 0;
  CVrVarWrapper* wrapper = nullptr;
  int32_t wrapperLevel = 0;
};

// Sets the record's own label (cut to 39 characters; the 40th byte stays 0).
void VrVarSetLabel(VrVarRecord& record, const char* text);
// True when the record carries its own label (every bit of VRF_LABEL in flags).
inline bool VrVarHasOwnLabel(const VrVarRecord& r) { return (r.flags & VRF_LABEL) == VRF_LABEL; }
// The end record of a table: controlId -1.
inline bool VrVarIsEnd(const VrVarRecord& r) { return r.controlId == -1; }
// A record the passes over the controls look at: an id above 0.
inline bool VrVarIsBound(const VrVarRecord& r) { return r.controlId > 0; }
// True for VRV_SHORT and VRV_INT.
inline bool VrVarIsInteger(const VrVarRecord& r) { return r.type == VRV_SHORT || r.type == VRV_INT; }
// The integer value of a VRV_SHORT or VRV_INT variable (0 for other types).
int32_t VrVarGetInt(const VrVarRecord& r);
// Stores an integer into a VRV_SHORT (cut to 16 bits) or VRV_INT variable.
void VrVarSetInt(const VrVarRecord& r, int32_t value);

// Writes the variable's value as text into buffer and updates a numeric edit wrapper; trim
// shortens the exponent and superfluous zeros of floating-point values. Returns the text length.
int VrFormatVeldWaarde(const VrVarRecord& record, char* buffer, std::size_t size, bool trim);
// Reads text into the variable; a text that does not read leaves it unchanged (false).
bool VrParseVeldWaarde(const char* text, const VrVarRecord& record);

// ---- Units of field values ----

// The program-wide unit settings: force, angle, length and pressure unit.
struct VrEenheidInstellingen {
  int32_t force = 0;
  int32_t angle = 0;
  int32_t length = 0;
  int32_t pressure = 1;
};
// The program's unit settings (0, 0, 0, 1; the program never changes them).
const VrEenheidInstellingen& VrGetEenheidInstellingen();

inline constexpr int32_t VRU_PRESSURE = 0x10000020;

// internal value = shown value * factor.
double VrEenheidFactor(const VrEenheidInstellingen& units, int32_t unitCode);
// Decimals shown for the code.
int VrEenheidDecimalen(const VrEenheidInstellingen& units, int32_t unitCode);
// "%.<d>lf" for width 0, else "%<w>.<p>lf"; a static buffer overwritten by the next call.
const char* VrEenheidFormaat(const VrEenheidInstellingen& units, int32_t unitCode, int width);
// value / factor in the unit's format with the locale separator; trim shortens the text.
int VrFormatMetEenheid(char* buffer, std::size_t size, double value, const VrEenheidInstellingen& units,
                       int32_t unitCode, bool trim);
// The text (at most 29 characters, ',' and the locale separator read as '.') times the factor;
// ok (when given) tells whether a number was read; 0 when not.
double VrParseMetEenheid(const char* text, const VrEenheidInstellingen& units, int32_t unitCode, bool* ok = nullptr);
