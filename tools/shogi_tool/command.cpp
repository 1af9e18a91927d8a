/*
 * Splits a command's words into positional arguments and options, and holds the registry that each
 * Command enters itself into when constructed. Unknown option names and missing values are refused
 * while splitting; missing words, number syntax and ranges are checked only when a command asks
 * for a value. Both kinds of mistake are thrown as UsageError.
 */
#include "tools/shogi_tool/command.h"

#include <charconv>

namespace {

int ParseNumber(const std::string& text, int min, int max) {
    int number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // from_chars stops at the first character that does not fit, so "12x" yields 12 without an
    // error; only `end != last` refuses it.
    if (error != std::errc() || end != last || number < min || number > max) {
        throw UsageError('"' + text + "\" is not a number from " + std::to_string(min) + " to " +
                         std::to_string(max));
    }
    return number;
}

}  // namespace

Arguments::Arguments(const std::vector<std::string>& words, const std::string& usage) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!word.starts_with("--")) {
            positional.push_back(word);
            continue;
        }
        // The added space makes the match end where the name ends: with "[--games N]" in the
        // usage, "--game" is refused.
        if (usage.find(word + ' ') == std::string::npos) throw UsageError("Unknown option " + word);
        if (++i == words.size()) throw UsageError(word + " needs a value");
        options[word] = words[i];
    }
}

const std::string& Arguments::Text(std::size_t index) const {
    if (index >= positional.size()) throw UsageError("Too few arguments");
    return positional[index];
}

int Arguments::Number(std::size_t index, int min, int max) const {
    return ParseNumber(Text(index), min, max);
}

std::string Arguments::Option(const std::string& name, const std::string& fallback) const {
    return options.contains(name) ? options.at(name) : fallback;
}

int Arguments::Option(const std::string& name, int fallback, int min, int max) const {
    return options.contains(name) ? ParseNumber(options.at(name), min, max) : fallback;
}

Command::Command(const std::string& name, std::string usage, std::string summary, Run run)
    : usage(std::move(usage)), summary(std::move(summary)), run(run) {
    All()[name] = this;
}

std::map<std::string, const Command*>& Command::All() {
    // Built on the first call, so Commands at namespace scope can register in whatever order their
    // files are initialized.
    static std::map<std::string, const Command*> commands;
    return commands;
}
