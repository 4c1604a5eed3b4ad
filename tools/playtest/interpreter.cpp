#include "playtest/interpreter.h"

#include "playtest/commands.h"

namespace playtest {
namespace {

/// Finds misspelt commands before the first frame, instead of minutes into the run.
void check(const Script& script) {
    for (const Statement& statement : script) {
        commandFor(statement);
        check(statement.body);
    }
}

/// Gives an error that names no line yet the place `where`.
template <class Step>
void doAt(const std::string& where, const Step& step) {
    try {
        step();
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& error) {
        throw ScriptError(where, error.what());
    }
}

}  // namespace

void Line::playBody() const {
    for (const Statement& inner : statement.body) {
        doAt(inner.where, [&] {
            commandFor(inner).play({inner, run, values, out});
            run.requireNoFault();
        });
    }
}

void playScript(const std::string& file, const Setup& setup, std::ostream& out) {
    const Statement whole{.body = readScript(file)};
    check(whole.body);

    Run run(setup);
    Values values;
    doAt(file + ":1", [&] { run.start(); });
    Line{whole, run, values, out}.playBody();
    doAt(whole.body.empty() ? file + ":1" : whole.body.back().where, [&] { run.quit(); });
}

}  // namespace playtest
