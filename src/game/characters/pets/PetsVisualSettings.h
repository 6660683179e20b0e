#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Reflect.h"

namespace Tessarn {

/// One look of a pet: its coat pattern (MaskId), its face (FaceId) and its two coat colours.
struct PetVisualParams {
    int Id = 0;
    int MaskId = 0;
    int FaceId = 0;
    engine::Color MainColor;
    engine::Color SecColor;
    std::string PreviewIcon;

    static void Describe(engine::ClassBuilder<PetVisualParams>& c) {
        c.Field<&PetVisualParams::Id>("Id")
            .Field<&PetVisualParams::MaskId>("MaskId")
            .Field<&PetVisualParams::FaceId>("FaceId")
            .Field<&PetVisualParams::MainColor>("MainColor")
            .Field<&PetVisualParams::SecColor>("SecColor")
            .Field<&PetVisualParams::PreviewIcon>("PreviewIcon");
    }
};

/// The looks of pets by visual parameter set. Part of the settings asset.
struct PetsVisualSettings {
    std::vector<PetVisualParams> CatsParams;

    static void Describe(engine::ClassBuilder<PetsVisualSettings>& c) {
        c.Field<&PetsVisualSettings::CatsParams>("CatsParams");
    }
};

namespace PetVisualParamsExtensions {
/// The first look whose Id is `paramId`, or none.
const PetVisualParams* PetVisualParamsById(const PetsVisualSettings& settings, int paramId);
/// The look a view shows for a saved `paramId`: the matching one, else the first of the list with
/// one log line naming the id (a saved look that no longer exists is a data error, not a crash);
/// none only when the list is empty.
const PetVisualParams* PetVisualParamsOrFirst(const PetsVisualSettings& settings, int paramId);
}  // namespace PetVisualParamsExtensions

}  // namespace Tessarn
