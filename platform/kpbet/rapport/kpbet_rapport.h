// Printing of the concrete library's messages into a report (the report engine of the drawing library).
// A separate target (kpbet_rapport) so that the concrete library itself needs no report engine.
#pragma once

#include <cstdint>

#include "dazar.h"
#include "kpbet_melding.h"

// Options of the message print (all zero: the defaults). Reserved.
struct KpbetPrintOpties {
  int32_t reserve[4] = {};
};

// The "no value" of a message's position and values, and of the position filter below.
inline constexpr double KPBET_GEEN_WAARDE = -999999999.0;

// Prints the messages of one kind (the report table they belong to) under a report table: one line per
// distinct message, in the order of table and number. positie filters by place: KPBET_GEEN_WAARDE prints all
// messages of the kind, another value only those within 0.5 mm of it. The text is the message's own text, or,
// when it has none, line nummer + 1 of its text table (line 0 is the table's heading); "$VAL" and "$MIN" are
// replaced by the message's value (waarden[0]) and limit (waarden[2]) when it has them. Each line is kept with
// the heading routine kop: at a page break kop(ctx, nullptr) repeats the table's head. Nothing is printed on an
// aborted report. Returns the number of lines printed, or -1 without a context or list.
int KPBET_PrintMeldingen_v2(tagTHDC* ctx, const KpbetMeldingLijst* lijst, double positie, int soort,
                            KpgKopRoutine kop, const KpbetPrintOpties* opties);
