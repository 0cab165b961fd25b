// A new folder that only its owner may enter, removed with everything in it at the end.
#pragma once

#include <filesystem>

namespace Platform_ns {

class PrivateFolder {
public:
    // Makes a folder with a fresh name inside parent; IsMade tells whether that worked.
    explicit PrivateFolder(const std::filesystem::path& parent);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool IsMade() const { return !path.empty(); }
    // Empty when the folder could not be made.
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace Platform_ns
