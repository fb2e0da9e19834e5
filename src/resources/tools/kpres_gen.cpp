// Build-time generator: turns the UTF-8 table and string sources into the embedded Windows-1252 resource data.
//
// Usage: kpres_gen <output.cpp> <stringtable.txt> <list of table files> [<list of dialog files>]
// A table file is named after its table ("IDTXT_VREXCEPTION.txt") or its
// number ("20100.txt"). Its text is stored as it stands, carriage returns
// removed and a closing line feed added when missing. The string table has
// one entry per line, "<number><TAB><text>", with the escapes \n, \t and \\;
// empty lines and lines starting with '#' are skipped.
// A dialog file is named after its dialog's number ("13200.txt") or name
// ("ABORTDLGBOX.txt") and holds tab-separated lines: "caption", "size",
// "style", "rowstretch", "colstretch" and one line per control,
// "<kind>[+option...] <id> <row> <column> <rows> <columns> <text>". The
// generator checks the lines and stores the file like a table.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& msg) {
  std::cerr << "kpres_gen: " << msg << "\n";
  std::exit(1);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read " + path);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Unicode code points of the bytes 0x80..0x9F in Windows-1252 (0 = unassigned).
constexpr uint16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int ToCp1252(uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] != 0 && kCp1252High[i] == cp) return 0x80 + i;
  return -1;
}

// UTF-8 -> Windows-1252; fails the build with the file and line on bad input.
std::string Convert(const std::string& utf8, const std::string& where) {
  std::string out;
  int line = 1;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    uint32_t cp;
    size_t n;
    if (c < 0x80) { cp = c; n = 1; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; n = 2; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; n = 3; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; n = 4; }
    else Fail(where + ":" + std::to_string(line) + ": invalid UTF-8");
    if (i + n > utf8.size()) Fail(where + ":" + std::to_string(line) + ": truncated UTF-8");
    for (size_t k = 1; k < n; ++k) {
      unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
      if ((cc & 0xC0) != 0x80) Fail(where + ":" + std::to_string(line) + ": invalid UTF-8");
      cp = (cp << 6) | (cc & 0x3F);
    }
    int b = ToCp1252(cp);
    if (b < 0) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
      Fail(where + ":" + std::to_string(line) + ": character " + buf + " has no Windows-1252 form");
    }
    if (b == '\n') ++line;
    if (b == 0) Fail(where + ":" + std::to_string(line) + ": NUL character");
    out.push_back(static_cast<char>(b));
    i += n;
  }
  return out;
}

std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".txt") == 0) base.resize(base.size() - 4);
  return base;
}

std::string Literal(const std::string& bytes) {
  std::string out = "\"";
  int col = 0;
  for (unsigned char c : bytes) {
    if (c == '\\' || c == '"' || c == '?' || c < 0x20 || c >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
      col += 4;
    } else {
      out.push_back(static_cast<char>(c));
      ++col;
    }
    if (c == '\n' || col > 100) {
      out += "\"\n    \"";
      col = 0;
    }
  }
  out += "\"";
  return out;
}

struct Item {
  int id = 0;
  std::string name;
  std::string data;
};

const std::set<std::string> kControlKinds = {"static", "edit", "list", "combo", "check", "radio", "button",
                                             "group", "spin", "progress", "tabs", "tree", "line", "frame"};
const std::set<std::string> kControlOptions = {"readonly", "multiline", "default", "edit", "checkable", "password",
                                               "right", "linestyle", "plain"};

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return parts;
    start = tab + 1;
  }
}

bool IsInteger(const std::string& s) {
  size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
  return i < s.size() && s.find_first_not_of("0123456789", i) == std::string::npos;
}

// Checks the lines of one dialog file; fails the build on the first fault.
void CheckDialog(const std::string& text, const std::string& path) {
  std::istringstream in(text);
  int lineNr = 0;
  bool caption = false;
  std::set<int> ids;
  for (std::string line; std::getline(in, line);) {
    ++lineNr;
    const std::string where = path + ":" + std::to_string(lineNr) + ": ";
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f = SplitTabs(line);
    if (f[0] == "caption") {
      if (f.size() != 2) Fail(where + "expected caption<TAB>text");
      caption = true;
    } else if (f[0] == "size" || f[0] == "rowstretch" || f[0] == "colstretch") {
      if (f.size() != 3 || !IsInteger(f[1]) || !IsInteger(f[2])) Fail(where + "expected " + f[0] + " and two numbers");
    } else if (f[0] == "style") {
      for (size_t i = 1; i < f.size(); ++i)
        if (f[i] != "child" && f[i] != "vscroll") Fail(where + "unknown style " + f[i]);
    } else {
      std::vector<std::string> kind;
      std::istringstream k(f[0]);
      for (std::string part; std::getline(k, part, '+');) kind.push_back(part);
      if (kind.empty() || !kControlKinds.count(kind[0])) Fail(where + "unknown control kind " + f[0]);
      for (size_t i = 1; i < kind.size(); ++i)
        if (!kControlOptions.count(kind[i])) Fail(where + "unknown option " + kind[i]);
      if (f.size() != 7) Fail(where + "a control line has kind, id, row, column, rows, columns and text");
      for (int i = 1; i <= 5; ++i)
        if (!IsInteger(f[i])) Fail(where + "field " + std::to_string(i + 1) + " is no number");
      const int id = std::stoi(f[1]);
      if (id > 0 && !ids.insert(id).second) Fail(where + "control id " + f[1] + " used twice");
    }
  }
  if (!caption) Fail(path + ": a dialog needs a caption line");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5)
    Fail("usage: kpres_gen <output.cpp> <stringtable.txt> <table list> [<dialog list>]");
  std::vector<Item> tables;
  std::set<std::string> names;
  std::set<int> numbers;
  std::istringstream list(ReadFile(argv[3]));
  for (std::string path; std::getline(list, path);) {
    if (path.empty()) continue;
    std::string base = BaseName(path);
    Item item;
    bool digits = !base.empty() && base.find_first_not_of("0123456789") == std::string::npos;
    if (digits) {
      item.id = std::stoi(base);
      if (item.id < 1) Fail(path + ": a table number must be at least 1");
      if (!numbers.insert(item.id).second) Fail(path + ": table number used twice");
    } else {
      if (base.empty() || base.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-") != std::string::npos)
        Fail(path + ": a table name holds letters, digits and underscores only");
      for (char& c : base)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (!names.insert(base).second) Fail(path + ": table name used twice (names ignore case)");
      item.name = base;
    }
    std::string text;
    for (char c : ReadFile(path))
      if (c != '\r') text.push_back(c);
    if (!text.empty() && text.back() != '\n') text.push_back('\n');
    item.data = Convert(text, path);
    tables.push_back(std::move(item));
  }

  std::map<int, std::string> strings;
  std::istringstream sin(ReadFile(argv[2]));
  int lineNr = 0;
  for (std::string line; std::getline(sin, line);) {
    ++lineNr;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::string where = std::string(argv[2]) + ":" + std::to_string(lineNr);
    size_t tab = line.find('\t');
    if (tab == std::string::npos) Fail(where + ": expected <number><TAB><text>");
    std::string num = line.substr(0, tab);
    if (num.empty() || num.find_first_not_of("0123456789") != std::string::npos) Fail(where + ": bad number");
    int id = std::stoi(num);
    if (id < 1 || id > 65535) Fail(where + ": string numbers run from 1 to 65535");
    std::string text;
    for (size_t i = tab + 1; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        char e = line[++i];
        if (e == 'n') text.push_back('\n');
        else if (e == 't') text.push_back('\t');
        else if (e == '\\') text.push_back('\\');
        else Fail(where + ": unknown escape");
      } else {
        text.push_back(line[i]);
      }
    }
    if (!strings.emplace(id, Convert(text, where)).second) Fail(where + ": string number used twice");
  }

  std::vector<Item> dialogs;
  if (argc == 5) {
    std::set<std::string> dnames;
    std::set<int> dnumbers;
    std::istringstream dlist(ReadFile(argv[4]));
    for (std::string path; std::getline(dlist, path);) {
      if (path.empty()) continue;
      std::string base = BaseName(path);
      Item item;
      if (!base.empty() && base.find_first_not_of("0123456789") == std::string::npos) {
        item.id = std::stoi(base);
        if (item.id < 1 || item.id > 65535) Fail(path + ": a dialog number runs from 1 to 65535");
        if (!dnumbers.insert(item.id).second) Fail(path + ": dialog number used twice");
      } else {
        if (base.empty() || base.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
          Fail(path + ": a dialog name holds letters, digits and underscores only");
        for (char& c : base)
          if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!dnames.insert(base).second) Fail(path + ": dialog name used twice (names ignore case)");
        item.name = base;
      }
      std::string text;
      for (char c : ReadFile(path))
        if (c != '\r') text.push_back(c);
      if (!text.empty() && text.back() != '\n') text.push_back('\n');
      CheckDialog(text, path);
      item.data = Convert(text, path);
      dialogs.push_back(std::move(item));
    }
  }

  std::ostringstream out;
  out << "// Generated by kpres_gen from src/resources: do not edit.\n#include \"kplmttn_api.h\"\n\n"
         "namespace kpres {\n\nconst Entry kTables[] = {\n";
  for (const Item& t : tables)
    out << "  {" << t.id << ", \"" << t.name << "\",\n    " << Literal(t.data) << ", " << t.data.size() << "u},\n";
  if (tables.empty()) out << "  {0, \"\", \"\", 0u},\n";
  out << "};\nconst unsigned kTableCount = " << tables.size() << "u;\n\nconst Entry kStrings[] = {\n";
  for (const auto& [id, data] : strings)
    out << "  {" << id << ", \"\", " << Literal(data) << ", " << data.size() << "u},\n";
  if (strings.empty()) out << "  {0, \"\", \"\", 0u},\n";
  out << "};\nconst unsigned kStringCount = " << strings.size() << "u;\n\nconst Entry kDialogs[] = {\n";
  for (const Item& d : dialogs)
    out << "  {" << d.id << ", \"" << d.name << "\",\n    " << Literal(d.data) << ", " << d.data.size() << "u},\n";
  if (dialogs.empty()) out << "  {0, \"\", \"\", 0u},\n";
  out << "};\nconst unsigned kDialogCount = " << dialogs.size() << "u;\n\n}  // namespace kpres\n";

  std::string text = out.str();
  std::ofstream f(argv[1], std::ios::binary);
  f << text;
  if (!f) Fail(std::string("cannot write ") + argv[1]);
  return 0;
}
