#include "App.h"
#include "Options.h"

int main(int argc, char** argv) {
    Options options;
    if (auto code = ParseOptions(argc, argv, options)) return *code;
    App app(options);
    return app.Run();
}
