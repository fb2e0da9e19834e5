// One record of a dialog's variable table in one call: the control, the variable's type and the control's kind,
// the printf format and range, the variable, the kind's parameter, a label of its own and the display factor.
#pragma once

#include "VrFormat.h"

inline VrVarRecord VrVarMaakRecord(int id, int32_t type, int32_t kind, const char* fmt, float lo, float hi, void* var,
                                   int32_t param = 0, const char* label = "", double factor = 1.0)
{
    VrVarRecord r;
    r.controlId = id;
    r.type = type;
    r.kind = kind;
    r.format = fmt;
    r.minimum = lo;
    r.maximum = hi;
    r.variable = var;
    r.param = param;
    r.factor = factor;
    if (label && *label) {
        r.flags = VRF_LABEL;
        VrVarSetLabel(r, label);
    }
    return r;
}
