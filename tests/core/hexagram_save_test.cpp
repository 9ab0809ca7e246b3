// Saving a hexagram reading: the file name, the bytes written, and replacing an existing file, also when the
// save cannot complete (a failed write, a folder without write permission, a full device).
#include "core/tools/HexagramSave.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

size_t EntriesIn(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(HexagramSave, TxtIsAppendedOnlyWhenTheNameLacksIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"金钱卦", "金钱卦.txt"},     {"/tmp/a.txt", "/tmp/a.txt"}, {"a.TXT", "a.TXT"},
        {"a.txt.bak", "a.txt.bak.txt"}, {"a.tx", "a.tx.txt"},       {"txt", "txt.txt"},
        {"/d/读数.txt", "/d/读数.txt"},
    };
    for (const auto& [chosen, written] : cases) EXPECT_EQ(HexagramSavePath(chosen), written) << chosen;
}

TEST(HexagramSave, LinesAreUtf8WithLf) {
    EXPECT_EQ(HexagramSaveBytes("乾\n坤"), "\xe4\xb9\xbe\n\xe5\x9d\xa4\n");
    EXPECT_EQ(HexagramSaveBytes("a\r\n\nb\n"), "a\n\nb\n");
    EXPECT_FALSE(HasHexagramTextToSave(" \n\t "));
    EXPECT_TRUE(HasHexagramTextToSave(" 乾 "));
}

TEST(HexagramSave, ReplacesAFileKeepingItsPermissions) {
    TempFolder folder;
    const auto path = folder.Path() / "金钱卦.txt";
    EXPECT_EQ(WriteFileReplacing(path.string(), "first"), "");
    EXPECT_EQ(Contents(path), "first");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(WriteFileReplacing(path.string(), "second"), "");
    EXPECT_EQ(Contents(path), "second");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(EntriesIn(folder.Path()), 1u); // no temporary file left behind
}

TEST(HexagramSave, AFailedWriteLeavesTheOldFileAndSaysWhy) {
    TempFolder folder;
    const auto missing = folder.Path() / "无此文件夹" / "a.txt";
    const auto error = WriteFileReplacing(missing.string(), "text");
    EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
    EXPECT_NE(error.find("文件夹不存在"), std::string::npos) << error;

    // A file size limit makes the write itself fail, as a full disk would.
    const auto path = folder.Path() / "a.txt";
    ASSERT_EQ(WriteFileReplacing(path.string(), "the old reading"), "");
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto failed = WriteFileReplacing(path.string(), "a much longer new reading");
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_NE(failed.find(path.string()), std::string::npos) << failed;
    EXPECT_EQ(Contents(path), "the old reading");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u); // a.txt alone: the temporary file is gone
}

// ---- Replacing a file when the save cannot complete: the existing file stays byte for byte; the message names it.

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
