// The buffered output file: an existing file written over keeps nothing of its old text.
#include "OutFile.h"

#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"

namespace zoviv::files {
namespace {

TEST(OutFile, AnOldLongerFileIsCutToTheNewText) {
  test::TTempDir dir;
  const std::string big(3 * TOutFile::kBufferSize + 5, 'o');
  for (const std::string& text : {std::string("new\n"), std::string(), big.substr(7)}) {
    dir.Write("f.prn", big);
    TOutFile out;
    ASSERT_TRUE(out.Create(dir.Path("f.prn")));
    out.Write(text);
    EXPECT_TRUE(out.Close());
    EXPECT_EQ(dir.Read("f.prn"), text);
  }
  // A run that fails and discards its listing leaves what it wrote, not the old rest.
  dir.Write("g.prn", big);
  TOutFile out;
  ASSERT_TRUE(out.Create(dir.Path("g.prn")));
  out.Write("partial");
  out.Discard();
  EXPECT_EQ(dir.Read("g.prn"), "partial");
}

TEST(OutFile, DevicesAreWrittenAsTheyAre) {
  TOutFile out;
  ASSERT_TRUE(out.Create("/dev/null"));
  out.Write("text");
  EXPECT_TRUE(out.Close());
}

}  // namespace
}  // namespace zoviv::files
