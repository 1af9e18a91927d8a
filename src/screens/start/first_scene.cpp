/*
 * Leads from the first scene to "_Start" through a consent step that passes straight through, and
 * holds the consent texts by language. ATTFirst hands LoadBootScene to ATTManager::Check(), which
 * runs it at once. Separately, iOSBackground keeps an object stretched behind the camera and
 * decides in each step whether it shows.
 */
#include "screens/start/first_scene.h"

#include "platform/device.h"
#include "platform/log.h"
#include "platform/scenes.h"

namespace {

struct ConsentTexts {
    const char *title, *message, *button;
};

ConsentTexts ConsentTextsFor(const QString& language) {
    // Must be tested before the "Chinese" prefix below, which would match this value too and give
    // the simplified text.
    if (language == "ChineseTraditional") {
        return {"為了您舒適的遊戲體驗",
                "請允許我們追蹤您的行動，以提供最適合您的廣告。\n"
                "我們致力於在不侵犯任何隱私情報的情況下提升您的遊戲體驗。\n"
                "即使不允許此機能，遊戲內容也不會有任何影響。",
                "繼續"};
    }
    if (language.startsWith("Chinese")) {
        return {"为了您舒适的游戏体验",
                "请允许我们追踪您的移动，以提供最适合您的广告。\n"
                "我们致力于在不侵犯任何隐私情报的状况下提升您的游戏体验。\n"
                "即使不允许此机能，游戏内容也不会有任何影响。",
                "继续"};
    }
    if (language == "Japanese") {
        return {"快適なゲームプレイのために",
                "トラッキング（追跡）を許可すると、\nあなたに最適化された広告を提供します。\n\n"
                "個人を特定できるような情報は取得されず、\nあなたのゲーム体験向上のために役立てられます。\n"
                "許可しなくても、ゲームプレイに\n支障はありません。",
                "次へ"};
    }
    return {
        "Help us keep ads relevant to you",
        "We would like to provide you with personalized ads for your best gaming experience.\n\n"
        "Interaction with other application will be tracked for our self-improvement and ad customization.\n"
        "This app will not be effected in any way whether the function is allowed or not.",
        "Continue"};
}

void LoadBootScene() { Scenes::Instance().Load("_Start"); }

}  // namespace

void ATTManager::LanguageContent::SetUp() const {
    const ConsentTexts texts = ConsentTextsFor(Device::SystemLanguage());
    title->SetText(texts.title);
    message->SetText(texts.message);
    button->SetText(texts.button);
}

// Calls `finish` before returning, and an empty function is skipped, so CallbackFunction() may run
// with no finishAction set.
void ATTManager::Check(const std::function<void()>& finish) {
    if (finish) finish();
}

void ATTManager::CallbackFunction(int /*status*/) { Check(finishAction); }

void ATTFirst::Start() {
    try {
        // The reference is optional, so a scene without it ends up in the handler below, which
        // logs the error and loads the boot scene all the same.
        if (!attManager) throw std::logic_error("the scene has no ATTManager");
        attManager->Check(LoadBootScene);
    } catch (const std::exception& error) {
        Log::Error(QString("ATTFirst error: %1").arg(error.what()));
        LoadBootScene();
    }
}

void iOSBackground::Awake() {
    if (!activeCheckCamera) activeCheckCamera = Camera::Main();
    if (!activeCheckCamera || !activeCheckObject) return;
    // Z orders siblings only, so the object first moves under the camera's parent; one less than
    // the camera's z then puts it behind.
    activeCheckObject->setParentItem(activeCheckCamera->parentItem());
    activeCheckObject->setZ(activeCheckCamera->z() - 1);
}

void iOSBackground::Step(float /*frameTime*/) {
    if (!activeCheckCamera || !activeCheckObject) return;
    activeCheckObject->setPosition({});
    activeCheckObject->setSize(activeCheckCamera->ScreenSize());
    // Latches: once the title has been the active scene, the flag stays set in the scenes that
    // follow.
    titleOkFlag |= Scenes::Instance().ActiveName() == "Title";
    if (!titleOkFlag) return;
    const QRectF viewport = activeCheckCamera->Viewport();
    // A viewport at y 0.1 with height 0.8 still counts when x is 0 and width is 1; one inset in
    // both directions hides the object.
    activeCheckObject->SetActive((viewport.y() == 0 && viewport.height() == 1) ||
                                 (viewport.x() == 0 && viewport.width() == 1));
}

REGISTER_QML_TYPE(ATTManager)
REGISTER_QML_TYPE(ATTFirst)
REGISTER_QML_TYPE(IOSActiveObject)
REGISTER_QML_TYPE(iOSBackground)
#include "moc_first_scene.cpp"
