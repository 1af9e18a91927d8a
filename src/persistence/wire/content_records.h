#pragma once

#include "persistence/wire/wire_record.h"
#include "platform/date_time.h"

// What the server announces: settings, time, tips, presents and events. A date that cannot be read is zero.

namespace BM {

struct GeneralDto {
    int id = 0;
    int int1 = 0, int2 = 0, int3 = 0, int4 = 0, int5 = 0;
    QString string1, string2, string3, string4, string5;
    WIRE_FIELDS(id, int1, int2, int3, int4, int5, string1, string2, string3, string4, string5)
};

struct GeneralJson : WebReply {
    Wire::List<GeneralDto> generalList;
    QString serverDateTime;
    WIRE_FIELDS(error, generalList, serverDateTime)
};

struct TimeJson : WebReply {
    QString database_time;
    WIRE_FIELDS(error, database_time)

    DateTime DatabaseTime() const { return DateTime::TryParse(database_time).value_or(DateTime()); }
};

struct TipsDto {
    int id = 0, active = 0, target = 0;
    QString title, message;
    QString time_count;  // seconds on show, as a decimal number
    WIRE_FIELDS(id, active, target, title, message, time_count)
};

struct TipsJson : WebReply {
    Wire::List<TipsDto> TipsList;
    WIRE_FIELDS(error, TipsList)
};

struct PresentDto {
    int id = 0, itemId = 0, count = 0;
    QString description, start, end;
    WIRE_FIELDS(id, itemId, count, description, start, end)

    DateTime Start() const { return DateTime::TryParse(start).value_or(DateTime()); }
    DateTime End() const { return DateTime::TryParse(end).value_or(DateTime()); }
};

struct PresentJson : WebReply {
    Wire::List<PresentDto> presentList;
    WIRE_FIELDS(error, presentList)
    // A claim is credited, or sent again, by whether the list holds it.
    WIRE_NEEDED(presentList)
};

}  // namespace BM

struct UserEventMaster {
    int active = 0, event_id = 0;
    int language = 0;  // 1 Japanese, 2 English, 3 Chinese
    int event_type = 0;
    QString text_title, text_message, text_period, text_attention;
    QString start_dateTime, end_dateTime;
    QString app_ver;  // the oldest version that it is for
    WIRE_FIELDS(active, event_id, language, event_type, text_title, text_message, text_period, text_attention,
                start_dateTime, end_dateTime, app_ver)

    // The period; an empty time is the earliest, and one that cannot be read is none.
    std::optional<DateTime> StartDateTime() const { return TimeOf(start_dateTime); }
    std::optional<DateTime> EndDateTime() const { return TimeOf(end_dateTime); }

private:
    static std::optional<DateTime> TimeOf(const QString& text) {
        return text.isEmpty() ? std::optional(DateTime()) : DateTime::TryParse(text);
    }
};

struct UserEventHistory {
    int item_id = 0;
    QString user_name;
    WIRE_FIELDS(item_id, user_name)
};

namespace BM {

struct UserEventMasterJson : WebReply {
    Wire::List<UserEventMaster> userEventMasterList;
    QString serverDateTime;
    WIRE_FIELDS(error, userEventMasterList, serverDateTime)
};

struct UserEventHistoryJson : WebReply {
    Wire::List<UserEventHistory> userEventHistoryList;
    WIRE_FIELDS(error, userEventHistoryList)
};

}  // namespace BM
