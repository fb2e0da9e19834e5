// Message boxes and questions of the common library, behind one replaceable interface.
//
// The core never shows a window itself: every box goes through the installed
// MessageBoxUi. Without an installed interface the headless one answers each
// box with the default of its type. Every request, shown or suppressed, is
// recorded in the message-box log so that tests and batch runs can see what
// would have been asked.
#pragma once

#include <deque>
#include <string>
#include <vector>

// Box types (low four bits: the buttons; next four bits: the icon).
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_CANCELTRYCONTINUE = 0x6;
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_TYPEMASK = 0xF;
inline constexpr unsigned MB_ICONMASK = 0xF0;

// Answers (the button pressed).
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDTRYAGAIN = 10;
inline constexpr int IDCONTINUE = 11;

namespace kplib {

// One message box as the program asks for it. Texts are UTF-8.
struct MessageBoxRequest {
  void* owner = nullptr;   // owner window, or null
  std::string text;
  std::string caption;
  unsigned type = MB_OK;
};

// What shows a box and returns the button pressed. The application installs
// its user-interface implementation at start-up.
class MessageBoxUi {
 public:
  virtual ~MessageBoxUi() = default;
  virtual int Show(const MessageBoxRequest& request) = 0;
};

// The headless implementation: answers with a queued answer when a test has
// queued one, otherwise with the default answer of the box type.
class HeadlessMessageBoxUi final : public MessageBoxUi {
 public:
  int Show(const MessageBoxRequest& request) override;
  void QueueAnswer(int answer) { queued_.push_back(answer); }
  void ClearQueuedAnswers() { queued_.clear(); }

 private:
  std::deque<int> queued_;
};

// Installs the interface that shows boxes (not owned); null reinstalls the
// headless one. Returns the interface that was installed before.
MessageBoxUi* SetMessageBoxUi(MessageBoxUi* ui);
MessageBoxUi& GetMessageBoxUi();
HeadlessMessageBoxUi& GetHeadlessMessageBoxUi();

// One entry of the message-box log.
struct LoggedMessageBox {
  MessageBoxRequest request;
  bool shown = false;  // false: suppressed, the default answer was taken
  int answer = 0;
};
const std::vector<LoggedMessageBox>& MessageBoxLog();
void ClearMessageBoxLog();

// The default answer of a box type when no question may be asked:
// abort/retry/ignore -> IDIGNORE; yes/no(/cancel) -> IDYES; retry/cancel ->
// IDCANCEL; cancel/try again/continue -> IDCONTINUE; any other -> IDOK.
int DefaultMessageBoxAnswer(unsigned type);

// True when a box may be shown now (questions allowed or boxes switched on).
bool MayShowMessageBox();
// True when a question reaches a user: boxes may be shown and an interface is installed (the window's, or a
// test's). Without one (the unattended run) a box only takes its default answer.
bool CanAskUser();

}  // namespace kplib

// Questions allowed: 1 (default) or 0. The automatic self-test and the
// unattended output run switch questions off.
int KPLIB_AreQuestionsAllowed();
void KPLIB_SetQuestionsAllowed(int allowed);
// Message boxes switched on even when questions are not allowed (default 0).
int isMessageBoxOn();
void setMessageBoxOn(int on);

// Shows a box through the installed interface when boxes may be shown; else
// records it and returns the default answer. A null caption means the product
// name. Texts are UTF-8.
int KPLIB_Intern_BCG_MessageBox(void* owner, const char* text, const char* caption, unsigned type);
int VrMessageBoxRegular(void* owner, const char* text, const char* caption, unsigned type);
int VrMessageBoxAfx(const char* text, unsigned type, unsigned helpId);
