// The program's own start: nothing is left out, whatever the environment says.
#include "StartupOptions.h"

StartupOptions StartupOptions::fromEnvironment()
{
    return {};
}
