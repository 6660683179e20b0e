/*
 * Gives tests a real directory for save files, with helpers that place and read raw bytes past the
 * data folder under test. Put, Bytes and Has flush Folder before they touch the disk, so its
 * queued writes land first.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/FileSystemDataFolder.h"
#include "platform/MainThreadQueue.h"

namespace support {

/// A real data folder in a temporary directory, removed with the object.
class SaveFolder {
public:
    SaveFolder() {
        static int counter = 0;
        // The process id keeps parallel test runs apart, and the counter keeps apart several
        // folders within one run.
        Path = (std::filesystem::temp_directory_path() /
                ("shelter-saves-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                   .string();
        std::filesystem::remove_all(Path);
        Folder = std::make_unique<platform::FileSystemDataFolder>(Path, Queue);
    }
    ~SaveFolder() {
        // The data folder goes before its directory, so it cannot write there afterwards. The
        // error_code overload keeps a failed removal from throwing out of the destructor.
        Folder.reset();
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    void Put(const std::string& name, const std::string& bytes) {
        // Without the flush, an older queued write could land later and replace these bytes.
        Folder->Flush();
        std::ofstream(Path + "/" + name, std::ios::binary) << bytes;
    }
    std::string Bytes(const std::string& name) {
        Folder->Flush();
        std::ifstream in(Path + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Has(const std::string& name) {
        Folder->Flush();
        return std::filesystem::exists(Path + "/" + name);
    }

    std::string Path;
    // Declared before Folder, which is given this queue, so it is built first and destroyed last.
    platform::MainThreadQueue Queue;
    std::unique_ptr<platform::FileSystemDataFolder> Folder;
};

inline std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(SHELTER_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace support
