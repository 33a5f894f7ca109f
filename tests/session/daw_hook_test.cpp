/*
 * Checks the hook that withHandHook puts into the DAW's UIScripts file. Each test passes a file's
 * text, a script and a path, parses the XML that comes back and decodes the hook's base64 body to
 * read the Lua table saved in it. Text that is not such a file must give nothing.
 */
#include "session/daw_hook.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

std::string unbase64(const std::string& in) {
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned value = 0;
    int bits = 0;
    for (const char c : in) {
        const auto d = digits.find(c);
        if (d == std::string::npos) continue;
        // Bytes already emitted stay in value and shift out at the top, which is defined for an
        // unsigned; the 0xff mask below keeps them out of the next byte.
        value = (value << 6) | static_cast<unsigned>(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xff);
        }
    }
    return out;
}

const std::string script = "ardour { [\"type\"] = \"EditorHook\" }\n"
                           "function factory (params) return function () end end\n";

// The node returned is only a handle into doc, so doc must outlive it. If an element is missing
// the node is null and reads as empty, so the caller's checks fail without a crash.
pugi::xml_node hooksOf(pugi::xml_document& doc, const std::string& text) {
    EXPECT_TRUE(doc.load_string(text.c_str())) << text;
    return doc.child("UIScripts").child("ActionHooks");
}

// As the DAW reads it: its name, the signal of its tenth-of-a-second timer
// (the 48th of the DAW's 49, the first character the last signal), and the
// saved table with the script, its factory's chunk and the hand's file.
TEST(HandHook, IsSavedAsTheDawSavesAHookOnItsTimer) {
    const auto text = withHandHook("", script, "/home/u/.local/state/orvilo/main-du-pupitre");
    ASSERT_TRUE(text);
    pugi::xml_document doc;
    const pugi::xml_node hook = hooksOf(doc, *text).child("LuaCallback");
    EXPECT_STREQ(hook.attribute("name").value(), handHookName);
    EXPECT_STREQ(hook.attribute("lua").value(), "Lua 5.3");
    EXPECT_NE(std::string(hook.attribute("id").value()), "");
    const std::string signals = hook.attribute("signals").value();
    ASSERT_EQ(signals.size(), 49u);
    // Equal results from both ends mean that exactly one signal is set.
    EXPECT_EQ(signals.find('1'), 1u);
    EXPECT_EQ(signals.rfind('1'), 1u);
    const std::string saved = unbase64(hook.text().get());
    // Lua drops a newline that directly follows the opening brackets, so the name itself starts at
    // "orvilo".
    EXPECT_EQ(saved.rfind("s = {} s[\"n\"] = [[\norvilo : main du pupitre]]", 0), 0u) << saved;
    EXPECT_NE(saved.find("s[\"s\"] = [[\n" + script + "]]"), std::string::npos) << saved;
    // The script's header is itself a call to ardour, so the chunk first defines that as an empty
    // function, then runs the script and returns what its factory makes.
    EXPECT_NE(saved.find("s[\"f\"] = [[\nfunction ardour () end\n" + script +
                         "\nreturn factory (...)\n]]"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("s[\"a\"][\"hand\"] = [[\n/home/u/.local/state/orvilo/main-du-pupitre]]"),
              std::string::npos);
}

// The user's own actions and hooks stay; an earlier copy of this one goes.
TEST(HandHook, ReplacesItsEarlierSelfAndKeepsTheUsersScripts) {
    // The earlier copy shares the new hook's name but has the body BBBB, so the name count and the
    // body together tell a replacement from an addition.
    const std::string before = R"x(<?xml version="1.0" encoding="UTF-8"?>
<UIScripts>
  <ActionScript lua="Lua 5.3">c2NyaXB0cyA9IHt9IA==</ActionScript>
  <ActionHooks>
    <LuaCallback lua="Lua 5.3" id="77" name="mine" signals="1">AAAA</LuaCallback>
    <LuaCallback lua="Lua 5.3" id="8589934592001" name="orvilo : main du pupitre" signals="1">BBBB</LuaCallback>
  </ActionHooks>
</UIScripts>
)x";
    const auto text = withHandHook(before, script, "/h");
    ASSERT_TRUE(text);
    pugi::xml_document doc;
    const pugi::xml_node hooks = hooksOf(doc, *text);
    EXPECT_STREQ(doc.child("UIScripts").child("ActionScript").text().get(), "c2NyaXB0cyA9IHt9IA==");
    int ours = 0, theirs = 0;
    for (const pugi::xml_node h : hooks.children("LuaCallback")) {
        ours += std::string(h.attribute("name").value()) == handHookName;
        theirs += std::string(h.attribute("name").value()) == "mine";
        EXPECT_STRNE(h.text().get(), "BBBB");
    }
    EXPECT_EQ(ours, 1);
    EXPECT_EQ(theirs, 1);
    // Neither broken XML nor another root element is replaced by a fresh document.
    EXPECT_EQ(withHandHook("not the DAW's <", script, "/h"), std::nullopt);
    EXPECT_EQ(withHandHook("<Other/>", script, "/h"), std::nullopt);
}

// The script's own "]]" would end a plain [[ string early, so the brackets go up one level, to [=[
// and ]=].
TEST(HandHook, AScriptHoldingClosingBracketsStaysOneLuaString) {
    const auto text = withHandHook("", "x = a[b[1]]\n", "/h");
    ASSERT_TRUE(text);
    pugi::xml_document doc;
    const std::string saved = unbase64(hooksOf(doc, *text).child("LuaCallback").text().get());
    EXPECT_NE(saved.find("s[\"s\"] = [=[\nx = a[b[1]]\n]=]"), std::string::npos) << saved;
}

} // namespace
