// Writes the program's pile-block file from the drawn pile symbols: vrpaal_maak <VRPAAL.DXF>.
#include <cstdio>
#include <fstream>

#include "PaalBlokken.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: vrpaal_maak <VRPAAL.DXF>\n");
        return 2;
    }
    std::ofstream f(argv[1], std::ios::binary);
    f << MaakPaalBlokkenDxf();
    return f.good() ? 0 : 1;
}
