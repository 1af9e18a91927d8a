/*
 * Builds the question list as two levels of rows from text-table keys: the manager creates a row
 * for each group, and that row creates its questions under itself. The built-in keys are derived
 * from the group sizes, so the numbering here and in the text table must agree.
 */
#include "app/settings/faq_manager.h"

#include "app/l10n/localization.h"
#include "platform/scenes.h"

namespace {
// A count's position sets its group's number, so inserting one in front renumbers the later
// groups.
constexpr std::array kQuestionsInGroup{2, 2, 2, 2, 4, 2, 3};
}

void FAQRow::Open(bool open) {
    SetIsOpen(open);
    arrowImage->SetLocalScale({1, open ? -1.0f : 1.0f});
}

void FAQItemChild::Initialize(const FAQMstChild& faqMst) {
    setObjectName(faqMst.title);
    titleText->SetText(Localization::GetText(faqMst.title));
    detailText->SetText(Localization::GetText(faqMst.detail));
}

void FAQItem::Initialize(const FAQMst& faqMst) {
    setObjectName(faqMst.title);
    titleText->SetText(Localization::GetText(faqMst.title));
    for (const FAQMstChild& question : faqMst.faqMstChildList) {
        Scenes::Instantiate<FAQItemChild>(faqItemChild, questions)->Initialize(question);
    }
}

QList<FAQMst> FAQManager::BuiltInList() {
    QList<FAQMst> groups;
    for (const int count : kQuestionsInGroup) {
        FAQMst group{QString("q%1").arg(groups.size() + 1)};
        for (int number = 1; number <= count; ++number) {
            const QString question = QString("%1_%2_").arg(group.title).arg(number);
            // The fourth question of the fifth group gets the title key q5_4_1 and the detail key
            // q5_4_2.
            group.faqMstChildList.append({question + '1', question + '2'});
        }
        groups.append(group);
    }
    return groups;
}

void FAQManager::OnEnable() {
    // OnEnable can run again; without this the rows would pile up.
    scrollRect->Clear();
    // The conditional makes a temporary list, which lives until the loop ends.
    for (const FAQMst& group : useInspector ? inspectorMstList : BuiltInList()) {
        Scenes::Instantiate<FAQItem>(faqItem, scrollRect->content)->Initialize(group);
    }
    scrollRect->SetVerticalNormalizedPosition(1);
}

REGISTER_QML_TYPE(FAQRow)
REGISTER_QML_TYPE(FAQItemChild)
REGISTER_QML_TYPE(FAQItem)
REGISTER_QML_TYPE(FAQManager)
#include "moc_faq_manager.cpp"
