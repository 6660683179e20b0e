#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/progression/story/DialogueSpeech.h"

namespace Tessarn {

/// One side of the dialogue: the speaker's portrait and name.
struct DialogueSide {
    engine::Ref<engine::GameObject> Holder;
    engine::Ref<engine::Label> SpeakerName;
    engine::Ref<engine::Icon> SpeakerIcon;

    static void Describe(engine::ClassBuilder<DialogueSide>& c) {
        c.Field<&DialogueSide::Holder>("Holder")
            .Field<&DialogueSide::SpeakerName>("SpeakerName")
            .Field<&DialogueSide::SpeakerIcon>("SpeakerIcon");
    }
};

/// Draws one spoken line: the speaker on the left or the right, and the text typed in.
class DialogWidget : public engine::Component {
    ENGINE_CLASS(DialogWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<DialogWidget>& c);

    void SetDialogue(const DialogueWidgetArgs& args);
    bool IsTyping() const { return _typing; }

    DialogueSide _leftDialogue;
    DialogueSide _rightDialogue;
    engine::Ref<engine::Label> _speech;
    float _textTweenDuration = 0.5f;

protected:
    void OnDisable() override { StopTyping(); }

private:
    void StopTyping();
    void ShowTyped(float fraction);

    engine::Tween _textTween;
    std::string _fullText;
    bool _typing = false;
};

/// The first `visible` characters of `text`, counting a rich-text tag as none and keeping tags whole.
std::string TypedPrefix(const std::string& text, std::size_t visible);
/// How many characters of `text` show, tags aside.
std::size_t VisibleLength(const std::string& text);

}  // namespace Tessarn
