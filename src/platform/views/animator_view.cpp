/*
 * Giving a clip rewinds it, Step advances the time as a share of the clip's duration, and Show
 * writes each track's value into its property. The time itself runs on past 1; only the share
 * shown is wrapped for a loop or held at the end.
 */
#include "platform/views/animator_view.h"

#include <QQmlProperty>
#include <cmath>

double Track::ValueAt(double progress) const {
    const qsizetype last = values.size() - 1;
    // Three values without times stand at 0, 0.5 and 1, so progress 0.25 lies halfway between the
    // first two.
    const auto timeOf = [&](qsizetype key) { return times.value(key, double(key) / double(last)); };
    for (qsizetype key = 0; key < last; ++key) {
        if (progress >= timeOf(key + 1)) continue;
        const double share = (progress - timeOf(key)) / (timeOf(key + 1) - timeOf(key));
        return std::lerp(values[key], values[key + 1], easing.valueForProgress(share));
    }
    // Reached past the last key or with a single value; an empty list gives 0.
    return values.value(last);
}

void AnimatorView::SetController(AnimationClip* clip) {
    controller = clip;
    normalizedTime = 0;
    playing = clip != nullptr;
    if (playing && isComponentComplete()) Show(0);
}

void AnimatorView::Play(const QString& clipName) {
    const auto clip = std::ranges::find(clips, clipName, &AnimationClip::name);
    if (clip == clips.end()) return qWarning("There is no clip \"%s\"", qUtf8Printable(clipName));
    SetController(*clip);
}

void AnimatorView::Step(float frameTime) {
    if (!playing || !controller) return;
    const double before = normalizedTime;
    // The lower bound keeps a duration of 0 from dividing by zero.
    normalizedTime += frameTime * speed / std::max(controller->duration, 1e-3f);
    // The frame that crosses 1 still passes, so the end is shown and finished is emitted once.
    if (!controller->loop && before >= 1) return;
    Show(controller->loop ? std::fmod(normalizedTime, 1) : std::min(normalizedTime, 1.0));
    if (std::floor(normalizedTime) > std::floor(before)) emit finished(controller->name);
}

void AnimatorView::Show(double share) {
    SetProgress(share);
    QObject* const ownTarget = target ? target.data() : parentItem();
    for (const Track* track : controller->tracks) {
        QQmlProperty::write(track->target ? track->target.data() : ownTarget, track->property,
                            track->ValueAt(share));
    }
}

REGISTER_QML_TYPE(Track)
REGISTER_QML_TYPE(AnimationClip)
REGISTER_QML_TYPE(AnimatorView)
#include "moc_animator_view.cpp"
