// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of the live view: ask whether the screen changed, capture the area around the
// pointer and stretch it into the frame. The screen is the X11 one when LUPORA_SCREEN=x11 (run
// under scripts/with-desktop.sh), otherwise a fake desktop in memory.
#include "graphics/LiveFrameGrabber.h"
#include "magnifier/LiveGeometry.h"
#include "platform/fake/FakeDesktop.h"
#include "platform/loader/DesktopLoader.h"

#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<lupora::Desktop> benchScreen()
{
    if (qEnvironmentVariable("LUPORA_SCREEN") == QLatin1String("x11"))
        return lupora::createDesktop();
    return std::make_unique<lupora::FakeDesktop>(
        lupora::FakeDesktop::testPattern(QSize(2560, 1440)));
}

struct TickSetup
{
    explicit TickSetup(const benchmark::State &state)
        : screen(benchScreen()), grabber(screen->screen()),
          frame(QSize(int(state.range(0)), int(state.range(1))), QImage::Format_RGB32),
          source(lupora::captureRectAround(
              QPoint(640, 512), lupora::captureSizeFor(frame.size(), int(state.range(2)))))
    {
    }

    std::unique_ptr<lupora::Desktop> screen;
    lupora::LiveFrameGrabber grabber;
    QImage frame;
    lupora::Rect source;
};

void report(benchmark::State &state, const QImage &frame, std::int64_t captures)
{
    state.SetBytesProcessed(std::int64_t(state.iterations()) * frame.sizeInBytes());
    state.counters["captured"] =
        benchmark::Counter(double(captures), benchmark::Counter::kAvgIterations);
}

// A moving pointer: every tick captures.
void LiveTick(benchmark::State &state)
{
    TickSetup tick(state);
    std::int64_t captures = 0;
    for (auto _ : state) {
        tick.grabber.invalidate();
        captures += tick.grabber.grabInto(tick.source, tick.frame);
        benchmark::ClobberMemory();
    }
    report(state, tick.frame, captures);
}

// A still pointer over a still screen: after the first tick the capture is skipped.
void LiveTickStillScreen(benchmark::State &state)
{
    TickSetup tick(state);
    tick.grabber.grabInto(tick.source, tick.frame);
    std::int64_t captures = 0;
    for (auto _ : state) {
        captures += tick.grabber.grabInto(tick.source, tick.frame);
        benchmark::ClobberMemory();
    }
    report(state, tick.frame, captures);
}

BENCHMARK(LiveTick)
    ->ArgNames({"w", "h", "zoom"})
    ->Args({800, 600, 200})
    ->Args({800, 600, 100})
    ->Args({1920, 1080, 200})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(LiveTickStillScreen)
    ->ArgNames({"w", "h", "zoom"})
    ->Args({800, 600, 200})
    ->Args({1920, 1080, 200})
    ->Unit(benchmark::kMicrosecond);

} // namespace
