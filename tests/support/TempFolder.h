#pragma once
// A temporary folder for one scope: a unique name under the system's temporary folder, removed with everything
// in it when the scope ends. Shared by the tests of every layer and by the benchmarks.
#include "core/store/DataFile.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace orvane::test {

class TempFolder {
public:
    // With a `leaf`, Path() is a folder of that name inside the unique one (for names a test chooses itself).
    explicit TempFolder(std::string_view leaf = {}) {
        std::string root = (std::filesystem::temp_directory_path() / "orvane-XXXXXX").string();
        if (!mkdtemp(root.data())) throw std::runtime_error("cannot create a temporary folder");
        root_ = root;
        path_ = leaf.empty() ? root_ : root_ / std::string(leaf);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Copies of data files built beside the running executable (the tests and benchmarks sit beside them).
    void CopyDataFiles(std::initializer_list<DataFile> files = {DataFile::Dream, DataFile::MerrowFile,
                                                                DataFile::MerrowBirth, DataFile::Tgcode}) const {
        const auto built = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        for (DataFile f : files) std::filesystem::copy_file(built / FileNameOf(f), path_ / FileNameOf(f));
    }

private:
    std::filesystem::path root_, path_;
};

} // namespace orvane::test
