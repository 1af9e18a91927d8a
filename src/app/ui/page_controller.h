#pragma once

#include "platform/views/button_view.h"

class PageController;

// One dot of a pager.
class PageImage : public ButtonView {
    Q_OBJECT
    SCENE_REF(SceneObject, litImage)

public:
    void SetInfo(PageController* controller, int number);
    void Change(bool on) { litImage->SetActive(on); }
    Q_INVOKABLE void JumpPage();

private:
    QPointer<PageController> pc;
    int pageNumber = 0;
};

// A ring of pages that turns by a drag, by buttons, by its dots or by itself; Pager.qml gives it its look.
// Only the pages' x is ever changed. While the pages slide, every request is ignored. A page follows the
// finger, so a button on it should be a ButtonRectSet, which a drag does not click.
class PageController : public Behaviour {
    Q_OBJECT
    SCENE_LIST(SceneObject, pageObj)
    // While any of these is active, the automatic advance waits.
    SCENE_LIST(SceneObject, autoScrollCancelObject)
    SCENE_REF(QQmlComponent, pageImage)
    SCENE_REF(QQuickItem, pageImageParent)
    SCENE_REF(SceneObject, slideArea)
    // The distance between neighbouring pages.
    SCENE_VALUE(float, pageWight, 500)
    // A longer drag turns the page.
    SCENE_VALUE(float, tapRenge, 100)
    SCENE_VALUE(float, pageImageDistance, 50)
    SCENE_VALUE(float, moveTime, 10)
    SCENE_VALUE(bool, autoMove, false)
    SCENE_VALUE(float, autoMoveTime, 10)
    SCENE_VALUE(float, autoMoveIntervalTime, 3)
    VIEW_PROPERTY(int, nowPage, NowPage, 0)

public:
    int GetPage() const { return NowPage(); }
    // Destroys the pages so far.
    void SetPages(const QList<SceneObject*>& pages);

    Q_INVOKABLE void RightButton() { Turn(kForward, moveTime); }
    Q_INVOKABLE void LeftButton() { Turn(kBackward, moveTime); }
    Q_INVOKABLE void JumpPage(int pageNum);

    Q_INVOKABLE void SetAutoMode(bool on) { autoMove = on; }
    Q_INVOKABLE void StartAutoMove() { SetAutoMode(true); }
    Q_INVOKABLE void StopAutoMove() { SetAutoMode(false); }

protected:
    void Step(float frameTime) override;

private:
    // An x for each page.
    using Layout = QList<double>;
    static constexpr int kForward = 1;
    static constexpr int kBackward = -1;

    void Init();
    void AdvanceByItself(float frameTime);
    void FlickCheck();
    void MoveObj(float frameTime);
    bool PointerReachesPages() const;

    void Turn(int direction, float seconds, double dragged = 0);
    void StartSlide(const Layout& from, const Layout& to);
    void Place(const Layout& layout);
    void UpdateDots();

    int PageMax() const { return static_cast<int>(pageObj.size()); }
    int Wrapped(int page) const { return (page + PageMax()) % PageMax(); }
    // `slotOf` gives each page's distance from the centre in page widths.
    Layout LayoutOf(const std::function<int(int page)>& slotOf, double shift = 0) const;
    Layout DefaltPosition() const;
    Layout StraightPosition() const;
    // The current page in the centre and all others lined up on the side from which `direction` brings them.
    Layout LinedUp(int direction, double shift = 0) const;

    QList<PageImage*> pageImageList;
    Layout startObjPosList, targetObjPosList;
    double clickPos = 0;
    float moveTimeSet = 0;
    float movetimer = 0;
    float autoMoveTimer = 0;
    bool isMove = false;
    bool isFlick = false;
    bool init = false;
};

// Hands its pages to a pager when the scene starts.
class PageGenerator : public Behaviour {
    Q_OBJECT
    SCENE_LIST(SceneObject, pageObj)
    SCENE_REF(PageController, pageController)

protected:
    void Start() override { pageController->SetPages(pageObj); }
};
