/*
 * Looks up the first word among the registered commands and runs that command with the words after
 * it. The exit code tells the outcome: 0 for success or requested help, kMisused for a mistake on
 * the command line, kFailed for other standard exceptions.
 */
#include <cstdlib>
#include <iostream>

#include "platform/log.h"
#include "tools/shogi_tool/command.h"

namespace {

constexpr int kFailed = 1;
constexpr int kMisused = 2;

void PrintUsage(std::ostream& out, const std::string& name, const Command& command) {
    out << "shogi-tool " << name << ' ' << command.usage << "\n    " << command.summary << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    // As in the tests, the whole log goes to the terminal.
    if (std::getenv("SHOGI_VERBOSE")) Log::SetTerminalLevel(Log::Level::Info);
    const std::string name = argc > 1 ? argv[1] : "";
    if (!Command::All().contains(name)) {
        const bool asked = name == "--help";
        for (const auto& [known, command] : Command::All())
            PrintUsage(asked ? std::cout : std::cerr, known, *command);
        return asked ? 0 : kMisused;
    }
    const Command& command = *Command::All().at(name);
    try {
        command.run(Arguments({argv + 2, argv + argc}, command.usage));
        // UsageError is itself a std::exception, so this handler must stand first, or the usage
        // would not be printed and the code would be kFailed.
        return 0;
    } catch (const UsageError& error) {
        std::cerr << error.what() << '\n';
        PrintUsage(std::cerr, name, command);
        return kMisused;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return kFailed;
    }
}
