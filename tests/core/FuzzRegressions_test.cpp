// Inputs the fuzzer once found troublesome: each must still end with a result or a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "MemoryHost.h"

namespace zoviv {
namespace {

namespace fs = std::filesystem;

// Replays every file stored in the fuzz regression directory through both passes, once per
// rounding mode. Each run must end either with a HEX file closed by the end record or with a
// non-empty error message no longer than kMaxErrorText. Each run gets a fresh TAsmState and
// MemoryHost, and every include request is answered with the same input text.
TEST(FuzzRegressions, EveryStoredInputEndsCleanly) {
  const fs::path dir = fs::path(ZOVIV_TEST_SOURCE_DIR) / "../../fuzz/regressions";
  ASSERT_TRUE(fs::is_directory(dir));
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (TRounding r : {TRounding::HalfAwayFromZero, TRounding::HalfEven}) {
      TAsmState s;
      MemoryHost host;
      host.AddFile("main.pic", text.str());
      host.ServeEveryIncludeWith(text.str());
      s.Host = &host;
      s.Rounding = r;
      // Because of &&, pass 2 runs only when pass 1 succeeded.
      const bool ok = Pass1(s) && Pass2(s, true, true);
      EXPECT_LE(s.ErrorText.size(), kMaxErrorText) << entry.path();
      if (ok)
        EXPECT_TRUE(host.hex.ends_with(":00000001FF\r\n")) << entry.path();
      else
        EXPECT_FALSE(s.ErrorText.empty()) << entry.path();
    }
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace zoviv
