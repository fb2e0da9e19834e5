// Paths as text: drive, folder, title, extension and command arguments, for the Windows forms the files use.
#include "kpio_path.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <sys/stat.h>

#include "kpio_file.h"

namespace {

constexpr std::size_t kMaxPath = 259;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string TrimWhite(const std::string& text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && IsWhite(text[b])) ++b;
  while (e > b && IsWhite(text[e - 1])) --e;
  return text.substr(b, e - b);
}

std::string TrimLeadingWhite(const std::string& text) {
  std::size_t b = 0;
  while (b < text.size() && IsWhite(text[b])) ++b;
  return text.substr(b);
}

// Position of the first blank outside double quotes, or npos.
std::size_t ArgumentsStart(const std::string& text) {
  bool inQuotes = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') inQuotes = !inQuotes;
    else if (text[i] == ' ' && !inQuotes) return i;
  }
  return std::string::npos;
}

// The native form of a path text for the file-system calls here: the file layer's conversion
// ("\" read as "/", a drive through the drive map, otherwise not found).
std::string NativeForm(const std::string& path) { return VR_NativePath(path); }

bool NativeIsDirectory(const std::string& native) {
  struct stat st {};
  return !native.empty() && ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// ---- CCPPath::CArgument ----

void CCPPath::CArgument::Set(const std::string& text) {
  std::string n;
  bool slash = false;
  for (char c : text) {
    if (c == '/') slash = true;
    else n += c;
  }
  if (slash) switchChar = '/';
  std::string m;
  bool dash = false;
  for (char c : n) {
    if (c == '-') dash = true;
    else m += c;
  }
  if (dash) switchChar = '-';
  name.clear();
  for (char c : m) {
    if (c != ' ') name += c;
  }
}

std::string CCPPath::CArgument::GetText() const {
  std::string text;
  if (!name.empty()) {
    text += ' ';
    text += switchChar;
    text += name;
  }
  if (!value.empty()) {
    text += ' ';
    if (value.find(' ') != std::string::npos) text += '"' + value + '"';
    else text += value;
  }
  return text;
}

// ---- CCPPath ----

CCPPath::CCPPath(const std::string& path, bool isDirectory, bool withArguments) {
  Set(path.c_str(), isDirectory, withArguments);
}

CCPPath CCPPath::CCPPath_sz(const char* path, bool isDirectory, bool withArguments) {
  CCPPath p;
  p.Set(path, isDirectory, withArguments);
  return p;
}

void CCPPath::Set(const char* path, bool isDirectory, bool withArguments) {
  const std::string text = path == nullptr ? std::string() : std::string(path);
  if (CCPPath_IsDirectory(text.c_str())) isDirectory = true;

  given_.clear();
  drive_.clear();
  directory_.clear();
  title_.clear();
  extension_.clear();
  argumentString_.clear();
  components_.clear();
  componentsSplit_ = false;
  arguments_.clear();
  argumentsParsed_ = false;
  relative_ = false;

  given_ = text;
  std::string work = text.substr(0, std::min(text.size(), kMaxPath));

  if (withArguments) {
    const std::size_t start = ArgumentsStart(work);
    if (start != std::string::npos) {
      std::size_t argBegin = start;
      while (argBegin < work.size() && work[argBegin] == ' ') ++argBegin;
      argumentString_ = work.substr(argBegin);
      std::size_t cut = start;
      while (cut > 0 && work[cut - 1] == ' ') --cut;
      work.erase(cut);
    }
  }

  // A path with blanks comes quoted from a command line or a typed field: that one pair is removed.  A text
  // in any other form is a path as it is, so that a path taken back out (GetPath) sets to itself again.
  if (work.size() >= 2 && work.front() == '"' && work.back() == '"') {
    const std::string_view binnen = std::string_view(work).substr(1, work.size() - 2);
    if (binnen.find('"') == std::string_view::npos && binnen.find(' ') != std::string_view::npos)
      work = std::string(binnen);
  }
  if (work.empty()) return;

  std::size_t pos = 0;
  if (work.size() >= 2 && IsAsciiLetter(work[0]) && work[1] == ':') {
    drive_ = work.substr(0, 2);
    pos = 2;
  }
  const std::size_t lastSep = work.find_last_of("\\/");
  std::string last;
  if (lastSep != std::string::npos && lastSep >= pos) {
    directory_ = work.substr(pos, lastSep + 1 - pos);
    last = work.substr(lastSep + 1);
  } else {
    last = work.substr(pos);
  }
  for (char& c : directory_) {
    if (c == '/') c = '\\';
  }
  if (!directory_.empty()) relative_ = directory_[0] != '\\';

  // Windows drops the dots at the end of a file name ("a.b." is "a.b"): without them the name splits the same
  // way again when the path is set from its own parts.
  if (!isDirectory)
    while (!last.empty() && last.back() == '.') last.pop_back();
  const std::size_t dot = last.rfind('.');
  const std::string title = dot == std::string::npos ? last : last.substr(0, dot);
  const std::string ext = dot == std::string::npos ? std::string() : last.substr(dot + 1);

  if (isDirectory) {
    directory_ = CCPPath_AppendSlash(CCPPath_AppendSlash(directory_) + last);
    return;
  }
  title_ = title;
  if (!title_.empty()) extension_ = ext;
}

void CCPPath::SplitDirectories() {
  if (componentsSplit_ || directory_.empty()) return;
  componentsSplit_ = true;
  std::size_t pos = 0;
  if (directory_.size() >= 2 && directory_[0] == '\\' && directory_[1] == '\\') pos = 2;
  else if (directory_[0] == '\\') pos = 1;
  while (pos < directory_.size()) {
    const std::size_t sep = directory_.find('\\', pos);
    if (sep == std::string::npos) break;
    components_.push_back(directory_.substr(pos, sep - pos));
    pos = sep + 1;
  }
}

std::string CCPPath::GetDirectoryPart(int index) {
  if (index < 0) return directory_;
  SplitDirectories();
  if (static_cast<std::size_t>(index) >= components_.size()) return std::string();
  return components_[static_cast<std::size_t>(index)];
}

int CCPPath::GetDirectoryPartCount() {
  SplitDirectories();
  return static_cast<int>(components_.size());
}

std::string CCPPath::GetPath(bool withArguments, bool givenText) {
  std::string path = givenText ? given_ : drive_ + directory_ + title_ + GetExtension();
  if (withArguments) path += GetArgument(-1);
  return path;
}

const char* CCPPath::GetFullPathSz() {
  fullPathCache_ = GetPath(false, false);
  return fullPathCache_.c_str();
}

std::string CCPPath::GetLongPath() {
  const std::string native = NativeForm(GetPath(false, false));
  if (native.empty()) return std::string();
  char resolved[PATH_MAX];
  if (::realpath(native.c_str(), resolved) == nullptr) return std::string();
  return resolved;
}

bool CCPPath::DirectoryExists() const { return NativeIsDirectory(NativeForm(GetDriveDirectory())); }

void CCPPath::ParseArguments() {
  if (argumentsParsed_ || argumentString_.empty()) return;
  argumentsParsed_ = true;

  std::string copy = TrimWhite(argumentString_) + " ";
  CArgument scratch;
  std::string pendingName;
  std::string pendingValue;
  auto flush = [&]() {
    scratch.Set(pendingName);
    scratch.value = pendingValue;
    arguments_.push_back(scratch);
    pendingName.clear();
    pendingValue.clear();
  };

  for (;;) {
    const std::size_t p0 = copy.find_first_of(" \"");
    if (p0 == std::string::npos) break;
    std::size_t p = p0;
    if (copy[p] == '"') {
      const std::size_t close = copy.find('"', p + 1);
      if (close == std::string::npos) break;
      pendingValue = copy.substr(p + 1, close - p - 1);
      p = close;
    } else {
      const std::string token = copy.substr(0, p);
      if (!copy.empty() && (copy[0] == '/' || copy[0] == '-')) {
        if (!pendingName.empty()) flush();
        pendingName = token;
      } else {
        pendingValue = token;
      }
    }
    if (!pendingValue.empty()) flush();
    copy = TrimLeadingWhite(copy.substr(p + 1));
  }
  if (!pendingName.empty()) flush();
}

int CCPPath::GetArgumentCount() {
  ParseArguments();
  return static_cast<int>(arguments_.size());
}

std::string CCPPath::GetArgument(int index, bool name) {
  ParseArguments();
  if (index < 0) {
    if (argumentString_.empty()) {
      std::string text;
      for (const CArgument& a : arguments_) text += a.GetText();
      argumentString_ = TrimLeadingWhite(text);
    }
    return argumentString_;
  }
  if (static_cast<std::size_t>(index) >= arguments_.size()) return std::string();
  const CArgument& a = arguments_[static_cast<std::size_t>(index)];
  return name ? a.name : a.value;
}

void CCPPath::AppendDirectory(const std::string& text) {
  directory_ = CCPPath_AppendSlash(directory_) + CCPPath_AppendSlash(text);
}

std::string CCPPath::SetExtension(const std::string& text) {
  extension_ = text;
  return GetPath(false, false);
}

// ---- Free functions ----

std::string CCPPath_AppendSlash(const std::string& text, bool forward) {
  if (text.empty() || IsSeparator(text.back())) return text;
  return text + (forward ? '/' : '\\');
}

std::string CCPPath_StripSlash(const std::string& text) {
  if (!text.empty() && IsSeparator(text.back())) return text.substr(0, text.size() - 1);
  return text;
}

std::string CCPPath_ReplaceExtension(const std::string& path, const std::string& extension) {
  // Only a '.' inside the file name starts its extension; a leading '.' (".hidden") does not.
  const std::size_t nameStart = [&] {
    const std::size_t sep = path.find_last_of("\\/:");
    return sep == std::string::npos ? std::size_t{0} : sep + 1;
  }();
  std::size_t dot = path.rfind('.');
  if (dot != std::string::npos && dot <= nameStart) dot = std::string::npos;
  const std::string base = dot == std::string::npos ? path : path.substr(0, dot);
  if (extension.find('.') != std::string::npos) return base + extension;
  return base + "." + extension;
}

bool CCPPath_IsDirectory(const char* path) {
  if (path == nullptr || *path == '\0') return false;
  return NativeIsDirectory(NativeForm(path));
}

bool CCPPath_CreateDirectoryTree(const char* path) {
  if (path == nullptr || *path == '\0') return false;
  const std::string d = CCPPath_StripSlash(CCPPath(std::string(path)).GetDriveDirectory());
  const std::string native = NativeForm(d);
  if (native.empty()) return false;
  if (::mkdir(native.c_str(), 0777) == 0) return true;
  if (errno == EEXIST) return NativeIsDirectory(native);
  if (errno != ENOENT) return false;
  // The parent is missing: make it first, then try once more.
  const std::string parent = CCPPath_StripSlash(CCPPath(d).GetDriveDirectory());
  if (parent.empty() || parent == d) return false;
  if (!CCPPath_CreateDirectoryTree(d.c_str())) return false;
  return ::mkdir(native.c_str(), 0777) == 0 || (errno == EEXIST && NativeIsDirectory(native));
}
