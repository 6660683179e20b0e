/*
 * Types a spoken line into a label over time without cutting through rich-text tags. SetDialogue
 * picks the side, stores the full text and starts a tween from 0 to 1. Each tween step passes its
 * fraction to ShowTyped, which turns it into a character count and lets TypedPrefix cut the text.
 * StopTyping ends the typing state, whether a new line starts, the component is disabled or the
 * tween is killed.
 */
#include "game/progression/story/DialogWidget.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/presentation/localization/LocalizationUtils.h"

namespace Tessarn {
namespace {

// In UTF-8 the later bytes of a character have the form 10xxxxxx; of the two bytes C3 A9 only A9
// matches.
bool IsContinuationByte(unsigned char ch) { return (ch & 0xC0) == 0x80; }

/// Walks `text` character by character, a rich-text tag ("<b>", "</color>") counting as none.
/// Calls `visit(end)` after each visible character with the byte offset just past it.
template <class Visit>
void ForEachVisible(const std::string& text, Visit visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            // A '<' with no '>' after it is no tag, so it falls through and counts as a visible
            // character.
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        ++i;
        while (i < text.size() && IsContinuationByte(static_cast<unsigned char>(text[i]))) ++i;
        if (!visit(i)) return;
    }
}

}  // namespace

std::size_t VisibleLength(const std::string& text) {
    std::size_t count = 0;
    ForEachVisible(text, [&](std::size_t) { return ++count, true; });
    return count;
}

std::string TypedPrefix(const std::string& text, std::size_t visible) {
    std::size_t end = 0;
    std::size_t count = 0;
    if (visible > 0)
        ForEachVisible(text, [&](std::size_t after) {
            end = after;
            return ++count < visible;
        });
    // The tags that stand after the last shown character up to the next one stay, so styles close.
    std::string prefix = text.substr(0, end);
    // Complete tags past the cut are appended and the characters between them dropped. For Hi
    // inside a bold pair with visible 1, the cut falls after H, i is skipped and the closing tag
    // is added.
    for (std::size_t i = end; i < text.size();) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i);
        if (close == std::string::npos) break;
        prefix += text.substr(i, close + 1 - i);
        i = close + 1;
    }
    return prefix;
}

void DialogWidget::Describe(engine::ClassBuilder<DialogWidget>& c) {
    c.Field<&DialogWidget::_leftDialogue>("_leftDialogue")
        .Field<&DialogWidget::_rightDialogue>("_rightDialogue")
        .Field<&DialogWidget::_speech>("_speech")
        .Field<&DialogWidget::_textTweenDuration>("_textTweenDuration");
}

void DialogWidget::SetDialogue(const DialogueWidgetArgs& args) {
    DialogueSide& shown = args.IsRightOrientation ? _rightDialogue : _leftDialogue;
    DialogueSide& other = args.IsRightOrientation ? _leftDialogue : _rightDialogue;
    if (auto* holder = other.Holder.TryGet()) holder->SetActive(false);
    if (auto* holder = shown.Holder.TryGet()) holder->SetActive(true);
    if (auto* icon = shown.SpeakerIcon.TryGet()) {
        icon->Svg = args.SpeakerIcon;
        icon->Owner().SetActive(!args.SpeakerIcon.empty());
    }
    if (auto* name = shown.SpeakerName.TryGet())
        LocalizationUtils::Current().SetLocalizeText(*name, LocalizationPair{.Key = args.SpeakerNameKey, .ESheet = ESheet::Characters}, true);

    // The old tween has to end before _fullText changes, or its next step would type the new line
    // at the old fraction.
    StopTyping();
    _fullText = args.Speech;
    ShowTyped(0);
    _typing = true;
    engine::Ref<DialogWidget> self(this);
    _textTween = engine::Tweens::To<float>([] { return 0.0f; },
                                           [self](const float& fraction) {
                                               if (self) self->ShowTyped(fraction);
                                           },
                                           1.0f, _textTweenDuration)
                     .SetEase(engine::Ease::Linear)
                     .SetTarget(*this)
                     .OnKill(engine::Bind<&DialogWidget::StopTyping>(this));
}

void DialogWidget::ShowTyped(float fraction) {
    auto* speech = _speech.TryGet();
    if (!speech) return;
    const std::size_t total = VisibleLength(_fullText);
    // Adding 0.5 before the floor rounds to the nearest count: fraction 0.5 of 5 characters shows
    // 3.
    const auto visible = static_cast<std::size_t>(std::floor(fraction * static_cast<float>(total) + 0.5f));
    speech->SetText(visible >= total ? _fullText : TypedPrefix(_fullText, visible));
}

void DialogWidget::StopTyping() {
    if (!_typing) return;
    // Killing the tween can lead back here through OnKill, so the flag is cleared first and the
    // nested call returns at the guard. The label keeps the text it last showed.
    _typing = false;
    engine::Tween running = _textTween;
    _textTween = {};
    running.Kill();
}

}  // namespace Tessarn
