// Descriptions of the data-driven dialogs: record and page lookups, the current record, labels.
#include "VrVarDialog.h"

#include <cstdlib>
#include <cstring>

#include "kplib_texts.h"

namespace {

bool SameIgnoringCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    char ca = *a, cb = *b;
    if (ca >= 'a' && ca <= 'z') ca = static_cast<char>(ca - 'a' + 'A');
    if (cb >= 'a' && cb <= 'z') cb = static_cast<char>(cb - 'a' + 'A');
    if (ca != cb) return false;
  }
  return *a == *b;
}

VrVarRecord ZeroRecord() {
  VrVarRecord r;
  r.type = VRV_SHORT;
  r.column = 0;
  r.factor = 0.0;
  return r;
}

VrVarRecord g_current = ZeroRecord();  // zero before the first selection (VRV_SHORT: integers only)
}  // namespace

VrVarRecord* VrVarFind(int controlId, VrVarRecord* records) {
  if (records == nullptr) return nullptr;
  for (VrVarRecord* r = records; !VrVarIsEnd(*r); ++r)
    if (r->controlId == controlId) return r;
  return nullptr;
}

int VrVarFindIndex(int controlId, const VrVarRecord* records) {
  if (records == nullptr) return -1;
  for (int i = 0; !VrVarIsEnd(records[i]); ++i)
    if (records[i].controlId == controlId) return i;
  return -1;
}

int VrVarFindPage(const VrVarDialogDesc* desc, int pageId, const char* pageName) {
  if (desc == nullptr) return 0;
  for (int i = 0; i < desc->pageCount && desc->pages != nullptr; ++i) {
    const VrVarPage& p = desc->pages[i];
    if (pageName != nullptr ? (p.templateName != nullptr && SameIgnoringCase(p.templateName, pageName))
                            : (p.templateName == nullptr && p.templateId == pageId))
      return i;
  }
  return -1;
}

void VrVarDisableAll(VrVarRecord* records) {
  if (records == nullptr) return;
  for (VrVarRecord* r = records; !VrVarIsEnd(*r); ++r) r->enable = VRE_DISABLED;
}

void VrVarSetCurrent(const VrVarRecord* record) { g_current = record ? *record : ZeroRecord(); }

const VrVarRecord& VrVarGetCurrent() { return g_current; }

int VrVarSelectIndex(int controlId, const VrVarRecord* records) {
  const int i = VrVarFindIndex(controlId, records);
  if (i >= 0) VrVarSetCurrent(&records[i]);
  return i;
}

int VrVarSelect(int controlId, const VrVarRecord* records) { return VrVarSelectIndex(controlId, records) >= 0 ? 1 : 0; }

void VrVarSetLabels(KpResModule* module, const char* list, VrVarRecord* records, int maximum) {
  if (records == nullptr || list == nullptr || maximum <= 0) return;
  std::vector<char*> lines(static_cast<std::size_t>(maximum), nullptr);
  ResTekstenHandle* handle = nullptr;
  const int n = GetResTeksten(module, list, lines.data(), maximum, &handle);
  for (int i = 0; i < n; ++i) {
    if (lines[i] == nullptr || VrVarIsEnd(records[i])) break;
    VrVarSetLabel(records[i], lines[i]);
  }
  FreeResTeksten(handle);
}

void VrVarSetLabelsById(KpResModule* module, const char* list, VrVarRecord* records, int maximum) {
  if (records == nullptr || list == nullptr || maximum <= 0) return;
  std::vector<char*> lines(static_cast<std::size_t>(maximum), nullptr);
  ResTekstenHandle* handle = nullptr;
  const int n = GetResTeksten(module, list, lines.data(), maximum, &handle);
  for (int i = 0; i < n && lines[i] != nullptr; ++i) {
    const char* semi = std::strchr(lines[i], ';');
    if (semi == nullptr) continue;
    if (VrVarRecord* r = VrVarFind(std::atoi(lines[i]), records)) VrVarSetLabel(*r, semi + 1);
  }
  FreeResTeksten(handle);
}

std::string VrEditAllowedChars(const VrVarRecord& current, bool* allowAll) {
  if (allowAll) *allowAll = false;
  if (current.type == VRV_FLOAT || current.type == VRV_DOUBLE) {
    std::string set = "0123456789+-.,eE ";
    const char sep = GetDecimaalTeken();
    if (set.find(sep) == std::string::npos) set.push_back(sep);
    return set;
  }
  if (VrVarIsInteger(current)) return "0123456789+- ";
  if (allowAll) *allowAll = true;
  return {};
}
