// dazar_extra.h - further print calls of the report half: word-wrapped lines and the table
// calls that fill empty columns and cut unused rows.
#pragma once

#include "dazar.h"

// Formats like kpg_Printf (C locale) and prints the text word-wrapped into lines of at most
// `breedte` characters: the first line starts with `eerste`, every further line with
// `inspring` blanks and `vervolg`. A word longer than a line is cut.
void kpg_PrintfAutoWrap(tagTHDC* ctx, const char* eerste, const char* vervolg, int inspring, int breedte,
                        const char* format, ...);
// The number of characters of the widest trimmed cell text of a column.
int kpg_TableMaxColPrintWidth(const KpgTabel* tabel, int kolom);
// Sets every cell of a column to the text.
void kpg_TableFillCol(KpgTabel* tabel, int kolom, const char* tekst);
// Keeps the first `rijen` rows (at least the header rows).
void kpg_TableZetAantalRijen(KpgTabel* tabel, int rijen);
