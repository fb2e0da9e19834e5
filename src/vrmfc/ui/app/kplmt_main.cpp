// The program's executable: the grillage program's application object (src/lmtapp/ui).
#include "CLmtApp.h"
#include "kplib_grotepaginas.h"

int main(int argc, char** argv)
{
    // The runs the engineer waits on take their memory in large pages, as the unattended run does.
    KPLIB_StartMetGroteGeheugenpaginas(argv);
    CLmtApp app;
    return app.Run(argc, argv);
}
