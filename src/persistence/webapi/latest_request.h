#pragma once

#include <memory>

// For a list that may be asked for again before it has arrived: only the newest request's answers count.
class LatestRequest {
public:
    // Drops the answers to all requests so far.
    void Supersede() { token = std::make_shared<char>(); }

    // Wraps a callback of a request that is being made now.
    auto Only(auto callback) const {
        return [current = std::weak_ptr(token), callback](auto&&... args) {
            if (!current.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<char> token = std::make_shared<char>();
};
