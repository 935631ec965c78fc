// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting a still picture: the visible 1920 x 1080 part of a 1920 x 1080 picture at a zoom,
// drawn by StillPictureView::paint through a painter on a 1920 x 1080 32-bit image, which is
// the window's own buffer on the direct-surface path. Bytes processed count the painted frame,
// as for the memcpy baseline (FrameMemcpy/w:1920/h:1080) in the same run.
//
// With margin 0 the window image and the picture are two buffers of one size, whose rows lie at
// the same offsets within their memory pages: the worst case for the 100 % copy, whose loads
// then wait on stores that only look related (4K aliasing). A window's buffer is usually wider
// than the view in it (margin 16: the view drawn at the left of a slightly wider window), which
// shows the usual case.
#include "controls/FlickerlessPaintBox.h"
#include "platform/fake/FakeDesktop.h"
#include "view/StillPictureView.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr QSize kFrame(1920, 1080);

// The widgets need an application; one without a screen keeps the figures free of a server.
void ensureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 3;
    static char name[] = "lupora_bench";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char *argv[] = {name, platformOption, platform, nullptr};
    static QApplication application(argc, argv);
}

void PaintStillPicture(benchmark::State &state)
{
    ensureApplication();
    const int zoom = int(state.range(0));
    const int margin = int(state.range(1));
    lupora::TFlickerlessPaintBox box;
    const QSize zoomed(int(qint64(kFrame.width()) * zoom / 100),
                       int(qint64(kFrame.height()) * zoom / 100));
    box.resize(zoomed);
    const lupora::ViewOverlays noOverlays;
    lupora::StillPictureView view(box, lupora::StillPictureView::SavedAs::Picture, noOverlays);
    view.setPicture(lupora::FakeDesktop::testPattern(kFrame));
    view.setZoom(zoom);

    // Scrolled to the middle of the zoomed picture, as far as it reaches past the frame.
    const QPoint scroll((zoomed.width() - kFrame.width()) / 2,
                        (zoomed.height() - kFrame.height()) / 2);
    const QRect visible(scroll, kFrame); // the margin on the right stays as it is
    QImage window(kFrame + QSize(margin, 0), QImage::Format_RGB32);
    window.fill(Qt::black);
    QPainter painter(&window);
    painter.translate(-scroll);
    if (!lupora::TFlickerlessPaintBox::directSurface(painter).image) {
        state.SkipWithError("the painter offers no direct surface");
        return;
    }
    for (auto _ : state) {
        view.paint(painter, visible);
        benchmark::DoNotOptimize(window.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kFrame.width() * kFrame.height() *
                            4);
}

BENCHMARK(PaintStillPicture)
    ->ArgNames({"zoom", "margin"})
    ->ArgsProduct({{100, 250, 3200}, {0, 16}});

} // namespace
