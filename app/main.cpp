#include "App.h"
#include "Options.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // The GL driver takes and frees blocks of a few hundred KiB at the top of the heap every frame; under
    // the default 128 KiB trim threshold each frame handed them back to the kernel and faulted them in
    // again (two brk calls a frame and a quarter of the main thread's time in a window).
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
    Options options;
    if (auto code = ParseOptions(argc, argv, options)) return *code;
    App app(options);
    return app.Run();
}
