#include "bridge/JavaScriptStringLiteral.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CiSkip.h"
#include "tests/bridge/NodeRunner.h"
#include "tests/support/TempDir.h"

using namespace std::string_literals;
using Quorvane::ToJavaScriptStringLiteral;

namespace {

struct LiteralCase {
    const char* name;
    std::string text;     // UTF-8 handed to the escaper, possibly invalid
    std::string literal;  // the literal expected
    std::string reads;    // the text a JavaScript engine reads from it, as UTF-8
};

const std::vector<LiteralCase>& Cases() {
    static const std::vector<LiteralCase> cases{
        {"empty", "", R"("")", ""},
        {"plain", "Ping;Pong", R"("Ping;Pong")", "Ping;Pong"},
        {"json payload", R"({"key":"level","value":"7"})",
         R"("{\"key\":\"level\",\"value\":\"7\"}")", R"({"key":"level","value":"7"})"},
        {"backslashes", R"(C:\games\ end\)", R"("C:\\games\\ end\\")", R"(C:\games\ end\)"},
        {"escaped quote stays two characters", R"(\")", R"("\\\"")", R"(\")"},
        {"named controls", "\b\t\n\f\r", R"("\b\t\n\f\r")", "\b\t\n\f\r"},
        {"other controls", "\x01\x0b\x1b\x1f"s + '\0', R"("\u0001\u000b\u001b\u001f\u0000")",
         "\x01\x0b\x1b\x1f"s + '\0'},
        {"delete", "\x7f", R"("\u007f")", "\x7f"},
        {"printable edges", " ~'`$<>/", R"(" ~'`$<>/")", " ~'`$<>/"},
        {"script end tag", "</script><!--", R"("</script><!--")", "</script><!--"},
        {"latin", "caf\xc3\xa9", R"("caf\u00e9")", "caf\xc3\xa9"},
        {"cjk", "\xe6\x97\xa5\xe6\x9c\xac", R"("\u65e5\u672c")", "\xe6\x97\xa5\xe6\x9c\xac"},
        {"line and paragraph separators", "a\xe2\x80\xa8" "b\xe2\x80\xa9", R"("a\u2028b\u2029")",
         "a\xe2\x80\xa8" "b\xe2\x80\xa9"},
        {"byte order mark", "\xef\xbb\xbf", R"("\ufeff")", "\xef\xbb\xbf"},
        {"replacement character itself", "\xef\xbf\xbd", R"("\ufffd")", "\xef\xbf\xbd"},
        {"emoji as surrogate pair", "\xf0\x9f\x98\x80", R"("\ud83d\ude00")", "\xf0\x9f\x98\x80"},
        {"first astral", "\xf0\x90\x80\x80", R"("\ud800\udc00")", "\xf0\x90\x80\x80"},
        {"last code point", "\xf4\x8f\xbf\xbf", R"("\udbff\udfff")", "\xf4\x8f\xbf\xbf"},
        {"hub text with everything", "LoadSavableValue;\"a\\b\"\n\xc3\xa9\xf0\x9f\x98\x80",
         R"("LoadSavableValue;\"a\\b\"\n\u00e9\ud83d\ude00")",
         "LoadSavableValue;\"a\\b\"\n\xc3\xa9\xf0\x9f\x98\x80"},
        // Bytes that are not UTF-8: one U+FFFD per maximal invalid subpart.
        {"stray byte", "a\xff" "b", R"("a\ufffdb")", "a\xef\xbf\xbd" "b"},
        {"lone continuations", "\x80\xbf", R"("\ufffd\ufffd")", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"truncated at end", "a\xe2\x82", R"("a\ufffd")", "a\xef\xbf\xbd"},
        {"truncated before ascii", "\xf0\x9f\x98(", R"("\ufffd(")", "\xef\xbf\xbd("},
        {"overlong slash", "\xc0\xaf", R"("\ufffd\ufffd")", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"overlong three bytes", "\xe0\x80\xaf", R"("\ufffd\ufffd\ufffd")",
         "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"encoded surrogate", "\xed\xa0\xbd", R"("\ufffd\ufffd\ufffd")",
         "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"above last code point", "\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")",
         "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"five byte form", "\xf8\x88\x80\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd\ufffd")",
         "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"valid after invalid lead", "\xc3\xc3\xa9", R"("\ufffd\u00e9")", "\xef\xbf\xbd\xc3\xa9"},
    };
    return cases;
}

bool IsPrintableAscii(std::string_view text) {
    for (char c : text) {
        if (c < 32 || c > 126) return false;
    }
    return true;
}

// Evaluates each literal of the data file in node and prints, per line: whether
// the string is well-formed UTF-16, whether it equals the browser decoding of the
// raw bytes given beside the literal, and its UTF-8 in hex.
constexpr const char* EvaluateScript = R"JS(
const fs = require('fs');
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });
function wellFormed(s) {
  for (let i = 0; i < s.length; i++) {
    const c = s.charCodeAt(i);
    if (c >= 0xD800 && c <= 0xDBFF) {
      const d = s.charCodeAt(i + 1);
      if (!(d >= 0xDC00 && d <= 0xDFFF)) return false;
      i++;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return false;
    }
  }
  return true;
}
const out = [];
for (const line of fs.readFileSync(process.argv[2], 'latin1').split('\n')) {
  if (line === '') continue;
  const tab = line.indexOf('\t');
  let value;
  try { value = (0, eval)(line.slice(0, tab)); } catch (e) { out.push('error ' + e.message); continue; }
  if (typeof value !== 'string') { out.push('not-a-string'); continue; }
  const decoded = decoder.decode(Buffer.from(line.slice(tab + 1), 'hex'));
  out.push([wellFormed(value), value === decoded, Buffer.from(value, 'utf8').toString('hex')].join(' '));
}
process.stdout.write(out.join('\n') + '\n');
)JS";

// One output line per text, in order.
std::vector<std::string> EvaluateInNode(const std::vector<std::string>& texts) {
    testsupport::TempDir dir;
    const auto script = dir.Path() / "evaluate.js";
    const auto data = dir.Path() / "literals.txt";
    std::ofstream(script) << EvaluateScript;
    {
        std::ofstream out(data, std::ios::binary);
        for (const auto& text : texts) {
            out << ToJavaScriptStringLiteral(text) << '\t' << bridgetest::Hex(text) << '\n';
        }
    }
    const auto result = bridgetest::RunNode(script, {data.string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    std::vector<std::string> lines;
    std::istringstream stream(result.output);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(JavaScriptStringLiteralTest, WritesEachCharacterAsTheProtocolSays) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::string literal = ToJavaScriptStringLiteral(c.text);
        EXPECT_EQ(literal, c.literal);
        EXPECT_TRUE(IsPrintableAscii(literal));
    }
}

TEST(JavaScriptStringLiteralTest, NodeReadsTheTextBackFromEveryLiteral) {
    if (!bridgetest::NodeAvailable()) HUB_SKIP_OR_FAIL_ON_CI("node is not installed");
    std::vector<std::string> texts;
    for (const auto& c : Cases()) texts.push_back(c.text);
    const auto lines = EvaluateInNode(texts);
    ASSERT_EQ(lines.size(), Cases().size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(Cases()[i].name);
        EXPECT_EQ(lines[i], "true true " + bridgetest::Hex(Cases()[i].reads));
    }
}

TEST(JavaScriptStringLiteralTest, NodeReadsEveryCodePointBack) {
    if (!bridgetest::NodeAvailable()) HUB_SKIP_OR_FAIL_ON_CI("node is not installed");
    std::string all;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        if (cp < 0x80) {
            all += static_cast<char>(cp);
        } else if (cp < 0x800) {
            all += static_cast<char>(0xC0 | (cp >> 6));
            all += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            all += static_cast<char>(0xE0 | (cp >> 12));
            all += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            all += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            all += static_cast<char>(0xF0 | (cp >> 18));
            all += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            all += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            all += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    const auto lines = EvaluateInNode({all});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0] == "true true " + bridgetest::Hex(all)) << "every scalar value must read back";
}

TEST(JavaScriptStringLiteralTest, NodeReadsArbitraryBytesAsItsOwnUtf8DecoderDoes) {
    if (!bridgetest::NodeAvailable()) HUB_SKIP_OR_FAIL_ON_CI("node is not installed");
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> highByte(0x80, 0xFF);
    std::vector<std::string> texts;
    for (int i = 0; i < 400; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            // Mostly bytes of multi-byte forms, so near-valid sequences are common.
            text += static_cast<char>(n % 4 == 0 ? byte(random) : highByte(random));
        }
        texts.push_back(text);
    }
    const auto lines = EvaluateInNode(texts);
    ASSERT_EQ(lines.size(), texts.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(bridgetest::Hex(texts[i]));
        EXPECT_TRUE(IsPrintableAscii(ToJavaScriptStringLiteral(texts[i])));
        EXPECT_EQ(lines[i].substr(0, 10), "true true ");
    }
}
