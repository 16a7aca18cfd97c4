#include "platform/base/Log.h"
#include "support/TestApplication.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const velquo::test::TestApplication application;
    velquo::setLogSink([](const QString&) {});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
