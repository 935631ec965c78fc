// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest-pixel stretch of one live frame: the capture of an 800 x 600 view at a zoom,
// enlarged to the view. Bytes processed count the destination, as for the memcpy baseline.
#include "graphics/NearestStretcher.h"
#include "platform/fake/FakeDesktop.h"

#include <benchmark/benchmark.h>

namespace {

void StretchToFrame(benchmark::State &state)
{
    const QSize view(800, 600);
    const int zoom = int(state.range(0));
    const QImage source = lupora::FakeDesktop::testPattern(
        QSize(view.width() * 100 / zoom, view.height() * 100 / zoom));
    QImage frame(view, QImage::Format_RGB32);
    lupora::NearestStretcher stretcher;
    for (auto _ : state) {
        stretcher.stretch(source, frame);
        benchmark::DoNotOptimize(frame.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * frame.sizeInBytes());
}

BENCHMARK(StretchToFrame)->ArgName("zoom")->Arg(150)->Arg(200)->Arg(1000);

} // namespace
