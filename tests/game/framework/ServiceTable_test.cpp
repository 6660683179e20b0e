#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/services/Service.h"
#include "game/framework/services/ServiceRegistration.h"
#include "support/ErrorLog.h"

namespace {

using Tessarn::ServiceTable;

class Kennel : public Tessarn::Service {};
class Yard : public Tessarn::Service {};
class Shed : public Tessarn::Service {};

std::vector<std::string> Names(const ServiceTable& table) {
    std::vector<std::string> names;
    for (const auto& reg : table.Registrations()) names.emplace_back(reg.Name);
    return names;
}

// Folders add their classes in any order; the discovery order is the places they give, and each
// registration keeps its declaration.
TEST(ServiceTableTest, OrdersByPlaceWhateverOrderTheFoldersAddIn) {
    ServiceTable table;
    table.Add<Shed>("Shed", 30, {.Priority = -5});
    table.Add<Kennel>("Kennel", 10);
    table.Add<Yard>("Yard", 20, {.Priority = 7, .Enabled = false});
    EXPECT_EQ(Names(table), (std::vector<std::string>{"Kennel", "Yard", "Shed"}));
    const auto regs = table.Registrations();
    EXPECT_EQ(regs[1].Info.Priority, 7);
    EXPECT_FALSE(regs[1].Info.Enabled);
    EXPECT_EQ(regs[2].Info.Priority, -5);
    EXPECT_EQ(regs[0].Make, &Tessarn::MakeService<Kennel>);
}

// A class registered twice, or two classes at one place, would be made twice or start in the
// order the folders happened to be called: the later one is dropped with a line naming it.
TEST(ServiceTableTest, ARepeatedNameOrPlaceIsLoggedAndDropped) {
    ServiceTable table;
    table.Add<Kennel>("Kennel", 10);
    table.Add<Yard>("Yard", 10);
    table.Add<Kennel>("Kennel", 40);
    table.Add<Shed>("Shed", 20);
    support::ErrorLog log;
    EXPECT_EQ(Names(table), (std::vector<std::string>{"Kennel", "Shed"}));
    ASSERT_EQ(log.Lines.size(), 2u);
    EXPECT_NE(log.Lines[0].find("\"Yard\""), std::string::npos);
    EXPECT_NE(log.Lines[1].find("\"Kennel\""), std::string::npos);
}

}  // namespace
