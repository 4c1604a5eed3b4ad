#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

/// One word of a command. Quotes, round brackets and square brackets hold spaces.
struct Word {
    std::string text;
    bool quoted = false;  ///< Then it is never taken for a VALUE.

    bool is(std::string_view keyword) const { return !quoted && text == keyword; }
};

using Words = std::span<const Word>;

/// One line of a script, with the lines that it governs: those up to its `end`, or those of the file that it includes.
struct Statement {
    std::string where;  ///< "FILE:LINE"
    std::string command;
    std::vector<Word> arguments;
    std::vector<Statement> body;
};

using Script = std::vector<Statement>;

/// A line that cannot be read or did not hold. The text starts with its file and line.
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

Script readScript(const std::string& file);

/// The words with spaces between them, for a message.
std::string joined(Words words);

/// `name(argument, argument)`, taken apart. Other text gives an empty name.
struct Application {
    std::string name;
    std::vector<std::string> arguments;

    static Application parse(std::string_view text);
};

}  // namespace playtest
