#pragma once
#include <memory>
#include <span>
#include <string_view>

#include "game/framework/services/ServiceInfo.h"

namespace Tessarn {

class Service;

/// One service class as the locator discovers it: its name, its declaration and how it is made.
struct ServiceRegistration {
    std::string_view Name;
    ServiceInfo Info;
    std::unique_ptr<Service> (*Make)();
};

/// Makes a service of class T: the `Make` of a registration.
template <class T>
std::unique_ptr<Service> MakeService() {
    return std::make_unique<T>();
}

/// Every service class of the game, in discovery order.
std::span<const ServiceRegistration> GameServices();

}  // namespace Tessarn
