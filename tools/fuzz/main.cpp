// fuzz [ROUNDS [SEED]]: feeds damaged input to everything that the game reads. Run it from the repository's root, best
// from the sanitize build. If it dies or hangs, the folder that it names holds the input that did it.

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/text.h"
#include "fuzz/mutation.h"
#include "fuzz/readers.h"

int main(int argc, char** argv) {
    constexpr unsigned kPatienceSeconds = 60;
    const std::optional<int> rounds = argc > 1 ? engine::parseInt(argv[1]) : 10'000;
    const std::optional<int> seed = argc > 2 ? engine::parseInt(argv[2]) : 1;
    if (!rounds || !seed) {
        fmt::print(stderr, "usage: fuzz [ROUNDS [SEED]]\n");
        return EXIT_FAILURE;
    }

    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / fmt::format("korvane-fuzz-{}", getpid());
    std::filesystem::create_directories(scratch);
    fmt::print(stderr, "the current input is in {}\n", scratch.string());

    engine::Random random(*seed);
    for (int round = 0; round < *rounds; ++round) {
        for (const fuzz::Trial& trial : fuzz::trials(scratch, random)) {
            const std::string bytes = fuzz::mutated(trial.sample, random);
            std::ofstream(scratch / "what") << trial.what << '\n';
            std::ofstream(scratch / "input", std::ios::binary) << bytes;
            alarm(kPatienceSeconds);
            fuzz::attempt(trial, bytes);
        }
    }
    std::filesystem::remove_all(scratch);
    fmt::print("{} rounds without a crash or a hang\n", *rounds);
}
