#pragma once
#include <string>

namespace Tessarn {
class LocationEconomy;
}

namespace content {

/// The volunteer posts of one location economy file (`file` names it in every fault): each post of
/// a card kind, that kind once (a second post of it is never filled), from level 1 or above, in a
/// building of the location that volunteers serve and that has a volunteer place, its shift a real
/// time of day; the shifts of a staffed building together cover the whole day, and its cleaning
/// takes 5 to 20 seconds.
void CheckVolunteerPosts(const std::string& file, const Tessarn::LocationEconomy& economy);

}  // namespace content
