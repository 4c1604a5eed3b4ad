#pragma once

#include <map>

#include "playtest/script.h"

namespace playtest {

/// Reads a script's VALUEs from the running game, as text, and keeps those that it was told to remember.
class Values {
public:
    /// How a comparison came out, and what to say if it should have held.
    struct Verdict {
        bool holds = false;
        std::string complaint;
    };

    void remember(const std::string& name, std::string value) { remembered_[name] = std::move(value); }

    /// One VALUE or literal, or several numbers with `+` and `-` between them.
    std::string evaluate(Words words) const;
    /// As `evaluate`, but a lone word that is no VALUE is a mistake instead of a literal.
    std::string read(Words words) const;
    /// `VALUE OP LITERAL`
    Verdict judge(Words condition) const;

private:
    std::optional<std::string> lookUp(const Word& word) const;

    std::map<std::string, std::string> remembered_;
};

}  // namespace playtest
