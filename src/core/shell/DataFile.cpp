#include "shell/DataFile.h"

#include <system_error>

namespace orvane {

namespace {

std::filesystem::path& FolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

// Percent-encodes what a file: URI cannot carry as it is.
std::string UriPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c <= ' ') {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace

std::string_view FileNameOf(DataFile file) {
    switch (file) {
    case DataFile::Dream: return "dream.dll";
    case DataFile::MerrowFile: return "MerrowFile.dll";
    case DataFile::MerrowBirth: return "MerrowBirth.dll";
    case DataFile::Tgcode: return "Tgcode.dll";
    }
    return {};
}

std::filesystem::path DataFolder() {
    if (!FolderOverride().empty()) return FolderOverride();
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

void SetDataFolder(std::filesystem::path folder) { FolderOverride() = std::move(folder); }

std::string ConnectionStringFor(DataFile file) {
    const auto path = std::filesystem::absolute(DataFolder() / FileNameOf(file)).string();
    return "file:" + UriPath(path) + "?mode=ro";
}

} // namespace orvane
