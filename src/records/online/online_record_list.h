#pragma once

#include "persistence/webapi/latest_request.h"
#include "persistence/webapi/web_callbacks.h"
#include "platform/views/scroll_list_view.h"
#include "records/browser/record_browser.h"
#include "records/export/kifu_export.h"
#include "records/online/kifu_detail.h"

// What the lists of online games share: pages of rows that lead to the review, the details and the export.
// RecordListBody.qml is their look.
class OnlineRecordList : public Behaviour, public RecordBrowser {
    Q_OBJECT
    SCENE_REF(QQmlComponent, itemOrigin)
    SCENE_REF(ScrollListView, list)
    SCENE_REF(KifuDetail, kifuDetail)
    SCENE_REF(KifuExport, kifuExport)
    // Whose games, or which opening's.
    VIEW_PROPERTY(QString, title, Title, QString())
    VIEW_PROPERTY(bool, loading, Loading, false)
    // Why there are no rows; empty while there are.
    VIEW_PROPERTY(QString, noticeText, NoticeText, QString())
    VIEW_PROPERTY(bool, hasNextPage, HasNextPage, false)
    VIEW_PROPERTY(bool, hasPreviousPage, HasPreviousPage, false)

public:
    static constexpr int kPageLength = 30;

    Q_INVOKABLE void NextProblem() { ShowPage(nowpage + 1); }
    Q_INVOKABLE void PreProblem() { ShowPage(nowpage - 1); }

    // These take the number of a row of the page, from 1.
    Q_INVOKABLE void PlayButton(int num);
    Q_INVOKABLE void EnemyOnlineRecordScene(int num);
    Q_INVOKABLE void OpenDetail(int num);
    // Exports the row KifuExport::slotNum.
    Q_INVOKABLE void Export(KifuExport::Way way);

    Q_INVOKABLE void BackScene();
    Q_INVOKABLE void TitleScene() { LeaveFor("Title"); }

signals:
    // A game's moves are illegal.
    void recordRefused();

protected:
    // Requests the page `nowpage`, with Filling() and Failing() as the callbacks.
    virtual void SetUp() {}
    // Where the back button leads from the first list.
    virtual void LeaveFirstList() { TitleScene(); }

    void ShowPage(int page);
    // Removes the rows and waits for others.
    void ClearPage();
    void Fill(const QList<OnlineRecordDto>& games);
    OnReply<OnlineRecordJson> Filling();
    OnFailure Failing();

    int nowpage = 0;
    LatestRequest request;

private:
    // Runs `use` with the row, as it is now, once its moves have come and proved legal; `none` when the
    // server has no record for it; `refused` before the refusal is shown, when a move is illegal.
    void FetchMoves(int num, std::function<void(const OnlineRecordDto&, const KifuData&)> use,
                    std::function<void()> none = {}, std::function<void()> refused = {});

    QList<OnlineRecordDto> records;
};
