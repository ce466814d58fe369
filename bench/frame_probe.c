// Loaded into a window run with LD_PRELOAD by process_bench: notes on standard error when the
// first, the second and the last frame were handed to the display (CLOCK_MONOTONIC), and how many there were,
// so start-up and exit can be timed from outside on any build of the program.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>

typedef struct SDL_Window SDL_Window;

static long long first_ns = -1;
static long long last_ns = -1;
static long long frames = 0;

static long long now_ns(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    static void (*real)(SDL_Window*) = 0;
    if (!real) {
        real = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    }
    real(window);
    last_ns = now_ns();
    if (first_ns < 0) {
        first_ns = last_ns;
        fprintf(stderr, "probe first_frame_ns=%lld\n", first_ns);
    } else if (frames == 1) {
        fprintf(stderr, "probe second_frame_ns=%lld\n", last_ns);
    }
    ++frames;
}

__attribute__((destructor)) static void report(void) {
    fprintf(stderr, "probe last_frame_ns=%lld frames=%lld\n", last_ns, frames);
}
