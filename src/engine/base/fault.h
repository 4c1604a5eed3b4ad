#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A mistake in game code or content, such as using an empty Ref. It ends the one call that the engine made;
/// the engine logs it and the frame goes on.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a call meets when the run cannot go on and is already ending with the reason (Scenes::giveUp). It is not
/// logged again at each call that meets it; the reason is told once, when the run stops.
class RunEnding : public Fault {
public:
    using Fault::Fault;
};

[[noreturn]] void fault(const std::string& what);
[[noreturn]] void indexFault(long long index, std::size_t size);

}  // namespace engine
