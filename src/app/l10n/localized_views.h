#pragma once

#include "platform/behaviour.h"
#include "platform/views/image_view.h"
#include "platform/views/text_view.h"

// Shows one sprite for each language on `image`, by default its parent.
class LocalizationImage : public Behaviour {
    Q_OBJECT
    OPTIONAL_SCENE_REF(ImageView, image)
    SCENE_VALUE(QStringList, imageList, QStringList())

public:
    void ChangeImage();

protected:
    void OnEnable() override;
};

// Binds `text`, by default its parent, to the text of a numbered key.
class LocalizationUGUICustom : public Behaviour {
    Q_OBJECT
    OPTIONAL_SCENE_REF(TextView, text)
    SCENE_VALUE(QString, addHeader, QString())
    SCENE_VALUE(int, key, 0)

protected:
    void OnEnable() override;
};
