/*
 * Wraps actions and log lines as work for the frame loop's queue.
 */
#include "platform/social_task.h"

#include "platform/frame_loop.h"
#include "platform/log.h"

void SocialTask::Run(std::function<void()> action) {
    if (action) FrameLoop::Instance().Post(std::move(action));
}

void SocialTask::Log(const QString& text) {
    // The text is captured by value, because the caller's string may be gone when the action runs.
    if (!text.isEmpty()) Run([text] { Log::Info(text); });
}

void SocialTask::LogError(const QString& text) {
    if (!text.isEmpty()) Run([text] { Log::Error(text); });
}

void SocialTask::Init() {
    const bool made = Log::Guarded("SocialTask", &FrameLoop::Instance);
    made ? Log::Info("SocialTaskを生成しました") : Log::Error("SocialTaskの生成に失敗しました");
}
