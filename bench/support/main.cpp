/*
 * Runs the registered benchmarks and prints the figures made from their results on standard
 * output, one a line. `Collector` reports the runs on standard error, which keeps them out of the
 * figures, and files them in `results`. `figures` is called once all have run, as it may compare
 * one benchmark with another.
 */
#include "bench/support/Figures.h"
#include "platform/base/Log.h"
#include "support/TestApplication.h"

#include <benchmark/benchmark.h>

#include <iostream>

namespace velquo::bench {
namespace {

/// Shows every run on standard error, and keeps what it has measured.
class Collector : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(OO_None) { SetOutputStream(&std::cerr); }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregates over repetitions are left out, and so are failed runs, whose figures then
            // count as not measured.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                keep(run);
        }
    }

    Results results;

private:
    void keep(const Run& run) {
        Results::Values values{run.counters.begin(), run.counters.end()};
        // The accumulated time is in seconds: 0.05 s over 10 iterations gives 5 ms. For a
        // benchmark with manual time, it is the sum of the times it has set.
        values[Results::TIME] = 1000 * run.real_accumulated_time / static_cast<double>(run.iterations);
        const benchmark::BenchmarkName& name = run.run_name;
        // The full name would also hold settings such as "iterations:5000", which `figures` should
        // not have to repeat.
        results.add(name.args.empty() ? name.function_name : name.function_name + '/' + name.args, std::move(values));
    }
};

void runProgram() {
    const test::TestApplication application;
    setLogSink([](const QString&) {});
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // bench/run --against reads the figures in full, and makes the table itself.
    const bool asFields = qEnvironmentVariable("VELQUO_BENCH_FIGURES") == "fields";
    for (const Figure& figure : figures(collector.results))
        std::cout << (asFields ? figure.fields() : figure.row()).toStdString() << '\n';
}

} // namespace
} // namespace velquo::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        velquo::bench::runProgram();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    benchmark::Shutdown();
}
