/*
 * Checks how command-line flags, a TOML settings file and built-in defaults combine into one set
 * of settings, and how bad input is reported. The fixture writes a settings file into a temporary
 * folder, hands its path to the parser through --settings, and matches the exceptions that come
 * back. A complaint has to name the faulty part and fit on one line.
 */
#include "platform/flags.hpp"

#include <gmock/gmock.h>

#include "platform/disk.hpp"
#include "server/sandbox/temporary_folder.hpp"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class FlagsTest : public testing::Test {
protected:
    static Flags parse(const std::vector<std::string>& words) {
        // The first argument stands for the program's name. The others point into words, which
        // must outlive the call to parseFlags.
        std::vector<const char*> arguments{"game"};
        for (const std::string& word : words) arguments.push_back(word.c_str());
        // A parse that yields no flags makes value() throw, which fails the test instead of
        // passing unnoticed.
        return parseFlags(arguments, "").value();
    }

    static auto isRefusedWith(const std::string& part) {
        // The message must contain the part and no line break; an exception of a type not derived
        // from std::runtime_error does not match.
        return testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(part), Not(HasSubstr("\n"))));
    }

    std::string settingsFile(const std::string& text) const {
        // Each call overwrites the same file, so a test can use one settings text at a time.
        replaceFile(folder_ / "mine.toml", text);
        return folder_ / "mine.toml";
    }

private:
    server::TemporaryFolder folder_;
};

TEST_F(FlagsTest, FlagsOverrideTheFileWhichOverridesTheDefaults) {
    const std::string file = settingsFile(R"(
        server = { url = "https://a.example", database = "otra", allow_plain_http = true }
        pages.store = "https://store.example/app")");
    // --server stands before --settings and still wins, so precedence does not depend on the order
    // of the words.
    const Flags flags = parse({"--server", "http://b.example:81/", "--settings", file, "--chat",
                               "c.example:9", "--size", "768x1024"});

    const Settings& settings = flags.settings;
    // The trailing slash is dropped, so that the addresses built from this one, such as the
    // graph's, do not get two in a row.
    EXPECT_EQ(settings.serverUrl, "http://b.example:81");
    EXPECT_EQ(settings.graphUrl, "http://b.example:81/graph");
    EXPECT_THAT(settings.channelPage, StartsWith("http://b.example:81/vuzezezuruza/"));
    EXPECT_EQ(settings.storePage, "https://store.example/app");
    EXPECT_EQ(settings.database, "otra");
    EXPECT_TRUE(settings.allowPlainHttp);
    // Neither the file nor the flags set this key, so it must equal the one loaded by default.
    EXPECT_EQ(settings.chatKey, Settings::load().chatKey);
    EXPECT_EQ(std::pair(settings.chatHost, settings.chatPort), std::pair(std::string("c.example"), 9));
    EXPECT_EQ(flags.pixels, Size(768, 1024));
}

TEST_F(FlagsTest, ABadFlagIsNamedInOneLine) {
    const std::vector<std::vector<std::string>> cases{
        {"--fullscreen"},        {"--size", "640"},
        {"--size", "0x0"},       {"--chat", "host"},
        {"--chat", ":7175"},     {"--chat", "host:70000"},
        {"--server", "ftp://a"}, {"--settings", "/no/such/file"},
    };
    // The last word is what the message must name: the flag itself when it is unknown, otherwise
    // its value. The values fail for a missing height, a zero size, a missing port, a missing
    // host, a port above 65535, a scheme that is not accepted and a file that cannot be found.
    for (const auto& words : cases) EXPECT_THAT([&] { parse(words); }, isRefusedWith(words.back()));
}

TEST_F(FlagsTest, ABadSettingIsNamedInOneLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\n[server", "mine.toml:2"},
        {"server.ulr = 'http://a'", "server.ulr"},
        {"chat.key = 7", "chat.key"},
        {"server.allow_plain_http = 'yes'", "true or false"},
        {"pages.store = 'file:///etc/passwd'", "file:///etc/passwd"},
    };
    for (const auto& [text, complaint] : cases) {
        const std::string file = settingsFile(text);
        EXPECT_THAT([&] { parse({"--settings", file}); }, isRefusedWith(complaint));
    }
}

}  // namespace
}  // namespace platform
