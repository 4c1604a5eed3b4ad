#pragma once

#include <ostream>

#include "playtest/run.h"
#include "playtest/script.h"
#include "playtest/values.h"

namespace playtest {

/// A statement that is being played, with all that it may touch.
struct Line {
    const Statement& statement;
    Run& run;
    Values& values;
    std::ostream& out;

    Words words() const { return statement.arguments; }
    const std::string& word(std::size_t index) const { return statement.arguments[index].text; }
    std::optional<std::string> optionalWord(std::size_t index) const;
    /// A number, or a VALUE that is one.
    float number(std::size_t index) const;
    void playBody() const;
};

struct Command {
    /// The name and the arguments: `[X]` may be left out, and `X...` is one word or more.
    std::string_view usage;
    void (*play)(const Line&);
};

/// A ScriptError if there is none, or if the number of arguments does not fit it.
const Command& commandFor(const Statement& statement);

}  // namespace playtest
