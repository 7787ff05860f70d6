/*
 * Collects timings frame by frame while a replay runs and turns them into printed figures, with
 * process start and peak memory read from Linux's /proc. The caller opens each frame with
 * BeginFrame, calls StepDone right after the simulation step and closes with EndFrame. A frame's
 * time is stored only when the next BeginFrame arrives, so the last one stays open until Print
 * ends it at the time EndFrame noted. CPU figures come from the calling thread's clock, so these
 * calls belong on one thread.
 */
#include "BenchmarkReport.h"

#include "HeapUse.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace {

// Nearest-rank pick; the vector is taken by value because sorting reorders it. Ten values at q
// 0.95 give 0.95 * 9 + 0.5 = 9.05, so index 9; q 0.5 gives index 5, the upper of the two middle
// ones.
double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

double Max(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The resident set's high-water mark from the kernel, in bytes (0 where /proc is missing).
size_t PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            size_t kib = 0;
            status >> kib;
            return kib * 1024;
        }
        // Skips the rest of the line so that the next word read is a key again.
        status.ignore(4096, '\n');
    }
    return 0;
}

// Seconds since the process started, from the kernel's start time (clock ticks since boot).
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')'); // the command name may hold spaces
    if (close == std::string::npos) return 0;
    // Past the parenthesis and a space the text starts at field 3, so the loop drops fields 3 to
    // 21 and leaves field 22, the start time, next.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return 0;
    // The start time counts from boot with suspended time included, hence this clock: 5000 ticks
    // at 100 a second are 50 s, so a reading of 52.5 gives 2.5 s.
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    double now = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9;
    return now - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

constexpr double kMiB = 1024.0 * 1024.0;

} // namespace

BenchmarkReport::BenchmarkReport(std::string mode) : mode_(std::move(mode)) {}

double BenchmarkReport::ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BenchmarkReport::BeginFrame() {
    auto now = Clock::now();
    if (inFrame_) {
        frameMs_.push_back(std::chrono::duration<double, std::milli>(now - frameStart_).count());
    } else if (frameMs_.empty()) {
        // The first frame also opens the whole run, the span behind fps and CPU per frame.
        start_ = now;
        cpuStart_ = ThreadCpuSeconds();
    }
    frameStart_ = now;
    frameCpuStart_ = ThreadCpuSeconds();
    inFrame_ = true;
}

void BenchmarkReport::StepDone() {
    stepMs_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - frameStart_).count());
    stepCpuMs_.push_back((ThreadCpuSeconds() - frameCpuStart_) * 1000.0);
}

void BenchmarkReport::EndFrame() {
    end_ = Clock::now();
    cpuEnd_ = ThreadCpuSeconds();
    if (sinceStartAtFirstFrame_ == 0) {
        firstFrameMs_ = std::chrono::duration<double, std::milli>(end_ - frameStart_).count();
        sinceStartAtFirstFrame_ = SecondsSinceProcessStart();
    }
}

void BenchmarkReport::Print(std::FILE* out) const {
    // The last frame ends where the run does.
    std::vector<double> frames = frameMs_;
    if (inFrame_) frames.push_back(std::chrono::duration<double, std::milli>(end_ - frameStart_).count());
    double seconds = std::chrono::duration<double>(end_ - start_).count();
    size_t n = frames.size();
    double perFrameCpu = n ? (cpuEnd_ - cpuStart_) * 1000.0 / static_cast<double>(n) : 0;
    std::fprintf(out, "benchmark %s: %zu frames in %.2f s, %.1f fps\n", mode_.c_str(), n, seconds,
                 seconds > 0 ? static_cast<double>(n) / seconds : 0);
    std::fprintf(out, "benchmark frame time ms: p50 %.3f  p95 %.3f  max %.3f\n", Percentile(frames, 0.5),
                 Percentile(frames, 0.95), Max(frames));
    std::fprintf(out, "benchmark step time ms: p50 %.3f  p95 %.3f  max %.3f\n", Percentile(stepMs_, 0.5),
                 Percentile(stepMs_, 0.95), Max(stepMs_));
    std::fprintf(out, "benchmark step CPU ms: p50 %.3f  p95 %.3f  max %.3f\n", Percentile(stepCpuMs_, 0.5),
                 Percentile(stepCpuMs_, 0.95), Max(stepCpuMs_));
    std::fprintf(out, "benchmark first frame ms: %.1f, shown %.2f s after the process started\n",
                 firstFrameMs_, sinceStartAtFirstFrame_);
    std::fprintf(out, "benchmark main-thread CPU per frame ms: %.3f\n", perFrameCpu);
    std::fprintf(out, "benchmark peak memory MiB: %.1f resident, %.1f of it C++ heap of ours (now %.1f)\n",
                 static_cast<double>(PeakResidentBytes()) / kMiB, static_cast<double>(HeapUse::peak()) / kMiB,
                 static_cast<double>(HeapUse::current()) / kMiB);
}
