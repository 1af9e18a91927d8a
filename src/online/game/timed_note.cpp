/*
 * Shows words and hides them after a delay; each call stops the delay before it, which would
 * otherwise hide the new words early.
 */
#include "online/game/timed_note.h"

void TimedNote::Show(const QString& words, float closeTimer) {
    SetText(words);
    SetActive(true);
    closing.Stop();
    closing = Invoke(closeTimer, [this] { SetActive(false); });
}

REGISTER_QML_TYPE(TimedNote)
#include "moc_timed_note.cpp"
