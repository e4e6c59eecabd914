// The saved game as one line of text: what is copied reads back the same, and a text that is not
// whole (cut, changed, hostile) is refused before any record check sees it.
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>

#include "flow/RecordText.h"
#include "flow/SaveText.h"

namespace vantrel {
namespace {

const std::string kJson = R"({"RP":12345.678,"Money":0.1,"year":2017,"DateString":"2026-12-23T10:00:00"})";

// A text in the game's own form around bytes of the test's choosing.
std::string Wrapped(const std::string& packed, const std::string& json) {
    // The checksum is taken over the JSON, not the packed bytes. As the two are separate
    // arguments, a test can pair a correct checksum with a broken body and so show that the body
    // itself is refused.
    return std::string(SaveText::PREFIX) + SaveText::Base64(packed) + ":" + SaveText::Checksum(json);
}

std::string Compressed(const std::string& text) {
    // compressBound gives the worst-case size, and compress2 then overwrites size with the real
    // length. Without the resize, zero bytes would trail the stream and the text would count as
    // damaged.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
              static_cast<uLong>(text.size()), 9);
    packed.resize(size);
    return packed;
}

TEST(SaveText, ReadsBackWhatWasWrittenThroughTheBreaksAChatAdds) {
    const std::string text = SaveText::Encode(kJson);
    EXPECT_TRUE(text.starts_with("VANTREL1:"));
    EXPECT_EQ(text.find_first_of(" \n\r\t"), std::string::npos) << "one line";
    // The breaks at 20 and 27 fall inside the Base64 body, since the prefix takes the first nine
    // characters.
    std::string wrapped =
        "  " + text.substr(0, 20) + "\r\n" + text.substr(20, 7) + " \n" + text.substr(27) + "\n";
    for (const std::string& pasted : {text, wrapped}) {
        const SaveText::Decoded decoded = SaveText::Decode(pasted);
        EXPECT_EQ(decoded.problem, SaveText::Problem::None);
        EXPECT_EQ(decoded.json, kJson);
    }
}

TEST(SaveText, Base64KeepsEveryByteAtEveryLength) {
    std::string bytes;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(SaveText::FromBase64(SaveText::Base64(bytes)), bytes) << "length " << i;
        // Appended after the check, so step i tests length i: 0 to 6 covers each padding case
        // twice. The bytes start 255, 218, 181, 144, which a signed char holds as negative
        // numbers.
        bytes += static_cast<char>(0xFF - 37 * i);
    }
    // Fixed answers, because a wrong alphabet used in both directions would still pass the loop
    // above.
    EXPECT_EQ(SaveText::Base64("Man"), "TWFu");
    EXPECT_EQ(SaveText::Base64("Ma"), "TWE=");
    // In order: a length that is not a multiple of four, a letter after padding, a single letter
    // (6 bits, less than a byte), padding before the end, and a character outside the alphabet.
    for (const char* bad : {"TWE", "TW=u", "T===", "TWE=TWFu", "TW*u"})
        EXPECT_FALSE(SaveText::FromBase64(bad)) << bad;
}

TEST(SaveText, RefusesTextsThatAreNotWhole) {
    const std::string good = SaveText::Encode(kJson);
    // Searched from the end because the prefix has a colon of its own.
    const size_t checksumAt = good.rfind(':');
    std::string flipped = good;
    // The swap gives a different digit whatever stood there: 0 becomes 1, anything else becomes 0.
    flipped[checksumAt + 1] = flipped[checksumAt + 1] == '0' ? '1' : '0';
    // Drops eight letters, two whole Base64 groups, so the body still decodes and it is the
    // compressed stream that ends too early.
    std::string cut = good.substr(0, checksumAt - 8) + good.substr(checksumAt);
    // A stream that expands far past the largest record: a few kilobytes of text, a megabyte of spaces.
    const std::string bomb(RecordText::MAX_BYTES + 1, ' ');
    // Each row names the exact problem expected, so a text refused for the wrong reason fails as
    // well.
    const struct {
        const char* name;
        std::string text;
        SaveText::Problem problem;
    } cases[] = {
        {"empty", " \n ", SaveText::Problem::Empty},
        {"huge", std::string(SaveText::MAX_TEXT + 1, 'A'), SaveText::Problem::TooLong},
        {"no prefix", good.substr(1), SaveText::Problem::NotSaveText},
        {"a JSON file", kJson, SaveText::Problem::NotSaveText},
        {"an extra part", good + ":00", SaveText::Problem::Damaged},
        {"no checksum", good.substr(0, checksumAt), SaveText::Problem::Damaged},
        {"a letter changed in the body", good.substr(0, 20) + (good[20] == 'Q' ? 'R' : 'Q') + good.substr(21),
         SaveText::Problem::Damaged},
        {"not base64", good.substr(0, 12) + "*" + good.substr(13), SaveText::Problem::Damaged},
        {"cut short", cut, SaveText::Problem::Damaged},
        {"a short checksum", good.substr(0, good.size() - 1), SaveText::Problem::Damaged},
        {"bytes after the stream", Wrapped(Compressed(kJson) + "xyz", kJson), SaveText::Problem::Damaged},
        {"not compressed", Wrapped(kJson, kJson), SaveText::Problem::Damaged},
        {"a bomb", Wrapped(Compressed(bomb), bomb), SaveText::Problem::TooLarge},
        {"another game's checksum", flipped, SaveText::Problem::Checksum},
    };
    for (const auto& c : cases) {
        const SaveText::Decoded decoded = SaveText::Decode(c.text);
        EXPECT_EQ(decoded.problem, c.problem) << c.name;
        // Holds even for the changed checksum, where the body unpacks in full before the mismatch
        // shows.
        EXPECT_TRUE(decoded.json.empty()) << c.name;
    }
    // The largest record the import takes still reads.
    const std::string largest(RecordText::MAX_BYTES, ' ');
    // With the bomb, one byte longer, this fixes the limit exactly. Spaces are not a JSON record,
    // so None says that the text is whole, not that its content is valid.
    EXPECT_EQ(SaveText::Decode(Wrapped(Compressed(largest), largest)).problem, SaveText::Problem::None);
}

}  // namespace
}  // namespace vantrel
