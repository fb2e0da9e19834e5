// The connections part of the steel library: base plates (EN 1993-1-8 6.2.5), the anchorage type of an
// anchor, and the version of a connections XML file. Units N, mm, N/mm2.
#pragma once

#include <cstdint>
#include <string>

#include "kpstl.h"

// File mode of the read and write functions.
using IO_KODE = int32_t;
enum : IO_KODE { FLOAD = 0, FSAVE = 1 };

// Anchor types of the connections part and the anchorage types of EN 1992 that they map to.
using TYPE_ANKER = int32_t;
enum : TYPE_ANKER { ANKER_RECHT = 0, ANKER_HAAK = 1, ANKER_LUS = 2, ANKER_INGELIJMD = 3, ANKER_ANKERPLAAT = 4 };
using EN2_TYPE_VERANKERING = int32_t;
enum : EN2_TYPE_VERANKERING {
  VERANKERING_GEEN = 0, VERANKERING_RECHT = 1, VERANKERING_HAAK = 2, VERANKERING_ANKERPLAAT = 4
};

// The loaded area a1 x b1 of the foundation under a base plate a x b with the edge distances ar, br to the
// concrete edge and the foundation depth h: a1 = min(a + 2 ar, 3 a, a + h), b1 likewise.   6.2.5(7)
void KPJXQ_Voetplaat_kb_a1b1(float a, float b, float ar, float br, float h, float* a1, float* b1);
// The concentration factor k_j = sqrt(a1 b1 / (a b)) (at most 3); 0 for an invalid plate.   6.2.5(7)
float KPJXQ_Voetplaat_kb(float a, float b, float ar, float br, float h);
// The anchorage type of an anchor: straight 1, hooked 2, anchor plate 4; 0 for types without one.
EN2_TYPE_VERANKERING KPJXQ_BepAnkerType(TYPE_ANKER eTypeAnkerJXQ);

// Writes (FSAVE) or reads (FLOAD) the version number of a connections XML file. The name may hold
// "%USER%" (the computer user name) and "\%ProcessIdSubDir%\" (the process subfolder of the work
// folder); nothing else is expanded. Writing replaces the file whole and keeps its other content; a
// damaged file is not overwritten. A missing or damaged file, or a file without a version, is a failure
// that leaves *versie unchanged. Returns true on success.
bool KPJXQ_IO_XmlFileVersie(IO_KODE mode, const char* szXmlFile, float* versie);
// The name of a connections file with the two symbolic parts expanded (native separators).
std::string KPJXQ_ExpandXmlFileName(const char* szXmlFile);
