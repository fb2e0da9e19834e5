// The entry point of the benchmark programs: they start as the program does (heap on 2 MB pages), so that a
// benchmark measures the code the way the engineer's run executes it.
#include <benchmark/benchmark.h>

#include "kplib_grotepaginas.h"

int main(int argc, char** argv)
{
    KPLIB_StartMetGroteGeheugenpaginas(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
