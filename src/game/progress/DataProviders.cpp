/*
 * Reads and writes whole texts, either in the data folder or below an assets root. The first pair
 * leaves file handling to DataFolder, while the resource pair checks its path and opens the file
 * itself.
 */
#include "game/progress/DataProviders.h"

#include <fstream>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/resources/Resources.h"
#include "platform/DataFolder.h"

namespace Tessarn::Data::Serialization::DataProviders {

std::string FileGameDataReader::ReadAll() {
    auto text = _folder.Read(_path);
    if (!text) throw std::runtime_error("File doesn't exist: " + _path);
    return std::move(*text);
}

void FileGameDataWriter::WriteAll(const std::string& data) { _folder.Replace(_path, data); }

std::string ResourceGameDataReader::ReadAll() {
    std::string text;
    // The path is checked before the file is touched, and a refused path gives the same error as a
    // missing file.
    if (!engine::Resources::IsSafePath(_path) || !engine::ReadTextFile(_root + "/" + _path, text))
        throw std::runtime_error("Resource doesn't exist: " + _path);
    return text;
}

void ResourceGameDataWriter::WriteAll(const std::string& data) {
    if (!engine::Resources::CheckPath(_path)) throw std::runtime_error("Resource path refused: " + _path);
    std::ofstream out(_root + "/" + _path, std::ios::binary | std::ios::trunc);
    out << data;
    if (!out) throw std::runtime_error("Resource cannot be written: " + _path);
}

}  // namespace Tessarn::Data::Serialization::DataProviders
