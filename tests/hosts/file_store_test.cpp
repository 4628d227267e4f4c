/*
 * Checks that the native store keeps its old document through a kill in mid-write, sets damaged
 * documents aside under numbered names and tells an unreadable document from an absent one. Some
 * tests open a second FileStore on the same folder to see what really reached the disk.
 */
#include "hosts/native/file_store.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "hosts/native/read_file.hpp"
#include "support/scratch_folder.hpp"

namespace vestry::hosts::native {
namespace {

namespace fs = std::filesystem;

class FileStoreTest : public testing::Test {
 protected:
  tests::ScratchFolder scratch;
  // Members are initialised in this order, and each needs the one before it.
  fs::path folder = scratch.path() / "not/yet/made";
  FileStore store{folder};
};

/// The system signals a process whose file reaches the limit: a kill at an exact byte.
void saveAndDieAfter(rlim_t bytes, FileStore& store, std::string_view document) {
  // The limit holds for the whole process and cannot be raised again without privilege, so this
  // must run in the child that EXPECT_EXIT forks.
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
  store.save(document);
}

TEST_F(FileStoreTest, AKillInMidWriteLeavesTheOldDocumentAndTheNextSaveWorks) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EQ(store.load(), std::nullopt);
  ASSERT_TRUE(store.save("old"));
  // The document has 10,000 bytes, so each limit cuts it short, the last by a single byte.
  for (const rlim_t bytes : {0U, 1U, 5000U, 9999U}) {
    EXPECT_EXIT(saveAndDieAfter(bytes, store, std::string(10'000, 'x')),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(FileStore(folder).load(), "old");
  }
  ASSERT_TRUE(store.save("new"));
  EXPECT_EQ(FileStore(folder).load(), "new");
}

TEST_F(FileStoreTest, SettingAsideKeepsEveryDamagedDocument) {
  for (const char* document : {"first", "second"}) {
    ASSERT_TRUE(store.save(document));
    store.setAside();
    EXPECT_EQ(store.load(), std::nullopt);
  }
  EXPECT_EQ(readFile<std::string>(folder / "store.json.damaged-1"), "first");
  EXPECT_EQ(readFile<std::string>(folder / "store.json.damaged-2"), "second");
}

TEST_F(FileStoreTest, WhatCannotBeReadIsNotTakenForAFreshInstall) {
  // A folder in the file's place exists but cannot be read as a document: load gives "" and not
  // nullopt.
  fs::create_directories(store.file());
  EXPECT_EQ(store.load(), "");
  store.setAside();
  EXPECT_TRUE(store.save("new"));
}

TEST_F(FileStoreTest, SaysSoWhereNothingCanBeWritten) {
  for (const char* nowhere : {"/dev/null/folder", ""}) {
    EXPECT_FALSE(FileStore(nowhere).save("lost"));
    EXPECT_EQ(FileStore(nowhere).load(), std::nullopt);
  }
}

}  // namespace
}  // namespace vestry::hosts::native
