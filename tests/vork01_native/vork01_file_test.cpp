// The offline editor's check of a ".vork" file's bytes: the files it saves
// and the ones VorkRig downloads load, also with records the model does not
// take; longer, cut and faulty files do not.
#include <gtest/gtest.h>

#include <string>

#include "testers/vork/vork01kit/vork01_file.h"

using namespace vork01;

namespace {

const std::string kDefaults =
    "%00000A0400\r%00W0000\r%00R0+0000.+4095.\r%00R1+0000.+4095.\r%00R2+0000.+4095.\r%00R3+0000.+4095.\r!";

TEST(Vork01File, Checks)
{
    const std::string longest = kDefaults.substr(0, kDefaults.size() - 1) + "^" + std::string(159, 'x') + "\r!";
    struct Case
    {
        const char* name;
        std::string bytes;
        FileCheck result;
        std::string script;
    } cases[] = {
        {"saved defaults", kDefaults, kFileScript, kDefaults},
        {"downloaded: \"!\" and CR", "%0001000600\r$01F\r@01A\r!\r", kFileScript, "%0001000600\r$01F\r@01A\r!\r"},
        {"line feeds dropped", "%0001000600\r\n$01F\r\n!\r\n", kFileScript, "%0001000600\r$01F\r!\r"},
        {"255 bytes", longest, kFileScript, longest},
        {"256 bytes", longest + "\r", kFileTooLong, ""},
        {"a blank line", "%00000A0400\r\r!", kFileScript, "%00000A0400\r\r!"},
        {"a line of a blank", "%00000A0400\r \r!", kFileFaulty, ""},
        {"no \"!\"", "%00000A0400\r%00W0000\r", kFileCut, ""},
        {"record cut", "%00000A0400\r%00W00", kFileCut, ""},
        {"empty", "", kFileCut, ""},
        {"text after \"!\"", kDefaults + "%00W0000\r", kFileFaulty, ""},
        {"zero byte", std::string("%00000A0400\r\0!", 14), kFileFaulty, ""},
        {"garbage", "hello world\r!", kFileFaulty, ""},
        // Whole scripts a module may hold: they open, what the model does
        // not take kept as text.
        {"wrong address", "%00000A0400\r%05W0000\r!", kFileUnknown, "%00000A0400\r%05W0000\r!"},
        {"a record the model does not know", "%0005000600\r$05Q\r%05W0000\r!\r", kFileUnknown,
         "%0005000600\r$05Q\r%05W0000\r!\r"},
    };
    for (const Case& c : cases)
    {
        std::string script = "stale";
        EXPECT_EQ(c.result, CheckFileText(c.bytes, &script)) << c.name;
        EXPECT_EQ(c.script, script) << c.name;
    }
    EXPECT_EQ(255u, longest.size());
}

}  // namespace
