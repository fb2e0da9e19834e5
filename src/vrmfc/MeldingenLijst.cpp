// Message lists: composing numbered messages, de-duplication, counting and showing them together.
#include "MeldingenLijst.h"

#include <cstdarg>
#include <cstdio>
#include <new>

#include "VrResMessage.h"
#include "kpio_strfmt.h"
#include "kplib_selftest.h"
#include "kplib_texts.h"

namespace {

constexpr int kFirstKpdgrNumber = 130;   // from here on missing texts come from "KPDGR_MELDINGEN"
constexpr std::size_t kBoxMax = 999;     // characters of one box

}  // namespace

bool MeldingenLijst_Add(MeldingenLijst* list, int kind, int number, const char* table, ...) {
  std::string bron = table ? table : "";
  std::string format = table ? KPLIB_GetResTekst(KPLIB_GetTxtLib(), table, number) : std::string();
  if (format.empty() && number >= kFirstKpdgrNumber) {
    bron = "KPDGR_MELDINGEN";
    format = KPLIB_GetResTekst(KPLIB_GetTxtLib(), "KPDGR_MELDINGEN", number);
  }
  format = kplib::MeldingFormaat(format, bron, number);
  char buffer[512] = {};
  va_list args;
  va_start(args, table);
  // Numbers in the C locale, whatever the process locale says.
  VR_VsnprintfC(buffer, sizeof buffer, format.c_str(), args);
  va_end(args);
  return MeldingenLijst_AddText(list, kind, number, buffer);
}

bool MeldingenLijst_AddText(MeldingenLijst* list, int kind, int number, const char* text) {
  if (!list) return false;
  if (MeldingenLijst_Bevat(list, kind, number, text)) return true;
  try {
    MeldingenLijstItem item;
    item.number = number;
    item.kind = kind;
    item.hasText = text != nullptr;
    if (text) item.text = text;
    list->items.push_back(std::move(item));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool MeldingenLijst_Bevat(const MeldingenLijst* list, int kind, int number, const char* text) {
  if (!list) return false;
  for (const MeldingenLijstItem& item : list->items) {
    if (item.number != number || item.kind != kind) continue;
    if (!text ? !item.hasText : (item.hasText && item.text == text)) return true;
  }
  return false;
}

void MeldingenLijst_Tel(const MeldingenLijst* list, int* errors, int* warnings) {
  int e = 0, w = 0;
  if (list)
    for (const MeldingenLijstItem& item : list->items) (item.kind >= 6 ? e : w)++;
  if (errors) *errors = e;
  if (warnings) *warnings = w;
}

void MeldingenLijst_Toon(void* owner, const char* caption, MeldingenLijst* list) {
  if (!list || list->items.empty()) return;
  std::string box;
  for (const MeldingenLijstItem& item : list->items) {
    if (!item.hasText) continue;
    if (!box.empty() && box.size() + item.text.size() + 3 > kBoxMax) {
      VrMessageBox(owner, box.c_str(), caption, MB_OK);
      box.clear();
    }
    box += item.text;
    box += "\r\n";
  }
  if (!box.empty()) {
    VrMessageBox(owner, box.c_str(), caption, MB_OK);
    if (kplib::IsUnattendedRun()) KPLIB_VrTest_AddTekstMelding(box.c_str());
  }
  MeldingenLijst_Vrij(list);
}

void MeldingenLijst_Vrij(MeldingenLijst* list) {
  if (!list || KPLIB_GetKeepStatus_InvKontrMeldingen() != 0) return;
  list->items.clear();
  list->items.shrink_to_fit();
}
