#pragma once

#include <memory>
#include <stdexcept>

// The base of the interface to one service of the phone. The game's wiring installs the implementation.
// Every answer and event of a service arrives on the main thread, in a later frame than the call.
template <typename Service>
class PhoneService {
public:
    virtual ~PhoneService() = default;

    static void Install(std::unique_ptr<Service> service) { installed = std::move(service); }

    static Service& Instance() {
        if (!installed) throw std::logic_error("a phone service is used before it is installed");
        return *installed;
    }

private:
    static inline std::unique_ptr<Service> installed;
};
