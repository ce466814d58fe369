// Linked into every program of the sanitizer build. Mesa unloads its driver when the last GL
// display closes; LeakSanitizer then finds the driver's own allocations with no library left to
// name them, so no suppression can tell them from ours. Keeping the driver mapped until exit
// leaves them reachable from its globals, and anything it still leaks carries its name.
#include <dlfcn.h>

#ifndef FB_GL_DRIVER
#define FB_GL_DRIVER ""
#endif

__attribute__((constructor)) static void keepGlDriverLoaded(void) {
    if (FB_GL_DRIVER[0] != '\0') {
        (void)dlopen(FB_GL_DRIVER, RTLD_LAZY | RTLD_NODELETE);
    }
}
