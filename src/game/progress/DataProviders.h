#pragma once
#include <string>

namespace platform {
class DataFolder;
}

namespace Tessarn::Data::Serialization::DataProviders {

/// Gives a whole text; throws std::runtime_error when there is none.
class IGameDataReader {
public:
    virtual ~IGameDataReader() = default;
    virtual std::string ReadAll() = 0;
};

/// Takes a whole text.
class IGameDataWriter {
public:
    virtual ~IGameDataWriter() = default;
    virtual void WriteAll(const std::string& data) = 0;
};

/// A file of the data folder.
class FileGameDataReader : public IGameDataReader {
public:
    FileGameDataReader(platform::DataFolder& folder, std::string path) : _folder(folder), _path(std::move(path)) {}
    /// "File doesn't exist: <path>" when it is missing.
    std::string ReadAll() override;

private:
    platform::DataFolder& _folder;
    std::string _path;
};

/// Replaces a file of the data folder whole (temporary file, fsync, rename).
class FileGameDataWriter : public IGameDataWriter {
public:
    FileGameDataWriter(platform::DataFolder& folder, std::string path) : _folder(folder), _path(std::move(path)) {}
    void WriteAll(const std::string& data) override;

private:
    platform::DataFolder& _folder;
    std::string _path;
};

/// A text asset below the assets root; the path must stay inside it.
class ResourceGameDataReader : public IGameDataReader {
public:
    ResourceGameDataReader(std::string assetsRoot, std::string path)
        : _root(std::move(assetsRoot)), _path(std::move(path)) {}
    /// "Resource doesn't exist: <path>" when it is missing or the path leaves the assets.
    std::string ReadAll() override;

private:
    std::string _root;
    std::string _path;
};

/// Designer tooling: creates or truncates a text asset below the assets root.
class ResourceGameDataWriter : public IGameDataWriter {
public:
    ResourceGameDataWriter(std::string assetsRoot, std::string path)
        : _root(std::move(assetsRoot)), _path(std::move(path)) {}
    void WriteAll(const std::string& data) override;

private:
    std::string _root;
    std::string _path;
};

}  // namespace Tessarn::Data::Serialization::DataProviders
