// Fuzz target: the path splitter.  Any text splits without fault; a path taken out sets to itself again,
// unless the disk has a folder by that name (a folder path then ends in a slash, as it should).  A quote is
// no character of a file name: a text with one is only split, its quoting rules are tested elsewhere.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "kpio_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool map = data[0] & 1, argumenten = data[0] & 2;
  const std::string tekst(reinterpret_cast<const char*>(data + 1), size - 1);
  CCPPath p;
  p.Set(tekst, map, argumenten);
  (void)p.GetDirectoryPartCount();
  (void)p.GetArgumentCount();
  (void)p.GetArgument(-1);
  (void)p.GetFullPathSz();
  const std::string eens = p.GetPath();
  if (!map && !argumenten && tekst.find_first_of(std::string("\0\"", 2)) == std::string::npos) {
    CCPPath q;
    q.Set(eens);
    if (q.GetPath() != eens && !CCPPath_IsDirectory(eens.c_str()) && !CCPPath_IsDirectory(tekst.c_str()))
      std::abort();
  }
  return 0;
}
