/*
 * Gives a test its own directory under the system's temporary path, made in the constructor and
 * deleted in the destructor.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace support {

/// A temporary assets folder that a test writes files into; removed with the object.
class AssetFolder {
public:
    AssetFolder() {
        static int counter = 0;
        // The process id keeps programs that run side by side apart, the counter the objects
        // within one program.
        _root = std::filesystem::temp_directory_path() /
                ("shelter-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(_root);
    }
    ~AssetFolder() {
        std::error_code ignored;
        // This overload reports a failure through its argument, so that none is thrown out of the
        // destructor.
        std::filesystem::remove_all(_root, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    std::string Root() const { return _root.string(); }
    void Write(const std::string& relativePath, std::string_view text) const {
        auto file = _root / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _root;
};

}  // namespace support
