#pragma once
#include <string>
#include <string_view>

namespace Tessarn::Utils {

/// The maker's fixed names and formats.
struct TessarnConstants {
    static constexpr std::string_view DefaultFormat = "{0}";
    static constexpr std::string_view PopupFormat = "Popups/{0}";
    static constexpr std::string_view AudioSourceContainerName = "AudioSourceContainer";
    static constexpr std::string_view MuteKey = "audio_mute";
    static constexpr std::string_view DefaultAudioFile = "AudioSetup";
    static constexpr std::string_view DefaultAudioFolder = "Audio";
    /// Designer numbers are read with these rules whatever the machine's locale.
    static constexpr std::string_view DefaultCultureInfo = "en-US";

    /// The quest model's file in the data folder.
    static std::string QuestModelPath();
    /// The community-chat invite address; a setting, none is built in.
    static std::string DiscordServerUrl;
    /// The game's store page, shared by the settings window; a setting, none is built in.
    static std::string StorePageUrl;

private:
    static constexpr std::string_view _questModelFileName = "questData.data";
};

}  // namespace Tessarn::Utils
