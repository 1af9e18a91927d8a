#pragma once

#include "platform/behaviour.h"

// Words that stay for a while and take no taps. PassingNote.qml and SpeechBubble.qml are its looks.
class TimedNote : public Behaviour {
    Q_OBJECT
    VIEW_PROPERTY(QString, text, Text, QString())

public:
    // Replaces the words that it still shows.
    Q_INVOKABLE void Show(const QString& words, float closeTimer);

private:
    RoutineHandle closing;
};
