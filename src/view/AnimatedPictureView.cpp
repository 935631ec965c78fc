// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/AnimatedPictureView.h"

#include "controls/FlickerlessPaintBox.h"

namespace lupora {

AnimatedPictureView::AnimatedPictureView(TFlickerlessPaintBox &view, const ViewOverlays &overlays)
    : StillPictureView(view, SavedAs::Picture, overlays)
{
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &AnimatedPictureView::showNextFrame);
}

void AnimatedPictureView::start(std::shared_ptr<const Animation> animation)
{
    stop();
    if (!animation || animation->frameCount() == 0)
        return;
    m_animation = std::move(animation);
    m_playback = std::make_unique<AnimationPlayback>(*m_animation);
    m_composer = m_animation->newComposer();
    setPicture(m_composer->compose(0));
    if (m_playback->isRunning())
        m_frameTimer.start(m_playback->delayMs());
}

void AnimatedPictureView::stop()
{
    m_frameTimer.stop();
    m_composer.reset();
    m_playback.reset();
    m_animation.reset();
}

void AnimatedPictureView::showNextFrame()
{
    // Hidden in the tray nobody sees the frames: the current one waits for the window.
    if (!view().window()->isVisible()) {
        m_frameTimer.start(m_playback->delayMs());
        return;
    }
    if (!m_playback->advance())
        return; // an animation that does not loop stays on its last frame
    setPicture(m_composer->compose(m_playback->frameIndex()));
    if (m_playback->isRunning())
        m_frameTimer.start(m_playback->delayMs());
}

} // namespace lupora
