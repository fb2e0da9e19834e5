// A titled block of a resource text printed into a report: the text's "#" lines are print commands ("#V<n>":
// keep the next n lines together), a line starting with "^" is the attribute string of the line after it, the
// first other line is the title (font 3, underlined), the rest the body (font 2).
#pragma once

#include <cstdint>

#include "kplib_taal.h"

struct tagTHDC;

// Prints the text `naam` of the module (null: the bound resource library) with its norm alternatives resolved
// for `norm`. A missing text prints nothing.
void VrPrintResTeksten(tagTHDC* ctx, KpModule module, const char* naam, int16_t norm);
// One command line: "#V<n>" (or "#v<n>") keeps the next n lines together (a missing or unreadable number counts
// as 1); any other command is ignored.
void VrPrintResTekstCommand(tagTHDC* ctx, const char* regel);
