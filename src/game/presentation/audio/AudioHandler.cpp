/*
 * Turns sound keys into calls on scene spawners. Requests arrive directly through Play or from the
 * view bus through OnAudioTrigger, and both look the key up in the same table. Playing a shell
 * bypasses the table and goes to AudioService.
 */
#include "game/presentation/audio/AudioHandler.h"

#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/audio/AudioService.h"

namespace Tessarn {

void AudioHandler::Describe(engine::ClassBuilder<AudioHandler>& c) {
    c.Field<&AudioHandler::_missClick>("_missClick")
        .Field<&AudioHandler::_isHardCurrencyAudioSceneSpawner>("_isHardCurrencyAudioSceneSpawner")
        .Field<&AudioHandler::_audioPairList>("_audioPairList");
}

void AudioHandler::Init() {
    // For the rest of the run: the token is never dropped, and the handler ends with this object.
    ViewEventBus::Subscribe<EventAudioTrigger>(engine::Bind<&AudioHandler::OnAudioTrigger>(this));
}

// The hard-currency flag wins over the key: with it set, Key is ignored even if the table has an
// entry for it.
void AudioHandler::OnAudioTrigger(const EventAudioTrigger& e) {
    if (e.IsHardCurrency)
        PlaySpawner(_isHardCurrencyAudioSceneSpawner);
    else
        Play(e.Key);
}

// An unassigned or destroyed spawner is skipped, so a table entry may outlive its scene object.
void AudioHandler::PlaySpawner(const engine::Ref<AudioSceneSpawner>& spawner) {
    if (auto* live = spawner.TryGet()) live->PlaySound();
}

void AudioHandler::Play(const std::string& key) {
    for (const auto& pair : _audioPairList) {
        if (pair.Key != key) continue;
        PlaySpawner(pair.Source);
        return;
    }
}

// Null when the service isn't available or when it could not start the sound.
AudioSourceShell* AudioHandler::Play(const AudioClipShell* shell, const glm::vec3& position) {
    auto* service = Get::Service<AudioService>();
    return service ? service->Play(shell, position) : nullptr;
}

void AudioHandler::PlayMissClick() { PlaySpawner(_missClick); }

}  // namespace Tessarn
