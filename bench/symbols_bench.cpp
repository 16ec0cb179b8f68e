// Assembles sources of many labels in memory: lookups must not slow down as the table grows.
#include <benchmark/benchmark.h>

#include <string>

#include "MemoryHost.h"

namespace {

std::string LabelSource(int labels) {
  std::string src;
  for (int i = 0; i < labels; ++i) src += "L" + std::to_string(i) + ":\n";
  return src;
}

void BM_Labels(benchmark::State& state) {
  const std::string src = LabelSource(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    zoviv::AsmRun run;
    run.host.AddFile("main.pic", src);
    zoviv::RunBothPasses(run);
    if (!run.ok) state.SkipWithError("assembly failed");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Labels)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
