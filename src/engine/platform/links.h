#pragma once

#include <string>

namespace engine {

/// The player's web browser. A test provides one of its own.
class Browser {
public:
    virtual ~Browser() = default;
    /// Returns at once.
    virtual void visit(const std::string& address);
};

/// Opens an http or https address in the browser. Anything else is refused with a warning, since the desktop would
/// as readily open a file or start a program.
void openLink(const std::string& address);

}  // namespace engine
