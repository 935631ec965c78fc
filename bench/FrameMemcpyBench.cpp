// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of every figure here: one memcpy of a frame's pixels, measured in the same run so
// that the ratios stay comparable on a busy machine.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

void FrameMemcpy(benchmark::State &state)
{
    const auto bytes = std::size_t(state.range(0)) * std::size_t(state.range(1)) * 4;
    std::vector<unsigned char> from(bytes, 1);
    std::vector<unsigned char> to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}

BENCHMARK(FrameMemcpy)->ArgNames({"w", "h"})->Args({800, 600})->Args({1920, 1080});

} // namespace
