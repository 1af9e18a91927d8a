/*
 * Runs a pager whose pages are placed by whole layouts, one x for each page. A drag, a button, a
 * dot or the idle timer leads to StartSlide, which stores a start and a target layout, and MoveObj
 * then blends the two in each Step until moveTimeSet has passed. Step runs the idle timer first,
 * then the pointer, then the movement, so a turn begun there already moves in the same frame. The
 * current page changes when a slide starts, not when it ends.
 */
#include "app/ui/page_controller.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/scenes.h"

void PageImage::SetInfo(PageController* controller, int number) {
    pc = controller;
    pageNumber = number;
}

void PageImage::JumpPage() { pc->JumpPage(pageNumber); }

void PageController::SetPages(const QList<SceneObject*>& pages) {
    // No page of the new list may also be in the old one, since all the old ones are destroyed
    // here.
    for (SceneObject* page : std::exchange(pageObj, pages)) Scenes::Destroy(page);
    Init();
}

void PageController::Init() {
    init = true;
    // A running slide holds layouts made for the old pages. It has to be dropped, or MoveObj would
    // index them with the new page count.
    isMove = isFlick = false;
    SetNowPage(0);
    Place(DefaltPosition());
    for (PageImage* dot : std::exchange(pageImageList, {})) Scenes::Destroy(dot);
    for (int page = 0; page < PageMax(); ++page) {
        auto* dot = Scenes::Instantiate<PageImage>(pageImage, pageImageParent);
        dot->setObjectName(QString("dot%1").arg(page));
        dot->SetInfo(this, page);
        // Centres the row on its parent: three dots 50 apart stand at -50, 0 and 50.
        dot->SetLocalPosition({pageImageDistance * (page - 0.5 * (PageMax() - 1)), 0});
        pageImageList.append(dot);
    }
    UpdateDots();
}

void PageController::Step(float frameTime) {
    // Pages set in the scene are laid out here at the first Step, unless SetPages has done so
    // already.
    if (!init) Init();
    if (pageObj.isEmpty()) return;
    AdvanceByItself(frameTime);
    FlickCheck();
    if (isMove) MoveObj(frameTime);
}

void PageController::JumpPage(int pageNum) {
    if (isMove || pageNum < 0 || pageNum >= PageMax()) return;
    // Straight layouts do not wrap, so a jump from page 0 to page 3 slides past pages 1 and 2.
    // This one must be taken before the current page changes.
    const Layout from = StraightPosition();
    SetNowPage(pageNum);
    moveTimeSet = moveTime;
    StartSlide(from, StraightPosition());
}

void PageController::Turn(int direction, float seconds, double dragged) {
    if (isMove || pageObj.isEmpty()) return;
    // Both layouts are reckoned from the old current page, so they come before SetNowPage. Turning
    // forward from page 0 of three, with a width of 500, the pages slide from 0, 500, 1000 to
    // -500, 0, 500. A single page has no neighbour to bring in and slides back to the centre.
    const Layout from = LinedUp(direction, dragged);
    const Layout to = LinedUp(direction, PageMax() > 1 ? -direction * pageWight : 0);
    SetNowPage(Wrapped(NowPage() + direction));
    moveTimeSet = seconds;
    StartSlide(from, to);
}

void PageController::AdvanceByItself(float frameTime) {
    const bool blocked =
        isFlick || isMove || !autoMove || std::ranges::any_of(autoScrollCancelObject, &SceneObject::IsActive);
    // Blocking resets the timer instead of pausing it, so a full interval passes again after a
    // touch or a slide.
    autoMoveTimer = blocked ? 0 : autoMoveTimer + frameTime;
    if (blocked || autoMoveTimer < autoMoveIntervalTime) return;
    autoMoveTimer = 0;
    Turn(kForward, autoMoveTime);
}

void PageController::FlickCheck() {
    if (isMove) {
        isFlick = false;
        return;
    }
    const double pointer = mapFromScene(Camera::Main()->ToWindow(Input::PointerPosition())).x();
    if (Input::PointerDown() && PointerReachesPages()) {
        isFlick = true;
        clickPos = pointer;
    }
    if (!isFlick) return;
    const double dragged = pointer - clickPos;
    const int direction = dragged < 0 ? kForward : kBackward;
    // The side is chosen anew in each frame, so the neighbour comes in from the correct edge even
    // when the finger reverses.
    Place(LinedUp(direction, dragged));
    if (!Input::PointerUp()) return;
    isFlick = false;
    if (std::abs(dragged) > tapRenge) return Turn(direction, moveTime, dragged);
    StartSlide(LinedUp(direction, dragged), LinedUp(direction));
}

bool PageController::PointerReachesPages() const {
    const QPointF pointer = Input::PointerPosition();
    // What is listed before slideArea must be a page or lie inside one. Anything else, such as a
    // panel over the pager, keeps the drag from starting.
    for (QQuickItem* hit : Input::ItemsAt(pointer)) {
        if (hit == slideArea) break;
        const auto holdsHit = [hit](SceneObject* page) { return page == hit || page->isAncestorOf(hit); };
        if (std::ranges::none_of(pageObj, holdsHit)) return false;
    }
    return slideArea->contains(slideArea->mapFromScene(Camera::Main()->ToWindow(pointer)));
}

void PageController::StartSlide(const Layout& from, const Layout& to) {
    isMove = true;
    movetimer = 0;
    startObjPosList = from;
    targetObjPosList = to;
    Place(from);
    UpdateDots();
}

void PageController::MoveObj(float frameTime) {
    movetimer = std::min(movetimer + frameTime, moveTimeSet);
    isMove = movetimer < moveTimeSet;
    Layout now;
    for (int page = 0; page < PageMax(); ++page) {
        // The last frame uses exactly 1, so the pages land on their targets and a slide time of 0
        // is never divided by.
        now << std::lerp(startObjPosList[page], targetObjPosList[page], isMove ? movetimer / moveTimeSet : 1);
    }
    Place(now);
}

void PageController::Place(const Layout& layout) {
    for (int page = 0; page < PageMax(); ++page) {
        pageObj[page]->SetLocalPosition({layout[page], pageObj[page]->LocalPosition().y()});
    }
}

void PageController::UpdateDots() {
    for (int page = 0; page < pageImageList.size(); ++page) pageImageList[page]->Change(page == NowPage());
}

PageController::Layout PageController::LayoutOf(const std::function<int(int)>& slotOf, double shift) const {
    Layout layout;
    for (int page = 0; page < PageMax(); ++page)
        layout << pageWight * static_cast<double>(slotOf(page)) + shift;
    return layout;
}

PageController::Layout PageController::DefaltPosition() const {
    // Spreads the pages to both sides of the current one. Five pages at page 0 get the slots 0, 1,
    // 2, -2 and -1.
    const int halfSize = PageMax() / 2, period = 2 * halfSize + 1;
    return LayoutOf([&](int page) { return (page - NowPage() + halfSize + period) % period - halfSize; });
}

PageController::Layout PageController::StraightPosition() const {
    return LayoutOf([this](int page) { return page - NowPage(); });
}

PageController::Layout PageController::LinedUp(int direction, double shift) const {
    // Multiplying by the direction before and after the wrap mirrors the row. Three pages at page
    // 0 get the slots 0, 1, 2 forwards and 0, -2, -1 backwards.
    return LayoutOf([&](int page) { return direction * Wrapped(direction * (page - NowPage())); }, shift);
}

REGISTER_QML_TYPE(PageImage)
REGISTER_QML_TYPE(PageController)
REGISTER_QML_TYPE(PageGenerator)
#include "moc_page_controller.cpp"
