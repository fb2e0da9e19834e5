// Message boxes whose text comes from a text table, and boxes with the caller's text.
#include "VrResMessage.h"

#include <cstdarg>
#include <cstdio>

#include "kplib_texts.h"

namespace {

std::optional<std::string> SplitMessage(const std::optional<std::string>& text, std::string* caption) {
  if (!text) return std::nullopt;
  const size_t lf = text->find('\n');
  if (lf == std::string::npos || lf + 1 >= text->size()) return std::nullopt;  // no second line
  if (caption) *caption = text->substr(0, lf);
  return text->substr(lf + 1);
}

int ShowFormatted(void* owner, const std::optional<std::string>& message, const std::string& caption,
                  unsigned type, const std::string& naam, va_list args) {
  if (!message) {
    kplib::MeldOntbrekendeTekst("message box " + naam);
    return IDOK;
  }
  char buffer[1024] = {};
  std::vsnprintf(buffer, sizeof buffer, message->c_str(), args);  // truncates at 1023 characters
  return VrShowMessageBox(owner, type, buffer, caption.c_str());
}

}  // namespace

std::optional<std::string> VrLoadResMessage(KpModule module, const char* name, std::string* caption) {
  return SplitMessage(LoadResTekst(module, name), caption);
}

std::optional<std::string> VrLoadResMessage(KpModule module, int id, std::string* caption) {
  return SplitMessage(LoadResTekst(module, id), caption);
}

int VrResMessageBox(void* owner, KpModule module, const char* name, unsigned type, ...) {
  std::string caption;
  const auto message = VrLoadResMessage(module, name, &caption);
  va_list args;
  va_start(args, type);
  const int answer = ShowFormatted(owner, message, caption, type, name ? name : "", args);
  va_end(args);
  return answer;
}

int VrResMessageBox(void* owner, KpModule module, int id, unsigned type, ...) {
  std::string caption;
  const auto message = VrLoadResMessage(module, id, &caption);
  va_list args;
  va_start(args, type);
  const int answer = ShowFormatted(owner, message, caption, type, std::to_string(id), args);
  va_end(args);
  return answer;
}

int VrShowMessageBox(void* owner, unsigned type, const char* message, const char* caption) {
  // The common library shows the box when boxes may be shown and otherwise
  // records it and answers with the default of the type.
  return KPLIB_Intern_BCG_MessageBox(owner, message ? message : "", caption ? caption : "", type);
}

int VrMessageBox(void* owner, const char* text, const char* caption, unsigned type) {
  return KPLIB_Intern_BCG_MessageBox(owner, text ? text : "", caption, type);
}

int VrDefaultMessageBoxAnswer(unsigned type) { return kplib::DefaultMessageBoxAnswer(type); }
