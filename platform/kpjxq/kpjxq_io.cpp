// The connections XML file: its version number, under a name with symbolic parts.
//   <?xml version="1.0" encoding="UTF-8"?>
//   <kpjxq><versie>1.23</versie>...</kpjxq>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "kpio_atomic.h"
#include "kpio_file.h"
#include "kpjxq.h"
#include "kplib_folders.h"

namespace {

void VervangAlle(std::string& s, const std::string& wat, const std::string& door) {
  if (wat.empty()) return;
  for (std::size_t p = s.find(wat); p != std::string::npos; p = s.find(wat, p + door.size())) s.replace(p, wat.size(), door);
}

// The process subfolder of the work folder ("~<pid>"), empty when work folders are not per process.
std::string ProcesSubMap() {
  std::string w = VR_GetWerkDir();
  while (!w.empty() && (w.back() == '/' || w.back() == '\\')) w.pop_back();
  const std::size_t p = w.find_last_of("/\\");
  const std::string laatste = p == std::string::npos ? w : w.substr(p + 1);
  return !laatste.empty() && laatste[0] == '~' ? laatste : std::string();
}

}  // namespace

std::string KPJXQ_ExpandXmlFileName(const char* szXmlFile) {
  if (szXmlFile == nullptr) return {};
  std::string naam = szXmlFile;
  const std::string sub = ProcesSubMap();
  VervangAlle(naam, "\\%ProcessIdSubDir%\\", sub.empty() ? "\\" : "\\" + sub + "\\");
  VervangAlle(naam, "%USER%", KPLIB_GetComputerUserName());
  return VR_NativePath(naam);
}

bool KPJXQ_IO_XmlFileVersie(IO_KODE mode, const char* szXmlFile, float* versie) {
  if (versie == nullptr || szXmlFile == nullptr || *szXmlFile == '\0' || (mode != FLOAD && mode != FSAVE)) return false;
  const std::string naam = KPJXQ_ExpandXmlFileName(szXmlFile);
  pugi::xml_document doc;
  const bool bestaat = VR_FileExists(naam.c_str());
  const pugi::xml_parse_result gelezen = bestaat ? doc.load_file(naam.c_str()) : pugi::xml_parse_result();
  if (bestaat && !gelezen) return false;  // damaged (or unreadable): not read and never overwritten
  pugi::xml_node wortel = doc.child("kpjxq");
  if (mode == FLOAD) {
    const char* tekst = wortel.child("versie").child_value();
    float v = 0;
    const char* eind = tekst + std::strlen(tekst);
    const auto [p, ec] = std::from_chars(tekst, eind, v);
    if (ec != std::errc() || p != eind || p == tekst || !std::isfinite(v)) return false;
    *versie = v;
    return true;
  }
  if (!std::isfinite(*versie)) return false;
  if (!wortel) {
    if (doc.first_child()) return false;  // another kind of XML file: not ours to replace
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    wortel = doc.append_child("kpjxq");
  }
  pugi::xml_node v = wortel.child("versie");
  if (!v) v = wortel.prepend_child("versie");
  char buf[32];
  const auto [p, ec] = std::to_chars(buf, buf + sizeof buf, *versie);
  if (ec != std::errc()) return false;
  v.text().set(std::string(buf, p).c_str());
  std::ostringstream uit;
  doc.save(uit, "  ", pugi::format_default, pugi::encoding_utf8);
  return VR_WriteFileAtomic(naam, uit.str());
}
