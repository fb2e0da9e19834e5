// The input check before an analysis run, for callers without a window: the check's messages are handed to
// the caller instead of a message box.
#pragma once

#include <string>
#include <vector>

#include "KpModel.h"

namespace kprekdrv {

// Runs the input check on m (with its model corrections).  True when the model may be analysed; `fouten`
// receives the error messages and `waarschuwingen` the warnings of the check's list.
bool KpInvoerKontroleStil(KpModel& m, std::vector<std::string>& fouten, std::vector<std::string>& waarschuwingen);

}  // namespace kprekdrv
