// A benchmark build's start: the ingredients QUORBLE_BENCH_OFF names are left out.
#include "StartupOptions.h"

StartupOptions StartupOptions::fromEnvironment()
{
    return parse(qEnvironmentVariable("QUORBLE_BENCH_OFF"));
}
