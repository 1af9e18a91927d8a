#pragma once

#include <optional>

#include "persistence/webapi/web_callbacks.h"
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
        return [state = state] { state->arrived = true; };
    }
    Routine::Wait Arrival() const {
        return [this](const Tick& tick) { return tick.phase == Tick::Phase::Frame && state->arrived; };
    }

    bool Failed() const { return !state->reply; }
    const Reply& Get() const { return state->reply.value(); }

private:
    struct State {
        bool arrived = false;
        std::optional<Reply> reply;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};
