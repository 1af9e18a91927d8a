#pragma once

#include "platform/behaviour.h"
#include "platform/views/image_view.h"
#include "platform/views/scroll_list_view.h"
#include "platform/views/text_view.h"

// These hold keys of the text table.
struct FAQMstChild {
    QString title;
    QString detail;
};

struct FAQMst {
    QString title;
    QList<FAQMstChild> faqMstChildList;
};

// A line that a tap opens and closes; its arrow flips with it.
class FAQRow : public SceneObject {
    Q_OBJECT
    SCENE_REF(TextView, titleText)
    SCENE_REF(ImageView, arrowImage)
    VIEW_PROPERTY(bool, isOpen, IsOpen, false)

public:
    void Open(bool open);
    Q_INVOKABLE void OpenButton() { Open(!IsOpen()); }
};

// A question, which opens to its answer.
class FAQItemChild : public FAQRow {
    Q_OBJECT
    SCENE_REF(TextView, detailText)

public:
    void Initialize(const FAQMstChild& faqMst);
};

// A heading, which opens to its questions.
class FAQItem : public FAQRow {
    Q_OBJECT
    SCENE_REF(QQmlComponent, faqItemChild)
    SCENE_REF(QQuickItem, questions)

public:
    void Initialize(const FAQMst& faqMst);
};

// The frequently asked questions, built afresh and closed each time that they are shown.
class FAQManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(ScrollListView, scrollRect)
    SCENE_REF(QQmlComponent, faqItem)
    // Shows inspectorMstList in place of the built-in questions.
    SCENE_VALUE(bool, useInspector, false)

public:
    QList<FAQMst> inspectorMstList;

    static QList<FAQMst> BuiltInList();

protected:
    void OnEnable() override;
};
