// The program's executable: the grillage program's application object (src/lmtapp/ui).
#include "CLmtApp.h"

int main(int argc, char** argv)
{
    CLmtApp app;
    return app.Run(argc, argv);
}
