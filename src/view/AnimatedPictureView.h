// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/Animation.h"
#include "codecs/AnimationPlayback.h"
#include "view/StillPictureView.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace lupora {

// An animated picture file as the view's source: the still picture view showing each frame for
// the frame's own delay. An animation that does not loop stays on its last frame. While the window
// is hidden the frames wait; while another source is chosen the animation stops.
class AnimatedPictureView : public QObject, public StillPictureView
{
    Q_OBJECT

public:
    AnimatedPictureView(TFlickerlessPaintBox &view, const ViewOverlays &overlays);

    void setChosen(bool chosen) override
    {
        if (!chosen)
            stop();
    }

    // Starts `animation` on its first frame; nothing animates a null one.
    void start(std::shared_ptr<const Animation> animation);
    // Stops the frames (another source is chosen or the file's picture is gone).
    void stop();

    bool isAnimating() const { return m_frameTimer.isActive(); }
    int frameIndex() const { return m_playback ? m_playback->frameIndex() : 0; }

private:
    void showNextFrame();

    std::shared_ptr<const Animation> m_animation; // outlives the composer over it
    std::unique_ptr<AnimationComposer> m_composer;
    std::unique_ptr<AnimationPlayback> m_playback;
    QTimer m_frameTimer;
};

} // namespace lupora
