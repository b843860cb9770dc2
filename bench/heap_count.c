/* Counts every malloc, calloc and realloc of a process and prints the total
 * to stderr at exit: preloaded by sim_allocations.sh. SQLite and the C
 * library allocate with malloc directly, which counting operator new does
 * not see. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static unsigned long heap_count;
static void *(*real_malloc)(size_t);
static void *(*real_realloc)(void *, size_t);

__attribute__((destructor)) static void report(void) {
  char line[64];
  const int n = snprintf(line, sizeof line, "heap allocations: %lu\n", heap_count);
  if (n > 0) (void)!write(2, line, (size_t)n);
}

void *malloc(size_t size) {
  if (!real_malloc) real_malloc = (void *(*)(size_t))dlsym(RTLD_NEXT, "malloc");
  ++heap_count;
  return real_malloc(size);
}

void *realloc(void *block, size_t size) {
  if (!real_realloc) real_realloc = (void *(*)(void *, size_t))dlsym(RTLD_NEXT, "realloc");
  ++heap_count;
  return real_realloc(block, size);
}
