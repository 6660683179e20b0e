#pragma once
#include <memory>
#include <string>

namespace platform {

class DataFolder;

/// Key-value preferences of the device, kept as one JSON object in "preferences.json" in the data
/// folder and written atomically after every change. A damaged file is logged and starts empty.
class Preferences {
public:
    explicit Preferences(DataFolder& folder);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    static constexpr const char* FileName = "preferences.json";

private:
    void Write();
    struct Store;
    DataFolder& _folder;
    std::unique_ptr<Store> _store;
};

}  // namespace platform
