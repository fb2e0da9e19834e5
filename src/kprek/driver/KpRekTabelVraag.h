// Model table queries: a table of the analysis model by its table code (6 nodes ... 35 bar end forces), as rows
// of the stored widths, optionally restricted to the rows whose 32-bit key words equal given values and sorted
// on those words.  The rows are an image of the table taken when the query is made (little-endian, fields in
// order, the rest zero); a query is freed with RekFreeTableQuery or replaced by a new query into its slot.
#pragma once

#include <cstdint>
#include <vector>

#include "rek_model.h"

namespace kprekdrv {

struct RekTableQuery {
    std::vector<uint8_t> beeld;           // the table image
    std::vector<const uint8_t*> rijen;    // selected rows in result order (empty without key fields)
    bool heeftRijen = false;
    const uint8_t* basis = nullptr;       // first row of the table
    int32_t breedte = 0;                  // bytes per row
    int32_t aantal = 0;                   // rows in the result
    uint32_t code = 0;
};

// Row width of a table code; 0 for a code the query does not know.
int RekTableRowWidth(int code);
// 0 with the query in *slot; -1 for a null model, an unknown code or a result table marked as not holding the
// current case (RekenModel::tabellenNietActueel) (the slot is then null).  A query held in
// the slot is released first.  Key positions are 1-based word positions; a key value of 0 matches every row.
int RekQueryTable(const kprek::RekenModel* m, int code, const int32_t* posities, const int32_t* waarden, int aantal,
                  RekTableQuery** slot);
// Row i (0-based) of the result, or null.
const uint8_t* RekTableQueryRow(int i, const RekTableQuery* q);
int RekFreeTableQuery(RekTableQuery* q);
// The ordering of the last query with keys: word by word on its key positions, signed; -1, 0 or 1.
int RekCompareQueryRows(const uint8_t* a, const uint8_t* b);

}  // namespace kprekdrv
