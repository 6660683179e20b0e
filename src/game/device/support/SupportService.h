#pragma once

namespace Tessarn {

/// The support desk: its conversation and FAQ screens.
class SupportService {
public:
    static void ShowConversation();
    static void ShowFAQ();
};

}  // namespace Tessarn
