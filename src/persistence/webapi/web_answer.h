#pragma once

#include <optional>

#include "persistence/webapi/web_callbacks.h"
#include "persistence/webapi/web_request_extensions.h"
#include "platform/routine.h"

// The outcome of one web call, for a routine to wait for. The routine may end before it arrives.
//     WebAnswer<bool> taken;
//     client.CheckName(name, taken.Success(), taken.Failure());
//     co_await taken.Arrival();
template <typename Reply>
class WebAnswer {
public:
    OnReply<Reply> Success() const {
        return [state = state](const Reply& reply) { *state = {true, reply}; };
    }
    OnFailure Failure() const {
        return [state = state] {
            state->arrived = true;
            state->error = BM3::Mvc::Core::WebRequestExtensions::FailingError();
        };
    }
    Routine::Wait Arrival() const {
        return [this](const Tick& tick) { return tick.phase == Tick::Phase::Frame && state->arrived; };
    }

    bool Failed() const { return !state->reply; }
    const Reply& Get() const { return state->reply.value(); }
    // Why it failed, when the server said so.
    const QString& Error() const { return state->error; }

private:
    struct State {
        bool arrived = false;
        std::optional<Reply> reply;
        QString error;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};
