// Registration of the outside libraries' suite entries and their hand-written procedures.
#include "KpUnitTestRunner.h"
#include "LibrarySuites.h"

namespace kpunittest {

void RegisterLoadsSuite();
void RegisterSteelSuite();
void RegisterProfileSuite();
void RegisterConnectionSuites();
void RegisterBoltRowForces();
void RegisterClassificationSweep();
void RegisterBoredPileCases();
void RegisterSteelFireSeries();
void RegisterSigmabeamDetailTests();
void RegisterConcreteSuite();
void RegisterConcreteBarTests();
void RegisterConcreteSectionTests();

void RegisterLibrarySuites()
{
    RegisterLoadsSuite();
    RegisterSuite("KPBEL", UnitTest_KPBEL_Main);
    RegisterSteelSuite();
    RegisterConnectionSuites();
    RegisterBoltRowForces();
    RegisterClassificationSweep();
    RegisterSteelFireSeries();
    RegisterSigmabeamDetailTests();
    RegisterSuite("KPSTL", UnitTest_KPSTL_Main);
    RegisterConcreteSuite();
    RegisterConcreteBarTests();
    RegisterConcreteSectionTests();
    RegisterBoredPileCases();
    RegisterSuite("KPBET", UnitTest_KPBET_Main);
    RegisterProfileSuite();
    RegisterSuite("KPPRF", UnitTest_KPPRF_Main);
}

}  // namespace kpunittest
