// What a --benchmark run prints at its end: frames, fps, frame and step times (p50, p95, max), the
// main thread's CPU per frame, the first frame (how long it took, how long after the process started)
// and the peak memory. Frame time runs from one frame's start to the next
// (pacing included); step time is the simulation's share of it (Runtime::Step).
#pragma once
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

class BenchmarkReport {
  public:
    explicit BenchmarkReport(std::string mode);
    void BeginFrame();
    void StepDone();
    void EndFrame();
    // One line per figure, each starting with "benchmark".
    void Print(std::FILE* out) const;

  private:
    using Clock = std::chrono::steady_clock;
    static double ThreadCpuSeconds();

    std::string mode_;
    std::vector<double> frameMs_;
    std::vector<double> stepMs_;
    std::vector<double> stepCpuMs_; // the main thread's own time in the step, without preemption
    Clock::time_point start_{}, frameStart_{}, end_{};
    double cpuStart_ = 0, cpuEnd_ = 0;
    double firstFrameMs_ = 0, sinceStartAtFirstFrame_ = 0; // the first level frame, drawn
    double frameCpuStart_ = 0;
    bool inFrame_ = false;
};
