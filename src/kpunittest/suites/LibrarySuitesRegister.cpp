// Registration of the outside libraries' suite entries and their hand-written procedures.
#include "KpUnitTestRunner.h"
#include "LibrarySuites.h"

namespace kpunittest {

void RegisterLoadsSuite();

void RegisterLibrarySuites()
{
    RegisterLoadsSuite();
    RegisterSuite("KPBEL", UnitTest_KPBEL_Main);
}

}  // namespace kpunittest
