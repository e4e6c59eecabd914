// A fresh folder for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    // Writes a file under the folder (making its parent folders) and returns its path.
    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& contents) const;

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
