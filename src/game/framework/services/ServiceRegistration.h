#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <vector>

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

/// The service classes as each feature folder adds its own. `order` is a class's place in the
/// discovery order: the locator starts higher priorities first and keeps that order among equal
/// ones, so the start order does not depend on the order in which the folders add theirs.
class ServiceTable {
public:
    using MakeFunction = std::unique_ptr<Service> (*)();

    template <class T>
    ServiceTable& Add(std::string_view name, int order, ServiceInfo info = {}) {
        return Add(name, order, info, &MakeService<T>);
    }
    ServiceTable& Add(std::string_view name, int order, ServiceInfo info, MakeFunction make);

    /// Every registration, in discovery order; a name or an order given twice is logged and its
    /// later registration dropped, so no class is made twice.
    std::vector<ServiceRegistration> Registrations() const;

private:
    struct Entry {
        int Order;
        ServiceRegistration Registration;
    };
    std::vector<Entry> _entries;
};

/// Every service class of the game, in discovery order (the game's assembly fills the table).
std::span<const ServiceRegistration> GameServices();

}  // namespace Tessarn
