#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Image;
}

namespace Tessarn {

/// One level mark of a pet's avatar: reached or still to reach.
class PetLevelItem : public AbstractBaseViewUI {
    ENGINE_CLASS(PetLevelItem, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<PetLevelItem>& c);

    void Set(bool acquired);

private:
    engine::Ref<engine::Image> _image;
    engine::Color _acquiredColor{1, 1, 1, 1};
    engine::Color _toAchieveColor{1, 1, 1, 1};
};

}  // namespace Tessarn
