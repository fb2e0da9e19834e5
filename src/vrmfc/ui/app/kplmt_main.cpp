// The program's executable: the grillage program's application object (src/lmtapp/ui).
#include "CLmtApp.h"
#include "CVrVersionInfo.h"
#include "LmtOpstart.h"
#include "kplib_grotepaginas.h"

// The program's version resource, read at start-up by the application-info object.
VR_VERSIE_RESOURCE(LmtIdentiteit{}.releaseMajor, LmtIdentiteit{}.releaseMinor, LmtIdentiteit{}.releaseBuild, kLmtBuildNummer, 0,
                   "Productname=Korvane Vededode\0FileDescription=Liggerroosters: berekening en toetsing\0")

int main(int argc, char** argv)
{
    // The runs the engineer waits on take their memory in large pages, as the unattended run does.
    KPLIB_StartMetGroteGeheugenpaginas(argv);
    CLmtApp app;
    return app.Run(argc, argv);
}
