#pragma once

#include "platform/behaviour.h"
#include "platform/views/text_view.h"

// Gives a text the font of the interface language. A text without a font of its own follows the language by
// itself, so only one that has been given another needs this.
class FontManager : public Behaviour {
    Q_OBJECT

public:
    static inline QPointer<FontManager> Incetanse;

    static QString FontDefault() { return "SC"; }  // Chinese
    static QString FontChange() { return "JP"; }   // Japanese and English

    static void SetFont(TextView* text);
    void ChinieseSet(TextView* text);
    TextView* ChinieseSetProp(TextView* text);

protected:
    void Awake() override { Incetanse = this; }

private:
    Routine Redraw(QPointer<TextView> text);
};
