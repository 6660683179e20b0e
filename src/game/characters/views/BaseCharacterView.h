#pragma once
#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterViewOrigin.h"
#include "game/framework/pools/ScenePoolObject.h"
#include "game/framework/values/EventVariable.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace Tessarn {

/// Base of every character's scene view.
class BaseCharacterView : public AbstractBaseView {
    ENGINE_CLASS(BaseCharacterView, AbstractBaseView)
public:
    static void Describe(engine::ClassBuilder<BaseCharacterView>&) {}
};

/// What components on a character's scene object follow: the view origin the view is bound to
/// (none while the view lies in its pool).
class ICharacterViewOriginListener {
public:
    virtual ~ICharacterViewOriginListener() = default;
    virtual EventVariable<CharacterViewOrigin*>& BaseViewOrigin() = 0;
};

}  // namespace Tessarn
