// dazar_bestand.h - the laid-out pages of a print job as a file (the report file of a
// preview job, read by the paged viewer). Plain UTF-8 lines:
//   KPGPAGINAS 1 <lines per page> <characters per line>
//   P <page number>
//   T <line> <column> <attribute letter or '_'> <font> <text, '\' escaped>
//   L <line> <from column> <to column>
//   F <first line> <lines> <width> <height>        a figure (dazar.h), its primitives follow:
//   D L|V <points> <pen colour> <pen width> <pen style> <fill 0|1> <fill colour> <x y>...
//   D E <x> <y> <rx> <ry> <pen colour> <pen width> <pen style> <fill 0|1> <fill colour>
//   D T <x> <y> <angle> <font> <alignment> <colour> <text, '\' escaped>
#pragma once

#include <string>

struct KpgDocument;

std::string kpg_PaginaBestandTekst(const KpgDocument& doc);
// Reads the pages into doc (replaced only on success); false with a message for damaged
// or foreign content.
bool kpg_LeesPaginaBestandTekst(const std::string& tekst, KpgDocument& doc, std::string* fout = nullptr);
// Writes a report file whole (temporary beside it, renamed over it); refuses a target that
// exists and is no regular file (a device or folder is never replaced).
bool kpg_SchrijfUitvoerBestand(const std::string& pad, const std::string& inhoud);
// The file written atomically (no half-written file under its name) / read.
bool kpg_SchrijfPaginaBestand(const KpgDocument& doc, const std::string& pad);
bool kpg_LeesPaginaBestand(const std::string& pad, KpgDocument& doc, std::string* fout = nullptr);
