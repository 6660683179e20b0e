/*
 * Checks the helpers that turn saved data into text and back: JSON vectors, files with a backup,
 * Base64, deep copies and two converters. The file cases work on a real temporary folder, where
 * raw bytes are planted to make a load fail, and an ErrorLog collects the reported lines. The
 * converters run inside a callback that gets the JSON archive, and the tests judge them by the
 * returned result and by what the target holds afterwards.
 */
#include <gtest/gtest.h>

#include "game/progress/FabricConverterBase.h"
#include "game/progress/Int32Converter.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/SaveFolder.h"
#include "game/progress/SerializationFactory.h"
#include "game/progress/Utils.h"
#include "support/ErrorLog.h"

using namespace Tessarn;

namespace {

// The defaults are 7 so that a 0 found after reading must have been put there by the reader and
// cannot be an untouched field.
struct Grid {
    glm::ivec2 Cell{7, 7};
    glm::ivec3 Box{7, 7, 7};
    static void Describe(engine::ClassBuilder<Grid>& c) { c.Field<&Grid::Cell>("Cell").Field<&Grid::Box>("Box"); }
};

}  // namespace

TEST(SaveUtils, IntegerVectorsReadMissingAsZeroAndNullAsTheZeroVector) {
    Grid grid;
    ASSERT_TRUE(engine::FromJson(R"({"Cell": {"x": 3}, "Box": {"x": 1, "y": 2, "z": 3}})", grid,
                                 engine::JsonOptions::Save()));
    EXPECT_EQ(grid.Cell, glm::ivec2(3, 0));
    EXPECT_EQ(grid.Box, glm::ivec3(1, 2, 3));
    // Reads into the same grid again. Box is absent from this text and keeps 1, 2, 3 from the
    // first read, as the written JSON below shows, while the explicit null resets Cell.
    ASSERT_TRUE(engine::FromJson(R"({"Cell": null})", grid, engine::JsonOptions::Save()));
    EXPECT_EQ(grid.Cell, glm::ivec2(0, 0));
    EXPECT_EQ(engine::ToJson(grid, {-1}), R"({"Cell":{"x":0,"y":0},"Box":{"x":1,"y":2,"z":3}})");
}

TEST(SaveUtils, SaveAndLoadThroughTheBackupRules) {
    support::SaveFolder save;
    support::ErrorLog errors;
    // These bytes serve twice: they show that saving null leaves an existing file alone, and later
    // they are the unreadable main file that sends the load to the backup.
    save.Put("AdsPlacementData.bin", "kept");
    Utils::Save<PiggyBankModel>(*save.Folder, "AdsPlacementData", nullptr);
    EXPECT_EQ(save.Bytes("AdsPlacementData.bin"), "kept");
    ASSERT_EQ(errors.Lines.size(), 1u);
    EXPECT_NE(errors.Lines[0].find("Attempt to save NULL data"), std::string::npos);

    auto bank = engine::MakeShared<PiggyBankModel>();
    bank->BankValue = 40.5f;
    // Writes the backup and leaves the main file as it is, so the two files now differ.
    Utils::SaveBackUp(*save.Folder, "AdsPlacementData", bank);
    engine::Shared<PiggyBankModel> loaded;
    EXPECT_TRUE(Utils::TryLoadData(*save.Folder, "AdsPlacementData", loaded));  // "kept" fails; the backup reads
    EXPECT_EQ(loaded->BankValue, 40.5f);

    // Now neither file can be read. The load fails and also clears the pointer, which still held
    // the bank from the load before, and the main file's bytes are found under the _damaged name.
    save.Put("AdsPlacementData_backup.bin", "{");
    EXPECT_FALSE(Utils::TryLoadData(*save.Folder, "AdsPlacementData", loaded));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(save.Bytes("AdsPlacementData_damaged.bin"), "kept");
    EXPECT_FALSE(Utils::TryLoadData(*save.Folder, "missing", loaded));
}

TEST(SaveUtils, Base64AndDeepCopies) {
    auto location = engine::MakeShared<LocationModel>();
    location->Id = "Location1";
    location->Buildings.insert({"Room", engine::MakeShared<BuildingModel>()});
    std::string text = Utils::SerializeBase64(*location);
    // Two bytes are 16 bits, which fill three Base64 characters, and one '=' pads the group to
    // four. The '*' in the bad text is outside the alphabet, so decoding gives no value.
    EXPECT_EQ(Utils::EncodeBase64("ab"), "YWI=");
    EXPECT_EQ(Utils::DecodeBase64("YWI="), "ab");
    EXPECT_FALSE(Utils::DecodeBase64("Y*I="));
    LocationModel back;
    ASSERT_TRUE(Utils::DeserializeBase64(text, back));
    EXPECT_EQ(back.Id, "Location1");
    EXPECT_TRUE(back.Buildings.contains("Room"));

    auto pet = engine::MakeShared<PetModel>();
    pet->Level = 3;
    auto copy = Utils::CloneObjectSerializable(pet);
    // Changing the copy and then looking at the original shows that the two share no state.
    copy->Level = 4;
    EXPECT_EQ(pet->Level, 3);

    std::string json = Data::Serialization::SerializationFactory::SerializeWithSettings(*location);
    EXPECT_EQ(json.find('\n'), std::string::npos);
    support::SaveFolder save;
    Data::Serialization::DataProviders::FileGameDataReader reader(*save.Folder, "none.bin");
    // A missing file is an exception here, where TryLoadData answers false.
    EXPECT_THROW(reader.ReadAll(), std::runtime_error);
}

namespace {
// Id is stored under "kind", the same key from which the factory takes the id.
struct Shape {
    std::int32_t Id = 0;
    std::int32_t Size = 0;
    static void Describe(engine::ClassBuilder<Shape>& c) { c.Field<&Shape::Id>("kind").Field<&Shape::Size>("Size"); }
};
// Records the requested ids and returns a blank Shape without setting its Id. The 4 found in the
// test therefore comes from the filling step after creation.
struct ShapeFactory : FabricConverterBase<Shape> {
    ShapeFactory() : FabricConverterBase<Shape>("kind") {}
    std::vector<std::int32_t> Asked;
    engine::Shared<Shape> CreateFromID(std::int32_t id) override {
        Asked.push_back(id);
        return engine::MakeShared<Shape>();
    }
};
}  // namespace

TEST(SaveUtils, FabricConverterMakesByIdThenFills) {
    ShapeFactory factory;
    engine::Shared<Shape> shape;
    ASSERT_TRUE(engine::ReadJson(R"({"kind": 4, "Size": 9})", [&](engine::Archive& a) { shape = factory.Read(a); },
                                 engine::JsonOptions::Save(), "shapes"));
    EXPECT_EQ(factory.Asked, std::vector<std::int32_t>{4});
    EXPECT_EQ(shape->Size, 9);
    EXPECT_EQ(shape->Id, 4);
    // A null in the text is a successful read that replaces the earlier shape with an empty
    // pointer.
    ASSERT_TRUE(engine::ReadJson("null", [&](engine::Archive& a) { shape = factory.Read(a); }, engine::JsonOptions::Save(),
                                 "shapes"));
    EXPECT_FALSE(shape);
}

TEST(SaveUtils, Int32ConverterReadsWithin32BitsAndNeverWrites) {
    std::int64_t wide = 0;
    EXPECT_TRUE(engine::ReadJson("-7", [&](engine::Archive& a) { Int32Converter::Read(a, wide); },
                                 engine::JsonOptions::Save(), "numbers"));
    EXPECT_EQ(wide, -7);
    support::ErrorLog log;
    // Set to 1 so that the failed read is seen to change it: 4294967296 is 2^32, too large for 32
    // bits, and the target ends at 0.
    wide = 1;
    EXPECT_FALSE(engine::ReadJson("4294967296", [&](engine::Archive& a) { Int32Converter::Read(a, wide); },
                                  engine::JsonOptions::Save(), "numbers"));
    EXPECT_EQ(wide, 0);
    std::int32_t narrow = 0;
    // The same function run on a writing archive throws instead of producing a number.
    EXPECT_THROW(engine::WriteJson([&](engine::Archive& a) { Int32Converter::Read(a, narrow); }, engine::JsonOptions::Save()),
                 std::logic_error);
}
