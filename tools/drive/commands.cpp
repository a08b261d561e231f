/*
 * Turns a line of text into a call on the driver, and the outcome into a line of JSON. runCommand
 * looks up the first word in kCommands, and the function found there reads its arguments from the
 * same Words before it acts. Trouble with the words or in the driver travels as an exception to
 * runCommand, which makes it the answer.
 */
#include "drive/commands.h"

#include <charconv>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/state_report.h"

namespace tennis {
namespace {

using Json = nlohmann::ordered_json;

// The words of one command.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    std::string next(std::string_view expected) {
        std::string word;
        if (!(stream_ >> word)) fail(expected);
        return word;
    }

    template <class T>
    T number(std::string_view expected) {
        const std::string word = next(expected);
        T value{};
        const auto [last, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // Parsing stops at the first character that does not fit, so "12abc", or "12.5" for an
        // integer, ends short of the word and is refused. The words "nan" and "inf" do parse as
        // floats, hence the last test.
        if (error != std::errc() || last != word.data() + word.size() || !std::isfinite(value)) fail(expected);
        return value;
    }

    template <class T>
    T oneOf(const std::map<std::string, T>& choices) {
        // The list is put together before reading, since a missing word and an unknown one give
        // the same message, such as "expected one of back, play".
        std::string expected;
        for (const auto& [word, value] : choices) {
            expected += (expected.empty() ? "one of " : ", ") + word;
        }
        const auto found = choices.find(next(expected));
        if (found == choices.end()) fail(expected);
        return found->second;
    }

    Vec2 point() {
        const float x = number<float>("X and Y");
        return {x, number<float>("X and Y")};
    }

    std::string rest() {
        std::string text;
        // Leading blanks are skipped but inner and trailing ones stay, so file names may contain
        // spaces. With nothing left the text is empty, which is no error here.
        std::getline(stream_ >> std::ws, text);
        return text;
    }

    void end() {
        if (!rest().empty()) fail("the end of the line");
    }

    // Passes the command's last argument through, once it is certain that nothing follows it.
    template <class T>
    T last(T argument) {
        // The argument has been read by the time this runs, so a line with something extra fails
        // before the command has done anything.
        end();
        return argument;
    }

    [[noreturn]] static void fail(std::string_view expected) {
        throw std::runtime_error(fmt::format("expected {}", expected));
    }

private:
    std::istringstream stream_;
};

using Command = void (*)(Driver&, Words&, Json& answer);

void tick(Driver& driver, Words& words, Json&) {
    const int count = words.last(words.number<int>("a number of ticks"));
    // Zero is allowed and runs no tick.
    if (count < 0) Words::fail("a number of ticks");
    driver.tick(count);
}

void touch(Driver& driver, Words& words, Json&) {
    using Kind = InputEvent::Kind;
    switch (words.oneOf<Kind>({{"down", Kind::TouchDown}, {"move", Kind::TouchMove}, {"up", Kind::TouchUp}})) {
        case Kind::TouchDown: return driver.touchDown(words.last(words.point()));
        case Kind::TouchMove: return driver.touchMove(words.last(words.point()));
        // Lifting takes no point, because the driver remembers where the finger is.
        default: words.end(); return driver.touchUp();
    }
}

void tap(Driver& driver, Words& words, Json&) {
    driver.tap(words.last(words.next("a button's name")));
}

void key(Driver& driver, Words& words, Json&) {
    driver.press(words.last(words.oneOf<Button>({{"back", Button::Back}, {"play", Button::Play}})));
}

void app(Driver& driver, Words& words, Json&) {
    using Change = std::pair<void (Runtime::*)(bool), bool>;
    // A choice pairs a setter with its value, so "blur" ends up as setFocused(false).
    const auto [set, value] = words.last(words.oneOf<Change>({{"pause", {&Runtime::setPaused, true}},
                                                              {"resume", {&Runtime::setPaused, false}},
                                                              {"blur", {&Runtime::setFocused, false}},
                                                              {"focus", {&Runtime::setFocused, true}}}));
    (driver.game().*set)(value);
}

void host(Driver& driver, Words& words, Json&) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and rest() would swallow the message.
    std::string message = words.next("a message");
    driver.sendHostMessage(std::move(message), words.rest());
}

void bot(Driver& driver, Words& words, Json&) {
    // "off" gives an empty optional, which takes the bot away.
    driver.setBot(words.last(words.oneOf<std::optional<ScriptedPlayer::Skill>>(
        {{"good", ScriptedPlayer::kGood}, {"novice", ScriptedPlayer::kNovice}, {"off", std::nullopt}})));
}

void shot(Driver& driver, Words& words, Json&) {
    const std::string file = words.rest();
    if (file.empty()) Words::fail("a file name");
    driver.shot(file);
}

void state(Driver& driver, Words& words, Json& answer) {
    words.end();
    answer.update(reportState(driver));
}

const std::map<std::string, Command> kCommands{
    {"tick", tick}, {"touch", touch}, {"tap", tap},   {"key", key},     {"app", app},
    {"host", host}, {"bot", bot},     {"shot", shot}, {"state", state},
};

}  // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Words words(line);
        words.oneOf(kCommands)(driver, words, answer);
    } catch (const std::exception& error) {
        // The answer is replaced as a whole, but whatever the command did before it threw stays
        // done.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Error texts may repeat bytes from the script
    // that are not valid UTF-8; these are replaced, as dump would otherwise throw here, outside
    // the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tennis
