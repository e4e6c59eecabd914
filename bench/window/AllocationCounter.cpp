// Counts a whole process's heap allocations (every thread's, the GL driver's included) and the
// pictures it swaps onto the screen, for scripts/figures. Loaded with LD_PRELOAD into the game or
// the bare window; at SIGUSR2 it writes "allocations: A swaps: S" (the counts so far) to stderr,
// so the script takes the difference over the seconds it measures.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>

struct SDL_Window;

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {

std::atomic<unsigned long> allocations{0};
std::atomic<unsigned long> swaps{0};

void Count() { allocations.fetch_add(1, std::memory_order_relaxed); }

// Only what a signal handler may call: digits by hand, one write.
char* Put(char* at, const char* text) {
    while (*text != '\0') *at++ = *text++;
    return at;
}
char* Put(char* at, unsigned long value) {
    char digits[24];
    int n = 0;
    do digits[n++] = static_cast<char>('0' + value % 10);
    while ((value /= 10) != 0);
    while (n > 0) *at++ = digits[--n];
    return at;
}
void Report(int) {
    char line[80];
    char* at = Put(line, "allocations: ");
    at = Put(at, allocations.load());
    at = Put(at, " swaps: ");
    at = Put(at, swaps.load());
    at = Put(at, "\n");
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, static_cast<size_t>(at - line));
}

struct Install {
    Install() { signal(SIGUSR2, Report); }
} install;

}  // namespace

extern "C" {

void* malloc(size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, size_t size) {
    Count();
    return __libc_realloc(pointer, size);
}
void* memalign(size_t alignment, size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, size_t alignment, size_t size) {
    void* pointer = memalign(alignment, size);
    if (pointer == nullptr) return 12;  // ENOMEM
    *out = pointer;
    return 0;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swaps.fetch_add(1, std::memory_order_relaxed);
    real(window);
}

}  // extern "C"
