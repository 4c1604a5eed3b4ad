/*
 * Turns script text into nested statements. A `Reader` takes a file line by line, splits each into
 * words and recurses for blocks, while an included file gets a reader of its own. Problems in a
 * line surface as a `ScriptError` that names it. `Application::parse` takes single words apart
 * later, with the same splitter that respects quotes and brackets.
 */
#include "playtest/script.h"

#include <fstream>

#include "engine/base/text.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kDeepestInclude = 16;

/// Where the first of `separators` stands outside all quotes and brackets; the text's size if none does.
std::size_t endOfPiece(std::string_view text, std::string_view separators) {
    int depth = 0;
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inQuotes = !inQuotes;
        if (inQuotes) continue;
        if (c == '(' || c == '[') ++depth;
        if (c == ')' || c == ']') --depth;
        // Depth is updated before this test, so a `)` can itself be the separator: in `(a(b))` the
        // one found is the last, at index 5.
        if (depth == 0 && separators.find(c) != std::string_view::npos) return i;
    }
    // A surplus closing bracket ends up here too, as a negative depth.
    if (inQuotes || depth != 0) fault(fmt::format("a quote or a bracket is not closed in '{}'", text));
    return text.size();
}

Word toWord(std::string_view text) {
    // The length check keeps a lone quote from counting as both ends. In `f("a b")` the quotes are
    // not at the ends, so they stay and the word is unquoted.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return {std::string(quoted ? text.substr(1, text.size() - 2) : text), quoted};
}

std::vector<Word> wordsOf(std::string_view line) {
    std::vector<Word> words;
    // A `#` starts a comment only where a word would begin: `press A#1 # note` has two words.
    for (line = trimmed(line); !line.empty() && line.front() != '#';) {
        const std::size_t end = endOfPiece(line, " \t");
        words.push_back(toWord(line.substr(0, end)));
        line = trimmed(line.substr(end));
    }
    return words;
}

// An `include` is not among these, as its body comes from a file and needs no `end`.
bool opensBlock(const Statement& statement) {
    return statement.command == "repeat" || statement.command == "while" || statement.command == "if";
}

/// Reads one file into statements.
class Reader {
public:
    Reader(const std::string& file, int depth) : file_(file), input_(file), depth_(depth) {
        // Opening a folder as a stream can succeed, hence the second test.
        if (!input_ || !std::filesystem::is_regular_file(file)) fault("cannot read " + file);
        if (depth > kDeepestInclude) fault(file + " includes itself");
    }

    /// Up to the `end` of `opener`, or without one to the end of the file.
    Script readBlock(const Statement* opener = nullptr) {
        Script block;
        while (std::optional<Statement> statement = readStatement()) {
            if (statement->command == "end") {
                if (!opener) throw ScriptError(statement->where, "this 'end' closes nothing");
                return block;
            }
            // The inner call also consumes the matching `end`, so that it cannot close the outer
            // block.
            if (opensBlock(*statement)) statement->body = readBlock(&*statement);
            block.push_back(std::move(*statement));
        }
        if (opener) throw ScriptError(opener->where, fmt::format("this '{}' has no 'end'", opener->command));
        return block;
    }

private:
    std::optional<Statement> readStatement() {
        for (std::string line; std::getline(input_, line);) {
            // Blank lines and comments are counted too, which keeps the numbers true to the file.
            const std::string where = fmt::format("{}:{}", file_, ++lineNumber_);
            try {
                const std::vector<Word> words = wordsOf(line);
                if (words.empty()) continue;
                Statement statement{where, words[0].text, {words.begin() + 1, words.end()}};
                if (statement.command == "include" && words.size() == 2) {
                    statement.body = Reader(words[1].text, depth_ + 1).readBlock();
                }
                return statement;
            } catch (const Fault& problem) {
                throw ScriptError(where, problem.what());
            }
        }
        return {};
    }

    std::string file_;
    std::ifstream input_;
    int depth_;
    int lineNumber_ = 0;
};

}  // namespace

Script readScript(const std::string& file) {
    return Reader(file, 0).readBlock();
}

std::string joined(Words words) {
    std::string text;
    for (const Word& word : words) text += (text.empty() ? "" : " ") + word.text;
    return text;
}

Application Application::parse(std::string_view text) {
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos || !text.ends_with(')')) return {};
    // "nearest(A):B.list(…)" starts and ends like one, but its first bracket closes early.
    if (endOfPiece(text.substr(open), ")") != text.size() - open - 1) return {};

    Application application{std::string(text.substr(0, open))};
    for (std::string_view rest = text.substr(open + 1, text.size() - open - 2); !rest.empty();) {
        const std::size_t end = endOfPiece(rest, ",");
        application.arguments.push_back(toWord(trimmed(rest.substr(0, end))).text);
        // The last argument has no comma after it, so the cut is capped at what is left. For `f(a,
        // b)` the rest goes from "a, b" to " b" to nothing; `f()` yields no arguments.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return application;
}

}  // namespace playtest
