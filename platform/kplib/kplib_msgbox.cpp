// Message boxes of the common library: the installed interface, the headless default and the log.
#include "kplib_msgbox.h"

#include "kplib_texts.h"

namespace {

struct MessageBoxState {
  kplib::HeadlessMessageBoxUi headless;
  kplib::MessageBoxUi* installed = nullptr;
  std::vector<kplib::LoggedMessageBox> log;
  int questionsAllowed = 1;
  int messageBoxOn = 0;
};

MessageBoxState& State() {
  static MessageBoxState state;
  return state;
}

// The caption used when the caller gives none: the product name of the
// string table (1090), or the plain program name before any binding.
std::string ProductCaption() {
  if (auto name = LoadResString(nullptr, 1090)) return *name;
  return "Vededode";
}

}  // namespace

namespace kplib {

int HeadlessMessageBoxUi::Show(const MessageBoxRequest& request) {
  if (!queued_.empty()) {
    int answer = queued_.front();
    queued_.pop_front();
    return answer;
  }
  return DefaultMessageBoxAnswer(request.type);
}

MessageBoxUi* SetMessageBoxUi(MessageBoxUi* ui) {
  MessageBoxUi* before = State().installed ? State().installed : &State().headless;
  State().installed = ui;
  return before;
}

MessageBoxUi& GetMessageBoxUi() {
  return State().installed ? *State().installed : State().headless;
}

HeadlessMessageBoxUi& GetHeadlessMessageBoxUi() { return State().headless; }

const std::vector<LoggedMessageBox>& MessageBoxLog() { return State().log; }
void ClearMessageBoxLog() { State().log.clear(); }

int DefaultMessageBoxAnswer(unsigned type) {
  switch (type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE: return IDIGNORE;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDCANCEL;
    case MB_CANCELTRYCONTINUE: return IDCONTINUE;
    default: return IDOK;
  }
}

bool MayShowMessageBox() { return KPLIB_AreQuestionsAllowed() == 1 || isMessageBoxOn() != 0; }

bool CanAskUser() { return MayShowMessageBox() && State().installed != nullptr; }

}  // namespace kplib

int KPLIB_AreQuestionsAllowed() { return State().questionsAllowed; }
void KPLIB_SetQuestionsAllowed(int allowed) { State().questionsAllowed = allowed ? 1 : 0; }
int isMessageBoxOn() { return State().messageBoxOn; }
void setMessageBoxOn(int on) { State().messageBoxOn = on ? 1 : 0; }

int KPLIB_Intern_BCG_MessageBox(void* owner, const char* text, const char* caption, unsigned type) {
  kplib::LoggedMessageBox entry;
  entry.request.owner = owner;
  entry.request.text = text ? text : "";
  entry.request.caption = caption ? caption : ProductCaption();
  entry.request.type = type;
  entry.shown = kplib::MayShowMessageBox();
  entry.answer = entry.shown ? kplib::GetMessageBoxUi().Show(entry.request) : kplib::DefaultMessageBoxAnswer(type);
  State().log.push_back(entry);
  return entry.answer;
}

int VrMessageBoxRegular(void* owner, const char* text, const char* caption, unsigned type) {
  return KPLIB_Intern_BCG_MessageBox(owner, text, caption, type);
}

int VrMessageBoxAfx(const char* text, unsigned type, unsigned /*helpId*/) {
  return KPLIB_Intern_BCG_MessageBox(nullptr, text, nullptr, type);
}
