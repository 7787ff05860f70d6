// Runs one of the modes of the norix executable over the engine runtime.
#pragma once
#include "Options.h"

#include "engine/core/Runtime.h"

#include <memory>

class App {
  public:
    explicit App(Options options);
    int Run();

  private:
    int RunHeadless();
    void Boot();
    void PrintSummary() const;
    void Trace() const;

    Options options_;
    std::unique_ptr<engine::Runtime> runtime_;
};
