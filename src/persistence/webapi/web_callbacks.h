#pragma once

#include <functional>

// Every web call returns at once and runs exactly one of these, once, on the main thread in a later frame,
// even when the screen that made it has gone. Either may be empty. Nothing is retried.
template <typename Reply>
using OnReply = std::function<void(const Reply&)>;
// No network, a transport error, a body that is no such reply, or an error text; the log tells which.
using OnFailure = std::function<void()>;
