// The single-instance test across two processes.

#include "foundation/application.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

// Launches instance_kelm with a class name and checks that Instance_unique, true before the
// launch, then turns false for that name here. The process id in the name keeps parallel runs
// apart. The child reports through the .pret file, and one limit of 20 seconds covers both waiting
// loops.
extern char** environ;

namespace {

TEST(Instance_unique, Seconde_instance_trouve_la_premiere) {
  const std::string classe = "kelm_vx_6.15_essai_instance_" + std::to_string(getpid());
  const std::string pret = testing::TempDir() + classe + ".pret";
  // A file left by an earlier run would end the first wait before the child is ready.
  std::filesystem::remove(pret);
  EXPECT_TRUE(Instance_unique(classe));
  EXPECT_TRUE(Instance_unique(""));

  const std::string programme = std::string(KELM_BIN_DIR) + "/instance_kelm";
  char* arguments[] = {const_cast<char*>(programme.c_str()), const_cast<char*>(classe.c_str()),
                       const_cast<char*>(pret.c_str()), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, programme.c_str(), nullptr, nullptr, arguments, environ), 0);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::filesystem::exists(pret) && std::chrono::steady_clock::now() < limite) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // The handle of the other copy is the layer's: a second start that ends
  // once it has found the first reports no heap left over.
  const SIZE_T tas = Octets_tas_en_usage();
  bool trouvee = false;
  // The search is repeated, since the ready file need not mean that the other copy can be found
  // yet.
  while (!trouvee && std::chrono::steady_clock::now() < limite) {
    trouvee = !Instance_unique(classe);
    if (!trouvee) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(trouvee);
  EXPECT_EQ(Octets_tas_en_usage(), tas);
  EXPECT_TRUE(Instance_unique(classe + "_autre"));
  kill(pid, SIGTERM);
  int etat = 0;
  // Collects the ended child, which would otherwise stay a zombie while this process runs.
  waitpid(pid, &etat, 0);
  std::filesystem::remove(pret);
}

}  // namespace
