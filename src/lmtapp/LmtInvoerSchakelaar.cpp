// The program's switch of the input tables.
#include "LmtInvoerSchakelaar.h"

LmtInvoerSchakelaar& InvoerSchakelaar() {
    static LmtInvoerSchakelaar s;
    return s;
}
