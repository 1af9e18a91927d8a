-- The one event that the game has a box for, from the day before the server first ran.
INSERT INTO events (event_id, language, title, message, period, attention, starts_at, ends_at)
SELECT 12, column1, column2, column3, column4, column5,
       datetime(:now, 'start of day', '-1 day'), datetime(:now, 'start of day', '+1 year', '-1 second')
FROM (VALUES
    (1, 'ウェディングイベント',
     'オンライン対局に勝つたびに、宝箪笥の引き出しを一つ開けられます。銅貨、小判、電将のほか、限定アバターが入っています。',
     '期間限定で開催中', '引き出しの中身はランダムです。25個すべて開けるとウェディングドレスがもらえます。'),
    (2, 'Wedding event',
     'Each online win lets you open one drawer of the treasure chest. Inside are coins, Gold, Densho and avatar parts found nowhere else.',
     'For a limited time', 'What a drawer holds is drawn at random. Open all 25 to receive the wedding dress.'),
    (3, '婚礼活动',
     '每赢得一局在线对局，就能打开宝柜的一个抽屉。里面有铜币、小判、电将和限定装扮。',
     '限时举办中', '抽屉中的奖励是随机的。打开全部25个即可获得婚纱。'));

-- Each new user finds a present waiting.
CREATE TABLE welcome_presents (
    language TEXT PRIMARY KEY,
    diamonds INTEGER NOT NULL,
    description TEXT NOT NULL
);
INSERT INTO welcome_presents VALUES
    ('Japanese', 10, '松風将棋へようこそ！'),
    ('Chinese', 10, '欢迎来到松风将棋！'),
    -- For every other language.
    ('', 10, 'Welcome to Matsukaze Shogi!');
