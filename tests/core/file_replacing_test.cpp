// Saving over an existing file when the save cannot complete: a folder where the temporary file cannot be
// created, and a full device. The existing file stays byte for byte; the message names it.
#include "core/tools/HexagramSave.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

using test::TempFolder;

const std::string kEarlier = "an earlier cast\r\n";
const std::string kNew(4096, 'x');

// The folder cannot be written by the saving user. Root writes anywhere, so as root the save runs in a child
// process that has become the unprivileged user 65534.
TEST(FileReplacing, FolderWithoutWritePermissionKeepsTheExistingFile) {
    TempFolder folder;
    const fs::path existing = folder.Path() / "金钱卦.txt";
    Write(existing, kEarlier);
    ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
    ASSERT_EQ(chmod(existing.c_str(), 0666), 0); // the file itself is writable: only the folder refuses

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                               setresuid(65534, 65534, 65534) != 0))
            _exit(3);
        const std::string message = WriteFileReplacing(existing.string(), kNew);
        _exit(message.find(existing.string()) != std::string::npos && message.find("没有写入权限") != std::string::npos
                  ? 0
                  : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 3) << "could not become an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail with a message naming the file";
    chmod(folder.Path().c_str(), 0755);
    EXPECT_EQ(Contents(existing), kEarlier);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator{}), 1);
}

// A small tmpfs mounted by the test and filled up: the new text does not fit beside the existing file.
TEST(FileReplacing, FullDeviceKeepsTheExistingFile) {
    TempFolder folder;
    if (mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << "); the window test covers a "
                     << "failing write through RLIMIT_FSIZE";
    const fs::path existing = folder.Path() / "金钱卦.txt";
    Write(existing, kEarlier);
    {
        std::ofstream filler(folder.Path() / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        for (int i = 0; i < 64 && filler; ++i) filler.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    const std::string message = WriteFileReplacing(existing.string(), kNew);
    const std::string contents = Contents(existing);
    std::size_t entries = 0;
    for (const auto& e : fs::directory_iterator(folder.Path())) entries += e.path().filename() != "filler";
    umount(folder.Path().c_str());

    EXPECT_NE(message.find(existing.string()), std::string::npos) << message;
    EXPECT_NE(message.find("磁盘空间不足"), std::string::npos) << message;
    EXPECT_EQ(contents, kEarlier);
    EXPECT_EQ(entries, 1u); // no temporary file left behind
}

} // namespace
} // namespace orvane
